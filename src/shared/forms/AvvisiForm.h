#pragma once

#include "shared/Avvisi.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/Attendere.h"

#include "ui/Dialogs.h"

#include <QPointer>

namespace vm::shared {

// The shared rules' messages and busy notice on the screen: message boxes through the program's
// dialog service, and the one busy notice Attendere, made when the routine first needs it and
// gone when it has closed itself.
class AvvisiForm : public Avvisi
{
public:
    AvvisiForm(vm::ui::Dialogs &dialogs, const StatoGlobale &stato);
    ~AvvisiForm() override;
    AvvisiForm(const AvvisiForm &) = delete;
    AvvisiForm &operator=(const AvvisiForm &) = delete;

    void messaggio(const QString &testo, Icona icona, const QString &titolo = QString()) override;
    bool conferma(const QString &testo, Icona icona, const QString &titolo = QString()) override;
    void occupato() override;

    // The busy notice while it is up; handlers that retry a lock of their own show it here too.
    Attendere *attendere() const;
    Attendere &mostraAttendere();

    static vm::ui::Icon icon(Icona icona);

private:
    vm::ui::Dialogs &m_dialogs;
    const StatoGlobale &m_stato;
    QPointer<Attendere> m_attendere;
};

} // namespace vm::shared
