#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace vm::ui {

// The dialog service of the tests. Each prompt must have been announced with an expect...() call,
// in order; it then gets the scripted answer. A prompt that was not expected (queue empty or a
// mismatch) is recorded in unexpected(), reported to the handler, and answered as a cancel would
// answer it (Cancel, else No, else OK; nullopt or ""). Every prompt is recorded. The program's
// end is recorded, not executed.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { Message, Input, OpenFile, Folder, Colour };

    // One prompt as shown: its text (a file, folder or colour dialog's title), title and details.
    struct Prompt {
        Kind kind = Kind::Message;
        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        Answer defaultButton = Answer::Ok;
        QString defaultText;   // input box
        QString filter;        // file dialog, as the program gave it
        QString initialFolder; // file and folder dialogs
        int initialRgb = 0;    // colour dialog
        bool expected = false;
    };

    // One announced prompt, refined by chaining: expectMessage("Cancellare").buttons(Buttons::YesNo)
    // .answer(Answer::Yes). Without an answer a message gets its default button, an input box its
    // default text, a file or folder dialog "" and a colour dialog a cancel.
    class Expectation
    {
    public:
        Expectation &title(const QString &title);
        Expectation &buttons(Buttons buttons);
        Expectation &icon(Icon icon);
        Expectation &defaultButton(Answer answer);
        Expectation &answer(Answer answer);
        Expectation &answerText(const QString &text); // input box, file and folder dialogs
        Expectation &answerColour(int rgb);
        Expectation &cancel();

    private:
        friend class ScriptedDialogs;
        Kind m_kind = Kind::Message;
        QString m_containing;
        std::optional<QString> m_title;
        std::optional<Buttons> m_buttons;
        std::optional<Icon> m_icon;
        std::optional<Answer> m_defaultButton;
        std::optional<Answer> m_answer;
        std::optional<QString> m_text;
        std::optional<int> m_colour;
        bool m_cancel = false;
    };

    // The text (for file, folder and colour dialogs, the title) must contain `containing`.
    Expectation &expectMessage(const QString &containing);
    Expectation &expectInput(const QString &containing);
    Expectation &expectOpenFile(const QString &titleContaining = QString());
    Expectation &expectFolder(const QString &titleContaining = QString());
    Expectation &expectColour(const QString &titleContaining = QString());

    const QList<Prompt> &prompts() const { return m_prompts; }
    QStringList texts() const;
    const QStringList &unexpected() const { return m_unexpected; }
    QStringList pending() const; // announced prompts that never came
    const QList<int> &exitRequests() const { return m_exits; }
    bool exitRequested() const { return !m_exits.isEmpty(); }

    // Called with a description of every unexpected prompt (the tests fail the running test).
    void setUnexpectedHandler(std::function<void(const QString &)> handler) { m_handler = std::move(handler); }

    void exitProgram(int code = 0) override { m_exits << code; }

    // Runs while each prompt is up, before its answer is given: a test makes it take the focus and
    // the activation from the form as a real dialog box does (a prompt it raises comes in turn).
    void setWhileShown(std::function<void()> hook) { m_whileShown = std::move(hook); }

    static QString describe(const Prompt &prompt);
    static QString describe(const Expectation &expectation);

protected:
    Answer showMessage(const QString &text, Buttons buttons, Icon icon, const QString &title,
                       Answer defaultButton) override;
    std::optional<QString> showInputBox(const QString &prompt, const QString &title,
                                        const QString &defaultText) override;
    QString showOpenFile(const QString &title, const QString &filter, const QString &initialFolder) override;
    QString showChooseFolder(const QString &title, const QString &initialFolder) override;
    std::optional<int> showChooseColour(int initialRgb, const QString &title) override;

private:
    Expectation &expect(Kind kind, const QString &containing);
    // Records the prompt and takes the expectation that matches it, if the next one does.
    std::optional<Expectation> take(Prompt prompt);

    std::deque<Expectation> m_queue;
    QList<Prompt> m_prompts;
    QStringList m_unexpected;
    QList<int> m_exits;
    std::function<void(const QString &)> m_handler;
    std::function<void()> m_whileShown;
};

} // namespace vm::ui
