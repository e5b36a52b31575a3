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

} // namespace

Answer WidgetDialogs::showMessage(const QString &text, Buttons buttons, Icon icon, const QString &title,
                                  Answer defaultButton)
{
    // On the heap: the window it belongs to may be deleted while the box waits (a form unloaded
    // with deleteLater), and takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(qtIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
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
    box->exec();
    if (!box)
        return answersOf(buttons).last(); // gone with its window: as if closed
    const Answer answer = answers.value(box->clickedButton(), answersOf(buttons).last());
    delete box;
    return answer;
}

std::optional<QString> WidgetDialogs::showInputBox(const QString &prompt, const QString &title,
                                                   const QString &defaultText)
{
    QPointer<QInputDialog> dialog = new QInputDialog(QApplication::activeWindow()); // as the message box
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    dialog->setOkButtonText(caption(Answer::Ok));
    dialog->setCancelButtonText(caption(Answer::Cancel));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return std::nullopt;
    const QString text = dialog->textValue();
    delete dialog;
    if (!accepted)
        return std::nullopt;
    return text;
}

QString WidgetDialogs::showOpenFile(const QString &title, const QString &filter, const QString &initialFolder)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialFolder, qtFileFilter(filter));
}

QString WidgetDialogs::showChooseFolder(const QString &title, const QString &initialFolder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initialFolder);
}

std::optional<int> WidgetDialogs::showChooseColour(int initialRgb, const QString &title)
{
    const QColor colour = QColorDialog::getColor(fromWindowsRgb(initialRgb), QApplication::activeWindow(), title);
    if (!colour.isValid())
        return std::nullopt;
    return toWindowsRgb(colour);
}

void WidgetDialogs::exitProgram(int code)
{
    std::fflush(nullptr);
    // No destructors: Qt's own would run against a live application object.
    std::_Exit(code);
}

} // namespace vm::ui
