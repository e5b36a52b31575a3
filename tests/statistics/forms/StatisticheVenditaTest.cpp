/*
 * Checks the sales statistics window as a user works with it: ticking document types, choosing a
 * period, grouping by document, article or rate, and opening a listed document. Each test starts
 * from three seeded documents, changes the selection mostly by mouse and keyboard, and reads the
 * resulting rows and totals from the window's grid and boxes. Clicks on grids are computed from
 * row heights and column widths, and the focus checks need an active window, which is why most
 * tests open the form through one helper. The selection is also followed into the stored variables
 * and back into a new window.
 */
#include "statistics/forms/StatisticheVendita.h"

#include "StatisticsFormsTestSupport.h"

#include "documents/AliquoteIva.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"

#include "support/CaseNames.h"
#include "support/Operatore.h"
#include "support/TestiInteri.h"

#include "core/FixedClock.h"
#include "ui/Twips.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vm::statistics::test {
namespace {

// Adds the document forms to the common fixture, because the statistics open from a document and
// can open one in turn.
class FinestraVendite : public StatisticsFormsTest
{
protected:
    void SetUp() override
    {
        StatisticsFormsTest::SetUp();
        // The document form works with these rates, so they are set before any form is shown.
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        documenti.printers = ctx.printers;
        documenti.templates = ctx.templates;
        // This function is what the document form reaches when it asks for the statistics, so it
        // is in place before the forms are registered.
        documenti.apriStatistiche = [this] { forms.show<StatisticheVendita>(); };
        documents::DocumentForms::registerIn(documenti);
        const QString fattura = QStringLiteral("Fattura");
        archivio.documento(fattura, giorno(10, 2, 2024), 1, QStringLiteral("ROSSI"), 100, 110);
        // The amount is that of the whole line and not the price of one piece: the line below with
        // quantity 2 and 200 counts as 200,00 in the article view. The lines add up to the
        // headers, so the views by document and by article agree.
        archivio.rigaDocumento(fattura, giorno(10, 2, 2024), 1, QStringLiteral("Camera"), 1, 100, 10);
        archivio.documento(fattura, giorno(29, 2, 2024), 2, QStringLiteral("BIANCHI"), 200, 244);
        archivio.rigaDocumento(fattura, giorno(29, 2, 2024), 2, QStringLiteral("Sala"), 2, 200, 22);
        archivio.documento(QStringLiteral("Ricevuta Fiscale"), giorno(3, 3, 2024), 1, QStringLiteral("ROSSI"), 50, 55);
        archivio.rigaDocumento(QStringLiteral("Ricevuta Fiscale"), giorno(3, 3, 2024), 1, QStringLiteral("Camera"), 1, 50, 10);
    }

    // Shows the window and makes it the active one at once, since widgets in an inactive window do
    // not get the keyboard focus that the typing and focus tests rely on.
    StatisticheVendita &apri()
    {
        StatisticheVendita &f = forms.show<StatisticheVendita>();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        return f;
    }
    // "type date number" of the listed documents.
    static QStringList elenco(const StatisticheVendita &f)
    {
        QStringList out;
        // Row 0 holds the titles, so an empty list has one row and gives an empty result.
        for (int r = 1; r < f.TestateFatt->rows(); ++r)
            out << f.TestateFatt->textMatrix(r, 0) + u' ' + f.TestateFatt->textMatrix(r, 1) + u' ' + f.TestateFatt->textMatrix(r, 2);
        return out;
    }
    // Adds up the heights of the rows above and the widths of the columns to the left, then half
    // of the cell itself, and divides by 15 to pass from twips to pixels. A first column 1400
    // twips wide gives x = 700 / 15 = 46. The sum starts from the first row and column, so the
    // grid must not be scrolled.
    static QPoint centroRiga(const vm::ui::FlexGrid &griglia, int riga, int colonna = 0)
    {
        int y = 0, x = 0;
        for (int r = 0; r < riga; ++r)
            y += griglia.rowHeight(r);
        for (int c = 0; c < colonna; ++c)
            x += griglia.colWidth(c);
        return {(x + griglia.colWidth(colonna) / 2) / 15, (y + griglia.rowHeight(riga) / 2) / 15};
    }
    // A double click as the mouse makes it: the first press picks the row.
    static void doppioClic(vm::ui::FlexGrid &griglia, int riga, int colonna = 0)
    {
        QTest::mouseClick(griglia.viewport(), Qt::LeftButton, {}, centroRiga(griglia, riga, colonna));
        QTest::mouseDClick(griglia.viewport(), Qt::LeftButton, {}, centroRiga(griglia, riga, colonna));
    }
    // Clicks the type's name, which reverses its tick: a ticked type is left out and an unticked
    // one comes in.
    static void spunta(StatisticheVendita &f, int riga)
    {
        QTest::mouseClick(f.ListaDocumenti->viewport(), Qt::LeftButton, {}, centroRiga(*f.ListaDocumenti, riga, 1));
    }
    // Aims near the left edge, where the box or circle is drawn. The middle of a wide option may
    // lie past its text, where the click would not count.
    static void cliccaOpzione(QAbstractButton *opzione) { QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2)); }
    QString ricordato(const char *chiave) { return variabili().LeggiVariabileStringa(QString::fromLatin1(chiave)); }

    // The year 2024 is the one offered first and the one used when no year is given, and its
    // February has 29 days.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2024, 5, 20, 9, 0)};
    // The context refers to objects of the base fixture, which are constructed before the members
    // of this class.
    documents::DocumentsContext documenti{forms, dialogs, archivio.stato, errori, avvisi};
};

// Opens the window by the document form's button instead of directly, and then checks the state of
// a first use, with no selection remembered yet.
TEST_F(FinestraVendite, TheDocumentFormOpensItAndTheFirstUseListsNothingUntilTypesAreTicked)
{
    documents::DocumentoNew_E &documento = forms.show<documents::DocumentoNew_E>();
    QCoreApplication::processEvents();
    ASSERT_TRUE(documento.Command6->isEnabled());
    documento.Command6->click();
    StatisticheVendita *trovata = forms.find<StatisticheVendita>();
    // Stops the test here if the button opened nothing, before the pointer is used.
    ASSERT_NE(trovata, nullptr);
    StatisticheVendita &f = *trovata;
    EXPECT_EQ(f.windowTitle(), u"Statistiche Documenti");
    for (QLineEdit *casella : {f.daDataDoc, f.aDataDoc})
        EXPECT_EQ(casella->text(), u"");
    EXPECT_EQ(f.RagSociale->currentText(), u"");
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"");
    EXPECT_EQ(f.Mese->currentText(), u"");
    EXPECT_EQ(f.TipoArt->currentText(), u"");
    // The list starts with the current year and holds eleven.
    EXPECT_EQ(f.AnnoRiferimento->count(), 11);
    EXPECT_EQ(f.AnnoRiferimento->itemText(0), u"2024");
    // Two invoices and one receipt make two types, each listed once, and this grid has no title
    // row.
    EXPECT_EQ(f.ListaDocumenti->rows(), 2);
    EXPECT_EQ(f.ListaDocumenti->textMatrix(0, 0), u"");
    EXPECT_TRUE(f.DaDocumenti->isChecked());
    EXPECT_TRUE(f.RaggruppaFatture->isChecked());
    EXPECT_EQ(f.RaggruppaPerIva->text(), u"Raggruappa per Iva");
    for (QCheckBox *c : {f.VisTotali, f.TotPerCliente, f.PrezzoZero, f.CSconto, f.CScontoVal})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    // The choice between document and warehouse belongs to the grouping by article or rate and
    // stays hidden while documents are listed.
    EXPECT_FALSE(f.daDocdaMag->isVisible());
    EXPECT_TRUE(elenco(f).isEmpty());
    EXPECT_EQ(f.ImponibileTotNetto->text(), u"0,00");
    EXPECT_EQ(f.TotSconto->text(), u"0,00");

    f.TuttiDoc->click();
    EXPECT_EQ(elenco(f), (QStringList{"Fattura 10/02/2024 1", "Fattura 29/02/2024 2", "Ricevuta Fiscale 03/03/2024 1"}));
    // 100 + 200 + 50 from the headers of the three documents.
    EXPECT_EQ(f.ImponibileTotNetto->text(), u"350,00");
    EXPECT_EQ(f.ListaDocumenti->cellBackColor(0, 0), StatisticheVendita::Rosa);
    // The second type is the receipt, so the two invoices remain.
    spunta(f, 1);
    EXPECT_EQ(f.ListaDocumenti->textMatrix(1, 0), u"");
    EXPECT_EQ(elenco(f).size(), 2);
    // No type ticked means an empty list, not a list without a filter, and the totals go back to
    // zero with it.
    f.NessunoDoc->click();
    EXPECT_TRUE(elenco(f).isEmpty());
    EXPECT_EQ(f.ImponibileTotNetto->text(), u"0,00");
    EXPECT_EQ(f.TotaleTotNetto->text(), u"0,00");
}

// Follows the period boxes through a month, a reset and a whole year. The list has to follow each
// change without a further button.
TEST_F(FinestraVendite, TheQuickSelectionSetsTheMonthOfTheYearAndFebruaryEndsOnTheLeapDay)
{
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"");
    // The index alone does not count as a user's choice, so activated() is emitted as well. The
    // year is still blank and is filled in from the clock.
    f.Mese->setCurrentIndex(1);
    emit f.Mese->activated(1);
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"2024");
    EXPECT_EQ(f.daDataDoc->text(), u"01/2/2024");
    EXPECT_EQ(f.aDataDoc->text(), u"29/02/2024");
    EXPECT_EQ(elenco(f), (QStringList{"Fattura 10/02/2024 1", "Fattura 29/02/2024 2"}));

    // Clearing puts the placeholders in the two quick boxes and stores the month's at once,
    // without waiting for the window to close.
    f.Command2->click();
    EXPECT_EQ(f.daDataDoc->text(), u"");
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"<anno>");
    EXPECT_EQ(f.Mese->currentText(), u"<mese>");
    EXPECT_EQ(ricordato("Statistiche_Mese"), u"<mese>");
    EXPECT_EQ(elenco(f).size(), 3);
    // With the month still on its placeholder, a year alone selects from its first day to its
    // last.
    scegli(*f.AnnoRiferimento, QStringLiteral("2023"));
    EXPECT_EQ(f.daDataDoc->text(), u"01/01/2023");
    EXPECT_EQ(f.aDataDoc->text(), u"31/12/2023");
    EXPECT_TRUE(elenco(f).isEmpty());
}

// Totals alone shrink the list to one row below the titles and hide the customer by giving its
// column no width.
TEST_F(FinestraVendite, TheCriteriaOfTheListAndTheTotals)
{
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    cliccaOpzione(f.VisTotali);
    ASSERT_EQ(f.TestateFatt->rows(), 2);
    EXPECT_EQ(f.TestateFatt->textMatrix(1, 4), u"350,00");
    EXPECT_EQ(f.TestateFatt->colWidth(3), 0);
    cliccaOpzione(f.VisTotali);
    // Totals by customer make sense only as totals, so this option ticks the other one itself.
    // ROSSI has two documents and BIANCHI one, which gives two rows and the titles.
    cliccaOpzione(f.TotPerCliente);
    EXPECT_TRUE(f.VisTotali->isChecked());
    ASSERT_EQ(f.TestateFatt->rows(), 3);
    EXPECT_GT(f.TestateFatt->colWidth(3), 0);
    cliccaOpzione(f.CSconto);
    EXPECT_GT(f.TestateFatt->colWidth(6), 0);
}

// Changes options of different kinds, closes the window, looks at what was stored, and opens a new
// window that must show the same selection.
TEST_F(FinestraVendite, TheSelectionIsRememberedAtClosingAndRestored)
{
    // The long type comes second in the list, between the invoice and the receipt, and serves to
    // show that one type that cannot be stored does not stop the others.
    archivio.documento(QStringLiteral("Fattura Accompagnatoria Differita\\A1"), giorno(1, 4, 2024), 1, QStringLiteral("VERDI"), 10, 12);
    StatisticheVendita &f = apri();
    ASSERT_EQ(f.ListaDocumenti->rows(), 3);
    spunta(f, 0);
    spunta(f, 1);
    f.RagSociale->setEditText(QStringLiteral("ROSSI"));
    // The text typed by code takes effect only with the signal that a user's choice would send.
    emit f.RagSociale->activated(0);
    cliccaOpzione(f.RaggruppaPerIva);
    EXPECT_TRUE(f.daDocdaMag->isVisible());
    EXPECT_TRUE(f.PrezzoZero->isEnabled());
    EXPECT_EQ(f.TestateFatt->cols(), 11);
    EXPECT_EQ(f.TestateFatt->textMatrix(0, 7), u"% Iva");
    cliccaOpzione(f.PrezzoZero);
    f.Esci->click();
    QCoreApplication::processEvents();
    // The window must really be gone, or the next apri() could show the same one and nothing would
    // have been restored.
    ASSERT_FALSE(forms.isLoaded<StatisticheVendita>());
    EXPECT_EQ(ricordato("Statistiche_RaggruppaPer"), u"Iva");
    EXPECT_EQ(ricordato("Statistiche_RagSociale"), u"ROSSI");
    EXPECT_EQ(ricordato("Statistiche_daDocumentoMagazzino"), u"Documento");
    EXPECT_EQ(ricordato("Statistiche_DS_Fattura"), u"Fattura");
    // An unticked type is stored with an empty value, so it still counts as one of the two rows
    // found below.
    EXPECT_EQ(ricordato("Statistiche_DS_Ricevuta Fiscale"), u"");
    EXPECT_EQ(variabili().LeggiVariabileNumerica(QStringLiteral("Statistiche_PrezzoZero")), 1);
    // The type too long for its option's name is not remembered; it stops nothing.
    EXPECT_EQ(archivio.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Variabili WHERE NomeVar LIKE 'Statistiche_DS_%'")).toLong(), 2);

    StatisticheVendita &g = apri();
    EXPECT_TRUE(g.RaggruppaPerIva->isChecked());
    EXPECT_TRUE(g.PrezzoZero->isChecked());
    EXPECT_EQ(g.RagSociale->currentText(), u"ROSSI");
    EXPECT_EQ(g.ListaDocumenti->textMatrix(0, 0), u"X");
    EXPECT_EQ(g.ListaDocumenti->textMatrix(1, 0), u"");
    // Only the first invoice passes both the type and the customer. Its one line of 100 at 10%
    // gives 110.
    EXPECT_EQ(g.ImponibileTot->text(), u"100,00");
    EXPECT_EQ(g.TotaleTot->text(), u"110,00");
}

// The question is answered first with no and then with yes, on the same row, so that only the
// answer makes the difference.
TEST_F(FinestraVendite, ADoubleClickOpensTheListedDocumentButNotAnArticle)
{
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    ASSERT_EQ(elenco(f).size(), 3);
    dialogs.expectMessage(QStringLiteral("Carico il Documento a cui fa riferimento il movimento?")).answer(vm::ui::Answer::No);
    doppioClic(*f.TestateFatt, 2);
    EXPECT_FALSE(forms.isLoaded<documents::DocumentoNew_E>());
    // A refusal must not leave a request behind that a document form opened later could carry out.
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());

    dialogs.expectMessage(QStringLiteral("Carico il Documento a cui fa riferimento il movimento?")).answer(vm::ui::Answer::Yes);
    doppioClic(*f.TestateFatt, 2);
    QCoreApplication::processEvents();
    documents::DocumentoNew_E *documento = forms.find<documents::DocumentoNew_E>();
    ASSERT_NE(documento, nullptr);
    // Row 2 is the second invoice in date order, and the form must show that very document.
    EXPECT_EQ(documento->NroDoc->text(), u"2");
    EXPECT_EQ(documento->DataDoc->text(), u"29/02/2024");
    EXPECT_EQ(documento->RagSociale->currentText(), u"BIANCHI");

    // Brings the statistics back to the front after the document form has opened.
    forms.show<StatisticheVendita>();
    cliccaOpzione(f.RaggruppaArticoli);
    EXPECT_EQ(f.TestateFatt->cols(), 9);
    // An article row stands for no single document, so no question is expected here. Column 4 is
    // the description.
    doppioClic(*f.TestateFatt, 1, 4);
}

// Forty more articles with large amounts make the list long and its figures wide, the case in
// which the columns have least room.
TEST_F(FinestraVendite, TheArticleViewShowsItsDescriptionToTheLeftAndEveryColumnInsideTheGrid)
{
    for (int d = 0; d < 40; ++d)
        archivio.rigaDocumento(QStringLiteral("Fattura"), giorno(10, 2, 2024), 1, QStringLiteral("Articolo %1").arg(d), 1, 12345678.9, 22);
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    cliccaOpzione(f.RaggruppaArticoli);
    ASSERT_EQ(f.TestateFatt->cols(), 9);
    ASSERT_GT(f.TestateFatt->rows(), 40);
    QCoreApplication::processEvents();
    // The alignment can hold a vertical part too, so the horizontal flag is tested by itself.
    EXPECT_TRUE(f.TestateFatt->cellAlignment(1, 4) & Qt::AlignLeft) << f.TestateFatt->textMatrix(1, 4).toStdString();
    for (int c = 5; c < 9; ++c)
        EXPECT_TRUE(f.TestateFatt->cellAlignment(1, c) & Qt::AlignRight) << c;
    int larghezza = 0;
    // Each width is turned into pixels before the sum, as every column takes whole pixels. The
    // viewport is the area left for the cells, without the scroll bar.
    for (int c = 0; c < f.TestateFatt->cols(); ++c)
        larghezza += ui::Twips::toPixels(f.TestateFatt->colWidth(c));
    EXPECT_LE(larghezza, f.TestateFatt->viewport()->width());
    EXPECT_TRUE(vm::test::testiInteri(&f));
    screenshot(f, QStringLiteral("StatisticheVendita_articoli.png"));

    // Back to the list by document: its own alignments again.
    cliccaOpzione(f.RaggruppaFatture);
    // Column 3 is now the customer and column 4 an amount, while in the article view column 4 was
    // the text, so the alignments must be set again at each change.
    EXPECT_TRUE(f.TestateFatt->cellAlignment(1, 3) & Qt::AlignLeft);
    EXPECT_TRUE(f.TestateFatt->cellAlignment(1, 4) & Qt::AlignRight);
}

// The list and its totals leave out the document numbered 0, but its line of 5 still counts by
// article and by rate: 350,00 becomes 355,00.
TEST_F(FinestraVendite, TheLinesOfADocumentNumberedZeroCountInTheArticlesAndRatesNotInTheList)
{
    archivio.documento(QStringLiteral("Fattura"), giorno(12, 2, 2024), 0, QStringLiteral("VERDI"), 5, 5.5);
    archivio.rigaDocumento(QStringLiteral("Fattura"), giorno(12, 2, 2024), 0, QStringLiteral("Minibar"), 1, 5, 10);
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    EXPECT_EQ(elenco(f).size(), 3);
    EXPECT_EQ(f.ImponibileTotNetto->text(), u"350,00");
    cliccaOpzione(f.RaggruppaArticoli);
    QStringList articoli;
    for (int r = 1; r < f.TestateFatt->rows(); ++r)
        articoli << f.TestateFatt->textMatrix(r, 4) + u'|' + f.TestateFatt->textMatrix(r, 8);
    // Sorting makes the comparison independent of the order in which the window lists the rows.
    articoli.sort();
    // Camera adds the invoice's 100 and the receipt's 50.
    EXPECT_EQ(articoli, (QStringList{"Camera|150,00", "Minibar|5,00", "Sala|200,00"}));
    EXPECT_EQ(f.ImponibileTot->text(), u"355,00");
    cliccaOpzione(f.RaggruppaPerIva);
    QStringList aliquote;
    for (int r = 1; r < f.TestateFatt->rows(); ++r)
        aliquote << f.TestateFatt->textMatrix(r, 7) + u'|' + f.TestateFatt->textMatrix(r, 8);
    aliquote.sort();
    // At 10% there are 100 + 50 + 5 = 155, at 22% the 200 of the second invoice. With tax they
    // give 170,50 + 244,00 = 414,50.
    EXPECT_EQ(aliquote, (QStringList{"10|155,00", "22|200,00"}));
    EXPECT_EQ(f.TotaleTot->text(), u"414,50");
}

// Entering a box with the mouse must select all of its text, so that the typed date replaces the
// old one instead of being inserted into it.
TEST_F(FinestraVendite, APeriodBoxEnteredByTheMouseTakesTheDateTypedWhole)
{
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    vm::test::scegli(f.Mese, QStringLiteral("Febbraio"), vm::test::Con::Mouse);
    ASSERT_EQ(f.daDataDoc->text(), u"01/2/2024");
    // From the first box to the second with the mouse, then out with Tab.
    for (QLineEdit *casella : {f.daDataDoc, f.aDataDoc}) {
        QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(casella->width() / 2, casella->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(casella->selectedText(), casella->text()) << casella->objectName().toStdString();
        QTest::keyClicks(casella, casella == f.daDataDoc ? QStringLiteral("15/02/2024") : QStringLiteral("03/03/2024"));
    }
    // Leaving the last box completes its entry. The new period drops the invoice of 10 February
    // and keeps the receipt dated on the last day.
    QTest::keyClick(f.aDataDoc, Qt::Key_Tab);
    EXPECT_EQ(f.daDataDoc->text(), u"15/02/2024");
    EXPECT_EQ(f.aDataDoc->text(), u"03/03/2024");
    EXPECT_EQ(elenco(f), (QStringList{"Fattura 29/02/2024 2", "Ricevuta Fiscale 03/03/2024 1"}));
}

// A year typed in the quick selection, then a month chosen: the period, or the refusal.
struct AnnoMeseDigitato {
    // What is typed as the year; an empty text means that the box is emptied.
    const char *testo;
    const char *dal, *al; // the period after the month is chosen
    // The refusal expected, or null where the year is accepted.
    const char *rifiuto;
};

// Joins the window's fixture to the parameter, so each typed text starts with a new archive and
// its own window.
class AnnoVenditeTest : public FinestraVendite, public ::testing::WithParamInterface<AnnoMeseDigitato>
{
};

TEST_P(AnnoVenditeTest, TheYearOfTheMonthIsReadAsAYearOrRefused)
{
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    const AnnoMeseDigitato &caso = GetParam();
    QTest::mouseClick(f.AnnoRiferimento->lineEdit(), Qt::LeftButton);
    // Selects what the box holds, so the typing replaces it.
    QTest::keyClick(f.AnnoRiferimento->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text would press no key and leave the old year in place, so the box is
    // emptied with Backspace.
    if (*caso.testo)
        QTest::keyClicks(f.AnnoRiferimento->lineEdit(), QString::fromUtf8(caso.testo));
    else
        QTest::keyClick(f.AnnoRiferimento->lineEdit(), Qt::Key_Backspace);
    // Queued before the month is chosen, because the refusal comes during that step.
    if (caso.rifiuto)
        dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(vm::ui::Icon::Critical);
    vm::test::scegli(f.Mese, QStringLiteral("Marzo"), vm::test::Con::Mouse);
    // After a refusal both dates must still be blank, with no period made from part of the text.
    EXPECT_EQ(f.daDataDoc->text(), QString::fromUtf8(caso.dal));
    EXPECT_EQ(f.aDataDoc->text(), QString::fromUtf8(caso.al));
    if (caso.rifiuto) {
        // The user is taken back to the box that has to be corrected.
        EXPECT_TRUE(f.AnnoRiferimento->hasFocus());
    }
}

// A dot for the thousands is accepted, so 2.023 is 2023, and an empty text or plain letters fall
// back to the clock's year. A fraction, an exponent, a negative number and 2147483648, one more
// than a signed 32-bit integer can hold, are refused.
const AnnoMeseDigitato anniVendite[] = {
    {"2023", "01/3/2023", "31/03/2023", nullptr},
    {"2.023", "01/3/2023", "31/03/2023", nullptr},
    {"", "01/3/2024", "31/03/2024", nullptr},
    {"abc", "01/3/2024", "31/03/2024", nullptr},
    {"1.234,50", "", "", "Attenzione, «1.234,50» nel campo Anno non è ammesso: scrivere un numero intero da 100 a 9.999."},
    {"1e5", "", "", "Attenzione, «1e5» nel campo Anno non è un numero corretto"},
    {"-1", "", "", "Attenzione, «-1» nel campo Anno non è ammesso"},
    {"2147483648", "", "", "Attenzione, «2147483648» nel campo Anno non è ammesso"},
};

INSTANTIATE_TEST_SUITE_P(Testi, AnnoVenditeTest, ::testing::ValuesIn(anniVendite), [](const auto &caso) {
    // The index keeps the names distinct even if two texts are reduced to the same name, since the
    // names of a suite must not repeat.
    return vm::test::caseName(caso.param.testo) + "_" + std::to_string(caso.index);
});

// Fills the window for a picture with the discount column open.
TEST_F(FinestraVendite, TheWindowWithTheDocumentList)
{
    // The numbers start at 3 because 1 and 2 are taken by the seeded invoices. Days run from 1 to
    // 28 and months from 1 to 5, so each date exists: 27 gives 28 March and 28 gives 1 April. Each
    // multiple of 4 carries a discount of 15.5.
    for (int d = 3; d < 30; ++d)
        archivio.documento(QStringLiteral("Fattura"), giorno(1 + d % 28, 1 + d % 5, 2024), d,
                           d % 3 ? QStringLiteral("ROSSI MARIO") : QStringLiteral("HOTEL DEL MARE SRL"), 100.0 * d, 122.0 * d, d % 4 ? 0 : 15.5);
    StatisticheVendita &f = apri();
    f.TuttiDoc->click();
    cliccaOpzione(f.CSconto);
    QCoreApplication::processEvents();
    screenshot(f, QStringLiteral("StatisticheVendita.png"));
    // 27 new documents, the three seeded ones and the title row.
    EXPECT_EQ(f.TestateFatt->rows(), 31);
}

} // namespace
} // namespace vm::statistics::test
