// The switchboard form's settings panel: loaded when the form opens, saved as shown when it
// closes, and the poll interval held at 60.
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "switchboard/ImpostazioniCentralino.h"

#include "shared/ControlloPermessi.h"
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
    CostoAScattoCentralino->setText(letti->CostoAScattoCentralino);
    CostoAlMinutoCentralino->setText(letti->CostoAlMinutoCentralino);
    SecondiAggiornamentoCentralino->setText(letti->SecondiAggiornamentoCentralino);
    UtilizzaTabelladiCorrispondenzaCamere->setChecked(letti->UtilizzaTabelladiCorrispondenzaCamere);
}

void F_ImportazioneCentralinoTelefonico::SalvaDatiCentralino()
{
    using P = shared::ControlloPermessi;
    if (!P(m_ctx.stato).consente(P::Area::Centralino, P::Azione::Modifica))
        return;
    ImpostazioniCentralino i;
    i.AbilitaGestioneCentralinoTelefonico = AbilitaGestioneCentralinoTelefonico->isChecked();
    i.Centralino = Centralino->currentText();
    i.CostoAScattoCentralino = CostoAScattoCentralino->text();
    i.CostoAlMinutoCentralino = CostoAlMinutoCentralino->text();
    i.SecondiAggiornamentoCentralino = SecondiAggiornamentoCentralino->text();
    i.UtilizzaTabelladiCorrispondenzaCamere = UtilizzaTabelladiCorrispondenzaCamere->isChecked();
    i.salva(m_ctx.stato, m_ctx.errori);
}

void F_ImportazioneCentralinoTelefonico::SecondiAggiornamentoCentralino_LostFocus()
{
    if (ImpostazioniCentralino::intervalloValido(SecondiAggiornamentoCentralino->text()))
        return;
    SecondiAggiornamentoCentralino->setText(QStringLiteral("60"));
    m_ctx.dialogs.message(QString::fromUtf8(ImpostazioniCentralino::MessaggioSecondi), ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace vm::switchboard
