/*
 * Shows a password box with its confirmation and turns the two into a PasswordInserita. Loading
 * keeps just the fact that a password is stored, in m_memorizzata, and password() combines it with
 * whether the boxes were edited. CaricaPasswordAmministratore must therefore run first: until then
 * the flag is false, and untouched boxes would be taken as an entry.
 */
#include "settings/forms/PasswordProgramma.h"

#include "settings/PasswordAmministratore.h"
#include "settings/forms/CampoPassword.h"
#include "settings/forms/SettingsContext.h"

#include <QGridLayout>
#include <QLabel>

namespace vm::settings {

PasswordProgramma::PasswordProgramma(SettingsContext &ctx, QWidget *parent)
    : QGroupBox(QStringLiteral("Password Programma"), parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("FramePasswordProgramma"));
    auto *griglia = new QGridLayout(this);
    LabelTitolo = new QLabel(QStringLiteral("PASSWORD AMMINISTRATORE"), this);
    LabelTitolo->setObjectName(QStringLiteral("LabelPasswordAmministratore"));
    QFont grassetto = LabelTitolo->font();
    grassetto.setBold(true);
    LabelTitolo->setFont(grassetto);
    griglia->addWidget(LabelTitolo, 0, 0, 1, 2);
    griglia->addWidget(new QLabel(QStringLiteral("PASSWORD"), this), 1, 0);
    griglia->addWidget(new QLabel(QStringLiteral("CONFERMA PASSWORD"), this), 1, 1);
    Password = new CampoPassword(this);
    Password->setObjectName(QStringLiteral("Password"));
    ConfermaPassword = new CampoPassword(this);
    ConfermaPassword->setObjectName(QStringLiteral("ConfermaPassword"));
    griglia->addWidget(Password, 2, 0);
    griglia->addWidget(ConfermaPassword, 2, 1);
}

void PasswordProgramma::CaricaPasswordAmministratore()
{
    m_memorizzata = PasswordAmministratore(m_ctx.stato, m_ctx.errori).CaricaPasswordAmministratore();
    Password->carica(m_memorizzata);
    ConfermaPassword->carica(m_memorizzata);
}

PasswordInserita PasswordProgramma::password() const
{
    // All three conditions are needed: with a stored password and only the first box edited this
    // is false, and both texts are checked as a new password.
    const bool invariata = m_memorizzata && !Password->modificata() && !ConfermaPassword->modificata();
    return PasswordInserita(Password->text(), ConfermaPassword->text(), invariata);
}

} // namespace vm::settings
