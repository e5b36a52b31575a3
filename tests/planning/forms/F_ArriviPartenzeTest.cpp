// "Arrivi e Partenze" as the operator uses it: the list and its filters, the counts of the
// reference date, and the prints.
#include "planning/forms/StoricoArriviFormsTest.h"

#include "planning/forms/F_ArriviPartenze.h"

#include "support/CaseNames.h"
#include "support/PdfStampe.h"
#include "support/TestPictures.h"
#include "support/TestiInteri.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::planning::test {

namespace {

using vm::ui::Icon;

// Fixture for the form with today standing at 15/07/2025, the date it shows as its reference on
// opening. Guests stored before apri() are in the list it opens on; one stored later appears after
// a new search with Command2.
class F_ArriviPartenzeTest : public StoricoArriviFormsTest
{
protected:
    // Each guest hangs on booking index 1 and is marked as arrived, so the counts checked below
    // are of guests and not of bookings: two July guests on this one booking give 2 arrivals of
    // the month.
    std::int32_t ospite(const vm::DateTime &arrivo, const vm::DateTime &partenza, int nroArrivo, const QString &nome) const
    {
        return archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", 1},
                                                                                           {"RagSociale", nome},
                                                                                           {"DataArrivo", arrivo},
                                                                                           {"DataPartenza", partenza},
                                                                                           {"Arrivato", 1},
                                                                                           {"NroArrivo", nroArrivo}});
    }
    // Hides the base's template of the same name, hence the qualified call inside it.
    F_ArriviPartenze &apri()
    {
        F_ArriviPartenze &f = StoricoArriviFormsTest::apri<F_ArriviPartenze>("F_ArriviPartenze");
        f.activateWindow();
        // activateWindow() is a request to the window system; this makes the form active for Qt
        // too. Without an active window hasFocus() is false, and the check of the focus after a
        // refusal would fail.
        QApplication::setActiveWindow(&f);
        return f;
    }
    // The operator clicks into the box, selects what it holds and types over it.
    static void digita(QLineEdit *box, const QString &testo)
    {
        // The click gives the box the focus, and Ctrl+A makes the new text replace the old one
        // instead of being inserted into it.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // keyClicks() with an empty text sends no key, so the selected text would stay; Backspace
        // deletes it.
        if (testo.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, testo);
    }
    // Finds the printed file through the texts the dialogs have shown, so a print and its expected
    // "Stampa salvata nel file: " message must come before the call.
    QString pdfStampato() const { return vm::test::pdfStampato(dialogs.texts()); }
};

TEST_F(F_ArriviPartenzeTest, ItOpensOnThisYearsArrivalsAndTheCountsOfToday)
{
    ospite(giorno(15, 7, 2025), giorno(18, 7, 2025), 12, QStringLiteral("Rossi Ada"));
    ospite(giorno(10, 7, 2025), giorno(12, 7, 2025), 11, QStringLiteral("Bianchi Eva"));
    ospite(giorno(20, 12, 2024), giorno(22, 12, 2024), 3, QStringLiteral("Verdi Ugo"));
    F_ArriviPartenze &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Arrivi e Partenze"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/01/2025"));
    // The title row and two guests: the third arrived on 20/12/2024, before the 01/01/2025 in Dal.
    EXPECT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 6), QStringLiteral("Rossi Ada"));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: 2"));
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("15/07/2025"));
    EXPECT_EQ(f.ArriviDelGiorno->text(), QStringLiteral("1"));
    EXPECT_EQ(f.ArriviDelMese->text(), QStringLiteral("2"));
    EXPECT_EQ(f.PresenzeDelGiorno->text(), QStringLiteral("1"));
    // Presences are nights up to the reference date, the day of departure not counted: the 10th
    // and 11th for Bianchi Eva, the 15th for Rossi Ada, 3 in all.
    EXPECT_EQ(f.PresenzeDelMese->text(), QStringLiteral("3"));
    EXPECT_FALSE(f.StampaPdf->isHidden());

    // A filter set that matches no guest: the title row alone and no total.
    f.NroArrivo->setText(QStringLiteral("99"));
    // Writing in the filter box lists nothing by itself: the rows are read again on this click.
    f.Command2->click();
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(f.Label10->text(), QString());
    // Empties the filters and lists again at once, with no click on Command2.
    f.Command1->click();
    EXPECT_EQ(f.NroArrivo->text(), QString());
    EXPECT_EQ(f.RigheArt->rows(), 3);

    // ">" on the last day of the year counts January.
    f.DataRiferimento->setText(QStringLiteral("31/12/2024"));
    // The counts follow the change of the text, with no button pressed. December holds the nights
    // of the 20th and the 21st, so 2.
    EXPECT_EQ(f.PresenzeDelMese->text(), QStringLiteral("2"));
    f.Command8->click();
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(f.PresenzeDelMese->text(), QStringLiteral("0"));
    f.DataRiferimento->setText(QStringLiteral("non data"));
    // A text that is no date leaves the counts empty, not at 0, which would read as a true count.
    EXPECT_EQ(f.ArriviDelMese->text(), QString());
}

// An arrival number typed in the search panel, then "Cerca": the guests listed, or the refusal.
struct NumeroArrivoDigitato {
    const char *testo;
    // Compared in the order of the rows. After a refusal this is still the result of the earlier
    // search for 12, so Rossi Ada alone.
    QStringList nomi;      // the guests listed after it
    const char *rifiuto;   // the message, when refused
};

// Joins the fixture, for ospite(), apri() and digita(), with the parameter interface that gives
// GetParam().
class NumeroArrivoTest : public F_ArriviPartenzeTest, public ::testing::WithParamInterface<NumeroArrivoDigitato>
{
};

TEST_P(NumeroArrivoTest, TheArrivalNumberIsReadAsAWholeNumberOrRefused)
{
    ospite(giorno(15, 7, 2025), giorno(18, 7, 2025), 12, QStringLiteral("Rossi Ada"));
    // The numbers are picked to expose a lenient reading: "1e5" taken as a floating number would
    // list this guest, and "1a" cut at its first digit would list the one numbered 1.
    ospite(giorno(10, 7, 2025), giorno(12, 7, 2025), 100000, QStringLiteral("Bianchi Eva"));
    ospite(giorno(9, 7, 2025), giorno(12, 7, 2025), 1, QStringLiteral("Verdi Ugo"));
    F_ArriviPartenze &f = apri();
    // A list narrowed first, to see that a refusal leaves it as it was.
    digita(f.NroArrivo, QStringLiteral("12"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    // Stops here if the list is not narrowed, because the cases with a refusal would then prove
    // nothing about the list being left alone.
    ASSERT_EQ(f.RigheArt->rows(), 2);

    const NumeroArrivoDigitato &caso = GetParam();
    // The answer has to be queued before the click, since the dialog opens and is closed while the
    // click is being handled.
    if (caso.rifiuto)
        dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(Icon::Critical);
    digita(f.NroArrivo, QString::fromUtf8(caso.testo));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QStringList nomi;
    // Row 0 is the title row, so the guests start at 1.
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        nomi << f.RigheArt->textMatrix(r, 6);
    EXPECT_EQ(nomi, caso.nomi);
    // Each case lists at least one guest, so the total is there to compare; with an empty list the
    // label is blank.
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: %1").arg(caso.nomi.size()));
    if (caso.rifiuto) {
        // After the refusal the box has the focus with its whole text selected, so the next key
        // typed replaces the wrong number.
        EXPECT_TRUE(f.NroArrivo->hasFocus());
        EXPECT_EQ(f.NroArrivo->selectedText(), QString::fromUtf8(caso.testo));
    }
}

// An empty text, "abc" and 0 set no filter and list all three guests. A text that starts as a
// number but is not one, such as "1a", is told as not correct, while a readable number that is
// negative, has decimals or passes the 32-bit limit of 2147483647 is told as not allowed.
const NumeroArrivoDigitato numeriArrivo[] = {
    {"12", {"Rossi Ada"}, nullptr},
    {"1e5", {"Rossi Ada"}, "Attenzione, «1e5» nel campo N° Arrivo non è un numero corretto"},
    {"", {"Rossi Ada", "Bianchi Eva", "Verdi Ugo"}, nullptr},
    {"abc", {"Rossi Ada", "Bianchi Eva", "Verdi Ugo"}, nullptr},
    {"0", {"Rossi Ada", "Bianchi Eva", "Verdi Ugo"}, nullptr},
    {"1.234,50", {"Rossi Ada"},
     "Attenzione, «1.234,50» nel campo N° Arrivo non è ammesso: scrivere un numero intero da 0 a 2.147.483.647."},
    {"-1", {"Rossi Ada"}, "Attenzione, «-1» nel campo N° Arrivo non è ammesso"},
    {"2147483648", {"Rossi Ada"}, "Attenzione, «2147483648» nel campo N° Arrivo non è ammesso"},
    {"1a", {"Rossi Ada"}, "Attenzione, «1a» nel campo N° Arrivo non è un numero corretto"},
};

// GoogleTest wants a distinct name for each case; the index guarantees it whatever the typed text
// is turned into.
INSTANTIATE_TEST_SUITE_P(Testi, NumeroArrivoTest, ::testing::ValuesIn(numeriArrivo), [](const auto &caso) {
    return vm::test::caseName(caso.param.testo) + "_" + std::to_string(caso.index);
});

TEST_F(F_ArriviPartenzeTest, ADayAndMonthWithoutTheYearIsThatDayOfThisYear)
{
    ospite(giorno(1, 1, 2025), giorno(3, 1, 2025), 1, QStringLiteral("Rossi Ada"));
    ospite(giorno(2, 7, 2025), giorno(5, 7, 2025), 2, QStringLiteral("Bianchi Eva"));
    F_ArriviPartenze &f = apri();
    // The counts follow the reference typed, key by key: "1/1" is the first of January.
    digita(f.DataRiferimento, QStringLiteral("1/1"));
    // Checked before the box is left: the short date already counts as 01/01/2025 while the text
    // is still "1/1".
    EXPECT_EQ(f.ArriviDelGiorno->text(), QStringLiteral("1"));
    EXPECT_EQ(f.PresenzeDelGiorno->text(), QStringLiteral("1"));
    EXPECT_EQ(f.ArriviDelMese->text(), QStringLiteral("1"));
    // Leaving the box writes the date whole, without a message.
    QTest::keyClick(f.DataRiferimento, Qt::Key_Tab);
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("01/01/2025"));
    // White is the plain background; a refused reference gets another colour.
    EXPECT_EQ(f.DataRiferimento->palette().color(QPalette::Base), QColor(Qt::white));

    // The period of the list: arrived from the 2nd of July.
    digita(f.Dal, QStringLiteral("2/7"));
    QTest::keyClick(f.Dal, Qt::Key_Tab);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("02/07/2025"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    // The start of the period is inclusive: Bianchi Eva, who arrived on the 2nd itself, is listed,
    // and Rossi Ada of the 1st of January is not.
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 6), QStringLiteral("Bianchi Eva"));

    // Any other text that is no date is told as ever.
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    digita(f.Al, QStringLiteral("32/1"));
    QTest::keyClick(f.Al, Qt::Key_Tab);
    // The refused text stays as typed, neither emptied nor turned into another date.
    EXPECT_EQ(f.Al->text(), QStringLiteral("32/1"));
}

TEST_F(F_ArriviPartenzeTest, TheCaptionsOfTheCountsStandOverTheirOwnBoxes)
{
    F_ArriviPartenze &f = apri();
    QList<QLabel *> didascalie;
    for (QLabel *l : f.Frame3->findChildren<QLabel *>())
        didascalie << l;
    // Without this the loops below would pass on an empty or shortened list of captions.
    ASSERT_EQ(didascalie.size(), 6);
    for (QLabel *a : didascalie)
        for (QLabel *b : didascalie) {
            // A label always intersects itself, so it is not compared with itself.
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
            }
        }
    // Each count's caption above its box.
    const struct {
        const char *didascalia;
        QLineEdit *box;
    } sopra[] = {{"Label13", f.PresenzeDelMese}, {"Label14", f.PresenzeDelGiorno}, {"Label15", f.ArriviDelMese}, {"Label16", f.ArriviDelGiorno}};
    for (const auto &s : sopra) {
        const QLabel *l = f.Frame3->findChild<QLabel *>(QString::fromLatin1(s.didascalia));
        ASSERT_NE(l, nullptr);
        // geometry() is relative to the parent widget, so the comparison has a meaning as long as
        // caption and box lie in the same container.
        EXPECT_LE(l->geometry().bottom(), s.box->geometry().top()) << s.didascalia;
        EXPECT_EQ(l->geometry().left(), s.box->geometry().left()) << s.didascalia;
    }
    EXPECT_TRUE(vm::test::testiInteri(&f));
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_ArriviPartenze.png"));
}

TEST_F(F_ArriviPartenzeTest, TheArrivalsModuleRefusesAReferenceThatIsNoDate)
{
    F_ArriviPartenze &f = apri();
    f.DataRiferimento->clear();
    dialogs.expectMessage(QStringLiteral("Attenzione valorizzare la data di riferimento")).icon(Icon::Critical);
    f.Command3->click();
    EXPECT_EQ(f.DataRiferimento->palette().color(QPalette::Base), ui::Colours::toQColor(8421631));
    // No print parameters were prepared: the refusal comes before the print starts.
    EXPECT_TRUE(f.ultimiParametri().isEmpty());
}

TEST_F(F_ArriviPartenzeTest, TheDisplayedListLinesAndThePrintsAsPdf)
{
    F_ArriviPartenze &f = apri();
    const QString regola(155, u'-');
    const QStringList vuoto = f.righeVisualizzati();
    // An empty list still gives six lines: print date, blank, rule, one line not checked here, and
    // two rules. The first guest goes in at index 5, ahead of the last rule.
    ASSERT_EQ(vuoto.size(), 6);
    EXPECT_EQ(vuoto[0], QStringLiteral("Data di Stampa: 15/07/2025"));
    EXPECT_EQ(vuoto[1], QString());
    for (int i : {2, 4, 5})
        EXPECT_EQ(vuoto[i], regola);

    ospite(giorno(15, 7, 2025), giorno(18, 7, 2025), 12, QStringLiteral("Rossi Ada"));
    // The guest was stored with the form already open, so a new search is needed to list it.
    f.Command2->click();
    const QString riga = f.righeVisualizzati().at(5);
    // Columns are padded to a fixed width and closed by a bar: the arrival number 12 takes seven
    // characters.
    EXPECT_TRUE(riga.startsWith(QStringLiteral("15/07/2025|18/07/2025|12     |Rossi Ada                 |"))) << riga.toStdString();

    // The counts follow the reference date: stepped forward and back, they count again.
    f.Command8->click();
    f.Command9->click();
    EXPECT_EQ(f.ArriviDelGiorno->text(), QStringLiteral("1"));

    // "Modulo Arrivi" with the totals, straight to the PDF printer.
    f.StampaArriviEPresenze->click();
    f.Picture1_Click();
    // Stops the test if the PDF choice did not switch on, since the prints below are read back
    // from PDF files.
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    f.Command3->click();
    // The counts are in the second parameter because StampaArriviEPresenze was ticked above.
    EXPECT_EQ(f.ultimiParametri().at(1),
              QStringLiteral("Arrivi;N° arrivi del giorno:  1   -   N° arrivi del mese al 15/07/2025:  1;TRUE"));
    // simplified() turns each run of spaces into one, so the double spaces of the parameter are
    // single in the text looked for.
    const QString modulo = vm::test::pdfText(pdfStampato()).simplified();
    EXPECT_TRUE(modulo.contains(QStringLiteral("Rossi Ada"))) << modulo.toStdString();
    EXPECT_TRUE(modulo.contains(QStringLiteral("N° arrivi del giorno: 1 - N° arrivi del mese al 15/07/2025: 1")))
        << modulo.toStdString();

    // "Visualizzati" prints the list as shown.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    f.Command5->click();
    const QString elenco = vm::test::pdfText(pdfStampato()).simplified();
    // The padding of the columns is reduced in the same way: "12     |" is looked for as "12 |".
    EXPECT_TRUE(elenco.contains(QStringLiteral("15/07/2025|18/07/2025|12 |Rossi Ada |"))) << elenco.toStdString();

    // The option is remembered for the next opening.
    f.Fine->click();
    EXPECT_TRUE(apri().StampaArriviEPresenze->isChecked());
}

} // namespace

} // namespace vm::planning::test
