// Every caption, heading and value of the beach forms is whole at the program's font, with long
// names of price lists, sectors, articles, equipment and packages in the boxes that show them, and
// no box drawn over another; a picture of each form for a person to look at.
#include "beach/forms/CatalogoSpiaggiaTestSupport.h"
#include "beach/forms/MappaFormsTestSupport.h"
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/RegistrazionePrenotazioneSpiaggia.h"
#include "beach/forms/F_ConfigurazioneSpiaggia.h"
#include "beach/forms/F_ListinoSpiaggia.h"
#include "beach/forms/F_SettoriSpiaggia.h"
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"
#include "beach/forms/F_TipologiaAttrezzatureSpiaggia.h"
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "core/Clock.h"

#include "support/TestiInteri.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

namespace vm::beach::test {

namespace {

using ui::Answer;

// The longest names the beach's lists give these boxes.
const QString kListinoLungo = QStringLiteral("Alta Stagione");
const QString kSettoreLungo = QStringLiteral("Prima Fila Mare");
const QString kArticoloLungo = QStringLiteral("Ombrellone Prima Fila");
const QString kAttrezzaturaLunga = QStringLiteral("Lettino Prendisole");
const QString kPacchettoLungo = QStringLiteral("Pacchetto Famiglia");

// The visible widgets of `finestra` that lie over one another, each pair once ("A over B"); the
// frames, the grids' own parts and the widgets meant to cover (`ammessi`) aside.
QString nome(const QWidget *w)
{
    // The name is what a failure prints, so a widget without one falls back to something a reader
    // can find on the form: a label's text in guillemets, otherwise the Qt class.
    if (!w->objectName().isEmpty())
        return w->objectName();
    const auto *l = qobject_cast<const QLabel *>(w);
    return l ? QStringLiteral("«%1»").arg(l->text()) : QString::fromLatin1(w->metaObject()->className());
}

// Works in three passes: it gathers the widgets worth comparing, tests each against the title of
// its own frame, then tests each pair. A pair is spelled in the order findChildren gives, and an
// entry of `ammessi` must use that same order; title clashes are reported whatever `ammessi`
// holds. An empty list means nothing overlaps.
QStringList sovrapposti(QWidget *finestra, const QSet<QString> &ammessi = {})
{
    QList<QWidget *> foglie;
    for (QWidget *w : finestra->findChildren<QWidget *>()) {
        // A label with text counts even without an object name, because covering it would hide a
        // caption. An unnamed widget of another kind, or an unnamed empty label, is passed over.
        const bool etichetta = qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty();
        // isVisibleTo asks whether the widget would show if the window did, so the widgets of a
        // closed frame drop out. Group boxes are dropped because they hold other boxes by design,
        // and a grid's direct children because they lie inside the grid.
        if (!w->isVisibleTo(finestra) || (w->objectName().isEmpty() && !etichetta) || qobject_cast<QGroupBox *>(w)
            || qobject_cast<ui::FlexGrid *>(w->parentWidget()) || w->parentWidget() == nullptr || !w->parentWidget()->isVisibleTo(finestra))
            continue;
        // Other scroll areas are left out; the grids and the plain text boxes are real boxes of
        // the form and stay in the comparison.
        if (w->inherits("QAbstractScrollArea") && !qobject_cast<ui::FlexGrid *>(w) && !qobject_cast<QPlainTextEdit *>(w))
            continue;
        foglie << w;
    }
    QStringList coppie;
    // No box over the title of the frame it stands in.
    for (QWidget *w : foglie) {
        // Only the direct parent is looked at: a widget nested deeper is not tested against the
        // title of an outer frame.
        auto *cornice = qobject_cast<QGroupBox *>(w->parentWidget());
        if (!cornice || cornice->title().isEmpty())
            continue;
        // The style works out the title's rectangle from the option alone, so the option must
        // carry the frame's size and font, through initFrom, and the title text. Without the text
        // the rectangle would not match the title drawn.
        QStyleOptionGroupBox opzione;
        opzione.initFrom(cornice);
        opzione.text = cornice->title();
        opzione.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titolo = cornice->style()->subControlRect(QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxLabel, cornice);
        // geometry() is relative to the parent, here the frame itself, and so is the title's
        // rectangle; the two compare without mapping.
        if (w->geometry().intersects(titolo))
            coppie << nome(w) + QStringLiteral(" over the title of ") + cornice->objectName();
    }
    for (int i = 0; i < foglie.size(); ++i)
        for (int j = i + 1; j < foglie.size(); ++j) {
            QWidget *a = foglie[i], *b = foglie[j];
            // A child lies within its ancestor by nature, so such a pair is no overlap.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // Widgets from different frames have different origins, so both are mapped to the
            // window first. Boxes that only touch pass: one covering pixels 0 to 9 and another 10
            // to 19 share no pixel, and intersects is false.
            const QRect ra(a->mapTo(finestra, QPoint()), a->size()), rb(b->mapTo(finestra, QPoint()), b->size());
            const QString coppia = nome(a) + QStringLiteral(" over ") + nome(b);
            if (ra.intersects(rb) && !ammessi.contains(coppia))
                coppie << coppia;
        }
    return coppie;
}

class TestiInteriPrenotazioneSpiaggia : public PrenotazioneSpiaggiaFormTest
{
protected:
    // The base constructor has already stored its own equipment and prices; these rows add the
    // long names beside them, before a test opens the form.
    TestiInteriPrenotazioneSpiaggia()
    {
        archivio.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"), {{"CodiceArticolo", QStringLiteral("OPF")},
                                                                            {"Articolo", kArticoloLungo},
                                                                            {"Tipo", QStringLiteral("Prenotabile")},
                                                                            {"Colore", 4259648.0}});
        archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                      {{"Attrezzatura", kAttrezzaturaLunga}, {"CodiceAttrezzatura", QStringLiteral("LPS")}});
        archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", QStringLiteral("PFM")}, {"Settore", kSettoreLungo}});
        // The code, the sector and the list name here are those the test's booking line uses, so
        // the line refers to a price that exists.
        archivio.listino(QStringLiteral("OPF"), QStringLiteral("Articolo"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(31, 8, 2025),
                         QStringLiteral("01"), 1234.5, 22, kSettoreLungo, kListinoLungo);
        archivio.listino(QStringLiteral("OPF"), QStringLiteral("Articolo"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(31, 8, 2025),
                         QStringLiteral("01"), 10, 22, kSettoreLungo, QStringLiteral("Base"));
        // An open room booking whose stay in room 101, 14 to 21 July, spans the fixture's day, 15
        // July 2025. `camere` is the index of the booking row, which ties the movement to it.
        const std::int32_t camere = archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"Totale", 0.0}});
        archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", camere},
                                                           {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                           {"PrenotazioneChiusa", 0},
                                                           {"NroCamera", QStringLiteral("101")},
                                                           {"Dal", giornoSpiaggia(14, 7, 2025)},
                                                           {"Al", giornoSpiaggia(21, 7, 2025)}});
    }
};

// The booking form with a place of the longest article, its line entered with the longest list
// and sector, the customer typed, and each of its frames open in turn; the form settled and not.
TEST_F(TestiInteriPrenotazioneSpiaggia, TheBookingFormWithItsFramesAndLongNames)
{
    const PostoPrenotazioneSpiaggia posto = {QStringLiteral("OPF"), kArticoloLungo, QStringLiteral("107"), QStringLiteral("10/07/2025"),
                                             QStringLiteral("20/07/2025")};
    // The booking is built in memory and stored through the program's own registration instead of
    // as raw rows, so the form loads it as it would load a real one.
    PrenotazioneSpiaggia p;
    p.testata.numeroPrenotazione = QStringLiteral("1234");
    p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
    p.testata.stato = QStringLiteral("Confermata");
    p.testata.abbuono = QStringLiteral("1234,5");
    p.testata.riferimento = QStringLiteral("Fattura del 15/07/2025 n.ro 1234");
    p.posti = {posto};
    // The helper makes a line for the place; its list, sector and description are then replaced by
    // the longest names, which the asserts after the double click expect back.
    RigaSpiaggia riga = rigaSpiaggia(QStringLiteral("OPF"), QStringLiteral("13579,5"), 1, posto);
    riga[RigaSpiaggia::Listino] = kListinoLungo;
    riga[RigaSpiaggia::Settore] = kSettoreLungo;
    riga[RigaSpiaggia::Descrizione] = kArticoloLungo;
    p.righe = {riga};
    ClienteSpiaggia cliente;
    cliente[ClienteSpiaggia::RagSociale] = QStringLiteral("Bianchi Maria Antonietta");
    p.clienti = {cliente};
    // The index returned is the one the form must open, so the test stops here unless it is above
    // zero.
    const std::int32_t indice = RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, giornoSpiaggia(15, 7, 2025)).indice;
    ASSERT_GT(indice, 0);
    // The index has to be handed over before apri(), because the form is created there.
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
    F_PrenotazioneSpiaggia &f = apri();
    f.resize(f.size());
    settle();

    // The line taken out into the entry row shows every box of it.
    int y = 0;
    // Grid sizes are in twips, 15 to a pixel at 96 dpi. The height of row 0 gives the top of the
    // first line, and y + 4 falls just inside it: a heading of 240 twips is 16 pixels high, so the
    // click lands at 20. The x is half the width of column 2 in pixels, plus 2.
    y += f.RigheArt->rowHeight(0) / 15;
    QTest::mouseDClick(f.RigheArt->viewport(), Qt::LeftButton, {}, QPoint(f.RigheArt->colWidth(2) / 30 + 2, y + 4));
    // These asserts prove that the double click hit the line; had it missed, the later checks
    // would measure empty boxes.
    ASSERT_EQ(f.Listino->currentText(), kListinoLungo);
    ASSERT_EQ(f.Descrizione->currentText(), kArticoloLungo);
    ASSERT_EQ(f.Settore->currentText(), kSettoreLungo);
    f.Ins_Click(); // back in the grid
    // With the line back in the grid, the entry row is filled again by hand, so the grid and the
    // boxes show their longest values at the same time. The amounts are chosen for their width.
    f.Listino->setEditText(kListinoLungo);
    f.Codice->setText(QStringLiteral("OPF"));
    f.Descrizione->setEditText(kArticoloLungo);
    f.Settore->setEditText(kSettoreLungo);
    f.Qta->setText(QStringLiteral("1234,5"));
    f.PrezzoUnitario->setText(QStringLiteral("1.234,50"));
    f.Prezzo->setText(QStringLiteral("1.524.090,25"));
    f.Iva->setText(QStringLiteral("22"));
    QTest::keyClicks(f.Cognome, QStringLiteral("Bianchi"));
    QTest::keyClicks(f.Nome, QStringLiteral("Maria Antonietta"));
    // The first pass measures the form as settled; the mark is taken off again further down,
    // before the charge frame is opened.
    f.Saldato->setChecked(true);
    // Pending events are handled first, so that the measures and the picture see the form after
    // its updates.
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    EXPECT_EQ(sovrapposti(&f), QStringList());
    vm::test::TestPictures::save(f.grab(), QStringLiteral("beach_booking_form.png"));

    // The place frame, the document panel and the charge frame, each opened as the operator does.
    f.TabArticoli->setCurrentIndex(f.TabArticoli->count() - 1);
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    EXPECT_TRUE(vm::test::testiInteri(&f));
    // The second click on the same button puts the document panel away, so the charge frame is
    // measured without it.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    f.Saldato->setChecked(false);
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    vm::test::TestPictures::save(f.grab(), QStringLiteral("beach_booking_form_charge.png"));
}

// The settled box is filled with its colour, light green or light red, not only edged by it.
TEST_F(TestiInteriPrenotazioneSpiaggia, TheSettledBoxIsFilledWithItsColour)
{
    F_PrenotazioneSpiaggia &f = apri();
    // True comes before false, so the second colour must come from a change of the box and cannot
    // be just the one it opened with.
    for (const bool saldato : {true, false}) {
        f.Saldato->setChecked(saldato);
        const QImage img = f.Saldato->grab().toImage();
        // A point right of the caption, inside the box.
        const QColor colore = img.pixelColor(img.width() - 3, img.height() / 2);
        // The form's colours are Windows colour numbers, with red in the lowest byte, so the pixel
        // is converted before it is compared; QColor's own number has red and blue the other way
        // round.
        EXPECT_EQ(ui::Dialogs::toWindowsRgb(colore),
                  saldato ? F_PrenotazioneSpiaggia::ColoreSaldato : F_PrenotazioneSpiaggia::ColoreNonSaldato)
            << colore.name().toStdString();
    }
}

class TestiInteriCatalogoSpiaggia : public CatalogoSpiaggiaFormsTest
{
protected:
    void SetUp() override
    {
        // The base prepares the fixture first; the rows that follow are in the archive before a
        // test opens its window.
        CatalogoSpiaggiaFormsTest::SetUp();
        archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"),
                      {{"CodiceSettore", QStringLiteral("PFM")}, {"Settore", kSettoreLungo}, {"Colore", 4259648.0}});
        archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                      {{"CodiceAttrezzatura", QStringLiteral("LPS")}, {"Attrezzatura", kAttrezzaturaLunga}, {"Qta", 12.5}});
        archivio.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"), {{"CodiceArticolo", QStringLiteral("OPF")},
                                                                            {"Articolo", kArticoloLungo},
                                                                            {"Tipo", QStringLiteral("Non Prenotabile")},
                                                                            {"Colore", 4259649.0},
                                                                            {"LarghezzaArticoloLibero", 12.5},
                                                                            {"AltezzaArticoloLibero", 100.0}});
        archivio.riga(QStringLiteral("TabellaTipologiePacchettiSpiaggia"), {{"CodicePacchetto", QStringLiteral("PFA")}, {"Pacchetto", kPacchettoLungo}});
        // This row ties the equipment LPS to the package PFA by code, so the package has content
        // of its own with a long description and a quantity with decimals.
        archivio.riga(QStringLiteral("TabellaAssociataTipologiePacchettiSpiaggia"),
                      {{"IndiceRiga", 1}, {"CodicePacchetto", QStringLiteral("PFA")}, {"Codice", QStringLiteral("LPS")},
                       {"Descrizione", kAttrezzaturaLunga}, {"Qta", 1234.5}, {"Tipo", QStringLiteral("Attrezzatura")}});
        // Two rows alike but for the list name, so the test can load the same long values under a
        // long and a short list. Their season, 1 June to 15 September, takes its year from the
        // program's clock and does not go out of date.
        for (const QString &listino : {kListinoLungo, QStringLiteral("Base")})
            archivio.riga(QStringLiteral("TabellaListinoSpiaggia"), {{"Listino", listino},
                                                                    {"Codice", QStringLiteral("OPF")},
                                                                    {"Descrizione", kArticoloLungo},
                                                                    {"Dal", vm::DateTime::fromDate(vm::core::Clock::today().year(), 6, 1)},
                                                                    {"Al", vm::DateTime::fromDate(vm::core::Clock::today().year(), 9, 15)},
                                                                    {"Prezzo", 1234.5},
                                                                    {"Iva", 22.0},
                                                                    {"Giorni", QStringLiteral("Stag.")},
                                                                    {"Settore", kSettoreLungo},
                                                                    {"Tipo", QStringLiteral("Articolo")}});
    }

    // The row of the list whose column holds the text, clicked.
    static void scegliRiga(ui::FlexGrid &griglia, int colonna, const QString &testo)
    {
        // Row 0 holds the headings, so the search starts at 1 and the first match is clicked. When
        // nothing matches the failure is recorded but the test goes on, since ADD_FAILURE does not
        // stop it.
        for (int r = 1; r < griglia.rows(); ++r)
            if (griglia.textMatrix(r, colonna) == testo) {
                click(griglia, r, colonna);
                return;
            }
        ADD_FAILURE() << "no row " << testo.toStdString();
    }
};

// The price list with a row of the longest names loaded into its boxes, and "Base" in them.
TEST_F(TestiInteriCatalogoSpiaggia, ThePriceListWithLongNamesAndBase)
{
    F_ListinoSpiaggia &f = apri<F_ListinoSpiaggia>("F_ListinoSpiaggia");
    for (const QString &listino : {QStringLiteral("Base"), kListinoLungo}) {
        SCOPED_TRACE(listino.toStdString());
        scegliRiga(*f.RigheArt, 1, listino);
        // The boxes must hold the clicked row before they are measured, otherwise empty boxes
        // would pass as whole.
        ASSERT_EQ(f.Listino->currentText(), listino);
        ASSERT_EQ(f.Settore->currentText(), kSettoreLungo);
        // The search boxes are filled too, since they show the same long names in boxes of their
        // own.
        f.ListinoRic->setEditText(listino);
        f.DescrizioneRic->setEditText(kArticoloLungo);
        f.SettoreRic->setEditText(kSettoreLungo);
        settle();
        EXPECT_TRUE(vm::test::testiInteri(&f));
        EXPECT_EQ(sovrapposti(&f), QStringList());
        // Each pass has its own file name, so the second picture does not replace the first.
        screenshot(f, listino == kListinoLungo ? QStringLiteral("beach_price_list.png") : QStringLiteral("beach_price_list_base.png"));
    }
}

// The four catalogue forms, each with its longest row loaded into its boxes.
TEST_F(TestiInteriCatalogoSpiaggia, TheCatalogueFormsWithLongNames)
{
    auto &settori = apri<F_SettoriSpiaggia>("F_SettoriSpiaggia");
    // In these grids the name stands in column 2. Each window is measured with its long row
    // loaded, and each check looks only inside the window it is given.
    scegliRiga(*settori.RigheArt, 2, kSettoreLungo);
    EXPECT_TRUE(vm::test::testiInteri(&settori));
    EXPECT_EQ(sovrapposti(&settori), QStringList());
    auto &attrezzature = apri<F_TipologiaAttrezzatureSpiaggia>("F_TipologiaAttrezzatureSpiaggia");
    scegliRiga(*attrezzature.RigheArt, 2, kAttrezzaturaLunga);
    EXPECT_TRUE(vm::test::testiInteri(&attrezzature));
    EXPECT_EQ(sovrapposti(&attrezzature), QStringList());
    auto &pacchetti = apri<F_TipologiaPacchettiSpiaggia>("F_TipologiaPacchettiSpiaggia");
    scegliRiga(*pacchetti.RigheArt, 2, kPacchettoLungo);
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&pacchetti));
    EXPECT_EQ(sovrapposti(&pacchetti), QStringList());
    auto &articoli = apri<F_TipologiaArticoliSpiaggia>("F_TipologiaArticoliSpiaggia");
    scegliRiga(*articoli.RigheArt, 2, kArticoloLungo);
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&articoli));
    EXPECT_EQ(sovrapposti(&articoli), QStringList());
    screenshot(articoli, QStringLiteral("beach_article_types.png"));
}

// Adds nothing to the map fixture; it gives the test below a suite name of its own.
class TestiInteriMappaSpiaggia : public MappaFormsTest
{
};

// The layout editor in both modes with the longest sector and article names as brushes.
TEST_F(TestiInteriMappaSpiaggia, TheLayoutEditorWithLongNames)
{
    // The sector and the article are stored before the form is shown, so that its brushes are made
    // with the long names.
    spiaggia.settore(QStringLiteral("PFM"), kSettoreLungo, Verde);
    spiaggia.articolo(QStringLiteral("OPF"), kArticoloLungo, Azzurro);
    spiaggia.dimensioni(10, 12);
    auto &f = forms.show<F_ConfigurazioneSpiaggia>();
    f.activateWindow();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    // The button switches the editor to its other mode, where a different set of brushes is shown;
    // the texts are therefore measured a second time.
    QTest::mouseClick(f.Settori, Qt::LeftButton);
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

} // namespace

} // namespace vm::beach::test
