/*
 * Gathers what the form shows beside a document, taking each answer from the save's findings where
 * they are given and reading the archive for the others. One flag follows the three steps and
 * stays true only when a stamp was passed, payment rows and message were both read here and no
 * reading failed. The answers are stored together at the end, so those kept belong to one moment;
 * the caller gets its result either way.
 */
#include "documents/PagamentiDocumentoLetti.h"

#include "documents/NumerazioneDocumenti.h"
#include "documents/PagamentiDocumentoDopoScrittura.h"
#include "documents/TerminiPagamento.h"

#include "shared/GestoreErrori.h"

namespace vm::documents {

PagamentiDocumentoLetti::Accanto PagamentiDocumentoLetti::leggi(const vm::db::Database &db, const shared::StatoGlobale &stato,
                                                                shared::GestoreErrori &errori, const ChiaveDocumento &di,
                                                                const QString &pagamento, const PagamentiDocumentoDopoScrittura *dopo,
                                                                const vm::db::ArchiveStamp *momentoLettura)
{
    *this = PagamentiDocumentoLetti();
    bool tutti = momentoLettura != nullptr;
    Accanto accanto;

    std::optional<PagamentiDocumento::Righe> lette;
    if (dopo && dopo->statoPagamenti) {
        accanto.stato = *dopo->statoPagamenti;
        tutti = false;
    } else {
        lette = PagamentiDocumento(stato, errori).LeggiRighe(db, RighePagamenti::DocumentoNew(), di);
        if (lette)
            accanto.stato = lette->stato;
        tutti = tutti && lette;
    }

    std::optional<TerminePagamento> trovato;
    bool termineLetto = false;
    // A description the save already looked up leaves the flag as it is: rows and message can
    // still be kept, while termineCercato stays empty and termineA answers nullptr.
    if (!pagamento.isEmpty() && dopo && dopo->termine == pagamento) {
        accanto.termineInTabella = dopo->termineInTabella;
    } else if (!pagamento.isEmpty()) {
        // A failed reading and a missing term both leave trovato empty; termineLetto tells them
        // apart, so a failure is never kept as "not in the table".
        termineLetto = errori.step([&] { trovato = TerminiPagamento::leggi(db, pagamento); });
        accanto.termineInTabella = trovato.has_value();
        tutti = tutti && termineLetto;
    }

    std::optional<QString> messaggio;
    if (dopo && dopo->messaggioNumeroNelGruppo) {
        accanto.messaggioNumeroNelGruppo = *dopo->messaggioNumeroNelGruppo;
        tutti = false;
    } else {
        messaggio = NumerazioneDocumenti(stato, errori).NumeroNelGruppoLetto(db, di.TipoDoc, di.DataDoc, di.NroDoc);
        accanto.messaggioNumeroNelGruppo = messaggio.value_or(QString());
        tutti = tutti && messaggio;
    }

    if (tutti) {
        momento = *momentoLettura;
        chiave = di;
        righe = std::move(lette);
        if (termineLetto) {
            termineCercato = pagamento;
            termine = std::move(trovato);
        }
        messaggioNumeroNelGruppo = std::move(messaggio);
    }
    return accanto;
}

} // namespace vm::documents
