// The beach price list when another workstation changed or deleted the row shown between the
// list's reading and the save: the save asks first, and writes only after Yes.
#include "beach/forms/F_ListinoSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include "core/Clock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace vm::beach;
using vm::DateTime;
using vm::test::Altrove;
using vm::test::CasoAltraPostazione;

namespace {

// Each run starts from one stored row, "Estate" at 10 for June 2026, and takes its case of the
// other workstation from the test parameter. The prices are chosen to differ: 10 is the price
// first read, 12 the one typed here and 99 the one written elsewhere, so the stored price alone
// tells which write prevailed.
class ListinoSpiaggiaAltraPostazione : public vm::beach::test::CatalogoSpiaggiaFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, before the rows are put into its archive.
        CatalogoSpiaggiaFormsTest::SetUp();
        // The clock stands at 10 March 2026, before the row's period of 1 to 30 June, so the
        // result does not depend on the day the tests run.
        vm::core::Clock::setFixed(DateTime::fromDateTime(2026, 3, 10, 9, 0));
        archivio.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                      {{"CodiceArticolo", QStringLiteral("TR1")}, {"Articolo", QStringLiteral("Tenda Reale")}});
        archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", QStringLiteral("A")}, {"Settore", QStringLiteral("Prima fila")}});
        indice = archivio.riga(QStringLiteral("TabellaListinoSpiaggia"), {{"Listino", QStringLiteral("Estate")},
                                                                           {"Codice", QStringLiteral("TR1")},
                                                                           {"Descrizione", QStringLiteral("Tenda Reale")},
                                                                           {"Dal", DateTime::fromDate(2026, 6, 1)},
                                                                           {"Al", DateTime::fromDate(2026, 6, 30)},
                                                                           {"Prezzo", 10.0},
                                                                           {"Iva", 22.0},
                                                                           {"Giorni", QStringLiteral("07")},
                                                                           {"Settore", QStringLiteral("Prima fila")},
                                                                           {"Tipo", QStringLiteral("Articolo")}});
    }
    void TearDown() override
    {
        // The fixed time is cleared last, so the base's tear-down still runs under it, and the
        // tests that follow in the same process get the real clock back.
        CatalogoSpiaggiaFormsTest::TearDown();
        vm::core::Clock::clearFixed();
    }

    QStringList prezzi() const
    {
        // The key is used for the order but left out of the text: a row added again after a delete
        // compares equal to one rewritten in place, both "Estate|01/06/2026|12". With no row
        // stored the list is empty.
        return archivio.righe(QStringLiteral("SELECT Listino, Dal, Prezzo FROM TabellaListinoSpiaggia ORDER BY Indice"));
    }

    std::int32_t indice = 0;
};

TEST_P(ListinoSpiaggiaAltraPostazione, TheSaveAsksAndWritesOnlyAfterYes)
{
    const CasoAltraPostazione &caso = GetParam();
    F_ListinoSpiaggia &f = apri<F_ListinoSpiaggia>("F_ListinoSpiaggia");
    // The click must come before the write from elsewhere, since the form has to hold the old row.
    // The check on "10,00" stops the test here if the row did not reach the boxes.
    click(*f.RigheArt, 1, 1);
    ASSERT_EQ(f.Prezzo->text(), QStringLiteral("10,00"));
    vm::test::digitaSopra(f.Prezzo, QStringLiteral("12"));

    // The change or delete of the row with key `indice` happens after 12 has been typed and before
    // Enter, which is the interval under test.
    vm::test::scriveAltrove(caso, {archivio.stato.programma.PercorsoArchivio, QStringLiteral("TabellaListinoSpiaggia"), indice, QStringLiteral("Prezzo"), 99.0},
                            dialogs, QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?"),
                            QStringLiteral("la riga del listino Estate dal 01/06 al 30/06"));
    f.Giorni->setFocus();
    QTest::keyClick(f.Giorni, Qt::Key_Return); // Enter in the days saves
    // An expected dialog still waiting means that the save went through without asking, even if
    // the stored price came out right.
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // Yes: rewritten, or added again (the overlap test finds no other row); No: as stored now.
    vm::test::controllaEsito(caso, prezzi(), f.Prezzo,
                             {{"Estate|01/06/2026|12"}, caso.altrove == Altrove::Modifica ? QStringList{"Estate|01/06/2026|99"} : QStringList{},
                              QStringLiteral("99,00"), QStringLiteral("12")});
}

// A case added to `CasiRiga` becomes a run of its own here, named by `nomeCaso`.
INSTANTIATE_TEST_SUITE_P(Casi, ListinoSpiaggiaAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A row picked, then its price changed at another workstation: its delete deletes nothing and offers
// to reload.
class ListinoSpiaggiaCancellazione : public ListinoSpiaggiaAltraPostazione
{
};

TEST_P(ListinoSpiaggiaCancellazione, TheDeleteOfARowChangedElsewhereIsRefused)
{
    F_ListinoSpiaggia &f = apri<F_ListinoSpiaggia>("F_ListinoSpiaggia");
    click(*f.RigheArt, 1, 1);
    // The UPDATE has no WHERE because the set-up stores a single row. `archiviate` is a function,
    // not a value, so that the archive is read when the helper calls it. Traced through: the box
    // loads "10,00", 99 is stored elsewhere, the refused delete leaves 99 in the archive, and a
    // reload shows "99,00".
    vm::test::cancellaDopoAltraPostazione(
        vm::test::cancellazione(GetParam()), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaListinoSpiaggia SET Prezzo = 99"),
         .domanda = QStringLiteral("Attenzione, cancellare la riga selezionata?"),
         .record = QStringLiteral("la riga del listino Estate dal 01/06 al 30/06"),
         .femminile = true,
         .bottone = f.Command15,
         .casella = f.Prezzo,
         .caricato = QStringLiteral("10,00"),
         .archiviate = [this] { return archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoSpiaggia")); },
         .ricaricato = QStringLiteral("99,00"),
         .altrove = QStringLiteral("99")});
}

// The derived fixture is a suite of its own with its own list of cases; it inherits the set-up and
// the seeded row, but the save test is not run again under it.
INSTANTIATE_TEST_SUITE_P(Casi, ListinoSpiaggiaCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

} // namespace
