#pragma once

namespace vm::authorities {

struct AuthoritiesContext;

// How the program makes the windows of the reports to the authorities. The main window's commands
// open them by their form names; the context lives as long as the program's forms.
class AuthoritiesForms
{
public:
    static void registerIn(AuthoritiesContext &context);
};

} // namespace vm::authorities
