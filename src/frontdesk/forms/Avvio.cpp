// The main window's life: load, activation, deactivation, resize, clicks on its background and
// the ways out.
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/DaytimeCheck.h"
#include "frontdesk/LoginUsers.h"
#include "frontdesk/MainTimers.h"
#include "frontdesk/StartUpArchive.h"
#include "frontdesk/UserPermissions.h"
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"
#include "frontdesk/forms/RoomBoard.h"

#include "core/Clock.h"
#include "core/Paths.h"
#include "shared/ConfigurationLoader.h"
#include "shared/FileECartelle.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/PrintersLookup.h"
#include "ui/DatePicker.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

namespace vm::frontdesk {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// The timer is only prepared here, not started; its parent owns it and deletes it.
QTimer *timer(QObject *parent, const char *name, int interval)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

} // namespace

// Builds the widgets and timers without reading the archive, which is left to Form_Load. Client
// comes first because the board area is its child; resizeEvent uses the menu bar, Client and the
// board, so these must exist before the window is laid out.
Avvio::Avvio(StartUpContext &context) : m_ctx(context)
{
    setObjectName(QStringLiteral("Avvio"));
    setMouseTracking(true);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setMouseTracking(true);
    Client->installEventFilter(this);

    buildMenus();
    buildToolbar();
    buildPeriodRow();
    buildCommandPanel();

    AreaCamere = new QWidget(Client);
    AreaCamere->setObjectName(QStringLiteral("AreaCamere"));
    AreaCamere->setMouseTracking(true);
    AreaCamere->lower(); // under the toolbar, the command panel and the multi-room frame
    buildBoard();

    TimerAggiorna = timer(this, "TimerAggiorna", MainTimers::TimerAggiornaFirst);
    TimerCentralino = timer(this, "TimerCentralino", 50);
    Timer2 = timer(this, "Timer2", MainTimers::Timer2Interval);
    TimerSky = timer(this, "TimerSky", MainTimers::TimerSkyInterval);
    TimerControllaAggiornamentiOnLine =
        timer(this, "TimerControllaAggiornamentiOnLine", MainTimers::TimerAggiornamentiInterval);

    connectCommands();
    enableRegisteredCommands();
    resize(ui::Twips::size(15300, 10000));
}

Avvio::~Avvio()
{
    // The period's pickers outlive this part of the window while it is destroyed: the focus they
    // lose then is no period typed for the board.
    Dal->disconnect(this);
    Al->disconnect(this);
}

// The modern doors are the fallback: their own menu entry is not consulted, so a style results
// even when no entry is checked.
DoorStyle::Style Avvio::grafica() const
{
    if (M_Classico->isChecked())
        return DoorStyle::Style::PorteClassiche;
    if (M_Simbolo->isChecked())
        return DoorStyle::Style::Simboli;
    return DoorStyle::Style::PorteModerne;
}

bool Avvio::isAdministrator() const
{
    return UserPermissions::isAdministrator(m_ctx.stato.programma.UtenteCorrente);
}

void Avvio::apriDbAvvio()
{
    // Closes the old connection before opening the new one. If the opening throws, the member
    // stays empty and does not keep an outdated connection.
    m_dbAvvio.reset();
    m_dbAvvio = db::Database::open(m_ctx.stato.programma.PercorsoArchivio);
}

void Avvio::chiudiDbAvvio()
{
    m_dbAvvio.reset();
}

// Prepares the session in a fixed order: shared state and period, then the archive and its
// settings, then whatever depends on them (title, stored options, services, door style). Either
// archive failure ends the load early and schedules a way out: a rebuild followed by a new load,
// or a return to the login.
void Avvio::Form_Load()
{
    auto &stato = m_ctx.stato;
    m_ctx.forms.setMainWindow(this);
    centreOnScreen();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Raised for the whole load and readable through caricamentoInCorso(); every exit from this
    // method has to lower it again.
    m_caricamentoInCorso = true;
    stato.richieste.AvvioDaAggiornare = false;

    mOttimizzazioneDatabase->setVisible(false); // F8 in the floor box shows it to the administrator

    if (!m_ctx.sharedFolder.isEmpty())
        QDir().mkpath(m_ctx.sharedFolder);
    stato.programma.CartellaCondivisa = m_ctx.sharedFolder;

    stato.configurazione.SkyAbilitato = false;
    stato.richieste.GrigliaDaRicreare = true;
    m_primaAttivazione = true;

    const vm::DateTime today = core::Clock::today();
    // The board opens on a single night, from today to tomorrow.
    impostaPeriodo(today, today.addDays(1));
    stato.consegne.ModalitaAggiuntaCamera = false;

    // A missing archive or settings table is rebuilt once per login and the window loads again.
    try {
        // A missing table is thrown as the same error type as a failed opening, so that one
        // handler deals with both.
        apriDbAvvio();
        if (!m_dbAvvio->tableExists(QStringLiteral("Configurazioni")))
            throw db::DbError(db::err::NoSuchTable, QStringLiteral("Tabella Configurazioni mancante"));
    } catch (const db::DbError &e) {
        chiudiDbAvvio();
        // Only a missing file or table is cured by creating the archive. Other errors, such as a
        // file that exists but does not open, go to the login with their description.
        const bool ricostruibile = e.number() == db::err::FileNotFound || e.number() == db::err::NoSuchTable;
        ui::FormRegistry &forms = m_ctx.forms;
        StartUpContext &ctx = m_ctx;
        // The mark is kept in the context because this window is destroyed and created anew by the
        // reload. A second failure finds it set and goes to the login instead of rebuilding
        // endlessly.
        if (ricostruibile && !ctx.avvioRicostruito) {
            ctx.avvioRicostruito = true;
            const auto &p = stato.programma;
            ctx.creaDB({p.PercorsoArchivio, p.PercorsoArchivioSky, ctx.programFolder, ctx.documentsFolder});
            // Waits for the event loop, since the window cannot be unloaded while its own load is
            // still running. The lambda captures the registry and not this window, which unload
            // destroys.
            QTimer::singleShot(0, &forms, [&forms] {
                if (forms.unload<Avvio>())
                    forms.show<Avvio>();
            });
        } else {
            tornaAllAccesso(QStringLiteral("Attenzione, impossibile aprire l'archivio: ") + e.description());
        }
        m_caricamentoInCorso = false;
        return;
    }
    // Settings that do not read are no defaults to work on.
    if (const QString errore = StartUpArchive::LeggiConfigurazioni(stato.programma.PercorsoArchivio, m_ctx.errori);
        !errore.isEmpty()) {
        chiudiDbAvvio();
        tornaAllAccesso(LoginUsers::message(LoginUsers::Esito::Illeggibile, errore));
        m_caricamentoInCorso = false;
        return;
    }

    QDir::setCurrent(m_ctx.programFolder);
    // Must come before the steps below that use the settings, such as the Sky check-out, whose
    // switch was lowered at the start of the load.
    caricaConfigurazione();

    QString caption = QStringLiteral("Velmora") + QStringLiteral(" Ver.") + stato.programma.VersioneProgramma
                      + QStringLiteral(" - (Utente: ") + stato.programma.UtenteCorrente + u')';
    if (core::Paths::isNetworkPath(stato.programma.PercorsoArchivio))
        caption += QStringLiteral(" (Archivio in rete)");
    setWindowTitle(caption);

    mAssistenzaRemota->setEnabled(!m_ctx.assistenzaRemota.isEmpty());

    shared::ScriviProgrammaInf(stato, stato.programma.VersioneProgramma);
    const QString quirendalIni = core::Paths::join(stato.programma.CartellaCondivisa, QStringLiteral("Quirendal.ini"));
    shared::ScriviIni(quirendalIni, QStringLiteral("Config"), QStringLiteral("NomeDB"), QStringLiteral("Stampe.mdb"));
    shared::ScriviIni(quirendalIni, QStringLiteral("Config"), QStringLiteral("PercorsoDB"), stato.programma.CartellaArchivio);

    shared::Variabili variabili(stato, m_ctx.errori);
    // This format writes a whole number without decimals, so a stored 3 appears as "3".
    QString piano = QString::number(variabili.LeggiVariabileNumerica(QStringLiteral("F_Avvio_NroPiano")), 'g', 15);
    NroPiano->setText(piano.isEmpty() ? QStringLiteral("0") : piano);

    // The option is stored as a number and rounded: 0.4 counts as off, 1 and -1 both as on.
    MostraCalendario->setChecked(qRound(variabili.LeggiVariabileNumerica(QStringLiteral("F_Avvio_MostraCalendario"))) != 0);
    InformazioniCamera->setChecked(qRound(variabili.LeggiVariabileNumerica(QStringLiteral("Avvio_InformazioniCamera"))) != 0);
    stato.varie.OrdinaPerCliente = variabili.LeggiVariabileBoolean(QStringLiteral("F_Prenotazione_OrdinaperCliente"));
    stato.varie.OrdinaPerInserimento = variabili.LeggiVariabileBoolean(QStringLiteral("F_Prenotazione_OrdinaperInserimento"));
    // Bookings need one of the two orders, so by client is the default when neither is stored.
    if (!stato.varie.OrdinaPerCliente && !stato.varie.OrdinaPerInserimento)
        stato.varie.OrdinaPerCliente = true;
    // The beach switch is in the menu now: its last state is kept for the archive.
    AbilitaGestioneSpiaggia->setChecked(variabili.LeggiVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia")));

    avviaControlloOra();

    // Services are optional callbacks: one that is not set is skipped, here and below.
    if (stato.configurazione.SkyAbilitato && m_ctx.services.CheckOutAutomaticoSky)
        m_ctx.services.CheckOutAutomaticoSky();
    if (m_ctx.services.ControllaSalvataggioAutomatico)
        m_ctx.services.ControllaSalvataggioAutomatico();

    const double stile = variabili.LeggiVariabileNumerica(QString::fromLatin1(DoorStyle::OptionName));
    // Only 1 and 2 change the door style; another stored value leaves the menu's marks and
    // pictures as they were built.
    if (stile == 1 || stile == 2) {
        const DoorStyle::Style style = DoorStyle::fromStored(stile);
        M_Classico->setChecked(style == DoorStyle::Style::PorteClassiche);
        M_Simbolo->setChecked(style == DoorStyle::Style::Simboli);
        M_Moderno->setChecked(false);
        CaricaGrafica();
    }

    if (m_ctx.services.CaricaAliquoteIva)
        m_ctx.services.CaricaAliquoteIva();
    if (m_ctx.services.CaricaTabellaProvince)
        m_ctx.services.CaricaTabellaProvince();

    m_caricamentoInCorso = false;
}

// Runs after the current load has returned, because it unloads this very window. The text is
// captured by value, and the registry and context by reference, so nothing in the lambda depends
// on the window. The login appears only if the window really was unloaded.
void Avvio::tornaAllAccesso(const QString &testo)
{
    ui::FormRegistry &forms = m_ctx.forms;
    StartUpContext &ctx = m_ctx;
    QTimer::singleShot(0, &forms, [&forms, &ctx, testo] {
        ctx.dialogs.message(testo, Buttons::Ok, Icon::Critical);
        if (forms.unload<Avvio>())
            forms.show<F_AvvioSelezioneUtente>();
    });
}

// Reads the settings and the configured printers into the shared state before the lookup works on
// that state. A printer list supplied by the context takes the place of the system's own.
void Avvio::caricaConfigurazione()
{
    auto &stato = m_ctx.stato;
    shared::ConfigurationLoader loader(stato, m_ctx.errori, &m_ctx.MultiAzienda);
    loader.CaricaConfigurazioni();
    loader.LeggiStampantiConfigurate();
    shared::PrintersLookup printers(stato, m_ctx.printers ? m_ctx.printers() : reports::Printers::system());
    stato.stampanti.StampanteDocsTrovata = printers.TrovaStampanteDocs();
    stato.stampanti.StampanteDocumentiTrovata = printers.TrovaStampanteDocumenti();
    printers.TrovaStampantePdf(); // always found: the PDF printer is our own
}

// Runs each time the window becomes active: reopens the archive, then brings the board, the Sky
// timer, the layout and the permissions up to date. In add-room mode it stops early, after setting
// the company and redrawing.
void Avvio::Form_Activate()
{
    auto &stato = m_ctx.stato;
    QDir::setCurrent(m_ctx.programFolder);
    try {
        apriDbAvvio();
    } catch (const db::DbError &) {
        chiudiDbAvvio(); // the next command that reads the archive reports it
    }

    // Returning here leaves the Sky timer, the layout and the first-activation mark untouched
    // while a room is being picked.
    if (stato.consegne.ModalitaAggiuntaCamera) {
        AbilitaDisabilita(QStringLiteral("abilita aggiuntacamere"));
        if (m_ctx.MultiAzienda) {
            CodiceAzienda->setEditText(m_ctx.AziendaSelezionata);
            Aggiorna_Click();
        }
        return;
    }

    // The visibility is settled before PosizionaPulsanti and SettaPermessiUtente run further down.
    mListinoSpiaggia->setVisible(AbilitaGestioneSpiaggia->isChecked());
    CSpiaggia->setVisible(AbilitaGestioneSpiaggia->isChecked());

    if (!m_primaAttivazione) {
        // Form_Deactivate lowers this flag, so on coming back it is up only if something raised it
        // in the meantime; without that the board is not redrawn.
        if (stato.richieste.AvvioDaAggiornare) {
            if (m_ctx.MultiAzienda)
                CaricaComboMultiAzienda();
            Aggiorna_Click();
        } else {
            stato.richieste.AvvioDaAggiornare = true;
        }
    }

    // Both settings are required. Starting a timer that already runs begins its interval again, so
    // each activation restarts the wait.
    const bool sky = stato.configurazione.SkyAbilitato && stato.configurazione.ProceduraAutomaticaSky;
    if (sky)
        TimerSky->start();
    else
        TimerSky->stop();

    if (stato.richieste.AvvioDaRidimensionare) {
        Ridimensiona();
        stato.richieste.AvvioDaRidimensionare = false;
    }
    if (m_ctx.MultiAzienda)
        CaricaComboMultiAzienda();
    PosizionaPulsanti();
    SettaPermessiUtente();

    // Tests the first-activation mark, so the mark may be lowered only after this line; later
    // activations of the same window do not start the check again.
    if (!stato.configurazione.DisabilitaControlloAggiornamenti && m_primaAttivazione)
        TimerControllaAggiornamentiOnLine->start();
    m_primaAttivazione = false;
    ControllaImpostazioniCentralino();
}

// Undoes what must not outlast the window's active state: add-room mode and the Sky timer.
// Lowering the redraw flag last lets the next Form_Activate see whether a redraw was requested
// since.
void Avvio::Form_Deactivate()
{
    AbilitaDisabilita(QStringLiteral("disabilita aggiuntacamere"));
    m_ctx.stato.consegne.ModalitaAggiuntaCamera = false;
    TimerSky->stop();
    m_ctx.stato.richieste.AvvioDaAggiornare = false;
}

void Avvio::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // Other ways of unloading, such as the registry's unload, pass without a question here;
    // otherwise the reload and the change of user would end the program.
    if (mode == UnloadMode::ControlMenu) {
        Fine_Click(); // the close box ends the program as "FINE" does
        cancel = true; // ended, or the operator went back to a form with unsaved changes
    }
}

void Avvio::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    // The menu bar is placed by hand, and Client gets the remaining height. This has to precede
    // Form_Resize, which lays out the contents.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    Client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    Form_Resize();
}

void Avvio::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    // Records the minimised state even if no resize event comes with it, so that Form_Resize
    // recognises the later restore.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_statoFinestraPrecedente = 1;
}

void Avvio::Form_Resize()
{
    // The states are 0 normal, 1 minimised and 2 maximised. Going from 0 to 2 lays out and redraws
    // the board; going from 1 to 2 or from 1 to 0 only records the new state.
    const int stato = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    const int precedente = m_statoFinestraPrecedente;
    // Minimising and restoring from minimised leave the board as it is.
    if (stato == precedente || (stato == 2 && precedente == 0) || (stato == 0 && precedente == 2)) {
        Ridimensiona();
        Aggiorna_Click();
    }
    // Stored after the comparison and in every case, since the next resize is judged against it.
    m_statoFinestraPrecedente = stato;
}

void Avvio::Form_Click()
{
    tabellone->SegnaClick(0, 0);
    NascondiSelezionaData();
    ChiudiMenu();
}

// Unlike a click on the window's background, one on the toolbar leaves the command panel open.
void Avvio::Frame1_Click()
{
    tabellone->SegnaClick(0, 0);
    NascondiSelezionaData();
}

void Avvio::clearHover()
{
    // The board empties NumCameraSel and hides the information panel 200 ms later.
    tabellone->clearHover();
}

void Avvio::mousePressEvent(QMouseEvent *event)
{
    // Handled before the base class, so open pickers and the command panel close first.
    Form_Click();
    Form::mousePressEvent(event);
}

void Avvio::mouseMoveEvent(QMouseEvent *event)
{
    clearHover();
    Form::mouseMoveEvent(event);
}

void Avvio::Fine_Click()
{
    // Each open form with unsaved changes asks its own question first; "Annulla" goes back to it.
    if (!m_ctx.forms.confirmUnsavedChanges(this))
        return;
    // Reached only when no form has held the operator back, so a cancelled exit keeps the archive
    // open.
    chiudiDbAvvio();
    m_ctx.dialogs.exitProgram(0);
}

void Avvio::mFine_Click()
{
    if (m_ctx.dialogs.message(QStringLiteral("Terminare la sesione di lavoro?"), Buttons::YesNo) == Answer::No)
        return;
    if (m_ctx.forms.confirmUnsavedChanges(this))
        m_ctx.dialogs.exitProgram(0);
}

void Avvio::mCambiaUtente_Click()
{
    // The session ends with the user: every window of it closes first, each after its own
    // question about unsaved work ("Annulla" keeps the session), so that none is left to write
    // with the rights of the user who left; then nobody is logged in until the next "Accedi".
    ui::FormRegistry &forms = m_ctx.forms;
    // All questions are asked before the first window closes, so a refusal at that stage leaves
    // every window in place. The second call can still refuse, and the session then goes on too.
    if (!forms.confirmUnsavedChanges(this) || !forms.unloadAll(this))
        return;
    chiudiDbAvvio();
    // This may destroy the window, which is why the registry was taken into a local reference:
    // after this call no member may be used.
    if (!unloadForm())
        return;
    forms.show<F_AvvioSelezioneUtente>(); // its load ends the session
}

} // namespace vm::frontdesk
