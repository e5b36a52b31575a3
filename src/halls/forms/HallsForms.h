#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::halls {

struct HallsContext;

// How the program plugs the halls in: the main window's "Definisci Tipologia Sale" opens
// "F_TipologiaSale", its "Listino Sale" "F_ListinoSale", its "Prenotazione Sale"
// "F_PrenotazioneSale" and its "Planning Sale" "F_PlanningSale"; the registry makes them (and the
// printer chooser of the price list) from the one context, and serves the booking window's
// "Planning", "Stampa" and "Crea Documento".
class HallsForms
{
public:
    static void registerIn(HallsContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::halls
