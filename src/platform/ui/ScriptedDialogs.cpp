/*
 * Answers the program's dialogs from a script instead of an operator. The expect functions queue
 * what should be asked, in order, and the chained setters refine each entry. Each show function
 * describes its dialog in a Prompt and passes it to take(), which compares it with the front of
 * the queue. A match is removed and supplies the answer; anything else is reported, leaves the
 * queue as it was and is answered as by an operator who backs out. The prompt is recorded in both
 * cases.
 */
#include "ui/ScriptedDialogs.h"

namespace vm::ui {

using Expectation = ScriptedDialogs::Expectation;

// The title must match in full, unlike the text given to expect(), which need only be contained.
// An attribute never set is not checked, so a script names only what matters to it.
Expectation &Expectation::title(const QString &title)
{
    m_title = title;
    return *this;
}

Expectation &Expectation::buttons(Buttons buttons)
{
    m_buttons = buttons;
    return *this;
}

Expectation &Expectation::icon(Icon icon)
{
    m_icon = icon;
    return *this;
}

Expectation &Expectation::defaultButton(Answer answer)
{
    m_defaultButton = answer;
    return *this;
}

// This is the reply, not a condition: take() does not compare it. Without it a message is answered
// with its default button.
Expectation &Expectation::answer(Answer answer)
{
    m_answer = answer;
    return *this;
}

// The text is typed into an input box, or returned as the path by the file and folder dialogs.
Expectation &Expectation::answerText(const QString &text)
{
    m_text = text;
    return *this;
}

Expectation &Expectation::answerColour(int rgb)
{
    m_colour = rgb;
    return *this;
}

// Cancelling goes before a scripted text or colour. On a message it counts only if the box offers
// Cancel; otherwise the scripted answer or the default button is used.
Expectation &Expectation::cancel()
{
    m_cancel = true;
    return *this;
}

// The reference returned is good until take() removes the entry, so the chained setters have to be
// called before the dialog comes up.
Expectation &ScriptedDialogs::expect(Kind kind, const QString &containing)
{
    Expectation expectation;
    expectation.m_kind = kind;
    expectation.m_containing = containing;
    m_queue.push_back(expectation);
    return m_queue.back(); // a deque keeps references to its elements across push_back
}

Expectation &ScriptedDialogs::expectMessage(const QString &containing)
{
    return expect(Kind::Message, containing);
}

Expectation &ScriptedDialogs::expectInput(const QString &containing)
{
    return expect(Kind::Input, containing);
}

// File, folder and colour dialogs have no message of their own: their show functions put the title
// in the prompt's text too, and that is where the part given here is looked for.
Expectation &ScriptedDialogs::expectOpenFile(const QString &titleContaining)
{
    return expect(Kind::OpenFile, titleContaining);
}

Expectation &ScriptedDialogs::expectFolder(const QString &titleContaining)
{
    return expect(Kind::Folder, titleContaining);
}

Expectation &ScriptedDialogs::expectColour(const QString &titleContaining)
{
    return expect(Kind::Colour, titleContaining);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const Prompt &prompt : m_prompts)
        result << prompt.text;
    return result;
}

// Called at the end of a run, it lists the dialogs that were expected and never came, along with
// an entry that blocked the front of the queue.
QStringList ScriptedDialogs::pending() const
{
    QStringList result;
    for (const Expectation &expectation : m_queue)
        result << describe(expectation);
    return result;
}

namespace {

QString kindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message: return QStringLiteral("message");
    case ScriptedDialogs::Kind::Input: return QStringLiteral("input box");
    case ScriptedDialogs::Kind::OpenFile: return QStringLiteral("open-file dialog");
    case ScriptedDialogs::Kind::Folder: return QStringLiteral("folder dialog");
    case ScriptedDialogs::Kind::Colour: return QStringLiteral("colour dialog");
    }
    return {};
}

} // namespace

QString ScriptedDialogs::describe(const Prompt &prompt)
{
    QString result = kindName(prompt.kind) + QStringLiteral(" \"") + prompt.text + QStringLiteral("\" (title \"")
                     + prompt.title + QLatin1Char('"');
    // Only a message has buttons, an icon and a default, so an input box reads: input box "Name?"
    // (title "New").
    if (prompt.kind == Kind::Message)
        result += QStringLiteral(", buttons ") + name(prompt.buttons) + QStringLiteral(", icon ") + name(prompt.icon)
                  + QStringLiteral(", default ") + caption(prompt.defaultButton);
    return result + QLatin1Char(')');
}

// Only the attributes the script set are listed, so the report shows just what was asked of the
// dialog.
QString ScriptedDialogs::describe(const Expectation &e)
{
    QString result = kindName(e.m_kind) + QStringLiteral(" containing \"") + e.m_containing + QLatin1Char('"');
    if (e.m_title)
        result += QStringLiteral(", title \"") + *e.m_title + QLatin1Char('"');
    if (e.m_buttons)
        result += QStringLiteral(", buttons ") + name(*e.m_buttons);
    if (e.m_icon)
        result += QStringLiteral(", icon ") + name(*e.m_icon);
    if (e.m_defaultButton)
        result += QStringLiteral(", default ") + caption(*e.m_defaultButton);
    return result;
}

std::optional<Expectation> ScriptedDialogs::take(Prompt prompt)
{
    std::optional<Expectation> found;
    QString why;
    if (m_queue.empty()) {
        why = QStringLiteral("nothing was expected");
    } else {
        // Only the front entry is tried, so the order counts. With a message "Save" and then an
        // input "Name" queued, an input box coming first is reported and both entries stay; the
        // message after it still matches.
        const Expectation &next = m_queue.front();
        // Buttons, icon and default button are compared for messages only; set on an entry of
        // another kind, they have no effect on the match.
        const bool ok = next.m_kind == prompt.kind && prompt.text.contains(next.m_containing)
                        && (!next.m_title || *next.m_title == prompt.title)
                        && (prompt.kind != Kind::Message
                            || ((!next.m_buttons || *next.m_buttons == prompt.buttons)
                                && (!next.m_icon || *next.m_icon == prompt.icon)
                                && (!next.m_defaultButton || *next.m_defaultButton == prompt.defaultButton)));
        if (ok) {
            // The entry is copied out first, because next refers to the element that pop_front()
            // destroys.
            found = next;
            m_queue.pop_front();
        } else {
            why = QStringLiteral("expected ") + describe(next);
        }
    }
    prompt.expected = found.has_value();
    // Recording comes before the callbacks, so that texts() called from one of them already
    // includes this dialog.
    m_prompts << prompt;
    if (!found) {
        const QString report = QStringLiteral("Unexpected ") + describe(prompt) + QStringLiteral("; ") + why;
        m_unexpected << report;
        if (m_handler)
            m_handler(report);
    }
    // This runs for expected and unexpected dialogs alike, while the caller is still waiting for
    // its answer, as things happen behind an open dialog.
    if (m_whileShown)
        m_whileShown();
    return found;
}

Answer ScriptedDialogs::showMessage(const QString &text, Buttons buttons, Icon icon, const QString &title,
                                    Answer defaultButton)
{
    Prompt prompt;
    prompt.kind = Kind::Message;
    prompt.text = text;
    prompt.title = title;
    prompt.buttons = buttons;
    prompt.icon = icon;
    prompt.defaultButton = defaultButton;
    const QList<Answer> answers = answersOf(buttons);
    const std::optional<Expectation> e = take(prompt);
    if (!e) {
        // Cancel is preferred to No, so a box offering both is cancelled, and one with Yes and No
        // gets No.
        for (Answer escape : {Answer::Cancel, Answer::No})
            if (answers.contains(escape))
                return escape;
        return Answer::Ok;
    }
    if (e->m_cancel && answers.contains(Answer::Cancel))
        return Answer::Cancel;
    // An answer the box does not offer cannot be pressed: that is a fault of the script.
    if (e->m_answer && !answers.contains(*e->m_answer)) {
        const QString report = QStringLiteral("Scripted answer ") + caption(*e->m_answer)
                               + QStringLiteral(" is not a button of ") + describe(prompt);
        // take() had marked the prompt as expected because the entry matched; the impossible
        // answer takes that back.
        m_prompts.last().expected = false;
        m_unexpected << report;
        if (m_handler)
            m_handler(report);
        return defaultButton;
    }
    return e->m_answer.value_or(defaultButton);
}

std::optional<QString> ScriptedDialogs::showInputBox(const QString &prompt, const QString &title,
                                                     const QString &defaultText)
{
    Prompt p;
    p.kind = Kind::Input;
    p.text = prompt;
    p.title = title;
    p.defaultText = defaultText;
    const std::optional<Expectation> e = take(p);
    // No value means cancelled, which the caller can tell from an empty text that was accepted.
    if (!e || e->m_cancel)
        return std::nullopt;
    // Without a scripted text the box is accepted as it stands, with its default text.
    return e->m_text.value_or(defaultText);
}

QString ScriptedDialogs::showOpenFile(const QString &title, const QString &filter, const QString &initialFolder)
{
    Prompt p;
    p.kind = Kind::OpenFile;
    p.text = title;
    p.title = title;
    p.filter = filter;
    p.initialFolder = initialFolder;
    const std::optional<Expectation> e = take(p);
    if (!e || e->m_cancel)
        return QString();
    // There is no default path to fall back on: an entry without answerText() gives an empty
    // result, the same as cancelling.
    return e->m_text.value_or(QString());
}

QString ScriptedDialogs::showChooseFolder(const QString &title, const QString &initialFolder)
{
    Prompt p;
    p.kind = Kind::Folder;
    p.text = title;
    p.title = title;
    p.initialFolder = initialFolder;
    const std::optional<Expectation> e = take(p);
    if (!e || e->m_cancel)
        return QString();
    return e->m_text.value_or(QString());
}

std::optional<int> ScriptedDialogs::showChooseColour(int initialRgb, const QString &title)
{
    Prompt p;
    p.kind = Kind::Colour;
    p.text = title;
    p.title = title;
    // The starting colour is kept in the prompt for the record, but take() does not compare it.
    p.initialRgb = initialRgb;
    const std::optional<Expectation> e = take(p);
    if (!e || e->m_cancel)
        return std::nullopt;
    return e->m_colour;
}

} // namespace vm::ui
