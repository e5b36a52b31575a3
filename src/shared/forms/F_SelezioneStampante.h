#pragma once

#include "shared/StatoGlobale.h"

#include "reports/Printers.h"
#include "ui/Form.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vm::shared {

class Avvisi;
class GestoreErrori;

// The printer chooser: the report printer of every workstation, chosen from the workstation's
// printers. A choice from the list (or Delete/Backspace, which choose none) is stored at once in
// prnDocs of the settings row, which the configured names and the report printer then follow.
// The dialog stays open until "CHIUDI".
class F_SelezioneStampante : public vm::ui::Form
{
    Q_OBJECT

public:
    F_SelezioneStampante(StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi, vm::reports::Printers printers,
                         QWidget *parent = nullptr);

    QLabel *Label20;
    QComboBox *prnDocs;
    QPushButton *Fine;
    QFrame *Shape1;

    void prnDocs_Click();
    // Delete and Backspace empty the choice and store it; every other key stores nothing.
    bool prnDocs_KeyDown(int keyCode);
    void Fine_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showStoredPrinter();

    StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    Avvisi &m_avvisi;
    vm::reports::Printers m_printers;
};

} // namespace vm::shared
