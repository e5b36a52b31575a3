// The room board in the main window: the board and the calendar strip placed in the window,
// their refresh for the window's floor, period, company and door style, and the toggles of the
// toolbar that belong to them (" INF.", "P.M.", "CAL.").
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/CalendarStripLayout.h"
#include "frontdesk/MainWindowPeriod.h"
#include "frontdesk/forms/BookingHandOverBanner.h"
#include "frontdesk/forms/CalendarStrip.h"
#include "frontdesk/forms/DoorStylePictures.h"
#include "frontdesk/forms/RoomBoard.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "ui/DatePicker.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vm::frontdesk {

using ui::Twips;

namespace {

QString background(int r, int g, int b)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

constexpr int BannerHeight = 1245;

} // namespace

// Needs the toolbar, period row and command panel to exist already: it hands over AreaCamere and
// FramePrenotazioneMultipla, connects the check boxes and installs a filter on
// PrenotazioneMultipla, so their pointers must be set.
void Avvio::buildBoard()
{
    tabellone = new RoomBoard(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, AreaCamere);
    tabellone->setObjectName(QStringLiteral("Tabellone"));
    tabellone->setMouseTracking(true);
    // A local copy, so the picture lambda carries its own string and does not reach through this.
    const QString programFolder = m_ctx.programFolder;
    tabellone->setPictureSource([programFolder](RoomBoardStyle style, OccupancyState state, int side) {
        return DoorStylePictures::pixmap(style, state, programFolder, side);
    });
    tabellone->setBookingTarget(m_ctx.bookingTarget);
    tabellone->setMultiRoomFrame(FramePrenotazioneMultipla);
    // The add-room banner covers the upper part of the toolbar.
    tabellone->addRoomBanner()->setParent(Client);
    tabellone->addRoomBanner()->hide();

    calendario = new CalendarStrip(m_ctx.stato, m_ctx.errori, Client);
    calendario->setObjectName(QStringLiteral("calendario"));
    calendario->hide();

    connect(tabellone, &RoomBoard::refreshed, this,
            [this](double seconds) { mRefresh->setText(RoomBoard::refreshCaption(seconds)); });
    connect(tabellone, &RoomBoard::countersChanged, this, [this](const QString &camere, const QString &persone) {
        LabelCamereLibere->setText(camere);
        LabelPersonePresenti->setText(persone);
        adattaTesto(LabelCamereLibere);
        adattaTesto(LabelPersonePresenti);
    });
    // The label takes every value, an empty one too. The strip follows only while its box is
    // checked and a room is named, so clearing the selection leaves it on the previous room.
    connect(tabellone, &RoomBoard::cameraSelezionata, this, [this](const QString &camera) {
        NumCameraSel->setText(camera);
        if (MostraCalendario->isChecked() && !camera.isEmpty())
            calendario->setRoom(camera);
    });
    connect(tabellone, &RoomBoard::chiudiMenu, this, &Avvio::ChiudiMenu);
    connect(tabellone, &RoomBoard::ridimensiona, this, &Avvio::Ridimensiona);
    connect(tabellone, &RoomBoard::prenotazioneMultiplaTerminata, this, [this] { PrenotazioneMultipla->setChecked(false); });
    connect(tabellone, &RoomBoard::aggiuntaCameraTerminata, this,
            [this] { AbilitaDisabilita(QStringLiteral("disabilita aggiuntacamere")); });
    // setEditText accepts a code that is not in the list. Aggiorna_Click then reads it back with
    // currentText() and passes it to the board as the filter.
    connect(tabellone, &RoomBoard::aziendaCambiata, this, [this](const QString &codice) {
        CodiceAzienda->setEditText(codice);
        Aggiorna_Click();
    });
    connect(this, &Avvio::aggiuntaCamera, tabellone, &RoomBoard::setAggiuntaCamera);

    connect(calendario, &CalendarStrip::selezioneIniziata, this, [this](const QString &dal, const QString &prompt) {
        SelezionaDal->setText(dal);
        SelezionaAl->setText(prompt);
        SelezionaDal->show();
        SelezionaAl->show();
    });
    // The period has to be set before Aggiorna_Click, which reads Dal and Al again for both the
    // board and the strip.
    connect(calendario, &CalendarStrip::periodoSelezionato, this, [this](const vm::DateTime &dal, const vm::DateTime &al) {
        NascondiSelezionaData();
        impostaPeriodo(dal, al);
        Aggiorna_Click();
    });
    connect(calendario, &CalendarStrip::focusOggi, this, [this] { Command6->setFocus(); });

    // clicked is not emitted by setChecked(), so a box set from code neither writes the variable
    // nor starts a refresh.
    connect(MostraCalendario, &QCheckBox::clicked, this, &Avvio::MostraCalendario_Click);
    // The board follows the box however it changes: a click, or its value restored at load.
    connect(InformazioniCamera, &QCheckBox::toggled, tabellone, &RoomBoard::setInformazioniCamera);
    connect(InformazioniCamera, &QCheckBox::clicked, this, &Avvio::InformazioniCamera_Click);
    PrenotazioneMultipla->installEventFilter(this);
}

// frame1 is in twips: its values go into Twips::rect as they are, while the pixel width of Client
// is converted first.
void Avvio::placeBoard(const QRect &frame1)
{
    tabellone->setGeometry(AreaCamere->rect());
    // The strip starts at top + height, not at QRect::bottom(), which is one less: top 0 and
    // height 2200 give 2200, where bottom() gives 2199.
    calendario->setGeometry(Twips::rect(0, frame1.top() + frame1.height(), Twips::fromPixels(Client->width()),
                                        CalendarStripLayout::Height));
    tabellone->addRoomBanner()->setGeometry(Twips::rect(frame1.left(), frame1.top(), frame1.width(), BannerHeight));
    if (MostraCalendario->isChecked()) {
        calendario->CreaCalendario_Click({Dal->value(), Al->value()}, grafica());
        calendario->show();
        calendario->raise();
    }
}

// Gathers the window's state into the board through its setters, then refreshes once. The setters
// have to come before refresh(), or the board would be drawn with the previous floor, period or
// style.
void Avvio::Aggiorna_Click()
{
    SelezionaDal->hide(); // hidden, not emptied: a first day chosen on the strip survives
    SelezionaAl->hide();

    const bool classico = grafica() == DoorStyle::Style::PorteClassiche;
    const QString frames = classico ? background(192, 186, 180) : background(188, 193, 199);
    // The #name selector keeps the colour on the frame itself; a bare declaration would spread to
    // the widgets inside it. It relies on the object names given when the frames were built.
    for (QWidget *w : {static_cast<QWidget *>(FInfo), static_cast<QWidget *>(Frame1), static_cast<QWidget *>(FrameMenu)})
        w->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(w->objectName(), frames));
    Shape2->setStyleSheet(classico ? background(86, 85, 84) : background(107, 119, 137));
    quadrato->setStyleSheet(classico ? background(57, 56, 55) : background(97, 104, 120));
    Command6->setStyleSheet(classico ? background(202, 186, 166) : background(189, 192, 208));
    barramenu->setVisible(!classico);

    // The cells lie from 100 twips under the toolbar (under the strip while it shows) to 1500 twips
    // above the window's bottom edge.
    const bool cal = MostraCalendario->isChecked();
    const int top = 100 + (cal ? CalendarStripLayout::Height : 0);
    // Subtracting the y of AreaCamere turns a window position into one inside AreaCamere, where
    // the band is measured. With Client 12000 twips high and AreaCamere at 2400, the bottom is
    // 12000 - 1500 - 2400 = 8100.
    const int bottom = Twips::fromPixels(Client->height()) - 1500 - Twips::fromPixels(AreaCamere->y());
    // In a low window the bottom can land above the top: 3500 - 1500 - 2400 = -400. The band then
    // closes to zero height at top instead of turning negative.
    tabellone->setBand(top, std::max(top, bottom));
    tabellone->setPeriod(Dal->value(), Al->value());
    tabellone->setFloor(NroPiano->text());
    tabellone->setCompanyFilter(m_ctx.MultiAzienda, CodiceAzienda->currentText());
    tabellone->setDoorStyle(grafica());
    if (cal) {
        calendario->CreaCalendario_Click({Dal->value(), Al->value()}, grafica());
        calendario->show();
        calendario->raise();
    } else {
        calendario->hide();
    }
    // Counts one run, even when the board is refreshed a second time below.
    ++m_aggiornamenti;
    tabellone->refresh(); // clears GrigliaDaRicreare and writes the duration into "Refresh"
    // One retry at most. The call has rewritten NroPiano, so the floor is passed again, and the
    // grid request is raised again because the first refresh cleared it.
    if (tabellone->cellCount() == 0 && PrimoPianoConCamere()) {
        m_ctx.stato.richieste.GrigliaDaRicreare = true;
        tabellone->setFloor(NroPiano->text());
        tabellone->refresh();
    }
    emit aggiornaTabellone();
    ChiudiMenu();
}

// True only when another floor has been written to NroPiano, which tells the caller to refresh
// again. No database, no number, a floor that has rooms or an empty room table all give false.
bool Avvio::PrimoPianoConCamere()
{
    // A floor without rooms (none remembered yet, or the room plan moved them) shows the lowest
    // floor that has some.
    const std::optional<db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    const std::optional<int> letto = MainWindowPeriod::numeroPiano(NroPiano->text());
    if (!letto)
        return false; // a floor typed that is no number stays for the operator to mend
    const int piano = *letto;
    std::optional<qint64> primo;
    m_ctx.errori.step([&] {
        // A row for the current floor leaves primo empty, so the floor stays as it is even though
        // the board has no cells.
        if (!db->scalar(QStringLiteral("SELECT NroPiano FROM TabellaStrutturaCamere WHERE NroPiano = ?"), {piano}).isNull())
            return;
        // MIN over an empty table is null, so primo stays empty then. With rooms on floors 2, 3
        // and 5 and floor 4 in the box, the result is 2.
        const db::Value minimo = db->scalar(QStringLiteral("SELECT MIN(NroPiano) FROM TabellaStrutturaCamere"));
        if (!minimo.isNull())
            primo = minimo.toLong();
    });
    if (!primo || *primo == piano)
        return false;
    NroPiano->setText(QString::number(*primo));
    return true;
}

// Passes the style on without calling refresh() itself; Aggiorna_Click sets it again before its
// own refresh.
void Avvio::CaricaGrafica()
{
    tabellone->setDoorStyle(grafica());
    emit graficaCambiata(grafica());
}

// The guard keeps the load from writing the setting back and from starting a refresh halfway
// through.
void Avvio::MostraCalendario_Click()
{
    if (m_caricamentoInCorso)
        return;
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileNumerica(QStringLiteral("F_Avvio_MostraCalendario"), MostraCalendario->isChecked() ? 1 : 0);
    if (!MostraCalendario->isChecked())
        calendario->hide();
    Aggiorna_Click();
}

// Deals only with the timer, the panel and the stored value; the board learns the state of the box
// through the toggled connection, which the load guard here does not stop.
void Avvio::InformazioniCamera_Click()
{
    const bool on = InformazioniCamera->isChecked();
    if (m_caricamentoInCorso)
        return;
    if (on)
        tabellone->startInfoTimer();
    else
        tabellone->hideInfoPanel();
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileNumerica(QStringLiteral("Avvio_InformazioniCamera"), on ? 1 : 0);
}

void Avvio::PrenotazioneMultipla_MouseUp()
{
    tabellone->PrenotazioneMultipla_MouseUp(PrenotazioneMultipla->isChecked());
}

} // namespace vm::frontdesk
