/*
 * Checks on one state, first for an ordinary user and then for the administrator, that a granted
 * action returns true without a message and a refused one returns false after the message scripted
 * just before the call.
 */
#include "shared/forms/VerificaPermesso.h"

#include "support/GtestScriptedDialogs.h"

#include <gtest/gtest.h>

using vm::shared::ControlloPermessi;
using Area = ControlloPermessi::Area;
using Azione = ControlloPermessi::Azione;

namespace {

TEST(VerificaPermesso, ARefusalIsToldAndAnAllowedActionGoesOnSilently)
{
    vm::ui::GtestScriptedDialogs dialogs;
    vm::shared::StatoGlobale stato;
    stato.programma.UtenteCorrente = QStringLiteral("Rossi");
    // Read-only access to Listini: opening is granted, changing is refused.
    stato.permessi.PermessoListini = true;
    stato.permessi.PermessoListiniSoloLettura = true;

    EXPECT_TRUE(vm::shared::VerificaPermesso(stato, Area::Listini, Azione::Apertura, dialogs));
    dialogs.expectMessage(ControlloPermessi::messaggioNegato()).icon(vm::ui::Icon::Critical);
    EXPECT_FALSE(vm::shared::VerificaPermesso(stato, Area::Listini, Azione::Modifica, dialogs));
    dialogs.expectMessage(ControlloPermessi::messaggioNegato());
    EXPECT_FALSE(vm::shared::VerificaAmministrazione(stato, dialogs));

    // The permissions stay as they were; the user's name alone turns both refusals into consent.
    stato.programma.UtenteCorrente = QStringLiteral("AMMINISTRATORE");
    EXPECT_TRUE(vm::shared::VerificaPermesso(stato, Area::Listini, Azione::Modifica, dialogs));
    EXPECT_TRUE(vm::shared::VerificaAmministrazione(stato, dialogs));
}

} // namespace
