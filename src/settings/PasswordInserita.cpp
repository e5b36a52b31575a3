/*
 * Checks a pair of password boxes and turns them into the value to store. The check comes first,
 * as valore() looks neither at the confirmation nor at the length.
 */
#include "settings/PasswordInserita.h"

#include "core/Passwords.h"

namespace vm::settings {

PasswordInserita::PasswordInserita(QString password, QString conferma, bool invariata)
    : m_password(std::move(password)), m_conferma(std::move(conferma)), m_invariata(invariata)
{
}

QString PasswordInserita::CorrettezzaPassword(const QString &password, const QString &conferma)
{
    // Tested before the single boxes, so that the messages below concern just one missing text.
    if (password.isEmpty() && conferma.isEmpty())
        return QString();
    if (password.isEmpty())
        return QStringLiteral("Attenzione, valorizzare il campo: PASSWORD");
    if (conferma.isEmpty())
        return QStringLiteral("Attenzione, valorizzare il campo: CONFERMA PASSWORD");
    if (password != conferma)
        return QStringLiteral("Attenzione, campo: PASSWORD diverso da: CONFERMA PASSWORD");
    // Characters, not UTF-16 units: a letter outside the basic plane counts once.
    const qsizetype caratteri = password.toUcs4().size();
    // The texts are equal by now, so one length covers both. Twelve characters outside the basic
    // plane pass, though QString counts 24 units.
    if (caratteri < LunghezzaMinima || caratteri > LunghezzaMassima)
        return QStringLiteral("Attenzione, la PASSWORD deve avere un numero di caratteri compreso tra 4 e 12");
    return QString();
}

QString PasswordInserita::controllo() const
{
    return m_invariata ? QString() : CorrettezzaPassword(m_password, m_conferma);
}

QString PasswordInserita::valore(const QString &memorizzata) const
{
    if (m_invariata)
        return memorizzata;
    // Empty is stored as empty and not hashed, since an empty field is what means no password.
    if (m_password.isEmpty())
        return QString();
    return core::Passwords::hash(m_password);
}

} // namespace vm::settings
