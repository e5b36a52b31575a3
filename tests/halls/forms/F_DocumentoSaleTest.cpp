// The hall booking window's "Planning", "Stampa" and "Crea Documento", as the operator uses them
// on a stored booking.
#include "halls/forms/F_PrenotazioneSale.h"

#include "HallsFormsTestSupport.h"
#include "halls/PlanningSaleRighe.h"

#include "halls/forms/F_PlanningSale.h"
#include "halls/forms/PannelloDocumentoSale.h"

#include "documents/AliquoteIva.h"
#include "reports/ReportPreview.h"

#include "core/FixedClock.h"
#include "support/TestPictures.h"
#include "support/UtenteConDiritti.h"

#include <QScreen>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::halls;

namespace {

using D = test::PrenotazioniSaleDiProva;

// Every test starts from the same stored booking: one hall at 800, two extras at 15 and 60, and a
// discount of 50. It is written straight into the archive, and apri() then brings the window onto
// it, so rows that a test adds must be stored before it calls apri().
class DocumentoSaleFinestra : public test::HallsFormsTest
{
protected:
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = vm::documents::AliquoteIva::Predefinite;
        archivio.stato.configurazione.IvaAbbuono = 20;
        // The command that opens the document form is registered here as a counter, so a test can
        // tell how many times the window asked for it, and that it did not ask after a refusal.
        commands.add(QStringLiteral("DocumentoNew_E"), [this](const auto &) { ++documentiAperti; });
        dati.sala(QStringLiteral("SALA1"), QStringLiteral("Sala grande"), 0x102030);
        indice = prenotazioni.prenotazione(3, "01/03/2025", QStringLiteral("Congressi Spa"), QString(), 50);
        prenotazioni.sala(indice, QStringLiteral("SALA1"), "12/03/2025", "13/03/2025", D::ora(9), D::ora(13), 800, 20);
        // The amount is for the whole row and not for one piece: ten coffees make 15, two
        // microphones make 60.
        prenotazioni.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 10, 15, 10);
        prenotazioni.accessorio(indice, QStringLiteral("Audio"), QStringLiteral("Microfoni"), 2, 60, 20);
    }

    F_PrenotazioneSale &apri()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("F_PrenotazioneSale")));
        auto &f = *forms.find<F_PrenotazioneSale>();
        f.activateWindow();
        settle();
        f.Nuovo->click();
        f.Avanti->click(); // the stored booking
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
        return f;
    }

    // This date lies after the booking's own date (1 March) and the hall's days (12 and 13 March),
    // so 20/03/2025 in the panel can only have come from the clock.
    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 20, 10, 0)};
    D prenotazioni{archivio};
    std::int32_t indice = 0;
    int documentiAperti = 0;
};

// Follows the whole path with the detailed box left off: the panel is filled on opening, its
// button writes a head and its lines, the panel closes and the document form is asked for.
TEST_F(DocumentoSaleFinestra, TheBookingBecomesAnInvoiceThatTheDocumentFormShows)
{
    F_PrenotazioneSale &f = apri();
    auto *pannello = PannelloDocumentoSale::di(f);
    ASSERT_TRUE(pannello);
    EXPECT_TRUE(f.FrameCreaDoc->isHidden());
    EXPECT_FALSE(pannello->DocumentoDettagliato->isChecked());

    f.Command1->click();
    EXPECT_FALSE(f.FrameCreaDoc->isHidden());
    EXPECT_EQ(pannello->NewDocumento->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(pannello->NewData->text(), QStringLiteral("20/03/2025"));
    EXPECT_EQ(pannello->NewNroDoc->text(), QStringLiteral("1"));
    pannello->TrasformaIn->click();

    EXPECT_EQ(documentiAperti, 1);
    EXPECT_TRUE(f.FrameCreaDoc->isHidden());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, IndiceDocumentoCollegato FROM Testate")),
              QStringList{QStringLiteral("Fattura|1|Congressi Spa|%1").arg(indice)});
    const QStringList righe = archivio.righe(QStringLiteral("SELECT Descrizione, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc"));
    ASSERT_EQ(righe.size(), 6) << righe.join(u'\n').toStdString();
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("Sala: SALA1 Dal 12/03/2025 Al 13/03/2025 Dalle 09.00 Alle 13.00|")))
        << righe[0].toStdString();
    // Without the detail, an extra gives a line with just its category and amount. Audio precedes
    // Bar although Bar was stored first, whereas the detailed document further down keeps the
    // stored order. The discount closes the document as a negative line.
    EXPECT_EQ(righe.mid(1), (QStringList{"|0", "Audio|60", "Bar|15", "|0", "Abbuono|-50"}));
    EXPECT_EQ(archivio.stato.fattura.RichiestaApriDocumento, QStringLiteral("Fattura"));
}

TEST_F(DocumentoSaleFinestra, ThePanelOpensWithinTheWindowAndItsButtonTakesTheClick)
{
    F_PrenotazioneSale &f = apri();
    auto *pannello = PannelloDocumentoSale::di(f);
    ASSERT_TRUE(pannello);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    ASSERT_TRUE(f.FrameCreaDoc->isVisible());
    EXPECT_TRUE(f.rect().contains(f.FrameCreaDoc->geometry())) << "the panel within the window";
    // Direct children only, because geometry() is relative to the parent and so compares with the
    // panel's own rect() just for them.
    for (QWidget *w : f.FrameCreaDoc->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisibleTo(f.FrameCreaDoc)) {
            EXPECT_TRUE(f.FrameCreaDoc->rect().contains(w->geometry())) << w->objectName().toStdString() << " within the panel";
        }
    }
    // It covers no other control of the window.
    const QRect area = f.FrameCreaDoc->geometry();
    // Left out are the panel and what it holds, controls not shown, and the panel's ancestors,
    // which contain it and so would overlap it anyway.
    for (QWidget *w : f.findChildren<QWidget *>()) {
        if (w == f.FrameCreaDoc || f.FrameCreaDoc->isAncestorOf(w) || !w->isVisibleTo(&f) || w->isAncestorOf(f.FrameCreaDoc))
            continue;
        // A control may sit inside another container, so its corner is mapped to window
        // coordinates; geometry() would give it relative to that container.
        EXPECT_FALSE(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()).intersects(area)) << w->objectName().toStdString() << " under the panel";
    }
    // Where the operator sees the button, the click reaches it.
    const QPoint centro = pannello->TrasformaIn->mapTo(&f, pannello->TrasformaIn->rect().center());
    // childAt() returns the visible child on top at that point, so a control lying over the button
    // would be returned in its place.
    EXPECT_EQ(f.childAt(centro), pannello->TrasformaIn);
    screenshot(f, QStringLiteral("F_PrenotazioneSale-CreaDocumento.png"));
    QWidget *sotto = f.childAt(centro);
    ASSERT_NE(sotto, nullptr);
    // The click goes to the widget found under the point, with the position mapped into it,
    // because QTest delivers to the widget it is given whatever lies over it.
    QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(&f, centro));
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_TRUE(f.FrameCreaDoc->isHidden());
}

// "Documento dettagliato": each extra on its line at its amount divided by its quantity, that price
// kept as it is, so that every line totals its row and the document the booking, also where the
// amount is no whole number of cents a piece.
TEST_F(DocumentoSaleFinestra, ADetailedDocumentBillsEachExtraAtItsOwnAmount)
{
    // These three make unit prices that do not fit in cents: 4.50 / 20 = 0.225, 10 / 3 =
    // 3.33333333 and 1 / 7 = 0.14285714. Rounded to cents, three bottles would come to 9.99 and
    // seven rolls to 0.98 in place of 10 and 1.
    prenotazioni.accessorio(indice, QStringLiteral("Coffee break"), QStringLiteral("Caffè e biscotti"), 20, 4.5, 10);
    prenotazioni.accessorio(indice, QStringLiteral("Acqua"), QStringLiteral("Bottiglie"), 3, 10, 10);
    prenotazioni.accessorio(indice, QStringLiteral("Pane"), QStringLiteral("Panini"), 7, 1, 10);
    F_PrenotazioneSale &f = apri();
    auto *pannello = PannelloDocumentoSale::di(f);
    ASSERT_TRUE(pannello);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    ASSERT_TRUE(pannello->DocumentoDettagliato->isVisible());
    QTest::mouseClick(pannello->DocumentoDettagliato, Qt::LeftButton);
    ASSERT_TRUE(pannello->DocumentoDettagliato->isChecked());
    QTest::mouseClick(pannello->TrasformaIn, Qt::LeftButton);
    ASSERT_EQ(documentiAperti, 1);

    // The condition on Qta drops lines without a quantity, and the hall's line is left out by its
    // text. Prices keep eight decimals, and 3 x 3.33333333 is still stored as a total of 10.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Qta, PrezzoIvaInclusa, TotaleIvato FROM Righe"
                                            " WHERE Qta > 0 AND Descrizione NOT LIKE 'Sala:%' ORDER BY RigaDoc")),
              (QStringList{"Bar: Caffè|10|1,5|15", "Audio: Microfoni|2|30|60", "Coffee break: Caffè e biscotti|20|0,225|4,5",
                           "Acqua: Bottiglie|3|3,33333333|10", "Pane: Panini|7|0,14285714|1", "Abbuono|1|-50|-50"}));
    // The booking: 800 the hall, 15 + 60 + 4,50 + 10 + 1 the extras, less 50.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{"840,5"});
}

// The document number typed in the panel: a whole number from 1 that a Long holds; none, or 0, is
// "Numero non valido"; any other is refused naming the box, and no document is written.
TEST_F(DocumentoSaleFinestra, TheDocumentNumberIsTakenAsTypedOrRefused)
{
    F_PrenotazioneSale &f = apri();
    auto *pannello = PannelloDocumentoSale::di(f);
    ASSERT_TRUE(pannello);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // 1.234,50 is a number but not a whole one, -1 is below the range and 2147483648 is one past
    // the largest Long, so these name the box. The rest count as no number: 12abc is not cut to
    // 12, nor is 1e5 read as 100000. The accepted number stands last, because it closes the panel
    // that the other cases need open.
    const struct {
        const char *testo;
        const char *messaggio; // nullptr: the document written with the number
    } casi[] = {{"1.234,50", "campo Numero Documento"}, {"-1", "campo Numero Documento"}, {"", "Numero non valido"},
                {"abc", "Numero non valido"},        {"12abc", "Numero non valido"},  {"2147483648", "campo Numero Documento"},
                {"1e5", "Numero non valido"}, {"100000", nullptr}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        // The text is replaced through the keyboard. Select-all and Backspace remove what the
        // previous case left, or the proposed number in the first one; for the empty case that is
        // the whole input.
        pannello->NewNroDoc->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pannello->NewNroDoc, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pannello->NewNroDoc, Qt::Key_Backspace);
        QTest::keyClicks(pannello->NewNroDoc, QString::fromLatin1(c.testo));
        // Announced before the click, because the message comes up while the click is being
        // handled.
        if (c.messaggio)
            dialogs.expectMessage(QString::fromLatin1(c.messaggio));
        QTest::mouseClick(pannello->TrasformaIn, Qt::LeftButton);
        if (c.messaggio) {
            EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT NroDoc FROM Testate")).isEmpty());
            EXPECT_FALSE(f.FrameCreaDoc->isHidden()) << "the panel stays open";
        }
    }
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroDoc FROM Testate")), QStringList{"100000"});
    EXPECT_EQ(documentiAperti, 1);
}

TEST_F(DocumentoSaleFinestra, PlanningAndPrintOpenFromTheWindow)
{
    F_PrenotazioneSale &f = apri();
    f.Command5->click();
    EXPECT_TRUE(forms.isLoaded<F_PlanningSale>());

    f.activateWindow();
    f.Anteprima->click();
    EXPECT_TRUE(f.findChild<vm::reports::ReportPreview *>()) << "the sheet in a preview";
}

// The sheet's preview, from the window's button: titled with the print's name, not its
// template's file, and whole on the screen, its title bar included.
TEST_F(DocumentoSaleFinestra, ThePreviewIsTitledWithThePrintAndFitsTheScreen)
{
    F_PrenotazioneSale &f = apri();
    QTest::mouseClick(f.Anteprima, Qt::LeftButton);
    auto *anteprima = f.findChild<vm::reports::ReportPreview *>();
    ASSERT_NE(anteprima, nullptr);
    EXPECT_EQ(anteprima->windowTitle(), QStringLiteral("Scheda di prenotazione sale"));
    const QRect schermo = anteprima->screen()->availableGeometry();
    // geometry() leaves out the window frame, so the allowance for it is added before comparing
    // with the free area of the screen.
    EXPECT_TRUE(schermo.contains(anteprima->geometry().marginsAdded(vm::reports::ReportPreview::frameAllowance())))
        << anteprima->width() << "x" << anteprima->height() << " on " << schermo.width() << "x" << schermo.height();
    settle();
    const QLabel *pagina = anteprima->findChild<QLabel *>(QStringLiteral("NumeroPagina"));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->text(), QStringLiteral("Pagina 1 di 1"));
    // The text can be right and still be cut on screen, so its drawn width must fit the label too.
    EXPECT_LE(pagina->fontMetrics().horizontalAdvance(pagina->text()), pagina->width()) << "the page number whole";
    vm::test::TestPictures::save(anteprima->grab(), QStringLiteral("anteprima-prenotazione-sale.png"));
    anteprima->close();
}

// The rights of a user who may not make a document of a hall booking.
const vm::test::Diritti kSenzaDiritto[] = {
    {"SaleSenzaDocumenti", {"Sale"}},
    {"SaleSoloLettura", {"Sale", "SaleSoloLettura", "Documenti"}},
    {"DocumentiSoloLettura", {"Sale", "Documenti", "DocumentiSoloLettura"}},
};

// Reuses the booking and apri() and takes a set of rights as its parameter, so one test body runs
// once for each row of the table above.
class DocumentoSaleSenzaDiritto : public DocumentoSaleFinestra, public ::testing::WithParamInterface<vm::test::Diritti>
{
};

INSTANTIATE_TEST_SUITE_P(Utenti, DocumentoSaleSenzaDiritto, ::testing::ValuesIn(kSenzaDiritto), vm::test::nomeDiritti);

TEST_P(DocumentoSaleSenzaDiritto, CreaDocumentoStoresNothingAndSaysWhy)
{
    vm::test::accediCon(archivio.stato, errori, QStringLiteral("Luca"), GetParam().diritti);
    F_PrenotazioneSale &f = apri();
    // Read before the attempt and compared afterwards, to show that the refusal leaves the
    // booking's totals untouched.
    const QStringList prima = archivio.righe(QStringLiteral("SELECT Indice, Totale, TotaleAcconto FROM TabellaPrenotazioniSale"));
    // Its button is there for whoever may not only read documents; the one who may is refused anyway.
    if (f.Command1->isEnabled())
        f.Command1->click();
    else
        PannelloDocumentoSale::di(f)->Command1_Click();
    // click() does nothing on a disabled button, hence the direct call to the handler above.
    // Either way the panel is open, so the refusal that follows belongs to TrasformaIn and not to
    // the opening.
    ASSERT_FALSE(f.FrameCreaDoc->isHidden());
    dialogs.expectMessage(QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.")).icon(vm::ui::Icon::Exclamation);
    PannelloDocumentoSale::di(f)->TrasformaIn->click();
    EXPECT_EQ(documentiAperti, 0);
    EXPECT_FALSE(f.FrameCreaDoc->isHidden()) << "the panel stays as it was";
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COUNT(*) FROM Righe")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, Totale, TotaleAcconto FROM TabellaPrenotazioniSale")), prima);
}

} // namespace
