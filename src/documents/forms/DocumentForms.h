#pragma once

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::ui {
class Dialogs;
class FormRegistry;
} // namespace vm::ui

namespace vm::documents {

struct DocumentsContext;

// How the program's registry makes the document forms: the numbering groups (TabellaDocumenti),
// the payment terms (TabPagamenti) and, with the whole context, the document form DocumentoNew_E.
class DocumentForms
{
public:
    static void registerIn(vm::ui::FormRegistry &forms, shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                           vm::ui::Dialogs &dialogs);
    // The context is copied into each document form made.
    static void registerIn(const DocumentsContext &contesto);
};

} // namespace vm::documents
