// The booking's header typed as the receptionist types it and saved with the keys: the booking
// date reached with Tab and typed over, the discount typed with an exponent, and the deposits'
// total shown after a save over a deposit another workstation took meanwhile.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace vm::bookings::test {

namespace {

using ui::Answer;

class F_PrenotazioneDigitata : public BookingsFormsTest
{
protected:
    // Room 101 handed over for four August nights (400,00), the form shown and active.
    F_Prenotazione &apriAttiva()
    {
        consegna({{"101", "01/08/2025", "05/08/2025"}});
        F_Prenotazione &f = apri();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // The box entered with Tab from the control before it in the tab order, as the operator
    // reaches it.
    static void conTab(QWidget *box)
    {
        QWidget *prima = box->previousInFocusChain();
        while (prima != box && !(prima->isVisible() && prima->isEnabled() && (prima->focusPolicy() & Qt::TabFocus)))
            prima = prima->previousInFocusChain();
        prima->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    }

    static void registra(F_Prenotazione &f)
    {
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
    }

    // "Registra" on a booking without guests: that question answered Yes, then, for a stored
    // booking, the question before it is written over answered as given.
    void registraSenzaOspiti(F_Prenotazione &f, std::optional<Answer> aggiornando = std::nullopt)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?"))
            .answer(Answer::Yes);
        if (aggiornando)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"))
                .answer(*aggiornando);
        registra(f);
    }

    QStringList testata() const
    {
        return archivio.righe(
            QStringLiteral("SELECT DataPrenotazione, COALESCE(Abbuono, 0), Totale, TotaleAcconto FROM TabellaPrenotazioni"));
    }
};

TEST_F(F_PrenotazioneDigitata, TheBookingDateReachedWithTabIsTypedOverWhole)
{
    F_Prenotazione &f = apriAttiva();
    ASSERT_EQ(f.DataPrenotazione->text(), QStringLiteral("15/07/2025"));
    conTab(f.DataPrenotazione);
    EXPECT_EQ(f.DataPrenotazione->selectedText(), QStringLiteral("15/07/2025")) << "the text selected on entry";
    QTest::keyClicks(f.DataPrenotazione, QStringLiteral("100725"));
    QTest::keyClick(f.DataPrenotazione, Qt::Key_Tab);
    settle();
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("10/07/2025"));

    // A date that is no date is told when the box is left, and the save refuses it.
    conTab(f.DataPrenotazione);
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    QTest::keyClicks(f.DataPrenotazione, QStringLiteral("31/04/2025"));
    QTest::keyClick(f.DataPrenotazione, Qt::Key_Tab);
    settle();
    dialogs.expectMessage(QStringLiteral("Attenzione valorizzare correttamente la data di prenotazione"));
    registra(f);
    EXPECT_TRUE(testata().isEmpty());

    // Handed back to the box, the text selected again: typed over.
    ASSERT_TRUE(f.DataPrenotazione->hasFocus());
    EXPECT_EQ(f.DataPrenotazione->selectedText(), QStringLiteral("31/04/2025"));
    QTest::keyClicks(f.DataPrenotazione, QStringLiteral("12/07/2025"));
    registraSenzaOspiti(f);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("12/07/2025|0|400|0")});
}

// A discount is a plain Italian number: one with an exponent is refused by the box's name when the
// booking is saved, nothing stored, and the total never takes it for another amount.
TEST_F(F_PrenotazioneDigitata, ADiscountWithAnExponentIsRefusedNamingTheBox)
{
    F_Prenotazione &f = apriAttiva();
    ASSERT_EQ(f.Totale->text(), QStringLiteral("400,00"));
    conTab(f.Abbuono);
    QTest::keyClicks(f.Abbuono, QStringLiteral("1e1"));
    QTest::keyClick(f.Abbuono, Qt::Key_Tab);
    settle();
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("1e1")) << "left as typed for the save to refuse";
    EXPECT_EQ(f.Totale->text(), QStringLiteral("400,00"));
    dialogs.expectMessage(QStringLiteral("«1e1» nel campo Abbuono non è un numero corretto"));
    registra(f);
    EXPECT_TRUE(testata().isEmpty()) << "nothing is stored";
    EXPECT_TRUE(f.hasUnsavedChanges());

    conTab(f.Abbuono);
    QTest::keyClicks(f.Abbuono, QStringLiteral("10"));
    QTest::keyClick(f.Abbuono, Qt::Key_Tab);
    settle();
    EXPECT_EQ(f.Totale->text(), QStringLiteral("390,00"));
    registraSenzaOspiti(f);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("15/07/2025|10|390|0")});
}

// A save over a deposit another workstation took since the load stores the deposits' total from
// the stored deposits, and the form shows the totals it stored, answered both ways.
TEST_F(F_PrenotazioneDigitata, AfterASaveOverADepositTakenElsewhereTheFormShowsTheStoredTotals)
{
    const std::int32_t p = archivio.prenotazione(12, giorno(2, 3, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 400, TotaleAcconto = 0 WHERE Indice = ?"), {p});
    F_Prenotazione &f = apri(p);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_EQ(f.TotaleAcconto->text(), QStringLiteral("0,00"));
    conTab(f.Abbuono);
    QTest::keyClicks(f.Abbuono, QStringLiteral("20"));
    QTest::keyClick(f.Abbuono, Qt::Key_Tab);
    settle();
    {
        const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Data, Descrizione, Dare,"
                                     " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', ?, 'Acconto', 100, 0)"),
                      {p, giorno(15, 7, 2025)});
        altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET TotaleAcconto = 100 WHERE Indice = ?"), {p});
    }
    registraSenzaOspiti(f, Answer::No);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("02/03/2025|0|400|100")}) << "No writes nothing";
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("0,00"));

    registraSenzaOspiti(f, Answer::Yes);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("02/03/2025|20|380|100")});
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00")) << "the deposits' total stored";
    EXPECT_EQ(f.Totale->text(), QStringLiteral("380,00"));
    EXPECT_FALSE(f.hasUnsavedChanges());
}

} // namespace

} // namespace vm::bookings::test
