/*
 * Builds a window on past and present bookings with one tab each for rooms, halls and beach, above
 * a shared panel of filters, totals and company. The constructor creates the controls first and
 * then connects them. Form_Load sets the starting filters and asks for each list once. Afterwards
 * the buttons, the radio buttons and the company combo start new listings, while the event filter
 * handles what signals don't cover: the release over "TUTTE", the tab bar, the date boxes and the
 * grids losing the focus. The beach tab is shown and loaded only when beach management is on.
 */
#include "planning/forms/F_StoricoPrenotazioni.h"

#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviControlli.h"

#include "authorities/forms/ControlliModulo.h"

#include "rooms/forms/FormControls.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace vm::planning {

using rooms::controls::label;
using rooms::controls::make;

namespace {

// The three grids get the same place and size in their frames, so changing tab does not move the
// list.
vm::ui::FlexGrid *grigliaStorico(QWidget *frame, const char *nome)
{
    return StoricoArriviControlli::griglia(frame, nome, 60, 240, 15060, 4680);
}

// Adds a tab and returns the frame inside it, not the page, because the grid and the key box are
// placed in the frame. The page is made without a parent; addTab takes it over, and the tab widget
// then owns it.
QGroupBox *paginaStorico(QTabWidget *tab, const QString &titolo, const char *nomeFrame)
{
    auto *pagina = new QWidget;
    auto *frame = make<QGroupBox>(pagina, nomeFrame, 60, 60, 15180, 5000);
    tab->addTab(pagina, titolo);
    return frame;
}

} // namespace

F_StoricoPrenotazioni::F_StoricoPrenotazioni(PlanningContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    // Order matters: collega() uses the pointers that build() fills in.
    build();
    collega();
}

void F_StoricoPrenotazioni::build()
{
    setObjectName(QStringLiteral("F_StoricoPrenotazioni"));
    setWindowTitle(QStringLiteral("Storico Prenotazioni"));
    setFixedSize(vm::ui::Twips::size(15600, 8160));
    Label5 = label(this, "Label5", QString(), 120, 60, 15300, 300);
    QFont grassetto = Label5->font();
    grassetto.setBold(true);
    Label5->setFont(grassetto);
    SSTab1 = make<QTabWidget>(this, "SSTab1", 120, 420, 15360, 5520);
    // The order of these three calls fixes the tab indexes 0, 1 and 2; Form_Load hides the beach
    // tab by its index, so a tab added before it would shift that.
    Frame1 = paginaStorico(SSTab1, QStringLiteral("Prenotazioni Camere"), "Frame1");
    Frame5 = paginaStorico(SSTab1, QStringLiteral("Prenotazioni Sale"), "Frame5");
    Frame6 = paginaStorico(SSTab1, QStringLiteral("Prenotazioni Spiaggia"), "Frame6");
    RigheArt = grigliaStorico(Frame1, "RigheArt");
    GrigliaSale = grigliaStorico(Frame5, "GrigliaSale");
    GrigliaSpiaggia = grigliaStorico(Frame6, "GrigliaSpiaggia");
    IndicePrenotazione = make<QLineEdit>(Frame1, "IndicePrenotazione", 0, 0, 600, 315);
    IndicePrenotazioneSala = make<QLineEdit>(Frame5, "IndicePrenotazioneSala", 0, 0, 600, 315);
    IndicePrenotazioneSpiaggia = make<QLineEdit>(Frame6, "IndicePrenotazioneSpiaggia", 0, 0, 600, 315);
    // Hidden one by one: a child hidden explicitly stays so when its page is shown, and these
    // boxes would otherwise lie over the corner of the frame.
    for (QLineEdit *k : {IndicePrenotazione, IndicePrenotazioneSala, IndicePrenotazioneSpiaggia})
        k->hide();

    Frame3 = make<QGroupBox>(this, "Frame3", 120, 6000, 11040, 2040);
    Frame3->setTitle(QStringLiteral("PARAMETRI DI SELEZIONE"));
    label(Frame3, "Label2", QStringLiteral("Dal"), 120, 300, 1200);
    Dal = make<QLineEdit>(Frame3, "Dal", 120, 540, 1200, 315);
    label(Frame3, "Label3", QStringLiteral("Al"), 1440, 300, 1200);
    Al = make<QLineEdit>(Frame3, "Al", 1440, 540, 1200, 315);
    label(Frame3, "Label4", QStringLiteral("Stato "), 2760, 300, 1800);
    Stato = make<QComboBox>(Frame3, "Stato", 2760, 540, 1800, 315);
    Stato->setEditable(true);
    // Text typed and confirmed with Enter is not added to the list of states.
    Stato->setInsertPolicy(QComboBox::NoInsert);
    Frame7 = make<QGroupBox>(Frame3, "Frame7", 120, 960, 4440, 480);
    SoloAperte = make<QRadioButton>(Frame7, "SoloAperte", QStringLiteral("SOLO APERTE"), 60, 120, 1500, 300);
    SoloChiuse = make<QRadioButton>(Frame7, "SoloChiuse", QStringLiteral("SOLO CHIUSE"), 1620, 120, 1500, 300);
    Tutte = make<QRadioButton>(Frame7, "Tutte", QStringLiteral("TUTTE"), 3180, 120, 1200, 300);
    Command2 = make<QPushButton>(Frame3, "Command2", QStringLiteral("Cerca"), 120, 1530, 1200, 400);
    Command1 = make<QPushButton>(Frame3, "Command1", QStringLiteral("C"), 1380, 1530, 400, 400);
    Command5 = make<QPushButton>(Frame3, "Command5", QStringLiteral("Stampa Visualizzati"), 1860, 1530, 2160, 400);
    Command17 = make<QPushButton>(Frame3, "Command17", QStringLiteral("S"), 4080, 1530, 480, 400);
    Command17->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    Frame4 = make<QGroupBox>(Frame3, "Frame4", 4800, 300, 6120, 1100);
    Frame4->setTitle(QStringLiteral("DA INCASSARE   INCASSATO    TOTALE"));
    Label1 = label(Frame4, "Label1", QStringLiteral("     DA INCASS.       /       INCASSATO      /         TOTALE"), 120, 300,
                   5880);
    DaIncassare = make<QLineEdit>(Frame4, "DaIncassare", 120, 600, 1920, 360);
    Incassato = make<QLineEdit>(Frame4, "Incassato", 2100, 600, 1920, 360);
    Totale = make<QLineEdit>(Frame4, "Totale", 4080, 600, 1920, 360);
    // The totals can be read and copied but not typed over.
    for (QLineEdit *t : {DaIncassare, Incassato, Totale}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
    }

    Frame2 = make<QGroupBox>(this, "Frame2", 11280, 6000, 4200, 2040);
    FMultiAzienda = make<QGroupBox>(Frame2, "FMultiAzienda", 120, 120, 3960, 1020);
    FMultiAzienda->setTitle(QStringLiteral("Selezione Azienda"));
    label(FMultiAzienda, "Label6", QStringLiteral(" Azienda"), 120, 300, 1200);
    CodiceAzienda = authorities::ControlliModulo::comboAziende(FMultiAzienda, 120, 540, 3000);
    // Typing is blocked while setEditText still works, which Form_Load needs to show the starting
    // company.
    CodiceAzienda->lineEdit()->setReadOnly(true);
    CAzienda = make<QPushButton>(FMultiAzienda, "CAzienda", QStringLiteral("C"), 3240, 520, 480, 360);
    Fine = make<QPushButton>(Frame2, "Fine", QStringLiteral("Esci"), 2640, 1440, 1440, 480);
}

// Connects each control to its handler and installs the event filter. It must run once only, since
// a second run would connect every signal twice and double each reaction.
void F_StoricoPrenotazioni::collega()
{
    connect(Command2, &QPushButton::clicked, this, &F_StoricoPrenotazioni::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &F_StoricoPrenotazioni::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &F_StoricoPrenotazioni::Command5_Click);
    connect(Command17, &QPushButton::clicked, this, &F_StoricoPrenotazioni::Command17_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_StoricoPrenotazioni::CAzienda_Click);
    connect(Fine, &QPushButton::clicked, this, &F_StoricoPrenotazioni::Fine_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &F_StoricoPrenotazioni::CodiceAzienda_Click);
    // Chosen by mouse or keyboard; "TUTTE" reloads on the release of the mouse over it.
    for (QRadioButton *o : {SoloAperte, SoloChiuse})
        connect(o, &QRadioButton::toggled, this, [this](bool scelta) {
            // toggled is also sent by the button that is switched off. Without this check, going
            // from "SOLO APERTE" to "SOLO CHIUSE" would load the list twice.
            if (scelta)
                Aggiorna_Click();
        });
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_StoricoPrenotazioni::RigheArt_Click);
    connect(GrigliaSale, &vm::ui::FlexGrid::click, this, &F_StoricoPrenotazioni::GrigliaSale_Click);
    connect(GrigliaSpiaggia, &vm::ui::FlexGrid::click, this, &F_StoricoPrenotazioni::GrigliaSpiaggia_Click);
    connect(RigheArt, &vm::ui::FlexGrid::dblClick, this, &F_StoricoPrenotazioni::RigheArt_DblClick);
    connect(GrigliaSale, &vm::ui::FlexGrid::dblClick, this, &F_StoricoPrenotazioni::GrigliaSale_DblClick);
    connect(GrigliaSpiaggia, &vm::ui::FlexGrid::dblClick, this, &F_StoricoPrenotazioni::GrigliaSpiaggia_DblClick);
    // The grids share one key handler, and the filter watches them for the loss of focus.
    for (vm::ui::FlexGrid *g : {RigheArt, GrigliaSale, GrigliaSpiaggia}) {
        connect(g, &vm::ui::FlexGrid::keyPress, this, [this](int tasto) {
            if (tasto == 27)
                Command2_Click();
        });
        g->installEventFilter(this);
    }
    // The tab bar is watched rather than the tab widget, because the mouse events over the tabs go
    // to the bar. The casts give the list a single element type.
    for (QObject *o : {static_cast<QObject *>(Dal), static_cast<QObject *>(Al), static_cast<QObject *>(Tutte),
                       static_cast<QObject *>(SSTab1->tabBar()), static_cast<QObject *>(CodiceAzienda),
                       static_cast<QObject *>(CodiceAzienda->lineEdit())})
        o->installEventFilter(this);
}

// Returning true stops an event; that happens for keys discarded on the company combo and for
// events used up by a date box. The mouse and focus cases only react and let the event go on to
// its control.
bool F_StoricoPrenotazioni::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    if (authorities::ControlliModulo::tastoScartato(CodiceAzienda, watched, event))
        return true; // a company is only picked from the list
    // The filter sees the release before the button does, when "TUTTE" may not be checked yet. The
    // queued call runs after the button has handled it, so the listing finds the new choice. It
    // also lets a click on the button reload when it was already checked.
    if (tipo == QEvent::MouseButtonRelease) {
        if (watched == SSTab1->tabBar())
            SSTab1_MouseUp();
        else if (watched == Tutte)
            QMetaObject::invokeMethod(this, &F_StoricoPrenotazioni::Aggiorna_Click, Qt::QueuedConnection);
    }
    // The cast gives null for anything that is not a line edit, and the test on box then skips the
    // rest. Only the two date boxes reach eventoData.
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && (box == Dal || box == Al)
                                                       && StoricoArriviControlli::eventoData(m_ctx, box, event))
        return true;
    // Each grid has its own clean-up when the focus leaves it, so the other two are not touched.
    if (tipo == QEvent::FocusOut) {
        if (watched == RigheArt)
            PulisciGriglia();
        else if (watched == GrigliaSale)
            PulisciGrigliaSale();
        else if (watched == GrigliaSpiaggia)
            PulisciGrigliaSpiaggia();
    }
    return vm::ui::Form::eventFilter(watched, event);
}

// Sets the filters first and loads the lists afterwards, with the company already in its combo
// when rooms and halls are read.
void F_StoricoPrenotazioni::Form_Load()
{
    centreOnScreen();
    SSTab1->setCurrentIndex(0);
    // The period starts on the first day of the current year: any day of 2024 gives 01/01/2024.
    Dal->setText(QStringLiteral("01/01/") + QString::number(vm::core::Clock::today().year()));
    {
        // Checked with its signals blocked, so that setting the default does not count as a
        // choice; the lists are loaded by the explicit calls below.
        const QSignalBlocker blocco(Tutte);
        Tutte->setChecked(true);
    }
    const bool spiaggia = m_ctx.GestioneSpiaggia();
    // Index 2 is the beach page, the third one added in build(). Its title in Label5 and its first
    // listing depend on the same setting.
    SSTab1->setTabVisible(2, spiaggia);
    Label5->setText(spiaggia ? QStringLiteral("ELENCO PRENOTAZIONI CAMERE / SALE / SPIAGGIA")
                             : QStringLiteral("ELENCO PRENOTAZIONI CAMERE / SALE"));
    if (spiaggia)
        AggiornaSpiaggia_Click();
    FMultiAzienda->setVisible(m_ctx.MultiAzienda());
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        // A disabled combo keeps the text it already has instead of taking the selected company.
        if (CodiceAzienda->isEnabled())
            CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    AggiornaSale_Click();
    Aggiorna_Click();
    CaricaStato();
}

void F_StoricoPrenotazioni::Fine_Click()
{
    unloadForm();
}

} // namespace vm::planning
