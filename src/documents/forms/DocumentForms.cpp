#include "documents/forms/DocumentForms.h"

#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"

#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "ui/FormRegistry.h"

#include <functional>

namespace vm::documents {

void DocumentForms::registerIn(vm::ui::FormRegistry &forms, shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                               vm::ui::Dialogs &dialogs)
{
    forms.setFactory<TabellaDocumenti>(
        std::function<TabellaDocumenti *()>([&] { return new TabellaDocumenti(stato, errori, dialogs); }));
    forms.setFactory<TabPagamenti>(std::function<TabPagamenti *()>([&] { return new TabPagamenti(stato, errori, dialogs); }));
}

void DocumentForms::registerIn(const DocumentsContext &contesto)
{
    registerIn(contesto.forms, contesto.stato, contesto.errori, contesto.dialogs);
    contesto.forms.setFactory<DocumentoNew_E>(
        std::function<DocumentoNew_E *()>([contesto] { return new DocumentoNew_E(contesto); }));
    // The shared pickers the document form shows, on this program's state.
    contesto.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([contesto] { return new shared::F_Calendario(contesto.stato); }));
    contesto.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([contesto] {
        return new shared::F_SelezioneStampante(contesto.stato, contesto.errori, contesto.avvisi, contesto.stampanti());
    }));
}

} // namespace vm::documents
