#pragma once

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::beach {

struct ConsegnaPrenotazioneSpiaggia;
struct PrenotazioneSpiaggiaContext;

// How the program plugs the beach booking form in: the registry makes it from the one context;
// the main window's command "F_PrenotazioneSpiaggia" opens it.
class PrenotazioneSpiaggiaForms
{
public:
    static void registerIn(PrenotazioneSpiaggiaContext &context, frontdesk::MainCommandForms &commands);
    // Shows the form for what the shared state hands over: a booking key, or places for a new
    // booking. On a form already open the places join the booking shown (refused with a message
    // when they do not fit) and a key is refused with a message asking to close the form first.
    // The key is cleared either way; false when the hand-over was refused.
    static bool apri(PrenotazioneSpiaggiaContext &context);
    // Plugs the booking form into the beach map's hand-over: an open form takes the places handed
    // over (when they fit) and answers false to a booking key, which the map then refuses.
    static void collega(PrenotazioneSpiaggiaContext &context, ConsegnaPrenotazioneSpiaggia &consegna);
};

} // namespace vm::beach
