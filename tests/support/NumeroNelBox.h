#pragma once

// A number typed into a box as the operator types it: the focus put in the box, its text
// selected and deleted with the keys, then the text typed key by key (so that the box's key
// rules, such as a point typed becoming a comma, take part).

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace vm::test {

inline void digitaNumero(QLineEdit *box, const QString &testo)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, testo);
}

// The same with Backspace, the text typed key by key or, `incollato`, pasted from the clipboard
// (no key rule takes part in a paste).
inline void scriviOIncolla(QLineEdit *box, const QString &testo, bool incollato)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    if (incollato) {
        QGuiApplication::clipboard()->setText(testo);
        QTest::keySequence(box, QKeySequence::Paste);
    } else {
        QTest::keyClicks(box, testo);
    }
}

} // namespace vm::test
