#pragma once

#include "shared/StatoGlobale.h"

#include <QString>

namespace vm::shared {

// Small services on files and folders: INI keys, the program description file, the special
// folders and the test of a file in use.

// Writes one key of an INI file (Windows-1252, CR LF), creating the file, the section and the key
// as needed and replacing an existing value. Its outcome is not looked at, as designed.
void ScriviIni(const QString &percorso, const QString &sezione, const QString &chiave, const QString &valore);

// Rewrites Programma.inf in the shared folder (CartellaCondivisa, else the shared folder of the
// paths), section "Programma": the product word, the version given and the program folder. No
// part of the system reads it back.
void ScriviProgrammaInf(const StatoGlobale &stato, const QString &versione);

// "CartellaDocumenti" the user's Documents folder, "Desktop" the desktop, "CartellaProgrammi" the
// folder that holds the installed program's folder; no trailing separator; "" when there is none.
QString CartellaSpeciale(const QString &nome);

// True when a file or folder is there.
bool FileEsiste(const QString &percorso);
// -999 no such file; -1 it cannot be read, or another program holds it open (a program of any
// workstation sharing the folder that has it open as an archive, or a process of this computer
// that has the file open); 0 otherwise.
int StatoFile(const QString &percorso);
// StatoFile answers -1. A missing file is not in use.
bool FileInUso(const QString &percorso);

} // namespace vm::shared
