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

// How the program's registry makes the document rules' forms: the numbering groups
// (TabellaDocumenti) and the payment terms (TabPagamenti).
class DocumentForms
{
public:
    static void registerIn(vm::ui::FormRegistry &forms, shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                           vm::ui::Dialogs &dialogs);
};

} // namespace vm::documents
