#pragma once

#include "beach/PrenotazioneSpiaggiaCaricata.h"

#include "shared/RecordDichiarato.h"
#include "shared/RegistrazioneRecord.h"

namespace vm::beach {

// The beach booking as a record that another workstation may change, declared once: the header of
// TabellaPrenotazioniSpiaggia, its places, priced lines and deposits in TabellaMovimentiSpiaggia
// and its customers, with the columns the booking form owns and those other windows keep (the
// reference of a document or of a charge to a room, the settled flag, the totals). The form's
// texts are read here once into typed values.
class RecordPrenotazioneSpiaggia
{
public:
    // In the order the save writes them.
    enum Parte { Posti, Righe, Clienti, Acconti };

    static const shared::RecordDichiarato &dichiarato();

    // The header's values read once from the boxes' texts.
    static shared::RigaRecord testata(const TestataPrenotazioneSpiaggia &t);
    // The booking as the form hands it to its save: `p` now (its customers those to store) and
    // `caricata` as the form showed it after the load.
    static shared::RecordDelForm delForm(const PrenotazioneSpiaggia &p, const PrenotazioneSpiaggiaCaricata &caricata);
};

} // namespace vm::beach
