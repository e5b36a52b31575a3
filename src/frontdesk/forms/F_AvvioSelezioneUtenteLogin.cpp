// The login half of the start-up form: the user list, the stored password, the administrator's
// buttons, the keys and the login itself.
#include "frontdesk/forms/Avvio.h"
#include "frontdesk/forms/F_AvvioSelezioneUtente.h"

#include "frontdesk/LoginUsers.h"
#include "frontdesk/StartUpFiles.h"
#include "frontdesk/StartUpUpdater.h"
#include "frontdesk/UserPermissions.h"

#include "core/Paths.h"
#include "shared/ConfigurationLoader.h"
#include "shared/FileECartelle.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::frontdesk {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

QString passwordStyle(bool shown)
{
    // 16751001 when the box is in use, 12632256 when it is not.
    return QStringLiteral("lineedit-password-character: 42; background-color: ")
           + (shown ? QStringLiteral("rgb(153, 153, 255);") : QStringLiteral("rgb(192, 192, 192);"));
}

} // namespace

void F_AvvioSelezioneUtente::CaricaUtenteSelezionato()
{
    Utente->setEditText(StartUpFiles::readLine(StartUpFiles::utenteFile(m_ctx.programFolder)).value_or(QString()));
}

void F_AvvioSelezioneUtente::CaricaUtenti()
{
    const LoginUsers users(m_ctx.stato.programma.PercorsoArchivio, m_ctx.errori);
    const LoginUsers::Elenco elenco = users.CaricaUtenti(Utente->currentText());
    Utente->clear();
    Utente->addItems(elenco.nomi);
    const qsizetype at = elenco.nomi.indexOf(elenco.mostrato);
    if (at >= 0)
        Utente->setCurrentIndex(int(at));
    Utente->setEditText(elenco.mostrato);
    Utente->lineEdit()->setCursorPosition(0);
    if (!elenco.errore.isEmpty())
        m_ctx.dialogs.message(LoginUsers::message(LoginUsers::Esito::Illeggibile, elenco.errore), Buttons::Ok, Icon::Critical);
}

void F_AvvioSelezioneUtente::SalvaUtenteSelezionato()
{
    StartUpFiles::writeLine(StartUpFiles::utenteFile(m_ctx.programFolder), Utente->currentText());
}

void F_AvvioSelezioneUtente::LeggiPasswordUtente()
{
    TMPPassword->clear();
    Password->clear();
    const LoginUsers users(m_ctx.stato.programma.PercorsoArchivio, m_ctx.errori);
    m_passwordUtente = users.LeggiPasswordUtente(Utente->currentText());
    // The stored value itself stays out of every control: the box only tells whether there is one.
    // One that cannot be read shows the box as well, and nothing typed matches it.
    if (!m_passwordUtente || !m_passwordUtente->isEmpty())
        TMPPassword->setText(QStringLiteral("*"));
}

void F_AvvioSelezioneUtente::TMPPassword_Change()
{
    const bool shown = !TMPPassword->text().isEmpty();
    Password->setVisible(shown);
    Password->setEnabled(shown);
    Password->setStyleSheet(passwordStyle(shown));
    LabelPwd->setVisible(shown);
}

void F_AvvioSelezioneUtente::Password_Change()
{
    // The hash is checked on Enter or "Accedi", not at every key.
    m_passwordVerificata = false;
    ControllaSeAmministratore();
}

void F_AvvioSelezioneUtente::rileggiPassword()
{
    // Another workstation may have set or changed it since the name was shown; the typing stays.
    const LoginUsers users(m_ctx.stato.programma.PercorsoArchivio, m_ctx.errori);
    m_passwordUtente = users.LeggiPasswordUtente(Utente->currentText());
    TMPPassword->setText(!m_passwordUtente || !m_passwordUtente->isEmpty() ? QStringLiteral("*") : QString());
    m_passwordVerificata = LoginUsers::passwordMatches(m_passwordUtente, Password->text());
    ControllaSeAmministratore();
}

void F_AvvioSelezioneUtente::confermaPassword()
{
    rileggiPassword();
}

bool F_AvvioSelezioneUtente::amministratoreConfermato()
{
    if (m_erroreAvvio || m_archivioNonCorretto)
        return true; // the archive is not reached: anyone chooses another
    rileggiPassword();
    if (Impostazioni->isEnabled())
        return true;
    if (UserPermissions::isAdministrator(Utente->currentText()) && m_passwordUtente) {
        m_ctx.dialogs.message(LoginUsers::message(LoginUsers::Esito::PasswordErrata), Buttons::Ok, Icon::Critical);
        Password->setFocus();
        Password->selectAll();
    }
    return false;
}

void F_AvvioSelezioneUtente::ControllaSeAmministratore()
{
    bool matches = false;
    if (m_passwordUtente)
        matches = m_passwordUtente->isEmpty() ? Password->text().isEmpty() : m_passwordVerificata;
    const bool enable = UserPermissions::isAdministrator(Utente->currentText()) && matches;
    Impostazioni->setEnabled(enable);
    AggiornamentoOnLine->setEnabled(enable);
    if (m_erroreAvvio)
        return; // the archive is not reached: anyone chooses another
    // The archive section is the administrator's: it closes for another name, or a password that
    // no longer matches, and its commands with it.
    Command2->setEnabled(enable);
    Command3->setEnabled(enable);
    if (!enable && m_altezza == AltezzaArchivio)
        setAltezza(AltezzaChiusa);
}

void F_AvvioSelezioneUtente::Utente_Click()
{
    LeggiPasswordUtente();
    SalvaUtenteSelezionato(); // remembered at once, before any login
    ControllaSeAmministratore();
}

void F_AvvioSelezioneUtente::Accedi_Click()
{
    const QString nome = Utente->currentText();
    const LoginUsers users(m_ctx.stato.programma.PercorsoArchivio, m_ctx.errori);
    // The password compared is the one stored now, not the one read when the name was chosen.
    QString errore;
    const LoginUsers::Esito esito = users.Accedi(nome, Password->text(), m_ctx.stato, &errore);
    if (esito != LoginUsers::Esito::Ok) {
        m_ctx.dialogs.message(LoginUsers::message(esito, errore), Buttons::Ok, Icon::Critical);
        if (esito == LoginUsers::Esito::PasswordErrata) {
            Password->setFocus();
            Password->selectAll();
        }
        return;
    }
    m_ctx.avvioRicostruito = false; // each login may rebuild a missing archive once
    ui::FormRegistry &forms = m_ctx.forms;
    forms.show<Avvio>();
    unloadForm();
}

void F_AvvioSelezioneUtente::Command1_Click()
{
    fine();
}

void F_AvvioSelezioneUtente::fine()
{
    m_ctx.dialogs.exitProgram(0);
}

void F_AvvioSelezioneUtente::AggiornamentoOnLine_Click()
{
    if (!amministratoreConfermato())
        return;
    Accedi->setFocus();
    auto &dialogs = m_ctx.dialogs;
    if (dialogs.message(QStringLiteral("Controllare la presenza di aggiornamenti?"), Buttons::YesNo, Icon::Question)
        != Answer::Yes)
        return;
    auto &programma = m_ctx.stato.programma;
    // A backup is offered only for an update that can run, for an archive of this computer, and
    // only where a backup can be made.
    if (StartUpUpdater::available(m_ctx.programFolder) && !core::Paths::isNetworkPath(programma.PercorsoArchivio)
        && m_ctx.services.BackupAutomatico) {
        const Answer answer = dialogs.message(QStringLiteral("Effettuare un backup dei dati prima di procedere?"),
                                              Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes) {
            // Before the main window the settings are not loaded yet: the backup needs its folder.
            shared::ConfigurationLoader(m_ctx.stato, m_ctx.errori).CaricaConfigurazioni();
            const EsitoBackup esito = m_ctx.services.BackupAutomatico();
            dialogs.message(esito.messaggio(QStringLiteral("Procedura di Backup Effettuata")), Buttons::Ok,
                            esito.stato == EsitoBackup::Stato::NonEseguito ? Icon::Exclamation : Icon::Information);
        }
    }
    if (programma.CartellaCondivisa.isEmpty())
        programma.CartellaCondivisa = m_ctx.sharedFolder;
    shared::ScriviProgrammaInf(m_ctx.stato, programma.VersioneProgramma);
    if (!StartUpUpdater::launch(m_ctx.programFolder, programma.CartellaCondivisa))
        dialogs.message(QString::fromLatin1(StartUpUpdater::NotAvailable), Buttons::Ok, Icon::Exclamation);
}

void F_AvvioSelezioneUtente::by_Click()
{
    QFont font = by->font();
    font.setUnderline(false);
    by->setFont(font);
    m_ctx.commands.open(QStringLiteral("info"));
}

void F_AvvioSelezioneUtente::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(cancel);
    if (mode == UnloadMode::ControlMenu)
        fine(); // the close box ends the program, as "Esci" does
}

bool F_AvvioSelezioneUtente::gestisciTasto(QObject *watched, QKeyEvent *key)
{
    const int code = key->key();
    if (code == Qt::Key_Escape) {
        fine();
        return true;
    }
    if (watched == Utente || watched == Utente->lineEdit()) {
        if (code == Qt::Key_Up || code == Qt::Key_Down) {
            const int next = Utente->currentIndex() + (code == Qt::Key_Up ? -1 : 1);
            if (next >= 0 && next < Utente->count()) {
                Utente->setCurrentIndex(next);
                Utente_Click();
            }
            return true;
        }
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            if (!TMPPassword->text().isEmpty())
                Password->setFocus();
            else if (Accedi->isEnabled())
                Accedi_Click();
            return true;
        }
        // Nothing can be typed into the name box; the focus still moves on.
        return code != Qt::Key_Tab && code != Qt::Key_Backtab;
    }
    if (watched == Password && (code == Qt::Key_Return || code == Qt::Key_Enter)) {
        confermaPassword();
        if (Accedi->isEnabled())
            Accedi_Click();
        return true;
    }
    return false;
}

bool F_AvvioSelezioneUtente::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != by)
        return gestisciTasto(watched, static_cast<QKeyEvent *>(event));
    if (watched == by) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            QFont font = by->font();
            font.setUnderline(true);
            by->setFont(font);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            by_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void F_AvvioSelezioneUtente::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        fine();
        return;
    }
    Form::keyPressEvent(event);
}

void F_AvvioSelezioneUtente::mouseMoveEvent(QMouseEvent *event)
{
    QFont font = by->font();
    if (font.underline()) {
        font.setUnderline(false);
        by->setFont(font);
    }
    Form::mouseMoveEvent(event);
}

} // namespace vm::frontdesk
