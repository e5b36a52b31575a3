// Every caption, heading and value of the room plan, room types and price list forms is whole at
// the program's font.
#include "rooms/forms/RoomsFormsTestSupport.h"

#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/F_TipologiaCamere.h"

#include "rooms/ListinoCamere.h"

#include <QComboBox>
#include <QRadioButton>

#include "support/TestiInteri.h"

namespace vm::rooms::test {
namespace {

// Measures whether texts fit their controls, on real windows filled with data. The first test puts
// a price, an extra and a room type into the archive, opens the four rooms windows over them, then
// goes on to the plan in multi-company mode. The second writes names straight into the price
// list's boxes and measures again after each one. Pending events are run after a window is shown
// and before it is measured, so that its layout has settled.
class TestiInteriCamere : public RoomsFormsTest
{
};

TEST_F(TestiInteriCamere, ThePriceListsTheRoomTypesAndTheRoomPlan)
{
    archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x20A020);
    archivio.riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", QStringLiteral("Estate")},
                                                             {"CodiceTipologia", QStringLiteral("DBL")},
                                                             {"Dal", QStringLiteral("01/06")},
                                                             {"Al", QStringLiteral("30/09")},
                                                             {"Giorni", 7},
                                                             {"Prezzo", 1234.5},
                                                             {"Iva", 10.0}});
    archivio.riga(QStringLiteral("TabellaListinoAccessori"), {{"Tipo", QStringLiteral("Ristorante")},
                                                                {"Descrizione", QStringLiteral("Cena di gala")},
                                                                {"Prezzo", 1234.5},
                                                                {"Iva", 10.0}});
    // The braced list shows all four windows before the first one is measured; the form's object
    // name tells which one failed.
    for (QWidget *f : std::initializer_list<QWidget *>{&forms.show<F_ListinoCamere>(), &forms.show<F_ListinoAccessori>(),
                                                       &forms.show<F_TipologiaCamere>(), &forms.show<F_ConfiguraGriglia>()}) {
        settle();
        EXPECT_TRUE(vm::test::testiInteri(f)) << f->objectName().toStdString();
    }
    // The room plan editor and its type brush, in multi-company mode with its company frame.
    multiAzienda = true;
    // Both the flag and an active company are in place before the plan is shown again.
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("AZ1")}, {"Attivo", true}});
    F_ConfiguraGriglia &pianta = forms.show<F_ConfiguraGriglia>();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&pianta));
    // The room types window is still open from the loop above, so it is looked up and not shown.
    // Here the check is that no control covers another.
    for (QWidget *f : std::initializer_list<QWidget *>{&pianta, forms.find<F_TipologiaCamere>()})
        EXPECT_TRUE(vm::test::nessunControlloCoperto(f)) << f->objectName().toStdString();
}

// The names the boxes show in use: the price lists' names and the longest board, each whole.
TEST_F(TestiInteriCamere, ThePriceListsNamesAndBoardsInTheirBoxes)
{
    F_ListinoCamere &f = forms.show<F_ListinoCamere>();
    settle();
    for (const char *listino : {"Base", "Estate", "ESTATE", "Inverno", "Bassa Stagione"}) {
        // The same name goes into both boxes, as a text that fits one may be cut in the other.
        f.Listino->setEditText(QString::fromUtf8(listino));
        f.ListinoRic->setEditText(QString::fromUtf8(listino));
        EXPECT_TRUE(vm::test::testiInteri(&f)) << listino;
    }
    screenshot(f, QStringLiteral("listino-camere-nomi-lunghi.png"));
    // Chosen first because the boards are tried in the type boxes under the per-person price.
    f.PrezzoAPersona->click();
    // The boards come from the program's own list, so one added there is measured here too.
    for (const QString &trattamento : ListinoCamere::trattamentiStandard()) {
        f.CodiceTipologia->setEditText(trattamento);
        f.CodiceTipologiaRic->setEditText(trattamento);
        EXPECT_TRUE(vm::test::testiInteri(&f)) << trattamento.toStdString();
    }
}

} // namespace
} // namespace vm::rooms::test
