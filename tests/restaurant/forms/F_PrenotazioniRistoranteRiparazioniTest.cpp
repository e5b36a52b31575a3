// The restaurant form as an operator met it: the numbers typed in the covers, the price and the
// amount charged to a room, stored as typed or refused naming the box; the meal and kind boxes
// emptied with Backspace; the charge frame drawn over the list, and the clicked row in its colour.
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/Operatore.h"
#include "support/NumeroNelBox.h"
#include "support/TestPictures.h"

#include "shared/NumeroDigitato.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace vm::restaurant::test {
namespace {

using R = RicercaPrenotazioni;

// A text and the way it gets into the box, since typing and pasting can leave different characters
// there.
struct Testo {
    const char *testo;
    bool incollato;
};
// kCoperti and kImporto answer these texts by position, so an entry added or moved here has to be
// added or moved in both. 2147483648 is one more than a signed 32-bit integer holds.
constexpr Testo kTesti[] = {{"1.234,50", false}, {"1.234,50", true}, {"1e5", false}, {"-1", false},
                            {"", false},         {"abc", false},     {"2147483648", false}};
// NaN equals nothing, itself included, so a refusal is recognised with std::isnan and not by
// comparison.
constexpr double Rif = NAN; // refused
// The covers: whole persons from 0. An amount: its box turns a typed "." into ",". An exponent
// ("1e5") is no number typed.
constexpr double kCoperti[] = {Rif, Rif, Rif, Rif, 0, Rif, Rif};
// Typed, "1.234,50" becomes "1,234,50" with two commas and is refused; pasted, it keeps its dot as
// thousands separator and gives 1234.5. An empty box counts as 0, and unlike the covers an amount
// may be -1 or 2147483648.
constexpr double kImporto[] = {Rif, 1234.5, Rif, -1, 0, Rif, 2147483648.0};

class F_PrenotazioniRistoranteRiparazioniTest : public RestaurantFormTest
{
protected:
    // Initialised while the fixture is constructed, after its base class and before SetUp(), which
    // uses it to attach the room and the guest.
    std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));

    void SetUp() override
    {
        // The stay from the 10th to the 12th includes the 11th, the day of the dinners stored by
        // these tests.
        archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
        archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026),
                             giorno(12, 12, 2026), QStringLiteral("Pernottamento"));
    }

    static void scrivi(QLineEdit *box, const QString &testo, bool incollato)
    {
        vm::test::scriviOIncolla(box, testo, incollato);
    }

    // The colour the window shows at a point of a widget.
    static QColor colore(QWidget &finestra, QWidget *w, QPoint dove)
    {
        // Takes the picture of the whole window and not of the widget alone, so whatever is drawn
        // over the widget counts. The point is moved into window coordinates to match the picture.
        return finestra.grab().toImage().pixelColor(w->mapTo(&finestra, dove));
    }
};

TEST_F(F_PrenotazioniRistoranteRiparazioniTest, CoversAndPriceAreStoredAsTypedOrRefusedNamingTheBox)
{
    F_PrenotazioniRistorante &f = apri();
    // Each box with the label its refusal must name, the column it is stored in and the answers
    // expected for kTesti.
    const struct {
        QLineEdit *box;
        const char *campo;
        const char *colonna;
        const double *risposte;
    } caselle[] = {{f.NroPersone, "N° Persone", "NroPersone", kCoperti}, {f.Prezzo, "Prezzo", "Prezzo", kImporto}};
    // Runs on across both boxes, giving "Cliente 1" to "Cliente 14", so each name finds at most
    // the one row of its own round.
    int n = 0;
    for (const auto &c : caselle)
        for (int i = 0; i < int(std::size(kTesti)); ++i) {
            const QString nome = QStringLiteral("Cliente %1").arg(++n);
            f.activateWindow();
            settle();
            SCOPED_TRACE((c.box->objectName() + QStringLiteral(" «") + QString::fromLatin1(kTesti[i].testo) + u'»'
                          + (kTesti[i].incollato ? QStringLiteral(" incollato") : QString()))
                             .toStdString());
            // A refused entry stays in the form, and Nuovo then asks about it. The answer is
            // queued only in that case, as otherwise no question comes.
            if (f.hasUnsavedChanges()) // what the last refusal left typed is dropped
                dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(vm::ui::Answer::No);
            f.Nuovo->click();
            f.RagSociale->setEditText(nome);
            vm::test::scegli(f.Tipo, QStringLiteral("Pranzo"), vm::test::Con::Tasti);
            f.activateWindow();
            // With the price under test the covers get a valid 2, so that only the price can be
            // refused. With the covers under test the price stays empty, which counts as 0.
            if (c.box != f.NroPersone)
                f.NroPersone->setText(QStringLiteral("2"));
            scrivi(c.box, QString::fromLatin1(kTesti[i].testo), kTesti[i].incollato);
            const bool rifiutato = std::isnan(c.risposte[i]);
            // Must name the box at fault, for example "campo Prezzo".
            if (rifiutato)
                dialogs.expectMessage(QStringLiteral("campo ") + QString::fromUtf8(c.campo));
            QTest::mouseClick(f.Registra, Qt::LeftButton);
            settle();
            const QStringList memorizzato =
                righeTabella(QStringLiteral("SELECT %1 FROM TabellaPrenotazioniRistorante WHERE RagSociale = '%2'")
                                 .arg(QString::fromLatin1(c.colonna), nome));
            if (rifiutato) {
                EXPECT_TRUE(memorizzato.isEmpty()) << "nothing written";
                // The operator is taken back to the refused box. Its text stays, and the next
                // round drops it.
                EXPECT_TRUE(c.box->hasFocus());
                continue;
            }
            ASSERT_EQ(memorizzato.size(), 1);
            // Compared as numbers, because the same amount can be written in more than one way,
            // such as "35,5" and "35,50".
            EXPECT_EQ(shared::LeggiNumeroDigitato(memorizzato[0]), c.risposte[i]) << memorizzato[0].toStdString();
            const int riga = rigaDi(f.RigheArt, nome);
            ASSERT_GT(riga, 0);
            EXPECT_EQ(shared::LeggiNumeroDigitato(f.RigheArt->textMatrix(riga, c.box == f.Prezzo ? R::CPrezzo : R::CNroPersone)),
                      c.risposte[i])
                << "the list shows what is stored";
        }
    // A question still pending is one that was expected and not asked, such as a refusal that
    // never came.
    EXPECT_TRUE(dialogs.pending().isEmpty()) << dialogs.pending().join(u'\n').toStdString();
}

TEST_F(F_PrenotazioniRistoranteRiparazioniTest, TheAmountChargedToTheRoomIsTheAmountTypedOrRefused)
{
    F_PrenotazioniRistorante &f = apri();
    for (int i = 0; i < int(std::size(kTesti)); ++i) {
        const QString nome = QStringLiteral("Esterno %1").arg(i);
        SCOPED_TRACE((QString::fromLatin1(kTesti[i].testo) + (kTesti[i].incollato ? QStringLiteral(" incollato") : QString())).toStdString());
        // Stored directly in the archive, so the form knows of it only after the search below.
        archivio.prenotazioneRistorante(giorno(11, 12, 2026), nome, QStringLiteral("Cena"), 2, 35.5);
        f.activateWindow(); // the notice of the last charge closed
        settle();
        f.Cerca->click();
        clicca(f.RigheArt, rigaDi(f.RigheArt, nome));
        QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
        ASSERT_TRUE(f.CheckAddebitaConto->isChecked());
        QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
        ASSERT_NE(nodo, nullptr);
        // The click goes to the viewport, which receives the mouse in an item view and whose
        // coordinates visualItemRect() uses.
        QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
        // The charge button has to be enabled once a booking is picked in the tree; a click on a
        // disabled one would do nothing.
        ASSERT_TRUE(f.Addebita->isEnabled());
        scrivi(f.PrezzoDaAddebitare, QString::fromLatin1(kTesti[i].testo), kTesti[i].incollato);
        const bool rifiutato = std::isnan(kImporto[i]);
        if (rifiutato)
            dialogs.expectMessage(QStringLiteral("campo Prezzo da Addebitare"));
        QTest::mouseClick(f.Addebita, Qt::LeftButton);
        settle();
        // Finds restaurant charges of any guest, so it relies on each round removing its own
        // charge at the end.
        const QStringList addebiti = righeTabella(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"
                                                                 " ORDER BY Indice"));
        if (rifiutato) {
            EXPECT_EQ(addebiti.size(), 0) << "nothing charged";
            EXPECT_TRUE(f.PrezzoDaAddebitare->hasFocus());
            // The next round clicks this box to check it, so after a refusal it has to be
            // unchecked first.
            f.CheckAddebitaConto->setChecked(false);
            continue;
        }
        ASSERT_EQ(addebiti.size(), 1);
        EXPECT_EQ(shared::LeggiNumeroDigitato(addebiti[0]), kImporto[i]) << addebiti[0].toStdString();
        // Leaves no charge behind, so the next round counts 1 if its amount is taken and 0 if it
        // is refused.
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"));
    }
    EXPECT_TRUE(dialogs.pending().isEmpty()) << dialogs.pending().join(u'\n').toStdString();
}

// The meal and kind boxes take no typing; Backspace takes characters away, so that a choice is
// emptied again and the search shows every meal.
TEST_F(F_PrenotazioniRistoranteRiparazioniTest, BackspaceEmptiesTheMealAndKindBoxes)
{
    // The two bookings differ only in the meal, so the meal column alone tells which of them a
    // search returned.
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Pranzo"), 2, 10);
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 10);
    F_PrenotazioniRistorante &f = apri();
    for (QComboBox *box : {f.Tipo, f.TipoPrenotazione, f.TipoRic, f.TipoPrenotazioneRic}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString scelta = box->itemText(1);
        vm::test::scegli(box, scelta, vm::test::Con::Tasti);
        f.activateWindow();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, QStringLiteral("x"));
        EXPECT_EQ(box->currentText(), scelta) << "typing is discarded";
        // End puts the cursor after the last character, so each Backspace removes one and as many
        // presses as the text has characters empty the box.
        QTest::keyClick(box, Qt::Key_End);
        for (qsizetype i = 0; i < scelta.size(); ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->currentText(), QString());
    }
    // The meal of the search chosen and emptied: "Cerca" lists every meal again, the period kept.
    vm::test::scegli(f.TipoRic, QStringLiteral("Cena"), vm::test::Con::Tasti);
    f.activateWindow();
    f.Cerca->click();
    // The filter has to be seen working first, otherwise the full list further down would prove
    // nothing.
    EXPECT_EQ(colonna(f.RigheArt, R::CTipo), QStringList{"Cena"});
    f.TipoRic->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.TipoRic, Qt::Key_End);
    // Four presses, one for each letter of "Cena".
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f.TipoRic, Qt::Key_Backspace);
    f.Cerca->click();
    QStringList pasti = colonna(f.RigheArt, R::CTipo);
    // Sorted because the order of the rows is not what is tested here.
    pasti.sort();
    EXPECT_EQ(pasti, (QStringList{"Cena", "Pranzo"}));
}

TEST_F(F_PrenotazioniRistoranteRiparazioniTest, TheChargeFrameHidesTheListAndTheClickedRowHasItsColour)
{
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 35.5);
    F_PrenotazioniRistorante &f = apri();
    const int riga = rigaDi(f.RigheArt, QStringLiteral("Esterno"));
    ASSERT_GT(riga, 0);
    clicca(f.RigheArt, riga);
    // The clicked row in light blue (&HFFC0C0), not in the selection's colour.
    int x = 0;
    // Adds up the columns left of the name to find where its cell begins; dividing by 15 turns the
    // grid's widths and heights into pixels.
    for (int c = 0; c < R::CRagSociale; ++c)
        x += f.RigheArt->colWidth(c) / 15;
    int y = 0;
    for (int r = 0; r < riga; ++r)
        y += f.RigheArt->rowHeight(r) / 15;
    // A point 4 pixels in from the cell's right edge and 3 below its top, inside the cell and not
    // on its border.
    const QPoint cella(x + f.RigheArt->colWidth(R::CRagSociale) / 15 - 4, y + 3);
    // The constant &HFFC0C0 has its bytes in the order blue, green, red: blue 255, green 192, red
    // 192.
    EXPECT_EQ(colore(f, f.RigheArt->viewport(), cella), QColor(192, 192, 255));
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_PrenotazioniRistorante-RigaScelta.png"));

    // The frame open over the list: the covers' label and box under it do not show through.
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    ASSERT_TRUE(f.Frame5->isVisible());
    // The label must really lie under the frame, or comparing colours there would say nothing
    // about what shows through.
    ASSERT_TRUE(f.Frame5->geometry().contains(f.NroPersoneTotali->mapTo(&f, QPoint(4, 4))));
    // The frame's own background, taken near its lower right corner. The point over the covers'
    // label must have the same colour; a label showing through could give another.
    const QColor fondo = colore(f, f.Frame5, QPoint(f.Frame5->width() - 8, f.Frame5->height() - 8));
    EXPECT_EQ(colore(f, f.NroPersoneTotali, QPoint(4, f.NroPersoneTotali->height() / 2)), fondo);
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_PrenotazioniRistorante-Addebito.png"));
}

} // namespace
} // namespace vm::restaurant::test
