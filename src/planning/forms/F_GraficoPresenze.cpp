/*
 * Lays out the room chart window, restores its view options and fits its panels to the window's
 * size. The constructor builds the widgets and then connects them, and Form_Load sets a period of
 * 60 days from today, the saved view and floor, and the company. The first activation only applies
 * the user's permissions, since loading has just prepared the window, while later ones also
 * refresh the chart. At each resize the panels are placed again from the window's edges, and the
 * chart takes the height that is left. The two date boxes are the source of the period, which
 * periodo reads from them on demand.
 */
#include "planning/forms/F_GraficoPresenze.h"

#include "planning/PlanningCamere.h"
#include "planning/forms/PlanningChartContext.h"

#include "authorities/forms/ControlliModulo.h"
#include "rooms/forms/FormControls.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/PulsanteGrafico.h"
#include "ui/Twips.h"
#include "ui/UpDown.h"

#include "core/Clock.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vm::planning {

using rooms::controls::make;

namespace {

// Works on a copy of the widget's palette and changes the text role alone, so its other colours
// stay as they were.
void coloreTesto(QWidget *w, int colore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ui::Colours::toQColor(colore));
    w->setPalette(p);
}

// Sets a geometry in twips, skipped when it makes no sense (a minimised form).
void posaTwips(QWidget *w, int left, int top, int width, int height)
{
    // Only the size is checked: a negative left or top is accepted. A widget that is skipped keeps
    // the geometry it had before.
    if (width < 0 || height < 0)
        return;
    w->setGeometry(ui::Twips::rect(left, top, width, height));
}

} // namespace

F_GraficoPresenze::F_GraficoPresenze(PlanningChartContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    // Has to come first: the connections and the event filters below use the pointers it assigns.
    build();
    connect(Aggiorna, &QPushButton::clicked, this, &F_GraficoPresenze::Aggiorna_Click);
    connect(Fine, &QPushButton::clicked, this, &F_GraficoPresenze::Fine_Click);
    connect(Command1, &QPushButton::clicked, this, &F_GraficoPresenze::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_GraficoPresenze::Command2_Click);
    connect(UpDown1, &ui::UpDown::upClick, this, &F_GraficoPresenze::UpDown1_UpClick);
    connect(UpDown1, &ui::UpDown::downClick, this, &F_GraficoPresenze::UpDown1_DownClick);
    // activated answers only the operator's choice, so setting the company from code in Form_Load
    // does not start the handler.
    connect(CodiceAzienda, &QComboBox::activated, this, &F_GraficoPresenze::CodiceAzienda_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_GraficoPresenze::CAzienda_Click);
    connect(Griglia, &ui::FlexGrid::mouseDown, this, &F_GraficoPresenze::Griglia_MouseDown);
    connect(Griglia, &ui::FlexGrid::mouseUp, this, &F_GraficoPresenze::Griglia_MouseUp);
    connect(Griglia, &ui::FlexGrid::click, this, &F_GraficoPresenze::Griglia_Click);
    // This box is hidden, so its text changes only from code. Writing to it is what runs the
    // handler, and writing the text it already holds does nothing, as textChanged is then not
    // emitted.
    connect(IndicePrenotazioneSelezionata, &QLineEdit::textChanged, this, &F_GraficoPresenze::IndicePrenotazioneSelezionata_Change);
    connect(Command3, &QPushButton::clicked, this, &F_GraficoPresenze::Command3_Click);
    connect(Prenotazione, &QPushButton::clicked, this, &F_GraficoPresenze::Prenotazione_Click);
    connect(AnnullaPrenotazioneMultipla, &QPushButton::clicked, this, &F_GraficoPresenze::AnnullaPrenotazioneMultipla_Click);
    connect(Command4, &QPushButton::clicked, this, &F_GraficoPresenze::Command4_Click);
    // The view options act when the mouse is released on them, the option chosen.
    connect(TutteLeCamere, &QRadioButton::clicked, this, &F_GraficoPresenze::TutteLeCamere_MouseUp);
    // setChecked does not emit clicked, so Form_Load can restore the saved option without running
    // these handlers.
    connect(PerPiano, &QRadioButton::clicked, this, &F_GraficoPresenze::PerPiano_MouseUp);
    for (QObject *o : {static_cast<QObject *>(DataInizio), static_cast<QObject *>(DataFine), static_cast<QObject *>(CodiceAzienda)})
        o->installEventFilter(this);
    // A combo has a line edit only while it is editable. Inside the combo it is an object of its
    // own, and a filter on the combo does not receive the events sent to it.
    if (CodiceAzienda->lineEdit())
        CodiceAzienda->lineEdit()->installEventFilter(this);
}

void F_GraficoPresenze::build()
{
    setObjectName(QStringLiteral("F_GraficoPresenze"));
    setWindowTitle(QStringLiteral("Grafico Presenze"));
    // The size and the positions given here are a starting point: Ridimensiona places the main
    // panels again at the first show and at each resize. A change to one of those positions must
    // be made there too.
    resize(ui::Twips::size(15360, 11520));

    Frame2 = make<QGroupBox>(this, "Frame2", 0, 0, 15220, 795);
    Text7 = make<QLabel>(Frame2, "Text7", QStringLiteral("PERIODO VISUALIZZATO"), 60, 30, 15100, 240);
    Text7->setAlignment(Qt::AlignCenter);
    rooms::controls::label(Frame2, "Label1", QStringLiteral("Dal:"), 120, 375, 375);
    DataInizio = make<QLineEdit>(Frame2, "DataInizio", 500, 330, 1200, 315);
    rooms::controls::label(Frame2, "Label2", QStringLiteral("Al:"), 1800, 375, 300);
    DataFine = make<QLineEdit>(Frame2, "DataFine", 2100, 330, 1200, 315);
    for (QLineEdit *e : {DataInizio, DataFine}) {
        e->setAlignment(Qt::AlignCenter);
        e->setToolTip(QStringLiteral("DOPPIO CLICK PER IMPOSTARE LA DATA"));
    }
    Command2 = make<QPushButton>(Frame2, "Command2", QStringLiteral("-"), 3400, 315, 375, 345);
    Command2->setToolTip(QStringLiteral("TORNA INDIETRO DI UNA SETTIMANA"));
    Command1 = make<QPushButton>(Frame2, "Command1", QStringLiteral("+"), 3800, 315, 375, 345);
    Command1->setToolTip(QStringLiteral("AVANZA DI UNA SETTIMANA"));
    TutteLeCamere = make<QRadioButton>(Frame2, "TutteLeCamere", QStringLiteral("TUTTE LE CAMERE"), 4500, 360, 2000, 255);
    // The two options share the same parent, so Qt makes them exclusive: checking one unchecks the
    // other. Form_Load counts on this.
    PerPiano = make<QRadioButton>(Frame2, "PerPiano", QStringLiteral("PER PIANO:"), 6600, 360, 1400, 255);
    NroPiano = make<QLineEdit>(Frame2, "NroPiano", 8000, 330, 600, 315);
    NroPiano->setAlignment(Qt::AlignCenter);
    NroPiano->setToolTip(QStringLiteral("PIANO VISUALIZZATO"));
    UpDown1 = make<ui::UpDown>(Frame2, "UpDown1", 8600, 330, 255, 315);
    FMultiAzienda = make<QGroupBox>(Frame2, "FMultiAzienda", 9100, 240, 3300, 500);
    FMultiAzienda->setTitle(QStringLiteral(" Azienda"));
    CodiceAzienda = authorities::ControlliModulo::comboAziende(FMultiAzienda, 60, 150, 2600);
    CAzienda = make<QPushButton>(FMultiAzienda, "CAzienda", QStringLiteral("C"), 2700, 135, 375, 345);

    Griglia = make<ui::FlexGrid>(this, "Griglia", 0, 840, 15220, 6000);
    Griglia->setHighlight(ui::FlexGrid::Highlight::Never);
    Griglia->setFocusRect(false);
    Griglia->setAllowBigSelection(false);
    // The rows and columns are set before the fixed ones, which cannot be more than the grid has.
    // With two of each, both fixed, the grid starts with headings alone and no cell for a day.
    Griglia->setRows(2);
    Griglia->setCols(2);
    Griglia->setFixedRows(2);
    Griglia->setFixedCols(2);

    buildPannelli();

    // This frame is never laid out by Ridimensiona and stays hidden from the start. Its three
    // boxes hold the room and the dates of a selection, and PulisciCampiSelezione empties them.
    Frame1 = make<QGroupBox>(this, "Frame1", 0, 0, 3000, 1200);
    NumeroCamera = make<QLineEdit>(Frame1, "NumeroCamera", 100, 100, 1000, 315);
    DaData = make<QLineEdit>(Frame1, "DaData", 100, 450, 1200, 315);
    AData = make<QLineEdit>(Frame1, "AData", 100, 800, 1200, 315);
    Frame1->hide();
}

void F_GraficoPresenze::buildPannelli()
{
    Frame5 = make<QGroupBox>(this, "Frame5", 20, 6900, 15220, 2235);
    Label4 = make<QLabel>(Frame5, "Label4", QStringLiteral("INFORMAZIONI CAMERA"), 60, 30, 15100, 240);
    Label4->setAlignment(Qt::AlignCenter);
    GrigliaInformazioniCamera = make<ui::FlexGrid>(Frame5, "GrigliaInformazioniCamera", 60, 300, 8000, 1850);
    // One fixed row and no fixed column: the grid starts with its heading row alone.
    GrigliaInformazioniCamera->setRows(1);
    GrigliaInformazioniCamera->setCols(7);
    GrigliaInformazioniCamera->setFixedRows(1);
    GrigliaInformazioniCamera->setFixedCols(0);
    // The caption on two lines, as the narrow button wraps it.
    Command4 = make<QPushButton>(Frame5, "Command4", QStringLiteral("Stampa\nPlanning"), 8160, 300, 975, 900);
    Frame6 = make<QGroupBox>(Frame5, "Frame6", 9400, 240, 5715, 1935);
    rooms::controls::label(Frame6, "Label5", QStringLiteral("Nro Camera:"), 60, 150, 1000);
    NroCamera = make<QLineEdit>(Frame6, "NroCamera", 1080, 120, 900, 315);
    rooms::controls::label(Frame6, "Label6", QStringLiteral("Giorno:"), 60, 510, 1000);
    Giorno = make<QLineEdit>(Frame6, "Giorno", 1080, 480, 1200, 315);
    rooms::controls::label(Frame6, "Label7", QStringLiteral("Nro Pren.:"), 60, 870, 1000);
    NroPrenotazione = make<QLineEdit>(Frame6, "NroPrenotazione", 1080, 840, 900, 315);
    rooms::controls::label(Frame6, "Label8", QStringLiteral("del:"), 2040, 870, 400);
    DataPrenotazione = make<QLineEdit>(Frame6, "DataPrenotazione", 2440, 840, 1200, 315);
    // These fields show the details of a cell and are written by code, so they can be read and
    // copied but not typed in.
    for (QLineEdit *e : {NroCamera, Giorno, NroPrenotazione, DataPrenotazione})
        e->setReadOnly(true);
    rooms::controls::label(Frame6, "Label9", QStringLiteral("CAMERE ASSOCIATE"), 3800, 120, 1800);
    ListaCamere = make<QListWidget>(Frame6, "ListaCamere", 3800, 360, 1800, 1500);
    IndicePrenotazioneSelezionata = make<QLineEdit>(Frame6, "IndicePrenotazioneSelezionata", 0, 0, 600, 315);
    IndicePrenotazioneSelezionata->hide();
    Command3 = make<QPushButton>(Frame6, "Command3", QStringLiteral("Apri Scheda Prenotazione"), 60, 1260, 3600, 450);
    // Starts hidden, as no booking is selected when the window opens.
    Command3->hide();

    Frame3 = make<QGroupBox>(this, "Frame3", 20, 9240, 13000, 1575);
    Text1 = make<QLabel>(Frame3, "Text1", QStringLiteral("SELEZIONE PRENOTAZIONE"), 60, 30, 12880, 240);
    Text1->setAlignment(Qt::AlignCenter);
    GrigliaSelezione = make<ui::FlexGrid>(Frame3, "GrigliaSelezione", 60, 300, 10800, 1200);
    // The headings run down the fixed first column, one for each of the three rows, so there is no
    // fixed row at the top.
    GrigliaSelezione->setRows(3);
    GrigliaSelezione->setCols(1);
    GrigliaSelezione->setFixedRows(0);
    GrigliaSelezione->setFixedCols(1);
    Prenotazione = make<ui::PulsanteGrafico>(Frame3, "Prenotazione", QStringLiteral("Prenota"), 11000, 300, 915, 1100);
    AnnullaPrenotazioneMultipla = make<QPushButton>(Frame3, "AnnullaPrenotazioneMultipla", QStringLiteral("Annulla"), 11960, 300, 885, 1100);
    // Sets the starting state of the booking button, so it follows the creation of the panel's
    // controls.
    statoPrenota(false);

    Frame4 = make<QGroupBox>(this, "Frame4", 13100, 9240, 2115, 1575);
    Aggiorna = make<QPushButton>(Frame4, "Aggiorna", QStringLiteral("Aggiorna"), 80, 300, 975, 1100);
    Fine = make<QPushButton>(Frame4, "Fine", QStringLiteral("Esci"), 1060, 300, 975, 1100);
}

void F_GraficoPresenze::Form_Load()
{
    centreOnScreen();
    // Adds the maximised flag to the present state instead of replacing it. The change of size
    // then reaches Ridimensiona through resizeEvent.
    setWindowState(windowState() | Qt::WindowMaximized);
    m_primaAttivazione = true;
    // The time of day is dropped, so the period counts whole days. Opened on 1 March, the window
    // shows up to 30 April, 60 days later.
    const vm::DateTime oggi = core::Clock::now().dateOnly();
    DataInizio->setText(oggi.toDateText());
    DataFine->setText(oggi.addDays(60).toDateText());
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    TutteLeCamere->setChecked(variabili.LeggiVariabileBoolean(QString::fromLatin1(VarTutteLeCamere)));
    // Read second, so it wins when both options are saved as true, because checking it unchecks
    // the other. When neither is saved, the next test falls back to all the rooms, so one option
    // is always chosen.
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(VarPerPiano)))
        PerPiano->setChecked(true);
    if (!TutteLeCamere->isChecked() && !PerPiano->isChecked())
        TutteLeCamere->setChecked(true);
    // Called by hand after the choice is settled, since setChecked does not run the handlers tied
    // to clicked.
    SettaTipologiaVisualizzazione();
    // The floor is filled in even when all the rooms are shown. Its box is then disabled but
    // already holds the saved number if the operator changes to the view by floor.
    NroPiano->setText(QString::number(variabili.LeggiVariabileNumerica(QString::fromLatin1(VarNroPiano))));
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        FMultiAzienda->show();
        // A disabled combo is left with what CaricaComboMultiAzienda put in it; the selected
        // company is written only where the operator could change it.
        if (CodiceAzienda->isEnabled())
            CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    } else {
        FMultiAzienda->hide();
    }
    CaricaParamentri();
    AggiornaGrigliaInformazioniCamera_Click();
    DimensionaGrigliaPrenotazioneMultipla_Click();
}

// The permissions are applied at each activation, the refresh from the second one on. Coming back
// from another window therefore shows what was changed in the meantime, while the opening does not
// refresh right after Form_Load.
void F_GraficoPresenze::Form_Activate()
{
    SettaPermessiUtente();
    if (!m_primaAttivazione)
        Aggiorna_Click();
    m_primaAttivazione = false;
}

void F_GraficoPresenze::SettaPermessiUtente()
{
    const auto &stato = m_ctx.stato;
    if (stato.programma.UtenteAmministratore)
        return;
    // Reached only by users who are not administrators. With read-only permission on bookings the
    // button disappears, and with it the way to book from this panel.
    Prenotazione->setVisible(!stato.permessi.PermessoPrenotazioniSoloLettura);
}

// Both options are coloured at each call, so the one just left loses its mark. The floor box and
// its arrows work only in the view by floor.
void F_GraficoPresenze::SettaTipologiaVisualizzazione()
{
    const bool tutte = TutteLeCamere->isChecked();
    NroPiano->setEnabled(!tutte);
    UpDown1->setEnabled(!tutte);
    coloreTesto(TutteLeCamere, tutte ? PlanningCalendario::OpzioneScelta : 0);
    coloreTesto(PerPiano, tutte ? 0 : PlanningCalendario::OpzioneScelta);
}

// Both boxes must read as dates. When either is empty or half typed the result is nothing, so a
// caller has to test it before use.
std::optional<PlanningCalendario> F_GraficoPresenze::periodo() const
{
    const auto inizio = shared::LeggiData(DataInizio->text());
    const auto fine = shared::LeggiData(DataFine->text());
    if (!inizio || !fine)
        return std::nullopt;
    return PlanningCalendario(*inizio, *fine);
}

// Qt also sends this event before the window is first shown, so the layout is fitted even if the
// operator never resizes it.
void F_GraficoPresenze::resizeEvent(QResizeEvent *event)
{
    vm::ui::Form::resizeEvent(event);
    Ridimensiona();
}

void F_GraficoPresenze::Ridimensiona()
{
    // The width and height are the window's plus a fixed amount, and the offsets below take it
    // into account. A window 15360 wide gives w = 15480, and Frame2 gets 15480 - 140 = 15340,
    // ending 20 twips before the edge.
    const int w = ui::Twips::fromPixels(width()) + 120;
    const int h = ui::Twips::fromPixels(height()) + 420;
    posaTwips(Frame2, 0, 0, w - 140, 795);
    posaTwips(Text7, 60, 30, w - 260, 240);
    // The layout goes from the bottom up. With a window 11520 high, h is 11940 and this row starts
    // at 9885; it is 1575 high, so it ends at 11460, 60 twips above the bottom edge.
    const int topBasso = h - 1575 - 480;
    posaTwips(Frame4, w - 2115 - 120, topBasso, 2115, 1575);
    posaTwips(Frame3, 20, topBasso, w - 2115 - 240, 1575);
    // The same width as Frame3, since the positions inside it count from its own left edge. In the
    // example w = 15480 gives 13125.
    const int larghezzaSelezione = w - 2115 - 240;
    posaTwips(Text1, 60, 30, larghezzaSelezione - 120, 240);
    // The buttons are placed from the right: with a width of 13125 this one runs from 12160 to
    // 13045, and Prenotazione from 11205 to 12120. The grid takes the remaining 11085, from 60 to
    // 11145. In a very narrow window that width turns negative and posaTwips leaves the grid as it
    // was.
    posaTwips(AnnullaPrenotazioneMultipla, larghezzaSelezione - 885 - 80, 300, 885, 1100);
    posaTwips(Prenotazione, larghezzaSelezione - 885 - 80 - 915 - 40, 300, 915, 1100);
    posaTwips(GrigliaSelezione, 60, 300, larghezzaSelezione - 885 - 80 - 915 - 40 - 120, 1200);
    // Stands 100 twips above the bottom row: 9885 - 2235 - 100 = 7550 in the example.
    const int topInfo = topBasso - 2235 - 100;
    posaTwips(Frame5, 20, topInfo, w - 120, 2235);
    posaTwips(Label4, 60, 30, w - 240, 240);
    posaTwips(Frame6, w - 120 - 5715 - 60, 240, 5715, 1935);
    // What remains beside Frame6 and the print button. With w = 15480 it is 8430: the grid ends at
    // 8490, the button runs from 8590 to 9565 and Frame6 starts at 9585.
    const int larghezzaInfo = w - 120 - 5715 - 240 - 975;
    posaTwips(GrigliaInformazioniCamera, 60, 300, larghezzaInfo, 1850);
    posaTwips(Command4, larghezzaInfo + 160, 300, 975, 900);
    // The chart takes the height left between the top bar and the information panel: 7550 - 880 =
    // 6670 in the example, so from 840 it ends at 7510, 40 twips above the panel. A window too low
    // for it gives a negative height, and the chart keeps its last size.
    posaTwips(Griglia, 0, 840, w - 140, topInfo - 795 - 40 - 45);
}

// Empties the selection kept in the hidden boxes only. It does not touch the cells of the chart or
// the selection grid.
void F_GraficoPresenze::PulisciCampiSelezione()
{
    NumeroCamera->clear();
    DaData->clear();
    AData->clear();
}

} // namespace vm::planning
