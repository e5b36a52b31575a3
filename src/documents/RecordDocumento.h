#pragma once

#include "documents/ArchivioDocumento.h"
#include "documents/ModelloDocumento.h"
#include "documents/RighePagamenti.h"

#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace vm::db {
class Database;
} // namespace vm::db

namespace vm::documents {

class RigheRicordate;

// A document as the document form loads, saves and deletes it: its header in Testate and its
// lines in Righe, which go with it by its type, day and number. The form owns both whole: any
// change of the header's columns it writes, or of any line, made elsewhere since the load is a
// change of the document, which the save asks about and the delete refuses.
class RecordDocumento
{
public:
    static const shared::RecordDichiarato &dichiarato();

    // The stored header's key (Indice) of the document `chiave`; 0 when none is stored.
    static std::int64_t indice(const vm::db::Database &db, const ChiaveDocumento &chiave);
    // The document `chiave` as stored now, in one reading.
    static shared::RecordLetto leggi(const vm::db::Database &db, const ChiaveDocumento &chiave);

    // The document of the form's model, to be saved under `chiave` over `base` (what the save
    // compares with: the form's reading, or the stored document it writes over): the header the
    // save writes, its lines in their order, each line taking the key of the stored line of its
    // place, so that only the lines that differ are written and the others stay as they are.
    // `multiAzienda`: the header's company is written (otherwise it stays as stored).
    // What the save sets besides the declared columns: a line written into a stored row takes
    // nothing of what the row held (the line of its place before), as a line added holds nothing.
    static void campi(const QStringList &colonne, int parte, const shared::RigaRecord &riga, QStringList &nomi,
                      std::vector<vm::db::Value> &valori);

    // The document as the form hands it to its save. With the lines remembered of `base`, a line
    // the grid holds as the load made it, found to be typed into what is stored, is the stored
    // line itself.
    static shared::RecordDelForm delForm(const ModelloDocumento &doc, const ChiaveDocumento &chiave, bool multiAzienda,
                                         std::int32_t indiceCollegato, const shared::RecordLetto &base,
                                         RigheRicordate *ricordate = nullptr);
};

} // namespace vm::documents
