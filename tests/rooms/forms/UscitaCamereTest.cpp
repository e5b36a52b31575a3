// Leaving a room type, a room price, an extra's price or a floor of the room plan with changes, as
// the operator leaves it: every way out asks whether to save first; "Annulla" stays on the record
// as typed, "No" leaves it unsaved, "Sì" stores it; a record unchanged is left without a question.
#include "rooms/forms/RoomsFormsTestSupport.h"

#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/F_TipologiaCamere.h"

#include "support/CasiAltraPostazione.h"
#include "support/UscitaElenco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vm::rooms::test {

namespace {

using vm::ui::Answer;

// Ties the room forms to the shared exit scenario: a test fills the archive, opens its form with
// attiva and hands it to prova. The archive rows come first, so that they are there when the form
// is shown.
class UscitaCamere : public RoomsFormsTest
{
protected:
    // Hands back the instance that the form registry holds. The tests use the reference only until
    // the form has been left; from then on they read the archive.
    template <class F>
    F &attiva()
    {
        // The call must be qualified: inside the class, plain attiva finds this member template
        // and hides the free function.
        vm::test::attiva(forms.show<F>());
        return *forms.find<F>();
    }

    // Works for a form that has the members RigheArt, Nuovo and Fine. The answer has to be one
    // that ends in leaving, "Sì" or "No", because the last check wants the form unloaded. An empty
    // aggiornamento goes with an exit that saves nothing and so has no second question.
    template <class F>
    void prova(F &f, QLineEdit *box, const QString &aggiunto, Answer risposta, const QString &aggiornamento)
    {
        // The scenario gets its way of choosing a row from here: a click on column 1 of the row it
        // asks for.
        vm::test::provaUscitaElenco(dialogs, {f.RigheArt, box, aggiunto, f.Nuovo, f.Fine, risposta, aggiornamento},
                                    [](ui::FlexGrid &g, int riga) { click(g, riga, 1); });
        EXPECT_FALSE(forms.isLoaded<F>());
    }
};

TEST_F(UscitaCamere, ARoomTypeChangedIsAskedAboutAndSavedOnSi)
{
    // Two types, so that the final query shows both that the chosen row was stored and that its
    // neighbour was left alone.
    archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
    archivio.tipologia(QStringLiteral("SGL"), QStringLiteral("Singola"), 0xFFC000);
    F_TipologiaCamere &f = attiva<F_TipologiaCamere>();
    // The text is added to the name already there: "Doppia" and " vista mare" end up as "Doppia
    // vista mare". Saving an existing row raises the update question as well, so its text is
    // passed along.
    prova(f, f.NomeTipologia, QStringLiteral(" vista mare"), Answer::Yes, QStringLiteral("si stà aggiornando una tipologia già esistente"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieCamere ORDER BY Indice")),
              (QStringList{"Doppia vista mare", "Singola"}));
}

TEST_F(UscitaCamere, ARoomPriceChangedIsAskedAboutAndDroppedOnNo)
{
    // The price rows below refer to this type by its code, DBL.
    archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
    // Two rows that differ only in Listino, both priced 100, so a value stored by mistake in
    // either one would show in the final query.
    for (const char *listino : {"Estate", "Inverno"})
        archivio.riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", QString::fromLatin1(listino)},
                                                               {"CodiceTipologia", QStringLiteral("DBL")},
                                                               {"Dal", QStringLiteral("01/06")},
                                                               {"Al", QStringLiteral("30/09")},
                                                               {"Prezzo", 100.0},
                                                               {"Iva", 10.0},
                                                               {"Giorni", 1}});
    F_ListinoCamere &f = attiva<F_ListinoCamere>();
    // "No" stores nothing, so no update question is announced and both prices must still read 100.
    prova(f, f.Prezzo, QStringLiteral("5"), Answer::No, QString());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoCamere ORDER BY Indice")), (QStringList{"100", "100"}));
}

TEST_F(UscitaCamere, AnExtrasPriceChangedIsAskedAboutAndSavedOnSi)
{
    // The descriptions are read as UTF-8 because of the accent in "Caffè"; read as Latin-1, its
    // two bytes would become two characters.
    for (const char *descrizione : {"Acqua", "Caffè"})
        archivio.riga(QStringLiteral("TabellaListinoAccessori"),
                      {{"Tipo", QStringLiteral("Bar")}, {"Descrizione", QString::fromUtf8(descrizione)}, {"Prezzo", 2.0}, {"Iva", 22.0}});
    F_ListinoAccessori &f = attiva<F_ListinoAccessori>();
    prova(f, f.Descrizione, QStringLiteral(" frizzante"), Answer::Yes, QStringLiteral("si stà aggiornando un prezzo già esistente"));
    // Only the first description takes the added text; "Caffè" must come back unchanged.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione FROM TabellaListinoAccessori ORDER BY Indice")),
              (QStringList{"Acqua frizzante", "Caffè"}));
}

// A floor of the plan typed over: another floor, "Aggiorna" and "Esci" ask the save's own question.
TEST_F(UscitaCamere, AFloorTypedOverIsAskedAboutWithThePlansOwnQuestion)
{
    // The size of the plan is set before the form is opened, so that the cell (0, 0) typed into
    // below exists.
    archivio.stato.configurazione.RigheCamere = 3;
    archivio.stato.configurazione.ColonneCamere = 3;
    F_ConfiguraGriglia &f = attiva<F_ConfiguraGriglia>();
    click(*f.Griglia, 0, 0);
    QTest::keyClicks(f.Griglia, QStringLiteral("101"));
    // Stops the test here if the keys did not reach the cell, since without a change there would
    // be nothing to ask about.
    ASSERT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("101"));
    const QString domanda = QStringLiteral("Salvare la configurazione delle Camere?");
    // "Annulla" must leave both the floor, 0, and the typed 101 as they are. That also keeps the
    // change pending, so the same edit serves for all three buttons and then for "Esci".
    for (QPushButton *via : {f.PianoPiu, f.PianoMeno, f.Aggiorna}) {
        dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNoCancel).answer(Answer::Cancel);
        QTest::mouseClick(via, Qt::LeftButton);
        EXPECT_EQ(f.NroPiano->text(), QStringLiteral("0")) << via->objectName().toStdString();
        EXPECT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("101"));
    }
    dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNoCancel).answer(Answer::Yes); // asked once, not twice
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_ConfiguraGriglia>());
    // One row for the whole 3 by 3 plan: floor 0, room 101. The eight cells left blank store
    // nothing.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroPiano, NroCamera FROM TabellaStrutturaCamere")), QStringList{"0|101"});
}

// A room price changed, then the kind "PREZZO A PERSONA" picked: the question first, with the kind
// of the row still chosen; "Sì" stores the row as a price per room, "No" drops it, both then show
// the prices per person; "Annulla" stays on the row as typed.
class CambioTipoListino : public UscitaCamere, public ::testing::WithParamInterface<Answer>
{
};

// Runs once for each answer; the expectations that depend on it are worked out from GetParam().
TEST_P(CambioTipoListino, AnotherKindAsksAboutTheRowShownFirst)
{
    archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
    // The only price in the archive is a price per room; the table of prices per person starts
    // empty, which the last queries rely on.
    archivio.riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", QStringLiteral("Estate")},
                                                           {"CodiceTipologia", QStringLiteral("DBL")},
                                                           {"Dal", QStringLiteral("01/06")},
                                                           {"Al", QStringLiteral("30/09")},
                                                           {"Prezzo", 100.0},
                                                           {"Iva", 10.0},
                                                           {"Giorni", 1}});
    F_ListinoCamere &f = attiva<F_ListinoCamere>();
    // The form must open on prices per room, or the click on the other kind would change nothing.
    ASSERT_TRUE(f.PrezzoACamera->isChecked());
    click(*f.RigheArt, 1, 1);
    f.Prezzo->setFocus(Qt::TabFocusReason);
    // With the old price selected, the typed 120 replaces it instead of being added to it.
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("120"));
    // Starts as false, so the check further down also fails if no message was ever shown.
    bool aCameraDurante = false;
    // Reads the radio button while a message is up, the one moment when it can be seen that the
    // kind has not moved yet. With "Sì" two messages appear, and the flag keeps the reading of the
    // last.
    dialogs.setWhileShown([&] { aCameraDurante = f.PrezzoACamera->isChecked(); });
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(GetParam());
    // Only "Sì" goes on to the save, which asks its own question about the existing row; it is
    // announced second because it comes second.
    if (GetParam() == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("si stà aggiornando un prezzo già esistente")).answer(Answer::Yes);
    // Clicks near the left edge, at half height, where the round mark is. A radio button reacts
    // only on its mark and label, so the centre of a wide one could miss.
    QTest::mouseClick(f.PrezzoAPersona, Qt::LeftButton, {}, QPoint(8, f.PrezzoAPersona->height() / 2));
    settle();
    // The hook refers to a local variable of this test, so it is removed before that variable goes
    // out of scope.
    dialogs.setWhileShown({});
    EXPECT_TRUE(aCameraDurante);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoCamere")),
              QStringList{GetParam() == Answer::Yes ? QStringLiteral("120") : QStringLiteral("100")});
    // Whatever the answer, the row must not end up among the prices per person.
    EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoCamereAPersona")).isEmpty());
    // "Annulla" alone keeps the prices per room on show.
    EXPECT_EQ(f.PrezzoACamera->isChecked(), GetParam() == Answer::Cancel);
    // After "Sì" or "No" the other kind is shown with the price box empty; after "Annulla" the
    // typed 120 is still there.
    EXPECT_EQ(f.Prezzo->text(), GetParam() == Answer::Cancel ? QStringLiteral("120") : QString());
}

// NomeRisposta supplies the name of each case, so a failure can be traced to its answer.
INSTANTIATE_TEST_SUITE_P(Risposte, CambioTipoListino, ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel), vm::test::NomeRisposta());

} // namespace

} // namespace vm::rooms::test
