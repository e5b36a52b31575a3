// The restaurant form's commands on the bookings: the printed list and the two deletions, which
// delete the bookings only as the list showed them.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/EliminazionePrenotazioni.h"
#include "restaurant/forms/StampaPrenotazioniRistorante.h"

#include "core/Clock.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/StampaVisualizzati.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <cmath>

namespace vm::restaurant {

namespace {

// Prints the listed bookings and deletes either the picked one or all those in the list. Both
// deletions follow the same path: the operator's Yes, the permission, then a write that refuses
// charges already billed, repeated with the charge allowed only if the operator agrees. The
// readings in m_voceLetta and m_caricate are handed to that write, so that it can tell a booking
// changed elsewhere from one still as it was shown. Afterwards the entry is emptied and the list
// read again, so that neither shows what is gone.
std::int32_t chiaveRistorante(const QString &testo)
{
    return std::int32_t(std::lround(vm::db::TextRules::val(testo)));
}

// The bookings "Elimina Visualizzati" left as stored, named one a line as the list showed them (those
// added since, as stored).
QString nonEliminate(const EliminazionePrenotazioni::Esito &esito)
{
    const QString prefisso = QStringLiteral("la prenotazione del ristorante di ");
    // The prefix goes because the message's heading already speaks of bookings; a name that does
    // not start with it is kept whole.
    const auto nome = [&](const shared::AltraPostazione::Record &r) { return r.nome.startsWith(prefisso) ? r.nome.mid(prefisso.size()) : r.nome; };
    QString testo = QStringLiteral("Attenzione, le prenotazioni seguenti sono state modificate o aggiunte da un'altra postazione dopo"
                                   " l'apertura dell'elenco e non sono state eliminate:");
    for (const shared::AltraPostazione::Conflitto &c : esito.lasciate)
        testo += u'\n' + nome(c.record) + QStringLiteral(" (modificata)");
    for (const shared::AltraPostazione::Record &r : esito.aggiunte)
        testo += u'\n' + nome(r) + QStringLiteral(" (aggiunta)");
    return testo;
}

} // namespace

// The same Modifica permission covers deleting here and saving in Registra_Click. Callers ask it
// after the operator's confirmation and before the write, so a No to the question never reaches
// the permission check.
bool F_PrenotazioniRistorante::consentito() const
{
    using P = shared::ControlloPermessi;
    return shared::VerificaPermesso(m_ctx.stato, P::Area::PrenotazioniRistorante, P::Azione::Modifica, m_ctx.dialogs);
}

void F_PrenotazioniRistorante::Anteprima_Click()
{
    // Taken once, so that the three meal totals below are counted under the same search.
    const FiltroPrenotazioni f = filtro();
    StampaPrenotazioniRistorante::Intestazione i;
    i.oggi = core::Clock::today();
    i.dal = Dal->text();
    i.al = Al->text();
    i.tipo = TipoRic->currentText();
    i.tipoPrenotazione = TipoPrenotazioneRic->currentText();
    i.stato = StatoRic->currentText();
    i.totaleCoperti = NroPersoneTotali->text();
    // When the archive cannot be opened the three totals keep their initial values and the print
    // still goes on, since the lines come from the grid.
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] {
            i.colazioni = RicercaPrenotazioni::personeTotali(*db, f, QString::fromLatin1(PrenotazioneRistorante::Colazione));
            i.pranzi = RicercaPrenotazioni::personeTotali(*db, f, QString::fromLatin1(PrenotazioneRistorante::Pranzo));
            i.cene = RicercaPrenotazioni::personeTotali(*db, f, QString::fromLatin1(PrenotazioneRistorante::Cena));
        });
    const QStringList linee = StampaPrenotazioniRistorante::righe(i, *RigheArt);
    // A tick left in a hidden box does not count: the PDF needs the box both shown and checked.
    const bool pdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    // Emptied before printing, so that a print that does not succeed leaves no earlier result
    // behind as the last one.
    m_ultimaStampa.reset();
    if (stampa.stampa(linee, pdf, this))
        m_ultimaStampa = stampa.risultato();
}

void F_PrenotazioniRistorante::Command17_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_PrenotazioniRistorante::Cancella_Click()
{
    // Index 0 stands for no booking picked, which is why it stops here before any question or
    // write.
    const std::int32_t indice = chiaveRistorante(IndicePrenotazione->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare la prenotazione da cancellare"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare la prenotazione selezionata?"), ui::Buttons::YesNo,
                              ui::Icon::Question, QString(), ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    // Stays empty both when the booking has no charge and when the archive could not be read; in
    // either case the question about charges is skipped and conAddebito is false.
    std::optional<std::int32_t> linea;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { linea = AddebitoRistorante::movimentoAddebitato(*db, indice); });
    // A No here does not stop the deletion: it only passes false on to elimina. The operator can
    // still give up only at the earlier question.
    const bool conAddebito =
        linea
        && m_ctx.dialogs.message(QStringLiteral("Attenzione, esistono degli addebiti associati alla prenotazione, cancellarli?"),
                                 ui::Buttons::YesNo, ui::Icon::Information, QString(), ui::Answer::Yes)
               == ui::Answer::Yes;
    // The booking as the list showed it when it was picked: changed since, it stays.
    const shared::RigheCaricate letta = m_voceLetta.contiene(indice) ? m_voceLetta : m_caricate;
    // Kept outside the lambda, with scritta, because scrivi may run twice and the code after it
    // must judge the latest run.
    std::optional<shared::AltraPostazione::Scontro> scontro;
    bool scritta = false;
    const auto scrivi = [&](AddebitoRistorante::SeFatturata seFatturata) {
        QString fatturata;
        scritta = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("La prenotazione non è stata cancellata."),
                                     [&](const vm::db::Database &db) {
                                         const auto esito = EliminazionePrenotazioni::elimina(db, indice, conAddebito, letta, seFatturata);
                                         scontro = esito.scontro;
                                         fatturata = esito.fatturata;
                                     });
        // A failed write returns an empty text, so the question about a billed document is never
        // put for a write that did not go through.
        return scritta ? fatturata : QString();
    };
    // A charge the room booking's closing document billed is taken back only after the operator's Yes.
    if (const QString fatturata = scrivi(AddebitoRistorante::SeFatturata::Rifiuta); !fatturata.isEmpty()) {
        // On a No the method ends with the entry still filled and the list not read again.
        if (!chiediSeFatturata(AddebitoRistorante::domandaTogliere(fatturata)))
            return;
        // The returned text is not needed now; the run's outcome arrives through scritta and
        // scontro, which it overwrites.
        scrivi(AddebitoRistorante::SeFatturata::Addebita);
    }
    // A conflict counts only if the write itself went through. It ends the method here, without
    // emptying the entry or confirming anything.
    if (scritta && scontro) {
        if (shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, scontro->conflitto))
            ricaricaDopoRifiuto();
        return;
    }
    // A failed write comes here too: the entry is emptied and the list refreshed either way, and
    // only the confirmation depends on scritta.
    PulisciCampiPrenotazione();
    Aggiorna_Click();
    if (scritta)
        messaggioFatto();
}

void F_PrenotazioniRistorante::Command5_Click()
{
    // Row 0 holds no booking, so a grid of one row is an empty list; the loop below starts from
    // row 1 for the same reason.
    if (RigheArt->rows() <= 1) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, nessuna prenotazione da cancellare"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, questa operazione cancellerà tutte le prenotazioni visualizzate, continuare?"),
                              ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    // Exactly the bookings the list shows, not those the search boxes would select now.
    QList<std::int32_t> indici;
    for (int r = 1; r < RigheArt->rows(); ++r)
        indici << chiaveRistorante(RigheArt->textMatrix(r, RicercaPrenotazioni::CIndice));
    EliminazionePrenotazioni::Esito esito;
    // The list's own reading is passed, not m_voceLetta, because the operator is confirming what
    // the list shows.
    bool scritta = m_ctx.errori.write(
        m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("Le prenotazioni non sono state cancellate."),
        [&](const vm::db::Database &db) { esito = EliminazionePrenotazioni::eliminaElenco(db, indici, m_caricate); });
    // The dinners whose charge a room booking's closing document billed go only after the operator's Yes.
    const bool chiedere = scritta && !esito.fatturate.isEmpty();
    // The question is put only when the first pass reported billed bookings. fatturata is the text
    // for the question, fatturate the list of bookings for the second pass.
    const bool tolte = chiedere && chiediSeFatturata(AddebitoRistorante::domandaTogliere(esito.fatturata));
    if (tolte) {
        EliminazionePrenotazioni::Esito fatturate;
        // Only the bookings held back by the first pass are tried again. scritta is reused, so a
        // failure here also ends the method without a closing message.
        scritta = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("Le prenotazioni non sono state cancellate."),
                                     [&](const vm::db::Database &db) {
                                         fatturate = EliminazionePrenotazioni::eliminaElenco(db, esito.fatturate, m_caricate,
                                                                                             AddebitoRistorante::SeFatturata::Addebita);
                                     });
        // Both passes are reported as one: 5 deleted first and 2 billed ones after the Yes make 7,
        // and those left by the second pass join the first's.
        esito.eliminate += fatturate.eliminate;
        esito.lasciate << fatturate.lasciate;
    }
    PulisciCampiPrenotazione();
    Aggiorna_Click();
    if (!scritta)
        return;
    // With 3 billed bookings refused and no others, eliminate is 0 and nothing is said; had 2
    // others been deleted, the confirmation would appear despite the No.
    if (esito.lasciate.isEmpty() && esito.aggiunte.isEmpty()) {
        // The others deleted are confirmed; nothing deleted at the operator's No, nothing to confirm.
        if (!chiedere || tolte || esito.eliminate > 0)
            messaggioFatto();
    } else {
        m_ctx.dialogs.message(nonEliminate(esito), ui::Buttons::Ok, ui::Icon::Information);
    }
}

} // namespace vm::restaurant
