#pragma once

#include "shared/StatoGlobale.h"

#include <QSet>
#include <QString>

namespace vm::settings {

// One user as the users' tab shows and saves it. The stored password travels with the user so
// that a save that leaves the password boxes alone keeps it, but no control ever shows it.
struct SchedaUtente {
    shared::StatoGlobale::Long indice = 0; // 0: a new user
    QString nome;
    QString password; // the stored value as read: "" for none
    bool nonAttivo = false;
    QSet<QString> permessi; // the flag fields set to 1, by name

    bool passwordMemorizzata() const { return !password.isEmpty(); }
    bool permesso(const QString &campo) const { return permessi.contains(campo); }
};

} // namespace vm::settings
