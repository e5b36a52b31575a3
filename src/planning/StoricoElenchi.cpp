/*
 * Reads the booking history from the archive and turns it into rows of text with their stripes and
 * bold marks. A list starts from the query of its kind of booking, takes in the filter's terms and
 * values, has each field formatted as text, and is then grouped so that repeated booking columns
 * are blanked. Titles, widths and amount columns are given by position, so they have to follow the
 * column order of the queries. The state names are collected separately, straight from the header
 * tables.
 */
#include "planning/StoricoElenchi.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

namespace vm::planning {

namespace {

// A field as the list shows it: dates dd/mm/yyyy, amounts with two decimals and no thousands
// separator, NULL as "".
QString cellaStorico(const vm::db::Value &valore, bool importo)
{
    // Tested before the amount case, so that a missing amount stays blank instead of being
    // formatted as a number.
    if (valore.isNull())
        return {};
    if (importo)
        return vm::core::ItalianFormat::formatNumber(valore.toDouble(), 2, false);
    if (valore.kind() == vm::db::Value::Kind::Date)
        return valore.toDate().toDateText();
    return valore.toString();
}

// Gives the query of a kind, with %1 where the filter's terms go. Those terms begin with AND, so
// the fixed test on Indice gives them a WHERE to attach to. They also name the header table in
// full, which is why that table has no alias while the joined one does.
QString sqlElenco(TipoStorico tipo)
{
    switch (tipo) {
    case TipoStorico::Sale:
        return QStringLiteral("SELECT Indice, NumeroPrenotazione, DataPrenotazione, RagSociale, TotaleAcconto, Totale, Stato"
                              " FROM TabellaPrenotazioniSale WHERE TabellaPrenotazioniSale.Indice > 0%1"
                              " ORDER BY DataPrenotazione DESC");
    case TipoStorico::Spiaggia:
        // Within a date the rows are sorted by customer and not by booking, so two bookings of the
        // same date can interleave and one booking may form several runs in raggruppa.
        return QStringLiteral(
            "SELECT TabellaPrenotazioniSpiaggia.Indice, TabellaPrenotazioniSpiaggia.NumeroPrenotazione,"
            " TabellaPrenotazioniSpiaggia.DataPrenotazione, TabellaPrenotazioniSpiaggia.TotaleAcconto,"
            " TabellaPrenotazioniSpiaggia.Totale, TabellaPrenotazioniSpiaggia.Stato, s.IndicePrenotazioneAssociata,"
            " s.RagSociale, s.Telefono, s.Cellulare"
            " FROM TabellaPrenotazioniSpiaggia INNER JOIN TabellaAnagraficheAssociatePrenotazioniSpiaggia AS s"
            " ON s.IndicePrenotazioneAssociata = TabellaPrenotazioniSpiaggia.Indice"
            " WHERE TabellaPrenotazioniSpiaggia.Indice > 0%1"
            " ORDER BY TabellaPrenotazioniSpiaggia.DataPrenotazione DESC, s.RagSociale");
    case TipoStorico::Camere:
        break;
    }
    // The booking number follows the date in the order to bring the guests of a booking together,
    // since raggruppa joins adjacent rows only.
    return QStringLiteral(
        "SELECT TabellaPrenotazioni.Indice, TabellaPrenotazioni.NumeroPrenotazione, TabellaPrenotazioni.DataPrenotazione,"
        " TabellaPrenotazioni.TotaleAcconto, TabellaPrenotazioni.Totale, TabellaPrenotazioni.Stato,"
        " a.IndicePrenotazioneAssociata, a.RagSociale, a.NroCameraCliente, a.DataArrivo, a.DataPartenza, a.TipoTrattamento"
        " FROM TabellaPrenotazioni INNER JOIN TabellaAnagraficheAssociatePrenotazioni AS a"
        " ON a.IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice"
        " WHERE TabellaPrenotazioni.Indice > 0%1"
        " ORDER BY TabellaPrenotazioni.DataPrenotazione DESC, TabellaPrenotazioni.NumeroPrenotazione DESC,"
        " a.NroCameraCliente, a.RagSociale");
}

} // namespace

StoricoElenchi::StoricoElenchi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

StoricoElenchi::Elenco StoricoElenchi::elenco(TipoStorico tipo, const FiltriStorico &filtri) const
{
    Elenco out;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return out;
    const FiltriStorico::Condizione c = filtri.condizione(tipo);
    const QList<int> importi = colonneImporti(tipo);
    m_errori.step([&] {
        // Emptying the result first makes the body repeatable: a second run would not append to
        // rows already read.
        out = {};
        // Only the text of the terms goes through arg; the operator's values are bound, in the
        // order of their question marks.
        for (vm::db::Recordset rs = db->openRecordset(sqlElenco(tipo).arg(c.testo), c.parametri); !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int col = 0; col < rs.fieldCount(); ++col)
                riga << cellaStorico(rs.value(col), importi.contains(col));
            out.righe << riga;
        }
    });
    raggruppa(out, tipo != TipoStorico::Sale);
    return out;
}

// Walks the rows once; a key that differs from the current run's flips the stripe and starts a new
// run. With keys 5, 5, 8 the first two rows are grey and the third is not, the first and third are
// bold, and the second loses its booking columns. Both mark lists end up as long as the rows.
void StoricoElenchi::raggruppa(Elenco &elenco, bool perPrenotazione)
{
    elenco.grigie.clear();
    elenco.grassetto.clear();
    bool grigia = false;
    QString gruppo;
    for (qsizetype r = 0; r < elenco.righe.size(); ++r) {
        QStringList &riga = elenco.righe[r];
        if (!perPrenotazione) {
            // The index counts from 0: r = 1, the second row, gives 2 % 2 == 0 and is grey.
            elenco.grigie << ((r + 1) % 2 == 0);
            elenco.grassetto << false;
            continue;
        }
        // A run is a sequence of rows of one booking (its key, which is never emptied).
        const bool nuova = r == 0 || riga.value(CIndice) != gruppo;
        if (nuova) {
            gruppo = riga.value(CIndice);
            grigia = !grigia;
        } else {
            // Rooms and beach have the same columns 1 to 5, so the rooms' constants serve both. A
            // row must reach at least CStato, as riga[col] may not go past its end.
            for (int col = CNumero; col <= CStato; ++col)
                riga[col].clear();
        }
        elenco.grigie << grigia;
        elenco.grassetto << nuova;
    }
}

QStringList StoricoElenchi::stati() const
{
    // Put in before the archive is opened, so the list offers this state even when opening fails.
    QStringList out{QStringLiteral("Saldato")};
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return out;
    for (const TipoStorico tipo : {TipoStorico::Camere, TipoStorico::Sale}) {
        const QString tabella = FiltriStorico::tabella(tipo);
        m_errori.step([&] {
            for (const QString &stato :
                 db->columnTexts(QStringLiteral("SELECT Stato FROM ") + tabella + QStringLiteral(" GROUP BY Stato ORDER BY Stato"))) {
                // Checked against all that is collected so far: a state used by both rooms and
                // halls appears once, in the spelling met first.
                if (stato.trimmed().isEmpty() || out.contains(stato, Qt::CaseInsensitive))
                    continue;
                out << stato;
            }
        });
    }
    return out;
}

// The order is that of the SELECT in sqlElenco. Empty titles belong to the key columns, which
// larghezze gives no width.
QStringList StoricoElenchi::titoli(TipoStorico tipo)
{
    switch (tipo) {
    case TipoStorico::Sale:
        return {QString(), QStringLiteral("Nro Pren."), QStringLiteral("Data Pren."), QStringLiteral("Ragione Sociale"),
                QStringLiteral("Acconto"), QStringLiteral("Totale"), QStringLiteral("Stato")};
    case TipoStorico::Spiaggia:
        return {QString(), QStringLiteral("Nro Pren."), QStringLiteral("Data Pren."), QStringLiteral("Acconto"), QStringLiteral("Totale"),
                QStringLiteral("Stato"), QString(), QStringLiteral("Ragione Sociale"), QStringLiteral("Telefono"),
                QStringLiteral("Cellulare")};
    case TipoStorico::Camere:
        break;
    }
    return {QString(), QStringLiteral("Nro Pren."), QStringLiteral("Data Pren."), QStringLiteral("Acconto"), QStringLiteral("Totale"),
            QStringLiteral("Stato"), QString(), QStringLiteral("Ragione Sociale"), QStringLiteral("N° Cam."),
            QStringLiteral("Arrivo"), QStringLiteral("Partenza"), QStringLiteral("Tipo Trattamento")};
}

QList<int> StoricoElenchi::larghezze(TipoStorico tipo)
{
    switch (tipo) {
    case TipoStorico::Sale:
        return {0, 1200, 1400, 7440, 1400, 1400, 1800};
    case TipoStorico::Spiaggia:
        return {0, 1200, 1400, 1400, 1400, 1800, 0, 3830, 1800, 1800};
    case TipoStorico::Camere:
        break;
    }
    return {0, 900, 1100, 900, 1000, 1800, 0, 3000, 800, 1100, 1100, 2930};
}

QList<int> StoricoElenchi::colonneImporti(TipoStorico tipo)
{
    // The hall list has the customer's name in column 3, which moves deposit and total one place
    // to the right.
    return tipo == TipoStorico::Sale ? QList<int>{4, 5} : QList<int>{3, 4};
}

} // namespace vm::planning
