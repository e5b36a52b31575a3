// The configuration form's tab "Database": the manual backup, the compaction, the archive's place
// and its creation.
#include "settings/forms/F_Configurazioni.h"

#include "settings/BackupArchivio.h"
#include "settings/CompattazioneArchivio.h"
#include "settings/forms/BackupManuale.h"
#include "settings/forms/LavoroConProgresso.h"
#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SettingsContext.h"

#include "frontdesk/StartUpArchive.h"
#include "frontdesk/StartUpLocation.h"

#include "db/ArchiveFile.h"
#include "db/DbError.h"
#include "shared/FileECartelle.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vm::settings {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

// Runs once per form, after the tab's widgets exist: every connect reads a pointer from database,
// and a second run would add the connections again, so that one click fired its handler twice.
void F_Configurazioni::collegaDatabase()
{
    connect(database->Backup, &QPushButton::clicked, this, &F_Configurazioni::Backup_Click);
    connect(database->Command3, &QPushButton::clicked, this, &F_Configurazioni::Command3_Click);
    connect(database->Command2, &QPushButton::clicked, this, &F_Configurazioni::Command2_Click);
    connect(database->Command6, &QPushButton::clicked, this, &F_Configurazioni::Command6_Click);
    connect(database->Command10, &QPushButton::clicked, this, &F_Configurazioni::Command10_Click);
    connect(database->Command21, &QPushButton::clicked, this, &F_Configurazioni::Command21_Click);
    connect(database->Command9, &QPushButton::clicked, this, &F_Configurazioni::Command9_Click);
    connect(database->Command7, &QPushButton::clicked, this, &F_Configurazioni::Command7_Click);
    connect(database->List1, &QListWidget::itemClicked, this, &F_Configurazioni::List1_Click);
    connect(database->RipristinaDb, &QPushButton::clicked, this, &F_Configurazioni::RipristinaDb_Click);
    connect(database->Command12, &QPushButton::clicked, this, &F_Configurazioni::Command12_Click);
}

void F_Configurazioni::Command12_Click()
{
    // TrasformaInMaiuscole is a hook of the context that may be unset, and then the button does
    // nothing. The lambda handed to it writes the number of rows it receives into Contatore, over
    // the earlier one.
    if (m_ctx.TrasformaInMaiuscole)
        m_ctx.TrasformaInMaiuscole([this](int righe) { database->Contatore->setText(QString::number(righe)); });
}

void F_Configurazioni::Backup_Click()
{
    // The running flag is tested first, so a click that arrives while another job works returns
    // before the permission check.
    if (m_inCorso || !shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    const QString cartella = database->PercorsoBackup->text();
    if (m_ctx.dialogs.message(QStringLiteral("Eseguo il salvataggio archivio in: ") + QStringLiteral("\n\r") + cartella,
                              Buttons::YesNo, Icon::Information)
        != Answer::Yes)
        return;
    // Raised after the questions and held while the copy runs: Command3_Click, RipristinaDb_Click,
    // Command4_Click and Command1_Click return at once while it is up, so none of them starts in
    // the middle.
    m_inCorso = true;
    const bool eseguito = BackupManuale::esegui(m_ctx, this, cartella);
    m_inCorso = false;
    if (eseguito)
        m_ctx.dialogs.message(QStringLiteral("Backup Eseguito"), Buttons::Ok, Icon::Information);
}

void F_Configurazioni::Command3_Click()
{
    if (m_inCorso || !shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    // Two confirmations in a row, a typed word and then a Yes. The word is compared exactly:
    // "confermo" goes on, while "Confermo" or a trailing space ends the handler without a message.
    const std::optional<QString> risposta = m_ctx.dialogs.inputBox(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DIGITARE: confermo"));
    if (!risposta || *risposta != QLatin1String("confermo"))
        return;
    if (m_ctx.dialogs.message(QStringLiteral("CONFERMI L'OTTIMIZZAZIONE DEL DATABASE?"), Buttons::YesNo, Icon::Question)
        != Answer::Yes)
        return;
    const QString &archivio = m_ctx.stato.programma.PercorsoArchivio;
    m_inCorso = true;
    // The text is gathered inside the block and shown after it, so that clessidra is destroyed
    // before a message box waits for the operator. It stays empty when the work throws nothing.
    QString errore;
    {
        const ui::BusyCursor clessidra;
        try {
            LavoroConProgresso::esegui(this, QStringLiteral("Ottimizzazione archivio in corso..."),
                                       [&archivio](const db::ArchiveFile::Progress &p) { CompattazioneArchivio::esegui(archivio, p); });
        } catch (const db::DbError &e) {
            // The compacted file takes the archive's place: the work tests that no program, nor a
            // connection of this one, has it open, and holds it to the end.
            if (e.number() == db::err::FileInUse)
                errore = QStringLiteral("Attenzione, il DataBase risulta occupato!") + QStringLiteral("\r\n")
                         + QStringLiteral("Chiudere la finestra delle configurazioni e ritentare l'operazione.");
            else
                errore = e.number() == db::err::Locked
                             ? QStringLiteral("ATTENZIONE!   Ottimizzazione Impossibile.     La base-dati è occupata da un'altra applicazione.")
                             : e.description();
        }
    }
    m_inCorso = false;
    if (!errore.isEmpty())
        m_ctx.dialogs.message(errore, Buttons::Ok, Icon::Critical);
    else
        m_ctx.dialogs.message(QStringLiteral("Ottimizzazione conclusa"), Buttons::Ok, Icon::Information);
}

// Runs CreaDB with the paths held in the program's state and returns an empty text on success, the
// failure's text otherwise. It shows nothing itself: Command2_Click writes the outcome on the tab,
// while the restore shows the text after the form is unloaded.
QString F_Configurazioni::creaArchivio()
{
    const auto &p = m_ctx.stato.programma;
    const archive::ArchiveBuildResult esito =
        frontdesk::StartUpArchive::CreaDB({p.PercorsoArchivio, p.PercorsoArchivioSky, p.PercorsoProgramma, cartellaDocumenti()},
                                          m_ctx.errori);
    return esito.succeeded() ? QString() : frontdesk::StartUpArchive::creationFailureText(esito);
}

void F_Configurazioni::Command2_Click()
{
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    for (QPushButton *b : {database->Command2, Command1, Command4})
        b->setEnabled(false);
    // The earlier value is kept and put back rather than cleared: if the flag was already up, it
    // is still up after the creation, and the job that raised it stays marked as running.
    const bool eraInCorso = std::exchange(m_inCorso, true);
    const QString mancato = creaArchivio();
    m_inCorso = eraInCorso;
    for (QPushButton *b : {database->Command2, Command1, Command4})
        b->setEnabled(true);
    database->StatoCreazione->setText(mancato.isEmpty() ? QStringLiteral("CREAZIONE COMPLETATA CON SUCCESSO")
                                                        : QStringLiteral("CREAZIONE NON COMPLETATA"));
    if (!mancato.isEmpty())
        m_ctx.dialogs.message(mancato, Buttons::Ok, Icon::Critical);
}

void F_Configurazioni::Command6_Click()
{
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    // The path file is written first, from BackupNew. The creation that follows reads
    // PercorsoArchivio from the program's state, which this handler leaves as it was. The result
    // of the write is kept so that its message comes after the creation's own.
    const bool scritto = CreaFilePercorso();
    Command2_Click();
    if (scritto)
        m_ctx.dialogs.message(QStringLiteral("Riavviare il programma!"), Buttons::Ok);
    else
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il percorso dell'archivio non è stato salvato nel file Percorso.txt."),
                              Buttons::Ok, Icon::Exclamation);
}

void F_Configurazioni::Command10_Click()
{
    // Set before the call, because CreaFilePercorso takes the path from this box.
    database->BackupNew->setText(frontdesk::StartUpLocation::defaultArchive(cartellaDocumenti()));
    Command6_Click();
}

void F_Configurazioni::Command21_Click()
{
    const QString scelto = m_ctx.dialogs.openFile(QStringLiteral("Find Source File"), QStringLiteral("dBase Files (*.mdb)|*.mdb"));
    // A file dialog may move the process's current folder, so it is set to the program's folder
    // again, also after a cancelled choice; relative paths then resolve from there.
    QDir::setCurrent(m_ctx.stato.programma.PercorsoProgramma);
    if (!scelto.isEmpty())
        database->BackupNew->setText(scelto);
}

} // namespace vm::settings
