/*
 * Runs the dialog that prints the rooms' situation for a period. Form_Load restores the two print
 * options from stored variables and sets both dates to today. Printing goes in two steps:
 * PreparaStampa has SituazioneCamere prepare the lines while the bar advances, then Command1_Click
 * gives StampaGen the report name, the period and the PDF choice. The event filter stores an
 * option when the mouse is released on it and makes the PDF label act as a button.
 */
#include "authorities/forms/F_StampaSituazione.h"

#include "authorities/SituazioneCamere.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
#include "ui/DatePicker.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace vm::authorities {

namespace {

// The extra arguments go to the widget's constructor before the parent, as DatePicker takes the
// dialogs first. They bind as plain references, so a temporary cannot be passed. The parent given
// here owns the widget, and the position, in twips, is relative to it.
template <class W, class... Args>
W *controlloSituazione(QWidget *parent, const char *nome, int left, int top, int width, int height, Args &...args)
{
    auto *w = new W(args..., parent);
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(vm::ui::Twips::rect(left, top, width, height));
    return w;
}

} // namespace

// build() has to come first: the widget pointers have no initial value until it assigns them, and
// the connections and filters below use them.
F_StampaSituazione::F_StampaSituazione(AuthoritiesContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    build();
    connect(Command1, &QPushButton::clicked, this, &F_StampaSituazione::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_StampaSituazione::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &F_StampaSituazione::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_StampaSituazione::Fine_Click);
    // The filter sees an event before the widget does. Picture1 is a label, which has no clicked
    // signal, so this is how it gets its click.
    for (QObject *o : {static_cast<QObject *>(StampaDettagliata), static_cast<QObject *>(StampaNote), static_cast<QObject *>(Picture1)})
        o->installEventFilter(this);
}

void F_StampaSituazione::build()
{
    setObjectName(QStringLiteral("F_StampaSituazione"));
    setWindowTitle(QStringLiteral("Stampa Situazione"));
    // Sizes are in twips, 1440 to the inch: 5400 by 4320 is 3.75 by 3 inches.
    setFixedSize(vm::ui::Twips::size(5400, 4320));

    Label4 = controlloSituazione<QLabel>(this, "Label4", 120, 120, 5160, 300);
    Label4->setText(QStringLiteral("STAMPA SITUAZIONE CAMERE"));
    Label4->setAlignment(Qt::AlignCenter);
    // font() gives the current font to read only, so a copy is made bold and set back.
    QFont titolo = Label4->font();
    titolo.setBold(true);
    Label4->setFont(titolo);

    auto *frame1 = controlloSituazione<QGroupBox>(this, "Frame1", 120, 480, 5160, 1020);
    controlloSituazione<QLabel>(frame1, "Label1", 120, 300, 600, 315)->setText(QStringLiteral("Dal:"));
    Dal = controlloSituazione<vm::ui::DatePicker>(frame1, "Dal", 720, 270, 1560, 345, m_ctx.dialogs);
    controlloSituazione<QLabel>(frame1, "Label2", 2400, 300, 480, 315)->setText(QStringLiteral("Al:"));
    Al = controlloSituazione<vm::ui::DatePicker>(frame1, "Al", 2880, 270, 1560, 345, m_ctx.dialogs);
    Command2 = controlloSituazione<QPushButton>(frame1, "Command2", 4560, 240, 435, 405);
    Command2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command2->setToolTip(QStringLiteral("IMPOSTA DATA ODIERNA"));

    auto *frame2 = controlloSituazione<QGroupBox>(this, "Frame2", 120, 1560, 5160, 720);
    StampaDettagliata = controlloSituazione<QCheckBox>(frame2, "StampaDettagliata", 120, 300, 2400, 300);
    StampaDettagliata->setText(QStringLiteral("Stampa Dettagliata"));
    StampaNote = controlloSituazione<QCheckBox>(frame2, "StampaNote", 2640, 300, 2400, 300);
    StampaNote->setText(QStringLiteral("Stampa Note"));

    ProgressBar = controlloSituazione<QProgressBar>(this, "ProgressBar", 120, 2400, 5160, 300);
    Command1 = controlloSituazione<QPushButton>(this, "Command1", 120, 2880, 1500, 435);
    Command1->setText(QStringLiteral("Stampa"));
    Command6 = controlloSituazione<QPushButton>(this, "Command6", 1740, 2880, 435, 435);
    Command6->setText(QStringLiteral("S"));
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    StampaPdf = controlloSituazione<QGroupBox>(this, "StampaPdf", 2280, 2760, 1440, 630);
    StampaPdf->setTitle(QStringLiteral("PDF"));
    Picture1 = controlloSituazione<QLabel>(StampaPdf, "Picture1", 120, 270, 600, 300);
    Picture1->setText(QStringLiteral("PDF"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    AbilitaStampaPdf = controlloSituazione<QCheckBox>(StampaPdf, "AbilitaStampaPdf", 840, 270, 540, 300);
    // Stays hidden until Form_Load has looked for a PDF printer.
    StampaPdf->hide();
    Fine = controlloSituazione<QPushButton>(this, "Fine", 3780, 3600, 1500, 435);
    Fine->setText(QStringLiteral("Esci"));
}

void F_StampaSituazione::Form_Load()
{
    centreOnScreen();
    // The PDF choice is offered only when a PDF printer is found; Command1_Click relies on this
    // visibility.
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    ProgressBar->setValue(0);
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // Only a stored 1 ticks a box; another number leaves it clear. Setting a box from code sends
    // no mouse event, so loading writes nothing back.
    StampaDettagliata->setChecked(variabili.LeggiVariabileNumerica(QString::fromLatin1(ChiaveDettagliata)) == 1);
    StampaNote->setChecked(variabili.LeggiVariabileNumerica(QString::fromLatin1(ChiaveNote)) == 1);
    Command2_Click();
}

bool F_StampaSituazione::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return vm::ui::Form::eventFilter(watched, event);
    // The click is used up here, so the label never receives the release.
    if (watched == Picture1) {
        Picture1_Click();
        return true;
    }
    // An option is remembered as the mouse leaves it: changed when the button is let go over the
    // box it pressed. The keyboard changes a box without remembering it.
    auto *box = qobject_cast<QCheckBox *>(watched);
    // The box has not yet handled this release, so its coming state is worked out. A clear box
    // pressed and released inside gives isDown true and isChecked false, so true is stored. If the
    // mouse was dragged off first, isDown is false and the present state is stored again.
    if (box && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const bool cambia = box->isDown() && box->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        const bool valore = cambia ? !box->isChecked() : box->isChecked();
        if (box == StampaDettagliata)
            StampaDettagliata_MouseUp(valore);
        else if (box == StampaNote)
            StampaNote_MouseUp(valore);
    }
    // The release still goes on, so that the box can change itself.
    return vm::ui::Form::eventFilter(watched, event);
}

bool F_StampaSituazione::PreparaStampa()
{
    const vm::DateTime dal = Dal->value().dateOnly(), al = Al->value().dateOnly();
    ProgressBar->setValue(0);
    // Both end days count: from the 1st to the 3rd daysTo gives 2, so the maximum is 3. A period
    // that runs backwards would give zero or less and is held at 1, because a bar whose minimum
    // and maximum are both 0 shows an endless busy state.
    ProgressBar->setMaximum(std::max<int>(1, int(dal.daysTo(al)) + 1));
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    return SituazioneCamere(m_ctx.stato, m_ctx.errori, m_ctx.avvisi)
        .PreparaStampa(*db, dal, al, StampaDettagliata->isChecked(), StampaNote->isChecked(), [this](int giorno, int) {
            // repaint draws at once, without waiting for control to return to the event loop.
            ProgressBar->setValue(giorno);
            ProgressBar->repaint();
        });
}

void F_StampaSituazione::Command1_Click()
{
    // This connection serves the report; PreparaStampa opens one of its own. When the archive does
    // not open, PreparaStampa is not called and the message appears. When only the preparation
    // fails, the method ends with no message of its own.
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db || !PreparaStampa()) {
        if (!db)
            m_ctx.dialogs.message(QString::fromUtf8(ControlloStampa::NonEseguita), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return;
    }
    StampaGen.ReportFileName = QString::fromLatin1(Modello);
    // Each parameter is a name, a value and TRUE joined by semicolons, with the dates taken from
    // the same boxes PreparaStampa has just read.
    StampaGen.ParameterFields = {QStringLiteral("Dal;") + Dal->value().toDateText() + QStringLiteral(";TRUE"),
                                 QStringLiteral("al;") + Al->value().toDateText() + QStringLiteral(";TRUE")};
    // isHidden tells whether the group itself was hidden, whatever the state of the window around
    // it. A tick in a hidden group does not count.
    StampaGen.suPdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    StampaGen.PrintReport(m_ctx, *db, this);
}

void F_StampaSituazione::Command2_Click()
{
    // Read once, so both boxes get the same day even if midnight passes in between.
    const vm::DateTime oggi = vm::core::Clock::today();
    Dal->setValue(oggi);
    Al->setValue(oggi);
}

void F_StampaSituazione::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_StampaSituazione::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_StampaSituazione::Fine_Click()
{
    unloadForm();
}

void F_StampaSituazione::StampaDettagliata_MouseUp(bool valore)
{
    // Written as 1 or 0, the form in which Form_Load compares it.
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(ChiaveDettagliata), valore ? 1 : 0);
}

void F_StampaSituazione::StampaNote_MouseUp(bool valore)
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(ChiaveNote), valore ? 1 : 0);
}

} // namespace vm::authorities
