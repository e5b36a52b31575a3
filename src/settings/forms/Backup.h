#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace vm::settings {

struct SettingsContext;

// "Backup Manuale": the day's backup into a folder the operator may change; the folder used is
// stored as the default folder of the manual backups. Opened by the main window's backup button,
// for the administrator.
class Backup : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit Backup(SettingsContext &ctx, QWidget *parent = nullptr);

    QLabel *Label1;         // DESTINAZIONE FILE DI BACKUP
    QLabel *PercorsoBackup; // the destination folder
    QPushButton *Command1;  // ...
    QToolButton *BackupSuHd;
    QPushButton *ApriCartella;
    QPushButton *Fine;

    void Command1_Click();
    void BackupSuHd_Click();
    void ApriCartella_Click();
    void Fine_Click();

protected:
    void Form_Load() override;

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
