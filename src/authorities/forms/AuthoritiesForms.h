#pragma once

#include <QString>

#include <functional>

namespace vm::authorities {

struct AuthoritiesContext;

// How the program makes the forms of the reports to the authorities and of the code tables, and
// which of the main window's commands open them, by form name ("F_InvioTelematico"). `comando`
// registers a command with the main window: the form's name and how to show it. The context
// lives as long as the program's forms.
class AuthoritiesForms
{
public:
    using Comando = std::function<void(const QString &form, std::function<void()> apri)>;
    static void registerIn(AuthoritiesContext &context, const Comando &comando);
};

} // namespace vm::authorities
