/*
 * Finds the highest document number of a year, or the document that carries a given number, across
 * the types that share a numbering group. Calls without a database argument open the archive
 * first. The look-ups then take the type's group from gruppoDi and put one query per type listed
 * by tipiDelGruppo, through massimo or documento. The check for a number used by another type does
 * the same work in a single statement. No result is kept between calls, so each answer holds only
 * for the moment of its reading.
 */
#include "documents/NumerazioneDocumenti.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::documents {

namespace {

// The first day of the year of a date and the first day after it.
vm::db::Params anno(const vm::DateTime &data)
{
    // The upper bound is the first day of the next year and is compared with <, so a document of
    // 31 December with a time of day still falls in the year. For 15 March 2024 the pair is 1
    // January 2024 and 1 January 2025.
    return {vm::DateTime::fromDate(data.year(), 1, 1), vm::DateTime::fromDate(data.year(), 12, 31).addDays(1)};
}

} // namespace

// Both arguments are kept as references and must outlive this object; the archive path is read
// from the state at each call.
NumerazioneDocumenti::NumerazioneDocumenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// The optional and the value in it answer different questions: nullopt means that no row was read
// for the type, while an engaged optional holding a null value means that its row has no Gruppo.
// Callers must test the optional, not the value, or types with a null Gruppo would lose their
// group.
std::optional<vm::db::Value> NumerazioneDocumenti::gruppoDi(const vm::db::Database &db, const QString &tipo) const
{
    std::optional<vm::db::Value> gruppo;
    m_errori.step([&] {
        const vm::db::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT Gruppo FROM TabellaDocumenti WHERE TipoDoc = ? ORDER BY Indice"), {tipo});
        if (!rs.eof())
            gruppo = rs.value(0);
    });
    return gruppo;
}

QStringList NumerazioneDocumenti::tipiDelGruppo(const vm::db::Database &db, const vm::db::Value &gruppo,
                                                const std::optional<QString> &tranne) const
{
    QString sql = QStringLiteral("SELECT TipoDoc FROM TabellaDocumenti WHERE ");
    vm::db::Params params;
    // An equality with a bound NULL is true for no row, so the null group needs its own condition
    // and binds no parameter.
    if (gruppo.isNull()) {
        sql += QStringLiteral("Gruppo IS NULL");
    } else {
        sql += QStringLiteral("Gruppo = ?");
        params.push_back(gruppo);
    }
    if (tranne) {
        // For a row with a null TipoDoc the <> test alone gives NULL, and the row would drop out
        // of the list.
        sql += QStringLiteral(" AND (TipoDoc <> ? OR TipoDoc IS NULL)");
        params.push_back(*tranne);
    }
    sql += QStringLiteral(" ORDER BY Indice");
    return m_errori.columnTexts(db, sql, params);
}

std::int32_t NumerazioneDocumenti::massimo(const vm::db::Database &db, const QString &tipo, const vm::DateTime &data) const
{
    vm::db::Params params{tipo};
    for (vm::db::Value &v : anno(data))
        params.push_back(std::move(v));
    // MAX over no rows yields one row holding NULL, which counts as 0, the same result as when the
    // read fails.
    return m_errori.value(
        [&] {
            return std::int32_t(db.scalar(QStringLiteral("SELECT MAX(NroDoc) FROM Testate WHERE TipoDoc = ? AND DataDoc >= ? "
                                                         "AND DataDoc < ? AND NroDoc IS NOT NULL"),
                                          params)
                                    .toLong());
        },
        std::int32_t(0));
}

std::optional<NumerazioneDocumenti::Trovato> NumerazioneDocumenti::documento(const vm::db::Database &db, const QString &tipo,
                                                                             const vm::DateTime &data,
                                                                             std::int32_t numero) const
{
    vm::db::Params params{tipo};
    for (vm::db::Value &v : anno(data))
        params.push_back(std::move(v));
    params.push_back(numero);
    std::optional<Trovato> trovato;
    m_errori.step([&] {
        // The rows have no set order, so if several documents carry the number, which one is taken
        // is left open.
        const vm::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT TipoDoc, DataDoc FROM Testate WHERE TipoDoc = ? AND DataDoc >= ? AND DataDoc < ? "
                           "AND NroDoc = ?"),
            params);
        if (!rs.eof())
            trovato = Trovato{rs.value(0).toString(), rs.value(1).toDate()};
    });
    return trovato;
}

std::int32_t NumerazioneDocumenti::UltimoNumeroDocumento(const QString &tipo, const vm::DateTime &data) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    const std::optional<vm::db::Value> gruppo = gruppoDi(*db, tipo);
    // Without a group only the type's own documents count; a group look-up that failed and was
    // passed over also ends here.
    if (!gruppo)
        return massimo(*db, tipo, data);
    // If the group's types reach 12, 0 and 15 in the year, the result is 15.
    std::int32_t piuAlto = 0;
    for (const QString &tipoDelGruppo : tipiDelGruppo(*db, *gruppo))
        piuAlto = std::max(piuAlto, massimo(*db, tipoDelGruppo, data));
    return piuAlto;
}

QString NumerazioneDocumenti::EsisteNumeroNelGruppo(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return QString();
    return EsisteNumeroNelGruppo(*db, tipo, data, numero);
}

QString NumerazioneDocumenti::EsisteNumeroNelGruppo(const vm::db::Database &db, const QString &tipo, const vm::DateTime &data,
                                                    std::int32_t numero) const
{
    // A failed read and a free number both become an empty text here; a caller that must tell them
    // apart uses NumeroNelGruppoLetto.
    return NumeroNelGruppoLetto(db, tipo, data, numero).value_or(QString());
}

std::optional<QString> NumerazioneDocumenti::NumeroNelGruppoLetto(const vm::db::Database &db, const QString &tipo,
                                                                  const vm::DateTime &data, std::int32_t numero) const
{
    // In one statement: the type's group (that of its first row), the group's other types in row
    // order, and the first of them with a document of the number in the year.
    vm::db::Params params{tipo, tipo};
    // The order of the values must match the numbered placeholders: the type as ?1 and ?2, the
    // bounds of the year as ?3 and ?4, the number as ?5.
    for (vm::db::Value &v : anno(data))
        params.push_back(std::move(v));
    params.push_back(numero);
    QStringList altro;
    const bool letto = m_errori.step([&] {
        // IS lets a null Gruppo match other null ones, as tipiDelGruppo does. The inner SELECT
        // also gives NULL for a type in no row, so the EXISTS on ?1 is needed to keep such a type
        // from joining the null group. The coalesce looks up a row with a null type as an empty
        // text, since an equality with NULL would find nothing.
        altro = db.columnTexts(
            QStringLiteral("SELECT o.TipoDoc FROM TabellaDocumenti o "
                           "WHERE o.Gruppo IS (SELECT g.Gruppo FROM TabellaDocumenti g WHERE g.TipoDoc = ?1 ORDER BY g.Indice LIMIT 1) "
                           "AND EXISTS (SELECT 1 FROM TabellaDocumenti g WHERE g.TipoDoc = ?1) "
                           "AND (o.TipoDoc <> ?2 OR o.TipoDoc IS NULL) "
                           "AND EXISTS (SELECT 1 FROM Testate h WHERE h.TipoDoc = coalesce(o.TipoDoc, '') AND h.DataDoc >= ?3 "
                           "AND h.DataDoc < ?4 AND h.NroDoc = ?5) "
                           "ORDER BY o.Indice LIMIT 1"),
            params);
    });
    if (!letto)
        return std::nullopt;
    // The date in the message is the one asked about, not that of the document found.
    return altro.isEmpty() ? QString() : messaggioNumeroEsistente(altro.constFirst(), data, numero);
}

QString NumerazioneDocumenti::TrovaTipoDocNumero(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return tipo;
    // The type's own document wins even when an earlier row of the group has the number too.
    if (documento(*db, tipo, data, numero))
        return tipo;
    const std::optional<vm::db::Value> gruppo = gruppoDi(*db, tipo);
    if (!gruppo)
        return tipo;
    for (const QString &tipoDelGruppo : tipiDelGruppo(*db, *gruppo)) {
        if (const auto trovato = documento(*db, tipoDelGruppo, data, numero))
            return trovato->tipo;
    }
    return tipo;
}

vm::DateTime NumerazioneDocumenti::TrovaDataDocNumero(const QString &tipo, std::int32_t numero, const vm::DateTime &data) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return data;
    if (const auto proprio = documento(*db, tipo, data, numero))
        return proprio->data;
    const std::optional<vm::db::Value> gruppo = gruppoDi(*db, tipo);
    if (!gruppo)
        return data;
    // The type itself is left out because its own documents were searched just above.
    for (const QString &altro : tipiDelGruppo(*db, *gruppo, tipo)) {
        if (const auto trovato = documento(*db, altro, data, numero))
            return trovato->data;
    }
    return data;
}

QString NumerazioneDocumenti::messaggioNumeroEsistente(const QString &tipoTrovato, const vm::DateTime &data, std::int32_t numero)
{
    return QStringLiteral(" Esiste già il documento ") + tipoTrovato + QStringLiteral(" con data ") + data.toDateText()
           + QStringLiteral(" e con numero ") + QString::number(numero) + u' ' + u'\r'
           + QStringLiteral(" (questi documenti sono stati configurati per seguire la stessa numerazione)");
}

} // namespace vm::documents
