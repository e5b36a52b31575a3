#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::shared {
struct ContestoForm;
}

namespace vm::beach {

// How the program plugs the beach catalogue in: the registry makes "F_SettoriSpiaggia",
// "F_TipologiaArticoliSpiaggia", "F_TipologiaAttrezzatureSpiaggia" and
// "F_TipologiaPacchettiSpiaggia" from the one context, and the commands open each by its name,
// shown modeless and brought forward when open (the layout editor's "Configurazioni" menu).
class CatalogoSpiaggiaForms
{
public:
    static void registerIn(shared::ContestoForm &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::beach
