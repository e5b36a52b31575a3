#pragma once

#include "shared/AltraPostazione.h"
#include "shared/Avvisi.h"

#include <QString>

namespace vm::documents {

// What the document procedures need of the screen beyond the shared messages: a question with
// the buttons Sì and No, and the self-closing notice of a completed operation. The forms supply
// it over the program's dialog service (DialoghiDocumentoForm); the tests a scripted one.
class DialoghiDocumento : public shared::Avvisi
{
public:
    // Sì: true; No, or the box closed any other way: false. The title is the program's.
    virtual bool domanda(const QString &testo, Icona icona) = 0;
    // The notice "Conferma" with the text, closing itself after a little more than half a second;
    // the caller goes on at once.
    virtual void notifica(const QString &testo) = 0;
    // The question of a save that another workstation's change or deletion of the document since
    // its load would otherwise lose or undo: true to save as shown; after No, `ricaricare` tells
    // whether the operator chose to read the document again.
    virtual bool sovrascrivere(const shared::AltraPostazione::Conflitto &conflitto, bool &ricaricare)
    {
        ricaricare = false;
        if (domanda(shared::AltraPostazione::domanda(conflitto), Icona::Domanda))
            return true;
        ricaricare = domanda(shared::AltraPostazione::ricarica(conflitto.record), Icona::Domanda);
        return false;
    }
    // The refusal of a delete that another workstation's change of the document since its load
    // stopped: true when the operator chose to read the document again.
    virtual bool rifiutoCancellazione(const shared::AltraPostazione::Conflitto &conflitto)
    {
        messaggio(shared::AltraPostazione::rifiutoCancellazione(conflitto), Icona::Attenzione);
        return domanda(shared::AltraPostazione::ricarica(conflitto.record), Icona::Domanda);
    }
    // The refusal of a command made from the shown document (its conversion, its print) that
    // another workstation's change of it since its load stopped, naming what it was to do
    // ("trasformarlo"): true when the operator chose to read the document again.
    virtual bool rifiutoPrimaDi(const shared::AltraPostazione::Conflitto &conflitto, const QString &azione)
    {
        messaggio(shared::AltraPostazione::rifiutoPrimaDi(conflitto, azione), Icona::Attenzione);
        return domanda(shared::AltraPostazione::ricarica(conflitto.record), Icona::Domanda);
    }
};

} // namespace vm::documents
