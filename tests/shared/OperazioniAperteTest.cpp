// A write found inside a transaction is part of the open operation when it comes from that
// operation's body on the same archive, however the archive's file was named.
#include "shared/OperazioniAperte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::shared::OperazioniAperte;

TEST(OperazioniAperte, AWriteOnTheSameFileNamedAnyWayIsPartOfTheOperationOfItsBodyOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString archivio = dir.filePath(QStringLiteral("Archivio.mdb"));
    const QString altro = dir.filePath(QStringLiteral("Altro.mdb"));
    for (const QString &f : {archivio, altro}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sotto")));
    ASSERT_TRUE(QFile::link(archivio, dir.filePath(QStringLiteral("Collegamento.mdb"))));

    // Each operation is opened inside a wait, and the write comes from its body: only the
    // operation's own archive is found (any other write there, from a wait, is joined nowhere).
    const struct {
        const char *caso;
        QString operazione; // the archive the operation was opened on
        QString scrittura;  // the archive the write is on
        bool parte;
    } casi[] = {
        {"the same name", archivio, archivio, true},
        {"a name through a folder and back", archivio, dir.filePath(QStringLiteral("sotto/../Archivio.mdb")), true},
        {"the operation's name through a folder and back", dir.filePath(QStringLiteral("./sotto/../Archivio.mdb")), archivio, true},
        {"a link to the file", archivio, dir.filePath(QStringLiteral("Collegamento.mdb")), true},
        {"another file", archivio, altro, false},
        {"a file not there yet, named alike", dir.filePath(QStringLiteral("Nuovo.mdb")), dir.filePath(QStringLiteral("sotto/../Nuovo.mdb")), true},
        {"a file not there yet and another", dir.filePath(QStringLiteral("Nuovo.mdb")), altro, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_FALSE(OperazioniAperte::inCorso());
        const OperazioniAperte::Attesa attesa;
        const OperazioniAperte::Operazione aperta(c.operazione);
        EXPECT_TRUE(OperazioniAperte::inCorso());
        EXPECT_EQ(OperazioniAperte::parteDellAperta(c.scrittura), c.parte);
        // From a wait under the operation's body, the operation's own archive is not its body's.
        const OperazioniAperte::Attesa dentro;
        EXPECT_FALSE(OperazioniAperte::parteDellAperta(c.scrittura));
    }
    // No operation open: a transaction its caller holds is joined outside every wait only.
    EXPECT_TRUE(OperazioniAperte::parteDellAperta(archivio));
    const OperazioniAperte::Attesa attesa;
    EXPECT_FALSE(OperazioniAperte::parteDellAperta(archivio));
}

TEST(OperazioniAperte, AnOperationInsideAnotherOnAnotherArchiveLeavesTheOuterOneItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString primo = dir.filePath(QStringLiteral("Primo.mdb"));
    const QString secondo = dir.filePath(QStringLiteral("Secondo.mdb"));
    const OperazioniAperte::Operazione fuori(primo);
    {
        const OperazioniAperte::Attesa attesa;
        const OperazioniAperte::Operazione dentro(secondo);
        // Opened from a wait: its own body writes there; the outer archive's operation is not at
        // this depth.
        EXPECT_TRUE(OperazioniAperte::parteDellAperta(secondo));
        EXPECT_FALSE(OperazioniAperte::parteDellAperta(primo));
    }
    EXPECT_TRUE(OperazioniAperte::parteDellAperta(primo));
    // An archive no open operation names: its caller's own transaction, joined outside every wait.
    EXPECT_TRUE(OperazioniAperte::parteDellAperta(dir.filePath(QStringLiteral("./Secondo.mdb"))));
}
