// The room types window when another workstation changed or deleted the type shown between the
// list's reading and the save: the save asks first, and writes only after Yes.
#include "rooms/forms/F_TipologiaCamere.h"

#include "RoomsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include <QLineEdit>

using namespace vm::rooms;
using vm::test::CasoAltraPostazione;

namespace {

// Plays two workstations on one room type: the form loads it by a click on its row, the archive is
// changed behind the form, and then the form saves or deletes. The parameter says what happened
// elsewhere, and shared helpers carry out the steps and check the messages and the stored names.
// The last test takes no parameter and shows the opposite, a change to a different type that must
// raise no extra question.
class TipologiaCamereAltraPostazione : public vm::rooms::test::RoomsFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
};

TEST_P(TipologiaCamereAltraPostazione, TheSaveAsksAndWritesOnlyAfterYes)
{
    const std::int32_t indice = archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Prima"), vm::rooms::test::Verde);
    F_TipologiaCamere &f = forms.show<F_TipologiaCamere>();
    vm::test::attiva(f);
    // Row 0 holds the headings, so row 1 is the only type; the click loads it into the boxes, and
    // the other workstation's change must come after this.
    click(*f.RigheArt, 1, 3);
    // The helper gets the table, the column, the window's own question and the record's name as
    // the messages write it. The lambda reads the archive afresh when called, so it sees what was
    // really written.
    vm::test::salvaTipologiaDopoAltraPostazione(
        f, f.NomeTipologia,
        {QStringLiteral("TabellaTipologieCamere"), QStringLiteral("NomeTipologia"),
         QStringLiteral("Attenzione si stà aggiornando una tipologia già esistente. Continuare?"), QStringLiteral("la tipologia DOP"), true},
        GetParam(), dialogs, archivio.stato.programma.PercorsoArchivio, indice,
        [this] { return archivio.righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieCamere ORDER BY Indice")); });
}

INSTANTIATE_TEST_SUITE_P(Casi, TipologiaCamereAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A type picked, then renamed at another workstation: its delete deletes nothing and offers to
// reload.
class TipologiaCamereCancellazione : public TipologiaCamereAltraPostazione
{
};

// Has a fixture class of its own so that it runs over the deletion cases and not over the saving
// ones.
TEST_P(TipologiaCamereCancellazione, TheDeleteOfATypeChangedElsewhereIsRefused)
{
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Prima"), vm::rooms::test::Verde);
    F_TipologiaCamere &f = forms.show<F_TipologiaCamere>();
    vm::test::attiva(f);
    click(*f.RigheArt, 1, 3);
    // The update has no WHERE because DOP is the only type in the archive. The box must have held
    // "Prima" from the load, the name the other workstation replaces.
    vm::test::cancellaDopoAltraPostazione(
        vm::test::cancellazione(GetParam()), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaTipologieCamere SET NomeTipologia = 'Altrove'"),
         .domanda = QStringLiteral("Attenzione, cancellare la tipologia di camera selezionata?"),
         .record = QStringLiteral("la tipologia DOP"),
         .femminile = true,
         .bottone = f.Command15,
         .casella = f.NomeTipologia,
         .caricato = QStringLiteral("Prima"),
         .archiviate = [this] { return archivio.righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieCamere")); }});
}

INSTANTIATE_TEST_SUITE_P(Casi, TipologiaCamereCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

// Another type changed elsewhere, and the colour of this one changed here: no clash, no question
// but the window's own.
TEST_F(TipologiaCamereAltraPostazione, ATypeNobodyElseTouchedAsksNothingMore)
{
    // Uses the parameterised fixture through TEST_F, so GetParam() must not be called here.
    const std::int32_t indice = archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Prima"), vm::rooms::test::Verde);
    archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Seconda"), vm::rooms::test::Blu);
    F_TipologiaCamere &f = forms.show<F_TipologiaCamere>();
    vm::test::attiva(f);
    click(*f.RigheArt, 1, 3);
    // The condition leaves out the type on show: only SIN gets the note.
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE TabellaTipologieCamere SET Note = 'x' WHERE Indice <> ?"), {indice});
    // The persons go from 2 to 3, a real change to save.
    f.NroPersone->setText(QStringLiteral("3"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una tipologia già esistente. Continuare?")).answer(vm::ui::Answer::Yes);
    // Saves by keyboard, so the focus leaves the persons box first, as it does for an operator.
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space);
    // DOP has its new number and SIN keeps the note written elsewhere, so the save touched its own
    // row only.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NomeTipologia, NroPersone, Note FROM TabellaTipologieCamere ORDER BY Indice")),
              (QStringList{"Prima|3|", "Seconda|2|x"}));
}

} // namespace
