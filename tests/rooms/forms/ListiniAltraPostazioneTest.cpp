// The room and extras price lists when another workstation changed or deleted the row shown
// between the list's reading and the save: the save asks first, and writes only after Yes.
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"

#include "RoomsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::rooms;
using vm::test::Altrove;
using vm::test::CasoAltraPostazione;
using vm::test::Risposta;
using vm::ui::Answer;

namespace {

// Both forms ask this same question before changing a stored row, so one constant serves both sets
// of tests.
const QString kAggiornamentoPrezzo = QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?");

// Each parameter pairs what the other workstation did to the row with how the operator answers.
// The fixture also serves a plain TEST_F, which has no parameter, so SetUp and the helpers must
// not call GetParam().
class ListinoCamereAltraPostazione : public vm::rooms::test::RoomsFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), vm::rooms::test::Verde);
        // The key of the new row is kept, so that the other workstation's write can aim at exactly
        // this row and the test can compare it with the form's Indice box.
        indice = archivio.riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", QStringLiteral("Base")},
                                                                         {"CodiceTipologia", QStringLiteral("DOP")},
                                                                         {"Dal", QStringLiteral("01/06")},
                                                                         {"Al", QStringLiteral("30/06")},
                                                                         {"Prezzo", 80.0},
                                                                         {"Iva", 10.0},
                                                                         {"Giorni", 7}});
    }

    // The list opened, the row clicked and its price typed over with 90.
    F_ListinoCamere &apriEModifica()
    {
        F_ListinoCamere &f = forms.show<F_ListinoCamere>();
        vm::test::attiva(f);
        click(*f.RigheArt, 1, 1);
        // Makes sure the row was loaded before it is typed over. EXPECT is used because ASSERT
        // needs a function that returns void.
        EXPECT_EQ(f.Prezzo->text(), QStringLiteral("80,00"));
        // 90 differs both from the stored 80 and from the 85 written elsewhere, so the price found
        // at the end tells whose write won.
        vm::test::digitaSopra(f.Prezzo, QStringLiteral("90"));
        return f;
    }

    // Enter in the last box saves, as the operator does.
    static void registra(F_ListinoCamere &f)
    {
        f.Giorni->setFocus();
        QTest::keyClick(f.Giorni, Qt::Key_Return);
    }

    // Leaves out the type and the rate, which no expected row here mentions.
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT Listino, Dal, Al, Prezzo, Giorni FROM TabellaListinoCamere ORDER BY Indice"));
    }

    std::int32_t indice = 0;
};

// Runs one clash from start to end, then saves once more after either kind of No, to show that the
// form is still in step with the archive.
TEST_P(ListinoCamereAltraPostazione, TheSaveAsksAndWritesOnlyAfterYes)
{
    const CasoAltraPostazione &caso = GetParam();
    F_ListinoCamere &f = apriEModifica();
    // Names the row, the column and the value 85 for the other workstation, together with the
    // questions the coming save will raise. It has to come after the row was loaded and before
    // registra(), or there would be no clash.
    vm::test::scriveAltrove(caso, {archivio.stato.programma.PercorsoArchivio, QStringLiteral("TabellaListinoCamere"), indice, QStringLiteral("Prezzo"), 85.0},
                            dialogs, kAggiornamentoPrezzo, QStringLiteral("la riga del listino Base dal 01/06 al 30/06"));
    registra(f);
    // Every queued dialog must have been shown; one left over would mean that a question was
    // skipped.
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // What the archive holds when the operator does not overwrite: the row at 85, or nothing if it
    // was deleted.
    const QStringList altrove = caso.altrove == Altrove::Modifica ? QStringList{"Base|01/06|30/06|85|7"} : QStringList{};
    // Yes: the row as shown, rewritten or added again; after the reload, the row as stored.
    vm::test::controllaEsito(caso, righe(), f.Prezzo, {{"Base|01/06|30/06|90|7"}, altrove, QStringLiteral("85,00"), QStringLiteral("90")});
    // The form still holds a row after a No that keeps the typed values, even if that row is gone
    // from the archive. After a No that reloads, it holds one only if the row still exists. After
    // Yes the boxes are cleared, so Indice is empty.
    const bool mostrata = caso.risposta == Risposta::NoResta || (caso.risposta == Risposta::NoRicarica && caso.altrove == Altrove::Modifica);
    EXPECT_EQ(f.Indice->text(), mostrata ? QString::number(indice) : QString());
    if (caso.risposta == Risposta::Si)
        return;
    // What the form shows now is saved as it stands: only the update question, when the row is there.
    if (caso.altrove == Altrove::Modifica)
        dialogs.expectMessage(kAggiornamentoPrezzo).answer(Answer::Yes);
    // Keeping the typed values does not settle the clash, so the next save asks about it again,
    // and this time the answer is Yes. After a reload the form is up to date and the question does
    // not return.
    if (caso.risposta == Risposta::NoResta)
        vm::test::attendiDomanda(dialogs, QStringLiteral("la riga del listino Base dal 01/06 al 30/06"), true,
                                 {"", caso.altrove, Risposta::Si});
    // All the boxes are filled again because reloading a deleted row leaves them empty; in the
    // other cases this writes the same values, with 95 as the new price.
    f.Listino->setEditText(QStringLiteral("Base"));
    f.CodiceTipologia->setEditText(QStringLiteral("DOP"));
    for (const auto &[box, testo] : {std::pair{f.Dal, "01/06"}, {f.Al, "30/06"}, {f.Prezzo, "95"}, {f.Iva, "10"}, {f.Giorni, "7"}})
        box->setText(QString::fromLatin1(testo));
    registra(f);
    // One row in every case: rewritten if it still existed, added again if it had been deleted,
    // and never doubled.
    EXPECT_EQ(righe(), QStringList{"Base|01/06|30/06|95|7"});
}

// Runs the test once for each case in CasiRiga and lets nomeCaso make the names.
INSTANTIATE_TEST_SUITE_P(Casi, ListinoCamereAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A row nobody else touched is saved after the update question alone.
TEST_F(ListinoCamereAltraPostazione, ARowNobodyElseTouchedAsksNothingMore)
{
    F_ListinoCamere &f = apriEModifica();
    // Another workstation's change to another row, and a search that reads the list again: no clash.
    archivio.riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", QStringLiteral("Alta")}, {"Prezzo", 100.0}, {"Giorni", 1}});
    f.Cerca->click();
    // Only the update question is queued. Neither the new row Alta nor the repeated search may
    // count as a change to the row being edited, and the typed 90 has to survive that search.
    dialogs.expectMessage(kAggiornamentoPrezzo).answer(Answer::Yes);
    registra(f);
    // Alta was stored without dates, hence the two empty places between its bars.
    EXPECT_EQ(righe(), (QStringList{"Base|01/06|30/06|90|7", "Alta|||100|1"}));
}

// The same arrangement for the extras list, whose rows have a type and a description but no dates
// or days. No room type is needed here.
class ListinoAccessoriAltraPostazione : public vm::rooms::test::RoomsFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        indice = archivio.riga(QStringLiteral("TabellaListinoAccessori"), {{"Tipo", QStringLiteral("Bar")},
                                                                            {"Descrizione", QStringLiteral("Caffè")},
                                                                            {"Prezzo", 1.2},
                                                                            {"Iva", 10.0}});
    }

    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT Tipo, Descrizione, Prezzo FROM TabellaListinoAccessori ORDER BY Indice"));
    }

    std::int32_t indice = 0;
};

// The operator changes the price while the other workstation changes the description. The two
// edits touch different columns and still count as a clash.
TEST_P(ListinoAccessoriAltraPostazione, TheSaveAsksAndWritesOnlyAfterYes)
{
    const CasoAltraPostazione &caso = GetParam();
    F_ListinoAccessori &f = forms.show<F_ListinoAccessori>();
    vm::test::attiva(f);
    click(*f.RigheArt, 1, 2);
    ASSERT_EQ(f.Descrizione->text(), QStringLiteral("Caffè"));
    vm::test::digitaSopra(f.Prezzo, QStringLiteral("1,5"));

    vm::test::scriveAltrove(caso,
                            {archivio.stato.programma.PercorsoArchivio, QStringLiteral("TabellaListinoAccessori"), indice,
                             QStringLiteral("Descrizione"), QStringLiteral("Caffè d'orzo")},
                            dialogs, kAggiornamentoPrezzo, QStringLiteral("la riga dell'accessorio Caffè"));
    f.Iva->setFocus();
    QTest::keyClick(f.Iva, Qt::Key_Return); // Enter in the rate saves
    EXPECT_TRUE(dialogs.pending().isEmpty());

    const QStringList altrove = caso.altrove == Altrove::Modifica ? QStringList{"Bar|Caffè d'orzo|1,2"} : QStringList{};
    // After Yes the description is "Caffè" again: the save writes the whole row as shown, not just
    // the price that was changed. After a reload the price box shows the stored 1,20.
    vm::test::controllaEsito(caso, righe(), f.Prezzo, {{"Bar|Caffè|1,5"}, altrove, QStringLiteral("1,20"), QStringLiteral("1,5")});
    if (caso.risposta != Risposta::Si) {
        // A No that keeps the values leaves the old description, a reload brings in the other
        // workstation's, and a reload of a deleted row leaves the box empty.
        EXPECT_EQ(f.Descrizione->text(), caso.risposta == Risposta::NoResta        ? QStringLiteral("Caffè")
                                         : caso.altrove == Altrove::Modifica ? QStringLiteral("Caffè d'orzo")
                                                                             : QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ListinoAccessoriAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A row picked from either list, then changed at another workstation: its delete deletes nothing and
// offers to reload.
class ListinoCamereCancellazione : public ListinoCamereAltraPostazione
{
};

// The derived fixture takes over the stored row from its base but is a suite of its own, so it can
// run with the delete cases without running the save tests again.
TEST_P(ListinoCamereCancellazione, TheDeleteOfARowChangedElsewhereIsRefused)
{
    const vm::test::CasoCancellazione caso = vm::test::cancellazione(GetParam());
    F_ListinoCamere &f = forms.show<F_ListinoCamere>();
    vm::test::attiva(f);
    click(*f.RigheArt, 1, 1);
    // The UPDATE needs no WHERE because the fixture stored a single row. archiviate is a function
    // and not a value, so the archive is read when the helper calls it and not while this list is
    // being built.
    vm::test::cancellaDopoAltraPostazione(
        caso, dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaListinoCamere SET Prezzo = 85"),
         .domanda = QStringLiteral("Attenzione, cancellare la riga selezionata?"),
         .record = QStringLiteral("la riga del listino Base dal 01/06 al 30/06"),
         .femminile = true,
         .bottone = f.Command15,
         .casella = f.Prezzo,
         .caricato = QStringLiteral("80,00"),
         .archiviate = [this] { return archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoCamere")); },
         .ricaricato = QStringLiteral("85,00"),
         .altrove = QStringLiteral("85")});
}

// Separate from its base for the same reason as the room list: the delete has its own set of
// cases.
class ListinoAccessoriCancellazione : public ListinoAccessoriAltraPostazione
{
};

TEST_P(ListinoAccessoriCancellazione, TheDeleteOfARowChangedElsewhereIsRefused)
{
    const vm::test::CasoCancellazione caso = vm::test::cancellazione(GetParam());
    F_ListinoAccessori &f = forms.show<F_ListinoAccessori>();
    vm::test::attiva(f);
    click(*f.RigheArt, 1, 2);
    // Here the box watched is the description, which is also the column changed elsewhere.
    // ricaricato and altrove are not given and keep their defaults.
    vm::test::cancellaDopoAltraPostazione(
        caso, dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaListinoAccessori SET Descrizione = 'Altrove'"),
         .domanda = QStringLiteral("Attenzione, cancellare la riga selezionata?"),
         .record = QStringLiteral("la riga dell'accessorio Caffè"),
         .femminile = true,
         .bottone = f.Command15,
         .casella = f.Descrizione,
         .caricato = QStringLiteral("Caffè"),
         .archiviate = [this] { return archivio.righe(QStringLiteral("SELECT Descrizione FROM TabellaListinoAccessori")); }});
}

// Parameters belong to a suite by name, so each derived fixture needs its own line even though its
// base already has one.
INSTANTIATE_TEST_SUITE_P(Casi, ListinoCamereCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);
INSTANTIATE_TEST_SUITE_P(Casi, ListinoAccessoriCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

} // namespace
