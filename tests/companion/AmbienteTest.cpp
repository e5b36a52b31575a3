/*
 * Checks how Ambiente works out where the print layout database is and which request is waiting.
 * Each test builds its own shared, program and archive folders, writes ini files into the shared
 * one, and calls carica(). The layout paths are taken when carica() runs, so a test that changes
 * them loads again; the waiting request is looked up at each call, so one loaded object sees files
 * written later.
 */
#include "companion/Ambiente.h"

#include "core/IniFile.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::companion::Ambiente;

namespace {

class AmbienteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Condivisa")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Programma")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Archivi")));
    }
    QString percorso(const char *relativo) const { return dir.filePath(QString::fromUtf8(relativo)); }
    void scrivi(const char *file, const char *chiave, const QString &valore)
    {
        // Every setting goes under the section Config of the named file in the shared folder.
        ASSERT_TRUE(vm::core::IniFile::writeString(percorso("Condivisa/") + QString::fromUtf8(file), u"Config",
                                                   QString::fromUtf8(chiave), valore));
    }
    Ambiente carica() const { return Ambiente::carica(percorso("Condivisa"), percorso("Programma")); }

    QTemporaryDir dir;
};

TEST_F(AmbienteTest, WithoutQuirendalIniTheLayoutDatabaseIsInTheProgramFolder)
{
    const Ambiente a = carica();
    EXPECT_EQ(a.NomeDBStampe, QStringLiteral("Stampe.mdb"));
    EXPECT_EQ(a.CartellaDBStampe, percorso("Programma"));
    EXPECT_EQ(a.PercorsoDBStampe, percorso("Programma/Stampe.mdb"));
    // An empty shared folder path gives the same defaults as a shared folder without the ini file.
    EXPECT_EQ(Ambiente::carica(QString(), percorso("Programma")).PercorsoDBStampe, percorso("Programma/Stampe.mdb"));
}

TEST_F(AmbienteTest, AnEmptyNameWithAFolderGivesStampeMdbThere)
{
    // The key is present but empty, which must count as no name given: the default Stampe.mdb
    // applies while the folder is still honoured.
    scrivi("Quirendal.ini", "NomeDB", QString());
    // Velmora writes the archive's folder with its separator at the end.
    scrivi("Quirendal.ini", "PercorsoDB", percorso("Archivi") + u'/');
    const Ambiente a = carica();
    EXPECT_EQ(a.NomeDBStampe, QStringLiteral("Stampe.mdb"));
    EXPECT_EQ(QFileInfo(a.PercorsoDBStampe), QFileInfo(percorso("Archivi/Stampe.mdb")));
    // Comparing the plain text also catches a doubled separator, "Archivi//Stampe.mdb", which a
    // comparison of files could let through.
    EXPECT_EQ(a.PercorsoDBStampe, percorso("Archivi/Stampe.mdb"));

    scrivi("Quirendal.ini", "NomeDB", QStringLiteral("Moduli.mdb"));
    EXPECT_EQ(carica().PercorsoDBStampe, percorso("Archivi/Moduli.mdb"));
}

TEST_F(AmbienteTest, APrintRequestWinsOverADesignRequest)
{
    // Loaded once, before either request exists, and never reloaded.
    const Ambiente a = carica();
    EXPECT_EQ(a.richiestaInAttesa(), Ambiente::Richiesta::Nessuna);
    scrivi("QLConfig.ini", "Brimvale", QStringLiteral("Si"));
    EXPECT_EQ(a.richiestaInAttesa(), Ambiente::Richiesta::Configurazione);
    // The design request in QLConfig.ini is still there, so both are waiting now and the print one
    // has to win.
    ASSERT_TRUE(vm::core::TextFile::writeBytes(a.fileRichiestaStampa(), "[Stampa]\r\nNome Report=Fattura\r\n"));
    EXPECT_EQ(a.richiestaInAttesa(), Ambiente::Richiesta::Stampa);
    EXPECT_EQ(a.fileRichiestaStampa(), percorso("Condivisa/QLStampa.ini"));
    EXPECT_EQ(a.fileProgramma(QStringLiteral("QLFiltro.ini")), percorso("Programma/QLFiltro.ini"));
}

} // namespace
