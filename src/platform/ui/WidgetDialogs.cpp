#include "ui/WidgetDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vm::ui {

namespace {

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole role(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::AcceptRole;
    case Answer::Cancel: return QMessageBox::RejectRole;
    case Answer::Yes: return QMessageBox::YesRole;
    case Answer::No: return QMessageBox::NoRole;
    }
    return QMessageBox::AcceptRole;
}

// The window a dialog belongs to: the active one, unless it is going away (hidden, as a form that
// unloads itself is before its deletion).
QWidget *owner()
{
    QWidget *window = QApplication::activeWindow();
    return window && window->isVisible() ? window : nullptr;
}

// A dialog made on the heap and deleted when done. Its window may still be deleted while it is up
// (a deletion posted earlier runs in the dialog's own event loop) and take the dialog along: a
// dialog on the stack would then be freed twice. Such a dialog counts as cancelled.
template <class D>
class OwnedDialog
{
public:
    template <class... Args>
    explicit OwnedDialog(Args &&...args) : m_dialog(new D(std::forward<Args>(args)...))
    {
    }
    ~OwnedDialog() { delete m_dialog.data(); }
    OwnedDialog(const OwnedDialog &) = delete;
    OwnedDialog &operator=(const OwnedDialog &) = delete;

    D *operator->() const { return m_dialog.data(); }
    int exec() { return m_dialog->exec(); }
    // Deleted with its window while it was up.
    bool gone() const { return m_dialog.isNull(); }

private:
    QPointer<D> m_dialog;
};

} // namespace

Answer WidgetDialogs::showMessage(const QString &text, Buttons buttons, Icon icon, const QString &title,
                                  Answer defaultButton)
{
    OwnedDialog<QMessageBox> box(qtIcon(icon), title, text, QMessageBox::NoButton, owner());
    QHash<QAbstractButton *, Answer> answers;
    for (Answer answer : answersOf(buttons)) {
        QPushButton *button = box->addButton(caption(answer), role(answer));
        answers.insert(button, answer);
        if (answer == defaultButton)
            box->setDefaultButton(button);
        // Escape answers Cancel, or OK when it is the only button; Yes/No boxes need a choice.
        if (answer == Answer::Cancel || buttons == Buttons::Ok)
            box->setEscapeButton(button);
    }
    box.exec(); // the answer is the button pressed, whatever its role
    if (box.gone())
        return answersOf(buttons).last();
    return answers.value(box->clickedButton(), answersOf(buttons).last());
}

std::optional<QString> WidgetDialogs::showInputBox(const QString &prompt, const QString &title,
                                                   const QString &defaultText)
{
    OwnedDialog<QInputDialog> dialog(owner());
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    dialog->setOkButtonText(caption(Answer::Ok));
    dialog->setCancelButtonText(caption(Answer::Cancel));
    if (dialog.exec() != QDialog::Accepted || dialog.gone())
        return std::nullopt;
    return dialog->textValue();
}

QString WidgetDialogs::showOpenFile(const QString &title, const QString &filter, const QString &initialFolder)
{
    OwnedDialog<QFileDialog> dialog(owner(), title, initialFolder, qtFileFilter(filter));
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.gone())
        return QString();
    return dialog->selectedFiles().value(0);
}

QString WidgetDialogs::showChooseFolder(const QString &title, const QString &initialFolder)
{
    OwnedDialog<QFileDialog> dialog(owner(), title, initialFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.gone())
        return QString();
    return dialog->selectedFiles().value(0);
}

std::optional<int> WidgetDialogs::showChooseColour(int initialRgb, const QString &title)
{
    OwnedDialog<QColorDialog> dialog(fromWindowsRgb(initialRgb), owner());
    dialog->setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted || dialog.gone() || !dialog->selectedColor().isValid())
        return std::nullopt;
    return toWindowsRgb(dialog->selectedColor());
}

void WidgetDialogs::exitProgram(int code)
{
    std::fflush(nullptr);
    // No destructors: Qt's own would run against a live application object.
    std::_Exit(code);
}

} // namespace vm::ui
