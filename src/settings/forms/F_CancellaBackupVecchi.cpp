/*
 * Lists the files of the configured backup folder, has PuliziaBackup delete the old ones and then
 * unloads the form. Activation calls the same handler as the button, so the deletion needs no
 * click. The folder and the number to keep are read from the shared configuration at that moment,
 * not when the form is built.
 */
#include "settings/forms/F_CancellaBackupVecchi.h"

#include "settings/PuliziaBackup.h"
#include "settings/forms/SettingsContext.h"

#include "shared/StatoGlobale.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vm::settings {

F_CancellaBackupVecchi::F_CancellaBackupVecchi(SettingsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_CancellaBackupVecchi"));
    setWindowTitle(QStringLiteral("Cancella Backup Vecchi"));
    auto *colonna = new QVBoxLayout(this);
    File = new QListWidget(this);
    File->setObjectName(QStringLiteral("File"));
    CancellaFile = new QPushButton(QStringLiteral("Cancella File"), this);
    CancellaFile->setObjectName(QStringLiteral("CancellaFile"));
    colonna->addWidget(File);
    colonna->addWidget(CancellaFile);
    connect(CancellaFile, &QPushButton::clicked, this, &F_CancellaBackupVecchi::CancellaFile_Click);
}

void F_CancellaBackupVecchi::elenca()
{
    // addItems appends, so without the clear a second listing would repeat the files.
    File->clear();
    File->addItems(PuliziaBackup::elencoFile(m_ctx.stato.configurazione.PercorsoBackup));
}

void F_CancellaBackupVecchi::Form_Activate()
{
    elenca();
    CancellaFile_Click();
}

void F_CancellaBackupVecchi::CancellaFile_Click()
{
    const auto &configurazione = m_ctx.stato.configurazione;
    // Zero or a negative number means no limit is set, and the list stays on view.
    if (configurazione.NumeroBackupDaMantenere <= 0)
        return; // the operator closes the form
    PuliziaBackup::pulisci(configurazione.PercorsoBackup, configurazione.NumeroBackupDaMantenere);
    // Listed again so that the deleted files disappear before the form goes.
    elenca();
    // After the activation that brought it here has ended.
    QTimer::singleShot(0, this, [self = QPointer<F_CancellaBackupVecchi>(this)] {
        if (self)
            self->unloadForm();
    });
}

} // namespace vm::settings
