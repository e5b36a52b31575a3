/*
 * Tells the form registry how to make each document form. The short registration covers the two
 * table forms; the full one calls it first, completes a copy of the context with default openers,
 * and then registers the search, the utilities, the document form and the shared pickers. The
 * factories only store what they need, and a form is built when the registry runs its factory.
 */
#include "documents/forms/DocumentForms.h"

#include "documents/forms/CercaDoc.h"

#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"
#include "documents/forms/UtilityDoc.h"

#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "ui/FormRegistry.h"

#include <functional>

namespace vm::documents {

void DocumentForms::registerIn(vm::ui::FormRegistry &forms, shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                               vm::ui::Dialogs &dialogs)
{
    // The lambdas capture the referenced objects themselves, not copies, so stato, errori and
    // dialogs must live as long as the registry can make these forms.
    forms.setFactory<TabellaDocumenti>(
        std::function<TabellaDocumenti *()>([&] { return new TabellaDocumenti(stato, errori, dialogs); }));
    forms.setFactory<TabPagamenti>(std::function<TabPagamenti *()>([&] { return new TabPagamenti(stato, errori, dialogs); }));
}

void DocumentForms::registerIn(const DocumentsContext &dato)
{
    registerIn(dato.forms, dato.stato, dato.errori, dato.dialogs);
    // The search and the utilities of this program, unless the caller gives others.
    DocumentsContext contesto = dato;
    // The default openers capture the registry through this reference rather than the context, so
    // the context does not hold a copy of itself.
    vm::ui::FormRegistry &forms = contesto.forms;
    // The openers have to be filled in before the factories below, because each of those captures
    // contesto by value and would otherwise keep an empty one.
    if (!contesto.apriRicerca)
        contesto.apriRicerca = [&forms] { forms.show<CercaDoc>(); };
    if (!contesto.apriUtility)
        contesto.apriUtility = [&forms](const QString &tipo, const QString &daData, const QString &aData, const QString &daNro,
                                        const QString &aNro) { UtilityDoc::Apri(forms, tipo, daData, aData, daNro, aNro); };
    contesto.forms.setFactory<CercaDoc>(std::function<CercaDoc *()>([contesto] { return new CercaDoc(contesto); }));
    contesto.forms.setFactory<UtilityDoc>(std::function<UtilityDoc *()>([contesto] { return new UtilityDoc(contesto); }));
    contesto.forms.setFactory<DocumentoNew_E>(
        std::function<DocumentoNew_E *()>([contesto] { return new DocumentoNew_E(contesto); }));
    // The shared pickers the document form shows, on this program's state.
    contesto.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([contesto] { return new shared::F_Calendario(contesto.stato); }));
    contesto.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([contesto] {
        // stampanti() is called when the picker is made, not at registration, so each new picker
        // asks for the printers afresh.
        return new shared::F_SelezioneStampante(contesto.stato, contesto.errori, contesto.avvisi, contesto.stampanti());
    }));
}

} // namespace vm::documents
