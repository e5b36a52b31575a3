/*
 * Carries the document engine's questions and notices to the user interface and turns the answers
 * into plain booleans. Shared messages, confirmations and the busy notice go through m_avvisi,
 * questions and workstation conflicts straight to the dialog service, and the timed notice through
 * the form registry. The dialog service and the registry are held by reference and must outlive
 * this object.
 */
#include "documents/forms/DialoghiDocumentoForm.h"

#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"

namespace vm::documents {

DialoghiDocumentoForm::DialoghiDocumentoForm(vm::ui::Dialogs &dialogs, vm::ui::FormRegistry &forms,
                                             const shared::StatoGlobale &stato)
    : m_dialogs(dialogs), m_forms(forms), m_avvisi(dialogs, stato)
{
}

void DialoghiDocumentoForm::messaggio(const QString &testo, Icona icona, const QString &titolo)
{
    m_avvisi.messaggio(testo, icona, titolo);
}

bool DialoghiDocumentoForm::conferma(const QString &testo, Icona icona, const QString &titolo)
{
    return m_avvisi.conferma(testo, icona, titolo);
}

void DialoghiDocumentoForm::occupato()
{
    m_avvisi.occupato();
}

bool DialoghiDocumentoForm::domanda(const QString &testo, Icona icona)
{
    // Only an explicit Yes counts as true.
    return m_dialogs.message(testo, vm::ui::Buttons::YesNo, shared::AvvisiForm::icon(icona)) == vm::ui::Answer::Yes;
}

bool DialoghiDocumentoForm::sovrascrivere(const shared::AltraPostazione::Conflitto &conflitto, bool &ricaricare)
{
    // One three-way answer becomes two booleans: Sovrascrivi returns true with ricaricare false,
    // Ricarica returns false with ricaricare true, and another answer leaves both false. The
    // caller must check ricaricare before treating false as a plain refusal.
    const shared::RispostaAltraPostazione risposta = shared::ChiediAltraPostazione(m_dialogs, conflitto);
    ricaricare = risposta == shared::RispostaAltraPostazione::Ricarica;
    return risposta == shared::RispostaAltraPostazione::Sovrascrivi;
}

bool DialoghiDocumentoForm::rifiutoPrimaDi(const shared::AltraPostazione::Conflitto &conflitto, const QString &azione)
{
    return shared::RifiutoPrimaDiAltraPostazione(m_dialogs, conflitto, azione);
}

void DialoghiDocumentoForm::notifica(const QString &testo)
{
    shared::MostraMessaggio(m_forms, QStringLiteral("Conferma"), testo, 600, 0);
}

} // namespace vm::documents
