#pragma once

#include "documents/SelezioneDocumenti.h"

#include "shared/RigheCaricate.h"

#include <QStringList>

#include <functional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The bulk deletion of the document utilities: every document of a selection with its lines and
// instalments, its recorded settlements kept and put back to "Credito", as the document form
// deletes one. The documents are those the count read (by their keys, as read then), never those
// the selection would pick now. Each is deleted in a transaction of its own, which first checks
// that its header stands as read and still belongs to the selection: one changed or deleted
// meanwhile by another workstation is left alone, and a failure leaves that document whole and
// goes on with the next. A document stored within the selection after the count is left too.
class CancellazioneDocumenti
{
public:
    struct Esito {
        bool permessa = true; // false: the user may only read documents; nothing was deleted
        int selezionati = 0;  // the documents of the selection when the deletion began
        int cancellati = 0;
        int esclusi = 0;      // changed or deleted elsewhere since the count
        int nonCancellati = 0; // their deletion failed (the operator was told)
        QStringList modificati; // of those left, the ones still stored, named
        QStringList inseriti;   // stored within the selection since the count, named
    };

    CancellazioneDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // `contati`: the headers as the count read them (SelezioneDocumenti::leggi). `avanzamento` is
    // told after each document (done, of how many).
    Esito cancella(const SelezioneDocumenti &selezione, const shared::RigheCaricate &contati,
                   const std::function<void(int fatti, int totale)> &avanzamento = {});
    // A document as the messages name it.
    static QString nome(const ChiaveDocumento &chiave);

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::documents
