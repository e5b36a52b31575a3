#pragma once

#include "archive/ArchiveBuildResult.h"
#include "archive/ArchivePaths.h"
#include "archive/ArchiveServices.h"

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::archive {

// The archive creation window. No caller shows it: callers load it, hand it the archives to work
// on and run its command, which logs one numbered line per table checked and unloads the window
// when the run ends. Unlike the window it replaces, the command returns what the run did, so
// that the caller never reports a success that did not happen.
class F_CreazioneDB : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int VisibleLines = 15; // the log keeps its newest lines in view

    explicit F_CreazioneDB(QWidget *parent = nullptr);

    // The archives and services of the next run (the program's shared state hands them in).
    void setArchive(ArchivePaths paths, ArchiveServices services = {});

    // The "Creazione Archivio" command: the whole creation and upgrade run.
    ArchiveBuildResult CreaDB_Click();

    int loggedLines() const { return m_count; }

    QGroupBox *Frame1;
    QLabel *Label1;
    QPushButton *CreaDB;
    QLineEdit *riga;
    ui::FlexGrid *Help;

protected:
    void Form_Load() override;

private:
    void riga_Change();

    ArchivePaths m_paths;
    ArchiveServices m_services;
    int m_count = 0; // lines logged since the window was loaded
};

} // namespace vm::archive
