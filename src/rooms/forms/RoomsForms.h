#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::rooms {

struct RoomsContext;

// How the program makes the room plan, room types and price list windows, and which commands of
// the main window open them: "Configurazione Camere" (F_ConfiguraGriglia), "Listino Camere"
// (F_ListinoCamere) and "Listino Accessori" (F_ListinoAccessori). The context lives as long as the
// program's forms.
class RoomsForms
{
public:
    static void registerIn(RoomsContext &context, frontdesk::MainCommandForms &commands);
};

} // namespace vm::rooms
