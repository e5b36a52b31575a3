// The guest record's writes: "Registra", "Elimina" and the hidden import.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/ImportazioneAnagrafiche.h"
#include "guests/RegistroAnagrafiche.h"
#include "guests/SalvataggioAnagrafica.h"
#include "guests/TracciatoSevrin.h"
#include "guests/forms/CampiModulo.h"
#include "guests/forms/StoricoArrivi.h"

#include "core/Paths.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace vm::guests {

namespace {

// An answer other than Yes counts as no. The last argument is the default answer handed to the
// dialog: Yes for the update, No for the deletion.
bool risposta(ui::Dialogs &dialogs, const char *domanda, ui::Answer predefinita)
{
    return dialogs.message(QString::fromUtf8(domanda), ui::Buttons::YesNo, ui::Icon::Question, QString(), predefinita) ==
           ui::Answer::Yes;
}

} // namespace

// Reads the boxes into a local record, lets the save change that copy and its index, then writes
// the results back to the form. Leaving by any of the early returns keeps m_caricata as the rows
// of the last load or save.
void F_SchedaAnagrafica::Registra_Click()
{
    if (!puoModificare())
        return;
    Anagrafica a = scheda();
    std::int32_t indice = indiceScheda();
    SalvataggioAnagrafica salvataggio(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // The update question is asked once, however many times the save runs after a Yes to the
    // question about another workstation's change.
    std::optional<bool> aggiorna;
    const auto conferma = [&] {
        if (!aggiorna)
            aggiorna = risposta(m_ctx.dialogs, SalvataggioAnagrafica::DomandaAggiornamento, ui::Answer::Yes);
        return *aggiorna;
    };
    // Starts as not executed, so the success steps below need a run of the save that really
    // reports Eseguito.
    auto esito = SalvataggioAnagrafica::Esito::NonEseguito;
    vm::shared::RigheCaricate caricata{};
    const vm::shared::RispostaAltraPostazione scelta =
        vm::shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const vm::shared::RigheCaricate &confronto) {
            // Each run starts from a fresh copy of the rows it is given to compare with, not from
            // what an earlier run left in caricata. The clash goes back to SalvaDopoDomanda; an
            // empty one means none was found.
            caricata = confronto;
            std::optional<vm::shared::AltraPostazione::Scontro> scontro;
            esito = salvataggio.Registra(a, indice, conferma, &caricata, &scontro);
            return scontro;
        });
    // The operator chose the stored guest, so the form is reloaded and the local record is dropped
    // before it can be written back to the boxes.
    if (scelta == vm::shared::RispostaAltraPostazione::Ricarica) {
        ricarica();
        return;
    }
    // The code given and the company name built stay in their boxes, whatever came of the save.
    CodiceAnagrafica->setText(a.CodiceAnagrafica);
    if (RagSociale->currentText() != a.RagSociale)
        CampiModulo::impostaTesto(RagSociale, a.RagSociale);
    if (esito != SalvataggioAnagrafica::Esito::Eseguito)
        return;
    CampiModulo::impostaTesto(Indice, QString::number(indice));
    m_caricata = std::move(caricata); // the guest as this save wrote it
    // Comes after the code, the name and the index are in their boxes, so that what the save
    // itself filled in belongs to the new starting state.
    m_record.fissa();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

// While CaricamentoInCorso is set, ProposteNome returns at once, so names written by the load do
// not start a search. The flag ends as false whatever it was before.
void F_SchedaAnagrafica::ricarica()
{
    CaricamentoInCorso = true;
    Aggiorna_Click(); // the guest as stored, or an empty form when it is gone
    CaricamentoInCorso = false;
}

void F_SchedaAnagrafica::Cancella_Click()
{
    if (!puoModificare())
        return;
    bool eliminata = false;
    std::optional<vm::shared::AltraPostazione::Conflitto> conflitto;
    const auto esito = SalvataggioAnagrafica(m_ctx.stato, m_ctx.errori, m_ctx.avvisi)
                           .Elimina(
                               indiceScheda(),
                               [this] { return risposta(m_ctx.dialogs, SalvataggioAnagrafica::DomandaCancellazione, ui::Answer::No); },
                               eliminata, m_caricata, &conflitto);
    // The rows in m_caricata are what the deletion compares with. On a conflict the form may be
    // reloaded, and the outcome is still tested below.
    if (conflitto && vm::shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
        ricarica();
    if (esito != SalvataggioAnagrafica::Esito::Eseguito)
        return;
    // Executed and deleted are two separate results: the boxes are emptied just for the second,
    // while the arrivals list is refreshed after any executed run.
    if (eliminata) {
        CaricamentoInCorso = true;
        PulisciCampi();
        CaricamentoInCorso = false;
        m_record.fissa();
    }
    storicoArrivi->AggiornaGriglia_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_SchedaAnagrafica::ImportaFile_Click()
{
    if (!puoModificare())
        return;
    const QString file = core::Paths::join(m_ctx.stato.programma.PercorsoProgramma, QString::fromLatin1(TracciatoSevrin::NomeFile));
    // Each record passes through the form, as the operator sees it when a message comes up.
    auto mostra = [this](const Anagrafica &a) {
        CaricamentoInCorso = true;
        PulisciCampi();
        mostraScheda(a);
        CaricamentoInCorso = false;
        // Lets the form repaint between records of a long import. Other waiting events run here
        // too, with the loading flag already back to false.
        QCoreApplication::processEvents();
    };
    const auto esito = ImportazioneAnagrafiche(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).Importa(file, mostra);
    // With nothing read there is no last record to show, and the call below would fill the form
    // from an empty one.
    if (!esito.eseguita || esito.lette == 0)
        return;
    mostra(esito.ultima);
    if (esito.indiceUltima != 0) {
        CampiModulo::impostaTesto(Indice, QString::number(esito.indiceUltima));
        // Called for the rows it puts in m_caricata, not for its result: a later save or deletion
        // of the guest shown compares with them.
        RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).Carica(esito.indiceUltima, &m_caricata);
    }
}

} // namespace vm::guests
