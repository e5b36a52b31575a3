/*
 * Checks what the operator is asked when a record was changed or deleted at another workstation
 * after being opened here. One function refuses the save and offers a reload; another first asks
 * whether to save all the same, and offers the reload only after a No. SalvaDopoDomanda repeats
 * the save after each Yes, comparing with the rows found at the latest conflict, so a newer change
 * is not overwritten unasked. Its test uses a real archive and plays both workstations.
 */
#include "shared/forms/DomandeAltraPostazione.h"

#include "support/GtestScriptedDialogs.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// The flag beside the name sets the gender of the sentence: true gives "è stata modificata" and
// "ricaricarla", false in the next one "è stato cancellato" and "Registrarlo".
const AltraPostazione::Conflitto kModificata{{QStringLiteral("la prenotazione N° 12"), true}, AltraPostazione::Stato::Modificata};
const AltraPostazione::Conflitto kCancellata{{QStringLiteral("il piano 1"), false}, AltraPostazione::Stato::Cancellata};

TEST(DomandeAltraPostazioneTest, ARefusalOffersAReloadThatLosesTheTypingOnlyOnYes)
{
    for (const Answer risposta : {Answer::Yes, Answer::No}) {
        vm::ui::GtestScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("è stata modificata da un'altra postazione dopo la sua apertura: ricaricarla"))
            .buttons(Buttons::Ok)
            .icon(Icon::Exclamation);
        // No is the default button, so pressing Enter out of habit keeps what was typed.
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
        // Empty where no second question may follow, as after a Yes.
        std::optional<Answer> ricarica;
        RispostaAltraPostazione esito;
    } casi[] = {
        {Answer::Yes, std::nullopt, RispostaAltraPostazione::Sovrascrivi},
        {Answer::No, Answer::No, RispostaAltraPostazione::Annulla},
        {Answer::No, Answer::Yes, RispostaAltraPostazione::Ricarica},
    };
    // Yes saves at once. No leads to the reload question, and that answer decides between Annulla
    // and Ricarica.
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

// Yes saves again against what was stored when the question was asked: a further change in
// between is asked again; No stops.
TEST(DomandeAltraPostazioneTest, AfterYesTheSaveRunsAgainAgainstWhatWasStoredThen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const vm::db::Database db = vm::db::Database::create(dir.filePath(QStringLiteral("Archivio.mdb")));
    db.createTable(QStringLiteral("Righe"), vm::db::FieldDef{QStringLiteral("Indice"), vm::db::FieldType::Long});
    db.appendField(QStringLiteral("Righe"), vm::db::FieldDef{QStringLiteral("Nota"), vm::db::FieldType::Text, 50});
    db.execute(QStringLiteral("INSERT INTO Righe (Indice, Nota) VALUES (1, 'a')"));
    // Read once, while the note is 'a', as a form would on opening. Both rounds of the loop start
    // from it, which is why the note is set back to 'a' at the end of each.
    const RigheCaricate caricate = RigheCaricate::leggi(db, {QStringLiteral("Righe"), QStringLiteral("Indice = 1"), {}});

    for (const bool si : {true, false}) {
        vm::ui::GtestScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Sovrascriverla")).answer(Answer::Yes);
        if (si) {
            dialogs.expectMessage(QStringLiteral("Sovrascriverla")).answer(Answer::Yes);
        } else {
            dialogs.expectMessage(QStringLiteral("Sovrascriverla")).answer(Answer::No);
            // After the No comes the offer to reload; refusing that as well gives Annulla.
            dialogs.expectMessage(QStringLiteral("Ricaricare")).answer(Answer::No);
        }
        QStringList viste; // the note each save compared with
        int altre = 0;     // the other workstation's changes, two before the last save
        // Stands for one attempt to save. An empty result means nothing stood in the way; a
        // Scontro carries the conflict and the rows as they are now, which the next attempt
        // receives as come.
        const auto esito = SalvaDopoDomanda(dialogs, caricate, [&](const RigheCaricate &come) -> std::optional<AltraPostazione::Scontro> {
            viste << come.valore(1, QStringLiteral("Nota")).toString();
            // The other workstation changes the note just before the comparison: altre 0 writes
            // 'b', 1 writes 'c', and from the third attempt on nothing changes.
            if (altre < 2)
                db.execute(QStringLiteral("UPDATE Righe SET Nota = ?"), {QString(QChar(u'b' + altre++))});
            const RigheCaricate ora = come.rileggi(db);
            if (come.stato(ora, 1) == RigheCaricate::Stato::Invariata)
                return std::nullopt;
            return AltraPostazione::Scontro{{{QStringLiteral("la riga"), true}, RigheCaricate::Stato::Modificata}, ora};
        });
        EXPECT_EQ(esito, si ? RispostaAltraPostazione::Sovrascrivi : RispostaAltraPostazione::Annulla);
        // With two Yes the attempts compare 'a' with 'b', 'b' with 'c' and 'c' with 'c', and the
        // last one goes through. With Yes and then No there is no third attempt, so only 'a' and
        // 'b' were seen.
        EXPECT_EQ(viste, si ? (QStringList{"a", "b", "c"}) : (QStringList{"a", "b"}));
        db.execute(QStringLiteral("UPDATE Righe SET Nota = 'a'"));
    }
}

} // namespace
