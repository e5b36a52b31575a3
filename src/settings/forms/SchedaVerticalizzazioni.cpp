/*
 * Lays out a page with a heading, a red warning and its notice above two centred groups,
 * multi-company mode and the room with Sky. The constructor only builds widgets, each owned by its
 * Qt parent, and connects no signals. The context is passed on to the multi-company group and is
 * not kept by the tab.
 */
#include "settings/forms/SchedaVerticalizzazioni.h"

#include "settings/forms/GruppoMultiAzienda.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vm::settings {

SchedaVerticalizzazioni::SchedaVerticalizzazioni(SettingsContext &ctx, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SchedaVerticalizzazioni"));
    auto *colonna = new QVBoxLayout(this);
    auto *intestazione = new QLabel(QStringLiteral("V E R T I C A L I Z Z A Z I O N I "), this);
    // font() gives a copy, so the changes take effect only once the font is set back on the label.
    QFont grande = intestazione->font();
    grande.setBold(true);
    // The size follows the label's own font rather than a fixed value: 10 points become 16.
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    intestazione->setFont(grande);
    intestazione->setAlignment(Qt::AlignCenter);
    auto *attenzione = new QLabel(QStringLiteral("- ATTENZIONE -"), this);
    QFont grassetto = attenzione->font();
    grassetto.setBold(true);
    attenzione->setFont(grassetto);
    attenzione->setAlignment(Qt::AlignCenter);
    attenzione->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    auto *avviso = new QLabel(QStringLiteral("IL CORRETTO FUNZIONAMENTO DEI MODULI VERTICALI NON È GARANTITO "
                                             "E L'ASSISTENZA NON NE COMPRENDE L'UTILIZZO."),
                              this);
    avviso->setAlignment(Qt::AlignCenter);
    avviso->setWordWrap(true);

    FrameMultiAzienda = new GruppoMultiAzienda(ctx, this);
    FrameCameraSky = new QGroupBox(QStringLiteral("CAMERA CON SKY"), this);
    FrameCameraSky->setObjectName(QStringLiteral("FrameCameraSky"));
    auto *sky = new QVBoxLayout(FrameCameraSky);
    Command13 = new QPushButton(QStringLiteral("Configura Camera con Sky"), FrameCameraSky);
    Command13->setObjectName(QStringLiteral("Command13"));
    sky->addWidget(Command13);

    colonna->addWidget(intestazione);
    colonna->addWidget(attenzione);
    colonna->addWidget(avviso);
    colonna->addSpacing(20);
    // This row has no parent when created; addLayout below hands it to the column, which then owns
    // it. The stretches at both ends keep the groups centred.
    auto *gruppi = new QHBoxLayout;
    gruppi->addStretch();
    gruppi->addWidget(FrameMultiAzienda);
    gruppi->addWidget(FrameCameraSky);
    gruppi->addStretch();
    colonna->addLayout(gruppi);
    colonna->addStretch();
}

} // namespace vm::settings
