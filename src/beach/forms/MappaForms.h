#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::beach {

struct MappaContext;

// How the program plugs the beach map and the beach layout editor in: the registry makes them from
// the one context, and the main window's "Spiaggia" opens "F_Spiaggia".
class MappaForms
{
public:
    static void registerIn(MappaContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::beach
