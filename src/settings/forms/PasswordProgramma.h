#pragma once

#include "settings/PasswordInserita.h"

#include <QGroupBox>

class QLabel;

namespace vm::settings {

class CampoPassword;
struct SettingsContext;

// The frame "Password Programma" of the configuration's tab "Generale": the administrator's
// password. The configuration form embeds it, runs CaricaPasswordAmministratore when it loads,
// checks the boxes first thing in its save (controllo) and hands password() to
// PasswordAmministratore::scrivi on the settings row it writes. The stored value never shows:
// the boxes show a sign of it, and boxes left alone keep it.
class PasswordProgramma : public QGroupBox
{
    Q_OBJECT

public:
    explicit PasswordProgramma(SettingsContext &ctx, QWidget *parent = nullptr);

    QLabel *LabelTitolo; // "PASSWORD AMMINISTRATORE"
    CampoPassword *Password;
    CampoPassword *ConfermaPassword;

    void CaricaPasswordAmministratore();
    // The boxes as the save takes them.
    PasswordInserita password() const;
    // The password rules on the boxes: "" when they pass, else the message (critical icon).
    QString controllo() const { return password().controllo(); }

private:
    SettingsContext &m_ctx;
    bool m_memorizzata = false;
};

} // namespace vm::settings
