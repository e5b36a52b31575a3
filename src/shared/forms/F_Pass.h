#pragma once

#include "ui/Dialogs.h"
#include "ui/Form.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::shared {

class AdminGate;

// The administrator password prompt. One try: the right password sets
// PasswordAmministratoreVerificata and brings the main window forward; a wrong one shows
// "PASSWORD ERRATA" and ends the program, as "Annulla" and the close box do. An archive locked
// by another workstation that the operator gives up waiting for closes the prompt and ends
// nothing. The typed text is checked on "Conferma" (or Enter) and then cleared; it is never kept.
class F_Pass : public vm::ui::Form
{
    Q_OBJECT

public:
    // `mostraAvvio` shows the main window without waiting (nothing when not given).
    F_Pass(AdminGate &gate, vm::ui::Dialogs &dialogs, std::function<void()> mostraAvvio = {}, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLabel *Label1;
    QLineEdit *Password;
    QPushButton *Command1; // Conferma
    QPushButton *Command2; // Annulla

    void Password_KeyDown(int keyCode);
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;

private:
    AdminGate &m_gate;
    vm::ui::Dialogs &m_dialogs;
    std::function<void()> m_mostraAvvio;
};

} // namespace vm::shared
