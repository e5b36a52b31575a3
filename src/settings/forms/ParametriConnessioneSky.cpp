/*
 * Builds four labelled text boxes and carries their contents between the screen and a
 * ParametriSky. imposta fills the boxes, parametri() reads them back, and SalvaConfigurazioneSky
 * passes that same reading on to ConfigurazioneSky. No second copy of the values is kept, so
 * whatever stands in the boxes at the call is what gets saved.
 */
#include "settings/forms/ParametriConnessioneSky.h"

#include "settings/forms/SettingsContext.h"

#include "core/Processes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace vm::settings {

ParametriConnessioneSky::ParametriConnessioneSky(SettingsContext &ctx, QWidget *parent)
    : QGroupBox(QStringLiteral("PARAMETRI CONNESSIONE"), parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrameParametriConnessione"));
    auto *griglia = new QGridLayout(this);
    // Puts a label and its box in one row and returns the box for its member. The limit of 250
    // characters also holds for text set by imposta, not just for typing.
    const auto campo = [this, griglia](const QString &nome, const QString &etichetta, int riga) {
        griglia->addWidget(new QLabel(etichetta, this), riga, 0);
        auto *box = new QLineEdit(this);
        box->setObjectName(nome);
        box->setMaxLength(250);
        griglia->addWidget(box, riga, 1);
        return box;
    };
    CodiceUtente = campo(QStringLiteral("CodiceUtente"), QStringLiteral("Codice Utente:"), 0);
    CodiceHotel = campo(QStringLiteral("CodiceHotel"), QStringLiteral("Codice Hotel:"), 1);
    IDChiaveHotel = campo(QStringLiteral("IDChiaveHotel"), QStringLiteral("ID Chiave Hotel:"), 2);
    DNS = campo(QStringLiteral("DNS"), QStringLiteral("DNS:"), 3);
    LabelEsempioDns = new QLabel(esempioDns(), this);
    LabelEsempioDns->setObjectName(QStringLiteral("LabelEsempioDns"));
    griglia->addWidget(LabelEsempioDns, 3, 2);
    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Image1->setIconSize(QSize(40, 40));
    Image1->setAutoRaise(true);
    Image1->setCursor(Qt::PointingHandCursor);
    // Spans rows 0 to 2 of the third column, beside the first three boxes; row 3 of that column
    // belongs to the DNS example.
    griglia->addWidget(Image1, 0, 2, 3, 1, Qt::AlignCenter);
    connect(Image1, &QToolButton::clicked, this, &ParametriConnessioneSky::Image1_Click);
}

void ParametriConnessioneSky::imposta(const ParametriSky &p)
{
    CodiceUtente->setText(p.CodiceUtente);
    CodiceHotel->setText(p.CodiceHotel);
    IDChiaveHotel->setText(p.IDChiaveHotel);
    DNS->setText(p.DNS);
}

ParametriSky ParametriConnessioneSky::parametri() const
{
    // The values are matched by position, so their order must follow the members of ParametriSky.
    return {CodiceUtente->text(), CodiceHotel->text(), IDChiaveHotel->text(), DNS->text()};
}

// Reads the boxes and not the settings row, so it has to run while they still hold the values
// being saved.
bool ParametriConnessioneSky::SalvaConfigurazioneSky()
{
    return ConfigurazioneSky(m_ctx.stato, m_ctx.errori).SalvaConfigurazioneSky(parametri());
}

void ParametriConnessioneSky::Image1_Click()
{
    core::Processes::openUrl(paginaInformazioni()); // nothing is reported when it fails
}

} // namespace vm::settings
