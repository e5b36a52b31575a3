// The wake-up form's entry: choosing a call from the list, the checks, the save, the delete.
#include "roomservice/forms/F_Sveglie.h"

#include "roomservice/Sveglie.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/VerificaPermesso.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>

namespace vm::roomservice {

namespace {

// The key as a number, from the hidden box or from a list cell, so that the two are compared as
// numbers and not as text. Command3_Click reads 0 as no call chosen.
std::int32_t chiaveSveglia(const QString &testo)
{
    return std::int32_t(shared::ConvertiInNumero(testo));
}

// The booking form opens the calls too: the right is tested at every write.
bool sveglieConsentite(RoomServiceContext &ctx)
{
    using P = shared::ControlloPermessi;
    return shared::VerificaPermesso(ctx.stato, P::Area::Sveglie, P::Azione::Modifica, ctx.dialogs);
}

} // namespace

// Makes the entry a new call. The loaded row goes too, or the next save would be compared with a
// call no longer shown; fissa() runs last so that the emptied boxes count as the unchanged state.
void F_Sveglie::PulisciCampi()
{
    for (QLineEdit *e : {Indice, NumeroCamera, Dal, Al, Ora, Note})
        e->clear();
    m_caricata = {};
    m_record.fissa();
}

void F_Sveglie::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

// Also run by ricarica(), which sets the row first.
void F_Sveglie::RigheArt_Click()
{
    const int riga = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (riga < 1)
        return; // the title row, or the call shown stays
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    // The entry takes the call as the list shows it: the time as "HH.MM".
    Indice->setText(QString::number(chiaveSveglia(RigheArt->textMatrix(riga, Sveglie::Indice))));
    NumeroCamera->setText(RigheArt->textMatrix(riga, Sveglie::NumeroCamera));
    Dal->setText(RigheArt->textMatrix(riga, Sveglie::Dal));
    Al->setText(RigheArt->textMatrix(riga, Sveglie::Al));
    Ora->setText(RigheArt->textMatrix(riga, Sveglie::Ora));
    Note->setText(RigheArt->textMatrix(riga, Sveglie::Note));
    // Taken from m_lettura by key, not from the boxes: the save and the delete compare this row
    // with the archive to notice a change made elsewhere, so it must stay as the list read it.
    m_caricata = m_lettura.riga(chiaveSveglia(Indice->text()));
    // Only after the boxes are filled: taken earlier, the call just loaded would count as edited.
    m_record.fissa();
}

// The rules are in Sveglie::ControllaCampi; the form lends it the room lookup. A refusal gives its
// box by object name; if no box bears that name, the message is shown but the focus stays.
bool F_Sveglie::ControllaCampi()
{
    const shared::Lookups lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    const auto rifiuto = Sveglie::ControllaCampi({NumeroCamera->text(), Dal->text(), Al->text(), Ora->text(), Note->text()},
                                                 [&](const QString &camera) { return lookups.EsisteCamera(camera); });
    if (!rifiuto)
        return true;
    m_ctx.dialogs.message(rifiuto->messaggio, vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    if (auto *box = findChild<QLineEdit *>(rifiuto->campo))
        box->setFocus();
    return false;
}

// The right and the fields are checked before the archive is opened. An early return leaves the
// typed call in the boxes, except after a reload.
void F_Sveglie::Command2_Click()
{
    if (!sveglieConsentite(m_ctx) || !ControllaCampi())
        return;
    const QString nonSalvata = QString::fromUtf8(NonSalvata);
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db) {
        m_ctx.dialogs.message(nonSalvata, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return;
    }
    const std::int32_t indice = chiaveSveglia(Indice->text());
    // Only decides whether the update question is asked; a clash with another workstation is
    // looked for later, in the write itself.
    bool esiste = false;
    if (!m_ctx.errori.step([&] { esiste = Sveglie::esiste(*db, indice); })) {
        m_ctx.dialogs.message(nonSalvata, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return;
    }
    if (esiste
        && m_ctx.dialogs.message(QString::fromUtf8(DomandaAggiorna), vm::ui::Buttons::YesNo, vm::ui::Icon::Question)
               != vm::ui::Answer::Yes)
        return;
    // A call changed or deleted elsewhere meanwhile is written over, or added again as a new row,
    // only after the question.
    const Sveglie::Sveglia sveglia =
        Sveglie::sveglia(indice, {NumeroCamera->text(), Dal->text(), Al->text(), Ora->text(), Note->text()});
    const std::optional<shared::RispostaAltraPostazione> risposta = shared::ScriviDopoDomanda(
        m_ctx.dialogs, m_ctx.errori, m_ctx.stato.programma.PercorsoArchivio, nonSalvata, m_caricata,
        [&](const vm::db::Database &archivio, const shared::RigheCaricate &letta) { return Sveglie::registra(archivio, sveglia, letta); });
    // Only Sovrascrivi goes on to empty the entry and refresh the list. With no answer the entry
    // keeps what was typed.
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica(indice);
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi)
        return;
    PulisciCampi();
    Aggiorna_Click();
    NumeroCamera->setFocus();
}

// The entry is emptied first, so that picking the row finds no unsaved changes to ask about.
void F_Sveglie::ricarica(std::int32_t indice)
{
    // The call as stored now, picked again from the list; gone, the entry is emptied.
    PulisciCampi();
    Aggiorna_Click();
    // A call that the refreshed list does not show is not found, and the entry stays empty.
    for (int r = 1; r < RigheArt->rows(); ++r)
        if (chiaveSveglia(RigheArt->textMatrix(r, Sveglie::Indice)) == indice) {
            RigheArt->setRow(r);
            RigheArt_Click();
        }
}

void F_Sveglie::Command3_Click()
{
    if (!sveglieConsentite(m_ctx))
        return;
    const std::int32_t indice = chiaveSveglia(Indice->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QString::fromUtf8(SelezionareSveglia), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QString::fromUtf8(DomandaCancella), vm::ui::Buttons::YesNo, vm::ui::Icon::Question)
        != vm::ui::Answer::Yes)
        return;
    // Filled inside the write. A clash is not a failed write: write() can return true with nothing
    // deleted, so both results are tested.
    std::optional<shared::AltraPostazione::Scontro> scontro;
    if (!m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QString::fromUtf8(NonCancellata),
                            [&](const vm::db::Database &db) { scontro = Sveglie::cancella(db, indice, m_caricata); }))
        return;
    if (scontro) {
        if (shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, scontro->conflitto))
            ricarica(indice);
        return;
    }
    PulisciCampi();
    Aggiorna_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

} // namespace vm::roomservice
