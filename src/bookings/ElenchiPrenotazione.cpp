/*
 * Reads from the archive, on request, the choices shown in the booking form's combos and the price
 * and VAT rate of an extra, keeping no result between calls. One-column lists go through colonna
 * or distinti, while the lists of pairs loop over a recordset themselves. Where a method opens the
 * archive itself and gets no database back, it answers with an empty list or 0, so a caller can't
 * tell that case from an archive with nothing to offer.
 */
#include "bookings/ElenchiPrenotazione.h"

#include "bookings/RegistrazionePrenotazione.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

ElenchiPrenotazione::ElenchiPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QStringList ElenchiPrenotazione::colonna(const QString &sql, const vm::db::Params &bound) const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio, sql, bound, vm::db::SkipTexts::Null);
}

QStringList ElenchiPrenotazione::distinti(const vm::db::DistinctValues &richiesta) const
{
    QStringList valori;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return valori;
    m_errori.step([&] { valori = db->distinctTexts(richiesta); });
    return valori;
}

QStringList ElenchiPrenotazione::stati() const
{
    QStringList stati;
    // Blanks are judged on the trimmed text but "Saldato" on the exact one, so "saldato" or
    // "Saldato " would stay in the list, and a kept state is returned untrimmed.
    for (const QString &s : distinti({.table = QStringLiteral("TabellaPrenotazioni"), .field = QStringLiteral("Stato"), .descending = true}))
        if (!s.trimmed().isEmpty() && s != QLatin1String("Saldato"))
            stati << s;
    return stati;
}

QList<ElenchiPrenotazione::TourOperator> ElenchiPrenotazione::tourOperator() const
{
    QList<TourOperator> elenco;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return elenco;
    m_errori.step([&] {
        // Starting from empty keeps the rows from appearing twice should the step be run more than
        // once.
        elenco.clear();
        vm::db::Recordset rs =
            db->openRecordset(QStringLiteral("SELECT RagSociale, Codice FROM TabellaTourOperator ORDER BY RagSociale DESC"));
        for (; !rs.eof(); rs.moveNext())
            elenco.append({rs.value(0).toString(), rs.value(1).toString()});
    });
    return elenco;
}

QStringList ElenchiPrenotazione::tipiAccessori() const
{
    QStringList tipi = colonna(QStringLiteral("SELECT Tipo FROM TabellaListinoAccessori GROUP BY Tipo ORDER BY Tipo"));
    // The check runs against the list as it grows, so spellings that differ only in case collapse
    // among the bookings' types too: with "Bar" in the price list, a charged "BAR" is dropped, and
    // of "Spa" and "spa" the first met is added.
    for (const QString &t : distinti({.table = QStringLiteral("TabellaMovimenti"),
                                      .field = QStringLiteral("TipoAccessorio"),
                                      .equal = {{QStringLiteral("Tipo"), RegistrazionePrenotazione::TipoAccessori}}}))
        if (!t.trimmed().isEmpty() && !tipi.contains(t, Qt::CaseInsensitive))
            tipi << t;
    return tipi;
}

QStringList ElenchiPrenotazione::tipiAccessoriPrenotazione(std::int32_t indice) const
{
    return colonna(QStringLiteral("SELECT TipoAccessorio FROM TabellaMovimenti WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?"
                                  " GROUP BY TipoAccessorio ORDER BY TipoAccessorio"),
                   {RegistrazionePrenotazione::TipoAccessori, indice});
}

QList<ElenchiPrenotazione::Descrizione> ElenchiPrenotazione::descrizioniAccessori(const QString &testo,
                                                                                  const QString &tipo) const
{
    QList<Descrizione> elenco;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return elenco;
    QString sql = QStringLiteral("SELECT Indice, Descrizione FROM TabellaListinoAccessori WHERE Descrizione >= ?");
    vm::db::Params params{testo};
    if (!tipo.isEmpty()) {
        // The placeholders are filled by position, so this condition and its parameter must both
        // come after those of the description.
        sql += QStringLiteral(" AND Tipo = ?");
        params.push_back(tipo);
    }
    sql += QStringLiteral(" ORDER BY Descrizione DESC");
    m_errori.step([&] {
        elenco.clear();
        vm::db::Recordset rs = db->openRecordset(sql, params);
        // The query selects the index first while Descrizione holds the text first, hence column 1
        // before column 0.
        for (; !rs.eof(); rs.moveNext())
            elenco.append({rs.value(1).toString(), std::int32_t(rs.value(0).toLong())});
    });
    return elenco;
}

double ElenchiPrenotazione::prezzoAccessorio(std::int32_t indice) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    // A result of 0 may be a price of 0, a row not found or a failed read.
    return m_errori.value(
        [&] {
            return db->scalar(QStringLiteral("SELECT Prezzo FROM TabellaListinoAccessori WHERE Indice = ?"), {indice}).toDouble();
        },
        0.0);
}

double ElenchiPrenotazione::ivaAccessorio(const QString &descrizione, const QString &tipo) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    QString sql = QStringLiteral("SELECT Iva FROM TabellaListinoAccessori WHERE Descrizione = ?");
    vm::db::Params params{descrizione};
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" AND Tipo = ?");
        params.push_back(tipo);
    }
    // Several rows may share a description; the order makes the lowest Indice the one whose rate
    // is taken, instead of whichever row the database returns first.
    sql += QStringLiteral(" ORDER BY Indice");
    return m_errori.value([&] { return db->scalar(sql, params).toDouble(); }, 0.0);
}

QStringList ElenchiPrenotazione::riempi(QStringList voci, int quante)
{
    // Only ever lengthens: 3 entries with 5 wanted gain two empty ones, while a list already
    // longer is returned whole, not cut.
    while (voci.size() < quante)
        voci << QString();
    return voci;
}

} // namespace vm::bookings
