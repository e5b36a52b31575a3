/*
 * Builds three rows of tick box, caption and value label, and fills the labels of the ticked rows
 * on request. The ticks are kept as numeric options through shared::Variabili, under a key made
 * from the box's object name: carica reads them back and a mouse release writes them. eventFilter
 * joins the release to the write, because the write must come after the box has toggled.
 */
#include "settings/forms/DatiComputer.h"

#include "settings/forms/SettingsContext.h"

#include "shared/IndirizzoIpPubblico.h"
#include "shared/Rete.h"
#include "shared/Variabili.h"
#include "ui/BusyCursor.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace vm::settings {

DatiComputer::DatiComputer(SettingsContext &ctx, QWidget *parent)
    : QGroupBox(QStringLiteral("DATI COMPUTER"), parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FrameDatiComputer"));
    auto *griglia = new QGridLayout(this);
    // box and label are references to the member pointers, so the call both creates the widgets
    // and sets the members. The object name given here also becomes part of the stored option's
    // key.
    const auto riga = [this, griglia](const QString &casella, const QString &etichetta, const QString &dato, int r,
                                      QCheckBox *&box, QLabel *&label) {
        box = new QCheckBox(this);
        box->setObjectName(casella);
        box->installEventFilter(this);
        griglia->addWidget(box, r, 0);
        griglia->addWidget(new QLabel(etichetta, this), r, 1);
        label = new QLabel(this);
        label->setObjectName(dato);
        label->setMinimumWidth(180);
        griglia->addWidget(label, r, 2);
    };
    riga(QStringLiteral("MostraNome"), QStringLiteral("Nome:"), QStringLiteral("lblnome"), 0, MostraNome, lblnome);
    riga(QStringLiteral("MostraIpPrivato"), QStringLiteral("IP Privato:"), QStringLiteral("lblprivato"), 1, MostraIpPrivato,
         lblprivato);
    riga(QStringLiteral("MostraIpPubblico"), QStringLiteral("IP Pubblico:"), QStringLiteral("lblpubblico"), 2,
         MostraIpPubblico, lblpubblico);
    MostraDati = new QPushButton(QStringLiteral("Mostra Dati Computer"), this);
    MostraDati->setObjectName(QStringLiteral("MostraDati"));
    griglia->addWidget(MostraDati, 3, 0, 1, 3);
    connect(MostraDati, &QPushButton::clicked, this, &DatiComputer::MostraDati_Click);
}

// The box MostraNome gives "F_Configurazioni_MostraNome". Renaming a box would therefore lose the
// choice stored for it.
QString DatiComputer::opzione(const QCheckBox *casella)
{
    return QStringLiteral("F_Configurazioni_") + casella->objectName();
}

void DatiComputer::carica()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // A box is ticked for exactly 1, the value Casella_MouseUp writes for a ticked one; any other
    // number leaves it clear.
    for (QCheckBox *box : {MostraNome, MostraIpPrivato, MostraIpPubblico})
        box->setChecked(variabili.LeggiVariabileNumerica(opzione(box)) == 1);
    for (QLabel *label : {lblnome, lblprivato, lblpubblico})
        label->clear();
}

// The label of an unticked box is not touched, so it keeps what an earlier request put there until
// carica clears it. The public address comes last because it waits for an answer, and the two
// local values are in their labels by then.
void DatiComputer::MostraDati_Click()
{
    if (MostraIpPrivato->isChecked())
        lblprivato->setText(shared::IndirizzoIpPrivato());
    if (MostraNome->isChecked())
        lblnome->setText(shared::NomeComputer());
    if (MostraIpPubblico->isChecked()) {
        // The page is asked while events go on; the button waits for the answer.
        const ui::BusyCursor occupato;
        MostraDati->setEnabled(false);
        shared::IndirizzoIpPubblico rete;
        lblpubblico->setText(rete.attendi(QUrl(m_ctx.paginaIpPubblico)));
        MostraDati->setEnabled(true);
    }
}

void DatiComputer::Casella_MouseUp(QCheckBox *casella)
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(opzione(casella), casella->isChecked() ? 1 : 0);
}

// The release is handed to the box through QObject, whose event is public and virtual, so the
// box's own handling still runs. Returning true then stops Qt from delivering the same release a
// second time.
bool DatiComputer::eventFilter(QObject *watched, QEvent *event)
{
    auto *casella = qobject_cast<QCheckBox *>(watched);
    if (casella && event->type() == QEvent::MouseButtonRelease) {
        // The box turns over on the release itself: let it, then remember its new state.
        static_cast<QObject *>(casella)->event(event);
        Casella_MouseUp(casella);
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace vm::settings
