/*
 * Drives the customer totals window with simulated clicks and keys, then checks its list, the
 * minimum it remembers and what it prints. A shared fixture fills the archive with a few
 * documents, opens the window and turns the grid into strings that can be compared; two
 * parameterised suites build on it for the minimum and year boxes. A print is followed further,
 * into the rows of Stampa2 and the text of the PDF. Order matters: a test changes data or company
 * mode before opening the window, and announces an expected message before the action that raises
 * it.
 */
#include "statistics/forms/ScadenzePerCliente.h"

#include "StatisticsFormsTestSupport.h"

#include "support/CaseNames.h"
#include "support/Operatore.h"

#include "core/FixedClock.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace vm::statistics::test {
namespace {

// The expected figures in the tests come from the six documents stored here. For 2025 ROSSI has
// 1000 + 600,50 + 100 = 1700,50 taxable and BIANCHI 1500, while VERDI has a document in 2024 only.
// Changing an amount or a date here means reworking the sums in nearly every test below.
class FinestraTotaliCliente : public StatisticsFormsTest
{
protected:
    void SetUp() override
    {
        StatisticsFormsTest::SetUp();
        archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
        db::Transaction insieme(archivio.db());
        // Number 4 of March goes in before number 1 of January on purpose for the checks: the
        // details must list them by date, which insertion order would not give.
        archivio.documento(QStringLiteral("Fattura"), giorno(20, 3, 2025), 4, QStringLiteral("ROSSI"), 1000, 1220);
        archivio.documento(QStringLiteral("Fattura"), giorno(10, 1, 2025), 1, QStringLiteral("ROSSI"), 600.5, 732.61);
        archivio.documento(QStringLiteral("Ricevuta Fiscale"), giorno(5, 2, 2025), 3, QStringLiteral("ROSSI"), 100, 110);
        // A credit note large enough to show if it were counted: ROSSI would no longer come to
        // 1700,50.
        archivio.documento(QStringLiteral("Nota Credito"), giorno(6, 2, 2025), 1, QStringLiteral("ROSSI"), 700, 854);
        archivio.documento(QStringLiteral("Fattura"), giorno(4, 2, 2025), 2, QStringLiteral("BIANCHI"), 1500, 1830);
        archivio.documento(QStringLiteral("Fattura"), giorno(31, 12, 2024), 9, QStringLiteral("VERDI"), 300, 366);
        // The rows are committed before a test opens the window, which reads its list from the
        // archive.
        insieme.commit();
    }

    // Opens the window through the command table, as the program does, and hands back the live
    // form. The checks are EXPECT because the ASSERT macros can only be used in functions
    // returning void. Activating the window and running the event loop lets the focus checks and
    // focus changes of the tests work on it.
    ScadenzePerCliente &apri()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("ScadenzePerCliente")));
        ScadenzePerCliente *f = forms.find<ScadenzePerCliente>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        return *f;
    }
    // The operator clicks into a box, types over what it holds and leaves it for the list.
    static void digitaEdEsci(ScadenzePerCliente &f, QWidget *casella, const QString &testo)
    {
        QTest::mouseClick(casella, Qt::LeftButton);
        // Selecting everything first makes the first key replace the old text in one step, so the
        // box is not empty in between. For an empty text there is no key to replace the selection,
        // hence the Backspace below.
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        if (testo.isEmpty())
            QTest::keyClick(casella, Qt::Key_Backspace);
        else
            QTest::keyClicks(casella, testo);
        // A click on the list takes the focus away for real, so a form that refuses the text can
        // take it back, which the refusal tests check with hasFocus.
        QTest::mouseClick(f.RigheArt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    // Gives one string per grid row, cells joined by "|", starting from row 1 because row 0 holds
    // the headings. Trailing empty cells are dropped, so a customer row reads the same with 6
    // columns or with 12. A document row keeps its six empty leading cells and so begins with
    // "||||||".
    static QStringList righe(const ScadenzePerCliente &f)
    {
        QStringList out;
        for (int r = 1; r < f.RigheArt->rows(); ++r) {
            QStringList celle;
            for (int c = 0; c < f.RigheArt->cols(); ++c)
                celle << f.RigheArt->textMatrix(r, c);
            while (!celle.isEmpty() && celle.last().isEmpty())
                celle.removeLast();
            out << celle.join(u'|');
        }
        return out;
    }
    // The operator types into a box, key by key, and leaves it.
    static void digita(QLineEdit *casella, const QString &testo)
    {
        casella->setFocus();
        casella->clear();
        QTest::keyClicks(casella, testo);
        // The box is only told that it lost the focus; the focus itself does not move. That is
        // enough to run the form's leave handling, but a test of where the focus ends up needs
        // digitaEdEsci.
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(casella, &uscita);
        QCoreApplication::processEvents();
    }

    // Fixes today at 20 May 2025, so the window proposes 2025 and the year list has 23 entries,
    // 2003 to 2025, whatever the day the tests run.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 5, 20, 9, 0)};
};

TEST_F(FinestraTotaliCliente, ItOpensOnTheYearsInvoicesAndReceiptsByCustomer)
{
    ScadenzePerCliente &f = apri();
    EXPECT_EQ(f.windowTitle(), u"Totali Cliente");
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"2025");
    EXPECT_EQ(f.AnnoRiferimento->count(), 23);
    EXPECT_EQ(f.AnnoRiferimento->itemText(0), u"2003");
    EXPECT_EQ(f.daDataDoc->text(), u"01/01/2025");
    EXPECT_EQ(f.aDataDoc->text(), u"31/12/2025");
    EXPECT_TRUE(f.OTutti->isChecked());
    EXPECT_TRUE(f.OrdinaPerCliente->isChecked());
    EXPECT_EQ(f.ImportoMinimo->text(), u"");
    EXPECT_EQ(f.Label32->text(), u"Elenco Fatture / Ricevute Fiscali");
    EXPECT_EQ(f.RigheArt->cols(), 6);
    EXPECT_EQ(f.RigheArt->textMatrix(0, 3), u"Tot.Imp.");
    // Credit notes change no sum.
    EXPECT_EQ(righe(f), (QStringList{"BIANCHI|IT BIANCHI||1500,00|330,00|1830,00", "ROSSI|IT ROSSI||1700,50|362,11|2062,61"}));

    f.OFatture->click();
    EXPECT_EQ(f.Label32->text(), u"Elenco Fatture");
    // Without the receipt of 100 ROSSI falls from 1700,50 to 1600,50, and the tax from 362,11 to
    // 352,11.
    EXPECT_EQ(righe(f).last(), u"ROSSI|IT ROSSI||1600,50|352,11|1952,61");
    // By name BIANCHI comes first; by total the largest leads, and ROSSI with 1600,50 passes
    // BIANCHI with 1500.
    f.OrdinaPerTotale->click();
    EXPECT_TRUE(righe(f).first().startsWith(QStringLiteral("ROSSI")));
}

TEST_F(FinestraTotaliCliente, AMinimumTypedWithAThousandsPointKeepsTheCustomersThatReachItAndIsRemembered)
{
    ScadenzePerCliente &f = apri();
    // The minimum equals ROSSI's total to the cent, so this also pins that the limit is inclusive.
    // The value is remembered in plain form, without the thousands point or the final zero.
    digita(f.ImportoMinimo, QStringLiteral("1.700,50"));
    EXPECT_EQ(righe(f), QStringList{"ROSSI|IT ROSSI||1700,50|362,11|2062,61"});
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_TotaliCliente_ImportoMinimo")), u"1700,5");
    // Unloading forces the next opening to build a new form, so the minimum found there can only
    // come from the stored variable.
    forms.unload<ScadenzePerCliente>();
    ScadenzePerCliente &g = apri();
    EXPECT_EQ(g.ImportoMinimo->text(), u"1700,5");
    EXPECT_EQ(righe(g).size(), 1);
}

// A minimum typed and left: the customers kept and what is remembered, or the refusal.
struct MinimoDigitato {
    const char *testo;
    QStringList clienti;   // the customers listed after it
    const char *ricordato; // the minimum remembered
    const char *rifiuto;   // the message, when refused
};

class MinimoTest : public FinestraTotaliCliente, public ::testing::WithParamInterface<MinimoDigitato>
{
};

TEST_P(MinimoTest, TheMinimumIsReadAsAnAmountOrRefused)
{
    ScadenzePerCliente &f = apri();
    // Each case starts from a minimum of 1600, which leaves ROSSI alone in the list. A refused
    // text must leave 1600 remembered, and the list shows whether any key typed on the way was
    // taken as an amount.
    digitaEdEsci(f, f.ImportoMinimo, QStringLiteral("1.600"));
    ASSERT_EQ(righe(f).size(), 1);
    const MinimoDigitato &caso = GetParam();
    if (caso.rifiuto)
        dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(vm::ui::Icon::Critical);
    digitaEdEsci(f, f.ImportoMinimo, QString::fromUtf8(caso.testo));
    QStringList clienti;
    for (const QString &r : righe(f))
        clienti << r.section(u'|', 0, 0);
    EXPECT_EQ(clienti, caso.clienti);
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_TotaliCliente_ImportoMinimo")), QString::fromUtf8(caso.ricordato));
    if (caso.rifiuto) {
        EXPECT_TRUE(f.ImportoMinimo->hasFocus());
        // Nor does the print take it.
        f.AbilitaStampaPdf->setChecked(true);
        // The refused text is still in the box, so pressing print raises the same message a second
        // time, and it has to be announced again. No file may appear in the PDF folder.
        dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(vm::ui::Icon::Critical);
        f.Stampa->click();
        EXPECT_TRUE(QDir(pdfDir.path()).entryList(QDir::Files).isEmpty());
    }
}

// In "1e5" the first key is already an amount, 1, so both customers come back before the text
// stops being one. In "abc" no key ever gives an amount, so the list stays as 1600 left it, with
// ROSSI only. An empty box counts as 0, and 2147483648, one more than a signed 32-bit integer
// holds, must still be kept as an amount.
const MinimoDigitato minimi[] = {
    {"1.234,50", {"BIANCHI", "ROSSI"}, "1234,5", nullptr},
    {"1e5", {"BIANCHI", "ROSSI"}, "1600", "Attenzione, «1e5» nel campo Limite Minimo Importo non è un numero corretto"},
    {"-1", {"BIANCHI", "ROSSI"}, "-1", nullptr},
    {"", {"BIANCHI", "ROSSI"}, "0", nullptr},
    {"2147483648", {}, "2147483648", nullptr},
    {"abc", {"ROSSI"}, "1600", "Attenzione, «abc» nel campo Limite Minimo Importo non è un numero corretto"},
    // The list follows every key while the text is an amount ("12", "1,23"), then stays.
    {"12abc", {"BIANCHI", "ROSSI"}, "1600", "Attenzione, «12abc» nel campo Limite Minimo Importo non è un numero corretto"},
    {"1,234,50", {"BIANCHI", "ROSSI"}, "1600", "Attenzione, «1,234,50» nel campo Limite Minimo Importo non è un numero corretto"},
};

// The index keeps the test names unique, as GoogleTest requires, whatever caseName makes of texts
// such as "" or "-1".
INSTANTIATE_TEST_SUITE_P(Testi, MinimoTest, ::testing::ValuesIn(minimi), [](const auto &caso) {
    return vm::test::caseName(caso.param.testo) + "_" + std::to_string(caso.index);
});

// A year typed in the year box and left: the period it sets and the customers listed, or the refusal.
struct AnnoDigitatoCaso {
    const char *testo;
    const char *dal;
    QStringList clienti;
    const char *rifiuto;
};

class AnnoTotaliTest : public FinestraTotaliCliente, public ::testing::WithParamInterface<AnnoDigitatoCaso>
{
};

TEST_P(AnnoTotaliTest, TheYearIsReadAsAYearOrRefused)
{
    ScadenzePerCliente &f = apri();
    const AnnoDigitatoCaso &caso = GetParam();
    if (caso.rifiuto)
        dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(vm::ui::Icon::Critical);
    // Typing goes to the line edit inside the combo box, but the focus is checked on the combo
    // itself, because Qt makes it the focus proxy of its line edit.
    digitaEdEsci(f, f.AnnoRiferimento->lineEdit(), QString::fromUtf8(caso.testo));
    EXPECT_EQ(f.daDataDoc->text(), QString::fromUtf8(caso.dal));
    QStringList clienti;
    for (const QString &r : righe(f))
        clienti << r.section(u'|', 0, 0);
    EXPECT_EQ(clienti, caso.clienti);
    if (caso.rifiuto) {
        EXPECT_TRUE(f.AnnoRiferimento->hasFocus());
    }
}

// The start of the period is "01/01/" followed by the text as typed, except that "2.024" is read
// as 2024. Where that gives no real date the list is not limited by period, so VERDI's document of
// 2024 shows up beside the others. This holds for refused texts too: the message appears, yet the
// box and the period keep what was typed.
const AnnoDigitatoCaso anni[] = {
    {"2024", "01/01/2024", {"VERDI"}, nullptr},
    {"2.024", "01/01/2024", {"VERDI"}, nullptr},
    {"", "01/01/", {"BIANCHI", "ROSSI", "VERDI"}, nullptr},
    {"abc", "01/01/abc", {"BIANCHI", "ROSSI", "VERDI"}, nullptr},
    {"1e5", "01/01/1e5", {"BIANCHI", "ROSSI", "VERDI"}, "Attenzione, «1e5» nel campo Anno non è un numero corretto: scrivere un numero intero da 100 a 9.999."},
    {"-1", "01/01/-1", {"BIANCHI", "ROSSI", "VERDI"}, "Attenzione, «-1» nel campo Anno non è ammesso"},
    {"1.234,50", "01/01/1.234,50", {"BIANCHI", "ROSSI", "VERDI"}, "Attenzione, «1.234,50» nel campo Anno non è ammesso"},
    {"2147483648", "01/01/2147483648", {"BIANCHI", "ROSSI", "VERDI"}, "Attenzione, «2147483648» nel campo Anno non è ammesso"},
};

INSTANTIATE_TEST_SUITE_P(Testi, AnnoTotaliTest, ::testing::ValuesIn(anni), [](const auto &caso) {
    return vm::test::caseName(caso.param.testo) + "_" + std::to_string(caso.index);
});

TEST_F(FinestraTotaliCliente, NamesThatDifferInAnyCharacterAreCustomersOfTheirOwn)
{
    // The usual documents are removed so that only three names remain, differing in case or in one
    // trailing space.
    archivio.db().execute(QStringLiteral("DELETE FROM Testate"));
    archivio.documento(QStringLiteral("Fattura"), giorno(10, 1, 2025), 1, QStringLiteral("Rossi"), 100, 122);
    archivio.documento(QStringLiteral("Fattura"), giorno(11, 1, 2025), 2, QStringLiteral("ROSSI"), 200, 244);
    archivio.documento(QStringLiteral("Ricevuta Fiscale"), giorno(12, 1, 2025), 3, QStringLiteral("Rossi "), 300, 330);
    ScadenzePerCliente &f = apri();
    QStringList nomi;
    for (const QString &r : righe(f))
        nomi << QStringLiteral("«") + r.section(u'|', 0, 0) + QStringLiteral("» ") + r.section(u'|', 3, 3);
    // The order of such similar names is not part of the check, so they are sorted here. The «»
    // marks make the trailing space of "Rossi " visible in a failure.
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{"«ROSSI» 200,00", "«Rossi » 300,00", "«Rossi» 100,00"}));

    // The minimum is held against each of them.
    digitaEdEsci(f, f.ImportoMinimo, QStringLiteral("250"));
    // Only the 300 of "Rossi " reaches 250. Were the names merged, the sum would be 400 or 600 and
    // the row would differ.
    EXPECT_EQ(righe(f), QStringList{"Rossi |IT Rossi ||300,00|30,00|330,00"});

    // Each with its own documents under it.
    digitaEdEsci(f, f.ImportoMinimo, QString());
    // Ordering by total gives a fixed sequence, 300, 200, 100, so the rows can be compared without
    // sorting.
    f.OrdinaPerTotale->click();
    f.MostraDettagli->click();
    EXPECT_EQ(righe(f), (QStringList{"Rossi |IT Rossi ||300,00|30,00|330,00", "||||||Ricevuta Fiscale|12/01/2025|3|300,00|30,00|330,00",
                                     "ROSSI|IT ROSSI||200,00|44,00|244,00", "||||||Fattura|11/01/2025|2|200,00|44,00|244,00",
                                     "Rossi|IT Rossi||100,00|22,00|122,00", "||||||Fattura|10/01/2025|1|100,00|22,00|122,00"}));
}

TEST_F(FinestraTotaliCliente, TheDetailsShowEachCustomersDocumentsOldestFirstUntilTheNextRefresh)
{
    ScadenzePerCliente &f = apri();
    f.MostraDettagli->click();
    EXPECT_EQ(f.RigheArt->cols(), 12);
    EXPECT_EQ(f.MostraDettagli->text(), u"Nascondi Dettagli");
    // Customer totals are written without a thousands point, 1500,00, and document amounts with
    // one, 1.500,00. The strings must keep that difference.
    EXPECT_EQ(righe(f), (QStringList{"BIANCHI|IT BIANCHI||1500,00|330,00|1830,00", "||||||Fattura|04/02/2025|2|1.500,00|330,00|1.830,00",
                                     "ROSSI|IT ROSSI||1700,50|362,11|2062,61", "||||||Fattura|10/01/2025|1|600,50|132,11|732,61",
                                     "||||||Ricevuta Fiscale|05/02/2025|3|100,00|10,00|110,00",
                                     "||||||Fattura|20/03/2025|4|1.000,00|220,00|1.220,00"}));
    // Row 3 is ROSSI's total row, after BIANCHI and its one document. Column 11 is the last of the
    // detail columns, so the bold type is checked across the full width.
    EXPECT_EQ(f.RigheArt->cellBackColor(3, 0), ScadenzePerCliente::Lilla);
    EXPECT_TRUE(f.RigheArt->cellFontBold(3, 11));
    EXPECT_EQ(f.RigheArt->textMatrix(0, 10), u"Iva");
    QCoreApplication::processEvents();
    screenshot(f, QStringLiteral("ScadenzePerCliente.png"));

    f.MostraDettagli->click();
    EXPECT_EQ(f.RigheArt->cols(), 6);
    EXPECT_EQ(f.MostraDettagli->text(), u"Mostra Dettagli");

    // On an empty list: 12 columns all the same.
    scegli(*f.AnnoRiferimento, QStringLiteral("2010"));
    f.MostraDettagli->click();
    EXPECT_EQ(f.RigheArt->cols(), 12);
    // The one row left is the headings, since no document is dated 2010.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(f.MostraDettagli->text(), u"Nascondi Dettagli");
}

TEST_F(FinestraTotaliCliente, ThePrintCarriesTheListTheYearOrThePeriodAndTheMinimum)
{
    ScadenzePerCliente &f = apri();
    const db::Database postazione = archivio.db(); // this workstation's rows of Stampa2 stay to be read
    f.MostraDettagli->click();
    f.Picture1->setFocus();
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    // If the PDF box were not ticked the print would not go to a file and the checks below would
    // mean nothing, so the test stops here.
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    vm::test::pdfPicture(vm::test::pdfStampato(dialogs.texts()), QStringLiteral("TotaliCliente"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Anno di riferimento: 2025"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Elenco Fatture / Ricevute Fiscali"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Ricevuta Fiscale"))) << testo.toStdString();
    // The stored rows mirror the grid: a customer row fills the first four fields and a document
    // row the other six, with Indice keeping them in list order.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Des1, Des4, G01A, G01P, Des5, Des6, Des7, Des8, G02A, G02P FROM Stampa2 ORDER BY Indice")),
              (QStringList{"BIANCHI|1500,00|330,00|1830,00||||||", "||||Fattura|04/02/2025|2|1.500,00|330,00|1.830,00",
                           "ROSSI|1700,50|362,11|2062,61||||||", "||||Fattura|10/01/2025|1|600,50|132,11|732,61",
                           "||||Ricevuta Fiscale|05/02/2025|3|100,00|10,00|110,00",
                           "||||Fattura|20/03/2025|4|1.000,00|220,00|1.220,00"}));

    // Another period, and a minimum.
    digita(f.daDataDoc, QStringLiteral("01/02/2025"));
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"");
    digita(f.ImportoMinimo, QStringLiteral("1000"));
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    EXPECT_TRUE(testo.simplified().contains(
        QStringLiteral("Periodo di riferimento dal: 01/02/2025 al: 31/12/2025 - ( Imponibile minimo selezionato euro : 1.000,00 )")))
        << testo.toStdString();
    // Just two rows: the refresh after the new period dropped the details, and nothing of the
    // first print is left in the table.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Des1 FROM Stampa2 ORDER BY Indice")), (QStringList{"BIANCHI", "ROSSI"}));
}

// A document number of five digits is a text, printed whole in its column of the print (a smaller
// type where it needs one), never filled with "#" as an amount too wide would be.
TEST_F(FinestraTotaliCliente, AFiveDigitDocumentNumberPrintsWhole)
{
    archivio.documento(QStringLiteral("Fattura"), giorno(25, 3, 2025), 12345, QStringLiteral("GIALLI"), 2500, 3050);
    ScadenzePerCliente &f = apri();
    f.MostraDettagli->click();
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    QTest::mouseClick(f.Stampa, Qt::LeftButton);
    const QString pdf = vm::test::pdfStampato(dialogs.texts());
    vm::test::pdfPicture(pdf, QStringLiteral("TotaliCliente-numero-cinque-cifre"));
    const QString testo = vm::test::pdfText(pdf);
    // The tax is the difference 3050 - 2500 = 550. Any run of white space is accepted between the
    // fields, as the text taken from a PDF does not keep exact spacing.
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Fattura\\s+25/03/2025\\s+12345\\s+2\\.500,00\\s+550,00\\s+3\\.050,00"))))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains(u'#')) << testo.toStdString();
}

TEST_F(FinestraTotaliCliente, APrintWhoseRowsCannotBeWrittenPrintsNothingAndSaysSo)
{
    // With its work table gone the window must still open and list; only the print fails, with a
    // message and no file left behind.
    archivio.db().execute(QStringLiteral("DROP TABLE Stampa2"));
    ScadenzePerCliente &f = apri();
    f.Picture1->setFocus();
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita."));
    f.Stampa->click();
    EXPECT_TRUE(QDir(pdfDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FinestraTotaliCliente, InMultiCompanyModeTheCompanysDocumentsAndLetterhead)
{
    // The mode and the selected company are set before the window opens, since it must already be
    // filtered by A1 when first shown.
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("A1");
    // An update that touches no row means the table is empty, so the row is inserted instead.
    // Either way the installation has a name different from the company's.
    if (archivio.db().execute(QStringLiteral("UPDATE Configurazioni SET RagSociale = ?"), {QStringLiteral("Hotel Installazione")}) == 0)
        archivio.db().execute(QStringLiteral("INSERT INTO Configurazioni (RagSociale) VALUES (?)"), {QStringLiteral("Hotel Installazione")});
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("A1")},
                                                                  {"Attivo", true},
                                                                  {"RagSociale", QStringLiteral("Albergo Uno")},
                                                                  {"VisualizzaIntestazione", 1}});
    archivio.db().execute(QStringLiteral("UPDATE Testate SET CodiceAzienda = ? WHERE RagSociale = ?"),
                          {QStringLiteral("A1"), QStringLiteral("BIANCHI")});
    ScadenzePerCliente &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(f.CodiceAzienda->currentText(), u"A1");
    EXPECT_EQ(righe(f), QStringList{"BIANCHI|IT BIANCHI||1500,00|330,00|1830,00"});
    f.AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    EXPECT_TRUE(testo.contains(QStringLiteral("Albergo Uno"))) << testo.toStdString();
    // The company's letterhead is used for the print only; the installation's own name in the
    // table must come out unchanged.
    EXPECT_EQ(archivio.db().scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(), u"Hotel Installazione");
    // Switching off the company box lifts the filter, and ROSSI, whose documents were not assigned
    // to A1, joins BIANCHI again.
    f.CAzienda->click();
    EXPECT_EQ(righe(f).size(), 2);
}

} // namespace
} // namespace vm::statistics::test
