/*
 * Checks how the document rules' questions, messages and notices reach the operator. Questions and
 * messages go through the scripted dialogs, so each expectation is set before the call that meets
 * it. A notice instead opens a box of its own in the form registry and returns at once.
 */
#include "documents/forms/DialoghiDocumentoForm.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/MessaggioBox.h"

#include "support/GtestScriptedDialogs.h"

#include "ui/FormRegistry.h"

#include <QApplication>

#include <gtest/gtest.h>

using vm::documents::DialoghiDocumentoForm;
using vm::shared::Avvisi;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class DocumentDialogs : public ::testing::Test
{
protected:
    // Runs while the members are still alive, so open boxes go before the registry and state they
    // use. The deferred deletions are sent explicitly because processEvents alone may leave them
    // queued.
    ~DocumentDialogs() override
    {
        forms.unloadAll();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    vm::shared::StatoGlobale stato;
    vm::ui::GtestScriptedDialogs dialogs;
    vm::ui::FormRegistry forms;
    // Declared last because it is built from the three members above, and members are initialised
    // in order of declaration.
    DialoghiDocumentoForm dialoghi{dialogs, forms, stato};
};

TEST_F(DocumentDialogs, QuestionsAreYesNoBoxesAndMessagesOkBoxes)
{
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).buttons(Buttons::YesNo).icon(Icon::Critical).answer(Answer::Yes);
    // Yes comes back as true and No, below, as false.
    EXPECT_TRUE(dialoghi.domanda(QStringLiteral("Salvare Modifiche Documento?"), Avvisi::Icona::Errore));
    dialogs.expectMessage(QStringLiteral("Premere Si per cancellare")).buttons(Buttons::YesNo).icon(Icon::None).answer(Answer::No);
    EXPECT_FALSE(dialoghi.domanda(QStringLiteral("Premere Si per cancellare"), Avvisi::Icona::Nessuna));
    dialogs.expectMessage(QStringLiteral("Data non Corretta")).buttons(Buttons::Ok).icon(Icon::None);
    dialoghi.messaggio(QStringLiteral("Data non Corretta"), Avvisi::Icona::Nessuna);
}

TEST_F(DocumentDialogs, TheCompletedOperationNoticeClosesItself)
{
    dialoghi.notifica(QStringLiteral("Operazione Effettuata!"));
    vm::shared::MessaggioBox *box = forms.find<vm::shared::MessaggioBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Scritta->toPlainText(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(box->Tempo->text(), QStringLiteral("600"));
    EXPECT_TRUE(dialogs.prompts().isEmpty()) << "the caller is not held";
}

} // namespace
