// The configuration form's restore of a backup ("RIPRISTINO BACKUP ARCHIVI").
#include "settings/forms/F_Configurazioni.h"

#include "settings/RipristinoBackup.h"
#include "settings/forms/LavoroConProgresso.h"
#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SettingsContext.h"

#include "frontdesk/forms/Avvio.h"

#include "core/Paths.h"
#include "db/ArchiveFile.h"
#include "db/DbError.h"
#include "shared/FileECartelle.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

namespace vm::settings {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

void F_Configurazioni::Command9_Click()
{
    // No value and an empty list are different answers: without a value the notice appears and the
    // old entries stay, while an empty list hides the notice and leaves List1 empty.
    const std::optional<QList<RipristinoBackup::Voce>> voci = RipristinoBackup::elenco(database->PercorsoArchivio->text());
    if (!voci) {
        database->InfoCartellaBackup->show(); // the list keeps what it showed
        return;
    }
    database->InfoCartellaBackup->hide();
    database->List1->clear();
    for (const RipristinoBackup::Voce &voce : *voci)
        database->List1->addItem(voce.nome);
}

void F_Configurazioni::Command7_Click()
{
    const QString scelta = shared::SfogliaCartella(m_ctx.dialogs);
    // A cancelled choice keeps the folder. A new one changes the box alone: List1 goes on showing
    // the entries read earlier until Command9_Click reads the folder.
    if (!scelta.isEmpty())
        database->PercorsoArchivio->setText(scelta);
}

void F_Configurazioni::List1_Click()
{
    const QListWidgetItem *voce = database->List1->currentItem();
    if (!voce)
        return;
    // The date is worked out from the entry's text. When none comes out, the message is shown and
    // DataBackup is emptied as well, so it does not keep the date of the entry clicked before.
    const QString data = RipristinoBackup::dataDi(voce->text());
    if (data.isEmpty())
        m_ctx.dialogs.message(QStringLiteral("La data non è corretta"), Buttons::Ok, Icon::Critical, QStringLiteral("DATA"));
    database->DataBackup->setText(data);
}

void F_Configurazioni::RipristinaDb_Click()
{
    if (m_inCorso || !shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    const auto &programma = m_ctx.stato.programma;
    QDir::setCurrent(programma.PercorsoProgramma);
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione: un errato ripristino potrebbe causare la perdita di tutti i dati, continuare?"),
                              Buttons::YesNo, Icon::Question)
        != Answer::Yes)
        return;
    const std::optional<QString> conferma =
        m_ctx.dialogs.inputBox(QStringLiteral("Confermare l'operazione di ripristino archivio digitando: SI"));
    // The answer is raised to capitals first, so "si" and "Si" pass like "SI"; spaces are not
    // trimmed, and " SI" ends the handler without a message.
    if (!conferma || conferma->toUpper() != QLatin1String("SI"))
        return;
    const QString cartella = database->PercorsoArchivio->text();
    // A folder of this workstation, given whole; a network folder is refused.
    if (cartella.size() < 2 || !QDir::isAbsolutePath(cartella) || core::Paths::isNetworkPath(cartella)) {
        m_ctx.dialogs.message(QStringLiteral("Cartella di destinazione non valida"), Buttons::Ok, Icon::Critical);
        return;
    }
    const QListWidgetItem *voce = database->List1->currentItem();
    // The current item can remain current after it is deselected, so both are asked. The name is
    // joined to the folder now in the box, not to the one the list was read from: with a list read
    // from C:\A and the box changed to C:\B, the path is C:\B plus the name, and the isFile test
    // refuses it unless such a file is there.
    const QString backup = voce && voce->isSelected() ? core::Paths::join(cartella, voce->text()) : QString();
    if (backup.isEmpty() || !QFileInfo(backup).isFile()) {
        m_ctx.dialogs.message(QStringLiteral("Problemi nella procedura di ripristino ... ripristino non effettuato"),
                              Buttons::Ok, Icon::Critical);
        return;
    }
    // Raised once all the questions and checks are behind, so the early returns above have no flag
    // to lower.
    m_inCorso = true;
    try {
        LavoroConProgresso::esegui(this, QStringLiteral("Ripristino in corso attendere ..."),
                                   [&](const db::ArchiveFile::Progress &p) {
                                       RipristinoBackup::ripristina(backup, programma.PercorsoArchivio,
                                                                    programma.PercorsoProgramma, p);
                                   });
    } catch (const db::DbError &e) {
        // The catch leaves the handler by its own return, so it lowers the flag itself, before the
        // message box. The form stays open with the list and the folder as they were, and the
        // operator can try again.
        m_inCorso = false;
        // Replacing an archive another workstation, or a window of this one, has open would lose
        // what they write: the restore tests it, holding the archive until the backup is in place.
        if (e.number() == db::err::FileInUse)
            m_ctx.dialogs.message(QStringLiteral("IN QUESTO MOMENTO L'ARCHIVIO RISULTA OCCUPATO, ") + QChar(13)
                                      + QStringLiteral(" RITENTARE L'OPERAZIONE DOPO AVER RIAVVIATO IL PROGRAMMA"),
                                  Buttons::Ok, Icon::Critical);
        else
            m_ctx.dialogs.message(e.description() + QStringLiteral(" nr:") + QString::number(e.number()), Buttons::Ok,
                                  Icon::Critical);
        return;
    }
    m_inCorso = false;
    // The restored archive gets the tables and fields of this version, then the main window
    // loads from it.
    const QString mancato = creaArchivio();
    // Taken before unloadForm, so that the lines after it use this reference and the local text
    // instead of members of a form that is being closed. The failure of the creation is therefore
    // told once the form is gone.
    SettingsContext &ctx = m_ctx;
    unloadForm();
    if (!mancato.isEmpty())
        ctx.dialogs.message(mancato, Buttons::Ok, Icon::Critical);
    // The main window is shown again when unload answers true; otherwise nothing more is opened.
    if (ctx.forms.unload<frontdesk::Avvio>())
        ctx.forms.show<frontdesk::Avvio>();
}

} // namespace vm::settings
