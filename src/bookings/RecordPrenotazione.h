#pragma once

#include "bookings/SchedaPrenotazione.h"

#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include <QList>

namespace vm::bookings {

// The room booking as a record that another workstation may change, declared once: the header of
// TabellaPrenotazioni, its room lines, extras and deposits in TabellaMovimenti and its guests,
// with the columns the booking form owns and those other windows keep. The form's grids hold the
// values as texts; they are read here once into typed values, and shown from a reading.
class RecordPrenotazione
{
public:
    // In the order the save writes them.
    enum Parte { Camere, Accessori, Anagrafiche, Acconti };

    static const shared::RecordDichiarato &dichiarato();

    // The booking as the form shows it, from a reading: the header as its fields show it (when
    // found), the room lines, every extra (with the list of those read) and the guests.
    static SchedaPrenotazione scheda(const shared::RecordLetto &letto);
    // The same parts alone; the extras of type `tipo` when it is not empty.
    static bool testata(const shared::RecordLetto &letto, TestataPrenotazione &t);
    static RigheCamere camere(const shared::RecordLetto &letto);
    static RigheAccessori accessori(const shared::RecordLetto &letto, const QString &tipo);
    static RigheAnagrafiche anagrafiche(const shared::RecordLetto &letto);

    // The header's values read once from the fields' texts.
    static shared::RigaRecord testata(const TestataPrenotazione &t);
    // The booking as the form hands it to its save: `scheda` now (its guests those to store) and
    // `caricata` as it stood after the load; the room lines that are stays only.
    static shared::RecordDelForm delForm(const SchedaPrenotazione &scheda, const PrenotazioneCaricata &caricata);
    // Whether the booking as the form shows it (`scheda`) differs from what the form loaded, as its
    // save reads both: a header column or a line of its grids changed, added, taken out or moved.
    static bool cambiata(const SchedaPrenotazione &scheda, const PrenotazioneCaricata &caricata);
    // The room line of each typed room line of delForm, in the grid.
    static QList<int> righeCamere(const RigheCamere &camere);
};

} // namespace vm::bookings
