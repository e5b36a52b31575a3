/*
 * Keeps a button in step with a tick box and opens the companies form from it. Every path that can
 * change the box, the constructor, imposta and the toggled signal, ends in MultiAzienda_Click,
 * which derives the button's state from the box. The box itself holds the value, and
 * multiAzienda() reads it from there.
 */
#include "settings/forms/GruppoMultiAzienda.h"

#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/SettingsContext.h"

#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vm::settings {

GruppoMultiAzienda::GruppoMultiAzienda(SettingsContext &ctx, QWidget *parent)
    : QGroupBox(QStringLiteral("GESTIONE MULTI AZIENDA"), parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrameMultiAzienda"));
    auto *colonna = new QVBoxLayout(this);
    MultiAzienda = new QCheckBox(QStringLiteral("Abilita Multi Azienda"), this);
    MultiAzienda->setObjectName(QStringLiteral("MultiAzienda"));
    CaricaGestioneMultiAzienda = new QPushButton(QStringLiteral("Configurazione Multi Azienda"), this);
    CaricaGestioneMultiAzienda->setObjectName(QStringLiteral("CaricaGestioneMultiAzienda"));
    colonna->addWidget(MultiAzienda);
    colonna->addWidget(CaricaGestioneMultiAzienda);
    connect(MultiAzienda, &QCheckBox::toggled, this, &GruppoMultiAzienda::MultiAzienda_Click);
    connect(CaricaGestioneMultiAzienda, &QPushButton::clicked, this, &GruppoMultiAzienda::CaricaGestioneMultiAzienda_Click);
    MultiAzienda_Click();
}

void GruppoMultiAzienda::imposta(bool multiAzienda)
{
    MultiAzienda->setChecked(multiAzienda);
    // toggled is emitted only on a change, so setting the value the box already has would not
    // reach the handler by itself.
    MultiAzienda_Click();
}

bool GruppoMultiAzienda::multiAzienda() const
{
    return MultiAzienda->isChecked();
}

void GruppoMultiAzienda::MultiAzienda_Click()
{
    CaricaGestioneMultiAzienda->setEnabled(MultiAzienda->isChecked());
}

void GruppoMultiAzienda::CaricaGestioneMultiAzienda_Click()
{
    // Tested again here because the method is public and can be called without the button.
    if (MultiAzienda->isChecked())
        m_ctx.forms.show<GestioneMultiAzienda>(); // modeless; the configuration stays open behind it
}

} // namespace vm::settings
