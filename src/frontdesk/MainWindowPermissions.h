#pragma once

#include "shared/StatoGlobale.h"

#include <QList>
#include <QString>

namespace vm::frontdesk {

// What the main window takes away from a user other than "Amministratore" (SettaPermessiUtente):
// the administrator's commands always, the others by the user's flags. The window only hides and
// disables; the commands check their flag again when they run.
class MainWindowPermissions
{
public:
    enum class Effect { Hide, Disable };

    struct Rule {
        const char *control; // the control's or menu entry's name
        bool shared::StatoGlobale::Permessi::*flag; // nullptr: every user but the administrator
        Effect effect;
    };
    // In the order the window applies them.
    static const QList<Rule> &rules();

    struct Restriction {
        QString control;
        Effect effect;
        bool operator==(const Restriction &) const = default;
    };
    // The restrictions for this user and these flags; none for the administrator.
    static QList<Restriction> restrictions(const QString &user, const shared::StatoGlobale::Permessi &permessi);

    // Whether the user may run a command gated by the flag (the administrator always may).
    static bool allowed(const QString &user, const shared::StatoGlobale::Permessi &permessi,
                        bool shared::StatoGlobale::Permessi::*flag);
    // The booking grouping joins and splits bookings: it needs the booking permission, not read-only.
    static bool mayGroupBookings(const QString &user, const shared::StatoGlobale::Permessi &permessi);
};

} // namespace vm::frontdesk
