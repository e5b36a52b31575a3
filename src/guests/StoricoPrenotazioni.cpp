/*
 * Reads the bookings that name a guest and turns them into finished cell and money texts. The room
 * stays and the customers of a beach booking go through righe, which needs a statement, a key and
 * the date columns. The beach list, the totals and the general data run their own statements
 * because they format amounts. An archive that does not open returns the starting value at once:
 * an empty list, zero totals or no data. The reads run inside m_errori.step and fill locals
 * declared outside it.
 */
#include "guests/StoricoPrenotazioni.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

#include <cmath>

namespace vm::guests {

namespace {

using vm::db::Value;

QString testo(const Value &v)
{
    return v.isNull() ? QString() : v.toString();
}

// A null amount stays an empty cell instead of 0,00, so a missing amount can be told from a zero
// one.
QString dueDecimali(const Value &v)
{
    return v.isNull() ? QString() : vm::core::ItalianFormat::formatNumber(v.toDouble(), 2, false);
}

// The guest's placeholder closes the text, so a caller can append an ORDER BY or a further AND and
// still bind one value. The join yields a booking once per matching customer row: a guest on two
// rows of a booking of 100 adds 200 to the sums.
const QString kUnione = QStringLiteral(" FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia c"
                                       " INNER JOIN TabellaPrenotazioniSpiaggia p ON c.IndicePrenotazioneAssociata = p.Indice"
                                       " WHERE c.IndiceCliente = ?");

} // namespace

StoricoPrenotazioni::StoricoPrenotazioni(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<QStringList> StoricoPrenotazioni::righe(const QString &sql, std::int32_t chiave, const QList<int> &colonneData) const
{
    QList<QStringList> risultato;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return risultato;
    m_errori.step([&] {
        // Emptied inside the step, so that running the body again would not list rows twice.
        risultato.clear();
        for (vm::db::Recordset rs = db->openRecordset(sql, {chiave}); !rs.eof(); rs.moveNext()) {
            QStringList riga;
            for (int c = 0; c < rs.fieldCount(); ++c) {
                const Value &v = rs.value(c);
                // colonneData holds positions counted from 0. The null test comes before toDate,
                // and a null date falls through to testo as an empty cell.
                riga << (colonneData.contains(c) && !v.isNull() ? v.toDate().toDateText() : testo(v));
            }
            risultato << riga;
        }
    });
    return risultato;
}

QList<QStringList> StoricoPrenotazioni::Soggiorni(std::int32_t cliente) const
{
    // The 2 and 3 passed at the end are DataArrivo and DataPartenza; they must follow if the
    // selected columns are reordered.
    return righe(QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, DataArrivo, DataPartenza, NroArrivo, NroCameraCliente,"
                                " TipoTrattamento FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndiceCliente = ?"
                                " AND DataArrivo IS NOT NULL AND DataPartenza IS NOT NULL"
                                " AND NroCameraCliente IS NOT NULL AND NroCameraCliente <> '' ORDER BY DataArrivo DESC"),
                 cliente, {2, 3});
}

QList<QStringList> StoricoPrenotazioni::PrenotazioniSpiaggia(std::int32_t cliente) const
{
    QList<QStringList> risultato;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return risultato;
    m_errori.step([&] {
        risultato.clear();
        // The cells below take the fields by position, so this column order and the indexes in the
        // loop must change together.
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT c.IndiceCliente, p.Indice, p.NumeroPrenotazione, p.DataPrenotazione, p.Stato, p.TotaleAcconto,"
                           " p.Totale, p.Saldato")
                + kUnione + QStringLiteral(" ORDER BY p.DataPrenotazione DESC"),
            {cliente});
        for (; !rs.eof(); rs.moveNext()) {
            const Value &data = rs.value(3);
            risultato << QStringList{testo(rs.value(0)),
                                     testo(rs.value(1)),
                                     testo(rs.value(2)),
                                     data.isNull() ? QString() : data.toDate().toDateText(),
                                     testo(rs.value(4)),
                                     dueDecimali(rs.value(5)),
                                     dueDecimali(rs.value(6)),
                                     rs.value(7).toDouble() != 0 ? QStringLiteral("Saldato") : QString()};
        }
    });
    return risultato;
}

StoricoPrenotazioni::Totali StoricoPrenotazioni::TotaliSpiaggia(std::int32_t cliente) const
{
    const QString zero = QStringLiteral("0,00 €");
    Totali t{zero, formatoEuro(0), formatoEuro(0)};
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return t;
    m_errori.step([&] {
        const Value somma = db->scalar(QStringLiteral("SELECT sum(p.Totale)") + kUnione, {cliente});
        t.totale = somma.isNull() ? zero : formatoEuro(arrotondaAlCentesimo(somma.toDouble()));
    });
    // Kept outside the step because both remaining figures use it. With an open booking of 100
    // less a deposit of 30 and a settled one of 50, the total is 150, this is 70 and the collected
    // amount 80.
    double daIncassare = 0;
    m_errori.step([&] {
        // Sums without GROUP BY return one row even when no booking matches, so the row is read
        // without testing eof.
        const vm::db::Recordset rs =
            db->openRecordset(QStringLiteral("SELECT sum(p.TotaleAcconto), sum(p.Totale)") + kUnione + QStringLiteral(" AND p.Saldato <> 1"),
                              {cliente});
        daIncassare = rs.value(1).toDouble() - rs.value(0).toDouble();
    });
    t.daIncassare = formatoEuro(arrotondaAlCentesimo(daIncassare));
    // Collected: the total as shown less what is still to collect.
    t.incassato = formatoEuro(arrotondaAlCentesimo(vm::shared::ConvertiInNumero(t.totale) - daIncassare));
    return t;
}

QList<QStringList> StoricoPrenotazioni::ClientiPrenotazioneSpiaggia(std::int32_t prenotazione) const
{
    return righe(QStringLiteral("SELECT Indice, IndiceRiga, IndicePrenotazioneAssociata, CodiceAnagrafica, RagSociale, Cellulare,"
                                " Telefono FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia"
                                " WHERE IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga"),
                 prenotazione, {});
}

std::optional<StoricoPrenotazioni::DatiGenerici> StoricoPrenotazioni::DatiPrenotazioneSpiaggia(std::int32_t prenotazione) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    // Stays empty when no row has the key, which a caller cannot tell from an archive that did not
    // open.
    std::optional<DatiGenerici> dati;
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Abbuono, Riferimento FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {prenotazione});
        if (!rs.eof())
            dati = DatiGenerici{formatoEuro(arrotondaAlCentesimo(rs.value(0).toDouble())), testo(rs.value(1))};
    });
    return dati;
}

// Rounds on whole cents: 0.125 becomes 12.5, then 12 and 0.12, while 0.375 becomes 37.5, then 38
// and 0.38.
double StoricoPrenotazioni::arrotondaAlCentesimo(double importo)
{
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(importo * 100.0) / 100.0;
}

QString StoricoPrenotazioni::formatoEuro(double importo)
{
    return vm::shared::FormattaValuta(importo) + QStringLiteral(" €");
}

} // namespace vm::guests
