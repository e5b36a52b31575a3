/*
 * Drives the beach price-list form with simulated keys and clicks, and checks both what its
 * widgets show and what ends up in TabellaListinoSpiaggia. The fixture seeds the catalogue tables
 * and freezes the clock in March 2026, then a test opens the form and works on it. An expected
 * message or input box is queued on the shared dialogs object, with its answer, before the action
 * that raises it. Rows written straight into the table go in before the form opens, or are
 * followed by a click on Cerca so that the grid reads them. The last two suites repeat one
 * scenario for the answers Yes, No and Cancel.
 */
#include "beach/forms/F_ListinoSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include "core/Clock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::beach;
using vm::DateTime;
using vm::ui::Answer;
using vm::ui::Icon;

namespace {

class ListinoSpiaggiaForm : public test::CatalogoSpiaggiaFormsTest
{
protected:
    void SetUp() override
    {
        // Runs first because the lines below work on members that come from the base fixture.
        CatalogoSpiaggiaFormsTest::SetUp();
        catalogo.printers = ctx.printers; // PDF files in the test's folder
        catalogo.templates = ctx.templates;
        // The expected values depend on this date: 2026 is the year preselected in the form, the
        // year added to a day typed as 01/06, and the year that makes 29/02 invalid. The print
        // test also expects 10/03/2026 as its print date.
        vm::core::Clock::setFixed(DateTime::fromDateTime(2026, 3, 10, 9, 0));
        // Descriptions and codes the form looks up: choosing "Tenda Reale" must fill in TR1, and
        // the equipment row below gives SB1 for "Sdraio Blu". The names have to match those that
        // prezzo() stores and the tests pick.
        archivio.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                      {{"CodiceArticolo", QStringLiteral("TR1")}, {"Articolo", QStringLiteral("Tenda Reale")}});
        archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                      {{"CodiceAttrezzatura", QStringLiteral("SB1")}, {"Attrezzatura", QStringLiteral("Sdraio Blu")}});
        archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", QStringLiteral("A")}, {"Settore", QStringLiteral("Prima fila")}});
        // The rate that inserisci() expects to find in Iva without typing it.
        archivio.stato.configurazione.IvaSpiaggia = 22;
    }
    void TearDown() override
    {
        // The base is torn down while the clock is still fixed. Releasing the clock afterwards
        // keeps the 2026 date from carrying over into later tests of the same process.
        CatalogoSpiaggiaFormsTest::TearDown();
        vm::core::Clock::clearFixed();
    }

    F_ListinoSpiaggia &open() { return apri<F_ListinoSpiaggia>("F_ListinoSpiaggia"); }

    // Writes a row straight into the table, past the form's checks, and returns its Indice so that
    // a test can compare it with the one the form loads. The code is "X" on purpose: it differs
    // from the catalogue's TR1, which shows whether a code on screen was looked up or read from
    // the row.
    std::int32_t prezzo(const DateTime &dal, const DateTime &al, const QString &tipo = QStringLiteral("Articolo"),
                        const QString &descrizione = QStringLiteral("Tenda Reale"))
    {
        return archivio.riga(QStringLiteral("TabellaListinoSpiaggia"), {{"Listino", QStringLiteral("Estate")},
                                                                        {"Codice", QStringLiteral("X")},
                                                                        {"Descrizione", descrizione},
                                                                        {"Dal", dal},
                                                                        {"Al", al},
                                                                        {"Prezzo", 10.0},
                                                                        {"Iva", 22.0},
                                                                        {"Giorni", QStringLiteral("07")},
                                                                        {"Settore", QStringLiteral("Prima fila")},
                                                                        {"Tipo", tipo}});
    }
    QStringList prezzi() const
    {
        // Each row comes back as one text with its columns joined by "|", dates as dd/mm/yyyy and
        // decimals with a comma, for example 12,5. Sorting by Indice gives the expected lists a
        // fixed order, and a rewritten row keeps its place.
        return archivio.righe(QStringLiteral("SELECT Listino, Codice, Descrizione, Dal, Al, Prezzo, Iva, Giorni, Settore, Tipo"
                                             " FROM TabellaListinoSpiaggia ORDER BY Indice"));
    }
    QStringList periodi() const
    {
        return archivio.righe(QStringLiteral("SELECT Dal, Al FROM TabellaListinoSpiaggia ORDER BY Indice"));
    }
    // Takes day, month, year, the order in which the form shows dates, and hands them to fromDate
    // the other way round. The default year is the one the clock is fixed in.
    static DateTime g(int d, int m, int y = 2026) { return DateTime::fromDate(y, m, d); }

    static void scegli(QComboBox *box, const QString &voce)
    {
        // findText gives -1 for a missing entry. Without the check, -1 would pass on as "no
        // choice" and the failure would show up much later. ASSERT leaves only this helper, so the
        // calling test still goes on.
        const int i = box->findText(voce);
        ASSERT_GE(i, 0) << voce.toStdString();
        box->setCurrentIndex(-1); // a choice from the list, even of the entry shown last
        box->setCurrentIndex(i);
    }
    // A year chosen from the open list, as the operator does.
    static void scegliAnno(QComboBox *box, const QString &anno)
    {
        // The list is opened and the entry confirmed with Return because QComboBox emits its
        // activated signal for a user's choice, not for setCurrentIndex. The closing check proves
        // that the key really committed the year.
        box->showPopup();
        QAbstractItemView *lista = box->view();
        lista->setCurrentIndex(box->model()->index(box->findText(anno), 0));
        QTest::keyClick(lista->viewport(), Qt::Key_Return);
        settle();
        ASSERT_EQ(box->currentText(), anno);
    }
    // A row typed field by field, moving on with Enter; Enter in Giorni saves it.
    void inserisci(F_ListinoSpiaggia &f, const char *dal, const char *al, const char *giorni)
    {
        // Listino is left as the form holds it, so a test that needs a certain list name puts it
        // there first. The focus checks along the way prove that Enter moved on; otherwise the
        // next keys would land in the wrong box.
        f.Descrizione->setFocus();
        scegli(f.Descrizione, QStringLiteral("Tenda Reale"));
        EXPECT_EQ(f.Codice->text(), QStringLiteral("TR1"));
        QTest::keyClick(f.Descrizione, Qt::Key_Return);
        ASSERT_EQ(f.focusWidget(), f.Dal);
        // Dates may be typed with or without the slash: "0106" is stored as 01/06/2026 just as
        // "30/06" becomes 30/06/2026. An empty text sends no keys and leaves the bound blank.
        QTest::keyClicks(f.Dal, QString::fromLatin1(dal));
        QTest::keyClick(f.Dal, Qt::Key_Return);
        QTest::keyClicks(f.Al, QString::fromLatin1(al));
        QTest::keyClick(f.Al, Qt::Key_Return);
        ASSERT_EQ(f.focusWidget(), f.Settore);
        scegli(f.Settore, QStringLiteral("Prima fila"));
        QTest::keyClick(f.Settore, Qt::Key_Return);
        // The point typed must turn into a comma at once, so 12.5 reads 12,5 in the box.
        QTest::keyClicks(f.Prezzo, QStringLiteral("12.5"));
        EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,5"));
        QTest::keyClick(f.Prezzo, Qt::Key_Return);
        // Nothing was typed here: 22 is the configured rate, and Enter accepts it.
        EXPECT_EQ(f.Iva->text(), QStringLiteral("22"));
        QTest::keyClick(f.Iva, Qt::Key_Return);
        ASSERT_EQ(f.focusWidget(), f.Giorni);
        scegli(f.Giorni, QString::fromLatin1(giorni));
        QTest::keyClick(f.Giorni, Qt::Key_Return);
    }
    // Has to run before open() for the buttons to come up disabled or hidden. The user keeps the
    // price-list permission but with the read-only flag, and is no administrator.
    void utenteSoloLettura()
    {
        archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
        archivio.stato.programma.UtenteAmministratore = false;
        archivio.stato.permessi.PermessoListini = true;
        archivio.stato.permessi.PermessoListiniSoloLettura = true;
    }
};

// The price and the rate typed key by key: read whole (a "." typed is ",", in the rate too) and
// stored as read, or refused naming the field with nothing written; a price or a rate of 0 keeps
// its designed message, a negative price passes as designed.
TEST_F(ListinoSpiaggiaForm, ThePriceAndTheRateAreReadWholeOrRefused)
{
    F_ListinoSpiaggia &f = open();
    // Selecting everything lets the first key replace the old content, such as the proposed rate
    // or a value left by a refused row. An empty text has no key to do that, so Delete clears the
    // selection instead.
    const auto digita = [](QLineEdit *box, const char *testo) {
        box->setFocus();
        box->selectAll();
        if (*testo)
            QTest::keyClicks(box, QString::fromUtf8(testo));
        else
            QTest::keyClick(box, Qt::Key_Delete);
    };
    // A case has either salvato, the row as "price|rate" read back from the table, or rifiuto, the
    // text of the refusal, and the other one is null. Several refusals give just a part of the
    // message, which is enough for expectMessage.
    const struct {
        // In "1.234,50" the point becomes a comma, the box reads 1,234,50, and two commas make no
        // number. 2147483648 is one more than a signed 32-bit integer holds, so it shows that a
        // price is not cut to that size. As a rate the same number is refused for being above 100,
        // while 100 itself is accepted.
        const char *prezzo, *iva, *salvato, *rifiuto;
    } casi[] = {{"1.234,50", "22", nullptr, "«1,234,50» nel campo Prezzo non è un numero corretto: scrivere ad esempio 1234,50."},
                {"1e5", "22", nullptr, "«1e5» nel campo Prezzo non è un numero corretto"},
                {"-1", "22", "-1|22", nullptr},
                {"", "22", nullptr, "Attenzione, inserire un prezzo!"},
                {"abc", "22", nullptr, "«abc» nel campo Prezzo non è"},
                {"2147483648", "22", "2147483648|22", nullptr},
                {"12", "10.5", "12|10,5", nullptr},
                {"12", "1.234,50", nullptr, "«1,234,50» nel campo "},
                {"12", "-1", nullptr, "«-1» nel campo "},
                {"12", "", nullptr, "Attenzione, inserire "},
                {"12", "abc", nullptr, "«abc» nel campo "},
                // A rate goes up to 100, as in the room price lists.
                {"12", "1e5", nullptr, "«1e5» nel campo Iva non è un numero corretto: scrivere un numero da 0 a 100."},
                {"12", "100000", nullptr, "«100000» nel campo Iva non è ammesso"},
                {"12", "2147483648", nullptr, "«2147483648» nel campo Iva non è ammesso"},
                {"12", "100", "12|100", nullptr}};
    // Grows by one entry for a stored case and stays as it was for a refused one. Comparing it
    // with the whole table after every case therefore also proves that a refusal wrote nothing.
    // Four of the fifteen cases end up stored.
    QStringList salvati;
    // Counts the cases and is padded to two digits, giving "01" up to "15". The dates stay blank,
    // which means the whole year, so only different days keep a row from meeting the earlier ones.
    int giorni = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.prezzo) + " / " + c.iva);
        // The list name and the article are set again on every pass, so a case starts alike
        // whether the one before was stored or refused.
        f.Listino->setEditText(QStringLiteral("Estate"));
        f.Descrizione->setFocus();
        scegli(f.Descrizione, QStringLiteral("Tenda Reale"));
        digita(f.Prezzo, c.prezzo);
        QTest::keyClick(f.Prezzo, Qt::Key_Return);
        digita(f.Iva, c.iva);
        QTest::keyClick(f.Iva, Qt::Key_Return);
        // Each row its own days, so that no two meet.
        scegli(f.Giorni, QStringLiteral("%1").arg(++giorni, 2, 10, QLatin1Char('0')));
        if (c.rifiuto)
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
        else
            salvati << QString::fromUtf8(c.salvato);
        QTest::keyClick(f.Giorni, Qt::Key_Return);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo, Iva FROM TabellaListinoSpiaggia ORDER BY Indice")), salvati);
    }
}

TEST_F(ListinoSpiaggiaForm, RowsAreTypedWithTheirKeysAndAMeetingPeriodOfTheSamePriceIsRefused)
{
    EXPECT_TRUE(commands.has(QStringLiteral("F_ListinoSpiaggia")));
    F_ListinoSpiaggia &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Listino Spiaggia"));
    EXPECT_TRUE(f.Articoli->isChecked());
    EXPECT_EQ(f.TipoRic->currentText(), QStringLiteral("Articoli"));
    // The years offered start at 2018, and the current one is preselected.
    ASSERT_EQ(f.AnnoRiferimento->count(), 10);
    EXPECT_EQ(f.AnnoRiferimento->itemText(0), QStringLiteral("2018"));
    EXPECT_EQ(f.AnnoRiferimento->currentText(), QStringLiteral("2026"));
    EXPECT_EQ(f.Giorni->count(), 32);
    // rows() counts the title row too, so 1 means an empty grid and 2 means one price.
    EXPECT_EQ(f.RigheArt->rows(), 1);

    f.Listino->setFocus();
    QTest::keyClicks(f.Listino, QStringLiteral("Estate"));
    QTest::keyClick(f.Listino, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Codice);
    QTest::keyClicks(f.Codice, QStringLiteral("Z")); // takes no typing
    EXPECT_TRUE(f.Codice->text().isEmpty());
    inserisci(f, "0106", "30/06", "07");
    EXPECT_EQ(prezzi(), (QStringList{QStringLiteral("Estate|TR1|Tenda Reale|01/06/2026|30/06/2026|12,5|22|07|Prima fila|Articolo")}));
    EXPECT_EQ(f.focusWidget(), f.Descrizione);
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("Estate")); // kept for the next row
    EXPECT_GE(f.Listino->findText(QStringLiteral("Estate")), 0);    // a new list joins the list names
    ASSERT_EQ(f.RigheArt->rows(), 2);
    // The grid shows dates without the year and prices with two decimals, while the table holds
    // 01/06/2026 and 12,5. In these tests column 3 is the description, 4 and 5 the bounds, 7 the
    // price and 9 the days.
    EXPECT_EQ(f.RigheArt->textMatrix(1, 4), QStringLiteral("01/06"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, 7), QStringLiteral("12,50"));

    dialogs.expectMessage(QString::fromUtf8(ListinoSpiaggia::MessaggioPeriodoInUso)).icon(Icon::Critical);
    // The two periods share just 30 June, and that is enough for a refusal because both bounds
    // count as part of the period. The row below that starts on 01/07 passes.
    inserisci(f, "30/06", "15/07", "07");
    EXPECT_EQ(periodi().size(), 1);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("30/06")); // kept for a correction
    // The refused row is still in the boxes as unsaved input, so Nuovo asks about it first.
    // Answering No clears the way for the next row.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No); // the refused row dropped
    f.Nuovo->click();
    EXPECT_EQ(f.focusWidget(), f.Listino);
    inserisci(f, "01/07", "15/07", "07");
    inserisci(f, "01/06", "30/06", "01"); // another length of stay over the same days
    dialogs.expectMessage(QString::fromUtf8(ListinoSpiaggia::MessaggioDate)).icon(Icon::Critical);
    inserisci(f, "29/02", "10/03", "14"); // 2026 has no 29 February
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    f.Nuovo->click();
    // With both bounds blank the row is stored from 01/01/2026 to 31/12/2026.
    inserisci(f, "", "", "14");
    // The season is only typed here, not stored with Command2: a "Stag." row reads the boxes as
    // they stand and completes 1/6 and 15/09 with the year 2026.
    f.StagionaleDal->setText(QStringLiteral("1/6"));
    f.StagionaleAl->setText(QStringLiteral("15/09"));
    inserisci(f, "", "", "Stag."); // the season boxes give its period
    // Five rows for seven attempts: the meeting period and the 29 February left nothing behind.
    EXPECT_EQ(periodi(), (QStringList{QStringLiteral("01/06/2026|30/06/2026"), QStringLiteral("01/07/2026|15/07/2026"),
                                      QStringLiteral("01/06/2026|30/06/2026"), QStringLiteral("01/01/2026|31/12/2026"),
                                      QStringLiteral("01/06/2026|15/09/2026")}));
    // The whole-year row shows both bounds blank.
    bool annoIntero = false;
    // Starts at 1 to skip the title row, and looks through all prices so that the check does not
    // depend on the order of the grid.
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        annoIntero |= f.RigheArt->textMatrix(r, 9) == QLatin1String("14") && f.RigheArt->textMatrix(r, 4).isEmpty()
                      && f.RigheArt->textMatrix(r, 5).isEmpty();
    EXPECT_TRUE(annoIntero);
}

TEST_F(ListinoSpiaggiaForm, AClickedRowIsRewrittenOrDeletedOnlyAfterYes)
{
    // One article and one equipment row. The form opens on the articles, so the grid shows the
    // title and this first row only.
    const std::int32_t ombrellone = prezzo(g(1, 6), g(15, 9));
    prezzo(g(1, 1), g(31, 12), QStringLiteral("Attrezzatura"), QStringLiteral("Sdraio Blu"));
    F_ListinoSpiaggia &f = open();
    ASSERT_EQ(f.RigheArt->rows(), 2); // the articles
    // A point inside the title row: x is taken from the centre of a cell in column 3, y is half
    // the title's height. Row heights are in twips and must be converted to pixels for the mouse
    // event.
    const QPoint titolo(cellCentre(*f.RigheArt, 1, 3).x(), vm::ui::Twips::toPixels(f.RigheArt->rowHeight(0) / 2));
    QTest::mouseClick(f.RigheArt->viewport(), Qt::LeftButton, Qt::NoModifier, titolo);
    EXPECT_TRUE(f.Indice->text().isEmpty()); // the title row loads nothing
    click(*f.RigheArt, 1, 3);
    EXPECT_EQ(f.Indice->text(), QString::number(ombrellone));
    EXPECT_EQ(f.Codice->text(), QStringLiteral("TR1")); // the catalogue's code for the name
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("10,00"));
    f.Prezzo->setText(QStringLiteral("11"));
    const QString domanda = QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?");
    dialogs.expectMessage(domanda).answer(Answer::No);
    f.Ins->click();
    // After No the row still has its old code X as well as its old price. After Yes both change, X
    // to TR1 and 10 to 11, which shows that the whole entry is written and not just the edited
    // box.
    EXPECT_EQ(prezzi().value(0), QStringLiteral("Estate|X|Tenda Reale|01/06/2026|15/09/2026|10|22|07|Prima fila|Articolo"));
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Ins->click(); // its own period does not count against it
    EXPECT_EQ(prezzi().value(0), QStringLiteral("Estate|TR1|Tenda Reale|01/06/2026|15/09/2026|11|22|07|Prima fila|Articolo"));
    EXPECT_TRUE(f.Indice->text().isEmpty());

    // The search type comes from its list: Backspace empties it and the next search lists every type.
    f.TipoRic->setFocus();
    QTest::keyClicks(f.TipoRic, QStringLiteral("x"));
    EXPECT_EQ(f.TipoRic->currentText(), QStringLiteral("Articoli"));
    QTest::keyClick(f.TipoRic, Qt::Key_Backspace);
    EXPECT_TRUE(f.TipoRic->currentText().isEmpty());
    f.Cerca->click();
    // The title, the article and the equipment row. Both prices belong to "Prima fila", so the
    // search for "Seconda fila" below leaves the title alone.
    EXPECT_EQ(f.RigheArt->rows(), 3);
    f.SettoreRic->setEditText(QStringLiteral("Seconda fila"));
    f.Cerca->click();
    EXPECT_EQ(f.RigheArt->rows(), 1);

    // An equipment row of the whole list switches the type.
    f.CL->click();
    // CL empties the search filters and lists both types again.
    EXPECT_TRUE(f.SettoreRic->currentText().isEmpty());
    ASSERT_EQ(f.RigheArt->rows(), 3);
    // The test does not rely on how the mixed list is sorted, so it finds the equipment row by its
    // description.
    const int lettino = f.RigheArt->textMatrix(1, 3) == QLatin1String("Sdraio Blu") ? 1 : 2;
    click(*f.RigheArt, lettino, 3);
    EXPECT_TRUE(f.Attrezzature->isChecked());
    EXPECT_EQ(f.TipoRic->currentText(), QStringLiteral("Attrezzature"));
    EXPECT_EQ(f.Descrizione->currentText(), QStringLiteral("Sdraio Blu"));
    EXPECT_EQ(f.Codice->text(), QStringLiteral("SB1"));
    // The row runs from 1 January to 31 December, and such a whole year is shown as blank bounds.
    EXPECT_TRUE(f.Dal->text().isEmpty());

    const QString cancellare = QStringLiteral("Attenzione, cancellare la riga selezionata?");
    // Also checks that No is the default button, so a hasty Enter does not delete.
    dialogs.expectMessage(cancellare).defaultButton(Answer::No).answer(Answer::No);
    f.Command15->click();
    EXPECT_EQ(prezzi().size(), 2);
    dialogs.expectMessage(cancellare).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_EQ(prezzi().size(), 1);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    // The article's price is still in the table, but the search type has followed the clicked row
    // to "Attrezzature", where nothing is left to list.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare la riga da cancellare")).icon(Icon::Critical);
    f.Command15->click();
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    EXPECT_EQ(prezzi().size(), 1);
}

TEST_F(ListinoSpiaggiaForm, ThePrintListsTheRowsShownUnderTheYear)
{
    F_ListinoSpiaggia &f = open();
    // The rule is 141 dashes wide. The header stands above two such rules, and the prices are
    // printed between them.
    const QString rigo(141, u'-');
    QStringList righe = f.righeStampa();
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe.at(0), QStringLiteral("Data di Stampa: 10/03/2026"));
    EXPECT_EQ(righe.at(1), QStringLiteral("Listino Spiaggia: 2026"));
    EXPECT_TRUE(righe.at(3).startsWith(QStringLiteral("Listin|Cod.  |Descrizione             |Dal (gg/mm|")));
    EXPECT_EQ(righe.mid(4), (QStringList{rigo, rigo}));

    prezzo(g(1, 6), g(15, 9));
    // The price was added behind the open form, and the print takes the rows the grid shows, so a
    // new search is needed first.
    f.Cerca->click();
    righe = f.righeStampa();
    // One line more than the empty print: the price sits at index 5, between the rule at 4 and the
    // closing rule.
    ASSERT_EQ(righe.size(), 7);
    EXPECT_EQ(righe.at(5).size(), 98);
    // Columns have fixed widths, padded with blanks: 6 for the list, 6 for the code, 24 for the
    // description and 10 for each date.
    EXPECT_TRUE(righe.at(5).startsWith(QStringLiteral("Estate|X     |Tenda Reale             |01/06     |15/09     |")));

    ASSERT_TRUE(f.StampaPdf->isVisibleTo(&f));
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    EXPECT_FALSE(f.AbilitaStampaPdf->isChecked()); // twice: as it was
    // Each click on the picture flips the PDF option, so after the two above this third one turns
    // it on. Command1 then writes a file and announces it instead of printing.
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command1->click();
    const QString pdf = pdfText(pdfStampato());
    EXPECT_TRUE(pdf.contains(QStringLiteral("Listino Spiaggia: 2026"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Tenda Reale"))) << pdf.toStdString();
}

TEST_F(ListinoSpiaggiaForm, AYearIsCopiedOrDeletedOnlyAfterItsQuestions)
{
    // One price in the year to copy from and one in the year to copy to, with different periods so
    // that they can be told apart afterwards.
    prezzo(g(15, 6, 2025), g(15, 9, 2025));
    prezzo(g(1, 7), g(31, 7));
    F_ListinoSpiaggia &f = open();
    // Until a source year is chosen there is nothing to copy to or to delete. Command3 stays
    // enabled and explains what is missing instead.
    EXPECT_FALSE(f.AnnoDestinazione->isEnabled());
    EXPECT_FALSE(f.Command4->isEnabled());
    dialogs.expectMessage(QStringLiteral("Selezionare il listino da duplicare")).icon(Icon::Critical);
    f.Command3->click();
    scegliAnno(f.AnnoPartenza, QStringLiteral("2025"));
    EXPECT_TRUE(f.AnnoDestinazione->isEnabled());
    EXPECT_TRUE(f.Command4->isEnabled());
    dialogs.expectMessage(QStringLiteral("Selezionare il listino da creare")).icon(Icon::Critical);
    f.Command3->click();
    scegliAnno(f.AnnoDestinazione, QStringLiteral("2025"));
    dialogs.expectMessage(QStringLiteral("Attenzione, l'anno di partenza deve essere diverso dall'anno di destinazione")).icon(Icon::Critical);
    f.Command3->click();

    scegliAnno(f.AnnoDestinazione, QStringLiteral("2026"));
    const QString duplicare = QStringLiteral("Attenzione, duplicare il listino 2025 nel 2026?");
    const QString esistente = QStringLiteral("Attenzione listino 2026 è già esistente, cancellarlo?");
    const QStringList prima = periodi();
    // The two questions come in this order: copy at all, then delete the 2026 list that is in the
    // way. The second comes only after Yes to the first.
    dialogs.expectMessage(duplicare).answer(Answer::No);
    f.Command3->click();
    dialogs.expectMessage(duplicare).answer(Answer::Yes);
    dialogs.expectMessage(esistente).answer(Answer::No);
    f.Command3->click();
    // A No to the second question must leave the table untouched, so nothing may be deleted or
    // copied before both answers are in.
    EXPECT_EQ(periodi(), prima); // both years as they were
    dialogs.expectMessage(duplicare).answer(Answer::Yes);
    dialogs.expectMessage(esistente).answer(Answer::Yes);
    f.Command3->click();
    // The July row of 2026 is gone and the 2025 row has been copied with day and month kept and
    // only the year changed. The source year stays.
    EXPECT_EQ(periodi(), (QStringList{QStringLiteral("15/06/2025|15/09/2025"), QStringLiteral("15/06/2026|15/09/2026")}));
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    ASSERT_EQ(f.RigheArt->rows(), 2); // the grid shows the year copied into
    EXPECT_EQ(f.RigheArt->textMatrix(1, 4), QStringLiteral("15/06"));

    const QString cancellare = QStringLiteral("Attenzione, sicuri di voler cancellare il listino 2025?");
    const QString digitare = QStringLiteral("Confermare l'operazione di cancellazione del listino 2025 digitando: SI");
    dialogs.expectMessage(cancellare).answer(Answer::No);
    f.Command4->click();
    dialogs.expectMessage(cancellare).answer(Answer::Yes);
    // Yes alone is not enough: the word SI must be typed as well. An empty text and "no" both
    // leave the list in place, while "si" further down shows that case does not matter.
    dialogs.expectInput(digitare).answerText(QString());
    f.Command4->click();
    dialogs.expectMessage(cancellare).answer(Answer::Yes);
    dialogs.expectInput(digitare).answerText(QStringLiteral("no"));
    f.Command4->click();
    EXPECT_EQ(periodi().size(), 2);
    dialogs.expectMessage(cancellare).answer(Answer::Yes);
    dialogs.expectInput(digitare).answerText(QStringLiteral("si"));
    f.Command4->click();
    EXPECT_EQ(periodi(), (QStringList{QStringLiteral("15/06/2026|15/09/2026")}));
    // The source year is still 2025, whose rows have just been deleted. Both confirmations are
    // asked again before the form reports that the list does not exist.
    dialogs.expectMessage(cancellare).answer(Answer::Yes);
    dialogs.expectInput(digitare).answerText(QStringLiteral("SI"));
    dialogs.expectMessage(QStringLiteral("Attenzione il listino non esiste")).icon(Icon::Critical);
    f.Command4->click();
}

TEST_F(ListinoSpiaggiaForm, TheSeasonIsStoredAsTypedAndUsedAtOnce)
{
    F_ListinoSpiaggia &f = open();
    const QString stagione = QStringLiteral("SELECT StagionaleDal, StagionaleAl FROM Configurazioni");
    const QStringList prima = archivio.righe(stagione);
    // A day that does not exist, a missing one, and a 29 February outside a leap year. The end
    // date is valid each time, so the refusal can come only from the start. A blank bound means
    // the whole year in a price row but is not accepted for the season.
    for (const char *sbagliata : {"31/06", "", "29/02"}) {
        f.StagionaleDal->setText(QString::fromLatin1(sbagliata));
        f.StagionaleAl->setText(QStringLiteral("15/09"));
        dialogs.expectMessage(QString::fromUtf8(ListinoSpiaggia::MessaggioDate)).icon(Icon::Critical);
        f.Command2->click();
        EXPECT_EQ(archivio.righe(stagione), prima) << sbagliata;
    }
    // The end box still holds 15/09 from the loop, so this one correction makes the season valid.
    f.StagionaleDal->setText(QStringLiteral("1/6"));
    dialogs.expectMessage(QStringLiteral("Periodo stagionale impostato correttamente!")).icon(Icon::Information);
    f.Command2->click();
    EXPECT_EQ(archivio.righe(stagione), (QStringList{QStringLiteral("1/6|15/09")}));
    // The season is kept in the configuration held in memory as well as in the table, with no
    // restart needed. Both hold the text as typed, 1/6 and not 01/06.
    EXPECT_EQ(archivio.stato.configurazione.StagionaleDal, QStringLiteral("1/6"));
    EXPECT_EQ(archivio.stato.configurazione.StagionaleAl, QStringLiteral("15/09"));

    f.Fine->click();
    settle();
    // Opened anew, so the box is filled from what was stored and not left over from the typing
    // above.
    F_ListinoSpiaggia &riaperta = open();
    EXPECT_EQ(riaperta.StagionaleDal->text(), QStringLiteral("1/6"));
}

TEST_F(ListinoSpiaggiaForm, AReadOnlyUserSearchesAndPrintsButChangesNothing)
{
    // The 2025 price gives copying and deleting a source year to work on. The grid lists 2026, so
    // the June price is its row 1.
    prezzo(g(15, 6, 2025), g(15, 9, 2025));
    const std::int32_t riga = prezzo(g(1, 6), g(30, 6));
    utenteSoloLettura();
    F_ListinoSpiaggia &f = open();
    EXPECT_FALSE(f.Ins->isEnabled());
    EXPECT_FALSE(f.Command15->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_TRUE(f.Command3->isHidden());
    EXPECT_TRUE(f.Command4->isHidden());
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_TRUE(f.Cerca->isEnabled());

    // The handlers refuse too, whatever reaches them, and say so.
    const QStringList prima = prezzi();
    const QString negato = QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.");
    click(*f.RigheArt, 1, 3);
    EXPECT_EQ(f.Indice->text(), QString::number(riga));
    f.Prezzo->setText(QStringLiteral("99"));
    dialogs.expectMessage(negato);
    // The handler is called directly because a disabled QPushButton ignores clicks, and a test
    // through the button would never reach the handler's own permission check.
    f.Ins_Click();
    dialogs.expectMessage(negato);
    f.Command15_Click();
    scegliAnno(f.AnnoPartenza, QStringLiteral("2025"));
    EXPECT_TRUE(f.Command4->isHidden()); // the source year does not show it again
    // Source and destination are both chosen and differ, so the permission is the only thing left
    // that can stop the copy. For the same reason the season below is a valid one.
    scegliAnno(f.AnnoDestinazione, QStringLiteral("2026"));
    dialogs.expectMessage(negato);
    f.Command3_Click();
    dialogs.expectMessage(negato);
    f.Command4_Click();
    f.StagionaleDal->setText(QStringLiteral("1/6"));
    f.StagionaleAl->setText(QStringLiteral("15/09"));
    dialogs.expectMessage(negato);
    f.Command2_Click();
    EXPECT_EQ(prezzi(), prima);
    EXPECT_NE(archivio.stato.configurazione.StagionaleDal, QStringLiteral("1/6"));
}

// A price typed is asked about before another row takes the entry.
TEST_F(ListinoSpiaggiaForm, APriceTypedIsAskedAboutBeforeAnotherRowTakesTheEntry)
{
    // Two periods with the same price, so Dal tells which row is loaded: 01/06 for grid row 1,
    // 01/07 for row 2.
    prezzo(g(1, 6), g(30, 6));
    prezzo(g(1, 7), g(31, 8));
    F_ListinoSpiaggia &f = open();
    ASSERT_EQ(f.RigheArt->rows(), 3);
    click(*f.RigheArt, 1, 3);
    ASSERT_EQ(f.Dal->text(), QStringLiteral("01/06"));
    f.Prezzo->setFocus(Qt::TabFocusReason);
    // The loaded price is selected so that typing replaces it and does not add to it.
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("12,5"));
    const QString domanda = QStringLiteral("Salvare le modifiche apportate?");
    dialogs.expectMessage(domanda).answer(Answer::Cancel);
    // Cancel calls off the move to the other row: the entry still shows June with the typed 12,5.
    click(*f.RigheArt, 2, 3);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/06"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,5"));
    dialogs.expectMessage(domanda).answer(Answer::No);
    // The same click answered with No drops the 12,5 and loads the July row with its own price.
    click(*f.RigheArt, 2, 3);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/07"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("10,00"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoSpiaggia ORDER BY Indice")), (QStringList{"10", "10"}));
    QTest::mouseClick(f.Fine, Qt::LeftButton); // the row picked unchanged: no question
    settle();
    EXPECT_FALSE(forms.isLoaded<F_ListinoSpiaggia>());
}

// A row changed, then the type "ATTREZZATURE" picked: the question first, with the row's type still
// chosen; "Sì" stores the row as an article's, "No" drops it, both then list the equipment;
// "Annulla" stays on the row as typed.
class ListinoSpiaggiaCambioTipo : public ListinoSpiaggiaForm, public ::testing::WithParamInterface<Answer>
{
};

TEST_P(ListinoSpiaggiaCambioTipo, AnotherTypeAsksAboutTheRowShownFirst)
{
    prezzo(g(1, 6), g(30, 6));
    F_ListinoSpiaggia &f = open();
    ASSERT_TRUE(f.Articoli->isChecked());
    click(*f.RigheArt, 1, 3);
    f.Prezzo->setFocus(Qt::TabFocusReason);
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("12,5"));
    // Filled in while the question is on screen, since the state at that moment can no longer be
    // seen once the dialog is closed. The callback holds a reference to this local, so it is
    // removed before the test ends.
    bool articoliDurante = false;
    dialogs.setWhileShown([&] { articoliDurante = f.Articoli->isChecked(); });
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(GetParam());
    // Storing means rewriting an existing price, so Yes leads to the form's second question. No
    // and Cancel do not get that far.
    if (GetParam() == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("si stà aggiornando un prezzo già esistente")).answer(Answer::Yes);
    // Clicks near the left edge at half height, on the button's mark, as a radio button need not
    // react over its whole width.
    QTest::mouseClick(f.Attrezzature, Qt::LeftButton, {}, QPoint(8, f.Attrezzature->height() / 2));
    settle();
    dialogs.setWhileShown({});
    EXPECT_TRUE(articoliDurante);
    // The query has no type filter: one row must remain, still an article, whatever the answer.
    // Only Yes changes its price.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo, Tipo FROM TabellaListinoSpiaggia")),
              QStringList{GetParam() == Answer::Yes ? QStringLiteral("12,5|Articolo") : QStringLiteral("10|Articolo")});
    // Cancel must bring the choice back to the articles, along with the typed price and the search
    // type.
    EXPECT_EQ(f.Articoli->isChecked(), GetParam() == Answer::Cancel);
    EXPECT_EQ(f.Prezzo->text(), GetParam() == Answer::Cancel ? QStringLiteral("12,5") : QString());
    EXPECT_EQ(f.TipoRic->currentText(), GetParam() == Answer::Cancel ? QStringLiteral("Articoli") : QStringLiteral("Attrezzature"));
}

// Runs the scenario once per answer, each time with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Risposte, ListinoSpiaggiaCambioTipo, ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel), vm::test::NomeRisposta());

// A row of 2026 changed, then 2025 chosen as the year shown: the question, asked with 2026 shown;
// "Sì" stores the row in 2026, never moved to 2025; "No" drops the change; both then list 2025 with
// the entry emptied; "Annulla" stays on 2026 and the row as typed.
class ListinoSpiaggiaCambioAnno : public ListinoSpiaggiaForm, public ::testing::WithParamInterface<Answer>
{
};

TEST_P(ListinoSpiaggiaCambioAnno, AnotherYearAsksAboutTheRowShownUnderItsOwnYear)
{
    prezzo(g(1, 6), g(30, 6));
    F_ListinoSpiaggia &f = open();
    click(*f.RigheArt, 1, 3);
    f.Prezzo->setFocus(Qt::TabFocusReason);
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("12,5"));
    // Records the year shown while the question is open, to prove that the form has not moved to
    // 2025 before the answer.
    QString annoDurante;
    dialogs.setWhileShown([&] { annoDurante = f.AnnoRiferimento->currentText(); });
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(GetParam());
    if (GetParam() == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("si stà aggiornando un prezzo già esistente")).answer(Answer::Yes);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    // The qualified name is needed: inside the fixture a plain scegli means its own helper, which
    // sets the index in code and not with the mouse.
    vm::test::scegli(f.AnnoRiferimento, QStringLiteral("2025"), vm::test::Con::Mouse);
    settle();
    dialogs.setWhileShown({});
    EXPECT_EQ(annoDurante, QStringLiteral("2026"));
    // Dal is read together with the price because the form completes a date with the year shown.
    // If the row were stored after the switch, 01/06 would end up in 2025.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Dal, Prezzo FROM TabellaListinoSpiaggia")),
              QStringList{GetParam() == Answer::Yes ? QStringLiteral("01/06/2026|12,5") : QStringLiteral("01/06/2026|10")});
    // After Cancel the change is still pending, so closing the form asks once more and No lets it
    // go. The checks below the return hold only for Yes and No.
    if (GetParam() == Answer::Cancel) {
        EXPECT_EQ(f.AnnoRiferimento->currentText(), QStringLiteral("2026"));
        EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,5"));
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        QTest::mouseClick(f.Fine, Qt::LeftButton);
        settle();
        return;
    }
    EXPECT_EQ(f.AnnoRiferimento->currentText(), QStringLiteral("2025"));
    EXPECT_TRUE(f.Indice->text().isEmpty());
    EXPECT_EQ(f.RigheArt->rows(), 1) << "no row of 2025";
    // Emptying the entry must also clear its changed state, or the next move would ask about a row
    // that is no longer shown.
    EXPECT_FALSE(f.hasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(Risposte, ListinoSpiaggiaCambioAnno, ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel), vm::test::NomeRisposta());

} // namespace
