/*
 * Builds the tab as three group boxes on one grid: the link switch with its manual or automatic
 * procedure, the two times, and the connection panel, which is the only part that receives the
 * context. The constructor just creates, names and places the widgets; it loads and saves no
 * values, and other code reaches the fields through the public pointers. The one behaviour
 * attached here is the tidying of the two times when they are left, borrowed from the VAT tab so
 * that both tabs treat a time alike.
 */
#include "settings/forms/SchedaSky.h"

#include "settings/forms/EventiControlli.h"
#include "settings/forms/ParametriConnessioneSky.h"
#include "settings/forms/SchedaParametriIva.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::settings {

SchedaSky::SchedaSky(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SchedaSky"));
    auto *griglia = new QGridLayout(this);

    auto *procedura = new QGroupBox(this);
    procedura->setObjectName(QStringLiteral("FrameProceduraSky"));
    auto *p = new QGridLayout(procedura);
    Sky = new QCheckBox(QStringLiteral("Abilita Collegamento Sky"), procedura);
    Sky->setObjectName(QStringLiteral("Sky"));
    // The two radio buttons share the group box as parent, which makes Qt treat them as exclusive:
    // checking one unchecks the other. Giving one a different parent would break that.
    ProceduraManualeSky = new QRadioButton(QStringLiteral("Procedura Manuale (scelta consigliata)"), procedura);
    ProceduraManualeSky->setObjectName(QStringLiteral("ProceduraManualeSky"));
    ProceduraAutomaticaSky = new QRadioButton(QStringLiteral("Procedura Automatica"), procedura);
    ProceduraAutomaticaSky->setObjectName(QStringLiteral("ProceduraAutomaticaSky"));
    IntervalloAggiornamentoAutomaticoSky = new QLineEdit(procedura);
    IntervalloAggiornamentoAutomaticoSky->setObjectName(QStringLiteral("IntervalloAggiornamentoAutomaticoSky"));
    IntervalloAggiornamentoAutomaticoSky->setMaximumWidth(60);
    p->addWidget(Sky, 0, 0, 1, 3);
    p->addWidget(ProceduraManualeSky, 1, 0, 1, 3);
    p->addWidget(ProceduraAutomaticaSky, 2, 0);
    p->addWidget(new QLabel(QStringLiteral("Intervallo (minuti):"), procedura), 2, 1, Qt::AlignRight);
    p->addWidget(IntervalloAggiornamentoAutomaticoSky, 2, 2);

    Frame22 = new QGroupBox(QStringLiteral("PARAMETRI VARI"), this);
    Frame22->setObjectName(QStringLiteral("Frame22"));
    auto *v = new QGridLayout(Frame22);
    // Makes one row of the group, with label, field and sample time, and returns the field. The
    // object name passed in matches the member that receives it, so both should be renamed
    // together.
    const auto ora = [this, v](const char *nome, const QString &etichetta, int riga) {
        auto *box = new QLineEdit(Frame22);
        box->setObjectName(QString::fromLatin1(nome));
        box->setMaximumWidth(70);
        v->addWidget(new QLabel(etichetta, Frame22), riga, 0);
        v->addWidget(box, riga, 1);
        v->addWidget(new QLabel(QStringLiteral("(es. 12.00)"), Frame22), riga, 2);
        return box;
    };
    CheckIn = ora("CheckIn", QStringLiteral("Check In:"), 0);
    CheckOut = ora("CheckOut", QStringLiteral("Check Out:"), 1);
    for (QLineEdit *campo : {CheckIn, CheckOut})
        eventi.focusOut(campo, [campo] { SchedaParametriIva::Ora_LostFocus(campo); });

    Frame21 = new ParametriConnessioneSky(ctx, this);
    Frame21->setObjectName(QStringLiteral("Frame21"));

    griglia->addWidget(procedura, 0, 0);
    griglia->addWidget(Frame22, 1, 0);
    // The connection panel spans rows 0 and 1 of the second column, beside the two boxes stacked
    // in the first.
    griglia->addWidget(Frame21, 0, 1, 2, 1);
    // Row 2 and column 2 hold no widget; they absorb the spare space, so the boxes stay together
    // at the top left when the window grows.
    griglia->setRowStretch(2, 1);
    griglia->setColumnStretch(2, 1);
}

} // namespace vm::settings
