/*
 * Runs the manual backup from a small window whose label PercorsoBackup holds the destination as
 * shared state. Loading fills it from the configuration, the "..." button may replace it, and both
 * the backup and the open-folder button read it back. A folder chosen here is stored as the
 * default only once a backup into it has succeeded.
 */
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
#include <QPainter>
#include <QToolButton>
#include <QUrl>

namespace vm::settings {

namespace {

// The picture of the backup button: a disk drive with its light on.
QIcon disco()
{
    QPixmap immagine(64, 64);
    // A new pixmap has undefined content, and the drawing below covers only part of it.
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from y 14 to 52, slightly beyond the body: a rectangle from 16 to 50 whose
    // 2-pixel outline reaches 15 and 51.
    QLinearGradient corpo(0, 14, 0, 52);
    corpo.setColorAt(0, QColor(196, 202, 210));
    corpo.setColorAt(1, QColor(120, 128, 140));
    p.setPen(QPen(QColor(70, 76, 86), 2));
    p.setBrush(corpo);
    p.drawRoundedRect(QRectF(4, 16, 56, 34), 6, 6);
    // The outline pen is switched off here, so that the slot and the light are plain filled
    // shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(QRectF(12, 38, 30, 5), 2, 2);
    p.setBrush(QColor(40, 200, 70));
    p.drawEllipse(QPointF(50, 40), 3.5, 3.5);
    return QIcon(immagine);
}

} // namespace

using ui::Answer;
using ui::Buttons;
using ui::Icon;

// Every widget is created with this form as parent, so Qt deletes them with it and the members are
// plain pointers that own nothing.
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
    // This text stands only until Form_Load puts the configured folder in its place.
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
    BackupSuHd->setIcon(disco());
    BackupSuHd->setIconSize(QSize(64, 64));
    BackupSuHd->setAutoRaise(true);
    ApriCartella = new QPushButton(QStringLiteral("Apri e Visualizza Cartella Backup ..."), this);
    ApriCartella->setObjectName(QStringLiteral("ApriCartella"));
    Fine = new QPushButton(QStringLiteral("Esci"), this);
    Fine->setObjectName(QStringLiteral("Fine"));
    // The icon spans the first two rows, beside the title and the folder line; the title and the
    // open-folder button each span the columns of the folder and its "..." button.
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
    // An empty choice keeps the folder shown. Nothing is stored at this point, so a new folder
    // lasts only as long as the window unless a backup follows.
    if (!scelta.isEmpty())
        PercorsoBackup->setText(scelta);
}

void Backup::BackupSuHd_Click()
{
    // The permission comes before the question, so an operator who is refused is never asked to
    // confirm.
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Eseguo il salvataggio archivio nel percorso indicato?"), Buttons::YesNo,
                              Icon::Information)
        != Answer::Yes)
        return;
    // Taken once, so that the folder stored as the default below is the very one the backup went
    // to.
    const QString cartella = PercorsoBackup->text();
    // While disabled, the window takes no clicks, so a second backup or another folder cannot be
    // started from it during the run. It is enabled again before the result is tested, so that a
    // failed backup leaves it usable.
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
    // fromLocalFile is needed because a plain Windows path parsed as a URL would have its drive
    // letter taken for the scheme.
    QDesktopServices::openUrl(QUrl::fromLocalFile(PercorsoBackup->text())); // a failure passes silently
}

void Backup::Fine_Click()
{
    unloadForm();
}

} // namespace vm::settings
