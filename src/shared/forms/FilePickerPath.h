#pragma once

#include "shared/LetturaCartella.h"
#include "shared/StatoGlobale.h"

#include "ui/Dialogs.h"
#include "ui/Form.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vm::shared {

// The picture file picker "Path": drive, folder and file lists with a filter, and a preview of
// the chosen file. Its answer goes to PercorsoFileSelezionato: the chosen path on "CONFERMA ed
// ESCI" (or a double click / Enter on a file), the empty text on "ESCI". No window of the
// program opens it; it is kept complete as designed. When it loads, a start folder that cannot be
// found or whose network does not answer is told to the operator and read once more.
class Path : public vm::ui::Form
{
    Q_OBJECT

public:
    // `cartella` is the folder the lists open on (the current folder when empty); `lettore` tells
    // whether a folder can be read (LetturaCartella::errore unless a test hands in its own).
    Path(StatoGlobale &stato, vm::ui::Dialogs &dialogs, const QString &cartella = QString(),
         LetturaCartella::Lettore lettore = LetturaCartella::errore, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QComboBox *Drive1;
    QListWidget *Dir1;
    QListWidget *File1;
    QLineEdit *tipo;
    QPushButton *Command1; // Tutti
    QPushButton *Command2; //  jpg
    QPushButton *Command3; // bmp
    QPushButton *Command4; // gif
    QPushButton *Command5;
    QLineEdit *ppercorso;
    QLabel *Picture1;
    QPushButton *CONFERMA;
    QPushButton *ANNULLA;
    QFrame *Shape1;

    // The folder the file list shows (Dir1.Path / File1.Path).
    QString cartella() const { return m_cartella; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Drive1_Change();
    void Dir1_Change(const QString &cartella);
    void File1_Click();
    void File1_DblClick();
    void tipo_Change();
    void ppercorso_Change();
    void CONFERMA_Click();
    void ANNULLA_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFolders();
    void fillFiles();
    // The load's reading of the start folder: false, after telling why, when it cannot be read.
    bool startFolderReadable();

    StatoGlobale &m_stato;
    vm::ui::Dialogs &m_dialogs;
    LetturaCartella::Lettore m_lettore;
    QString m_cartella;
};

} // namespace vm::shared
