/*
 * Tests the two catalogue windows for beach sectors and equipment kinds by typing, pressing Enter
 * and clicking grid rows, then reading the tables back. `archivio.righe` gives each row as its
 * columns joined by "|", so a whole record is compared as one string. Refusals and questions are
 * queued on `dialogs` before the action that raises them. Both fixtures add only an opener and a
 * table reader to the shared catalogue fixture.
 */
#include "beach/forms/F_SettoriSpiaggia.h"
#include "beach/forms/F_TipologiaAttrezzatureSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::beach;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

constexpr int Rosso = 0x2020D0;
constexpr int Giallo = 0x20D0D0;

class SettoriSpiaggiaForm : public test::CatalogoSpiaggiaFormsTest
{
protected:
    F_SettoriSpiaggia &open() { return apri<F_SettoriSpiaggia>("F_SettoriSpiaggia"); }
    // The colour dialog opens during the click, so its answer has to be queued first.
    void scegliColore(F_SettoriSpiaggia &f, int colore)
    {
        dialogs.expectColour(QStringLiteral("Colore")).answerColour(colore);
        f.SelezionaColore->click();
    }
    // Ordered by key, so position 0 is the sector stored first, whatever its code.
    QStringList settori() const
    {
        return archivio.righe(QStringLiteral("SELECT CodiceSettore, Settore, Colore FROM TabellaSettoriSpiaggia ORDER BY Indice"));
    }
};

// Walks one window through refusal, insertion, update and deletion. The steps share the table, so
// the row numbers used later depend on the sectors saved earlier.
TEST_F(SettoriSpiaggiaForm, AnotherSectorsColourIsRefusedFirstAndACodeInAnotherCaseIsInUse)
{
    archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"),
                  {{"CodiceSettore", QStringLiteral("A")}, {"Settore", QStringLiteral("Prima fila")}, {"Colore", double(Giallo)}});
    F_SettoriSpiaggia &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Settori Spiaggia"));
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 3), Giallo);
    scegliColore(f, Giallo);
    dialogs.expectMessage(QStringLiteral("Il colore selezionato è già stato usato per un settore!")).icon(Icon::Critical);
    // Exactly one message is queued: the save must stop at the colour and not go on to complain
    // about the empty boxes.
    f.Command2->click(); // code and name empty: the colour comes first

    scegliColore(f, Rosso);
    // The stored code is "A", so typing "a" shows that the comparison ignores case.
    QTest::keyClicks(f.CodiceSettore, QStringLiteral("a"));
    QTest::keyClick(f.CodiceSettore, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Settore);
    QTest::keyClicks(f.Settore, QStringLiteral("Seconda fila"));
    dialogs.expectMessage(QStringLiteral("Attenzione, il codice settore è già in uso!")).icon(Icon::Critical);
    // Enter in the last box saves, as the button does.
    QTest::keyClick(f.Settore, Qt::Key_Return);
    EXPECT_EQ(settori().size(), 1);
    EXPECT_EQ(f.Settore->text(), QStringLiteral("Seconda fila")); // kept for a correction

    f.CodiceSettore->setText(QStringLiteral("B"));
    f.Command2->click();
    EXPECT_EQ(settori().value(1), QStringLiteral("B|Seconda fila|%1").arg(Rosso));
    // An empty key box means that the next save adds a sector; choosing a row in the grid fills it
    // and makes the save an update.
    EXPECT_TRUE(f.Indice->text().isEmpty());

    // The sector keeps its own colour; No to the update writes nothing.
    click(*f.RigheArt, 1, 1);
    EXPECT_EQ(f.CodiceSettore->text(), QStringLiteral("A"));
    f.Settore->setText(QStringLiteral("Fronte mare"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un settore già esistente. Continuare?")).answer(Answer::No);
    f.Command2->click();
    EXPECT_EQ(settori().value(0), QStringLiteral("A|Prima fila|%1").arg(Giallo));
    // After No the typed name is still in the box, so the second click needs only the other
    // answer.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un settore già esistente. Continuare?")).answer(Answer::Yes);
    f.Command2->click();
    EXPECT_EQ(settori().value(0), QStringLiteral("A|Fronte mare|%1").arg(Giallo));

    // Esc empties the entry, and "Cancella" then has nothing to delete.
    click(*f.RigheArt, 1, 1);
    QTest::keyClick(f.CodiceSettore, Qt::Key_Escape);
    EXPECT_TRUE(f.Indice->text().isEmpty());
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare il settore da cancellare"));
    f.Command15->click();
    // Row 0 is the heading, so row 2 is sector B.
    click(*f.RigheArt, 2, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il settore selezionata?")).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_EQ(settori().size(), 1);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

class AttrezzatureSpiaggiaForm : public test::CatalogoSpiaggiaFormsTest
{
protected:
    F_TipologiaAttrezzatureSpiaggia &open() { return apri<F_TipologiaAttrezzatureSpiaggia>("F_TipologiaAttrezzatureSpiaggia"); }
    QStringList attrezzature() const
    {
        return archivio.righe(QStringLiteral("SELECT CodiceAttrezzatura, Attrezzatura, Qta FROM TabellaTipologieAttrezzatureSpiaggia"
                                             " ORDER BY Indice"));
    }
};

// The quantity is read whole and above zero: the amount typed is the one stored ("0,5" stays 0,5), a
// quantity left empty is the designed 1, any other text is refused naming the box and nothing is
// written. A "." typed is ",".
TEST_F(AttrezzatureSpiaggiaForm, QuantitiesAreReadAboveZeroAndStoredAsTyped)
{
    F_TipologiaAttrezzatureSpiaggia &f = open();
    // The typed "." becomes ",", so "1.234,50" ends up with two commas and is refused. 2147483648
    // is one more than a signed 32-bit integer holds, which shows that the quantity is not cut to
    // that range.
    const struct {
        const char *digitata, *salvata; // salvata nullptr: refused
    } casi[] = {{"0,5", "0,5"},  {"2.5", "2,5"},     {"", "1"},           {"-2", nullptr},         {"abc", nullptr},
                {"5-", nullptr}, {"0", nullptr},    {"1.234,50", nullptr}, {"1e5", nullptr},      {"2147483648", "2147483648"}};
    int n = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.digitata);
        // A code of its own for each case, L1 to L10, keeps the query below from finding another
        // case's row.
        const QString codice = QStringLiteral("L%1").arg(++n);
        QTest::keyClicks(f.CodiceAttrezzatura, codice);
        QTest::keyClick(f.CodiceAttrezzatura, Qt::Key_Return);
        QTest::keyClicks(f.Attrezzatura, QStringLiteral("Lettino %1").arg(n));
        QTest::keyClick(f.Attrezzatura, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.Qta);
        QTest::keyClicks(f.Qta, QString::fromLatin1(c.digitata));
        if (!c.salvata)
            dialogs.expectMessage(QStringLiteral("nel campo Q.tà non è"));
        QTest::keyClick(f.Qta, Qt::Key_Return); // Enter in the quantity saves
        const QStringList salvate =
            archivio.righe(QStringLiteral("SELECT Qta FROM TabellaTipologieAttrezzatureSpiaggia WHERE CodiceAttrezzatura = '%1'").arg(codice));
        // An accepted quantity gives exactly one row, a refused one gives none.
        EXPECT_EQ(salvate, c.salvata ? QStringList{QString::fromLatin1(c.salvata)} : QStringList());
        // A refusal leaves the entry filled in. It has to be discarded here, or the next case
        // would type its code after the old one.
        if (!c.salvata) {
            EXPECT_EQ(f.focusWidget(), f.Qta);
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(vm::ui::Answer::No);
            QTest::keyClick(f.Qta, Qt::Key_Escape); // the entry emptied, the refused typing dropped
        }
    }
    // The accepted cases are "0,5", "2.5", the empty one and "2147483648"; the other six wrote
    // nothing.
    EXPECT_EQ(attrezzature().size(), 4);
}

// The box is overwritten with a code that has no price. A guard reading the box would let the
// deletion through, while one using the stored code finds the price and refuses.
TEST_F(AttrezzatureSpiaggiaForm, ThePriceListGuardAsksAboutTheStoredCodeNotTheBox)
{
    archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                  {{"CodiceAttrezzatura", QStringLiteral("SDR")}, {"Attrezzatura", QStringLiteral("Sdraio")}, {"Qta", 1.0}});
    // The price is filed under "sdr" and the equipment under "SDR", so the guard has to match them
    // without regard to case.
    prezzo(QStringLiteral("Attrezzatura"), QStringLiteral("sdr"));
    F_TipologiaAttrezzatureSpiaggia &f = open();
    click(*f.RigheArt, 1, 1);
    f.CodiceAttrezzatura->setText(QStringLiteral("ALTRO")); // typed over, not saved
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile cancellare l'articolo in quanto è presente nel listino prezzi"));
    f.Command15->click();
    EXPECT_EQ(attrezzature().size(), 1);
}

} // namespace
