// The switchboard form's settings panel: loaded when the form opens, saved as shown when it
// closes (after a question when another workstation changed them meanwhile), and the poll
// interval held at 60.
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "switchboard/ImpostazioniCentralino.h"

#include "shared/ControlloPermessi.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vm::switchboard {

void F_ImportazioneCentralinoTelefonico::CaricaDatiCentralino()
{
    const std::optional<ImpostazioniCentralino> letti = ImpostazioniCentralino::carica(m_ctx.stato, m_ctx.errori, &m_caricata);
    if (letti)
        mostraDatiCentralino(*letti);
}

void F_ImportazioneCentralinoTelefonico::mostraDatiCentralino(const ImpostazioniCentralino &impostazioni)
{
    AbilitaGestioneCentralinoTelefonico->setChecked(impostazioni.AbilitaGestioneCentralinoTelefonico);
    Centralino->setEditText(impostazioni.Centralino);
    CostoAScattoCentralino->setText(ImpostazioniCentralino::testoCosto(impostazioni.CostoAScattoCentralino));
    CostoAlMinutoCentralino->setText(ImpostazioniCentralino::testoCosto(impostazioni.CostoAlMinutoCentralino));
    SecondiAggiornamentoCentralino->setText(ImpostazioniCentralino::testoSecondi(impostazioni.SecondiAggiornamentoCentralino));
    UtilizzaTabelladiCorrispondenzaCamere->setChecked(impostazioni.UtilizzaTabelladiCorrispondenzaCamere);
}

bool F_ImportazioneCentralinoTelefonico::SalvaDatiCentralino()
{
    using P = shared::ControlloPermessi;
    if (!P(m_ctx.stato).consente(P::Area::Centralino, P::Azione::Modifica))
        return true;
    // Each number as the box shows it; a box that holds none is refused by name and nothing is saved.
    const auto costoAlMinuto = shared::LeggiNumeroBox(CostoAlMinutoCentralino, QStringLiteral("Costo al minuto"),
                                                      shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!costoAlMinuto)
        return false;
    const auto secondi = shared::LeggiNumeroBox(SecondiAggiornamentoCentralino, QStringLiteral("Aggiorna ogni"),
                                                ImpostazioniCentralino::regolaSecondi(), m_ctx.dialogs);
    if (!secondi)
        return false;
    const auto costoAScatto = shared::LeggiNumeroBox(CostoAScattoCentralino, QStringLiteral("Costo a Scatto"),
                                                     shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!costoAScatto)
        return false;
    ImpostazioniCentralino i;
    i.AbilitaGestioneCentralinoTelefonico = AbilitaGestioneCentralinoTelefonico->isChecked();
    i.Centralino = Centralino->currentText();
    i.CostoAScattoCentralino = costoAScatto;
    i.CostoAlMinutoCentralino = costoAlMinuto;
    i.SecondiAggiornamentoCentralino = *secondi;
    i.UtilizzaTabelladiCorrispondenzaCamere = UtilizzaTabelladiCorrispondenzaCamere->isChecked();
    // Settings changed at another workstation since they were read are written over only after the
    // question; No writes nothing and keeps the form open, reloaded or as it is.
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const shared::RigheCaricate &letta) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            i.salva(m_ctx.stato, m_ctx.errori, letta, &scontro);
            return scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica) {
        mostraDatiCentralino(ImpostazioniCentralino()); // the row gone: what a row of Nulls shows
        CaricaDatiCentralino();
    }
    return risposta == shared::RispostaAltraPostazione::Sovrascrivi;
}

void F_ImportazioneCentralinoTelefonico::SecondiAggiornamentoCentralino_LostFocus()
{
    if (ImpostazioniCentralino::intervalloValido(SecondiAggiornamentoCentralino->text()))
        return;
    SecondiAggiornamentoCentralino->setText(QStringLiteral("60"));
    m_ctx.dialogs.message(QString::fromUtf8(ImpostazioniCentralino::MessaggioSecondi), ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace vm::switchboard
