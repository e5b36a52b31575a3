// The booking form driven as the receptionist drives it: lists opened and entries chosen by the
// mouse and by the keys, amounts typed with the keys, the window closed by its close button and
// left for another window with changes not saved.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/RigheAccessori.h"
#include "bookings/forms/F_ListaPrenotazioni.h"

#include "support/Operatore.h"

#include "shared/Variabili.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::test::Con;
using vm::ui::Answer;
using vm::ui::Buttons;

// Base for the tests that need a live form. Focus, key presses and mouse clicks only behave as on
// a real desktop once the window is active, so the opening is gathered in one helper.
class F_PrenotazioneOperatore : public BookingsFormsTest
{
protected:
    // Opens a new booking on 101 from 01/08/2025 to 05/08/2025 and waits for the window to become
    // active. The check is an EXPECT because an ASSERT returns void, which a function returning a
    // reference cannot do; the test therefore goes on even if activation fails.
    F_Prenotazione &apriAttiva()
    {
        consegna({{"101", "01/08/2025", "05/08/2025"}});
        F_Prenotazione &f = apri();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
};

// Runs its test once for each way of choosing from a list; the parameter is handed straight to
// scegli().
class F_PrenotazioneTendine : public F_PrenotazioneOperatore, public ::testing::WithParamInterface<Con>
{
};

TEST_P(F_PrenotazioneTendine, ThePriceListTheKindAndTheExtraChosenFromTheirListsTakeEffect)
{
    // The price list and the extras are stored before the form is opened, so that they are there
    // when it offers its lists.
    archivio.prezzo(QStringLiteral("Inverno"), QStringLiteral("DBL"), QStringLiteral("01/11"), QStringLiteral("31/03"), 1, 80, 10);
    // "Bar" has two extras with different prices, so taking the wrong entry shows up: "Cornetto"
    // must bring 2, while "Caffè" would bring 1,5.
    for (const auto &[tipo, descrizione, prezzo] : {std::tuple{"Bar", "Caffè", 1.5}, std::tuple{"Bar", "Cornetto", 2.0},
                                                    std::tuple{"Ristorante", "Cena", 30.0}})
        archivio.riga(QStringLiteral("TabellaListinoAccessori"), {{"Tipo", QString::fromUtf8(tipo)},
                                                                   {"Descrizione", QString::fromUtf8(descrizione)},
                                                                   {"Prezzo", prezzo},
                                                                   {"Iva", 22.0}});
    F_Prenotazione &f = apriAttiva();

    vm::test::scegli(f.ListinoCamere, QStringLiteral("Inverno"), GetParam());
    EXPECT_EQ(f.ListinoCamere->currentText(), QStringLiteral("Inverno"));
    // Read back through a separate Variabili over the same archive state, so the check is on what
    // was remembered and not on what the box shows.
    EXPECT_EQ(shared::Variabili(archivio.stato, errori).LeggiVariabileStringa(QStringLiteral("F_Prenotazione_ListinoCamere")),
              QStringLiteral("Inverno"))
        << "the choice is remembered, as its click does";

    // The page has to be in front before its lists can be opened by mouse or keys.
    f.SSTab2->setCurrentIndex(1); // the extras
    // The kind goes first, then the description, the order in which the receptionist narrows the
    // choice.
    vm::test::scegli(f.Tipo, QStringLiteral("Bar"), GetParam());
    EXPECT_EQ(f.Tipo->currentText(), QStringLiteral("Bar"));
    vm::test::scegli(f.Descrizione, QStringLiteral("Cornetto"), GetParam());
    EXPECT_EQ(f.Descrizione->currentText(), QStringLiteral("Cornetto"));
    // The price is filled in without trailing zeros: 2.0 reads "2", not "2,00".
    EXPECT_EQ(f.PrezzoUnitario->text(), QStringLiteral("2")) << "the extra's price comes with it";
    EXPECT_EQ(f.Iva->text(), QStringLiteral("22"));
}

// The suffix built from the parameter becomes part of the test's name, so nome() must give
// distinct names made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ConMouseETastiera, F_PrenotazioneTendine, ::testing::Values(Con::Mouse, Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

TEST_F(F_PrenotazioneOperatore, AnExtraTypedWithAThousandsDotIsItsAmountOrIsRefused)
{
    F_Prenotazione &f = apriAttiva();
    f.SSTab2->setCurrentIndex(1);
    f.Descrizione->setEditText(QStringLiteral("Cena di gala"));
    // With a quantity of 1 the line's amount equals the price, so the total checked further down
    // is also 1.234,50.
    f.Qta->setText(QStringLiteral("1"));
    // Typed with the keys, the "." becomes ",": "1,234,50" is no amount, not 1,23.
    f.Prezzo->clear();
    f.Prezzo->setFocus();
    // keyClicks() sends one key event per character and so passes through the box's key handling;
    // setText(), used further down, skips it.
    QTest::keyClicks(f.Prezzo, QStringLiteral("1.234,50"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("1,234,50"));
    // The answer is queued before the click, because the message appears while the click is still
    // being handled.
    dialogs.expectMessage(QStringLiteral("«1,234,50» nel campo Prezzo non è un numero corretto")).buttons(Buttons::Ok);
    f.Ins->click();
    // The header counts as a row: 1 means an empty grid, 2 means one extra.
    EXPECT_EQ(f.RigheArt->rows(), 1) << "no line went in";
    EXPECT_TRUE(f.Prezzo->hasFocus());

    // Put in whole, the thousands dot reads as the Italian amount.
    f.Prezzo->setText(QStringLiteral("1.234,50"));
    f.Ins->click();
    // An ASSERT, since the next check reads row 1.
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigheAccessori::Prezzo), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("1.234,50"));

    // The discount likewise: a wrong one stays as typed and the save refuses it.
    f.Abbuono->setFocus();
    // Selecting everything makes the keys replace the present content instead of adding to it.
    f.Abbuono->selectAll();
    QTest::keyClicks(f.Abbuono, QStringLiteral("1.000,5"));
    // Moving the focus away lets the box do whatever it does on being left; the wrong text must
    // come through that unchanged.
    f.Registra->setFocus();
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("1,000,5"));
    dialogs.expectMessage(QStringLiteral("nel campo Abbuono non è un numero corretto"));
    f.Registra_Click();
    // The booking is new, so a refused save leaves the table empty.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 0);
    f.Abbuono->setText(QStringLiteral("10"));
    // With the discount corrected the save gets as far as the question about the absent guests,
    // and Yes carries it through.
    dialogs.expectMessage(QStringLiteral("non ci sono clienti associati")).answer(Answer::Yes);
    f.Registra_Click();
    // The amount is compared as a number, which proves that "1.234,50" was stored as 1234.5.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori' AND Avere = 1234.5")),
              1);
}

TEST_F(F_PrenotazioneOperatore, ChangesSurviveAVisitElsewhereAndTheCloseButtonAsksAboutThem)
{
    const std::int32_t a = archivio.prenotazione(4, giorno(2, 3, 2025));
    archivio.rigaCamera(a, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
    archivio.ospite(a, QStringLiteral("Rossi Anna"), 1);
    F_Prenotazione &f = apri(a);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_FALSE(f.Saldato->isChecked());
    // The click lands 6 pixels from the left edge, on the tick box itself; the middle of a wide
    // check box can lie outside the part that reacts to the mouse.
    QTest::mouseClick(f.Saldato, Qt::LeftButton, {}, QPoint(6, f.Saldato->height() / 2));
    ASSERT_TRUE(f.Saldato->isChecked());

    // Another window, then back: the booking is still changed.
    forms.show<F_ListaPrenotazioni>();
    // The question is put to f, the reference taken before the visit, so it is the same form that
    // must still know of its change.
    forms.show<F_Prenotazione>();
    EXPECT_TRUE(f.hasUnsavedChanges());

    // The close button asks; "Annulla" goes back to the booking as it is.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).buttons(Buttons::YesNoCancel).answer(Answer::Cancel);
    // Cancel must both keep the form loaded and leave the database as it was; the checks below
    // cover the two separately.
    vm::test::premiChiudi(f);
    // An ASSERT, because f would be a dangling reference if the form had been unloaded.
    ASSERT_TRUE(forms.isLoaded<F_Prenotazione>());
    EXPECT_TRUE(f.Saldato->isChecked());
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Saldato <> 0")), 0);

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    // Saving from the close button passes through the same confirmation as any save over a stored
    // booking, so two questions are queued in the order they come.
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    vm::test::premiChiudi(f);
    // Pending events are let through before asking whether the form has gone. From here f must not
    // be used; the booking is opened again as g.
    settle();
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Saldato <> 0")), 1);

    // "Esci" offers the same way back.
    F_Prenotazione &g = apri(a);
    g.NotePrenotazione->setPlainText(QStringLiteral("arrivo tardi"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    g.Fine->click();
    EXPECT_TRUE(forms.isLoaded<F_Prenotazione>());
    // No leaves without saving: the form goes and the note typed above must not reach the
    // database.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    g.Fine->click();
    settle();
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    // The condition accepts both a null and an empty note as "no note".
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE NotePrenotazione IS NOT NULL "
                                            "AND NotePrenotazione <> ''")),
              0);
}

} // namespace

} // namespace vm::bookings::test
