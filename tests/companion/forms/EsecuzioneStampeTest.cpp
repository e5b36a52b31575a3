/*
 * Drives the print runner from end to end, either from a request file, as richiesta and avvia set
 * it up, or opened by hand through apriSullaFattura. Each test then judges the result by what the
 * operator would meet: the messages, the PDF files in the test folder, the fate of the request
 * file and whether the program asks to end. Changes to the request file come after richiesta,
 * which writes it, and before avvia, which consumes it. Messages are expected before the action
 * that raises them. Printed pages are counted by form feeds, and the fixture's invoice takes two
 * pages a copy.
 */
#include "companion/forms/FatturaDiProva.h"

#include "companion/forms/Avvio.h"
#include "companion/forms/ConfigurazioneStampe.h"
#include "companion/forms/EsecuzioneStampe.h"

#include "documents/ModelloDocumento.h"
#include "documents/OpzioniStampaDocumento.h"
#include "documents/RichiestaStampaPersonalizzata.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "core/TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::companion;
using test::dato;
using test::speciale;

namespace {

using test::EsecuzioneStampeTest;

TEST_F(EsecuzioneStampeTest, VelmorasRequestPrintsTheInvoiceToOnePdfAndEnds)
{
    // No preview and two copies: the request goes straight to the printer while the program
    // starts.
    richiesta(false, QStringLiteral("2"));
    EsecuzioneStampe &f = avvia();
    EXPECT_TRUE(dialogs.exitRequested()) << "after a direct print the program ends";
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
    EXPECT_EQ(f.stampanteCorrente(), vm::reports::Printers::pdfPrinterName());
    // Stops the test here if there is no file, since first() below needs a non-empty list.
    ASSERT_EQ(filePdf().size(), 1) << filePdf().join(u',').toStdString();
    const QString testo = testoPdf(dir.filePath(filePdf().first()));
    // Two copies of two pages in the one file.
    EXPECT_EQ(testo.count(u'\f'), 4) << testo.toStdString();
    // Each page ends with a form feed, so indexes 0 and 1 are the first copy, 2 and 3 the second,
    // and a last piece follows the final feed.
    const QStringList pagine = testo.split(u'\f');
    // The request names company 02, so the header takes "Hotel Mare" from that company's row,
    // although the layout's field is bound to Configurazioni, where "Albergo Centrale" is stored.
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Hotel Mare"))) << "the company's letterhead";
    EXPECT_FALSE(testo.contains(QStringLiteral("Albergo Centrale")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Mario Rossi")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("15/2024")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("05/03/2024")));
    // The space after the number matters: this is a substring search in the whole page, and "Riga
    // 1" alone would also be found in "Riga 10".
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Riga 1 ")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Riga 40")));
    // The body is 200 high and a row 5, so 200 / 5 = 40 rows fit and row 41 opens the second page.
    EXPECT_FALSE(pagine[0].contains(QStringLiteral("Riga 41")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Pag. 1 di 2")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Riga 60")));
    // The fixture gives row i the total i * 1.5, so row 60 shows 60 * 1.5 = 90,00 with two
    // decimals.
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("90,00")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("1.234,50")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Pag. 2 di 2")));
    EXPECT_TRUE(pagine[3].contains(QStringLiteral("Pag. 2 di 2")));
    // "Altra" is the line of document 16: finding it would mean that the request's condition did
    // not limit the rows to invoice 15.
    EXPECT_FALSE(testo.contains(QStringLiteral("Altra")));
    // The settings row is not rewritten for the company's print.
    EXPECT_EQ(vm::db::Database::open(archivio).scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(),
              QStringLiteral("Albergo Centrale"));
}

// The layout choice, the condition and the preview button are closed to the operator here, because
// the request has already settled them.
TEST_F(EsecuzioneStampeTest, APreviewRequestShowsTheInvoiceAndLocksTheLayout)
{
    richiesta(true);
    EsecuzioneStampe &f = avvia();
    EXPECT_FALSE(dialogs.exitRequested());
    // The request is used up as soon as the preview is shown, not when the document is printed.
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.NomeConfigurazione->isEnabled());
    EXPECT_TRUE(f.AnteprimaStampa->isHidden());
    EXPECT_TRUE(f.QueryDiSelezione->isHidden());
    EXPECT_TRUE(f.Anteprima->isChecked());
    EXPECT_FALSE(f.Scorri->isHidden());
    EXPECT_EQ(f.LTotalePagine->text(), QStringLiteral("Totale Pagine : 2"));
    EXPECT_TRUE(f.paginaMostrata().texts().contains(QStringLiteral("Pag. 1 di 2")));
    EXPECT_TRUE(f.ChiudiDopoStampa);
    fotografa(&f, QStringLiteral("quirendal-anteprima"));

    // Paging through it, no further than its pages.
    f.Avanti->click();
    EXPECT_EQ(f.NP->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.paginaMostrata().texts().contains(QStringLiteral("Pag. 2 di 2")));
    f.Avanti->click();
    // Already on the last page, a further step forward leaves the number at 2; the two steps back
    // below check the same at page 1.
    EXPECT_EQ(f.NP->text(), QStringLiteral("2"));
    f.Indietro->click();
    f.Indietro->click();
    EXPECT_EQ(f.NP->text(), QStringLiteral("1"));
    f.VScrollFrame->setValue(3);
    // Integer division drops the fraction: -5900 / 15 is -393.
    EXPECT_EQ(f.Lavagna->y(), -5900 / 15);

    // "Stampa" prints it and ends the program.
    f.StampaDiretta->click();
    EXPECT_EQ(filePdf().size(), 1);
    EXPECT_TRUE(dialogs.exitRequested());
}

// The condition must stay a single filter: a second statement, or an "or" that widens the
// selection, is refused before any page is built.
TEST_F(EsecuzioneStampeTest, AConditionWithMoreThanAConditionIsRefusedAndNothingIsDrawn)
{
    richiesta(true);
    const QString file = ambiente.fileRichiestaStampa();
    // Replaces the condition that richiesta wrote, so it has to follow that call and precede
    // avvia.
    vm::core::IniFile::writeString(file, u"Stampa", u"Where",
                                   u"DataDoc = datevalue('05/03/2024'); DELETE FROM Righe");
    dialogs.expectMessage(QStringLiteral("Errore nella formula di selezione"));
    EsecuzioneStampe &f = avvia();
    EXPECT_EQ(f.LTotalePagine->text(), QStringLiteral("Totale Pagine : 0"));
    EXPECT_TRUE(f.paginaMostrata().items.empty());
    EXPECT_FALSE(QFileInfo::exists(file));
    // 60 lines of invoice 15 and one of document 16: the DELETE after the semicolon was not run.
    EXPECT_EQ(vm::db::Database::open(archivio).scalar(QStringLiteral("SELECT count(*) FROM Righe")).toLong(), 61);

    // Typed by the operator: the same.
    f.QueryDiSelezione->setEditText(QStringLiteral("nrodoc = 15 or 1 = 1"));
    // "or 1 = 1" holds for every row and would bring in document 16, so it is refused although it
    // is one well-formed expression.
    dialogs.expectMessage(QStringLiteral("Errore nella formula di selezione"));
    f.Stampa_Click();
    EXPECT_EQ(f.PagineTotali, 0);
}

// The document type of the request serves as the name of the layout to look for, and the fixture
// stores only "Fattura". The request is dropped, so the next start does not meet it again.
TEST_F(EsecuzioneStampeTest, ARequestForALayoutThatIsNotStoredIsReported)
{
    richiesta(false, QStringLiteral("1"), QStringLiteral("Ricevuta Fiscale"));
    dialogs.expectMessage(QStringLiteral("la configurazione di stampa \"Ricevuta Fiscale\" non è presente in memoria"));
    avvia();
    EXPECT_TRUE(dialogs.exitRequested());
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
    EXPECT_TRUE(filePdf().isEmpty());
}

TEST_F(EsecuzioneStampeTest, CopiesAndPrintersOfARequest)
{
    // No copies asked: one; fewer than none: none, and the request still goes.
    richiesta(false, QStringLiteral("0"));
    // Empties the count that richiesta wrote as "0", so this part covers a request with no number
    // at all.
    vm::core::IniFile::writeString(ambiente.fileRichiestaStampa(), u"Stampa", u"Numero Copie", u"");
    vm::core::IniFile::writeString(ambiente.fileRichiestaStampa(), u"Stampa", u"Nome Stampante", u"Non Installata");
    // The operator is told where the print went.
    dialogs.expectMessage(QStringLiteral("la stampante «Non Installata» non è installata: la stampa è stata eseguita sulla stampante «Velmora PDF»"));
    EsecuzioneStampe &f = avvia();
    EXPECT_EQ(f.NumeroDiCopie->text(), QStringLiteral("1"));
    // The box keeps the name that was asked for, even though the print goes to another printer.
    EXPECT_EQ(f.prnDocs->currentText(), QStringLiteral("Non Installata"));
    EXPECT_EQ(f.stampanteCorrente(), vm::reports::Printers::pdfPrinterName()) << "the default printer stays";
    ASSERT_EQ(filePdf().size(), 1);
    EXPECT_EQ(testoPdf(dir.filePath(filePdf().first())).count(u'\f'), 2);
    // The first runner must be gone before the second start, so that avvia finds a new form and
    // not the one already filled in.
    forms.unloadAll();
    settle();
    // Without this removal the first request's PDF would still be there, and the check below that
    // nothing was printed would fail.
    QFile::remove(dir.filePath(filePdf().first()));

    richiesta(false);
    vm::core::IniFile::writeString(ambiente.fileRichiestaStampa(), u"Stampa", u"Numero Copie", u"-2");
    dialogs.expectMessage(QStringLiteral("«-2» nel campo Numero Copie non è ammesso"));
    EsecuzioneStampe &g = avvia();
    // The refused count stays in the box as it was written, not corrected to a valid one.
    EXPECT_EQ(g.NumeroDiCopie->text(), QStringLiteral("-2"));
    EXPECT_TRUE(filePdf().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
}

// A failed print differs from a refused request: the file is kept here, while a wrong count,
// condition or layout name removes it.
TEST_F(EsecuzioneStampeTest, ARequestWhosePrintFailsStaysForTheNextStartAndTheOperatorIsTold)
{
    // The PDF printer's folder is gone: nothing can be written.
    ctx.printers = [this] {
        // The replacement has to be in place before avvia, because a direct request prints during
        // the start.
        vm::reports::Printers p({}, QString());
        p.setPdfFolder(percorso("Cartella Mancante"));
        return p;
    };
    richiesta(false, QStringLiteral("2"));
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita")).icon(vm::ui::Icon::Exclamation);
    avvia();
    EXPECT_TRUE(QFileInfo::exists(ambiente.fileRichiestaStampa())) << "the request waits for the next start";
    // One message for the whole request, although two copies were asked.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("resta in attesa"))) << dialogs.texts().first().toStdString();
    EXPECT_TRUE(dialogs.exitRequested());
    EXPECT_TRUE(filePdf().isEmpty());
}

TEST_F(EsecuzioneStampeTest, APreviewRequestWhosePrintFailsStaysOnThePreviewToBePrintedAgain)
{
    // The PDF printer's folder is gone at first: nothing can be written.
    bool mancante = true;
    // The flag is captured by reference, so clearing it later changes the folder given by the next
    // call, with no need to replace the function again.
    ctx.printers = [this, &mancante] {
        vm::reports::Printers p({}, QString());
        p.setPdfFolder(mancante ? percorso("Cartella Mancante") : dir.path());
        return p;
    };
    richiesta(true);
    EsecuzioneStampe &f = avvia();
    ASSERT_TRUE(f.ChiudiDopoStampa);
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa())) << "the preview took the request";

    // Expected only now, since showing the preview writes nothing and the missing folder is first
    // met by "Stampa".
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita")).icon(vm::ui::Icon::Exclamation);
    premi(f.StampaDiretta);
    EXPECT_FALSE(dialogs.exitRequested()) << "the document is neither printed nor kept: the program stays";
    EXPECT_TRUE(dialogs.texts().constLast().contains(QStringLiteral("resta in anteprima"))) << dialogs.texts().constLast().toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Anteprima->isChecked());
    EXPECT_FALSE(f.FAnteprima->isHidden());
    EXPECT_LT(f.FQuery->geometry().bottom(), f.height()) << "the tall form, with the preview";
    EXPECT_TRUE(f.paginaMostrata().texts().contains(QStringLiteral("Pag. 1 di 2")));
    EXPECT_TRUE(filePdf().isEmpty());

    // The printer back: "Stampa" prints it and ends the program.
    mancante = false;
    premi(f.StampaDiretta);
    ASSERT_EQ(filePdf().size(), 1);
    // Two pages are one copy: the failed attempt left nothing behind that is added to this print.
    EXPECT_EQ(pagineStampate(), 2);
    EXPECT_TRUE(dialogs.exitRequested());
}

// The condition breaks off after the equals sign. With three copies asked, a check repeated for
// each copy would raise three messages instead of one.
TEST_F(EsecuzioneStampeTest, ARefusedConditionIsToldOnceWhateverTheCopies)
{
    richiesta(false, QStringLiteral("3"));
    vm::core::IniFile::writeString(ambiente.fileRichiestaStampa(), u"Stampa", u"Where", u"nrodoc = ");
    dialogs.expectMessage(QStringLiteral("Errore nella formula di selezione"));
    avvia();
    EXPECT_EQ(dialogs.texts().size(), 1) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.exitRequested());
    EXPECT_TRUE(filePdf().isEmpty());
}

struct CasoCopie {
    QString testo;
    int copie; // 0: refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing case is shown as raw bytes. The quotation marks make an empty text
// visible.
void PrintTo(const CasoCopie &c, std::ostream *os)
{
    *os << "«" << c.testo.toStdString() << "»";
}

class CopieDellaRichiesta : public EsecuzioneStampeTest, public ::testing::WithParamInterface<CasoCopie>
{
};

// The copies of Velmora's request: none asked is one; a count that is no whole number from 1 to
// 999 is told and nothing printed, the request gone.
TEST_P(CopieDellaRichiesta, AreReadAsTheirNumberOrRefusedAndTold)
{
    richiesta(false);
    vm::core::IniFile::writeString(ambiente.fileRichiestaStampa(), u"Stampa", u"Numero Copie", GetParam().testo);
    if (GetParam().copie == 0)
        dialogs.expectMessage(QStringLiteral("nel campo Numero Copie")).icon(vm::ui::Icon::Exclamation);
    avvia();
    EXPECT_TRUE(dialogs.exitRequested());
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
    // Two pages a copy: "2" gives 4 and an empty count gives 2. A refused count gives 0, which
    // pagineStampate also returns when there is no PDF.
    EXPECT_EQ(pagineStampate(), GetParam().copie * 2);
}

// Empty and "0" both mean one copy, while "-2" is refused. "1.5", "2,5" and "1e5" are not plain
// whole numbers, and "1000000" is above 999.
INSTANTIATE_TEST_SUITE_P(Richiesta, CopieDellaRichiesta,
                         ::testing::Values(CasoCopie{QStringLiteral("2"), 2}, CasoCopie{QStringLiteral(""), 1},
                                           CasoCopie{QStringLiteral("0"), 1}, CasoCopie{QStringLiteral("-2"), 0},
                                           CasoCopie{QStringLiteral("2,5"), 0}, CasoCopie{QStringLiteral("1.5"), 0},
                                           CasoCopie{QStringLiteral("1e5"), 0}, CasoCopie{QStringLiteral("1000000"), 0},
                                           CasoCopie{QStringLiteral("abc"), 0}));

struct CasoBoxRunner {
    QString testo;
    int valore; // the copies printed or the page shown; 0: refused
};

void PrintTo(const CasoBoxRunner &c, std::ostream *os)
{
    *os << "«" << c.testo.toStdString() << "»";
}

class CopieDigitate : public EsecuzioneStampeTest, public ::testing::WithParamInterface<CasoBoxRunner>
{
};

// Stricter than the request: an empty box is refused here and not taken as one copy.
TEST_P(CopieDigitate, ArePrintedOrRefusedNamingTheBox)
{
    EsecuzioneStampe &f = apriSullaFattura();
    digita(f.NumeroDiCopie, GetParam().testo);
    if (GetParam().valore == 0)
        dialogs.expectMessage(QStringLiteral("campo N. COPIE")).icon(vm::ui::Icon::Critical);
    else
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file"));
    premi(f.StampaDiretta);
    EXPECT_EQ(pagineStampate(), GetParam().valore * 2);
    if (GetParam().valore == 0) {
        // The focus goes back to the refused box, so the operator can correct it at once.
        EXPECT_EQ(QApplication::focusWidget(), f.NumeroDiCopie);
    }
}

// "2147483648" is one more than a signed 32-bit integer holds, so it must be refused and not wrap
// to a negative number.
INSTANTIATE_TEST_SUITE_P(Operatore, CopieDigitate,
                         ::testing::Values(CasoBoxRunner{QStringLiteral("2"), 2}, CasoBoxRunner{QStringLiteral("12.5"), 0},
                                           CasoBoxRunner{QStringLiteral("1.234,50"), 0}, CasoBoxRunner{QStringLiteral("1e5"), 0},
                                           CasoBoxRunner{QStringLiteral("-1"), 0}, CasoBoxRunner{QStringLiteral(""), 0},
                                           CasoBoxRunner{QStringLiteral("abc"), 0}, CasoBoxRunner{QStringLiteral("2147483648"), 0}));

class PaginaDigitata : public EsecuzioneStampeTest, public ::testing::WithParamInterface<CasoBoxRunner>
{
};

TEST_P(PaginaDigitata, IsShownOrRefusedNamingTheBox)
{
    EsecuzioneStampe &f = apriSullaFattura();
    premi(f.AnteprimaStampa);
    // The paging controls appear with the first preview, and the page box can be typed in only
    // after that.
    ASSERT_FALSE(f.Scorri->isHidden());
    digita(f.NP, GetParam().testo);
    if (GetParam().valore == 0)
        dialogs.expectMessage(QStringLiteral("campo Pagina")).icon(vm::ui::Icon::Critical);
    // The second press reads the page box and shows that page of the same print.
    premi(f.AnteprimaStampa);
    const QStringList testi = f.paginaMostrata().texts();
    if (GetParam().valore == 0) {
        EXPECT_TRUE(testi.contains(QStringLiteral("Pag. 1 di 2"))) << "the page shown stays";
        // Ends here because 0 marks a refusal and is no page: the last branch would look for "Pag.
        // 0 di 2".
        return;
    }
    // A valid number beyond the last page is not an error: 100000 raises no message and gives an
    // empty page.
    if (GetParam().valore > 2) {
        EXPECT_TRUE(testi.isEmpty()) << "a page the print does not have shows nothing";
    } else {
        EXPECT_TRUE(testi.contains(QStringLiteral("Pag. %1 di 2").arg(GetParam().valore))) << testi.join(u'|').toStdString();
    }
}

// "100000" is accepted and "1e5" refused although the value is the same: the way the number is
// written decides.
INSTANTIATE_TEST_SUITE_P(Operatore, PaginaDigitata,
                         ::testing::Values(CasoBoxRunner{QStringLiteral("2"), 2}, CasoBoxRunner{QStringLiteral("100000"), 100000},
                                           CasoBoxRunner{QStringLiteral("1e5"), 0}, CasoBoxRunner{QStringLiteral("12.5"), 0}, CasoBoxRunner{QStringLiteral("1.234,50"), 0},
                                           CasoBoxRunner{QStringLiteral("-1"), 0}, CasoBoxRunner{QStringLiteral(""), 0},
                                           CasoBoxRunner{QStringLiteral("abc"), 0}, CasoBoxRunner{QStringLiteral("2147483648"), 0}));

// The preview opened from the designer reads the layout from the database, so changes still
// pending in the designer do not appear in it and are not lost by it.
TEST_F(EsecuzioneStampeTest, TheDesignersPreviewShowsTheStoredLayout)
{
    ConfigurazioneStampe &designer = forms.show<ConfigurazioneStampe>();
    settle();
    const int at = designer.NomeConfigurazione->findText(QStringLiteral("Fattura"));
    ASSERT_GE(at, 0);
    designer.NomeConfigurazione->setCurrentIndex(at);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to have the layout loaded.
    emit designer.NomeConfigurazione->activated(at);
    ASSERT_TRUE(attendi([&] { return !designer.Timer1->isActive(); }));
    EXPECT_FALSE(designer.Anteprima->isHidden());
    fotografa(&designer, QStringLiteral("quirendal-configurazione-fattura"));
    // A change not stored yet: a message in the header.
    designer.ListCampiSpeciali->setCurrentRow(0);
    // The press on the list and the drop on the header stand for dragging a special field into the
    // layout, which leaves the designer with a change to store.
    designer.ListCampiSpeciali_MouseDown(10, 10);
    designer.Sezione_DragDrop(Sezioni::Intestazione, 3000, 1000);
    designer.CampiStampa[9].NomeCampo = QStringLiteral("NON REGISTRATO");

    designer.Anteprima->click();
    auto *runner = forms.find<EsecuzioneStampe>();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->isVisible());
    EXPECT_EQ(runner->QueryDiSelezione->currentText(), QString());
    const QStringList testi = runner->paginaMostrata().texts();
    // No request and so no company: the letterhead is the one in the settings row, unlike in the
    // print for company 02.
    EXPECT_TRUE(testi.contains(QStringLiteral("Albergo Centrale"))) << testi.join(u'|').toStdString();
    // On a list of texts, contains compares whole entries, so "Riga 10" does not match and no
    // trailing space is needed as in the PDF checks.
    EXPECT_TRUE(testi.contains(QStringLiteral("Riga 1")));
    EXPECT_FALSE(testi.contains(QStringLiteral("NON REGISTRATO")));
    EXPECT_FALSE(testi.contains(QStringLiteral("Messaggio")));

    // The change is still the designer's, to store or not.
    EXPECT_TRUE(designer.modificata());
    // Answering No lets the designer close without storing the dropped field.
    dialogs.expectMessage(QStringLiteral("registrare le modifiche?")).answer(vm::ui::Answer::No);
    designer.Fine->click();
    EXPECT_FALSE(forms.isLoaded<ConfigurazioneStampe>());
}

} // namespace
