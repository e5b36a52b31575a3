/*
 * Drives the package form, in which a package is a code, a description and a grid of article or
 * equipment lines, and compares the grid with the lines stored in the database. Lines go from the
 * entry row into the grid, and reach the table only when the package is saved. The first tests
 * follow a package through saving, reloading, editing, a change of code and deletion, then through
 * a save that fails. The parameterised test adds a line to a stored package and leaves it in four
 * ways, with each answer to the question about unsaved changes.
 */
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::beach;
using vm::ui::Answer;

namespace {

class PacchettiSpiaggiaForm : public test::CatalogoSpiaggiaFormsTest
{
protected:
    // Adds one piece of equipment, "Sdraio" with code SDR, before any test opens the form, so that
    // the equipment list has an entry to choose.
    void SetUp() override
    {
        CatalogoSpiaggiaFormsTest::SetUp();
        archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                      {{"CodiceAttrezzatura", QStringLiteral("SDR")}, {"Attrezzatura", QStringLiteral("Sdraio")}, {"Qta", 1.0}});
    }
    F_TipologiaPacchettiSpiaggia &open() { return apri<F_TipologiaPacchettiSpiaggia>("F_TipologiaPacchettiSpiaggia"); }
    // Chooses the description from the open list, types the quantity and presses Enter.
    void riga(F_TipologiaPacchettiSpiaggia &f, bool articoli, const QString &descrizione, const QString &qta)
    {
        // The radio button decides whether articles or equipment are listed, so it has to be right
        // before the description is looked up.
        if (articoli != f.Articoli->isChecked())
            (articoli ? f.Articoli : f.Attrezzature)->click();
        f.Descrizione->setFocus();
        f.Descrizione->showPopup();
        f.Descrizione->setCurrentIndex(f.Descrizione->findText(descrizione));
        f.Descrizione->hidePopup();
        QTest::keyClick(f.Descrizione, Qt::Key_Return);
        // Enter in the description must move on to the quantity, where the next keys are typed;
        // Enter there puts the line into the grid.
        EXPECT_EQ(f.focusWidget(), f.Qta);
        QTest::keyClicks(f.Qta, qta);
        QTest::keyClick(f.Qta, Qt::Key_Return);
    }
    // Gives the stored lines of every package as "|" joined text, sorted by package index and then
    // line number, so whole lists can be compared directly.
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT IndiceRiga, IndiceAssociato, CodicePacchetto, Codice, Descrizione, Qta, Tipo"
                                             " FROM TabellaAssociataTipologiePacchettiSpiaggia ORDER BY IndiceAssociato, IndiceRiga"));
    }
    // The argument esistente says whether the form should ask before overwriting. A new package is
    // saved with no question queued.
    void salva(F_TipologiaPacchettiSpiaggia &f, bool esistente)
    {
        if (esistente)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")).answer(Answer::Yes);
        f.Command2->click();
    }
};

TEST_F(PacchettiSpiaggiaForm, ThreeLinesSavedReloadedEditedInPlaceAndKeptThroughACodeChange)
{
    F_TipologiaPacchettiSpiaggia &f = open();
    QTest::keyClicks(f.CodicePacchetto, QStringLiteral("P1"));
    QTest::keyClick(f.CodicePacchetto, Qt::Key_Return);
    QTest::keyClicks(f.Pacchetto, QStringLiteral("Famiglia"));
    riga(f, true, QStringLiteral("Ombrellone"), QStringLiteral("1"));
    EXPECT_EQ(f.Codice->text(), QString()); // the entry row is emptied
    riga(f, false, QStringLiteral("Sdraio"), QStringLiteral("0,5"));
    riga(f, true, QStringLiteral("Cabina"), QStringLiteral("1,5"));
    // The heading plus the three lines just entered.
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4);
    QTest::keyClick(f.Pacchetto, Qt::Key_Return); // Enter in the description saves
    // The package's index is assigned on saving, so it is read back to build the expected lines.
    // If nothing was saved, value(0) gives an empty string and the comparison below fails cleanly.
    const QString indice = archivio.righe(QStringLiteral("SELECT Indice FROM TabellaTipologiePacchettiSpiaggia")).value(0);
    const QStringList salvate{QStringLiteral("1|%1|P1|01|Ombrellone|1|Articolo").arg(indice),
                              QStringLiteral("2|%1|P1|SDR|Sdraio|0,5|Attrezzatura").arg(indice),
                              QStringLiteral("3|%1|P1|03|Cabina|1,5|Articolo").arg(indice)};
    EXPECT_EQ(righe(), salvate);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 1); // nothing shown for the emptied package

    click(*f.RigheArt, 1, 1);
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(3, 6), QStringLiteral("1,5"));
    // Line 2 out, its quantity changed, back in as line 2.
    click(*f.GrigliaArticoliAttrezzature, 2, 5);
    // The double click moves the line out of the grid into the entry row, switching to equipment
    // to suit it, and the grid drops from four rows to three.
    mouse(*f.GrigliaArticoliAttrezzature, QEvent::MouseButtonDblClick, 2, 5, Qt::LeftButton);
    EXPECT_TRUE(f.Attrezzature->isChecked());
    EXPECT_EQ(f.Codice->text(), QStringLiteral("SDR"));
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 3);
    f.Qta->setFocus();
    f.Qta->selectAll();
    QTest::keyClicks(f.Qta, QStringLiteral("4"));
    f.Ins2->click();
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4);
    // The line must return to row 2, between "Ombrellone" and "Cabina", instead of being added at
    // the end as row 3.
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(2, 4), QStringLiteral("SDR"));
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(2, 6), QStringLiteral("4"));
    // A new code keeps the package's lines.
    f.CodicePacchetto->setText(QStringLiteral("P2"));
    salva(f, true);
    // The index is the one read after the first save: the package keeps it under its new code, and
    // the lines stay attached through it while their code field changes to P2.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1|%1|P2|01|Ombrellone|1|Articolo").arg(indice),
                                    QStringLiteral("2|%1|P2|SDR|Sdraio|4|Attrezzatura").arg(indice),
                                    QStringLiteral("3|%1|P2|03|Cabina|1,5|Articolo").arg(indice)}));

    // A new package given the old code shows none of them; deleting removes the lines.
    click(*f.RigheArt, 1, 1);
    f.Nuovo->click();
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4); // kept for a new package to start from
    // Escape in the code box clears the lines that "Nuovo" had kept, leaving only the heading. The
    // package is then selected again so that there is something to delete.
    QTest::keyClick(f.CodicePacchetto, Qt::Key_Escape);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 1);
    click(*f.RigheArt, 1, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il pacchetto selezionata?")).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

TEST_F(PacchettiSpiaggiaForm, ASaveFailingPartWayLeavesTheStoredLinesAsTheyWere)
{
    F_TipologiaPacchettiSpiaggia &f = open();
    f.CodicePacchetto->setText(QStringLiteral("P1"));
    f.Pacchetto->setText(QStringLiteral("Coppia"));
    riga(f, true, QStringLiteral("Ombrellone"), QStringLiteral("2"));
    riga(f, false, QStringLiteral("Sdraio"), QStringLiteral("2"));
    salva(f, false);
    const QStringList prima = righe();
    // Both lines must be stored, or the grid would have no row 2 to spoil below.
    ASSERT_EQ(prima.size(), 2);

    click(*f.RigheArt, 1, 1);
    f.Pacchetto->setText(QStringLiteral("Coppia plus"));
    // A line the table cannot hold: the second line's description is beyond its field's size.
    f.GrigliaArticoliAttrezzature->setTextMatrix(2, 5, QString(300, u'x'));
    // Two messages come from the one click: the usual question about overwriting, then the report
    // that the save failed.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, il pacchetto non è stato salvato."));
    f.Command2->click();
    // The new description and the first line are valid by themselves, so comparing both tables
    // would reveal a save that kept part of its work. The package must still read "Coppia" with
    // its two old lines.
    EXPECT_EQ(righe(), prima);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Pacchetto FROM TabellaTipologiePacchettiSpiaggia")), QStringList{QStringLiteral("Coppia")});
    EXPECT_EQ(f.Pacchetto->text(), QStringLiteral("Coppia plus")); // kept for another try

    // A package in a price list is not deleted.
    prezzo(QStringLiteral("Pacchetto"), QStringLiteral("p1"));
    // The price list row says "p1" while the package is "P1", so the check for use in a price list
    // has to disregard case.
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile cancellare l'articolo in quanto è presente nel listino prezzi"));
    f.Command15->click();
    EXPECT_EQ(righe(), prima);
}

// A line added to a stored package with ">>", then each way of leaving it (the close button, "Esci",
// "Nuovo", Escape in the code box): the question, "Annulla" staying with the line; "Sì" storing the
// package with it, "No" dropping it. "Nuovo" keeps the lines shown for the next package either way.
enum class ViaPacchetto { Chiudi, Esci, Nuovo, Escape };

// One case: the way out, the answer finally given to the question, and a name that labels the test
// in the results.
struct UscitaPacchetto {
    const char *nome;
    ViaPacchetto via;
    Answer risposta;
};

class PacchettiUscita : public PacchettiSpiaggiaForm, public ::testing::WithParamInterface<UscitaPacchetto>
{
};

TEST_P(PacchettiUscita, ALineAddedIsPartOfThePackageForEveryWayOut)
{
    const UscitaPacchetto &caso = GetParam();
    F_TipologiaPacchettiSpiaggia &f = open();
    f.CodicePacchetto->setText(QStringLiteral("P1"));
    f.Pacchetto->setText(QStringLiteral("Coppia"));
    riga(f, true, QStringLiteral("Ombrellone"), QStringLiteral("1"));
    // Stored first with a single line, so that the line added later is the only unsaved change.
    salva(f, false);
    ASSERT_EQ(righe().size(), 1);
    click(*f.RigheArt, 1, 1);
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 2);
    f.Attrezzature->click();
    f.Descrizione->setFocus();
    vm::test::scegli(f.Descrizione, QStringLiteral("Sdraio"), vm::test::Con::Mouse);
    f.Qta->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Qta, QStringLiteral("2"));
    QTest::mouseClick(f.Ins2, Qt::LeftButton);
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 3);

    // The same way out is taken twice, first answered with "Annulla" and then with the answer of
    // the case.
    const auto esci = [&] {
        switch (caso.via) {
        case ViaPacchetto::Chiudi: vm::test::premiChiudi(f); break;
        case ViaPacchetto::Esci: QTest::mouseClick(f.Fine, Qt::LeftButton); break;
        case ViaPacchetto::Nuovo: QTest::mouseClick(f.Nuovo, Qt::LeftButton); break;
        // Escape works on the package only from the code box, so the focus is moved there first.
        case ViaPacchetto::Escape:
            f.CodicePacchetto->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.CodicePacchetto, Qt::Key_Escape);
            break;
        }
        settle();
    };
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    esci();
    // Stops the test if the form has closed, because f would then refer to a form that is gone.
    ASSERT_NE(forms.find<F_TipologiaPacchettiSpiaggia>(), nullptr);
    EXPECT_EQ(f.CodicePacchetto->text(), QStringLiteral("P1"));
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 3);
    EXPECT_EQ(righe().size(), 1);

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(caso.risposta);
    // "Sì" runs the normal save, and since P1 is already stored the question about overwriting
    // follows the first one.
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")).answer(Answer::Yes);
    esci();
    const QString indice = archivio.righe(QStringLiteral("SELECT Indice FROM TabellaTipologiePacchettiSpiaggia")).value(0);
    QStringList attese{QStringLiteral("1|%1|P1|01|Ombrellone|1|Articolo").arg(indice)};
    if (caso.risposta == Answer::Yes)
        attese << QStringLiteral("2|%1|P1|SDR|Sdraio|2|Attrezzatura").arg(indice);
    EXPECT_EQ(righe(), attese);
    // Both of these ways close the form, so the test ends here without touching f again.
    if (caso.via == ViaPacchetto::Chiudi || caso.via == ViaPacchetto::Esci) {
        EXPECT_EQ(forms.find<F_TipologiaPacchettiSpiaggia>(), nullptr);
        return;
    }
    EXPECT_TRUE(f.CodicePacchetto->text().isEmpty());
    // After "Nuovo" the grid still has the heading and both lines, even when "No" kept the second
    // out of the table. After Escape just the heading is left.
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), caso.via == ViaPacchetto::Nuovo ? 3 : 1);
    if (caso.via == ViaPacchetto::Nuovo) {
        EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(2, 5), QStringLiteral("Sdraio"));
    }
    // The new package, nothing typed yet, is left without a question.
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    // No message is queued for this last exit: lines carried over by "Nuovo" do not count as
    // unsaved changes by themselves.
    settle();
    EXPECT_EQ(forms.find<F_TipologiaPacchettiSpiaggia>(), nullptr);
}

// Four ways out with two answers each give eight cases. "Annulla" is not listed because every case
// tries it first.
const UscitaPacchetto kUscitePacchetto[] = {
    {"ChiudiSi", ViaPacchetto::Chiudi, Answer::Yes}, {"ChiudiNo", ViaPacchetto::Chiudi, Answer::No},
    {"EsciSi", ViaPacchetto::Esci, Answer::Yes},     {"EsciNo", ViaPacchetto::Esci, Answer::No},
    {"NuovoSi", ViaPacchetto::Nuovo, Answer::Yes},   {"NuovoNo", ViaPacchetto::Nuovo, Answer::No},
    {"EscapeSi", ViaPacchetto::Escape, Answer::Yes}, {"EscapeNo", ViaPacchetto::Escape, Answer::No},
};

// The generator uses nome as the test's suffix, so each name must be unique and made of letters
// and digits, as in "ChiudiSi".
INSTANTIATE_TEST_SUITE_P(Vie, PacchettiUscita, ::testing::ValuesIn(kUscitePacchetto),
                         [](const ::testing::TestParamInfo<UscitaPacchetto> &c) { return std::string(c.param.nome); });

} // namespace
