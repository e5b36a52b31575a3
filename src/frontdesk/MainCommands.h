#pragma once

#include "shared/StatoGlobale.h"

#include <QList>
#include <QString>

namespace vm::frontdesk {

// The main window's commands that open the form of another area: which control opens which form,
// what it hands over, which permission it needs and whether it closes the command panel. The
// window enables such a command only once a form is registered under that name.
class MainCommands
{
public:
    enum class HandOver {
        None,
        Company, // the company combo's text into AziendaSelezionata (multi-company mode)
        Period,  // the company, and the board's period set on the opened form
        WakeUp,  // CampoFocusSveglie = "NumeroCamera"
    };

    struct Command {
        const char *control;
        const char *form;
        HandOver handOver;
        // Checked again when the command runs; nullptr: no flag (administrator-only commands are
        // marked by adminOnly).
        bool shared::StatoGlobale::Permessi::*flag;
        bool adminOnly;
        bool closesPanel;
    };

    static const QList<Command> &all();
    static const Command *find(const QString &control);
};

} // namespace vm::frontdesk
