/*
 * Drives the article type form through its own widgets and checks the results in the database
 * table, the picture folder and the form itself. A test opens the form, finds an article's grid
 * row by code and clicks it to load the boxes, then saves with Command2 or deletes with Command15.
 * Expected messages are queued with their answers before the click that raises them, in the order
 * they will appear. The tests cover drawing the default pictures, storing and renaming chosen
 * ones, the range of the sizes, and the conditions that block a deletion.
 */
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"
#include "beach/forms/ImmaginiPredefiniteSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::beach;
using vm::ui::Answer;

namespace {

class ArticoliSpiaggiaForm : public test::CatalogoSpiaggiaFormsTest
{
protected:
    F_TipologiaArticoliSpiaggia &open() { return apri<F_TipologiaArticoliSpiaggia>("F_TipologiaArticoliSpiaggia"); }
    QString immagine(const QString &nome) const { return QDir(cartellaImmagini()).filePath(nome); }
    // Searches from row 1 because row 0 is the heading, which also leaves 0 free to mean that the
    // code is not in the grid.
    int rigaDi(F_TipologiaArticoliSpiaggia &f, const QString &codice)
    {
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            if (f.RigheArt->textMatrix(r, 1) == codice)
                return r;
        return 0;
    }
    // Returns the stored fields after the code, joined by "|", or an empty string when the code
    // has no row. The separator is part of the prefix compared, so asking for "01" does not match
    // a row of "01B".
    QString articolo(const QString &codice) const
    {
        const QStringList righe = archivio.righe(
            QStringLiteral("SELECT CodiceArticolo, PercorsoImmagineArticoloLibero, PercorsoImmagineArticoloOccupato,"
                           " LarghezzaArticoloLibero, AltezzaArticoloLibero FROM TabellaTipologieArticoliSpiaggia"));
        for (const QString &r : righe)
            if (r.startsWith(codice + u'|'))
                return r.mid(codice.size() + 1);
        return QString();
    }
};

TEST_F(ArticoliSpiaggiaForm, TheSeededPicturesAreDrawnWhenMissingAndNeverOverAFile)
{
    // The folder must exist before the file can be created in it, and the file must be there
    // before the form opens, since opening is what draws the missing pictures.
    QDir().mkpath(cartellaImmagini());
    QFile mio(immagine(QStringLiteral("01libero.gif")));
    ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
    mio.write("mine");
    mio.close();
    F_TipologiaArticoliSpiaggia &f = open();
    for (const QString &nome : ImmaginiPredefiniteSpiaggia::nomi()) {
        // This file holds the text "mine" and cannot be read as an image; its bytes are compared
        // below instead.
        if (nome == QLatin1String("01libero.gif"))
            continue;
        QImageReader lettore(immagine(nome));
        EXPECT_EQ(lettore.read().size(), QSize(32, 32)) << nome.toStdString() << " " << lettore.errorString().toStdString();
    }
    QFile letto(immagine(QStringLiteral("01libero.gif")));
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("mine"));
    // The heading plus five seeded types.
    EXPECT_EQ(f.RigheArt->rows(), 6);
}

TEST_F(ArticoliSpiaggiaForm, AChosenJpegIsStoredUnderTheCodeAndOnlyChosenFilesAreCopied)
{
    F_TipologiaArticoliSpiaggia &f = open();
    const QString scelta = archivio.dir.filePath(QStringLiteral("sole.jpeg"));
    ASSERT_TRUE(ImmaginiPredefiniteSpiaggia::disegna(QStringLiteral("01libero.gif")).save(scelta, "JPG"));
    // A file of the stored name in the program folder is never copied over the type's picture.
    QFile::copy(scelta, archivio.dir.filePath(QStringLiteral("01occupato.gif")));
    // The bytes are taken before the save for the comparison further down. Reading inside a lambda
    // closes the file on return, so it is not held open while the form works on the folder.
    const QByteArray prima = [&] {
        QFile file(immagine(QStringLiteral("01occupato.gif")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    const int r = rigaDi(f, QStringLiteral("01"));
    ASSERT_GT(r, 0);
    click(*f.RigheArt, r, 1);
    EXPECT_FALSE(f.ImmagineArticoloLibero->pixmap().isNull()); // the stored picture shows
    dialogs.expectOpenFile(QStringLiteral("Trova Immagine")).answerText(scelta);
    f.Command8->click();
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un articolo già esistente. Continuare?")).answer(Answer::Yes);
    f.Command2->click();
    // The stored name is the code, "libero" and the last three letters of the chosen file's name:
    // "sole.jpeg" under code 01 gives "01libero.peg". The occupied picture was not chosen and
    // keeps its name.
    EXPECT_EQ(articolo(QStringLiteral("01")), QStringLiteral("01libero.peg|01occupato.gif|1|1"));
    EXPECT_TRUE(QFile::exists(immagine(QStringLiteral("01libero.peg"))));
    QFile dopo(immagine(QStringLiteral("01occupato.gif")));
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    EXPECT_EQ(dopo.readAll(), prima);

    // Shown again from the folder under its stored name.
    click(*f.RigheArt, rigaDi(f, QStringLiteral("01")), 1);
    EXPECT_EQ(f.PercorsoImmagineArticoloLibero->text(), QStringLiteral("01libero.peg"));
    EXPECT_FALSE(f.ImmagineArticoloLibero->pixmap().isNull());

    // A changed code takes its pictures along under the new names.
    f.CodiceArticolo->setText(QStringLiteral("01B"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un articolo già esistente. Continuare?")).answer(Answer::Yes);
    f.Command2->click();
    // Only the code at the front of each name changes, so "01libero.peg" becomes "01Blibero.peg"
    // with its ending kept.
    EXPECT_EQ(articolo(QStringLiteral("01B")), QStringLiteral("01Blibero.peg|01Boccupato.gif|1|1"));
    EXPECT_TRUE(QFile::exists(immagine(QStringLiteral("01Blibero.peg"))));
    EXPECT_TRUE(QFile::exists(immagine(QStringLiteral("01Boccupato.gif"))));
}

// A size is read at the save with its range, 0,1 to 100 cells: one outside it or no number is
// refused, naming its box, and nothing is written; leaving a box changes nothing but an empty one,
// which takes the designed 1. A "." typed is ",".
TEST_F(ArticoliSpiaggiaForm, SizeBoxesAreReadWithTheirRangeAtTheSave)
{
    F_TipologiaArticoliSpiaggia &f = open();
    // Each case gives the keys typed, the text left once the box loses focus, and the width
    // stored. "2.5" is left as "2,5" and stored so; "1.234,50" turns into "1,234,50", which is no
    // number with its two commas and is refused.
    const struct {
        const char *digitato, *resta, *salvato; // salvato nullptr: refused
    } casi[] = {{"0", "0", nullptr},         {"150", "150", nullptr},   {"abc", "abc", nullptr},
                {"0.1", "0,1", "0,1"},        {"100", "100", "100"},     {"", "1", "1"},
                {"-1", "-1", nullptr},        {"1e5", "1e5", nullptr},   {"1.234,50", "1,234,50", nullptr},
                {"2147483648", "2147483648", nullptr}, {"0,05", "0,05", nullptr}, {"2.5", "2,5", "2,5"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.digitato);
        if (f.hasUnsavedChanges()) // the size refused last is dropped
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        click(*f.RigheArt, rigaDi(f, QStringLiteral("01")), 1);
        // Read afresh for each case, because the accepted ones change the stored width: after
        // "0.1" the row holds 0,1 and no longer 1.
        const QString prima = articolo(QStringLiteral("01"));
        f.LarghezzaArticoloLibero->setFocus();
        f.LarghezzaArticoloLibero->selectAll();
        // Typing an empty string sends no keys and would leave the selected text in place, so the
        // empty case presses Delete.
        if (*c.digitato)
            QTest::keyClicks(f.LarghezzaArticoloLibero, QString::fromLatin1(c.digitato));
        else
            QTest::keyClick(f.LarghezzaArticoloLibero, Qt::Key_Delete);
        // Moving to the height box makes the width box lose focus, which is when its text is
        // adjusted.
        f.AltezzaArticoloLibero->setFocus();
        EXPECT_EQ(f.LarghezzaArticoloLibero->text(), QString::fromLatin1(c.resta));
        if (c.salvato)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un articolo già esistente. Continuare?")).answer(Answer::Yes);
        else
            dialogs.expectMessage(QStringLiteral("nel campo Larghezza Articolo Libero non è"));
        f.Command2->click();
        // Sections 0 and 1 are the picture names, 2 the width and 3 the height. An accepted size
        // replaces section 2 alone; a refused one leaves the whole row equal to the earlier one.
        EXPECT_EQ(articolo(QStringLiteral("01")),
                  c.salvato ? prima.section(u'|', 0, 1) + u'|' + QString::fromLatin1(c.salvato) + u'|' + prima.section(u'|', 3) : prima);
        if (!c.salvato) {
            EXPECT_EQ(f.focusWidget(), f.LarghezzaArticoloLibero);
        }
    }
}

TEST_F(ArticoliSpiaggiaForm, ATypeInAPriceListOrOnTheLayoutIsNotDeleted)
{
    // Article 01 is put in a price list and 03 on the layout, while 02 is used nowhere, so the
    // three deletions below each meet a different outcome.
    prezzo(QStringLiteral("Articolo"), QStringLiteral("01"));
    archivio.riga(QStringLiteral("TabellaStrutturaSpiaggia"), {{"Numero", QStringLiteral("1")}, {"CodiceArticolo", QStringLiteral("03")}});
    F_TipologiaArticoliSpiaggia &f = open();
    click(*f.RigheArt, rigaDi(f, QStringLiteral("01")), 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile cancellare l'articolo in quanto è presente nel listino prezzi"));
    f.Command15->click();
    click(*f.RigheArt, rigaDi(f, QStringLiteral("03")), 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile cancellare l'articolo in quanto è presente nella spiaggia"));
    f.Command15->click();
    click(*f.RigheArt, rigaDi(f, QStringLiteral("02")), 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'articolo selezionato?")).answer(Answer::Yes);
    f.Command15->click();
    // Comparing the full list shows both that 02 is gone and that the two refused deletions left
    // their rows alone.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceArticolo FROM TabellaTipologieArticoliSpiaggia ORDER BY CodiceArticolo")),
              (QStringList{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("Pass"), QStringLiteral("Stab")}));
}

} // namespace
