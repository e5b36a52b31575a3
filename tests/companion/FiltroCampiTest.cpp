/*
 * Checks how FiltroCampi decides which tables and columns to offer, and under what label, from an
 * ini filter file. The section @Tabelle names the tables, and a section per table gives its
 * columns their labels. Each test writes the filter and passes in the archive's names; the second
 * constructor argument set to true offers everything, filter or not.
 */
#include "companion/FiltroCampi.h"

#include "core/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::companion::FiltroCampi;

namespace {

class FiltroCampiTest : public ::testing::Test
{
protected:
    void filtro(const QByteArray &testo) { ASSERT_TRUE(vm::core::TextFile::writeBytes(file, testo)); }

    QTemporaryDir dir;
    // Initialised from dir, so it has to be declared after it.
    QString file = dir.filePath(QStringLiteral("QLFiltro.ini"));
};

TEST_F(FiltroCampiTest, TablesWithAnyValueAreOfferedInTheReverseOfTheArchivesOrder)
{
    // Any text counts as a yes, even "0" and "No". D holds only blanks and E has no line, so both
    // are left out.
    filtro("[@Tabelle]\r\nA=Si\r\nB=0\r\nC=No\r\nD=   \r\n");
    const QStringList archivio{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    EXPECT_EQ(FiltroCampi(file, false).tabelle(archivio), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(FiltroCampi(file, true).tabelle(archivio),
              (QStringList{QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    // Without the file nothing is offered, unless every field is asked for.
    EXPECT_TRUE(FiltroCampi(dir.filePath(QStringLiteral("nessuno.ini")), false).tabelle(archivio).isEmpty());
}

TEST_F(FiltroCampiTest, ColumnsTakeTheirLabelsInTheTablesOrderUpTo223)
{
    // NroDoc's label must lose its outer blanks, Vuota's is blank and DataDoc has none, so only
    // NroDoc is offered of these three.
    QByteArray testo = "[@Tabelle]\r\nTestate=1\r\n[Testate]\r\nNroDoc=  Numero  \r\nVuota=   \r\n";
    QStringList colonne{QStringLiteral("DataDoc"), QStringLiteral("NroDoc"), QStringLiteral("Vuota")};
    for (int i = 1; i <= 230; ++i) {
        testo += "C" + QByteArray::number(i) + "=Colonna " + QByteArray::number(i) + "\r\n";
        colonne << QStringLiteral("C%1").arg(i);
    }
    filtro(testo);
    const auto soloFiltro = FiltroCampi(file, false).campi(QStringLiteral("Testate"), colonne, QStringLiteral("/a/Archivio.mdb"));
    // Of 233 columns, 231 have a label. The limit of 223 keeps NroDoc and C1 to C222, so the last
    // index, 222, is C222.
    ASSERT_EQ(soloFiltro.size(), 223);
    EXPECT_EQ(soloFiltro[0], (FiltroCampi::Voce{QStringLiteral("Numero"), QStringLiteral("NroDoc"), QStringLiteral("Testate"),
                                                 QStringLiteral("/a/Archivio.mdb")}));
    EXPECT_EQ(soloFiltro[222].colonna, QStringLiteral("C222"));

    // With everything asked for, the text is table and column joined by a dot, even for Vuota with
    // its blank label.
    const auto tutti = FiltroCampi(file, true).campi(QStringLiteral("Testate"), colonne.mid(0, 3), QString());
    ASSERT_EQ(tutti.size(), 3);
    EXPECT_EQ(tutti[0].testo, QStringLiteral("Testate.DataDoc"));
    EXPECT_EQ(tutti[2].testo, QStringLiteral("Testate.Vuota"));
    // A table offered without a section of its own offers no column.
    EXPECT_TRUE(FiltroCampi(file, false).campi(QStringLiteral("Righe"), colonne, QString()).isEmpty());
}

} // namespace
