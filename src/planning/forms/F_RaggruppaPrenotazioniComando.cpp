// The grouping form's command: the checks, the operator's confirmations, the merge and its outcome.
#include "planning/forms/F_RaggruppaPrenotazioni.h"

#include "planning/RaggruppamentoPrenotazioni.h"

#include "shared/ControlloPermessi.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace vm::planning {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// Two questions and a typed word must all be passed; the first refusal ends the sequence with
// false.
bool F_RaggruppaPrenotazioni::confermato()
{
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, questa operazione raggrupperà le camere selezionate in un unica prenotazione "
                                             "cancellando automaticamente le prenotazioni di origine, continuare?"),
                              Buttons::YesNo, Icon::Question)
        != Answer::Yes)
        return false;
    if (m_ctx.dialogs.message(QStringLiteral("Una volta effettuata l'operazione non può essere annullata, procedere?"), Buttons::YesNo,
                              Icon::Question)
        != Answer::Yes)
        return false;
    const std::optional<QString> parola =
        m_ctx.dialogs.inputBox(QStringLiteral("Confermare l'operazione di raggruppamento digitando: confermo"));
    // Upper and lower case count the same, so "Confermo" passes, but nothing is trimmed: a
    // trailing space makes the word wrong. A missing answer counts as a refusal.
    return parola && parola->toUpper() == QLatin1String("CONFERMO");
}

bool F_RaggruppaPrenotazioni::rifiutoAltraPostazione(const RaggruppamentoPrenotazioni::Risultato &esito)
{
    using R = RaggruppamentoPrenotazioni;
    // A single changed booking gets the shared refusal, which informs and asks in one call. With
    // several, the message names them first and the question follows.
    if (esito.conflitti.size() == 1)
        return shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, esito.conflitti.front(), R::azione());
    m_ctx.dialogs.message(R::messaggio(esito), Buttons::Ok, Icon::Exclamation);
    // No is the default answer, so a hasty Enter keeps the list and its marks.
    return m_ctx.dialogs.message(shared::AltraPostazione::ricarica(R::cambiate(esito.conflitti)), Buttons::YesNo, Icon::Question,
                                 QString(), Answer::No)
           == Answer::Yes;
}

// Runs the checks from the cheapest on: company, at least two marked bookings, a main one,
// permission, confirmations. Only after these is the merge tried, and each outcome decides whether
// the list is read again.
void F_RaggruppaPrenotazioni::EseguiComando_Click()
{
    if (m_ctx.MultiAzienda() && CodiceAzienda->currentText().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! Selezionare Azienda"), Buttons::Ok, Icon::Information);
        CodiceAzienda->setFocus();
        return;
    }
    // Carries each record as it was when listed, not as it is now, so that the merge can tell
    // which bookings have changed since.
    const QList<RaggruppamentoPrenotazioni::Marcata> prenotazioni = marcateConNumero();
    if (prenotazioni.size() < 2) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare almeno 2 prenotazioni da raggruppare!"), Buttons::Ok,
                              Icon::Information);
        return;
    }
    const std::int32_t numero = numeroPrincipale();
    if (numero == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione selezionare la prenotazione principale"), Buttons::Ok, Icon::Critical);
        NumeroPrenotazione->setFocus();
        return;
    }
    // A user who may not change bookings is told before the questions, not after the word typed.
    using P = shared::ControlloPermessi;
    if (!shared::VerificaPermesso(m_ctx.stato, P::Area::Prenotazioni, P::Azione::Modifica, m_ctx.dialogs))
        return;
    if (!confermato())
        return;

    RaggruppamentoPrenotazioni raggruppamento(m_ctx.stato, m_ctx.errori, m_ctx.Sky());
    // Number and date are looked up together to get the key; 0 is taken below as no booking found.
    const std::int32_t principale = raggruppamento.TrovaIndicePrenotazioneMadre(numero, DataPrenotazione->text());
    // The main booking must itself be one of the marked ones, otherwise no merge is tried.
    const bool tra = std::any_of(prenotazioni.begin(), prenotazioni.end(),
                                 [principale](const RaggruppamentoPrenotazioni::Marcata &m) { return m.indice == principale; });
    RaggruppamentoPrenotazioni::Risultato esito;
    // The outcome reported when the loop below is never entered, that is when the main booking was
    // not found or is not marked.
    esito.esito = RaggruppamentoPrenotazioni::Esito::NonTrovata;
    // The booking save's question, before anything moves.
    const bool senzaOspiti = principale != 0 && tra && !raggruppamento.conOspiti(prenotazioni);
    if (senzaOspiti
        && m_ctx.dialogs.message(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?"),
                                 Buttons::YesNo, Icon::Question)
               != Answer::Yes) {
        // This refusal lists again and so drops the marks, unlike a No to the question on billed
        // bookings.
        Aggiorna_Click();
        return;
    }
    // A booking billed already is merged only when the operator, told of it, agrees; No merges
    // nothing and leaves the list and its marks as they are.
    QList<RaggruppamentoPrenotazioni::Fatturata> accettate;
    // The first pass accepts no billed booking. If some are found, the operator is asked and a
    // second pass runs with them accepted; if that one reports billed bookings again, the question
    // is put again. Any other outcome leaves the loop.
    while (principale != 0 && tra) {
        esito = raggruppamento.raggruppa(prenotazioni, principale, m_ctx.MultiAzienda(), accettate);
        if (esito.esito != RaggruppamentoPrenotazioni::Esito::Fatturata)
            break;
        if (m_ctx.dialogs.message(RaggruppamentoPrenotazioni::domandaFatturate(esito.fatturate), Buttons::YesNo, Icon::Question, QString(),
                                  Answer::No)
            != Answer::Yes)
            return;
        // Replaced rather than added to, so the next pass gets exactly the bookings named in the
        // last question.
        accettate = esito.fatturate;
    }
    if (esito.esito == RaggruppamentoPrenotazioni::Esito::AltraPostazione) {
        // Nothing merged: the list and its marks stay as the operator made them, unless listed again.
        if (rifiutoAltraPostazione(esito))
            Aggiorna_Click();
        return;
    }
    // An empty text means the outcome has nothing to refuse, and no message is shown.
    if (const QString rifiuto = RaggruppamentoPrenotazioni::messaggio(esito); !rifiuto.isEmpty())
        m_ctx.dialogs.message(rifiuto, Buttons::Ok, Icon::Critical);
    // Listed again after a merge as well as after a refusal, since the rows shown may no longer
    // match the archive.
    Aggiorna_Click();
    if (esito.esito != RaggruppamentoPrenotazioni::Esito::Raggruppata)
        return;
    m_ctx.dialogs.message(QStringLiteral("Raggruppamento eseguito correttamente!"), Buttons::Ok, Icon::Information);
    // Set only after a completed merge; each of the other paths leaves the flag alone.
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
}

} // namespace vm::planning
