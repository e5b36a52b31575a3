/*
 * Looks up price-list articles and stored serial numbers with parameterised queries on the
 * archive. Each lookup opens the archive through m_errori and runs its query there too, so a
 * failure yields the lookup's fallback value instead of an exception handled here. Results are
 * handed back as plain texts, ready for a grid or a document line. MatricolaNelCorpo alone needs
 * no archive: it scans the lines in memory.
 */
#include "documents/ArticoliDocumento.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

namespace vm::documents {

ArticoliDocumento::ArticoliDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<QStringList> ArticoliDocumento::Cerca(const Ricerca &ricerca) const
{
    const QString campo = ricerca.campo == Campo::Tipo ? QStringLiteral("Tipo") : QStringLiteral("Descrizione");
    // The condition always leaves a WHERE to which the optional filters can be added with AND.
    // Values must enter params in the order in which their question marks enter the text.
    QString sql = QStringLiteral("SELECT Indice, Tipo, Descrizione, Prezzo, Iva FROM TabellaListinoAccessori WHERE Indice > 0");
    vm::db::Params params;
    if (!ricerca.tipo.isEmpty()) {
        sql += QStringLiteral(" AND Tipo = ?");
        params.push_back(ricerca.tipo);
    }
    // An empty text matches every row, with no limit.
    if (!ricerca.testo.isEmpty()) {
        // Only the column name, one of two literals, is joined into the SQL; the operator's text
        // travels as a parameter.
        sql += QStringLiteral(" AND ") + campo + QStringLiteral(" LIKE ? ESCAPE '\\'");
        params.push_back(ricerca.ovunque ? vm::db::likeContains(ricerca.testo) : vm::db::likeStartsWith(ricerca.testo));
    }
    sql += QStringLiteral(" ORDER BY ") + campo;
    if (!ricerca.testo.isEmpty())
        sql += vm::db::firstRowsClause(RigheMassime);

    QList<QStringList> righe;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    m_errori.step([&] {
        // Emptied inside the step, so that each run of the block starts from no rows and cannot
        // list an article twice.
        righe.clear();
        for (vm::db::Recordset rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
            const vm::db::Value &prezzo = rs.value(3);
            // A Null price stays an empty cell, so it can be told from a price of zero.
            righe << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                 prezzo.isNull() ? QString() : vm::core::ItalianFormat::formatNumber(prezzo.toDouble(), 2, false),
                                 rs.value(4).toString()};
        }
    });
    return righe;
}

QStringList ArticoliDocumento::Tipi() const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                QStringLiteral("SELECT Tipo FROM TabellaListinoAccessori GROUP BY Tipo ORDER BY Tipo"), {},
                                vm::db::SkipTexts::Empty);
}

std::optional<ArticoliDocumento::Articolo> ArticoliDocumento::PerDescrizione(const QString &descrizione) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<Articolo> articolo;
    m_errori.step([&] {
        articolo.reset();
        // Descriptions may repeat: the order by Indice makes the lowest one win, and the same one
        // at each call.
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Indice, Tipo, Descrizione, Prezzo, Iva FROM TabellaListinoAccessori WHERE Descrizione = ? "
                           "ORDER BY Indice"),
            {descrizione.trimmed()});
        if (!rs.eof())
            articolo = Articolo{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString(),
                                rs.value(4).toString()};
    });
    return articolo;
}

bool ArticoliDocumento::MatricolaInArchivio(const QString &matricola) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // An archive that cannot be read counts as holding it.
    if (!db)
        return true;
    // The fallback is true here as well, so a failed query answers like an archive that did not
    // open.
    return m_errori.value(
        [&] { return !db->openRecordset(QStringLiteral("SELECT RigaDoc FROM Righe WHERE Matricola = ?"), {matricola}).eof(); },
        true);
}

bool ArticoliDocumento::MatricolaNelCorpo(const std::vector<RigaFatt> &righe, const QString &matricola, int saltata)
{
    // The index starts at 0 and saltata at 1: with saltata 2 the line at index 1 is passed over,
    // and with 0 none is.
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (int(i) + 1 != saltata && righe[i][ColMatricola] == matricola)
            return true;
    return false;
}

} // namespace vm::documents
