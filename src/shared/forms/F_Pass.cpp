/*
 * Asks for a password once, lets the gate judge it and acts on one of three answers. A right one
 * marks the shared state and calls the given callback, a busy archive just closes the prompt, and
 * a wrong one ends the program. Enter in the field and the Command1 button take the same path
 * through Command1_Click.
 */
#include "shared/forms/F_Pass.h"

#include "shared/AdminGate.h"
#include "shared/StatoGlobale.h"

#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace vm::shared {

using vm::ui::Twips;

namespace {

// The key code Password_KeyDown reacts to; the returnPressed signal is turned into it.
constexpr int KeyEnter = 13;

// Masks the typed password with "#".
class HashMask : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The line edit asks its style for the mask character; all other hints go on to the normal
        // style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

F_Pass::F_Pass(AdminGate &gate, vm::ui::Dialogs &dialogs, std::function<void()> mostraAvvio, QWidget *parent)
    : vm::ui::Form(parent), m_gate(gate), m_dialogs(dialogs), m_mostraAvvio(std::move(mostraAvvio))
{
    setObjectName(QStringLiteral("F_Pass"));
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(4080, 1680));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(120, 60, 3840, 1500));

    Label1 = new QLabel(QStringLiteral("Password:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(240, 300, 1095, 285));

    Password = new QLineEdit(Frame1);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setGeometry(Twips::rect(1320, 240, 2295, 375));
    auto *mask = new HashMask;
    // setStyle does not take ownership, so the field is made the parent and deletes the style with
    // itself.
    mask->setParent(Password);
    Password->setStyle(mask);

    Command1 = new QPushButton(QStringLiteral("Conferma"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(2160, 840, 1455, 495));
    Command2 = new QPushButton(QStringLiteral("Annulla"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips::rect(240, 840, 1455, 495));

    connect(Password, &QLineEdit::returnPressed, this, [this] { Password_KeyDown(KeyEnter); });
    connect(Command1, &QPushButton::clicked, this, &F_Pass::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Pass::Command2_Click);
}

void F_Pass::Form_Load()
{
    centreOnScreen();
    Password->clear();
    // The "#" of HashMask appears only in this echo mode.
    Password->setEchoMode(QLineEdit::Password);
}

void F_Pass::Password_KeyDown(int keyCode)
{
    if (keyCode == KeyEnter)
        Command1_Click();
}

void F_Pass::Command1_Click()
{
    const QString typed = Password->text();
    // Emptied before the check, so the field holds nothing whichever answer comes back.
    Password->clear();
    switch (m_gate.conferma(typed)) {
    case AdminGate::Verifica::Giusta:
        // Set before the callback runs, so whatever it shows already finds the password verified.
        m_gate.stato().programma.PasswordAmministratoreVerificata = true;
        unloadForm();
        // The callback is optional, and calling an empty std::function would throw.
        if (m_mostraAvvio)
            m_mostraAvvio();
        return;
    case AdminGate::Verifica::Occupato:
        unloadForm(); // the operator gave up waiting for the archive: the gate stays shut, nothing ends
        return;
    case AdminGate::Verifica::Errata:
        break;
    }
    m_dialogs.message(QStringLiteral("PASSWORD ERRATA"), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    m_dialogs.exitProgram();
    unloadForm(); // where the program's end is only recorded (tests), the prompt still closes
}

void F_Pass::Command2_Click()
{
    m_dialogs.exitProgram();
    unloadForm();
}

void F_Pass::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(cancel);
    // Limited to the close box: the prompt also unloads after a right password or a busy archive,
    // and neither may end the program.
    if (mode == UnloadMode::ControlMenu)
        m_dialogs.exitProgram(); // the close box gives up as "Annulla" does
}

} // namespace vm::shared
