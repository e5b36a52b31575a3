#pragma once

#include "db/Recordset.h"

#include <QString>

namespace vm::shared {

// Pictures in binary fields (the letterhead logo of the settings and of the companies), moved
// through files of the program folder: the callers save the picture to store into "tmp.bin" and
// load a stored one from "img_temp.bin". The bytes travel in pieces of 2048, pending events running
// after each piece.
constexpr int PezzoCampoBinario = 2048;
QString FileDaSalvare(const QString &cartellaProgramma); // <program folder>/tmp.bin
QString FileLetto(const QString &cartellaProgramma);     // <program folder>/img_temp.bin

// Stores the file's bytes in the field of the current row: its first (length mod 2048) bytes as
// one piece, then the pieces of 2048 in file order. The mode "ADDNEW" (any case) starts a new row
// and "EDIT" edits the current one, and both then save the row; with any other mode the caller
// has started editing and saves the row itself. A file that cannot be read throws ErroreEsecuzione.
void SalvaFileInCampo(vm::db::Recordset &rs, const QString &campo, const QString &percorso, const QString &modo);

// Writes the field's bytes of the current row, in the same pieces, into a new "img_temp.bin" in
// the program folder and answers its path; "" when there is no current row. A file that cannot be
// written throws ErroreEsecuzione.
QString LeggiFileDaCampo(vm::db::Recordset &rs, const QString &campo, const QString &cartellaProgramma);

} // namespace vm::shared
