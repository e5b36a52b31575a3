#include "support/LeftoverWindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vm::test {

namespace {

QString describe(const QWidget *window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(window->objectName());
    if (!window->windowTitle().isEmpty())
        text += QStringLiteral(" titled \"%1\"").arg(window->windowTitle());
    text += window->isVisible() ? QStringLiteral(", shown") : QStringLiteral(", hidden");
    return text;
}

// The windows that nothing owns: a window with a parent goes with it.
QList<QWidget *> ownerlessWindows()
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            found << window;
    return found;
}

} // namespace

void LeftoverWindows::flushDeletions()
{
    // A deletion may post another (a form deleting the notice it owned): a few rounds settle it.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LeftoverWindows::OnTestEnd(const ::testing::TestInfo &)
{
    flushDeletions();
    QList<QPointer<QWidget>> left;
    for (QWidget *window : ownerlessWindows()) {
        ADD_FAILURE() << "The test left a window behind: " << describe(window).toStdString();
        left << window;
    }
    for (const QPointer<QWidget> &window : left)
        delete window.data();
    flushDeletions();
}

} // namespace vm::test
