#pragma once

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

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
//
// Several workstations work on one archive. A change checks inside its operation that the booking
// is still stored and open (a room booking not closed), and that the deposit it replaces or
// deletes stands as the form loaded it: a deposit changed or deleted elsewhere meanwhile is
// neither overwritten nor written again. The invoiced mark of a replaced deposit is written only
// when the entry changed it.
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

    // The deposits as the form loaded them: its list, newest first, and the rows read whole, which
    // its changes compare with what is stored then.
    struct Elenco {
        QList<Acconto> acconti;
        shared::RigheCaricate letti;
    };

    // What a change answers.
    enum class Esito {
        Eseguito,
        Rifiutato,       // the booking is gone or closed: `messaggio`
        AltraPostazione, // the deposit was changed or deleted elsewhere since it was loaded: `conflitto`
        NonEseguito,     // not allowed, or failed and told by the error routine
    };
    struct Risultato {
        Esito esito = Esito::NonEseguito;
        QString messaggio;
        shared::AltraPostazione::Conflitto conflitto;
        explicit operator bool() const { return esito == Esito::Eseguito; }
    };

    static constexpr const char *TipoAcconto = "Acconto";
    static constexpr const char *MessaggioPrenotazioneCancellata =
        "Attenzione, la prenotazione è stata cancellata da un'altra postazione: i suoi acconti non si possono più modificare.";
    static constexpr const char *MessaggioPrenotazioneChiusa =
        "Attenzione, la prenotazione è chiusa: i suoi acconti non si possono più modificare.";
    static constexpr const char *MessaggioAltriAcconti =
        "Attenzione, altri acconti della prenotazione sono stati inseriti da un'altra postazione dopo l'apertura dell'elenco:"
        " non sono stati modificati.";

    AccontiPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    static std::optional<Tipo> tipo(const QString &testo);
    static Tabelle tabelle(Tipo tipo);
    // The kind's tables now; none for a kind that is none of the three.
    std::optional<Tabelle> tabelle() const;

    // The checks of an entry in order: an amount other than 0, then a day.
    static std::optional<rooms::Rifiuto> controlla(const Voce &voce);
    bool puoScrivere() const;

    // The booking's deposits, the latest day first.
    Elenco carica(std::int32_t prenotazione) const;
    QList<Acconto> elenco(std::int32_t prenotazione) const { return carica(prenotazione).acconti; }
    // Whether `indice` is a stored deposit (0 never is).
    bool esiste(std::int32_t indice) const;

    // Ins_Click: the deposit `indice` (loaded in `letti`) takes the entry, its other fields staying
    // as they are; none picked (0): the entry is added as a new deposit.
    Risultato registra(std::int32_t prenotazione, std::int32_t indice, const Voce &voce, const shared::RigheCaricate &letti);
    Risultato cancella(std::int32_t prenotazione, std::int32_t indice, const shared::RigheCaricate &letti);
    // The mark on every deposit of the booking that the form listed (`elencati`, as loaded), or
    // off, inside one operation; the deposits added elsewhere since are not touched and told
    // (Eseguito with MessaggioAltriAcconti), a booking gone is told (Rifiutato). Other bookings and
    // kinds are untouched.
    Risultato ImpostaAccontoFatturato(std::int32_t prenotazione, bool fatturato, const shared::RigheCaricate &elencati);
    // The same for a caller that listed nothing: the deposits stored when it writes.
    bool ImpostaAccontoFatturato(std::int32_t prenotazione, bool fatturato);
    // The sum of the booking's deposits as stored, marked or not, into its TotaleAcconto.
    bool RegistraTotaleAcconto(std::int32_t prenotazione);

private:
    // The refusal of a change when the booking is gone or closed.
    static std::optional<QString> prenotazioneNonAperta(const vm::db::Database &db, Tipo tipo, std::int32_t prenotazione);
    // Whether the deposit `indice` stands as loaded in `letti`; the clash in `r` otherwise.
    static bool invariato(const vm::db::Database &db, const shared::RigheCaricate &letti, std::int32_t indice, Risultato &r);
    static shared::AltraPostazione::Record record(const shared::RigheCaricate &letti, std::int32_t indice);
    // Runs `modifica` in one operation once the booking is known to be open.
    Risultato modifica(std::int32_t prenotazione, const QString &errore, const std::function<void(const vm::db::Database &, Risultato &)> &modifica);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
