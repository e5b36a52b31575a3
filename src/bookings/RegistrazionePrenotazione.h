#pragma once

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
// elsewhere, writes nothing and tells so; so does a save that changes what a document made from the
// booking elsewhere since the load billed (the prices, the lines, the guests, the discount). A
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
    };

    static constexpr const char *TipoCamera = "PrenotazioneCamera";
    static constexpr const char *TipoAccessori = "Accessori";
    static constexpr const char *TipoAcconto = "Acconto";

    RegistrazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, ServiziSky &sky);

    static QString messaggioNumeroUsato();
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

    // Stores the booking. `multiAzienda`: the guest rows carry the booking's company.
    Risultato registra(const SchedaPrenotazione &scheda, bool multiAzienda);

private:
    // Inside a write, on its connection (`inScrittura`); otherwise on the archive opened here.
    Risultato controllaCamere(std::int32_t indice, const RigheCamere &camere, const vm::db::Database *inScrittura = nullptr) const;
    static PrenotazioneCaricata caricataOra(const vm::db::Database &db, std::int32_t chiave, const QList<std::int32_t> &accessoriCaricati);
    // A document made from the booking elsewhere since the load, and a save that changes what it
    // billed.
    static bool documentoAltrove(const shared::PianoRecord &piano, const shared::RecordDelForm &form);
    static bool cambiaIlFatturato(const shared::PianoRecord &piano, const shared::RecordDelForm &form);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    ServiziSky &m_sky;
};

} // namespace vm::bookings
