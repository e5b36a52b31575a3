/*
 * Drives the file picker dialog against a real temporary folder and checks what it lists, previews
 * and hands back. The fixture fills the folder and registers a factory; a test then shows the
 * picker, works its controls directly and reads the answer from the shared state. Messages the
 * picker may show are scripted in advance through the dialogs object. A folder reader that tests
 * can replace sits between picker and disk, so a dead network or a refused folder can be played
 * without one. Scripts and readers must be in place before the picker is shown, because opening it
 * already reads the start folder.
 */
#include "shared/forms/FilePickerPath.h"

#include "support/GtestScriptedDialogs.h"
#include "support/QtPrinters.h"

#include "ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using vm::shared::Path;
using vm::shared::StatoGlobale;

namespace {

class FilePickerTest : public ::testing::Test
{
protected:
    FilePickerTest()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_TRUE(picture.save(dir.filePath(QStringLiteral("logo.bmp")), "BMP"));
        // The capital extension is deliberate: the "*.jpg" filter has to list this file, so
        // matching must ignore case.
        EXPECT_TRUE(picture.save(dir.filePath(QStringLiteral("Mare.JPG")), "JPG"));
        QFile fake(dir.filePath(QStringLiteral("finto.bmp")));
        EXPECT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write("no picture here");
        fake.close();
        EXPECT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Spiaggia")));
        // Qt reads GIF but does not write it, so PNG bytes go under a .gif name. That is enough
        // here, since the tests only list this file and never preview it.
        EXPECT_TRUE(picture.save(dir.filePath(QStringLiteral("Spiaggia/ombrellone.gif")), "PNG"));
        // A value no picker would answer, so a test can tell an answer that was written, even an
        // empty one, from a state left untouched.
        stato.consegne.PercorsoFileSelezionato = QStringLiteral("prima");
        // The reader is looked up when the picker asks, not when the factory is set. A test can
        // therefore assign lettore after this constructor has run and still reach the next picker
        // shown.
        forms.setFactory<Path>([this] { return new Path(stato, dialogs, dir.path(), [this](const QString &cartella) {
                                            return lettore ? lettore(cartella) : vm::shared::LetturaCartella::errore(cartella);
                                        }); });
    }
    ~FilePickerTest() override { forms.unloadAll(); }

    static QStringList files(const Path &picker)
    {
        QStringList names;
        for (int i = 0; i < picker.File1->count(); ++i)
            names << picker.File1->item(i)->text();
        return names;
    }
    // Plays a user's click on a file. A failed ASSERT leaves only this helper, not the calling
    // test.
    static void pick(Path &picker, const QString &name)
    {
        const auto found = picker.File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        picker.File1->setCurrentItem(found.first());
        // setCurrentItem does not emit itemClicked, so the signal is sent by hand; without it the
        // click handling under test would not run.
        emit picker.File1->itemClicked(found.first());
    }

    // Declared first and so destroyed last: the folder stays on disk until the registry and its
    // pickers have gone.
    QTemporaryDir dir;
    StatoGlobale stato;
    vm::ui::GtestScriptedDialogs dialogs;
    vm::shared::LetturaCartella::Lettore lettore; // the system's reading unless a test sets one
    vm::ui::FormRegistry forms;
};

TEST_F(FilePickerTest, OpensOnBitmapsAndTheButtonsSetTheFilter)
{
    Path &picker = forms.show<Path>();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Percorso.."));
    EXPECT_EQ(picker.tipo->text(), QStringLiteral("*.bmp"));
    EXPECT_EQ(files(picker), QStringList({"finto.bmp", "logo.bmp"}));
    const struct {
        QPushButton *button;
        const char *filter;
        // The order ignores case too: Mare.JPG comes after logo.bmp, while a plain character
        // comparison would put the capital M first. The subfolder Spiaggia must not appear among
        // the files, even under "*.*".
        QStringList shown;
    } cases[] = {
        {picker.Command2, "*.jpg", {"Mare.JPG"}},
        {picker.Command4, "*.gif", {}},
        {picker.Command1, "*.*", {"finto.bmp", "logo.bmp", "Mare.JPG"}},
        {picker.Command3, "*.bmp", {"finto.bmp", "logo.bmp"}},
    };
    for (const auto &c : cases) {
        c.button->click();
        EXPECT_EQ(picker.tipo->text(), QString::fromLatin1(c.filter));
        EXPECT_EQ(files(picker), c.shown) << c.filter;
    }
    picker.Dir1_Change(dir.filePath(QStringLiteral("Spiaggia")));
    picker.Command4->click();
    EXPECT_EQ(files(picker), QStringList({"ombrellone.gif"}));
}

TEST_F(FilePickerTest, AChosenPictureIsPreviewedAndConfirmed)
{
    Path &picker = forms.show<Path>();
    pick(picker, QStringLiteral("logo.bmp"));
    EXPECT_EQ(picker.ppercorso->text(), dir.filePath(QStringLiteral("logo.bmp")));
    // isHidden tells whether the preview itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(picker.Picture1->isHidden());
    picker.CONFERMA->click();
    EXPECT_EQ(stato.consegne.PercorsoFileSelezionato, dir.filePath(QStringLiteral("logo.bmp")));
    EXPECT_FALSE(forms.isLoaded<Path>());
}

TEST_F(FilePickerTest, AFileThatIsNoPictureHidesThePreviewButCanBeChosen)
{
    Path &picker = forms.show<Path>();
    pick(picker, QStringLiteral("finto.bmp"));
    EXPECT_TRUE(picker.Picture1->isHidden());
    QTest::keyClick(picker.File1, Qt::Key_Return);
    EXPECT_EQ(stato.consegne.PercorsoFileSelezionato, dir.filePath(QStringLiteral("finto.bmp")));
}

TEST_F(FilePickerTest, EsciAnswersNothingEvenAfterAChoice)
{
    Path &picker = forms.show<Path>();
    pick(picker, QStringLiteral("logo.bmp"));
    picker.ANNULLA->click();
    // A null and an empty QString compare equal, so either passes; what matters is that neither
    // "prima" nor the picked path remains.
    EXPECT_EQ(stato.consegne.PercorsoFileSelezionato, QString());
    EXPECT_FALSE(forms.isLoaded<Path>());
}

TEST_F(FilePickerTest, AStartFolderThatCannotBeFoundIsToldAndTriedOnce)
{
    forms.setFactory<Path>([this] { return new Path(stato, dialogs, dir.filePath(QStringLiteral("Sparita"))); });
    dialogs.expectMessage(QStringLiteral("ATTENZIONE IMPOSSIBILE TROVARE IL PERCORSO")).buttons(vm::ui::Buttons::Ok);
    Path &picker = forms.show<Path>();
    EXPECT_EQ(picker.Dir1->count(), 0);
    EXPECT_EQ(picker.File1->count(), 0);
    // Still usable: another folder can be chosen.
    picker.Dir1_Change(dir.path());
    EXPECT_EQ(files(picker), QStringList({"finto.bmp", "logo.bmp"}));
}

TEST_F(FilePickerTest, ANetworkThatDoesNotAnswerIsToldAndTheFolderReadAgain)
{
    QStringList read;
    int failures = 1;
    lettore = [&](const QString &cartella) {
        read << cartella;
        // With failures at 1 the first call sees 1 > 0 and reports the device as unavailable; the
        // second sees 0 > 0 and really reads the folder. That makes exactly the two reads expected
        // below.
        return failures-- > 0 ? vm::shared::LetturaCartella::PerifericaNonDisponibile
                              : vm::shared::LetturaCartella::errore(cartella);
    };
    dialogs.expectMessage(QStringLiteral("RETE NON DISPONIBILE")).buttons(vm::ui::Buttons::Ok);
    Path &picker = forms.show<Path>();
    EXPECT_EQ(read, QStringList({dir.path(), dir.path()}));
    EXPECT_EQ(files(picker), QStringList({"finto.bmp", "logo.bmp"})); // the network came back
    EXPECT_GT(picker.Dir1->count(), 0);

    // A network that stays away is told once, not without end.
    forms.unloadAll();
    // Large enough to outlast a retry, so the new picker meets a failure on the second reading as
    // well and has to give up with an empty list.
    failures = 100;
    dialogs.expectMessage(QStringLiteral("RETE NON DISPONIBILE"));
    Path &again = forms.show<Path>();
    EXPECT_EQ(again.Dir1->count(), 0);
}

TEST_F(FilePickerTest, OtherFailuresToReadTheStartFolderGoOnWithoutAMessage)
{
    lettore = [](const QString &) { return vm::shared::LetturaCartella::ErroreDiAccesso; };
    Path &picker = forms.show<Path>();
    EXPECT_EQ(picker.Dir1->count(), 0);
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

} // namespace
