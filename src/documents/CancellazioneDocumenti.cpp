#include "documents/CancellazioneDocumenti.h"

#include "documents/ArchivioDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/PagamentiDocumento.h"

#include "shared/Avvisi.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::documents {

CancellazioneDocumenti::CancellazioneDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

CancellazioneDocumenti::Esito CancellazioneDocumenti::cancella(const SelezioneDocumenti &selezione,
                                                               const std::function<void(int, int)> &avanzamento)
{
    Esito esito;
    if (!MotoreDocumento::ScritturaConsentita(m_stato)) {
        m_avvisi.messaggio(shared::ControlloPermessi::messaggioNegato(), shared::Avvisi::Icona::Attenzione);
        esito.permessa = false;
        return esito;
    }
    std::vector<ChiaveDocumento> chiavi;
    {
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
        if (!db)
            return esito;
        chiavi = m_errori.value([&] { return selezione.chiavi(*db); }, std::vector<ChiaveDocumento>());
    }
    esito.selezionati = int(chiavi.size());
    PagamentiDocumento pagamenti(m_stato, m_errori);
    int fatti = 0;
    for (const ChiaveDocumento &chiave : chiavi) {
        bool escluso = false;
        const QString documento = chiave.TipoDoc + QStringLiteral(" del ") + chiave.DataDoc.toDateText() + QStringLiteral(" n.ro ")
                                  + QString::number(chiave.NroDoc);
        const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio,
                                            QStringLiteral("Il documento ") + documento + QStringLiteral(" non è stato cancellato."),
                                            [&](const vm::db::Database &db) {
                                                escluso = !selezione.comprende(db, chiave);
                                                if (escluso)
                                                    return;
                                                ArchivioDocumento::cancella(db, chiave);
                                                pagamenti.CancellaPagamentiDocumento(RighePagamenti::DocumentoNew(), chiave.TipoDoc,
                                                                                     chiave.DataDoc, chiave.NroDoc,
                                                                                     RighePagamenti::Cancella());
                                            });
        if (!scritto)
            ++esito.nonCancellati;
        else if (escluso)
            ++esito.esclusi;
        else
            ++esito.cancellati;
        if (avanzamento)
            avanzamento(++fatti, esito.selezionati);
    }
    return esito;
}

} // namespace vm::documents
