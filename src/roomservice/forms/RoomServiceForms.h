#pragma once

#include <QString>

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::roomservice {

struct RoomServiceContext;

// How the program makes the room-service forms, known to the main window's commands as
// "F_GestioneCamere", "F_Sveglie" and "F_GestioneCamereNEW". The context lives as long as the
// program's forms.
class RoomServiceForms
{
public:
    static void registerIn(RoomServiceContext &context, frontdesk::MainCommandForms &commands);
    // The booking form's way into the wake-up calls (CampoFocusSveglie set by the caller): shows
    // F_Sveglie and, for a room handed over, puts the room and its days into its entry; then
    // refreshes its list.
    static void apriSveglie(RoomServiceContext &context, const QString &camera, const QString &dal, const QString &al);
};

} // namespace vm::roomservice
