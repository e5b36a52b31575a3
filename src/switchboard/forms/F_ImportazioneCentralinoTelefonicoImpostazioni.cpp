// The switchboard form's settings panel: loaded when the form opens, saved as shown when it
// closes, and the poll interval held at 60.
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "switchboard/ImpostazioniCentralino.h"

#include "shared/ControlloPermessi.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vm::switchboard {

void F_ImportazioneCentralinoTelefonico::CaricaDatiCentralino()
{
    const std::optional<ImpostazioniCentralino> letti = ImpostazioniCentralino::carica(m_ctx.stato, m_ctx.errori);
    if (!letti)
        return;
    AbilitaGestioneCentralinoTelefonico->setChecked(letti->AbilitaGestioneCentralinoTelefonico);
    Centralino->setEditText(letti->Centralino);
    CostoAScattoCentralino->setText(ImpostazioniCentralino::testoCosto(letti->CostoAScattoCentralino));
    CostoAlMinutoCentralino->setText(ImpostazioniCentralino::testoCosto(letti->CostoAlMinutoCentralino));
    SecondiAggiornamentoCentralino->setText(ImpostazioniCentralino::testoSecondi(letti->SecondiAggiornamentoCentralino));
    UtilizzaTabelladiCorrispondenzaCamere->setChecked(letti->UtilizzaTabelladiCorrispondenzaCamere);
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
    i.salva(m_ctx.stato, m_ctx.errori);
    return true;
}

void F_ImportazioneCentralinoTelefonico::SecondiAggiornamentoCentralino_LostFocus()
{
    if (ImpostazioniCentralino::intervalloValido(SecondiAggiornamentoCentralino->text()))
        return;
    SecondiAggiornamentoCentralino->setText(QStringLiteral("60"));
    m_ctx.dialogs.message(QString::fromUtf8(ImpostazioniCentralino::MessaggioSecondi), ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace vm::switchboard
