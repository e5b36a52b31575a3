#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include <QString>

#include <optional>

namespace vm::shared {

class GestoreErrori;

// The delete of a record a form loaded, as one write on the archive at `percorso` (a failure told
// with `seNonEseguita`, nothing of it left): when anything of it changed or came at another
// workstation since the load, nothing is deleted and `conflitto` names it, `nome` followed by the
// value of `colonnaNumero` as loaded ("la prenotazione N° " and its number). A record read by no
// form (`caricata` not read) is deleted as it is stored. `legami` clears, in the same write, the
// links other areas keep to its rows. False when nothing was deleted.
bool CancellaRecordCaricato(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const RecordDichiarato &record,
                            std::int64_t chiave, const RecordLetto &caricata, const RigaRecord &mostrata, const QString &nome,
                            const QString &colonnaNumero, std::optional<AltraPostazione::Conflitto> &conflitto,
                            const RegistrazioneRecord::Legami &legami = {});

} // namespace vm::shared
