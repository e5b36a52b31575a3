/*
 * Drives the hall price list window through its boxes, grids and buttons, and checks what reaches
 * the price and meal tables. The tests put rows, halls, settings and rights into the shared
 * archive, open the window on it, act as the operator would, and read the tables back as text with
 * the columns joined by bars. Prices and meals have their own boxes, grid and buttons in the
 * window, with one search over both. Messages are announced to the dialogs object before the
 * action that raises them.
 */
#include "halls/forms/F_ListinoSale.h"

#include "HallsFormsTestSupport.h"
#include "support/NumeroNelBox.h"

#include "core/Clock.h"
#include "core/ItalianFormat.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::halls;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class ListinoSaleForm : public test::HallsFormsTest
{
protected:
    F_ListinoSale &open()
    {
        commands.open(QStringLiteral("F_ListinoSale"));
        auto *f = forms.find<F_ListinoSale>();
        EXPECT_TRUE(f);
        f->activateWindow();
        return *f;
    }
    // Ordered by Indice, so the expected lists do not depend on the order in which the database
    // happens to return rows.
    QStringList prezzi() const
    {
        return archivio.righe(QStringLiteral("SELECT Listino, CodiceTipologia, Evento, Giorno, Prezzo, Iva FROM TabellaListinoSale ORDER BY Indice"));
    }
    QStringList pasti() const
    {
        return archivio.righe(QStringLiteral("SELECT Listino, Evento, Colazione, Pranzo, Cena FROM TabellaPastiSale ORDER BY Indice"));
    }
    // Returns nothing because ASSERT_GE needs a void function. Going through -1 makes the index
    // really change: Qt sends no change signal when the index set is the current one.
    static void scegli(QComboBox *box, const QString &voce)
    {
        const int i = box->findText(voce);
        ASSERT_GE(i, 0) << voce.toStdString();
        box->setCurrentIndex(-1); // a choice from the list, even of the entry shown last
        box->setCurrentIndex(i);
    }
};

TEST_F(ListinoSaleForm, APriceIsTypedAndSavedWithAllWeekdaysAndEqualRowsAreKept)
{
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), 0x2020D0);
    archivio.stato.configurazione.IvaPrenotazioniSale = 10;
    F_ListinoSale &f = open();
    ASSERT_EQ(f.CodiceTipologia->count(), 1);

    // The same price is entered twice. The second time the list name is not typed again, as saving
    // has left it in the box.
    for (int volta = 0; volta < 2; ++volta) {
        f.Listino->setFocus();
        if (volta == 0)
            QTest::keyClicks(f.Listino, QStringLiteral("STD"));
        QTest::keyClick(f.Listino, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.CodiceTipologia);
        QTest::keyClicks(f.CodiceTipologia, QStringLiteral("X")); // chosen, not typed
        EXPECT_EQ(f.CodiceTipologia->currentText(), QString());
        scegli(f.CodiceTipologia, QStringLiteral("CONV"));
        QTest::keyClick(f.CodiceTipologia, Qt::Key_Return);
        QTest::keyClick(f.Evento, Qt::Key_Return);
        QTest::keyClick(f.Giorno, Qt::Key_Return); // no weekday
        EXPECT_EQ(f.focusWidget(), f.Prezzo);
        QTest::keyClicks(f.Prezzo, QStringLiteral("12.5"));
        EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,5"));
        QTest::keyClick(f.Prezzo, Qt::Key_Return);
        // The rate was not typed: it is the one set in the configuration above, filled in by the
        // time Return leaves the price. Return in this last box then saves the row.
        EXPECT_EQ(f.Iva->text(), QStringLiteral("10"));
        QTest::keyClick(f.Iva, Qt::Key_Return);
    }
    // No event gives an empty field, while no weekday is stored as <Tutti>. The second, equal row
    // is neither merged nor refused.
    const QString riga = QStringLiteral("STD|CONV||<Tutti>|12,5|10");
    EXPECT_EQ(prezzi(), (QStringList{riga, riga}));
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("STD")); // kept for the next price
    EXPECT_EQ(f.focusWidget(), f.CodiceTipologia);
    // Two prices and the heading row; the grid shows two decimals where the table gives 12,5.
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 5), QStringLiteral("12,50"));
    // The name was typed and not chosen, so finding it in the list shows that saving also added it
    // to the choices.
    EXPECT_EQ(f.Listino->findText(QStringLiteral("STD")), 0);
}

TEST_F(ListinoSaleForm, AZeroVatRateIsRefusedAndASelectedRowIsChangedOrDeleted)
{
    archivio.stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
    const std::int32_t indice = dati.prezzo(QStringLiteral("STD"), QStringLiteral("CONV"), QStringLiteral("Nozze"), QStringLiteral("Sabato"), 900);
    F_ListinoSale &f = open();
    // A click on a row brings it back into the boxes, so the later Ins works on that row and not
    // on a new one.
    click(*f.RigheArt, 1, 1);
    EXPECT_EQ(f.Giorno->currentText(), QStringLiteral("Sabato"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("900,00"));
    f.Iva->setText(QStringLiteral("0"));
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire Iva!")).buttons(Buttons::Ok).icon(Icon::Critical);
    f.Ins->click();
    EXPECT_EQ(f.focusWidget(), f.Iva);
    // Nor above 100, as in the room price lists.
    const QStringList prima = prezzi();
    vm::test::digitaNumero(f.Iva, QStringLiteral("100000"));
    dialogs.expectMessage(QStringLiteral("«100000» nel campo Iva non è ammesso: scrivere un numero da 0 a 100.")).icon(Icon::Critical);
    f.Ins->click();
    EXPECT_EQ(f.focusWidget(), f.Iva);
    EXPECT_EQ(prezzi(), prima);

    f.Iva->setText(QStringLiteral("22"));
    f.Prezzo->setText(QStringLiteral("950"));
    const QString domanda = QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?");
    // No must leave the row as stored, at 900 and 22. The typed price stays in the box, as the
    // second press saves 950 without typing it again.
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).defaultButton(Answer::Yes).answer(Answer::No);
    f.Ins->click();
    EXPECT_EQ(prezzi(), QStringList{QStringLiteral("STD|CONV|Nozze|Sabato|900|22")});
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Ins->click();
    EXPECT_EQ(prezzi(), QStringList{QStringLiteral("STD|CONV|Nozze|Sabato|950|22")});
    // Saving clears the selection, which is why the delete just below finds no row and asks for
    // one.
    EXPECT_TRUE(f.Indice->text().isEmpty());

    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare la riga da cancellare")).icon(Icon::Critical);
    f.Command3->click();
    click(*f.RigheArt, 1, 2);
    // Still the index the row had at the start: the change was made in place and not by deleting
    // and inserting.
    EXPECT_EQ(f.Indice->text().toInt(), indice);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la riga selezionata?")).defaultButton(Answer::No).answer(Answer::Yes);
    f.Command3->click();
    EXPECT_TRUE(prezzi().isEmpty());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

TEST_F(ListinoSaleForm, TheSearchFiltersBothGridsTheMealsByListAndEventOnly)
{
    dati.prezzo(QStringLiteral("ALFA"), QStringLiteral("A1"), QStringLiteral("Nozze"), QStringLiteral("<Tutti>"), 100);
    // Each of the rows from here on misses the search by one field: 200 by hall type, 300 by list,
    // 400 by event, which leaves the one at 100. Row counts include the heading, so four prices
    // make 5 and three meals make 4.
    dati.prezzo(QStringLiteral("ALFA"), QStringLiteral("B2"), QStringLiteral("Nozze"), QStringLiteral("<Tutti>"), 200);
    dati.prezzo(QStringLiteral("BETA"), QStringLiteral("A1"), QStringLiteral("Nozze"), QStringLiteral("<Tutti>"), 300);
    dati.prezzo(QStringLiteral("ALFA"), QStringLiteral("A1"), QStringLiteral("Gala"), QStringLiteral("<Tutti>"), 400);
    dati.pasti(QStringLiteral("ALFA"), QStringLiteral("Nozze"), 1, 2, 3);
    dati.pasti(QStringLiteral("ALFA"), QStringLiteral("Gala"), 4, 5, 6);
    dati.pasti(QStringLiteral("BETA"), QStringLiteral("Nozze"), 7, 8, 9);
    dati.sala(QStringLiteral("A1"), QStringLiteral("Aula"), 0x102030);
    F_ListinoSale &f = open();
    EXPECT_EQ(f.RigheArt->rows(), 5);
    EXPECT_EQ(f.GrigliaPasti->rows(), 4);
    scegli(f.ListinoRic, QStringLiteral("ALFA"));
    scegli(f.CodiceTipologiaRic, QStringLiteral("A1"));
    scegli(f.EventoRic, QStringLiteral("Nozze"));
    f.Cerca->click();
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 5), QStringLiteral("100,00"));
    ASSERT_EQ(f.GrigliaPasti->rows(), 2); // the hall type does not filter the meals
    EXPECT_EQ(f.GrigliaPasti->textMatrix(1, 3), QStringLiteral("1,00"));
    f.CL->click();
    EXPECT_EQ(f.RigheArt->rows(), 5);
    EXPECT_EQ(f.GrigliaPasti->rows(), 4);
}

TEST_F(ListinoSaleForm, AMealPriceIsTypedWithAPointAndStoredAsANumber)
{
    // No meal row is stored, so STD and Nozze, chosen below in the meal boxes, come from this
    // price row.
    dati.prezzo(QStringLiteral("STD"), QStringLiteral("A1"), QStringLiteral("Nozze"), QStringLiteral("<Tutti>"), 100);
    F_ListinoSale &f = open();
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire un listino!")).icon(Icon::Critical);
    f.InsPasti->click();
    EXPECT_TRUE(pasti().isEmpty());

    scegli(f.ListinoPasti, QStringLiteral("STD"));
    QTest::keyClicks(f.EventoPasti, QStringLiteral("Gala")); // chosen from the list only
    EXPECT_EQ(f.EventoPasti->currentText(), QString());
    scegli(f.EventoPasti, QStringLiteral("Nozze"));
    QTest::keyClick(f.EventoPasti, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Colazione);
    QTest::keyClicks(f.Colazione, QStringLiteral("12.50"));
    EXPECT_EQ(f.Colazione->text(), QStringLiteral("12,50"));
    QTest::keyClick(f.Colazione, Qt::Key_Return);
    QTest::keyClick(f.Pranzo, Qt::Key_Return);
    QTest::keyClick(f.Cena, Qt::Key_Return);
    // Lunch and dinner were passed with Return and left empty, and are stored as 0; Return in the
    // last box saves.
    EXPECT_EQ(pasti(), QStringList{QStringLiteral("STD|Nozze|12,5|0|0")});
    EXPECT_EQ(f.ListinoPasti->currentText(), QStringLiteral("STD"));
    EXPECT_EQ(f.EventoPasti->currentText(), QString());
    ASSERT_EQ(f.GrigliaPasti->rows(), 2);
    EXPECT_EQ(f.GrigliaPasti->textMatrix(1, 3), QStringLiteral("12,50"));

    click(*f.GrigliaPasti, 1, 1);
    EXPECT_EQ(f.EventoPasti->currentText(), QStringLiteral("Nozze"));
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la riga selezionata?")).answer(Answer::Yes);
    f.Command2->click();
    EXPECT_TRUE(pasti().isEmpty());
}

TEST_F(ListinoSaleForm, AReadOnlyUserCannotSaveOrDeleteEvenThroughTheHandlers)
{
    const std::int32_t indice = dati.prezzo(QStringLiteral("STD"), QStringLiteral("A1"), QString(), QStringLiteral("<Tutti>"), 100);
    dati.pasti(QStringLiteral("STD"), QString(), 1, 2, 3);
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    // The right to the price lists is given together with its read-only limit, so the window opens
    // but must not write.
    archivio.stato.permessi.PermessoListini = true;
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    F_ListinoSale &f = open();
    f.SettaPermessiUtente(); // as every activation does
    for (QPushButton *b : {f.Ins, f.Command3, f.InsPasti, f.Command2})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    const QString negato = QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.");
    click(*f.RigheArt, 1, 1);
    f.Prezzo->setText(QStringLiteral("999"));
    dialogs.expectMessage(negato);
    QTest::keyClick(f.Iva, Qt::Key_Return); // Enter saves, but not for this user: told
    dialogs.expectMessage(negato);
    // The handlers are called directly, because click() does nothing on a disabled button; the
    // rights have to be checked in the handlers too.
    f.Ins_Click();
    click(*f.GrigliaPasti, 1, 1);
    dialogs.expectMessage(negato);
    f.InsPasti_Click();
    EXPECT_EQ(prezzi(), QStringList{QStringLiteral("STD|A1||<Tutti>|100|22")});
    EXPECT_EQ(pasti(), QStringList{QStringLiteral("STD||1|2|3")});
    dialogs.expectMessage(negato);
    f.Command3_Click(); // no question: nothing to ask
    dialogs.expectMessage(negato);
    f.Command2_Click();
    EXPECT_EQ(f.Indice->text().toInt(), indice);
    EXPECT_EQ(prezzi().size(), 1);
    EXPECT_EQ(pasti().size(), 1);
}

TEST_F(ListinoSaleForm, ThePrintedLinesFitTheColumnsOfTheGrid)
{
    // Both the event and the price are wider than their columns. The event's 26 characters are cut
    // to the first 20, and 123456789012,50 keeps its last 12 characters, 456789012,50.
    dati.prezzo(QStringLiteral("STD"), QStringLiteral("CONV"), QStringLiteral("Matrimonio con ricevimento"), QStringLiteral("Sabato"),
                123456789012.5, 22);
    F_ListinoSale &f = open();
    const QStringList righe = f.righeStampa();
    const QString data = QStringLiteral("Data di Stampa: ") + vm::core::ItalianFormat::formatDate(vm::core::Clock::today());
    const QString trattini(141, u'-');
    ASSERT_EQ(righe.size(), 7);
    EXPECT_EQ(righe[0], data);
    EXPECT_EQ(righe[1], QString());
    EXPECT_EQ(righe[2], trattini);
    EXPECT_EQ(righe[3], QStringLiteral("Listino    |Cod. Tipologi|Evento              |Giorno          |      Prezzo| Iva|"));
    EXPECT_EQ(righe[4], trattini);
    EXPECT_EQ(righe[5], QStringLiteral("STD        |CONV         |Matrimonio con ricev|Sabato          |456789012,50|  22|"));
    EXPECT_EQ(righe[6], trattini);
    // Column widths 11, 13, 20, 16, 12 and 4 make 76, and a bar after each brings the line to 82,
    // for headings and prices alike.
    for (int r : {3, 5})
        EXPECT_EQ(righe[r].size(), 82);

    // A list name that no row has empties the grid through the search, and the print follows: with
    // no price line, the last two rules stand next to each other, six lines in all.
    f.ListinoRic->setEditText(QStringLiteral("NESSUNO"));
    f.Cerca->click();
    const QStringList vuote = f.righeStampa();
    EXPECT_EQ(vuote, (QStringList{data, QString(), trattini, righe[3], trattini, trattini}));
}

} // namespace
