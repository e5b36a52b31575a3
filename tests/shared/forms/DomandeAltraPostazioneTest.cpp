#include "shared/forms/DomandeAltraPostazione.h"

#include "support/GtestScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

const AltraPostazione::Conflitto kModificata{{QStringLiteral("la prenotazione N° 12"), true}, AltraPostazione::Stato::Modificata};
const AltraPostazione::Conflitto kCancellata{{QStringLiteral("il piano 1"), false}, AltraPostazione::Stato::Cancellata};

TEST(DomandeAltraPostazioneTest, ARefusalOffersAReloadThatLosesTheTypingOnlyOnYes)
{
    for (const Answer risposta : {Answer::Yes, Answer::No}) {
        vm::ui::GtestScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("è stata modificata da un'altra postazione dopo la sua apertura: ricaricarla"))
            .buttons(Buttons::Ok)
            .icon(Icon::Exclamation);
        dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio?"))
            .buttons(Buttons::YesNo)
            .defaultButton(Answer::No)
            .answer(risposta);
        EXPECT_EQ(RifiutoAltraPostazione(dialogs, kModificata), risposta == Answer::Yes);
    }
}

TEST(DomandeAltraPostazioneTest, WhereTheLastSaveMayWinTheSaveAsksFirst)
{
    const struct {
        Answer domanda;
        std::optional<Answer> ricarica;
        RispostaAltraPostazione esito;
    } casi[] = {
        {Answer::Yes, std::nullopt, RispostaAltraPostazione::Sovrascrivi},
        {Answer::No, Answer::No, RispostaAltraPostazione::Annulla},
        {Answer::No, Answer::Yes, RispostaAltraPostazione::Ricarica},
    };
    for (const auto &c : casi) {
        vm::ui::GtestScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("il piano 1 è stato cancellato da un'altra postazione dopo la sua apertura. "
                                             "Registrarlo di nuovo?"))
            .buttons(Buttons::YesNo)
            .defaultButton(Answer::No)
            .answer(c.domanda);
        if (c.ricarica)
            dialogs.expectMessage(QStringLiteral("Ricaricare il piano 1 dall'archivio?")).answer(*c.ricarica);
        EXPECT_EQ(ChiediAltraPostazione(dialogs, kCancellata), c.esito);
    }
}

} // namespace
