#pragma once

#include "bookings/FatturatoPrenotazione.h"
#include "bookings/SchedaPrenotazione.h"

#include "shared/AltraPostazione.h"
#include "shared/RegistrazioneRecord.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::db {
class Database;
}

namespace vm::bookings {

class ServiziSky;

// Storing a booking: the header in TabellaPrenotazioni, the room lines and extras in
// TabellaMovimenti, the guests in TabellaAnagraficheAssociatePrenotazioni, in one operation. Inside
// it the number check and the clash check of every room line are made again on the rows stored at
// that moment, so two workstations cannot both store the same number in a year, or the same room
// for the same nights: the second finds the first's rows and stores nothing. A failure leaves the
// stored booking as it was.
//
// A stored booking is saved through the shared piece against what its form loaded
// (RecordPrenotazione): what another workstation wrote since is neither lost, nor doubled, nor
// revived. Room lines, extras and guests
// keep their stored rows (changed ones edited in place, new ones added, those taken out deleted);
// the rows the form did not load (charged meanwhile, hidden by the extras' filter, added
// elsewhere) and the deposits stay; the deposits total and the total are worked out from the rows
// stored. A save that would undo another workstation's change, or store again a booking deleted
// elsewhere, writes nothing and tells so; so does a save that changes what a closing document made
// from the booking elsewhere since the load billed (FatturatoPrenotazione: its rooms, extras,
// guests as billed, discount; a deposit document bills none of what a save writes). A closing
// document the form knew of is asked about before the save (`fatturatoCambiato`): the save the
// operator then agrees to leaves the booking not settled, so that what it changed is billed. A
// booking saved by a caller that did not load it is compared with what is stored when the save
// begins.
class RegistrazionePrenotazione
{
public:
    enum class Esito { Registrata, NumeroUsato, CameraImpegnata, DateNonValide, AltraPostazione, NonEseguita };
    struct Risultato {
        Esito esito = Esito::NonEseguita;
        std::int32_t indice = 0; // the booking's Indice once stored
        QString camera;          // the room that clashes, or whose dates do not read
        shared::AltraPostazione::Conflitto conflitto; // AltraPostazione: the booking and what happened to it
        // NumeroUsato for a guest's arrival number, stored elsewhere since it was handed out: the
        // number and the guest (0 and empty: the booking's number).
        std::int32_t numeroArrivo = 0;
        QString ospite = QString();
    };

    static constexpr const char *TipoCamera = "PrenotazioneCamera";
    static constexpr const char *TipoAccessori = "Accessori";
    static constexpr const char *TipoAcconto = "Acconto";

    RegistrazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, ServiziSky &sky);

    static QString messaggioNumeroUsato();
    // The same for the number `esito` names: the booking's, or a guest's arrival number.
    static QString messaggioNumeroUsato(const Risultato &esito);
    static QString messaggioCameraImpegnata(const QString &camera);
    static QString messaggioDateNonValide(const QString &camera);

    // The checks the form makes before it asks its questions, on the rows stored now.
    // ControllaEsistenzaNumeroPrenotazione; a number that cannot be checked counts as free.
    bool numeroLibero(const TestataPrenotazione &testata) const;
    // TrovataIntersezione: the first room line, from the top, that another open booking takes
    // (or whose dates do not read); nothing when none.
    Risultato cameraImpegnata(std::int32_t indice, const RigheCamere &camere) const;
    // Whether a header with this Indice is stored.
    bool esiste(std::int32_t indice) const;
    // What the save's comparison would answer now for the booking the form loaded: another
    // workstation changed, deleted or merged it away since the load; nothing when it did not.
    std::optional<shared::AltraPostazione::Conflitto> confronto(const SchedaPrenotazione &scheda) const;

    // The closing document the booking's stored reference names, when the save of the booking as
    // the form holds it would change what that document billed; nothing when it would not, or when
    // the document was made elsewhere since the load (the save refuses that itself).
    std::optional<FatturatoPrenotazione::Documento> fatturatoCambiato(const SchedaPrenotazione &scheda) const;

    // Stores the booking. `multiAzienda`: the guest rows carry the booking's company.
    Risultato registra(const SchedaPrenotazione &scheda, bool multiAzienda);
    // The same after the question of `fatturatoCambiato`: `accettato` is the closing document the
    // operator agreed to change (nothing when none was asked about). A save that changes what
    // another closing document billed is refused; one that changes the document agreed to stores
    // the booking not settled.
    Risultato registra(const SchedaPrenotazione &scheda, bool multiAzienda, const std::optional<FatturatoPrenotazione::Documento> &accettato);

private:
    // Inside a write, on its connection (`inScrittura`); otherwise on the archive opened here.
    Risultato controllaCamere(std::int32_t indice, const RigheCamere &camere, const vm::db::Database *inScrittura = nullptr) const;
    static PrenotazioneCaricata caricataOra(const vm::db::Database &db, std::int32_t chiave, const QList<std::int32_t> &accessoriCaricati);
    // `accettato`: nullptr for a caller that asks nothing about a closing document.
    Risultato scrivi(const SchedaPrenotazione &scheda, bool multiAzienda, const std::optional<FatturatoPrenotazione::Documento> *accettato);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    ServiziSky &m_sky;
};

} // namespace vm::bookings
