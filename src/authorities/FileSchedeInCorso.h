#pragma once

#include "db/DateTime.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::authorities {

// The police file of a day while an export makes it, so that a crash at any moment leaves no file
// of the day holding guests the archive does not hold as sent, and no guest held as sent outside a
// whole file. The records go into a working file of their own ("Schede Notifica del 01082024 in
// corso 0f1e2d3c4b5a-1a2b3c4d5e6f.tmp", held locked while its export lives), whose name carries
// the sign of the archive that made it (archivio()) and a sign of its own; the stamps are
// committed with a mark naming it (a row of Variabili, "InvioTelematico_InCorso_01082024_1a2b3c4d5e6f",
// that holds its folder); after the commit the file takes the first free name of the day and the
// mark goes. A working file left by an export that ended before naming it is named when its mark
// stands (its stamps are committed) and removed when none does and its name carries this
// archive's sign: the working file of another archive exporting into the same folder (another
// hotel's, a copy's) is left to that archive, whose mark may stand. Naming and removing run
// inside a write of the archive, so that the workstations take turns: no other export is then
// between its file and its commit, and no two give one name.
class FileSchedeInCorso
{
public:
    ~FileSchedeInCorso();
    FileSchedeInCorso(const FileSchedeInCorso &) = delete;
    FileSchedeInCorso &operator=(const FileSchedeInCorso &) = delete;

    // The sign of the archive that its working files carry: of the archive's own mark (a row of
    // Variabili given once, by segnaArchivio) and of the file this workstation opens it from, so
    // that a copy of the archive elsewhere is another archive; "" while the archive has no mark.
    // Throws vm::db::DbError.
    static QString archivio(const vm::db::Database &db);
    // Inside a write of its own, before the first working file: the archive's mark given when it
    // has none (a working file whose archive's mark was taken back with its write would be no
    // archive's). Throws vm::db::DbError.
    static void segnaArchivio(const vm::db::Database &db);
    // A new empty working file of the day in `cartella`, of the archive of sign `archivio`, locked;
    // nothing when it cannot be made (or the sign is "").
    static std::unique_ptr<FileSchedeInCorso> crea(const QString &cartella, const vm::DateTime &giorno, const QString &archivio);
    // The records written whole and on the disk; false when they could not be.
    bool scrivi(const QByteArray &contenuto);
    // Inside the stamps' write: the mark that they are committed with. Throws vm::db::DbError.
    void segna(const vm::db::Database &db) const;
    // Inside a write after the commit: the file given its name and the mark taken away; the name,
    // or nothing when the mark is gone (named elsewhere) or the file could not be named (the mark
    // then stays, for a later recovery). Throws vm::db::DbError.
    std::optional<QString> nomina(const vm::db::Database &db);
    // Takes the working file away (its stamps were not committed).
    void togli();
    const QString &percorso() const { return m_percorso; }

    // Inside a write: every working file whose export has ended named when its mark stands (in the
    // mark's folder), removed from `cartella` when no mark does and it is this archive's; the marks
    // of files named already dropped. The files named. Throws vm::db::DbError.
    static QStringList recupera(const vm::db::Database &db, const QString &cartella);
    // Whether recupera may have work: a mark stands, or `cartella` holds a working file of this
    // archive.
    static bool daRecuperare(const vm::db::Database &db, const QString &cartella);
    // The latest of the day's files in `cartella` that holds exactly `contenuto`.
    static std::optional<QString> cerca(const QString &cartella, const vm::DateTime &giorno, const QByteArray &contenuto);

private:
    FileSchedeInCorso(QString cartella, const vm::DateTime &giorno, const QString &archivio, QString sigla);

    QString m_cartella;
    vm::DateTime m_giorno;
    QString m_sigla; // what tells this file from the day's other working files
    QString m_percorso;
    QFile m_file;
};

} // namespace vm::authorities
