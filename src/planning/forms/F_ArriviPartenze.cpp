/*
 * Builds the window of the arrived guests, wires its controls and prepares it on load. The
 * constructor creates the widgets in three steps and connects them last, since the connections use
 * the pointers those steps set. From then on control comes in through button and combo signals,
 * through the text of the reference date, whose change recounts arrivals and presences, and
 * through one event filter for keys, focus and the click on a label. Form_Load fills the filters
 * first, then refreshes the list with them, and sets the reference date last.
 */
#include "planning/forms/F_ArriviPartenze.h"

#include "planning/DataElenchi.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviControlli.h"

#include "authorities/forms/ControlliModulo.h"

#include "rooms/forms/FormControls.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace vm::planning {

using rooms::controls::label;
using rooms::controls::make;
using rooms::controls::sfondo;

namespace {

// Editable, so a text that is not in the list can serve as a filter. NoInsert keeps Enter from
// adding the typed text to the list, which is meant to hold only what the archive returned.
QComboBox *comboArrivi(QWidget *parent, const char *nome, int left, int top, int width)
{
    auto *c = make<QComboBox>(parent, nome, left, top, width, 315);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

} // namespace

F_ArriviPartenze::F_ArriviPartenze(PlanningContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    // The member pointers have no initial value until these three steps assign them, so collega
    // must stay last. A new control has to be created in one of them before it is connected or
    // watched.
    build();
    buildConteggi();
    buildStampe();
    collega();
}

void F_ArriviPartenze::build()
{
    setObjectName(QStringLiteral("F_ArriviPartenze"));
    setWindowTitle(QStringLiteral("Arrivi e Partenze"));
    // Nothing is laid out automatically, so the size is fixed to match the positions below. The
    // widest frames end at 120 + 14880 = 15000, leaving 120 twips to the right edge, and Frame4
    // ends at 7080 + 2280 = 9360, leaving 120 at the bottom.
    setFixedSize(vm::ui::Twips::size(15120, 9480));
    Frame1 = make<QGroupBox>(this, "Frame1", 120, 60, 14880, 1020);
    Frame1->setTitle(QStringLiteral("PARAMETRI DI RICERCA"));
    label(Frame1, "Label1", QStringLiteral("N° Arrivo:"), 120, 300, 900);
    // Positions are relative to the frame, and each field starts 120 twips after the end of the
    // one before: this one ends at 120 + 900 = 1020, so the next starts at 1140. Widening one
    // field means moving all those to its right.
    NroArrivo = make<QLineEdit>(Frame1, "NroArrivo", 120, 560, 900, 315);
    label(Frame1, "Label2", QStringLiteral("Arrivati Dal:"), 1140, 300, 1200);
    Dal = make<QLineEdit>(Frame1, "Dal", 1140, 560, 1200, 315);
    label(Frame1, "Label3", QStringLiteral("Al:"), 2460, 300, 1200);
    Al = make<QLineEdit>(Frame1, "Al", 2460, 560, 1200, 315);
    label(Frame1, "Label4", QStringLiteral("Cliente:"), 3780, 300, 2760);
    RagSociale = comboArrivi(Frame1, "RagSociale", 3780, 560, 2760);
    label(Frame1, "Label5", QStringLiteral("Cap:"), 6660, 300, 720);
    Cap = make<QLineEdit>(Frame1, "Cap", 6660, 560, 720, 315);
    // Wide enough for the longest names of the towns.
    label(Frame1, "Label6", QStringLiteral("Comune:"), 7500, 300, 3000);
    Comune = comboArrivi(Frame1, "Comune", 7500, 560, 3000);
    label(Frame1, "Label7", QStringLiteral("Pr.:"), 10620, 300, 660);
    Provincia = comboArrivi(Frame1, "Provincia", 10620, 560, 660);
    Command2 = make<QPushButton>(Frame1, "Command2", QStringLiteral("Cerca"), 11400, 480, 1200, 420);
    Command1 = make<QPushButton>(Frame1, "Command1", QStringLiteral("Annulla / Aggiorna"), 12720, 480, 2040, 420);

    FMultiAzienda = make<QGroupBox>(this, "FMultiAzienda", 120, 1140, 4200, 720);
    FMultiAzienda->setTitle(QStringLiteral("Selezione Azienda"));
    label(FMultiAzienda, "Label8", QStringLiteral(" Azienda"), 120, 330, 900);
    CodiceAzienda = authorities::ControlliModulo::comboAziende(FMultiAzienda, 1080, 300, 2400);
    // Read-only stops typing into the box but not setEditText, with which Form_Load,
    // CaricaComboMultiAzienda and CAzienda_Click still set the company.
    CodiceAzienda->lineEdit()->setReadOnly(true);
    CAzienda = make<QPushButton>(FMultiAzienda, "CAzienda", QStringLiteral("C"), 3600, 280, 480, 360);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 13560, 1260, 1440, 480);

    Frame2 = make<QGroupBox>(this, "Frame2", 120, 1920, 14880, 5100);
    label(Frame2, "Label9", QStringLiteral("ARRIVI E PARTENZE"), 120, 180, 6000);
    RigheArt = StoricoArriviControlli::griglia(Frame2, "RigheArt", 60, 480, 14760, 4200);
    RigheArt->setCols(ArriviElenco::Colonne);
    Label10 = label(Frame2, "Label10", QStringLiteral("Totale:"), 120, 4740, 6000);
}

void F_ArriviPartenze::buildConteggi()
{
    Frame3 = make<QGroupBox>(this, "Frame3", 120, 7080, 9480, 1500);
    Frame3->setTitle(QStringLiteral("N° PRESENZE ED ARRIVI (MENSILI FINO A DATA DI RIFERIMENTO E GIORNALIERI)"));
    label(Frame3, "Label11", QStringLiteral("DATA DI RIFERIMENTO"), 120, 300, 2100);
    label(Frame3, "Label12", QStringLiteral("Data di riferimento :"), 120, 600, 2100);
    Command9 = make<QPushButton>(Frame3, "Command9", QStringLiteral("<"), 120, 900, 360, 360);
    DataRiferimento = make<QLineEdit>(Frame3, "DataRiferimento", 540, 900, 1200, 360);
    Command8 = make<QPushButton>(Frame3, "Command8", QStringLiteral(">"), 1800, 900, 360, 360);
    // Each caption over its own box, the month's on two lines beside the day's on the second:
    // no caption stands over another.
    const auto didascalia = [this](const char *nome, const QString &testo, int left, int width, bool dueRighe) {
        // Both kinds of caption end at the same height: 300 + 540 = 840 on two lines, 600 + 240 =
        // 840 on one. With the text aligned to the bottom they sit 60 twips above the boxes, which
        // start at 900.
        QLabel *l = label(Frame3, nome, testo, left, dueRighe ? 300 : 600, width, dueRighe ? 540 : 240);
        l->setWordWrap(dueRighe);
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    };
    didascalia("Label13", QStringLiteral("Presenze Mese al (data riferimento):"), 2340, 1860, true);
    PresenzeDelMese = make<QLineEdit>(Frame3, "PresenzeDelMese", 2340, 900, 1200, 360);
    didascalia("Label14", QStringLiteral("del giorno:"), 4320, 1200, false);
    PresenzeDelGiorno = make<QLineEdit>(Frame3, "PresenzeDelGiorno", 4320, 900, 1200, 360);
    didascalia("Label15", QStringLiteral("Arrivi Mese al (data riferimento):"), 5640, 1860, true);
    ArriviDelMese = make<QLineEdit>(Frame3, "ArriviDelMese", 5640, 900, 1200, 360);
    didascalia("Label16", QStringLiteral("del giorno:"), 7620, 1200, false);
    ArriviDelGiorno = make<QLineEdit>(Frame3, "ArriviDelGiorno", 7620, 900, 1200, 360);
    for (QLineEdit *box : {DataRiferimento, ArriviDelMese, ArriviDelGiorno})
        sfondo(*box, 0xC0FFFF);
    for (QLineEdit *box : {PresenzeDelMese, PresenzeDelGiorno})
        sfondo(*box, 0xC0C0FF);
    // These four are results written by CalcolaPresenze_Click and are also handed to the prints,
    // so the operator must not type in them.
    for (QLineEdit *box : {PresenzeDelMese, PresenzeDelGiorno, ArriviDelMese, ArriviDelGiorno})
        box->setReadOnly(true);
}

void F_ArriviPartenze::buildStampe()
{
    Frame4 = make<QGroupBox>(this, "Frame4", 9720, 7080, 5280, 2280);
    Frame4->setTitle(QStringLiteral("COMANDI DI STAMPA"));
    Shape2 = make<QFrame>(Frame4, "Shape2", 120, 300, 5040, 1200);
    Shape2->setFrameShape(QFrame::Box);
    Command3 = make<QPushButton>(Frame4, "Command3", QStringLiteral("Modulo Arrivi"), 180, 360, 1500, 420);
    Command7 = make<QPushButton>(Frame4, "Command7", QStringLiteral("Presenze"), 1740, 360, 1500, 420);
    Command6 = make<QPushButton>(Frame4, "Command6", QStringLiteral("S"), 180, 900, 480, 420);
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    Command5 = make<QPushButton>(Frame4, "Command5", QStringLiteral("Visualizzati"), 720, 900, 1500, 420);
    StampaPdf = make<QGroupBox>(Frame4, "StampaPdf", 3360, 300, 1440, 1140);
    StampaPdf->setTitle(QStringLiteral("PDF"));
    // Hidden until Form_Load finds a PDF printer. suPdf reads this same state, so the check box
    // inside counts only while the group is shown.
    StampaPdf->hide();
    Picture1 = label(StampaPdf, "Picture1", QStringLiteral("PDF"), 120, 360, 600, 360);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    AbilitaStampaPdf = make<QCheckBox>(StampaPdf, "AbilitaStampaPdf", 840, 400, 400, 300);
    StampaArriviEPresenze =
        make<QCheckBox>(Frame4, "StampaArriviEPresenze", QStringLiteral("Totale N° Arrivi e N° Presenze"), 180, 1620, 4800, 300);
}

void F_ArriviPartenze::collega()
{
    connect(Command2, &QPushButton::clicked, this, &F_ArriviPartenze::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ArriviPartenze::Command1_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_ArriviPartenze::CAzienda_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ArriviPartenze::Fine_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &F_ArriviPartenze::CodiceAzienda_Click);
    // editTextChanged also fires when code changes the text, so whoever refills or empties this
    // combo must block its signals. activated, used for the choice from the list, fires only for
    // the operator.
    connect(RagSociale, &QComboBox::editTextChanged, this, &F_ArriviPartenze::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &F_ArriviPartenze::RagSociale_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ArriviPartenze::RigheArt_Click);
    // Moving the focus away from the grid also triggers its FocusOut branch in eventFilter, so the
    // highlight is removed and the list read again.
    connect(RigheArt, &vm::ui::FlexGrid::keyPress, this, [this](int tasto) {
        if (tasto == 27)
            Command2->setFocus();
    });
    // textChanged fires for typed text and for setText alike. The two arrow buttons and Form_Load
    // rely on this: they only set the date and the counts follow.
    connect(DataRiferimento, &QLineEdit::textChanged, this, &F_ArriviPartenze::CalcolaPresenze_Click);
    connect(Command8, &QPushButton::clicked, this, &F_ArriviPartenze::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &F_ArriviPartenze::Command9_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ArriviPartenze::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &F_ArriviPartenze::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, &F_ArriviPartenze::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ArriviPartenze::Command6_Click);
    // clicked, unlike toggled, is not emitted by setChecked, so restoring the saved choice in
    // Form_Load does not write it back to the archive.
    connect(StampaArriviEPresenze, &QCheckBox::clicked, this, &F_ArriviPartenze::StampaArriviEPresenze_Click);
    // The casts give the list one element type, as the controls are of different classes. A
    // control left out of this list never reaches the branches of eventFilter.
    for (QObject *o : {static_cast<QObject *>(Dal), static_cast<QObject *>(Al), static_cast<QObject *>(DataRiferimento),
                       static_cast<QObject *>(RagSociale->lineEdit()), static_cast<QObject *>(RigheArt),
                       static_cast<QObject *>(CodiceAzienda), static_cast<QObject *>(CodiceAzienda->lineEdit()),
                       static_cast<QObject *>(Picture1)})
        o->installEventFilter(this);
}

// Returning true consumes the event and the control never sees it. The branches that only react,
// such as those on focus, fall through to the base class so that the control still does its own
// work.
bool F_ArriviPartenze::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (authorities::ControlliModulo::tastoScartato(CodiceAzienda, watched, event))
        return true; // a company is only picked from the list
    // A label has no clicked signal, so the release of a mouse button over it takes that place and
    // toggles the PDF check box.
    if (watched == Picture1 && tipo == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    if (watched == RigheArt && tipo == QEvent::FocusOut)
        PulisciGriglia();
    if (watched == RagSociale->lineEdit() && tipo == QEvent::FocusIn)
        RagSociale_Change();
    // The line edits inside the combos pass the cast too, hence the comparison with the three date
    // boxes by pointer.
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && (box == Dal || box == Al || box == DataRiferimento)) {
        if (StoricoArriviControlli::eventoData(m_ctx, box, event))
            return true;
        // Queued, because a mouse press that gives the focus is handled after this event and would
        // place the cursor, losing a selection made right here.
        if (tipo == QEvent::FocusIn && box != DataRiferimento)
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        // Takes away the colour stampaModulo puts on a missing date, but only once the text reads
        // as a date. An unreadable text keeps its colour when the focus leaves.
        if (tipo == QEvent::FocusOut && box == DataRiferimento && LeggiDataElenchi(box->text()))
            sfondo(*box, 0xFFFFFF);
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_ArriviPartenze::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    // Must be set before Aggiorna_Click below, which takes its filters from the boxes. In 2024 the
    // list would start from 01/01/2024, with no end date.
    Dal->setText(QStringLiteral("01/01/") + QString::number(vm::core::Clock::today().year()));
    CaricaComune_Click();
    CaricaProvincia_Click();
    StampaArriviEPresenze->setChecked(
        shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileNumerica(QString::fromLatin1(ChiaveStampaArriviEPresenze)) != 0);
    FMultiAzienda->setVisible(m_ctx.MultiAzienda());
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        // setEditText does not emit activated, so no refresh starts here. The single one below
        // already finds the company in place.
        if (CodiceAzienda->isEnabled())
            CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    Aggiorna_Click();
    // The change of text runs CalcolaPresenze_Click, which is why the counts need no call of their
    // own.
    DataRiferimento->setText(vm::core::Clock::today().toDateText());
}

void F_ArriviPartenze::Fine_Click()
{
    unloadForm();
}

} // namespace vm::planning
