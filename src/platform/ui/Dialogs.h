#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace vm::ui {

// The button sets, icons and answers of the program's message boxes.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// Every message box, input box, file, folder and colour dialog, and the program's end, goes
// through this service. Each form is handed one: the program gets WidgetDialogs, the tests a
// ScriptedDialogs that answers from a queue.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // An empty title stands for the program's own, as the old message and input boxes did.
    Answer message(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   const QString &title = QString(), std::optional<Answer> defaultButton = {});
    // The typed text, or nullopt when the operator cancels.
    std::optional<QString> inputBox(const QString &prompt, const QString &title = QString(),
                                     const QString &defaultText = QString());
    // The chosen file, or "" when cancelled. The filter is in the program's own form:
    // "description|patterns" pairs joined by "|", patterns joined by ";".
    QString openFile(const QString &title, const QString &filter, const QString &initialFolder = QString());
    // The chosen folder, or "" when cancelled; the dialog opens on the start folder when given.
    QString chooseFolder(const QString &title, const QString &initialFolder = QString());
    // The chosen colour as a Windows RGB number, or nullopt when cancelled.
    std::optional<int> chooseColour(int initialRgb = 0, const QString &title = QString());
    // The program's end. What happens then is the implementation's: see there.
    virtual void exitProgram(int code = 0) = 0;

    static const QString &programTitle(); // "Velmora" unless the program set its own
    static void setProgramTitle(const QString &title);
    static QList<Answer> answersOf(Buttons buttons);
    static QString caption(Answer answer); // "OK", "Annulla", "Sì", "No"
    static QString name(Buttons buttons);
    static QString name(Icon icon);
    static int toWindowsRgb(const QColor &colour);
    static QColor fromWindowsRgb(int rgb);
    // "Immagini |*.jpg;*.bmp" gives "Immagini (*.jpg *.bmp)"; pairs are joined by ";;".
    static QString qtFileFilter(const QString &windowsFilter);

protected:
    // Called with the title already resolved and the default button one of the set.
    virtual Answer showMessage(const QString &text, Buttons buttons, Icon icon, const QString &title,
                               Answer defaultButton) = 0;
    virtual std::optional<QString> showInputBox(const QString &prompt, const QString &title,
                                                const QString &defaultText) = 0;
    virtual QString showOpenFile(const QString &title, const QString &filter, const QString &initialFolder) = 0;
    virtual QString showChooseFolder(const QString &title, const QString &initialFolder) = 0;
    virtual std::optional<int> showChooseColour(int initialRgb, const QString &title) = 0;
};

} // namespace vm::ui
