#pragma once

#include "db/ArchiveFile.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::settings {

// The restore of a backup over the main archive. The backup must read back sound before anything
// is touched; a safety copy of the archive in use is kept as copia.mdb in the program folder; the
// backup is copied beside the archive under a work name and put in place in one step, so that the
// place of the archive never holds anything but a whole archive.
class RipristinoBackup
{
public:
    static constexpr int MassimoElenco = 1000;

    struct Voce {
        QString nome;
        QString data; // "dd/mm/yyyy" from the first six characters of the name; "" when none
    };

    // The ".mdb" files of the folder, newest backup day first (names that give no day last, in
    // name order), at most MassimoElenco. None when the folder holds no file at all.
    static std::optional<QList<Voce>> elenco(const QString &cartella);
    // The day a backup's name gives ("311224.mdb" gives "31/12/2024"); "" when none.
    static QString dataDi(const QString &nome);

    // The safety copy's place: copia.mdb in the program folder.
    static QString copiaDiSicurezza(const QString &cartellaProgramma);

    // Puts the backup at the archive's place, holding the archive for this program alone from the
    // test that no program has it open to the end. Throws DbError (the number and description to
    // tell) with the archive as it was when the backup does not read back sound or a step fails;
    // 3051 when a program of any workstation, or a connection of this one, has the archive open.
    static void ripristina(const QString &backup, const QString &archivio, const QString &cartellaProgramma,
                           const vm::db::ArchiveFile::Progress &progresso = {});
};

} // namespace vm::settings
