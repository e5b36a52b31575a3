#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::planning {

struct RaggruppamentoContext;

// How the program plugs the booking grouping in: Utility > "Raggruppa Prenotazioni" opens
// "F_RaggruppaPrenotazioni" on the main window's period, and lists.
class RaggruppamentoForms
{
public:
    static void registerIn(RaggruppamentoContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::planning
