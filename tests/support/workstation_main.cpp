// A second workstation for the tests that need another program at an archive:
//   vm_test_workstation apri <archivio>     opens it through the data layer and keeps it open
//   vm_test_workstation remoto <archivio>   holds only the mark that a program with the archive
//                                            open leaves (a shared record lock on the file
//                                            "<archivio>-lock"), as a workstation on another
//                                            computer is seen from here
//   vm_test_workstation blocca <archivio>   opens it and holds its write lock, as a workstation in
//                                            the middle of a long write: nobody else reads or writes
//   vm_test_workstation riservato <archivio>  opens it as "apri" does, as a program whose umask
//                                            (077) keeps every file it makes to its own user
//   vm_test_workstation utente <archivio>   opens it as "apri" does, as an ordinary user when
//                                            started by the administrator
//   vm_test_workstation prova <archivio>    answers whether a program other than it holds the mark
//   vm_test_workstation crea|leggi|scrivi <archivio>   creates it, reads it or writes to it once,
//                                            as an ordinary user when started by the administrator
//   vm_test_workstation tabelle <archivio>  opens it and answers its tables' names, in order
//   vm_test_workstation compatta <archivio> <copia>    writes a compacted copy, the same way
// Holding commands print "aperto", then obey "chiudi" (answering "chiuso") until their input ends.
// The others print "ok" or "errore <numero> <descrizione>", or "in uso" or "libero"; "tabelle"
// prints the names or the error.
#include "db/Database.h"
#include "db/UseLock.h"

#include <QFile>
#include <QStringList>
#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vm::db;

namespace {

void say(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The administrator reads and writes whatever the permissions say: the tests of what an ordinary
// user meets run as one.
bool becomeOrdinaryUser()
{
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 && ::setresuid(kNobody, kNobody, kNobody) == 0;
}

template <typename F>
void once(F &&work)
{
    if (!becomeOrdinaryUser()) {
        say(QStringLiteral("errore 0 impossibile diventare un utente comune"));
        return;
    }
    try {
        work();
        say(QStringLiteral("ok"));
    } catch (const DbError &e) {
        say(QStringLiteral("errore %1 %2").arg(e.number()).arg(e.description()));
    }
}

// The mark as every workstation leaves it, taken here by hand.
int holdMark(const QString &archive, int &archivio)
{
    const int fd = ::open(QFile::encodeName(archive + QStringLiteral("-lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    flock lock{};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (fd == -1 || ::fcntl(fd, F_SETLK, &lock) != 0)
        throw DbError(0, QStringLiteral("impossibile bloccare il file"));
    // And the archive's own byte, on a lock of its open file, as the program holds it.
    archivio = ::open(QFile::encodeName(archive).constData(), O_RDONLY | O_CLOEXEC);
    flock byte{};
    byte.l_type = F_RDLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = UseLock::ArchiveByte;
    byte.l_len = 1;
    if (archivio == -1 || ::fcntl(archivio, F_OFD_SETLK, &byte) != 0)
        throw DbError(0, QStringLiteral("impossibile bloccare l'archivio"));
    return fd;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const std::string command = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);

    if (command == "compatta" && argc == 4) {
        once([&] { Database::compact(path, QString::fromLocal8Bit(argv[3])); });
        return 0;
    }
    if (command == "crea") {
        once([&] { Database::create(path); });
        return 0;
    }
    if (command == "leggi") {
        once([&] { Database::open(path).tableNames(); });
        return 0;
    }
    if (command == "scrivi") {
        once([&] {
            Database::open(path).createTable(QStringLiteral("Prova%1").arg(::getpid()), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        });
        return 0;
    }

    if (command == "tabelle") {
        try {
            QStringList nomi = Database::open(path).tableNames();
            nomi.sort(Qt::CaseInsensitive);
            say(nomi.join(u' '));
        } catch (const DbError &e) {
            say(QStringLiteral("errore %1 %2").arg(e.number()).arg(e.description()));
        }
        return 0;
    }
    if (command == "prova") {
        say(UseLock::heldElsewhere(path) ? QStringLiteral("in uso") : QStringLiteral("libero"));
        return 0;
    }

    Database db;
    int mark = -1;
    int archivioRemoto = -1; // the archive, whose byte "remoto" holds as well
    try {
        if (command == "apri") {
            db = Database::open(path);
        } else if (command == "riservato") {
            ::umask(077);
            db = Database::open(path);
        } else if (command == "utente") {
            if (!becomeOrdinaryUser())
                throw DbError(0, QStringLiteral("impossibile diventare un utente comune"));
            db = Database::open(path);
        } else if (command == "blocca") {
            db = Database::open(path);
            db.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        }
        else if (command == "remoto")
            mark = holdMark(path, archivioRemoto);
        else
            return 2;
    } catch (const DbError &e) {
        say(QStringLiteral("errore %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    say(QStringLiteral("aperto"));
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "chiudi") {
            db.close();
            if (mark != -1)
                ::close(mark);
            if (archivioRemoto != -1)
                ::close(archivioRemoto);
            mark = archivioRemoto = -1;
            say(QStringLiteral("chiuso"));
        }
    }
    return 0;
}
