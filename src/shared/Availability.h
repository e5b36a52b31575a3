#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::shared {

class GestoreErrori;
struct StatoGlobale;

// The availability tests of the booking forms against the archive at PercorsoArchivio: is a
// room, a beach place or a hall already taken by a line of another booking in an overlapping
// period? The periods follow AvailabilityRules. `escludi` is the booking being edited, whose own
// lines never clash (0 for a booking not yet saved).
//
// A failure goes to the shared error routine; a test that cannot open the archive or read what
// it selected answers taken, never free. Each test opens its own handle on the archive: inside a
// write transaction it reads what that transaction has written, so a save repeats its check there.
class Availability
{
public:
    static constexpr const char *TipoCamera = "PrenotazioneCamera";
    static constexpr const char *TipoArticolo = "PrenotazioneArticolo";
    static constexpr const char *TipoSala = "PrenotazioneSala";

    Availability(const StatoGlobale &stato, GestoreErrori &errori);

    // True when a line of another open booking (PrenotazioneChiusa = 0) takes the room on a night
    // of arrivo..partenza. Room numbers compare as the archive compares texts (case ignored).
    bool CameraOccupata(std::int32_t escludi, const QString &camera, const vm::DateTime &arrivo,
                        const vm::DateTime &partenza) const;
    // True when a line of another beach booking takes the place (article code and number) on a
    // day of dal..al.
    bool ArticoloSpiaggiaOccupato(std::int32_t escludi, const QString &codiceArticolo, const QString &numero,
                                  const vm::DateTime &dal, const vm::DateTime &al) const;
    // True when a row of another hall booking takes the hall on a day of dal..al in a slot that
    // clashes with daOra..aOra ("HH.MM"). An hour that is no time, given or stored, counts as a
    // clash once a row shares a day.
    bool ControllaDisponibilitaSala(std::int32_t escludi, const QString &codiceSala, const vm::DateTime &dal,
                                    const vm::DateTime &al, const QString &daOra, const QString &aOra) const;

private:
    const StatoGlobale &m_stato;
    GestoreErrori &m_errori;
};

} // namespace vm::shared
