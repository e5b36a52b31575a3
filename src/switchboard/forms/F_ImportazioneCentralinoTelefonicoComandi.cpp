// The switchboard form's commands on the calls: picking one and opening its booking, the two
// deletions, the import on demand and the printed list.
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "switchboard/forms/StampaChiamate.h"

#include "core/Clock.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/StampaVisualizzati.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include "db/TextRules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <cmath>

namespace vm::switchboard {

namespace {

// The number a box or cell begins with, as a key.
std::int32_t chiave(const QString &testo)
{
    return std::int32_t(std::lround(vm::db::TextRules::val(testo)));
}

} // namespace

void F_ImportazioneCentralinoTelefonico::RigheArt_Click()
{
    // A click on the titles selects nothing.
    const int riga = RigheArt->row();
    if (RigheArt->mouseRow() == 0 || riga < 1 || riga >= RigheArt->rows())
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    const std::int32_t indice = chiave(RigheArt->textMatrix(riga, ElencoChiamate::ColonnaIndice));
    Indice->setText(QString::number(indice));
    m_scelta = m_elencate.riga(indice);
    IndicePrenotazioneAssociata->setText(QString::number(chiave(RigheArt->textMatrix(riga, ElencoChiamate::ColonnaPrenotazione))));
}

void F_ImportazioneCentralinoTelefonico::RigheArt_DblClick()
{
    const std::int32_t prenotazione = chiave(IndicePrenotazioneAssociata->text());
    if (prenotazione == 0 || !m_ctx.apriPrenotazione)
        return;
    // An open booking form would only come forward, showing another booking.
    if (m_ctx.prenotazioneAperta && m_ctx.prenotazioneAperta()) {
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioPrenotazioneAperta), ui::Buttons::Ok, ui::Icon::Exclamation);
        m_ctx.apriPrenotazione(); // the open form, brought forward with its own booking
        return;
    }
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = prenotazione;
    m_ctx.apriPrenotazione();
}

void F_ImportazioneCentralinoTelefonico::RigheArt_KeyPress(int tasto)
{
    if (tasto != 27)
        return;
    PulisciGriglia();
    PulisciCampi();
}

void F_ImportazioneCentralinoTelefonico::Command15_Click()
{
    const std::int32_t indice = chiave(Indice->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioNessuno), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QString::fromUtf8(DomandaCancellazione), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    // The call as it was shown when picked: one charged or changed elsewhere since stays.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    if (!ElencoChiamate(m_ctx.stato, m_ctx.errori).Cancella(indice, m_scelta, &conflitto)) {
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto)) {
            PulisciCampi();
            Aggiorna_Click();
        }
        return;
    }
    PulisciCampi();
    Aggiorna_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_ImportazioneCentralinoTelefonico::Command7_Click()
{
    m_ctx.dialogs.message(QString::fromUtf8(AvvisoCancellazioneElenco), ui::Buttons::Ok, ui::Icon::Information);
    if (m_ctx.dialogs.message(QString::fromUtf8(DomandaCancellazioneElenco), ui::Buttons::YesNo, ui::Icon::Question)
        != ui::Answer::Yes)
        return;
    // Exactly the calls the list shows, as it read them: not those the filters would select now (a
    // call stored by the poll since the list was made, a period typed but not applied), nor one
    // charged elsewhere since; those are named.
    if (m_elencate.vuota()) {
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioElencoVuoto), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    if (!consentito())
        return;
    const ElencoChiamate::Cancellazione esito = ElencoChiamate(m_ctx.stato, m_ctx.errori).CancellaElenco(m_elencate);
    if (!esito.eseguita)
        return; // told by the error routine
    PulisciCampi();
    Aggiorna_Click();
    if (esito.cancellate > 0 || esito.lasciate.isEmpty())
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    if (!esito.lasciate.isEmpty())
        m_ctx.dialogs.message(ElencoChiamate::messaggioNonCancellati(esito.lasciate), ui::Buttons::Ok, ui::Icon::Exclamation);
}

void F_ImportazioneCentralinoTelefonico::Command2_Click()
{
    if (!consentito())
        return;
    {
        const ui::BusyCursor attesa;
        // Whatever the switch says: the main window's line when it has one open.
        m_ctx.importazione.Esegui_Click(m_ctx.lineaCentralino ? m_ctx.lineaCentralino() : nullptr);
    }
    Aggiorna_Click();
    SegnalaRigheNonLette();
}

void F_ImportazioneCentralinoTelefonico::SegnalaRigheNonLette()
{
    const QString messaggio = ImportaDaCom::messaggioNonLette(m_ctx.importazione.prendiRigheNonLette());
    if (!messaggio.isEmpty())
        m_ctx.dialogs.message(messaggio, ui::Buttons::Ok, ui::Icon::Exclamation);
}

void F_ImportazioneCentralinoTelefonico::Command1_Click()
{
    const QStringList linee = StampaChiamate::righe(*RigheArt, core::Clock::today(), NroCamera->text(), Dal->text(), Al->text());
    const bool pdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.setModello(QString::fromLatin1(StampaChiamate::Modello));
    m_ultimaStampa.reset();
    if (stampa.stampa(linee, pdf, this))
        m_ultimaStampa = stampa.risultato();
}

void F_ImportazioneCentralinoTelefonico::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_ImportazioneCentralinoTelefonico::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

} // namespace vm::switchboard
