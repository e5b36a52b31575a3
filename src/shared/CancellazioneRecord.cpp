#include "shared/CancellazioneRecord.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"

namespace vm::shared {

bool CancellaRecordCaricato(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const RecordDichiarato &record,
                            std::int64_t chiave, const RecordLetto &caricata, const RigaRecord &mostrata, const QString &nome,
                            const QString &colonnaNumero, std::optional<AltraPostazione::Conflitto> &conflitto)
{
    conflitto.reset();
    // Named as loaded (as shown, when it was not found).
    QString numero;
    if (caricata.trovato())
        numero = QString::number(caricata.testata()[colonnaNumero].toLong());
    else if (mostrata.tabella())
        numero = QString::number(mostrata[colonnaNumero].toLong());
    const bool fatto = errori.write(percorso, seNonEseguita, [&](const vm::db::Database &db) {
        conflitto.reset();
        if (const auto stato = RegistrazioneRecord::cancella(db, record, chiave, caricata, mostrata))
            conflitto = AltraPostazione::Conflitto{{nome + numero}, *stato};
    });
    return fatto && !conflitto;
}

} // namespace vm::shared
