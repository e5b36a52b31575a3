// The hall types window when another workstation changed or deleted the hall shown between the
// list's reading and the save: the save asks first, and writes only after Yes.
#include "halls/forms/F_TipologiaSale.h"

#include "HallsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include <QLineEdit>

using namespace vm::halls;
using vm::test::CasoAltraPostazione;

namespace {

// Shared by the save test and the company test. The spelling "stà" is part of the text the window
// shows, so it must stay as it is.
const QString kAggiornamentoSala = QStringLiteral("Attenzione si stà aggiornando una tipologia di sala già esistente. Continuare?");

class TipologiaSaleAltraPostazione : public vm::halls::test::HallsFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    // Call it after the hall is stored: the window reads its list on opening, and the click on row
    // 1 loads the hall. What is loaded here is the state that a later save or delete is compared
    // with.
    F_TipologiaSale &apri()
    {
        commands.open(QStringLiteral("F_TipologiaSale"));
        auto *f = forms.find<F_TipologiaSale>();
        EXPECT_NE(f, nullptr);
        vm::test::attiva(*f);
        click(*f->RigheArt, 1, 3);
        return *f;
    }
    // Ordered by Indice so that the expected names keep the order of storing. The tests pass it as
    // a callback, so the archive is read when the helper asks and not when the call is set up.
    QStringList nomi() const { return archivio.righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieSale ORDER BY Indice")); }
};

TEST_P(TipologiaSaleAltraPostazione, TheSaveAsksAndWritesOnlyAfterYes)
{
    // The only hall in the archive, so it is the one on the row that apri() clicks.
    const std::int32_t indice = dati.sala(QStringLiteral("CONV"), QStringLiteral("Prima"), 0x2020D0);
    F_TipologiaSale &f = apri();
    // The helper plays the whole case: it gets the archive's path and the row's index for the
    // other workstation's change, and GetParam() says which case to play.
    vm::test::salvaTipologiaDopoAltraPostazione(f, f.NomeTipologia,
                                                {QStringLiteral("TabellaTipologieSale"), QStringLiteral("NomeTipologia"), kAggiornamentoSala,
                                                 QStringLiteral("la sala CONV"), true},
                                                GetParam(), dialogs, archivio.stato.programma.PercorsoArchivio, indice,
                                                [this] { return nomi(); });
}

INSTANTIATE_TEST_SUITE_P(Casi, TipologiaSaleAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A hall type picked, then renamed at another workstation: its delete deletes nothing and offers to
// reload.
class TipologiaSaleCancellazione : public TipologiaSaleAltraPostazione
{
};

TEST_P(TipologiaSaleCancellazione, TheDeleteOfAHallTypeChangedElsewhereIsRefused)
{
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Prima"), 0x2020D0);
    F_TipologiaSale &f = apri();
    // The change has no WHERE because one hall is stored. The box holds "Prima" from the window's
    // reading while the archive already says "Altrove", and that difference is what makes the
    // delete refuse.
    vm::test::cancellaDopoAltraPostazione(
        vm::test::cancellazione(GetParam()), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaTipologieSale SET NomeTipologia = 'Altrove'"),
         .domanda = QStringLiteral("Attenzione, cancellare la tipologia di sala selezionata?"),
         .record = QStringLiteral("la sala CONV"),
         .femminile = true,
         .bottone = f.Command15,
         .casella = f.NomeTipologia,
         .caricato = QStringLiteral("Prima"),
         .archiviate = [this] { return nomi(); }});
}

// The delete has its own fixture class so that it can have its own list of cases. On the base
// class, each list would run both the save test and the delete test.
INSTANTIATE_TEST_SUITE_P(Casi, TipologiaSaleCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

// Outside multi-company mode the window does not write the company: another workstation's change
// of it is no clash, and stays.
TEST_F(TipologiaSaleAltraPostazione, ACompanyChangedElsewhereOutsideMultiCompanyModeIsNoClash)
{
    // This test takes no parameter although its fixture can have one, so neither it nor a helper
    // it calls may use GetParam().
    const std::int32_t indice = dati.sala(QStringLiteral("CONV"), QStringLiteral("Prima"), 0x2020D0);
    F_TipologiaSale &f = apri();
    // Goes through a connection of its own, as another workstation would, and after apri(), so the
    // window still holds the old company.
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE TabellaTipologieSale SET CodiceAzienda = 'AZ2' WHERE Indice = ?"), {indice});
    f.NomeTipologia->setText(QStringLiteral("Nuova"));
    // Only the usual update question is expected; a question about a clash would be one too many.
    dialogs.expectMessage(kAggiornamentoSala).answer(vm::ui::Answer::Yes);
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space);
    // Both changes survive: the name from this window and the company from the other workstation.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NomeTipologia, CodiceAzienda FROM TabellaTipologieSale")), QStringList{"Nuova|AZ2"});
}

} // namespace
