#pragma once

#include "documents/SelezioneDocumenti.h"

#include <functional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The bulk deletion of the document utilities: every document of a selection with its lines and
// instalments, its recorded settlements kept and put back to "Credito", as the document form
// deletes one. Each document is deleted in a transaction of its own, which first checks that the
// document still belongs to the selection: one changed or deleted meanwhile by another
// workstation is left alone, and a failure leaves that document whole and goes on with the next.
class CancellazioneDocumenti
{
public:
    struct Esito {
        bool permessa = true; // false: the user may only read documents; nothing was deleted
        int selezionati = 0;  // the documents of the selection when the deletion began
        int cancellati = 0;
        int esclusi = 0;      // no longer in the selection when their turn came
        int nonCancellati = 0; // their deletion failed (the operator was told)
    };

    CancellazioneDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // `avanzamento` is told after each document (done, of how many).
    Esito cancella(const SelezioneDocumenti &selezione, const std::function<void(int fatti, int totale)> &avanzamento = {});

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::documents
