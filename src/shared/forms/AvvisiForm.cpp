#include "shared/forms/AvvisiForm.h"

namespace vm::shared {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

AvvisiForm::AvvisiForm(vm::ui::Dialogs &dialogs, const StatoGlobale &stato) : m_dialogs(dialogs), m_stato(stato) {}

AvvisiForm::~AvvisiForm()
{
    // The notice reads the state; it does not outlive the service that made it.
    delete m_attendere.data();
}

Icon AvvisiForm::icon(Icona icona)
{
    switch (icona) {
    case Icona::Informazione: return Icon::Information;
    case Icona::Domanda: return Icon::Question;
    case Icona::Attenzione: return Icon::Exclamation;
    case Icona::Errore: return Icon::Critical;
    case Icona::Nessuna: break;
    }
    return Icon::None;
}

void AvvisiForm::messaggio(const QString &testo, Icona icona, const QString &titolo)
{
    m_dialogs.message(testo, Buttons::Ok, icon(icona), titolo);
}

bool AvvisiForm::conferma(const QString &testo, Icona icona, const QString &titolo)
{
    return m_dialogs.message(testo, Buttons::OkCancel, icon(icona), titolo) == Answer::Ok;
}

Attendere *AvvisiForm::attendere() const
{
    return m_attendere && !m_attendere->chiuso() ? m_attendere.data() : nullptr;
}

Attendere &AvvisiForm::mostraAttendere()
{
    if (!attendere()) {
        // One that closed itself may still wait for its posted deletion: it goes now, so that no
        // notice outlives this service and the state it reads.
        delete m_attendere.data();
        m_attendere = new Attendere(m_stato);
    }
    if (!m_attendere->isVisible())
        m_attendere->show();
    return *m_attendere;
}

void AvvisiForm::occupato()
{
    if (Attendere *notice = attendere())
        notice->riavviaChiusura();
    mostraAttendere();
}

} // namespace vm::shared
