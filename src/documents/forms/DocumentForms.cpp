#include "documents/forms/DocumentForms.h"

#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"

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
}

} // namespace vm::documents
