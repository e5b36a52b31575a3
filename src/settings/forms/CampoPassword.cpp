/*
 * Switches the echo mode as the focus comes and goes, and keeps a flag that typing sets and
 * loading clears.
 */
#include "settings/forms/CampoPassword.h"

namespace vm::settings {

namespace {

// What the box shows for a stored password: a sign, never the value.
const QString kSegno = QStringLiteral("********");

} // namespace

CampoPassword::CampoPassword(QWidget *parent) : QLineEdit(parent)
{
    setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    // No focus event has arrived yet, so the mask is set by hand.
    maschera(true);
    // Qt emits textEdited for the operator's edits but not for setText, so the sign written by
    // carica does not count as a change.
    connect(this, &QLineEdit::textEdited, this, [this] { m_modificata = true; });
}

void CampoPassword::carica(bool memorizzata)
{
    setText(memorizzata ? kSegno : QString());
    m_modificata = false;
}

void CampoPassword::focusInEvent(QFocusEvent *event)
{
    maschera(false);
    QLineEdit::focusInEvent(event);
}

void CampoPassword::focusOutEvent(QFocusEvent *event)
{
    maschera(true);
    QLineEdit::focusOutEvent(event);
}

void CampoPassword::maschera(bool attiva)
{
    setEchoMode(attiva ? QLineEdit::Password : QLineEdit::Normal);
}

} // namespace vm::settings
