// The hall price list, its prices and its meal prices, when another workstation changed or deleted
// the row shown between the list's reading and the save: the save asks first.
#include "halls/forms/F_ListinoSale.h"

#include "HallsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::halls;
using vm::test::Altrove;
using vm::test::CasoAltraPostazione;
using vm::ui::Answer;

namespace {

// The ordinary question before an existing price is overwritten, the same for hall prices and meal
// prices.
const QString kAggiornamentoPrezzoSala = QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?");

// Stores one hall price and one meal price and opens the window on them. The parameter says what
// the other workstation does to the row.
class ListinoSaleAltraPostazione : public vm::halls::test::HallsFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    // The base comes first, as it registers the window's command. The rows are written before the
    // window opens, so that its lists already hold them.
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), 0x2020D0);
        // The row's number is kept, so that the other workstation can change or delete exactly
        // this row.
        prezzo = archivio.riga(QStringLiteral("TabellaListinoSale"), {{"Listino", QStringLiteral("Base")},
                                                                       {"CodiceTipologia", QStringLiteral("CONV")},
                                                                       {"Evento", QStringLiteral("Convegno")},
                                                                       {"Giorno", QStringLiteral("<Tutti>")},
                                                                       {"Prezzo", 300.0},
                                                                       {"Iva", 22.0}});
        pasto = archivio.riga(QStringLiteral("TabellaPastiSale"), {{"Listino", QStringLiteral("Base")},
                                                                    {"Evento", QStringLiteral("Convegno")},
                                                                    {"Colazione", 5.0},
                                                                    {"Pranzo", 20.0},
                                                                    {"Cena", 30.0}});
        commands.open(QStringLiteral("F_ListinoSale"));
        f = forms.find<F_ListinoSale>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use f
        // without checking it.
        ASSERT_NE(f, nullptr);
        vm::test::attiva(*f);
    }

    QStringList prezzi() const
    {
        return archivio.righe(QStringLiteral("SELECT Listino, Dal, Prezzo FROM TabellaListinoSale ORDER BY Indice"));
    }

public:
    // Public because the table of frames below takes the address of these members from outside the
    // class.
    F_ListinoSale *f = nullptr;
    std::int32_t prezzo = 0, pasto = 0; // the rows of each frame
};

// Each frame of the window: its grid, the box the operator types over, the box whose Enter saves,
// its table and the row, how the question names it, and the values shown and stored.
struct Cornice {
    // Pointers to members, not to widgets: the table is built once, while each test has a window
    // of its own. They are applied to the form with f->*c.box, and the row number to the fixture
    // with this->*c.indice.
    vm::ui::FlexGrid *F_ListinoSale::*griglia;
    QLineEdit *F_ListinoSale::*box;
    QLineEdit *F_ListinoSale::*invio;
    const char *tabella, *campo, *record, *caricato;
    std::int32_t ListinoSaleAltraPostazione::*indice;
};

// The hall prices first, then the meals. The delete test pairs its buttons with this table by
// position. The amounts are the ones stored in SetUp as the boxes show them: 300.0 reads "300,00".
const Cornice cornici[] = {
    {&F_ListinoSale::RigheArt, &F_ListinoSale::Prezzo, &F_ListinoSale::Iva, "TabellaListinoSale", "Prezzo", "la riga del listino Base",
     "300,00", &ListinoSaleAltraPostazione::prezzo},
    {&F_ListinoSale::GrigliaPasti, &F_ListinoSale::Pranzo, &F_ListinoSale::Cena, "TabellaPastiSale", "Pranzo",
     "la riga dei pasti del listino Base", "20,00", &ListinoSaleAltraPostazione::pasto},
};

// Both frames are tried in turn in the same window, each with its own row and table. The trace
// names the table, so a failure shows which frame it belongs to.
TEST_P(ListinoSaleAltraPostazione, EachFramesSaveAsksAndWritesOnlyAfterYes)
{
    const CasoAltraPostazione &caso = GetParam();
    for (const Cornice &c : cornici) {
        SCOPED_TRACE(c.tabella);
        QLineEdit *box = f->*c.box;
        // Picking the row loads its values into the boxes. This is the reading that the other
        // workstation's change must come after.
        click(*(f->*c.griglia), 1, 1);
        ASSERT_EQ(box->text(), QString::fromLatin1(c.caricato));
        vm::test::digitaSopra(box, QStringLiteral("350"));
        // Comes after the row was read and the new price typed, but before the save, so the window
        // still holds the old values when it writes. The other workstation writes 99, which can be
        // confused neither with the 300 or 20 loaded nor with the 350 typed.
        vm::test::scriveAltrove(caso,
                                {archivio.stato.programma.PercorsoArchivio, QString::fromLatin1(c.tabella), this->*c.indice,
                                 QString::fromLatin1(c.campo), 99.0},
                                dialogs, kAggiornamentoPrezzoSala, QString::fromLatin1(c.record));
        (f->*c.invio)->setFocus();
        QTest::keyClick(f->*c.invio, Qt::Key_Return); // Enter in the frame's last box saves
        // An empty queue proves that the questions were really asked. A save that wrote without
        // asking would leave them waiting.
        EXPECT_TRUE(dialogs.pending().isEmpty());
        const QStringList stored =
            archivio.righe(QStringLiteral("SELECT Listino, %1 FROM %2").arg(QLatin1String(c.campo), QLatin1String(c.tabella)));
        // "Base|350" is the operator's price. What the other workstation leaves is "Base|99" if it
        // changed the row and no row at all if it deleted it. The box can show "99,00", the
        // other's price in the window's format, or "350" as typed.
        vm::test::controllaEsito(caso, stored, box,
                                 {{"Base|350"}, caso.altrove == Altrove::Modifica ? QStringList{"Base|99"} : QStringList{},
                                  QStringLiteral("99,00"), QStringLiteral("350")});
    }
}

// Each case runs the test above for both frames, under the name nomeCaso gives it.
INSTANTIATE_TEST_SUITE_P(Casi, ListinoSaleAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A row picked in either frame, then changed at another workstation: its delete deletes nothing and
// offers to reload.
class ListinoSaleCancellazione : public ListinoSaleAltraPostazione
{
};

// Its own fixture class, though it adds nothing, lets this test run over another list of cases.
// Instantiated on the base class, each list would run both tests.
TEST_P(ListinoSaleCancellazione, EachFramesDeleteOfARowChangedElsewhereIsRefused)
{
    const vm::test::CasoCancellazione caso = vm::test::cancellazione(GetParam());
    // In the order of the frames table: Command3 deletes a hall price, Command2 a meal price.
    QPushButton *F_ListinoSale::*const cancella[] = {&F_ListinoSale::Command3, &F_ListinoSale::Command2};
    for (int i = 0; i < 2; ++i) {
        const Cornice &c = cornici[i];
        SCOPED_TRACE(c.tabella);
        // The row has to be picked first, as the delete works on the selected row.
        click(*(f->*c.griglia), 1, 1);
        const QString tabella = QString::fromLatin1(c.tabella), campo = QString::fromLatin1(c.campo);
        // The UPDATE has no WHERE because SetUp stores a single row in each table. The stored
        // values are passed as a function, so that they are read when the helper calls it and not
        // while the arguments are built.
        vm::test::cancellaDopoAltraPostazione(
            caso, dialogs,
            {.archivio = archivio.stato.programma.PercorsoArchivio,
             .modifica = QStringLiteral("UPDATE %1 SET %2 = 99").arg(tabella, campo),
             .domanda = QStringLiteral("Attenzione, cancellare la riga selezionata?"),
             .record = QString::fromLatin1(c.record),
             .femminile = true,
             .bottone = f->*cancella[i],
             .casella = f->*c.box,
             .caricato = QString::fromLatin1(c.caricato),
             .archiviate = [&] { return archivio.righe(QStringLiteral("SELECT %1 FROM %2").arg(campo, tabella)); },
             .ricaricato = QStringLiteral("99,00"),
             .altrove = QStringLiteral("99")});
    }
}

// The deletion cases are a list of their own, translated by cancellazione() at the start of the
// test.
INSTANTIATE_TEST_SUITE_P(Casi, ListinoSaleCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

// The period of a hall price is not the window's to write: another workstation's change of it is
// no clash, and stays.
TEST_F(ListinoSaleAltraPostazione, APeriodChangedElsewhereIsNoClashAndStays)
{
    // A plain test on the parameterised fixture: it runs once and has no parameter, so GetParam()
    // cannot be used here.
    click(*f->RigheArt, 1, 1);
    vm::test::digitaSopra(f->Prezzo, QStringLiteral("350"));
    // The connection is a temporary that ends with this statement, so the change is made and the
    // connection gone before the save. 'X' is no date and only has to be recognisable afterwards.
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE TabellaListinoSale SET Dal = 'X' WHERE Indice = ?"), {prezzo});
    // Only the ordinary update question is queued, none about another workstation.
    dialogs.expectMessage(kAggiornamentoPrezzoSala).answer(Answer::Yes);
    f->Iva->setFocus();
    QTest::keyClick(f->Iva, Qt::Key_Return);
    // Both changes are there: 350 from this window and X from the other. A save that wrote back
    // the period it had read would have lost the X.
    EXPECT_EQ(prezzi(), QStringList{"Base|X|350"});
}

} // namespace
