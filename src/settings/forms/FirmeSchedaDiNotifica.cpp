/*
 * Builds a row of two check boxes in which the first enables or disables the second. Ticks made by
 * the operator and values set through imposta end in the same handler, which derives the second
 * box's enabled state from the first box's tick.
 */
#include "settings/forms/FirmeSchedaDiNotifica.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace vm::settings {

FirmeSchedaDiNotifica::FirmeSchedaDiNotifica(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FirmeSchedaDiNotifica"));
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
    NascondiFirmeSchedaDiNotifica = new QCheckBox(QStringLiteral("Nascondi firme"), this);
    NascondiFirmeSchedaDiNotifica->setObjectName(QStringLiteral("NascondiFirmeSchedaDiNotifica"));
    NascondiFirmeSchedaDiNotificaDichiarante = new QCheckBox(QStringLiteral("Solo firma del dichiarante"), this);
    NascondiFirmeSchedaDiNotificaDichiarante->setObjectName(QStringLiteral("NascondiFirmeSchedaDiNotificaDichiarante"));
    riga->addWidget(NascondiFirmeSchedaDiNotifica);
    riga->addWidget(NascondiFirmeSchedaDiNotificaDichiarante);
    // toggled, unlike clicked, is emitted also when code changes the tick, so imposta passes
    // through the same rule.
    connect(NascondiFirmeSchedaDiNotifica, &QCheckBox::toggled, this,
            &FirmeSchedaDiNotifica::NascondiFirmeSchedaDiNotifica_Click);
}

void FirmeSchedaDiNotifica::imposta(bool nascondiFirme, bool soloDichiarante)
{
    NascondiFirmeSchedaDiNotifica->setChecked(nascondiFirme);
    NascondiFirmeSchedaDiNotificaDichiarante->setChecked(soloDichiarante);
    // Called directly because toggled is silent when the tick does not change, as when false is
    // set on a box that is already clear; the enabled state is then still brought in line.
    NascondiFirmeSchedaDiNotifica_Click();
}

void FirmeSchedaDiNotifica::NascondiFirmeSchedaDiNotifica_Click()
{
    NascondiFirmeSchedaDiNotificaDichiarante->setEnabled(!NascondiFirmeSchedaDiNotifica->isChecked());
}

} // namespace vm::settings
