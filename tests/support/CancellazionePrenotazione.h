#pragma once

// The questions of a booking's delete that another workstation's write since the load refuses:
// the two usual questions answered Yes, the refusal naming the booking, and the offer to reload.

#include "ui/ScriptedDialogs.h"

#include <QString>

namespace vm::test {

inline void attendiCancellazioneRifiutata(vm::ui::ScriptedDialogs &dialogs, int numero, vm::ui::Answer ricarica)
{
    using vm::ui::Answer;
    dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?"))
        .answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° %1 è stata modificata da un'altra postazione dopo la sua"
                                         " apertura: ricaricarla prima di eliminarla.")
                              .arg(numero))
        .icon(vm::ui::Icon::Exclamation);
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° %1 dall'archivio? Le modifiche non registrate andranno perse.").arg(numero))
        .answer(ricarica);
}

} // namespace vm::test
