#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// The bookings in which a registry guest is named, as the guest record's tabs list them: the stays
// of room bookings, the beach bookings with their money totals, and the customers and general data
// of one beach booking. Rows are the texts of the lists' cells, column 0 first. Only reads; a read
// that fails goes to the shared error routine and leaves the rows read so far.
class StoricoPrenotazioni
{
public:
    // Totals of the beach bookings, in the money format.
    struct Totali {
        QString totale;
        QString daIncassare;
        QString incassato;
    };
    // What the general data of a beach booking show.
    struct DatiGenerici {
        QString abbuono;
        QString riferimento;
    };

    StoricoPrenotazioni(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The guest's stays with an arrival, a departure and a room, newest arrival first: Indice,
    // IndicePrenotazioneAssociata, DataArrivo, DataPartenza, NroArrivo, NroCameraCliente,
    // TipoTrattamento.
    QList<QStringList> Soggiorni(std::int32_t cliente) const;
    // One row per customer row of the guest in a beach booking, newest booking date first:
    // IndiceCliente, the booking's Indice, NumeroPrenotazione, DataPrenotazione, Stato,
    // TotaleAcconto and Totale with two decimals, "Saldato" or "".
    QList<QStringList> PrenotazioniSpiaggia(std::int32_t cliente) const;
    // TOTALE: every booking's total; DA INCASSARE: the bookings not settled, total less deposits;
    // INCASSATO: TOTALE less DA INCASSARE. A booking counts once per customer row of the guest.
    Totali TotaliSpiaggia(std::int32_t cliente) const;
    // The customers of a beach booking in their order: Indice, IndiceRiga,
    // IndicePrenotazioneAssociata, CodiceAnagrafica, RagSociale, Cellulare, Telefono.
    QList<QStringList> ClientiPrenotazioneSpiaggia(std::int32_t prenotazione) const;
    // The discount and the invoiced-or-charged reference of a beach booking; nothing without one.
    std::optional<DatiGenerici> DatiPrenotazioneSpiaggia(std::int32_t prenotazione) const;

    // To the cent, halves to the even cent.
    static double arrotondaAlCentesimo(double importo);
    // "1.234,50 €".
    static QString formatoEuro(double importo);

private:
    QList<QStringList> righe(const QString &sql, std::int32_t chiave, const QList<int> &colonneData) const;

    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::guests
