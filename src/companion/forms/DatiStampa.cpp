/*
 * Answers a print's questions about its data, row counts and single values, from rows kept in
 * memory. conta, leggibile and valore all go through righe, which reads a table at its first
 * request and hands back the kept rows afterwards, so later changes in the archive are not seen by
 * the same object. Ordinary tables are read by leggi under the print's condition; the settings
 * table goes through leggiImpostazioni, which applies no condition.
 */
#include "companion/forms/DatiStampa.h"

#include "reports/Catalogue.h"
#include "reports/Letterhead.h"
#include "reports/ReportError.h"
#include "reports/Selection.h"
#include "reports/SettingsRow.h"
#include "reports/SqlCondition.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace vm::companion {

namespace {

bool tabellaImpostazioni(const QString &tabella)
{
    return tabella.compare(u"Configurazioni", Qt::CaseInsensitive) == 0;
}

} // namespace

DatiStampa::DatiStampa(const QString &condizione, const QString &codiceAzienda)
    : m_condizione(condizione), m_codiceAzienda(codiceAzienda)
{
}

void DatiStampa::verificaCondizione() const
{
    reports::Selection::fromFormula(m_condizione, QStringLiteral("Tabella"));
}

std::int64_t DatiStampa::conta(const QString &archivio, const QString &tabella, const QString &colonna)
{
    const Righe &r = righe(archivio, tabella);
    // The count is of rows, whatever the column holds; the column only has to exist.
    if (!r.colonne.contains(colonna.toLower()))
        throw reports::ReportError(reports::ReportError::FormulaError,
                                   QStringLiteral("Il campo '%1' non è nella tabella '%2'.").arg(colonna, tabella));
    return std::int64_t(r.righe.size());
}

void DatiStampa::leggibile(const QString &archivio, const QString &tabella)
{
    righe(archivio, tabella);
}

std::optional<db::Value> DatiStampa::valore(const QString &archivio, const QString &tabella, std::int64_t riga,
                                            const QString &colonna)
{
    const Righe &r = righe(archivio, tabella);
    // A column the table lacks gives nothing here, whereas conta throws for it.
    const auto c = r.colonne.constFind(colonna.toLower());
    if (c == r.colonne.constEnd() || riga >= std::int64_t(r.righe.size()))
        return std::nullopt;
    // A position before the first row is the first row.
    return r.righe[size_t(std::max<std::int64_t>(riga, 0))][size_t(*c)];
}

const DatiStampa::Righe &DatiStampa::righe(const QString &archivio, const QString &tabella)
{
    // "Fatture" and "FATTURE" share one reading; the archive's path is compared as written.
    const std::pair<QString, QString> chiave{archivio, tabella.toLower()};
    auto it = m_letture.find(chiave);
    // The reading finishes before anything is stored, so one that throws leaves no entry and the
    // next request tries again. Map entries do not move, so references already returned survive
    // later insertions.
    if (it == m_letture.end())
        it = m_letture.emplace(chiave, tabellaImpostazioni(tabella) ? leggiImpostazioni(archivio) : leggi(archivio, tabella)).first;
    return it->second;
}

DatiStampa::Righe DatiStampa::leggi(const QString &archivio, const QString &tabella) const
{
    const db::Database db = db::Database::open(archivio);
    const reports::Catalogue catalogo = reports::Catalogue::read(db, {tabella});
    const QString nome = catalogo.tableName(tabella);
    // The condition's text goes into the WHERE and its values into openRecordset: both must come
    // from this same object, or the parameters would not match their places.
    const reports::SqlCondition condizione =
        reports::SqlCondition::bind(reports::Selection::fromFormula(m_condizione, nome), catalogo);
    QString sql = QStringLiteral("SELECT * FROM ") + reports::Catalogue::quote(nome);
    if (!condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizione.sql();
    // The rows in the order of the table's key, as the old engine gave a table's rows.
    for (const db::IndexDef &indice : db.indexes(nome)) {
        // A table without a primary key gets no ORDER BY, and its row order is then not fixed.
        if (!indice.primary)
            continue;
        QStringList ordine;
        for (const QString &campo : indice.fieldList())
            ordine << reports::Catalogue::quote(campo);
        sql += QStringLiteral(" ORDER BY ") + ordine.join(QStringLiteral(", "));
    }
    db::Recordset rs = db.openRecordset(sql, condizione.params());
    Righe r;
    // The position stored for a name is the index of its value in each row vector built below.
    for (int i = 0; i < rs.fieldCount(); ++i)
        r.colonne.insert(rs.fieldName(i).toLower(), i);
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<db::Value> riga;
        riga.reserve(size_t(rs.fieldCount()));
        for (int i = 0; i < rs.fieldCount(); ++i)
            riga.push_back(rs.value(i));
        r.righe.push_back(std::move(riga));
    }
    return r;
}

DatiStampa::Righe DatiStampa::leggiImpostazioni(const QString &archivio) const
{
    const db::Database db = db::Database::open(archivio);
    reports::SettingsRow impostazioni = reports::SettingsRow::read(db);
    if (!m_codiceAzienda.trimmed().isEmpty() && db.tableExists(QStringLiteral("ConfigurazioneMultiAzienda"))) {
        const db::Recordset azienda = db.openRecordset(
            QStringLiteral("SELECT * FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ? ORDER BY Indice"), {m_codiceAzienda});
        // The first record by Indice wins; with none for the company, the settings stay as read.
        if (!azienda.eof())
            impostazioni.overlay(reports::Letterhead::fromRecord(azienda));
    }
    Righe r;
    if (!db.tableExists(QStringLiteral("Configurazioni")))
        return r;
    std::vector<db::Value> riga;
    for (const db::FieldInfo &campo : db.fields(QStringLiteral("Configurazioni"))) {
        // The size before the push is the new value's position: the third field gets 2.
        r.colonne.insert(campo.name.toLower(), int(riga.size()));
        riga.push_back(impostazioni.value(campo.name));
    }
    // An empty table keeps its columns but no row, so conta gives 0 instead of throwing.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Configurazioni")).toLong() > 0)
        r.righe.push_back(std::move(riga));
    return r;
}

} // namespace vm::companion
