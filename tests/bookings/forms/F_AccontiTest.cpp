/*
 * Checks how deposits on a booking are entered, replaced, deleted, marked as invoiced and
 * totalled, by driving the real form over a test archive. A test stores its booking and deposits
 * first, hands the booking's key and kind to the form through the shared state, then acts on the
 * widgets. The outcome is read from two sides: the grid as the operator sees it, and the tables as
 * SQL returns them. Expected dialogs are queued with their answers before the action that raises
 * them, because the question comes up inside that action.
 */
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "support/UscitaElenco.h"

#include <QApplication>

#include "bookings/forms/F_Acconti.h"

#include "shared/forms/EvidenziaRiga.h"

#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

class F_AccontiTest : public BookingsFormsTest
{
protected:
    // A deposit as stored earlier.
    std::int32_t acconto(std::int32_t prenotazione, const vm::DateTime &data, const char *descrizione, double dare,
                         const char *tabella = "TabellaMovimenti") const
    {
        // The amount goes in Dare, and depositi() selects on the Acconto type. The table is a
        // parameter because hall bookings keep their deposits in TabellaMovimentiSale. The result
        // is the key of the new row.
        return archivio.riga(QString::fromLatin1(tabella), {{"IndicePrenotazioneAssociata", prenotazione},
                                                            {"Tipo", QStringLiteral("Acconto")},
                                                            {"Data", data},
                                                            {"Descrizione", QString::fromUtf8(descrizione)},
                                                            {"Dare", dare},
                                                            {"EffettuataFatturaRicevuta", false}});
    }

    // The deposits form opened by hand (not modally) on a booking of the kind given.
    F_Acconti &acconti(std::int32_t prenotazione, const char *tipo = "Camere")
    {
        // Both values must be in place before the form is shown: it takes the key while loading
        // and leaves 0 behind, so a second opening needs it set again.
        archivio.stato.consegne.IndicePrenotazioneDaAprire = prenotazione;
        archivio.stato.consegne.TipoPrenotazioneAcconti = QString::fromLatin1(tipo);
        return forms.show<F_Acconti>();
    }

    QStringList depositi() const
    {
        // There is no filter on the booking, so deposits of other bookings show up here too, while
        // hall deposits, kept in another table, do not. Rows come in key order, not by date as in
        // the grid, and amounts are not padded: 150.5 reads 150,5 here and 150,50 in the grid.
        return archivio.righe(QStringLiteral("SELECT Data, Descrizione, Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti"
                                             " WHERE Tipo = 'Acconto' ORDER BY Indice"));
    }

    // The rows of the list: date, description, amount, mark.
    static QStringList elenco(const ui::FlexGrid &g)
    {
        QStringList out;
        // Row 0 holds the titles, so a list without deposits gives an empty result.
        for (int r = 1; r < g.rows(); ++r)
            out << QStringList{g.textMatrix(r, 2), g.textMatrix(r, 3), g.textMatrix(r, 4), g.textMatrix(r, 5)}.join(u'|');
        return out;
    }

    // Sends the press and the release straight to the viewport at the centre of the cell, so the
    // grid handles them as it would a real click.
    static void click(ui::FlexGrid &grid, int row, int col)
    {
        const QPointF at = cellCentre(grid, row, col);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons still held after the event, so the release carries none while
            // the press carries the left one.
            QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    }
};

TEST_F(F_AccontiTest, TheBookingFormRefusesDepositsOfABookingNotSaved)
{
    // Opened without a key, the form holds a new booking, with no stored row yet that a deposit
    // could refer to.
    F_Prenotazione &f = apri();
    dialogs.expectMessage(QStringLiteral("Attenzione! Prima di inserire un acconto è necessario registrare la prenotazione."))
        .icon(Icon::Critical);
    f.Command6->click();
    EXPECT_FALSE(forms.isLoaded<F_Acconti>());
}

TEST_F(F_AccontiTest, ADepositTypedAtTheDeskIsStoredAndTheBookingTakesTheTotalWhenTheFormCloses)
{
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(6, 8, 2025), 500);
    acconto(p, giorno(2, 7, 2025), "Caparra", 100);
    F_Prenotazione &f = apri(p);
    ASSERT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00"));

    bool visto = false;
    const QObject scope; // the timer goes with the test, fired or not
    // Command6 opens the form modally and returns only once it closes, so the checks are queued
    // beforehand and run from the modal event loop. A failed ASSERT_NE leaves just the lambda,
    // which is why visto is checked again outside it.
    QTimer::singleShot(0, &scope, [&] {
        F_Acconti *a = forms.find<F_Acconti>();
        ASSERT_NE(a, nullptr);
        visto = true;
        EXPECT_TRUE(a->isModal());
        EXPECT_EQ(a->IndicePrenotazione->text(), QString::number(p));
        EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0) << "taken at load";
        EXPECT_EQ(a->Data->text(), QStringLiteral("15/07/2025"));
        EXPECT_EQ(elenco(*a->RigheArt), QStringList{"02/07/2025|Caparra|100,00|"});

        // As typed at the desk: the full stop of the amount becomes a comma; Enter moves on and
        // at the amount enters the deposit.
        a->Data->selectAll();
        // With the proposed date selected, the typed one replaces it instead of being added to it.
        QTest::keyClicks(a->Data, QStringLiteral("14/07/2025"));
        QTest::keyClick(a->Data, Qt::Key_Return);
        QTest::keyClicks(a->Descrizione, QStringLiteral("Bonifico"));
        QTest::keyClick(a->Descrizione, Qt::Key_Return);
        QTest::keyClicks(a->Importo, QStringLiteral("150.5"));
        EXPECT_EQ(a->Importo->text(), QStringLiteral("150,5"));
        QTest::keyClick(a->Importo, Qt::Key_Return);
        // The list runs from the latest date down, so the deposit of the 14th lands above that of
        // the 2nd.
        EXPECT_EQ(elenco(*a->RigheArt), (QStringList{"14/07/2025|Bonifico|150,50|", "02/07/2025|Caparra|100,00|"}));
        EXPECT_TRUE(a->Importo->text().isEmpty());
        EXPECT_EQ(a->Data->text(), QStringLiteral("15/07/2025"));
        screenshot(*a, QStringLiteral("acconti.png"));
        // Closing the form ends the modal loop, which lets the click on Command6 return.
        a->Fine->click();
    });
    f.Command6->click();
    ASSERT_TRUE(visto);
    EXPECT_FALSE(forms.isLoaded<F_Acconti>());
    EXPECT_EQ(depositi(), (QStringList{"02/07/2025|Caparra|100|Falso", "14/07/2025|Bonifico|150,5|Falso"}));
    // 100 stored earlier plus 150,5 just typed gives 250,5.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioni")), QStringList{"250,5"});
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("250,50"));
    EXPECT_FALSE(f.hasUnsavedChanges()) << "the refreshed total is no edit of the operator's";
    EXPECT_EQ(archivio.stato.consegne.TipoPrenotazioneAcconti, QStringLiteral("Camere")) << "never cleared";
}

TEST_F(F_AccontiTest, APickedDepositIsReplacedAfterTheQuestionOrDeleted)
{
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    acconto(p, giorno(2, 7, 2025), "Caparra", 1234.5);
    acconto(p, giorno(5, 7, 2025), "Assegno", 50);
    F_Acconti &a = acconti(p);
    ASSERT_EQ(elenco(*a.RigheArt), (QStringList{"05/07/2025|Assegno|50,00|", "02/07/2025|Caparra|1.234,50|"}));

    click(*a.RigheArt, 0, 3); // the title row picks nothing
    EXPECT_TRUE(a.Indice->text().isEmpty());
    // Row 2 is the deposit of 2 July, listed under the later one of 5 July.
    click(*a.RigheArt, 2, 3);
    EXPECT_EQ(a.Importo->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(a.Data->text(), QStringLiteral("02/07/2025"));
    EXPECT_EQ(a.RigheArt->cellBackColor(2, 3), shared::ColoreRigaEvidenziata);

    // No: nothing stored, what was typed stays.
    a.Descrizione->setText(QStringLiteral("Caparra confermata"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?"))
        .icon(Icon::Question)
        .answer(Answer::No);
    a.Ins->click();
    EXPECT_EQ(a.Descrizione->text(), QStringLiteral("Caparra confermata"));
    EXPECT_EQ(depositi().at(0), QStringLiteral("02/07/2025|Caparra|1234,5|Falso"));
    // Yes: the same deposit, the amount as the list showed it.
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    a.Ins->click();
    // Still two rows, with Caparra first by key: the deposit was updated in place, not added
    // again. The field's 1.234,50 went back as 1234,5, so the thousands point was not read as a
    // decimal one.
    EXPECT_EQ(depositi(), (QStringList{"02/07/2025|Caparra confermata|1234,5|Falso", "05/07/2025|Assegno|50|Falso"}));
    EXPECT_TRUE(a.Indice->text().isEmpty());

    // Storing the change emptied Indice, so nothing is picked any more and Cancella has no deposit
    // to act on.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare il movimento da cancellare!")).icon(Icon::Critical);
    a.Cancella->click();
    // Row 1 is Assegno, the later of the two, so Caparra is the one that must survive the
    // deletion.
    click(*a.RigheArt, 1, 2);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il movimento selezionato?")).answer(Answer::No);
    a.Cancella->click();
    EXPECT_EQ(depositi().size(), 2);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il movimento selezionato?")).answer(Answer::Yes);
    a.Cancella->click();
    EXPECT_EQ(depositi(), QStringList{"02/07/2025|Caparra confermata|1234,5|Falso"});
    EXPECT_TRUE(a.Importo->text().isEmpty());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));

    // Esc on the list lets go of a pick.
    click(*a.RigheArt, 1, 2);
    a.RigheArt->setFocus();
    QTest::keyClick(a.RigheArt, Qt::Key_Escape);
    EXPECT_TRUE(a.Indice->text().isEmpty());
    EXPECT_TRUE(a.Importo->text().isEmpty());
    EXPECT_NE(a.RigheArt->cellBackColor(1, 2), shared::ColoreRigaEvidenziata);
}

TEST_F(F_AccontiTest, AnEntryWithoutAmountOrDayIsRefused)
{
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    F_Acconti &a = acconti(p);
    a.Data->setText(QStringLiteral("31/02/2025"));
    // Amount and date are both wrong here, as February has no 31st, yet only the amount is
    // reported: it is checked first and the entry stops there.
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare l'importo!")).icon(Icon::Critical);
    a.Ins->click();
    a.Importo->setText(QStringLiteral("80"));
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire correttamente una data!")).icon(Icon::Critical);
    a.Ins->click();
    // A refused entry keeps what was typed, so the operator can correct the date alone.
    EXPECT_EQ(a.Importo->text(), QStringLiteral("80"));
    EXPECT_TRUE(depositi().isEmpty());
}

TEST_F(F_AccontiTest, AllDepositsAreMarkedInvoicedOrNot)
{
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    const std::int32_t altra = archivio.prenotazione(4, giorno(1, 7, 2025));
    acconto(p, giorno(2, 7, 2025), "Caparra", 100);
    acconto(p, giorno(3, 7, 2025), "Saldo", 60);
    acconto(altra, giorno(3, 7, 2025), "Altro", 70);
    F_Acconti &a = acconti(p);

    dialogs.expectMessage(QStringLiteral("Attenzione settare tutti i movimenti come Fatturati?")).answer(Answer::No);
    a.Command6->click();
    EXPECT_EQ(elenco(*a.RigheArt), (QStringList{"03/07/2025|Saldo|60,00|", "02/07/2025|Caparra|100,00|"}));
    dialogs.expectMessage(QStringLiteral("Attenzione settare tutti i movimenti come Fatturati?")).answer(Answer::Yes);
    a.Command6->click();
    EXPECT_EQ(elenco(*a.RigheArt), (QStringList{"03/07/2025|Saldo|60,00|X", "02/07/2025|Caparra|100,00|X"}));
    EXPECT_TRUE(a.RigheArt->cellFontBold(1, 5));
    // Third by key, this row belongs to altra; it shows that the marking is limited to the booking
    // open in the form.
    EXPECT_EQ(depositi().at(2), QStringLiteral("03/07/2025|Altro|70|Falso")) << "another booking's deposit";
    click(*a.RigheArt, 1, 2);
    // Picking a row also loads its mark into the check box.
    EXPECT_TRUE(a.EffettuataFatturaRicevuta->isChecked());

    dialogs.expectMessage(QStringLiteral("Attenzione settare tutti i movimenti come NON Fatturati?")).answer(Answer::Yes);
    a.Command1->click();
    EXPECT_EQ(elenco(*a.RigheArt), (QStringList{"03/07/2025|Saldo|60,00|", "02/07/2025|Caparra|100,00|"}));
}

TEST_F(F_AccontiTest, ClosingAlwaysWritesTheTotalOfItsKindAndCallsTheOpenerBack)
{
    // A hall booking of the same key as a room booking: only the hall's tables are touched.
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    // 999 matches no sum of the deposits below, so a write to the wrong table, or a missing one
    // later, would show.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET TotaleAcconto = 999"));
    const std::int32_t sala = archivio.riga(QStringLiteral("TabellaPrenotazioniSale"), {{"NumeroPrenotazione", 1}});
    // Equal keys are the point of the test: with different ones, a total written to the wrong
    // table would hit no row and go unnoticed.
    ASSERT_EQ(sala, p);
    acconto(sala, giorno(2, 7, 2025), "Caparra sala", 300, "TabellaMovimentiSale");
    int richiamiSale = 0;
    // Counts the calls back to the opener; the room booking closed further down must not add to
    // them.
    ctx.calcolatotaliSale = [&] { ++richiamiSale; };

    F_Acconti &a = acconti(sala, "Sale");
    EXPECT_EQ(elenco(*a.RigheArt), QStringList{"02/07/2025|Caparra sala|300,00|"});
    a.Fine->click();
    EXPECT_FALSE(forms.isLoaded<F_Acconti>());
    EXPECT_EQ(richiamiSale, 1);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioniSale")), QStringList{"300"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioni")), QStringList{"999"});

    // A room booking without deposits closed by its close box: 0.
    F_Acconti &camere = acconti(p);
    // Only the title row: the hall deposit stored under the same key is not listed for the room
    // booking.
    EXPECT_EQ(camere.RigheArt->rows(), 1);
    camere.close();
    settle();
    EXPECT_FALSE(forms.isLoaded<F_Acconti>());
    // The 999 gives way to 0, so the total is written on closing even when there are no deposits
    // to add up.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioni")), QStringList{"0"});
    EXPECT_EQ(richiamiSale, 1);
}

// A deposit changed is asked about by each way out; "Sì" stores it.
TEST_F(F_AccontiTest, ADepositChangedIsAskedAboutByEveryWayOut)
{
    const std::int32_t p = archivio.prenotazione(4, giorno(2, 3, 2025));
    acconto(p, giorno(2, 7, 2025), "Caparra", 100);
    acconto(p, giorno(3, 7, 2025), "Bonifico", 50);
    F_Acconti &f = acconti(p);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    vm::test::provaUscitaElenco(dialogs,
                                {f.RigheArt, f.Descrizione, QStringLiteral(" confermata"), nullptr, f.Fine, Answer::Yes,
                                 QStringLiteral("si stà aggiornando un movimento già esistente")},
                                [](ui::FlexGrid &g, int riga) { click(g, riga, 3); });
    EXPECT_FALSE(forms.isLoaded<F_Acconti>());
    // Bonifico, second by key, is the deposit that was changed, and its date and amount are stored
    // as they were.
    EXPECT_EQ(depositi(), (QStringList{"02/07/2025|Caparra|100|Falso", "03/07/2025|Bonifico confermata|50|Falso"}))
        << "the list shows the latest first";
}

} // namespace

} // namespace vm::bookings::test
