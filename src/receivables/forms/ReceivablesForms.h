#pragma once

#include <QString>

#include <functional>

namespace vm::receivables {

struct ReceivablesContext;

// How the program makes the receivables forms, and which of the main window's commands open them,
// by form name ("scadenze"). `comando` registers a command with the main window: the form's name
// and how to show it. The context lives as long as the program's forms.
class ReceivablesForms
{
public:
    using Comando = std::function<void(const QString &form, std::function<void()> apri)>;
    static void registerIn(ReceivablesContext &context, const Comando &comando);
};

} // namespace vm::receivables
