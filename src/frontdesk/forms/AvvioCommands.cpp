// The main window's commands: menus, toolbar, command panel, company filter, door styles, beach
// switch, pay-TV exchange and the update button.
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/MainCommands.h"
#include "frontdesk/MainTimers.h"
#include "frontdesk/MainWindowPermissions.h"
#include "frontdesk/StartUpUpdater.h"
#include "frontdesk/UserPermissions.h"

#include "core/Paths.h"
#include "core/Processes.h"
#include "shared/FileECartelle.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "ui/BusyCursor.h"
#include "ui/DatePicker.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace vm::frontdesk {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

constexpr int SkyIdle = 0xC8D0D4; // &H00C8D0D4&: RGB(212, 208, 200)
constexpr int SkyBusy = 0x6363FC; // &H006363FC&: RGB(252, 99, 99)

// The colours keep red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// order. For SkyIdle, 0xC8D0D4, the low byte 0xD4 gives 212, the middle 0xD0 gives 208 and the top
// 0xC8 gives 200. Blue is shifted without a mask, so a colour passed here must not exceed
// 0xFFFFFF.
QString skyStyle(int colour)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg(colour >> 16);
}

} // namespace

// Binds the command table to the controls by object name, then wires the controls that have
// handlers of their own. It needs the widgets to exist and be named already, and must run once per
// window: a second run would make each click act twice.
void Avvio::connectCommands()
{
    for (const MainCommands::Command &c : MainCommands::all()) {
        const QString name = QString::fromLatin1(c.control);
        // These three are connected further down; connecting them here too would run two handlers
        // for one click.
        if (name == QLatin1String("mConfigurazioniCamere") || name == QLatin1String("mRaggruppaPrenotazioni")
            || name == QLatin1String("Command14"))
            continue; // handlers of their own
        // An action is looked for before a button of the same name. A table entry that matches
        // neither is passed over silently.
        if (auto *action = findChild<QAction *>(name))
            connect(action, &QAction::triggered, this, [this, name] { apriComando(name); });
        else if (auto *button = findChild<QAbstractButton *>(name))
            connect(button, &QAbstractButton::clicked, this, [this, name] { apriComando(name); });
    }
    connect(mConfigurazioniCamere, &QAction::triggered, this, &Avvio::mConfigurazioniCamere_Click);
    connect(mRaggruppaPrenotazioni, &QAction::triggered, this, &Avvio::mRaggruppaPrenotazioni_Click);
    connect(mCambiaUtente, &QAction::triggered, this, &Avvio::mCambiaUtente_Click);
    connect(mFine, &QAction::triggered, this, &Avvio::mFine_Click);
    connect(mConfigurazioniStampe, &QAction::triggered, this, &Avvio::mConfigurazioniStampe_Click);
    connect(mBackup, &QAction::triggered, this, &Avvio::mBackup_Click);
    connect(mOttimizzazioneArchivio, &QAction::triggered, this, &Avvio::mOttimizzazioneArchivio_Click);
    connect(mOttimizzazioneDatabase, &QAction::triggered, this, &Avvio::mOttimizzazioneDatabase_Click);
    connect(mAssistenzaRemota, &QAction::triggered, this, &Avvio::mAssistenzaRemota_Click);
    connect(M_Moderno, &QAction::triggered, this, [this] { sceltaGrafica(DoorStyle::Style::PorteModerne); });
    connect(M_Classico, &QAction::triggered, this, [this] { sceltaGrafica(DoorStyle::Style::PorteClassiche); });
    connect(M_Simbolo, &QAction::triggered, this, [this] { sceltaGrafica(DoorStyle::Style::Simboli); });
    connect(AbilitaGestioneSpiaggia, &QAction::triggered, this, &Avvio::AbilitaGestioneSpiaggia_Click);
    connect(Fine, &QToolButton::clicked, this, &Avvio::Fine_Click);
    connect(AggiornamentoOnLine, &QToolButton::clicked, this, &Avvio::AggiornamentoOnLine_Click);
    connect(PulsanteAggiornaSky, &QPushButton::clicked, this, &Avvio::PulsanteAggiornaSky_Click);
    connect(Command14, &QToolButton::clicked, this, &Avvio::Command14_Click);
    connect(Command16, &QPushButton::clicked, this, &Avvio::Command16_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &Avvio::Aggiorna_Click);
    // Follows the checked state, not the click, so the caption also returns when ChiudiMenu
    // unchecks the button from code.
    connect(Menu, &QPushButton::toggled, this, [this](bool on) { Menu->setText(on ? QString() : QStringLiteral("Menù")); });
    // The activated signal comes from a choice by the user only, so filling the list or setting
    // its text from code starts no refresh.
    connect(CodiceAzienda, &QComboBox::activated, this, &Avvio::Aggiorna_Click);
    // The next caption is worked out from the one on display, so the button's text is itself the
    // animation's state. Timer2 is started and stopped by PulsanteAggiornaSky_Click.
    connect(Timer2, &QTimer::timeout, this,
            [this] { PulsanteAggiornaSky->setText(MainTimers::nextExchangeCaption(PulsanteAggiornaSky->text())); });
    connect(TimerSky, &QTimer::timeout, this, &Avvio::TimerSky_Timer);
    connect(TimerControllaAggiornamentiOnLine, &QTimer::timeout, this, &Avvio::TimerControllaAggiornamentiOnLine_Timer);
    connect(TimerCentralino, &QTimer::timeout, this, &Avvio::TimerCentralino_Timer);
    connect(TimerAggiorna, &QTimer::timeout, this, &Avvio::TimerAggiorna_Timer);
    connectPeriodRow();
}

// Decides from the command table, strictest rule first: administrator-only commands, then the two
// booking grouping commands, then the command's own permission flag.
bool Avvio::puoEseguire(const QString &control) const
{
    const MainCommands::Command *c = MainCommands::find(control);
    // A name missing from the table meets no restriction here; apriComando turns such a name away
    // by itself.
    if (!c)
        return true;
    const QString &user = m_ctx.stato.programma.UtenteCorrente;
    if (c->adminOnly)
        return UserPermissions::isAdministrator(user);
    // The same rule makes SettaPermessiUtente hide these two, so what is shown and what can run
    // stay in agreement.
    if (control == QLatin1String("mRaggruppaPrenotazioni") || control == QLatin1String("mUnisciSeparaPrenotazioni"))
        return MainWindowPermissions::mayGroupBookings(user, m_ctx.stato.permessi);
    // A command with no flag is open to every user.
    return !c->flag || MainWindowPermissions::allowed(user, m_ctx.stato.permessi, c->flag);
}

void Avvio::apriComando(const QString &control)
{
    const MainCommands::Command *c = MainCommands::find(control);
    if (!c || !puoEseguire(control))
        return; // a hidden or disabled command that is reached anyway does nothing
    // While PulsanteAggiornaSky_Click has an exchange running, this command is refused. Before the
    // first exchange the property has not been set here, and an unset property reads as false.
    if (control == QLatin1String("Command14") && PulsanteAggiornaSky->property("occupato").toBool())
        return;
    if (control == QLatin1String("mConfigurazioniGenerali") || control == QLatin1String("Command8"))
        chiudiDbAvvio(); // the configuration and the backup work on the archive alone
    switch (c->handOver) {
    // Both cases store just the company, because the two dates go to every form in the open call
    // below. With a single company the stored selection is left as it was.
    case MainCommands::HandOver::Company:
    case MainCommands::HandOver::Period:
        if (m_ctx.MultiAzienda)
            m_ctx.AziendaSelezionata = CodiceAzienda->currentText();
        break;
    case MainCommands::HandOver::WakeUp:
        m_ctx.stato.consegne.CampoFocusSveglie = QStringLiteral("NumeroCamera");
        break;
    case MainCommands::HandOver::None:
        break;
    }
    m_ctx.commands.open(QString::fromLatin1(c->form), {Dal->value(), Al->value()});
    if (c->closesPanel)
        ChiudiMenu();
}

// A user who is not an administrator must pass the password gate at each call, since nothing here
// raises UtenteAmministratore. A missing gate counts as a refusal.
void Avvio::mConfigurazioniCamere_Click()
{
    auto &programma = m_ctx.stato.programma;
    if (!programma.UtenteAmministratore) {
        // The gate ends the program itself where a shut gate does; a gate left shut because the
        // archive is busy elsewhere ends nothing, and no form opens.
        if (!m_ctx.services.VerificaPasswordAmministratore || !m_ctx.services.VerificaPasswordAmministratore())
            return;
        programma.PasswordAmministratoreVerificata = true;
    }
    // After a passed gate this test cannot fail, as the flag was set just above. It matters for an
    // administrator, who skips the gate: without a password already verified the program ends with
    // code 0.
    if (!programma.PasswordAmministratoreVerificata) {
        m_ctx.dialogs.exitProgram(0);
        return;
    }
    m_ctx.commands.open(QStringLiteral("F_ConfiguraGriglia"));
}

void Avvio::mRaggruppaPrenotazioni_Click()
{
    apriComando(QStringLiteral("mRaggruppaPrenotazioni"));
}

void Avvio::mConfigurazioniStampe_Click()
{
    // The layout designer writes the prints of every workstation: the administrator's alone.
    if (!isAdministrator())
        return;
    const auto &programma = m_ctx.stato.programma;
    const QString ini = core::Paths::join(programma.CartellaCondivisa, QStringLiteral("QLConfig.ini"));
    // Both values are written before the designer starts, so they are in place when it runs. They
    // are written even if the program file turns out to be absent and nothing is started.
    shared::ScriviIni(ini, QStringLiteral("Config"), QStringLiteral("Brimvale"), QStringLiteral("Si"));
    shared::ScriviIni(ini, QStringLiteral("Config"), QStringLiteral("Percorso Data Base"), programma.PercorsoArchivio);
    const QString quirendal = core::Paths::companionProgram();
    if (QFileInfo(quirendal).isFile())
        core::Processes::start(quirendal, {}, false, m_ctx.programFolder);
}

void Avvio::mBackup_Click()
{
    if (!isAdministrator() || !m_ctx.services.Backup_Click)
        return;
    // The window's own database is closed before the service runs and reopened afterwards.
    chiudiDbAvvio();
    m_ctx.services.Backup_Click();
    try {
        apriDbAvvio();
    } catch (const db::DbError &) {
        // A failed reopening ends in the closed state instead of a half-open one, and the error
        // goes no further.
        chiudiDbAvvio();
    }
}

void Avvio::mOttimizzazioneArchivio_Click()
{
    if (!isAdministrator() || !m_ctx.services.Command3_Click)
        return;
    // Same sequence as mBackup_Click: close, run the service, reopen, and stay closed if reopening
    // fails.
    chiudiDbAvvio();
    m_ctx.services.Command3_Click();
    try {
        apriDbAvvio();
    } catch (const db::DbError &) {
        chiudiDbAvvio();
    }
}

void Avvio::mOttimizzazioneDatabase_Click()
{
    // The purge deletes bookings and documents before a date: the administrator's alone.
    if (!isAdministrator() || !m_ctx.services.mOttimizzazioneDatabase_Click)
        return;
    // The board is refreshed only when the service returns true.
    if (m_ctx.services.mOttimizzazioneDatabase_Click())
        Aggiorna_Click();
}

void Avvio::mAssistenzaRemota_Click()
{
    if (!m_ctx.assistenzaRemota.isEmpty())
        core::Processes::openUrl(m_ctx.assistenzaRemota);
}

// Also reached from a click on LabelAggiornamenti through eventFilter, so the administrator check
// is made here and not left to the button's state.
void Avvio::AggiornamentoOnLine_Click()
{
    if (!isAdministrator())
        return;
    auto &dialogs = m_ctx.dialogs;
    const auto &programma = m_ctx.stato.programma;
    if (!StartUpUpdater::available(m_ctx.programFolder)) {
        Fine->setFocus();
        dialogs.message(QString::fromLatin1(StartUpUpdater::NotAvailable), Buttons::Ok, Icon::Exclamation);
        ChiudiMenu();
        return;
    }
    // The backup is offered only when the archive path is not a network one and the service
    // exists. Answering No skips just the backup; the launch still follows.
    if (!core::Paths::isNetworkPath(programma.PercorsoArchivio) && m_ctx.services.BackupAutomatico) {
        if (dialogs.message(QStringLiteral("Effettuare un backup dei dati prima di eseguire l'aggiornamento?"),
                            Buttons::YesNo, Icon::Question)
            == Answer::Yes) {
            const EsitoBackup esito = m_ctx.services.BackupAutomatico();
            dialogs.message(esito.messaggio(QStringLiteral("Backup Effettuato")), Buttons::Ok,
                            esito.stato == EsitoBackup::Stato::NonEseguito ? Icon::Exclamation : Icon::Information);
        }
    }
    Fine->setFocus();
    if (!StartUpUpdater::launch(m_ctx.programFolder, programma.CartellaCondivisa))
        dialogs.message(QString::fromLatin1(StartUpUpdater::NotAvailable), Buttons::Ok, Icon::Exclamation);
    ChiudiMenu();
}

void Avvio::PulsanteAggiornaSky_Click()
{
    if (!isAdministrator() || !m_ctx.services.EseguiOperazioneSky)
        return;
    if (PulsanteAggiornaSky->property("occupato").toBool())
        return; // an exchange is running: the busy colour refuses a second one
    // The exchange lets events run, so this timer keeps changing the caption while the call below
    // has not yet returned.
    Timer2->start();
    {
        const ui::BusyCursor busy;
        // This property, not the colour, is what the guards here and in apriComando read. It must
        // be set before the exchange, because clicks can arrive during it.
        PulsanteAggiornaSky->setProperty("occupato", true);
        PulsanteAggiornaSky->setStyleSheet(skyStyle(SkyBusy));
        // The exchange waits for its client with events running: a logout meanwhile unloads
        // this window, which then is no more to be set back.
        const QPointer<Avvio> finestra(this);
        // The pointer is a local variable and becomes null if the window is destroyed during this
        // call. After that no member may be touched, hence the return before the button is
        // restored.
        m_ctx.services.EseguiOperazioneSky(QString(), QString());
        if (!finestra)
            return;
    }
    // No events are processed between here and the stop, so a timer tick cannot overwrite the
    // restored caption.
    PulsanteAggiornaSky->setText(QString::fromLatin1(MainTimers::CaptionAggiornaSky));
    Timer2->stop();
    PulsanteAggiornaSky->setProperty("occupato", false);
    PulsanteAggiornaSky->setStyleSheet(skyStyle(SkyIdle));
}

// Passing through apriComando applies both the permission check and the refusal during an
// exchange.
void Avvio::Command14_Click()
{
    apriComando(QStringLiteral("Command14"));
}

void Avvio::Command16_Click()
{
    // Setting the text from code does not emit activated, so the refresh has to be called
    // explicitly.
    CodiceAzienda->setEditText(QString());
    Aggiorna_Click();
}

void Avvio::ChiudiMenu()
{
    FrameMenu->hide();
    Ombra->hide();
    // Unchecking emits toggled, which puts the caption back.
    Menu->setChecked(false);
}

// Called by eventFilter through a zero-delay timer after the mouse release, when the toggle has
// already changed and isChecked gives the new state.
void Avvio::Menu_MouseUp()
{
    // Only the mouse opens and closes the panel.
    FrameMenu->setVisible(Menu->isChecked());
    Ombra->setVisible(Menu->isChecked());
    if (Menu->isChecked()) {
        // The shadow is raised first so that the panel ends up above it.
        Ombra->raise();
        FrameMenu->raise();
    }
}

void Avvio::sceltaGrafica(DoorStyle::Style style)
{
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileNumerica(QString::fromLatin1(DoorStyle::OptionName), DoorStyle::storedValue(style));
    // All three marks are set by hand, which also restores the mark if the user clicks the style
    // already in use. setChecked does not emit triggered, so this method is not entered again.
    M_Moderno->setChecked(style == DoorStyle::Style::PorteModerne);
    M_Classico->setChecked(style == DoorStyle::Style::PorteClassiche);
    M_Simbolo->setChecked(style == DoorStyle::Style::Simboli);
    CaricaGrafica();
    Aggiorna_Click();
}


void Avvio::AbilitaGestioneSpiaggia_Click()
{
    // The action has already turned its check mark over.
    const bool on = AbilitaGestioneSpiaggia->isChecked();
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia"), on);
    // The beach commands follow the switch at once, not at the window's next activation.
    mListinoSpiaggia->setVisible(on);
    // Must come before PosizionaPulsanti, whose layout reads whether CSpiaggia is hidden; in the
    // other order the toolbar would be placed for the previous state.
    CSpiaggia->setVisible(on);
    PosizionaPulsanti();
}

} // namespace vm::frontdesk
