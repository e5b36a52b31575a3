#include "settings/forms/Backup.h"

#include "settings/BackupArchivio.h"
#include "settings/forms/BackupManuale.h"
#include "settings/forms/SettingsContext.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace vm::settings {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

Backup::Backup(SettingsContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Backup"));
    setWindowTitle(QStringLiteral("Backup Manuale"));
    auto *griglia = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("DESTINAZIONE FILE DI BACKUP"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    PercorsoBackup = new QLabel(QStringLiteral("nota: cartella di destinazione preimpostata "), this);
    PercorsoBackup->setObjectName(QStringLiteral("PercorsoBackup"));
    PercorsoBackup->setToolTip(QStringLiteral("Percorso di destinazione Backup"));
    PercorsoBackup->setFrameShape(QFrame::Panel);
    PercorsoBackup->setFrameShadow(QFrame::Sunken);
    PercorsoBackup->setMinimumWidth(360);
    Command1 = new QPushButton(QStringLiteral("..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Imposta percorso di destinazione del Backup"));
    BackupSuHd = new QToolButton(this);
    BackupSuHd->setObjectName(QStringLiteral("BackupSuHd"));
    BackupSuHd->setToolTip(QStringLiteral("Esegue il Backup nel percorso sotto evidenziato"));
    BackupSuHd->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    BackupSuHd->setIconSize(QSize(64, 64));
    BackupSuHd->setAutoRaise(true);
    ApriCartella = new QPushButton(QStringLiteral("Apri e Visualizza Cartella Backup ..."), this);
    ApriCartella->setObjectName(QStringLiteral("ApriCartella"));
    Fine = new QPushButton(QStringLiteral("Esci"), this);
    Fine->setObjectName(QStringLiteral("Fine"));
    griglia->addWidget(BackupSuHd, 0, 0, 2, 1);
    griglia->addWidget(Label1, 0, 1, 1, 2);
    griglia->addWidget(PercorsoBackup, 1, 1);
    griglia->addWidget(Command1, 1, 2);
    griglia->addWidget(ApriCartella, 2, 1, 1, 2);
    griglia->addWidget(Fine, 3, 2);
    connect(Command1, &QPushButton::clicked, this, &Backup::Command1_Click);
    connect(BackupSuHd, &QToolButton::clicked, this, &Backup::BackupSuHd_Click);
    connect(ApriCartella, &QPushButton::clicked, this, &Backup::ApriCartella_Click);
    connect(Fine, &QPushButton::clicked, this, &Backup::Fine_Click);
}

void Backup::Form_Load()
{
    centreOnScreen();
    PercorsoBackup->setText(m_ctx.stato.configurazione.PercorsoBackup);
}

void Backup::Command1_Click()
{
    const QString scelta = shared::SfogliaCartella(m_ctx.dialogs);
    if (!scelta.isEmpty())
        PercorsoBackup->setText(scelta);
}

void Backup::BackupSuHd_Click()
{
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Eseguo il salvataggio archivio nel percorso indicato?"), Buttons::YesNo,
                              Icon::Information)
        != Answer::Yes)
        return;
    const QString cartella = PercorsoBackup->text();
    setEnabled(false);
    const bool eseguito = BackupManuale::esegui(m_ctx, this, cartella);
    setEnabled(true);
    if (!eseguito)
        return;
    BackupArchivio::SalvaPercorsoBackupComePredefinito(m_ctx.stato, m_ctx.errori, cartella);
    m_ctx.dialogs.message(QStringLiteral("PROCEDURA TERMINATA"), Buttons::Ok, Icon::Information);
}

void Backup::ApriCartella_Click()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(PercorsoBackup->text())); // a failure passes silently
}

void Backup::Fine_Click()
{
    unloadForm();
}

} // namespace vm::settings
