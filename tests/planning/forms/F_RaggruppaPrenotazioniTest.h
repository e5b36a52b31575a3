/*
 * Builds one complete setting for each test: a fixed clock, an archive, dialogs that answer from a
 * script, and the context that ties them to the form registry. The constructor registers the
 * form's command, a test then opens the form through that command, and the helpers read its grid
 * and combos or drive it with mouse clicks. Answers to dialogs are scripted before the click that
 * raises them. Teardown unloads the forms while the objects they refer to still exist.
 */
#pragma once

// Support of the grouping form's tests: the merge example's archive (bookings 12 and 7), the form
// registered as the main window opens it, scripted dialogs, today fixed at 15/07/2025.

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

#include <gtest/gtest.h>

namespace vm::planning::test {

class F_RaggruppaPrenotazioniTest : public ::testing::Test
{
protected:
    // The members are all built before this body runs, so ctx and comandi are ready although they
    // are declared further down.
    F_RaggruppaPrenotazioniTest() { RaggruppamentoForms::registerIn(ctx, comandi); }

    void TearDown() override
    {
        // Unloading comes first and the settling after it, so that deletions still queued are
        // carried out before the registry, dialogs and archive are destroyed.
        forms.unloadAll();
        assestaRaggruppa();
    }

    static void assestaRaggruppa()
    {
        // Qt does not run deferred deletions in a bare processEvents call made outside an event
        // loop, so they are sent explicitly. The rounds are repeated because handling one event
        // may post another.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The form as Utility > "Raggruppa Prenotazioni" opens it on the board's period.
    F_RaggruppaPrenotazioni &apri()
    {
        // The two dates are the period handed to the form: 10 to 20 July 2025, with the fixed
        // today inside it.
        EXPECT_TRUE(comandi.open(QStringLiteral("F_RaggruppaPrenotazioni"), {giorno(10, 7, 2025), giorno(20, 7, 2025)}));
        F_RaggruppaPrenotazioni *f = forms.find<F_RaggruppaPrenotazioni>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        assestaRaggruppa();
        return *f;
    }
    static QStringList colonna(const F_RaggruppaPrenotazioni &f, int c)
    {
        QStringList valori;
        // Row 0 is the heading, so the values start at row 1 and an empty grid gives an empty
        // list.
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            valori << f.RigheArt->textMatrix(r, c);
        return valori;
    }
    static QStringList voci(const QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // The merge's two questions answered Yes and the word typed.
    void conferme(const QString &parola)
    {
        // The word comes from the caller, so the same script serves a test that types the right
        // word and one that types another.
        dialogs.expectMessage(QStringLiteral("raggrupperà le camere selezionate")).answer(ui::Answer::Yes);
        dialogs.expectMessage(QStringLiteral("non può essere annullata")).answer(ui::Answer::Yes);
        dialogs.expectInput(QStringLiteral("digitando: confermo")).answerText(parola);
    }
    // Booking 12 and booking 7 marked, 12 chosen as the main one.
    void segnaEsempio(F_RaggruppaPrenotazioni &f)
    {
        vm::test::clickCell(*f.RigheArt, 1, F_RaggruppaPrenotazioni::CCamera);
        vm::test::clickCell(*f.RigheArt, 3, F_RaggruppaPrenotazioni::CCamera);
        vm::test::scegli(f.NumeroPrenotazione, QStringLiteral("12"), vm::test::Con::Mouse);
    }

    // The order of these members matters: avvisi, errori and ctx are built from the ones above
    // them, and C++ destroys them in the reverse order.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioRaggruppamento archivio;
    ui::GtestScriptedDialogs dialogs;
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainCommandForms comandi;
    RaggruppamentoContext ctx{forms, dialogs, archivio.stato, errori, avvisi};
};

} // namespace vm::planning::test
