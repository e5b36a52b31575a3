#pragma once

#include "rooms/Rifiuto.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// The deposits paid on a booking of rooms, halls or the beach: rows of Tipo "Acconto" of the
// kind's movement table, linked to the booking by IndicePrenotazioneAssociata, each with its day,
// description, amount (Dare) and the mark that an invoice or fiscal receipt has been issued for it
// (EffettuataFatturaRicevuta, "F/R"). The kind is TipoPrenotazioneAcconti ("Camere", "Sale",
// "Spiaggia"), read at every call; any other text names no tables, and nothing is read or written.
//
// Each change is one operation: on a failure (a row locked elsewhere past the error routine's
// retries included) nothing of it stays and the operator is told. Only a user who may change the
// kind's bookings writes deposits.
class AccontiPrenotazione
{
public:
    enum class Tipo { Camere, Sale, Spiaggia };

    struct Tabelle {
        const char *movimenti;    // TabellaMovimenti, TabellaMovimentiSale, TabellaMovimentiSpiaggia
        const char *prenotazioni; // TabellaPrenotazioni, TabellaPrenotazioniSale, TabellaPrenotazioniSpiaggia
    };

    struct Acconto {
        std::int32_t indice = 0;
        std::int32_t prenotazione = 0;
        std::optional<vm::DateTime> data;
        QString descrizione;
        double dare = 0;
        bool fatturato = false;
    };

    // A deposit as the entry fields hold it.
    struct Voce {
        QString data;
        QString descrizione;
        QString importo;
        bool fatturato = false;
    };

    static constexpr const char *TipoAcconto = "Acconto";

    AccontiPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    static std::optional<Tipo> tipo(const QString &testo);
    static Tabelle tabelle(Tipo tipo);
    // The kind's tables now; none for a kind that is none of the three.
    std::optional<Tabelle> tabelle() const;

    // The checks of an entry in order: an amount other than 0, then a day.
    static std::optional<rooms::Rifiuto> controlla(const Voce &voce);
    bool puoScrivere() const;

    // The booking's deposits, the latest day first.
    QList<Acconto> elenco(std::int32_t prenotazione) const;
    // Whether `indice` is a stored deposit (0 never is).
    bool esiste(std::int32_t indice) const;

    // Ins_Click: the deposit `indice` takes the entry (its other fields stay as they are); with no
    // such deposit (none picked, or removed meanwhile elsewhere) the entry is added as a new one.
    bool registra(std::int32_t prenotazione, std::int32_t indice, const Voce &voce);
    bool cancella(std::int32_t prenotazione, std::int32_t indice);
    // The mark on every deposit of the booking, or off; other bookings and kinds are untouched.
    bool ImpostaAccontoFatturato(std::int32_t prenotazione, bool fatturato);
    // The sum of the booking's deposits as stored, marked or not, into its TotaleAcconto.
    bool RegistraTotaleAcconto(std::int32_t prenotazione);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
