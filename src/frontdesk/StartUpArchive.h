#pragma once

#include "archive/ArchiveBuildResult.h"
#include "archive/ArchivePaths.h"

#include <QString>

#include <functional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::frontdesk {

// The start-up checks of the archive found: that it is an archive of this program
// (ControllaCorrettezzaArchivio) and of a version it can work on (ControllaVersione), bringing an
// older one up to date through the archive creation and upgrade run.
class StartUpArchive
{
public:
    // The creation and upgrade run on the archive (F_CreazioneDB.CreaDB_Click).
    using Upgrade = std::function<archive::ArchiveBuildResult()>;

    enum class Esito {
        Uguale,          // the archive carries the program's version
        Registrata,      // no version yet: upgraded and stamped, without a notice
        Aggiornata,      // an older version: upgraded and stamped, with the notice
        PiuRecente,      // a newer version: the login is refused
        NonAggiornata,   // the upgrade stopped, or the archive could not be written: nothing
                         // stamped, the login is refused and the next start tries again
        NonRegistrata,   // upgraded in full, but the version could not be stamped
        Illeggibile,     // the version could not be read: nothing upgraded or written, the
                         // login is refused
    };
    struct Versione {
        Esito esito = Esito::Uguale;
        QString versioneArchivio;             // as stored ("" for none)
        archive::ArchiveBuildResult aggiornamento; // when an upgrade ran
        QString errore;                       // Illeggibile: why ("3000 database disk image is malformed")
    };

    // True when the archive opens and its room table reads: an empty room table passes, a first
    // room without a number fails. Shows nothing. `illeggibile` takes why, when the table is
    // there but could not be read.
    static bool ControllaCorrettezzaArchivio(const QString &percorsoArchivio, QString *illeggibile = nullptr);

    // Compares the archive's version with the program's, part by part as numbers, and upgrades and
    // stamps an archive without a version or with an older one. Failures of its reads and of the
    // stamp go to the shared error routine. Changes that the upgrade could not make on an archive
    // it could work on (an index that the stored rows break, a filling rule) are listed in the
    // result for the operator; the version is stamped all the same, so that the administrator can
    // log in and mend the data.
    static Versione ControllaVersione(const QString &percorsoArchivio, const QString &versioneProgramma,
                                      const Upgrade &upgrade, shared::GestoreErrori &errori);

    // The settings row read whole, as the main window loads it: "" when it reads, else why not
    // ("3000 database disk image is malformed"). The program runs on nothing else than those
    // settings, so one that cannot be read offers no login.
    static QString LeggiConfigurazioni(const QString &percorsoArchivio, shared::GestoreErrori &errori);

    // The archive creation and upgrade run with the program's own services (the copy of the
    // police codes, the provinces and the ISTAT countries) and the busy notice of the error routine.
    static archive::ArchiveBuildResult CreaDB(const archive::ArchivePaths &paths, shared::GestoreErrori &errori);

    // The operator's account of an upgrade that did not complete, of the changes an upgrade could
    // not make, and of a creation.
    static QString upgradeFailureText(const archive::ArchiveBuildResult &result, const QString &versione);
    static QString upgradeMissingText(const archive::ArchiveBuildResult &result, const QString &versione);
    static QString creationFailureText(const archive::ArchiveBuildResult &result);

    static constexpr const char *NoticePrefix = "Aggiornamento eseguito alla versione: ";
    static QString newerArchiveText();
    static QString notCorrectText();
    // The last line of the start-up panel for an archive that cannot be read.
    static QString unreadableText(const QString &errore);
};

} // namespace vm::frontdesk
