/*
 * Drives the archive creation window through a FormRegistry, first its controls and captions, then
 * its log, then the whole creation command. A text set in riga becomes a numbered row of the Help
 * grid, so the log can be tried without building an archive. For a real run setArchive comes
 * first, and CreaDB_Click then hands back the build's result and unloads the window. Every test
 * has its own temporary folder and registry, so no archive or form passes from one test to
 * another.
 */
#include "archive/forms/F_CreazioneDB.h"

#include "archive/TableCatalogue.h"

#include "db/Database.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include "support/TestiInteri.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::archive;
using vm::ui::FlexGrid;
using vm::ui::FormRegistry;

namespace {

class CreationWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Documenti")));
    }
    ArchivePaths paths() const
    {
        // The values go by position, so they depend on the order of the fields in ArchivePaths.
        return {dir.filePath(QStringLiteral("Archivio.mdb")), QString(), dir.path(), dir.filePath(QStringLiteral("Documenti"))};
    }
    // Row 0, the heading, is included, so entry n of the list is the line numbered n.
    static QStringList lines(const FlexGrid &grid)
    {
        QStringList out;
        for (int r = 0; r < grid.rows(); ++r)
            out << grid.textMatrix(r, 0);
        return out;
    }

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before the temporary folder is removed.
    FormRegistry forms;
};

TEST_F(CreationWindow, ItsControlsCarryTheirDesignNamesAndTheLogColumnIsAsWideAsTheLine)
{
    F_CreazioneDB &form = forms.load<F_CreazioneDB>();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("CreazioneDB"));
    EXPECT_EQ(form.CreaDB->text(), QStringLiteral("Creazione Archivio"));
    EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("CreaDB")), form.CreaDB);
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("riga")), form.riga);
    EXPECT_EQ(form.findChild<FlexGrid *>(QStringLiteral("Help")), form.Help);
    // The grid measures columns in twips and the widget its width in pixels, hence the conversion.
    EXPECT_EQ(form.Help->colWidth(0), vm::ui::Twips::fromPixels(form.riga->width()));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CreationWindow, EveryCaptionIsWhole)
{
    F_CreazioneDB &form = forms.show<F_CreazioneDB>();
    EXPECT_TRUE(vm::test::testiInteri(&form));
}

TEST_F(CreationWindow, EachLineIsNumberedAndTheLastFifteenStayInView)
{
    F_CreazioneDB &form = forms.load<F_CreazioneDB>();
    // With the heading as row 0, fourteen lines make fifteen rows and all fit. From there the top
    // row is lines - 14: with 20 lines it is row 6, and rows 6 to 20 are the fifteen in view.
    const struct {
        int lines;
        int topRow;
    } cases[] = {{14, 0}, {15, 1}, {20, 6}};
    int written = 0;
    for (const auto &c : cases) {
        // The count runs on from case to case, so the three cases look at one growing log.
        while (written < c.lines) {
            ++written;
            // The number makes each text differ from the last, as a QLineEdit signals no change
            // when it is given the text it already holds.
            form.riga->setText(QStringLiteral("Controllo Tabella T%1 Effettuato").arg(written));
        }
        EXPECT_EQ(form.Help->rows(), c.lines + 1) << c.lines;
        EXPECT_EQ(form.Help->topRow(), c.topRow) << c.lines << " lines";
    }
    EXPECT_EQ(form.Help->textMatrix(1, 0), QStringLiteral("n.1 Controllo Tabella T1 Effettuato"));
    EXPECT_EQ(form.Help->textMatrix(20, 0), QStringLiteral("n.20 Controllo Tabella T20 Effettuato"));

    // The marker uses up no number either: the line after it is n.21.
    form.riga->setText(QStringLiteral("COMANDO ESEGUITO"));
    EXPECT_EQ(form.Help->rows(), 21) << "the end marker is not logged";
    EXPECT_EQ(form.loggedLines(), 20);
    form.riga->setText(QStringLiteral("Controllo Tabella Altro Effettuato"));
    EXPECT_EQ(form.Help->textMatrix(21, 0), QStringLiteral("n.21 Controllo Tabella Altro Effettuato"));
}

TEST_F(CreationWindow, TheCommandRunsUnseenLogsEveryTableReturnsTheResultAndUnloads)
{
    F_CreazioneDB &form = forms.load<F_CreazioneDB>();
    form.setArchive(paths());
    bool shown = false;
    // Visibility is sampled at every text change during the run, because a look afterwards would
    // miss a window shown only for a moment.
    QObject::connect(form.riga, &QLineEdit::textChanged, [&] { shown = shown || form.isVisible(); });

    // The form is unloaded by the time this returns, yet it is read further down. No events may be
    // processed before its last use.
    const ArchiveBuildResult result = form.CreaDB_Click();

    EXPECT_TRUE(result.succeeded());
    EXPECT_FALSE(shown) << "the window is never shown";
    EXPECT_FALSE(forms.isLoaded<F_CreazioneDB>()) << "the run unloads it";
    const QStringList logged = lines(*form.Help); // still there until the event loop deletes it
    // The heading row and 55 table lines make 56 rows, so the last line is n.55 and, with fifteen
    // rows in view, row 41 is on top.
    ASSERT_EQ(logged.size(), 1 + 49 + 6);
    EXPECT_EQ(logged[1], QStringLiteral("n.1 Controllo Tabella Configurazioni Effettuato"));
    EXPECT_EQ(logged[55], QStringLiteral("n.55 Controllo Tabella Camere Sky Effettuato"));
    EXPECT_FALSE(logged.join(u'\n').contains(QStringLiteral("COMANDO ESEGUITO")));
    EXPECT_EQ(form.Help->topRow(), logged.size() - F_CreazioneDB::VisibleLines) << "the grid shows its newest lines to the end";
    EXPECT_TRUE(vm::db::Database::open(paths().mainArchive).tableExists(QStringLiteral("ConfigurazioneMultiAzienda")));

    // The next use loads the window again: a new log, numbered from 1.
    F_CreazioneDB &again = forms.load<F_CreazioneDB>();
    // The form is a new one and has to be told its archive again. This run finds the archive
    // already made and still logs all 55 lines.
    again.setArchive(paths());
    again.CreaDB_Click();
    EXPECT_EQ(again.Help->textMatrix(1, 0), QStringLiteral("n.1 Controllo Tabella Configurazioni Effettuato"));
    EXPECT_EQ(again.loggedLines(), 55);
}

TEST_F(CreationWindow, AnArchiveInAMissingFolderComesBackToTheCallerWithTheDefaultPlace)
{
    F_CreazioneDB &form = forms.load<F_CreazioneDB>();
    ArchivePaths where = paths();
    where.mainArchive = dir.filePath(QStringLiteral("Manca/Archivio.mdb"));
    form.setArchive(where);
    const ArchiveBuildResult result = form.CreaDB_Click();
    // The folder Manca was never created. The error comes back inside the result, not as an
    // exception, and the run stops before a table is logged.
    EXPECT_EQ(result.stopError, vm::db::err::BadPath);
    // The proposed place is built from the documents folder and owes nothing to the path that
    // failed.
    EXPECT_EQ(result.defaultArchivePath, dir.filePath(QStringLiteral("Documenti/Archivi Velmora/Archivio.mdb")));
    EXPECT_EQ(form.loggedLines(), 0);
}

} // namespace
