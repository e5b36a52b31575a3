#pragma once

namespace vm::frontdesk {
class MainCommandForms;
struct MainWindowServices;
} // namespace vm::frontdesk

namespace vm::paytv {

struct PayTvContext;

// How the program makes the pay-TV link's windows, and what the main window gets of the link:
// the automatic check-out at its load and the exchange behind its pay-TV button and timer. The
// context lives as long as the program's forms.
class PayTvForms
{
public:
    static void registerIn(PayTvContext &context, frontdesk::MainWindowServices &services,
                           frontdesk::MainCommandForms &commands);
};

} // namespace vm::paytv
