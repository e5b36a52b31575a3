#pragma once

#include "documents/DialoghiDocumento.h"

#include "shared/forms/AvvisiForm.h"

namespace vm::ui {
class Dialogs;
class FormRegistry;
} // namespace vm::ui

namespace vm::documents {

// The document engine's questions and notices on the program's dialog service: the shared
// messages as AvvisiForm shows them, the Sì/No boxes, and the self-closing notice MessaggioBox.
class DialoghiDocumentoForm : public DialoghiDocumento
{
public:
    DialoghiDocumentoForm(vm::ui::Dialogs &dialogs, vm::ui::FormRegistry &forms, const shared::StatoGlobale &stato);

    void messaggio(const QString &testo, Icona icona, const QString &titolo = QString()) override;
    bool conferma(const QString &testo, Icona icona, const QString &titolo = QString()) override;
    void occupato() override;
    bool domanda(const QString &testo, Icona icona) override;
    void notifica(const QString &testo) override;
    bool sovrascrivere(const shared::AltraPostazione::Conflitto &conflitto, bool &ricaricare) override;
    bool rifiutoPrimaDi(const shared::AltraPostazione::Conflitto &conflitto, const QString &azione) override;

private:
    vm::ui::Dialogs &m_dialogs;
    vm::ui::FormRegistry &m_forms;
    shared::AvvisiForm m_avvisi;
};

} // namespace vm::documents
