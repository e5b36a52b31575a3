// The hall booking window as the operator fills it: the hall row's keys, lists and colours, the customer
// found in the registry, the town lookup, the extras picked from the price list and the highlight of a
// clicked row.
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include "support/Operatore.h"

#include "guests/forms/RicercaComune.h"

#include "core/Clock.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"
#include "ui/Colours.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vm::halls::test {

namespace {

using vm::test::Con;

// Plays the operator on an open hall booking window and checks what its boxes, lists, colours,
// grids and stored rows hold afterwards. What the window is to load goes into the archive before
// apri(), which returns the window the rest of the test works on. entra moves the focus, tasti and
// invio send keys to the widget given, and settle() after them lets the window finish reacting
// before a check reads it. A message is announced to dialogs before the step that raises it,
// because the window shows it in the middle of that step.
class F_PrenotazioneSaleCampiTest : public PrenotazioneSaleFormTest
{
protected:
    // The focus into a box, as a click or Tab gives it, and the keys typed there.
    static void entra(QWidget *campo)
    {
        // A QLineEdit reached by Tab selects its text, so keys typed next replace it instead of
        // adding to it. A box that already holds the focus gets no new focus event: to enter it
        // again, the focus must first have gone elsewhere.
        campo->setFocus(Qt::TabFocusReason);
        settle();
    }
    static void tasti(QWidget *campo, const QString &testo)
    {
        QTest::keyClicks(campo, testo);
        settle();
    }
    // Enter goes straight to the widget given, whether or not it holds the focus. A chain of these
    // calls proves nothing about the path by itself; the hasFocus checks after it do.
    static void invio(QWidget *campo)
    {
        QTest::keyClick(campo, Qt::Key_Return);
        settle();
    }

    // The entries in order, empty ones included, so an expected list must also spell out the empty
    // entries that follow a short search.
    static QStringList voci(const QComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    // Address and telephone are the same for every customer made here. The save test changes one
    // in the form and the other in the archive, and tells the results apart from these starting
    // values.
    std::int32_t cliente(const QString &codice, const QString &cognome, const QString &nome, const QString &ragSociale) const
    {
        return archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", codice},
                                                                    {"Cognome", cognome},
                                                                    {"Nome", nome},
                                                                    {"RagSociale", ragSociale},
                                                                    {"Indirizzo", QStringLiteral("Via Po 1")},
                                                                    {"Telefono", QStringLiteral("0541 1")}});
    }
};

TEST_F(F_PrenotazioneSaleCampiTest, EnterLeadsThroughTheHallRowAndTheListsPricesShowHighlighted)
{
    // 22 differs from the 10 of the price list, so the checks on IvaSala can tell which of the two
    // filled it: 10 after pricing, 22 on entering the empty box.
    archivio.stato.configurazione.IvaPrenotazioniSale = 22;
    // The later totals come from these rows: 250 a day for the hall, plus 25 for each lunch.
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 250, 10);
    dati.pasti(QStringLiteral("Standard"), QStringLiteral("Convegno"), 5, 25, 35);
    F_PrenotazioneSale &f = apri();
    // Read before a price is shown: the plain background that the rate box and a typed price are
    // compared with later.
    const int finestra = sfondo(f.Dal);

    scegli(f.Listino, QStringLiteral("Standard"));
    tasti(f.Listino, QStringLiteral("xy"));
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("Standard")) << "letters are discarded in a list";
    invio(f.Listino);
    ASSERT_TRUE(f.CodiceTipologia->hasFocus());
    scegli(f.CodiceTipologia, QStringLiteral("SALA1"));
    EXPECT_EQ(f.NroPersoneSala->text(), QStringLiteral("50"));
    EXPECT_EQ(sfondo(f.CodiceTipologia), 0x102030) << "the hall's colour";
    invio(f.CodiceTipologia);
    scegli(f.Evento, QStringLiteral("Convegno"));
    invio(f.Evento);
    ASSERT_TRUE(f.Dal->hasFocus());
    EXPECT_EQ(f.Dal->text(), QStringLiteral("10/03/2026")) << "today proposed";
    // Six digits are enough: Enter puts in the slashes and the century.
    tasti(f.Dal, QStringLiteral("010626"));
    invio(f.Dal);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/06/2026"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("01/06/2026")) << "the first day proposed";
    invio(f.Al);
    // Leaving Al with the proposal re-priced the row: the list's values stand highlighted.
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("250,00"));
    EXPECT_EQ(f.PrezzoPranzo->text(), QStringLiteral("25,00"));
    // The highlight concerns the four prices; the rate box stays plain although the list supplies
    // the rate as well.
    for (QLineEdit *e : {f.PrezzoSala, f.PrezzoColazione, f.PrezzoPranzo, f.PrezzoCena})
        EXPECT_EQ(sfondo(e), 0xFCE8E2) << e->objectName().toStdString();
    EXPECT_EQ(sfondo(f.IvaSala), finestra);

    // The hour is padded to two digits and the lone minute digit is not kept, so 9.3 becomes
    // 09.00.
    tasti(f.DaOra, QStringLiteral("9.3"));
    invio(f.DaOra);
    EXPECT_EQ(f.DaOra->text(), QStringLiteral("09.00"));
    tasti(f.AOra, QStringLiteral("12"));
    for (QLineEdit *e : {f.AOra, f.NroPersonePrenotazioneSala, f.Colazioni, f.PrezzoColazione})
        invio(e);
    ASSERT_TRUE(f.Pranzi->hasFocus());
    // After the 4 the price is 250 + 4 × 25 = 350, after the 0 it is 250 + 40 × 25 = 1.250: worked
    // out anew from the list, not added to the price shown.
    tasti(f.Pranzi, QStringLiteral("40"));
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("1.250,00")) << "each key re-prices";
    for (QLineEdit *e : {f.Pranzi, f.PrezzoPranzo, f.Cene, f.PrezzoCena})
        invio(e);
    ASSERT_TRUE(f.PrezzoSala->hasFocus());
    tasti(f.PrezzoSala, QStringLiteral("1200"));
    EXPECT_EQ(sfondo(f.PrezzoSala), finestra) << "a typed price loses the highlight";
    invio(f.PrezzoSala);
    EXPECT_EQ(f.IvaSala->text(), QStringLiteral("10")) << "the list's rate stands";
    // Enter on the rate, the last box of the row, inserts it without a click on InsSala. Row 0 of
    // the grid is its heading, so one hall makes two rows.
    invio(f.IvaSala);
    ASSERT_EQ(f.Griglia->rows(), 2);
    EXPECT_EQ(f.Griglia->textMatrix(1, ColonneSale::Avere), QStringLiteral("1.200,00"));
    EXPECT_EQ(f.Griglia->textMatrix(1, ColonneSale::AOra), QStringLiteral("12.00"));
    EXPECT_TRUE(f.CodiceTipologia->hasFocus());

    // An empty rate takes the configured one on entry; Backspace empties the event and re-prices.
    entra(f.IvaSala);
    EXPECT_EQ(f.IvaSala->text(), QStringLiteral("22"));
    // Hall, event and first day have to be there again for the new last day to find a price.
    // Listino is left as it was chosen at the start.
    f.CodiceTipologia->setEditText(QStringLiteral("SALA1"));
    f.Dal->setText(QStringLiteral("01/06/2026"));
    f.Al->setText(QStringLiteral("01/06/2026"));
    f.Evento->setEditText(QStringLiteral("Convegno"));
    // A day chosen on the calendar re-prices; a cancelled calendar changes nothing.
    QTimer::singleShot(0, &forms, [this] {
        auto *calendario = forms.find<shared::F_Calendario>();
        ASSERT_NE(calendario, nullptr);
        calendario->Datasel->setText(QStringLiteral("02/06/2026"));
        calendario->Command1->click();
    });
    // The double click returns after the calendar has closed; that is why the presses in it are
    // queued first, to run while it is open.
    QTest::mouseDClick(f.Al, Qt::LeftButton);
    EXPECT_EQ(f.Al->text(), QStringLiteral("02/06/2026"));
    // Two days, 01/06 and 02/06, at 250 each, with no lunches left over from the row inserted
    // before.
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("500,00"));
    QTimer::singleShot(0, &forms, [this] { forms.find<shared::F_Calendario>()->Command2->click(); });
    QTest::mouseDClick(f.Al, Qt::LeftButton);
    EXPECT_EQ(f.Al->text(), QStringLiteral("02/06/2026"));
    // A price that is not in the list, so that finding the box empty below shows the re-pricing
    // cleared it.
    f.PrezzoSala->setText(QStringLiteral("9,00"));
    entra(f.Evento);
    // One Backspace drops the whole event, not just its last letter.
    QTest::keyClick(f.Evento, Qt::Key_Backspace);
    EXPECT_EQ(f.Evento->currentText(), QString());
    EXPECT_EQ(f.PrezzoSala->text(), QString()) << "no price for an empty event";
}

TEST_F(F_PrenotazioneSaleCampiTest, TheCustomerIsFoundByNameOrCodeAndOnlyWhatChangesGoesBack)
{
    const std::int32_t rossi =
        cliente(QStringLiteral("7"), QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("Rossi Mario"));
    cliente(QStringLiteral("8"), QStringLiteral("ROSSINI"), QStringLiteral("Anna"), QStringLiteral("Rossini Anna"));
    // Bianchi comes before "ros" in the alphabet and must stay out of the list.
    cliente(QStringLiteral("9"), QStringLiteral("Bianchi"), QString(), QStringLiteral("Bianchi"));
    F_PrenotazioneSale &f = apri();

    entra(f.Cognome);
    tasti(f.Cognome, QStringLiteral("ros"));
    // Every surname from the typed text on, letter case ignored; six empty entries fill the list.
    EXPECT_EQ(voci(f.Cognome), (QStringList{"Rossi - Mario", "ROSSINI - Anna", "", "", "", "", "", ""}));
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("ros")) << "the search keeps the typed text";
    // Picking an entry brings in the whole customer: "Rossi - Mario" is cut back to the surname,
    // and the index of the registry row is set.
    scegli(f.Cognome, QStringLiteral("Rossi - Mario"));
    EXPECT_EQ(f.IndiceCliente->currentText(), QString::number(rossi));
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Po 1"));
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("7"));

    // An empty entry empties the customer; a code finds it again, an unknown code changes nothing.
    scegli(f.Cognome, QString());
    EXPECT_EQ(f.RagSociale->currentText(), QString());
    EXPECT_EQ(f.IndiceCliente->currentText(), QString());
    entra(f.CodiceAnagrafica);
    // The unknown code stays as typed and Enter still moves on to RagSociale, so the next entra on
    // this box is a real entry.
    tasti(f.CodiceAnagrafica, QStringLiteral("99"));
    invio(f.CodiceAnagrafica);
    EXPECT_TRUE(f.RagSociale->hasFocus());
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("99"));
    f.CodiceAnagrafica->setText(QStringLiteral("7"));
    entra(f.CodiceAnagrafica);
    invio(f.CodiceAnagrafica);
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(f.IndiceCliente->currentText(), QString::number(rossi));

    // The VAT number and the tax code are checked without holding the operator.
    entra(f.Piva);
    tasti(f.Piva, QStringLiteral("123"));
    // Announced here because the check runs as the focus leaves Piva, in the step that follows.
    // The focus moves on all the same.
    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva")).icon(ui::Icon::Exclamation);
    entra(f.CodiceFiscale);
    // By the tax code's rule the first fifteen characters sum to 98, and 98 mod 26 = 20 calls for
    // U, so the final V is wrong. Backspace leaves fifteen characters, an unfinished code, and the
    // colour goes.
    tasti(f.CodiceFiscale, QStringLiteral("RSSMRA80A01H501V"));
    EXPECT_EQ(sfondo(f.CodiceFiscale), 0xC0C0FF);
    QTest::keyClick(f.CodiceFiscale, Qt::Key_Backspace);
    EXPECT_NE(sfondo(f.CodiceFiscale), 0xC0C0FF);
    // Emptied so that the wrong values take no part in the save below.
    f.Piva->clear();
    f.CodiceFiscale->clear();

    // The registry changes the telephone meanwhile; the form changes the address: both stay.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagrafiche SET Telefono = '0541 2', Note "
                                         "= 'nuove' WHERE Indice = ?"),
                          {rossi});
    // The form still holds the telephone it loaded, 0541 1. Writing back every box would undo the
    // 0541 2 just stored; writing only the changed ones keeps it and adds the new address.
    f.Indirizzo->setText(QStringLiteral("Via Roma 3"));
    f.Registra->click();
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indirizzo, Telefono, Note FROM "
                                            "TabellaAnagrafiche WHERE Indice = %1")
                                 .arg(rossi)),
              QStringList{"Via Roma 3|0541 2|nuove"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceCliente, CodiceAnagrafica "
                                            "FROM TabellaPrenotazioniSale")),
              QStringList{QStringLiteral("%1|7").arg(rossi)});
}

TEST_F(F_PrenotazioneSaleCampiTest, TheTownIsProposedAndACodeOfAnotherCustomerRefusesTheSave)
{
    // 47921 belongs to one town and 47020 to two, a postcode for each way of answering: the single
    // proposal in CittaV and the list in CittaVL.
    for (const auto &[comune, provincia, cap] :
         {std::tuple{"Rimini", "RN", "47921"}, std::tuple{"Longiano", "FC", "47020"}, std::tuple{"Roncofreddo", "FC", "47020"}})
        archivio.riga(
            QStringLiteral("TabellaCodiciComuni"),
            {{"Comune", QString::fromLatin1(comune)}, {"Provincia", QString::fromLatin1(provincia)}, {"Cap", QString::fromLatin1(cap)}});
    cliente(QStringLiteral("7"), QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("Rossi Mario"));
    F_PrenotazioneSale &f = apri();
    guests::RicercaComune &comune = *f.ricercaComune;
    f.Indirizzo->setText(QStringLiteral("Via Po 1")); // not in capitals: the towns as stored

    entra(f.Cap);
    tasti(f.Cap, QStringLiteral("47921"));
    ASSERT_FALSE(comune.CittaV->isHidden());
    EXPECT_EQ(comune.CittaV->text(), QStringLiteral("Rimini"));
    // Enter in the postcode box accepts the proposal and fills town and province together.
    invio(f.Cap);
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Rimini"));
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("RN"));
    EXPECT_TRUE(f.Citta->hasFocus());

    // Two towns of a postcode: the list, and the town picked from it goes on to the VAT number.
    f.Citta->clear();
    f.Provincia->clear();
    f.Cap->clear();
    entra(f.Cap);
    tasti(f.Cap, QStringLiteral("47020"));
    ASSERT_FALSE(comune.CittaVL->isHidden());
    EXPECT_EQ(comune.CittaVL->count(), 2);
    // The first Down, sent to the postcode box, leads into the list; the second, sent to the list,
    // reaches Roncofreddo. These keys bypass the helpers, so settle() is called by hand before the
    // checks.
    QTest::keyClick(f.Cap, Qt::Key_Down);
    QTest::keyClick(comune.CittaVL, Qt::Key_Down);
    QTest::keyClick(comune.CittaVL, Qt::Key_Return);
    settle();
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Roncofreddo"));
    EXPECT_TRUE(f.Piva->hasFocus());

    // A new customer typed with the code of a stored one: told, and nothing is written.
    f.Cognome->setEditText(QStringLiteral("Verdi"));
    f.CodiceAnagrafica->setText(QStringLiteral("7"));
    dialogs.expectMessage(QStringLiteral("Codice anagrafica già utilizzato da: Rossi Mario"));
    f.Registra->click();
    EXPECT_TRUE(f.CodiceAnagrafica->hasFocus());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), QStringList{"0"});
    // The one row is the Rossi stored at the start: the new customer is refused together with the
    // booking, not written ahead of it.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")), QStringList{"1"});
    EXPECT_EQ(notice(), QString());
}

TEST_F(F_PrenotazioneSaleCampiTest, ExtrasArePickedFromThePriceListAndFilteredByType)
{
    for (const auto &[tipo, descrizione, prezzo, iva] :
         {std::tuple{"BAR", "Caffè", 3.5, 10.0}, std::tuple{"BAR", "Acqua", 1.0, 10.0}, std::tuple{"SPA", "Massaggio", 50.0, 22.0}})
        archivio.riga(
            QStringLiteral("TabellaListinoAccessori"),
            {{"Tipo", QString::fromUtf8(tipo)}, {"Descrizione", QString::fromUtf8(descrizione)}, {"Prezzo", prezzo}, {"Iva", iva}});
    // A stored booking with one BAR extra gives the grid a row to start from and the filter a type
    // to offer.
    const std::int32_t p =
        archivio.riga(QStringLiteral("TabellaPrenotazioniSale"),
                      {{"NumeroPrenotazione", 1}, {"DataPrenotazione", DateTime::fromDate(2026, 3, 1)}, {"RagSociale", "X"}});
    archivio.riga(QStringLiteral("TabellaMovimentiSale"), {{"IndicePrenotazioneAssociata", p},
                                                           {"Tipo", "Accessori"},
                                                           {"IndiceRiga", 1},
                                                           {"Data", DateTime::fromDate(2026, 3, 1)},
                                                           {"TipoAccessorio", "BAR"},
                                                           {"Descrizione", "Acqua"},
                                                           {"Qta", 1.0},
                                                           {"Avere", 1.0},
                                                           {"Iva", 10.0}});
    // Handed over before apri(), so that the window opens on this booking.
    archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = p;
    F_PrenotazioneSale &f = apri();

    entra(f.Tipo);
    // One entry for each row of the price list, so BAR appears twice.
    EXPECT_EQ(voci(f.Tipo), (QStringList{"SPA", "BAR", "BAR"}));
    entra(f.TipoSel);
    // The filter offers the type of the extra booked; SPA, in the price list but not in this
    // booking, stays out.
    EXPECT_EQ(voci(f.TipoSel), (QStringList{"BAR", "", "", "", "", "", "", ""}));

    entra(f.Data);
    EXPECT_EQ(f.Data->text(), QStringLiteral("10/03/2026"));
    invio(f.Data);
    ASSERT_TRUE(f.Tipo->hasFocus());
    tasti(f.Tipo, QStringLiteral("BAR"));
    invio(f.Tipo);
    // The list starts at the typed text within the chosen type: Acqua comes before B and Massaggio
    // is of type SPA, so Caffè alone is left.
    tasti(f.Descrizione, QStringLiteral("B"));
    EXPECT_EQ(voci(f.Descrizione), (QStringList{QStringLiteral("Caffè"), "", "", "", "", "", "", ""}));
    scegli(f.Descrizione, QStringLiteral("Caffè"));
    EXPECT_EQ(f.Iva->text(), QStringLiteral("10"));
    invio(f.Descrizione);
    EXPECT_EQ(f.Qta->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("3,50"));
    // The 0 replaces the proposed 1 and gives a zero quantity, not 10.
    tasti(f.Qta, QStringLiteral("0"));
    dialogs.expectMessage(QStringLiteral("Valorizzare campo Qtà"));
    f.Ins->click();
    EXPECT_EQ(f.RigheArt->rows(), 2);
    EXPECT_TRUE(f.Qta->hasFocus());
    // The focus is already in Qta, with the 0 still there; without the selection the 2 would join
    // it instead of replacing it.
    f.Qta->selectAll();
    tasti(f.Qta, QStringLiteral("2"));
    // 2 × 3,50 from the price list.
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("7,00"));
    invio(f.Qta);
    invio(f.Prezzo);
    invio(f.Iva);
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(2, ColonneAccessori::Prezzo), QStringLiteral("7,00"));
    // The stored water at 1,00 plus the coffees at 7,00. The price column holds the amount for the
    // whole quantity, so the total adds it without multiplying again.
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("8,00"));
    EXPECT_TRUE(f.Tipo->hasFocus());
}

TEST_F(F_PrenotazioneSaleCampiTest, AClickHighlightsARowUnlessADoubleClickHasTakenOneOut)
{
    F_PrenotazioneSale &f = apri();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    // Three one-day rows, 01/06 to 03/06, become grid rows 1 to 3 under the heading.
    for (int giorno : {1, 2, 3}) {
        f.CodiceTipologia->setEditText(QStringLiteral("SALA1"));
        f.Dal->setText(QStringLiteral("0%1/06/2026").arg(giorno));
        f.Al->setText(f.Dal->text());
        f.IvaSala->setText(QStringLiteral("22"));
        f.InsSala->click();
    }
    ASSERT_EQ(f.Griglia->rows(), 4);
    // Read before a click: the colour a row must return to. The checks look at columns 3 and 7
    // while the clicks land on 4, because the highlight covers more than the clicked cell.
    const int bianco = f.Griglia->cellBackColor(1, 3);
    click(*f.Griglia, 1, 4);
    EXPECT_EQ(f.Griglia->cellBackColor(1, 3), 0xFFC0C0);
    click(*f.Griglia, 2, 4);
    EXPECT_EQ(f.Griglia->cellBackColor(1, 3), bianco);
    EXPECT_EQ(f.Griglia->cellBackColor(2, 7), 0xFFC0C0);

    // The double click takes row 3 out of the grid, leaving the heading and two rows. The release
    // that ends it is sent too, as a real mouse would.
    mouse(*f.Griglia, QEvent::MouseButtonDblClick, 3, 4, Qt::LeftButton);
    mouse(*f.Griglia, QEvent::MouseButtonRelease, 3, 4, Qt::NoButton);
    ASSERT_EQ(f.Griglia->rows(), 3);
    click(*f.Griglia, 1, 4);
    EXPECT_NE(f.Griglia->cellBackColor(1, 3), 0xFFC0C0) << "no highlight after a double click";
    // Leaving the grid and coming back lets clicks highlight again; without these two steps the
    // next click would leave the row plain, like the last one.
    entra(f.Abbuono);
    entra(f.Griglia);
    click(*f.Griglia, 1, 4);
    EXPECT_EQ(f.Griglia->cellBackColor(1, 3), 0xFFC0C0);
    f.Command2->click();
    EXPECT_EQ(f.Griglia->cellBackColor(1, 3), bianco) << "\"C\" takes the highlights off";
}

} // namespace

} // namespace vm::halls::test
