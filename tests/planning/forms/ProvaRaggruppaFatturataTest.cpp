// Probe: one workstation merges a booking that was invoiced in full before the list was read.
#include "planning/RaggruppamentoTestArchive.h"

#include "planning/forms/F_RaggruppaPrenotazioni.h"
#include "planning/forms/RaggruppamentoContext.h"
#include "planning/forms/RaggruppamentoForms.h"

#include "support/FlexGridMouse.h"
#include "support/GtestScriptedDialogs.h"
#include "support/Operatore.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vm::planning::test {
namespace {

class ProvaRaggruppaFatturata : public ::testing::Test
{
protected:
    ProvaRaggruppaFatturata() { RaggruppamentoForms::registerIn(ctx, comandi); }
    void TearDown() override
    {
        forms.unloadAll();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioRaggruppamento archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms comandi;
    RaggruppamentoContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
};

// Booking 7 invoiced in full (Fattura 1, 170,00: room 150, extra 20) before the list was read; the
// operator marks 12 and 7 and merges into 12: "Raggruppamento eseguito correttamente!", booking 7
// gone, its invoiced 170,00 now in booking 12, which names no document: billed again at 12's
// closing. Refused when invoiced after the list; merged without a word when invoiced before.
TEST_F(ProvaRaggruppaFatturata, ABookingInvoicedBeforeTheListIsNotMergedWithoutAWord)
{
    archivio.esempio();
    kScrittureAltrove[0].fa(archivio.db(), archivio.dodici, archivio.sette, 0);
    ASSERT_TRUE(comandi.open(QStringLiteral("F_RaggruppaPrenotazioni"), {giorno(10, 7, 2025), giorno(20, 7, 2025)}));
    F_RaggruppaPrenotazioni &f = *forms.find<F_RaggruppaPrenotazioni>();
    f.activateWindow();
    vm::test::clickCell(*f.RigheArt, 1, F_RaggruppaPrenotazioni::CCamera);
    vm::test::clickCell(*f.RigheArt, 3, F_RaggruppaPrenotazioni::CCamera);
    vm::test::scegli(f.NumeroPrenotazione, QStringLiteral("12"), vm::test::Con::Mouse);
    dialogs.expectMessage(QStringLiteral("raggrupperà le camere selezionate")).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("non può essere annullata")).answer(ui::Answer::Yes);
    dialogs.expectInput(QStringLiteral("digitando: confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("Raggruppamento eseguito correttamente!"));
    f.EseguiComando->click();
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE NumeroPrenotazione = 7")), 1)
        << "merged: "
        << archivio
               .righe(QStringLiteral("SELECT NumeroPrenotazione, Totale, COALESCE(RiferimentoDoc, '-'), COALESCE(Saldato, 0) FROM TabellaPrenotazioni"))
               .join(u'/')
               .toStdString();
}

} // namespace
} // namespace vm::planning::test
