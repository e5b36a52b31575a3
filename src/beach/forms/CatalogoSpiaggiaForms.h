#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::shared {
struct ContestoForm;
}

namespace vm::beach {

// How the program plugs the beach catalogue in: the registry makes "F_SettoriSpiaggia",
// "F_TipologiaArticoliSpiaggia", "F_TipologiaAttrezzatureSpiaggia",
// "F_TipologiaPacchettiSpiaggia" and the price list "F_ListinoSpiaggia" from the one context, and
// the commands open each by its name, shown modeless and brought forward when open (the layout
// editor's "Configurazioni" menu, the main window's "Listino Spiaggia", the beach booking form's
// "LISTINO...").
class CatalogoSpiaggiaForms
{
public:
    static void registerIn(shared::ContestoForm &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::beach
