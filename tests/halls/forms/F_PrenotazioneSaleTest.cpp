/*
 * Drives the hall booking window through its boxes, grids and buttons and compares what it shows
 * with what the archive then holds. A test opens the window with apri(), queues the answers to the
 * message boxes and then clicks, because the boxes come up during the click. Rows of other
 * bookings are inserted straight into the archive, so the window meets them only when it reads or
 * checks. The fixture also registers the bookings forms, since the deposits form opened from the
 * window comes from there.
 */
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include "support/Operatore.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Acconti.h"

#include "core/Clock.h"
#include "shared/StatoGlobale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

class F_PrenotazioneSaleTest : public PrenotazioneSaleFormTest
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleFormTest::SetUp();
        bookings::BookingsForms::registerIn(prenotazioni, commands);
        // Recomputes the hall window's totals on behalf of the bookings forms. The window is
        // looked up at each call rather than kept, so a call with no window loaded does nothing.
        prenotazioni.calcolatotaliSale = [this] {
            if (auto *f = forms.find<F_PrenotazioneSale>())
                f->calcolatotali();
        };
    }

    // The focus comes first because entering a box selects its text once the events are handled;
    // typing sooner would add to the old text. A "\r" in the text is typed as Enter.
    static void digita(QWidget *campo, const QString &testo)
    {
        campo->setFocus();
        settle(); // the box's text selected on entry
        QTest::keyClicks(campo, testo);
    }

    static void doppioClic(ui::FlexGrid &g, int riga, int colonna)
    {
        mouse(g, QEvent::MouseButtonPress, riga, colonna, Qt::LeftButton);
        mouse(g, QEvent::MouseButtonRelease, riga, colonna, Qt::NoButton);
        mouse(g, QEvent::MouseButtonDblClick, riga, colonna, Qt::LeftButton);
        mouse(g, QEvent::MouseButtonRelease, riga, colonna, Qt::NoButton);
    }

    // A hall row typed into the entry line and put into the grid with ">>".
    static void sala(F_PrenotazioneSale &f, const QString &dal, const QString &al, const QString &da, const QString &a, const QString &prezzo)
    {
        // Dates, times, price and VAT are set on each call, so what an earlier row left in those
        // boxes does not count. The hall stays the same, so two rows clash by their dates and
        // times alone. Empty times give a row without hours.
        f.CodiceTipologia->setEditText(QStringLiteral("SALA1"));
        f.Dal->setText(dal);
        f.Al->setText(al);
        f.DaOra->setText(da);
        f.AOra->setText(a);
        f.PrezzoSala->setText(prezzo);
        f.IvaSala->setText(QStringLiteral("22"));
        f.InsSala->click();
    }

    static QStringList colonna(const ui::FlexGrid &g, int c)
    {
        QStringList out;
        // Starts at 1 because row 0 is the heading, so a grid without entries gives an empty list.
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, c);
        return out;
    }

    int conta(const QString &sql) const { return int(archivio.db().openRecordset(sql).value(0).toLong()); }

    // Stores another booking's header without movements and returns its key. The date text must be
    // a valid one, since the parsed result is dereferenced at once.
    std::int32_t testata(int numero, const QString &data) const
    {
        return archivio.riga(QStringLiteral("TabellaPrenotazioniSale"),
                             {{"NumeroPrenotazione", numero}, {"DataPrenotazione", *DateTime::parse(data)}, {"RagSociale", "X"}});
    }

    bookings::BookingsContext prenotazioni{forms, dialogs, archivio.stato, errori, avvisi};
};

TEST_F(F_PrenotazioneSaleTest, ANewBookingProposesTheNextNumberAndRefusesWhatNeedsASavedOne)
{
    // The proposed number is the highest of the booking year plus one: 7 gives 8. The 30 belongs
    // to 2025 and does not count, and the 3 changes nothing though it is stored last.
    for (int n : {1, 2, 7, 0})
        testata(n, QStringLiteral("05/02/2026"));
    testata(30, QStringLiteral("05/02/2025"));
    const std::int32_t ultima = testata(3, QStringLiteral("06/02/2026"));

    F_PrenotazioneSale &f = apri();
    EXPECT_EQ(f.Label10->text(), QStringLiteral("Intervalli da: 1 Ora"));
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("8"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.Griglia->rows(), 1);
    EXPECT_TRUE(f.Command5->isEnabled()) << "the planning is plugged in";

    dialogs.expectMessage(QStringLiteral("Attenzione nessuna prenotazione da cancellare!"));
    f.Cancella->click();
    dialogs.expectMessage(QStringLiteral("Attenzione! Prima di inserire un acconto è necessario registrare la prenotazione."));
    f.Command6->click();
    EXPECT_FALSE(forms.isLoaded<bookings::F_Acconti>());

    for (QPushButton *b : {f.Avanti, f.Indietro}) {
        f.Nuovo->click();
        b->click();
        EXPECT_EQ(f.Indice->text(), QString::number(ultima)) << b->objectName().toStdString();
    }
    f.Avanti->click();
    EXPECT_EQ(f.Indice->text(), QString::number(ultima)) << "at the end nothing is loaded";
    f.Indietro->click();
    // Stepping goes by key, not by date: the booking before ultima is the 30 of 2025, stored just
    // before it though its date is the oldest.
    EXPECT_EQ(f.Indice->text(), QString::number(ultima - 1));

    // A number of another booking of the booking date's year is refused; of another year not.
    f.Nuovo->click();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    f.NumeroPrenotazione->setText(QStringLiteral("30"));
    f.DataPrenotazione->setText(QStringLiteral("01/01/2025"));
    dialogs.expectMessage(QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero"));
    f.Registra->click();
    f.DataPrenotazione->setText(QStringLiteral("01/01/2026"));
    // The same number dated the first day of 2026 is accepted, since that year has no 30 yet. It
    // becomes the second row with that number, hence the 2 below.
    f.Registra->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale WHERE NumeroPrenotazione = 30")), 2);
}

TEST_F(F_PrenotazioneSaleTest, TheOperatorBooksHallsExtrasAndContactsAndTheTotalTakesTheDiscount)
{
    F_PrenotazioneSale &f = apri();
    digita(f.Cognome, QStringLiteral("Rossi"));
    digita(f.Nome, QStringLiteral("Mario"));
    sala(f, QStringLiteral("01/06/2026"), QStringLiteral("01/06/2026"), QStringLiteral("10.00"), QStringLiteral("12.00"),
         QStringLiteral("400,00"));
    // Touching slots go in; an overlapping one of the grid is refused.
    sala(f, QStringLiteral("01/06/2026"), QStringLiteral("01/06/2026"), QStringLiteral("12.00"), QStringLiteral("14.00"),
         QStringLiteral("600,00"));
    // 11.00 to 13.00 cuts into both rows above, which only touch each other at 12.00. The refused
    // row adds nothing, so the halls stay at 400 + 600 = 1.000,00.
    dialogs.expectMessage(QStringLiteral("Attenzione il periodo è già impegnato da una prenotazione"));
    sala(f, QStringLiteral("01/06/2026"), QStringLiteral("01/06/2026"), QStringLiteral("11.00"), QStringLiteral("13.00"),
         QStringLiteral("1,00"));
    f.Command2->click();
    EXPECT_EQ(colonna(*f.Griglia, ColonneSale::IndiceRiga), (QStringList{"1", "2"}));
    EXPECT_EQ(f.TotaleSalePrenotate->text(), QStringLiteral("1.000,00"));

    f.Data->setText(QStringLiteral("01/06/2026"));
    f.Tipo->setEditText(QStringLiteral("BAR"));
    f.Descrizione->setEditText(QStringLiteral("Coffee break"));
    f.Qta->setText(QStringLiteral("2"));
    f.Prezzo->setText(QStringLiteral("200,00"));
    // Enter in the VAT box puts the extra into the grid. The price is that of the whole line:
    // quantity 2 with 200,00 adds 200,00, not 400,00.
    digita(f.Iva, QStringLiteral("10\r"));
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("200,00"));

    f.Abbuono->setFocus();
    // The typed point becomes a comma at once, while the two decimals come on leaving the box. The
    // total is then 1.000 + 200 - 50,50 = 1.149,50.
    QTest::keyClicks(f.Abbuono, QStringLiteral("50.5"));
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("50,5"));
    f.Contatto->setFocus(); // leaving the discount
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("50,50"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("1.149,50"));

    for (const char *c : {"A", "B", "C"}) {
        digita(f.Contatto, QString::fromLatin1(c) + u'\r');
        EXPECT_TRUE(f.Telefono->hasFocus());
        QTest::keyClicks(f.Telefono, QStringLiteral("0541\r"));
    }
    // A contact taken out and given up with "C" is back in its place; one left out is not saved.
    doppioClic(*f.GrigliaRiferimenti, 2, 3);
    EXPECT_EQ(f.Contatto->text(), QStringLiteral("B"));
    EXPECT_EQ(colonna(*f.GrigliaRiferimenti, 3), (QStringList{"A", "C"}));
    f.Command4->click();
    EXPECT_EQ(colonna(*f.GrigliaRiferimenti, 3), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(f.Contatto->text(), QString());
    doppioClic(*f.GrigliaRiferimenti, 2, 3);
    EXPECT_EQ(colonna(*f.GrigliaRiferimenti, 3), (QStringList{"A", "C"}));
    // With B taken out, C moves from position 3 to 2, so the numbers saved have no gap.
    EXPECT_EQ(colonna(*f.GrigliaRiferimenti, 2), (QStringList{"1", "2"}));

    f.Registra->click();
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_NE(f.Indice->text().toInt(), 0);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, Contatto FROM TabellaRiferimentiPrenotazioneSale ORDER BY IndiceRiga")),
              (QStringList{"1|A", "2|C"}));
    // Positions run separately for each kind of movement: the extra has number 1 beside a hall row
    // that has number 1 as well.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Tipo, IndiceRiga, Avere FROM TabellaMovimentiSale ORDER BY Tipo, IndiceRiga")),
              (QStringList{"Accessori|1|200", "PrenotazioneSala|1|400", "PrenotazioneSala|2|600"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, Abbuono, RagSociale FROM TabellaPrenotazioniSale")),
              QStringList{"1149,5|50,5|Rossi Mario"});
    EXPECT_EQ(f.Totale->text(), QStringLiteral("1.149,50")) << "from the stored lines";

    // Saved again with a No to the question: nothing changes.
    f.Cognome->setEditText(QStringLiteral("Bianchi"));
    f.RagSociale->setEditText(QString());
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::No);
    f.Registra->click();
    // No card for Bianchi exists, so the question comes before the customer is written, not just
    // before the booking.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche WHERE Cognome = 'Bianchi'")), 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM TabellaPrenotazioniSale")), QStringList{"Rossi Mario"});
}

// The hall is free when the row enters the grid and taken by the time of the save, so the save has
// to check the archive again and cannot rely on the check made at the insertion.
TEST_F(F_PrenotazioneSaleTest, ASlotTakenByAnotherBookingRefusesTheSaveAndWritesNothing)
{
    F_PrenotazioneSale &f = apri();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    sala(f, QStringLiteral("01/06/2026"), QStringLiteral("03/06/2026"), QString(), QString(), QStringLiteral("100,00"));
    ASSERT_EQ(f.Griglia->rows(), 2);
    // Meanwhile another workstation books the hall on 03/06.
    const std::int32_t altra = testata(5, QStringLiteral("01/03/2026"));
    // The other row takes 15.00 to 16.00 from 03/06 to 05/06. The window's row has no hours and so
    // holds the whole of 03/06, which is enough to clash.
    archivio.riga(QStringLiteral("TabellaMovimentiSale"), {{"IndicePrenotazioneAssociata", altra},
                                                          {"Tipo", "PrenotazioneSala"},
                                                          {"CodiceTipologia", "SALA1"},
                                                          {"Dal", DateTime::fromDate(2026, 6, 3)},
                                                          {"Al", DateTime::fromDate(2026, 6, 5)},
                                                          {"DaOra", DateTime::fromTime(15, 0)},
                                                          {"AOra", DateTime::fromTime(16, 0)}});
    // Counted before the save, to show that a refused save leaves no new customer card behind.
    const int anagrafiche = conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche"));
    dialogs.expectMessage(QStringLiteral("Attenzione il periodo è già impegnato da una prenotazione"));
    f.Registra->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")), anagrafiche);
    EXPECT_TRUE(f.Indice->text().isEmpty());
    EXPECT_EQ(notice(), QString());
}

TEST_F(F_PrenotazioneSaleTest, DepositsGiveTheTotalAndADeletionTakesThemWithTheBooking)
{
    F_PrenotazioneSale &f = apri();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    sala(f, QStringLiteral("01/06/2026"), QStringLiteral("01/06/2026"), QString(), QString(), QStringLiteral("500,00"));
    f.Registra->click();
    const std::int32_t indice = f.Indice->text().toInt();
    ASSERT_NE(indice, 0);
    archivio.riga(QStringLiteral("TabellaMovimentiSale"),
                  {{"IndicePrenotazioneAssociata", indice}, {"Tipo", "Acconto"}, {"Dare", 100.0}, {"Data", DateTime::fromDate(2026, 3, 10)}});

    // The deposits form, shown modally, closed by the operator: the total follows at once.
    QTimer::singleShot(50, &forms, [this] { forms.find<bookings::F_Acconti>()->Fine->click(); });
    f.Command6->click();
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioniSale")), QStringList{"100"});

    // The delete needs two confirmations. A No to the second keeps both movements, the hall row
    // and the deposit.
    dialogs.expectMessage(QStringLiteral("cancellerà la prenotazione e tutti i movimenti associati")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::No);
    f.Cancella->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSale")), 2);

    dialogs.expectMessage(QStringLiteral("cancellerà la prenotazione e tutti i movimenti associati")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
    f.Cancella->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSale")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), 0);
    EXPECT_TRUE(f.Indice->text().isEmpty());
    // With the table empty again, the proposed number starts from 1.
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("1"));
}

TEST_F(F_PrenotazioneSaleTest, AReadOnlyUserCannotSaveDeleteOrOpenTheDeposits)
{
    // The rights are set before apri(), because the buttons must already be disabled when it
    // returns.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("mario");
    archivio.stato.permessi.PermessoSaleSoloLettura = true;
    archivio.stato.permessi.PermessoPlanningSale = true;
    F_PrenotazioneSale &f = apri();
    for (QPushButton *b : {f.Registra, f.Cancella, f.Command6})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    dialogs.expectMessage(QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.")).icon(Icon::Critical);
    // A click on a disabled button does nothing in Qt, so the handler is called directly to reach
    // its own check.
    f.Registra_Click(); // the handler checks the right too, and says so
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), 0);
}

TEST_F(F_PrenotazioneSaleTest, AHallRowIsPricedDayByDayAndCheckedBySlot)
{
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 250, 10);
    // Another booking's row without times blocks the hall on each of its days.
    const std::int32_t altra = testata(5, QStringLiteral("01/03/2026"));
    archivio.riga(QStringLiteral("TabellaMovimentiSale"), {{"IndicePrenotazioneAssociata", altra},
                                                          {"Tipo", "PrenotazioneSala"},
                                                          {"CodiceTipologia", "SALA1"},
                                                          {"Dal", DateTime::fromDate(2026, 7, 1)},
                                                          {"Al", DateTime::fromDate(2026, 7, 2)}});
    F_PrenotazioneSale &f = apri();
    f.Listino->setEditText(QStringLiteral("Standard"));
    f.Evento->setEditText(QStringLiteral("Convegno"));
    // The six digits are completed to 01/06/2026 once the box is left.
    digita(f.Dal, QStringLiteral("010626"));
    digita(f.Al, QStringLiteral("02/06/2026"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/06/2026"));
    // Choosing the hall fills in the row, so price list, event and dates have to be in place
    // before it. 250 a day over 01/06 and 02/06 gives 500,00, and the VAT of 10 comes from the
    // same price.
    vm::test::scegli(f.CodiceTipologia, QStringLiteral("SALA1"), vm::test::Con::Mouse);
    EXPECT_EQ(f.NroPersoneSala->text(), QStringLiteral("50"));
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("500,00"));
    EXPECT_EQ(f.IvaSala->text(), QStringLiteral("10"));

    digita(f.DaOra, QStringLiteral("22"));
    digita(f.AOra, QStringLiteral("2"));
    f.Pranzi->setFocus();
    EXPECT_EQ(f.DaOra->text(), QStringLiteral("22.00"));
    // 22.00 to 2.00 ends before it starts; a slot is not taken to run past midnight, so the row is
    // refused.
    dialogs.expectMessage(QStringLiteral("Attenzione inserire correttamente l'ora"));
    f.InsSala->click();
    EXPECT_EQ(f.Griglia->rows(), 1);

    f.DaOra->setText(QStringLiteral("10.00"));
    f.AOra->setText(QStringLiteral("12.00"));
    f.Dal->setText(QStringLiteral("02/07/2026"));
    f.Al->setText(QStringLiteral("03/07/2026"));
    // 02/07 is the last day of the other booking, whose row has no hours, so even 10.00 to 12.00
    // clashes. Moved to start on 03/07, the same row finds the hall free and goes in.
    dialogs.expectMessage(QStringLiteral("Attenzione il periodo è già impegnato da una prenotazione"));
    f.InsSala->click();
    f.Dal->setText(QStringLiteral("03/07/2026"));
    f.InsSala->click();
    EXPECT_EQ(f.Griglia->rows(), 2);
}

} // namespace

} // namespace vm::halls::test
