#include "restaurant/EliminazionePrenotazioni.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/RegistrazioneRiga.h"

#include "db/Database.h"

namespace vm::restaurant {

EliminazionePrenotazioni::Esito EliminazionePrenotazioni::elimina(const vm::db::Database &db, std::int32_t indice, bool conAddebito,
                                                                 const shared::RigheCaricate &elenco)
{
    Esito esito;
    // The line is found by the booking, which goes first.
    const vm::db::Value linea =
        db.scalar(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice});
    const bool stava =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice}).toLong() > 0;
    esito.scontro = shared::RegistrazioneRiga::cancella(db, RegistrazionePrenotazione::dichiarata(), elenco, static_cast<long long>(indice),
                                                        RegistrazionePrenotazione::record(elenco, indice));
    if (esito.scontro || !stava)
        return esito;
    esito.eliminate = 1;
    if (conAddebito && linea.toLong() > 0)
        AddebitoRistorante::togliLinea(db, linea.toLong());
    return esito;
}

EliminazionePrenotazioni::Esito EliminazionePrenotazioni::eliminaElenco(const vm::db::Database &db, const QList<std::int32_t> &indici,
                                                                       const shared::RigheCaricate &elenco)
{
    Esito esito;
    // Every booking is compared before any is deleted: the list goes whole, or not at all.
    const shared::RecordDichiarato &record = RegistrazionePrenotazione::dichiarato();
    for (const std::int32_t indice : indici) {
        if (!elenco.contiene(indice))
            continue;
        const auto stato = shared::RegistrazioneRecord::confronta(db, record, shared::RecordLetto::daElenco(record, elenco, indice));
        if (stato == shared::AltraPostazione::Stato::Modificata) {
            esito.scontro = shared::AltraPostazione::Scontro{{RegistrazionePrenotazione::record(elenco, indice), *stato}, {}};
            return esito;
        }
    }
    for (const std::int32_t indice : indici) {
        Esito una = elimina(db, indice, true, elenco);
        esito.eliminate += una.eliminate;
        if (una.scontro) // not met: each was compared above, in this same operation
            return una;
    }
    return esito;
}

} // namespace vm::restaurant
