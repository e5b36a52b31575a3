#pragma once

#include "ui/Form.h"

class QListWidget;
class QPushButton;

namespace vm::settings {

struct SettingsContext;

// "Cancella Backup Vecchi": when it comes up, the backups of the manual backup folder older than
// the backup days to keep are deleted and it closes itself; with no number to keep it stays, and
// deletes nothing.
class F_CancellaBackupVecchi : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_CancellaBackupVecchi(SettingsContext &ctx, QWidget *parent = nullptr);

    QPushButton *CancellaFile;
    QListWidget *File;

    void CancellaFile_Click();

protected:
    void Form_Activate() override;

private:
    void elenca();

    SettingsContext &m_ctx;
};

} // namespace vm::settings
