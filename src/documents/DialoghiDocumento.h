#pragma once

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
};

} // namespace vm::documents
