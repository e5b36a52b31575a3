#pragma once

#include <QString>

#include <optional>

namespace vm::frontdesk {

// The one-line files of the program folder that remember the start-up choices: the archive's
// path (Percorso.txt) and the last user chosen (Utente.txt). One line ended by CR LF, the whole
// file replaced on every write.
class StartUpFiles
{
public:
    static constexpr const char *Percorso = "Percorso.txt";
    static constexpr const char *Utente = "Utente.txt";

    // The whole first line, leading blanks skipped and one pair of enclosing double quotes taken
    // off: a path or a name with a comma is read whole. Nothing when the file is missing or
    // unreadable. Files written by older installations in the Windows code page read as well.
    static std::optional<QString> readLine(const QString &path);
    // Writes the text as the file's one line (UTF-8, CR LF). False when it cannot be written.
    static bool writeLine(const QString &path, const QString &text);

    // The files in a program folder.
    static QString percorsoFile(const QString &programFolder);
    static QString utenteFile(const QString &programFolder);
};

} // namespace vm::frontdesk
