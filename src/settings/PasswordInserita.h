#pragma once

#include <QString>

namespace vm::settings {

// What a pair of password boxes (PASSWORD and CONFERMA PASSWORD) holds when a user or the
// settings are saved. The boxes never hold a stored password: when one is stored they show a
// sign of it, and `invariata` tells that the operator left both as they were loaded, so the
// stored value stays. The same rules serve the users and the administrator.
class PasswordInserita
{
public:
    static constexpr int LunghezzaMinima = 4;
    static constexpr int LunghezzaMassima = 12;

    PasswordInserita(QString password, QString conferma, bool invariata = false);
    // Both boxes left showing the stored password.
    static PasswordInserita nonModificata() { return PasswordInserita(QString(), QString(), true); }

    // The password rules on the two texts, compared exactly: "" when they pass (both empty: no
    // password), else the message to show with the critical icon.
    static QString CorrettezzaPassword(const QString &password, const QString &conferma);
    // The rules on these boxes: boxes left unchanged pass.
    QString controllo() const;

    bool invariata() const { return m_invariata; }
    // The value for the Password field: `memorizzata` when the boxes were left unchanged, ""
    // when both are empty, otherwise a new salted hash of the password (std::runtime_error when
    // none can be made). Call only for boxes that passed the rules.
    QString valore(const QString &memorizzata) const;

private:
    QString m_password;
    QString m_conferma;
    bool m_invariata;
};

} // namespace vm::settings
