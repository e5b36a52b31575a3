#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::statistics {

struct StatisticsContext;

// How the program makes the statistics windows: the occupancy statistics "F_Statistiche" and the
// customer totals "ScadenzePerCliente", known to the main window's commands by those names, and
// the sales statistics StatisticheVendita, which the document form opens. The context lives as
// long as the program's forms.
class StatisticsForms
{
public:
    static void registerIn(StatisticsContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::statistics
