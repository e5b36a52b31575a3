/*
 * Completes the arguments of a dialog request and hands it to the virtual show functions, where an
 * implementation puts the question to the operator or answers it some other way. Messages and
 * input boxes get their final title here, and a message also gets a default button that belongs to
 * its set; the file, folder and colour requests go through unchanged. One program title is shared
 * by all Dialogs objects. The static helpers turn button sets, answers, colours and file filters
 * into the forms that an implementation can show.
 */
#include "ui/Dialogs.h"

#include "ui/Colours.h"

#include <QRegularExpression>
#include <QStringList>

namespace vm::ui {

namespace {

QString resolvedTitle(const QString &title)
{
    return title.isEmpty() ? Dialogs::programTitle() : title;
}

} // namespace

Answer Dialogs::message(const QString &text, Buttons buttons, Icon icon, const QString &title,
                        std::optional<Answer> defaultButton)
{
    const QList<Answer> answers = answersOf(buttons);
    // A default outside the set gives way to the first button: YesNo with Cancel as default starts
    // on Yes, as it does with no default at all.
    const Answer chosenDefault =
        defaultButton && answers.contains(*defaultButton) ? *defaultButton : answers.first();
    return showMessage(text, buttons, icon, resolvedTitle(title), chosenDefault);
}

std::optional<QString> Dialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    return showInputBox(prompt, resolvedTitle(title), defaultText);
}

QString Dialogs::openFile(const QString &title, const QString &filter, const QString &initialFolder)
{
    return showOpenFile(title, filter, initialFolder);
}

QString Dialogs::chooseFolder(const QString &title, const QString &initialFolder)
{
    return showChooseFolder(title, initialFolder);
}

std::optional<int> Dialogs::chooseColour(int initialRgb, const QString &title)
{
    return showChooseColour(initialRgb, title);
}

namespace {

// Handed out by reference, so that setProgramTitle writes the very string programTitle reads.
// Being a local static, it is built at the first call, whichever of the two comes first.
QString &titleOfProgram()
{
    static QString title = QStringLiteral("Velmora");
    return title;
}

} // namespace

const QString &Dialogs::programTitle()
{
    return titleOfProgram();
}

void Dialogs::setProgramTitle(const QString &title)
{
    titleOfProgram() = title;
}

QList<Answer> Dialogs::answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    }
    // Reached only by a value outside the enum. The list must not be empty, because message()
    // takes its first element.
    return {Answer::Ok};
}

QString Dialogs::caption(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Annulla");
    case Answer::Yes: return QStringLiteral("Sì");
    case Answer::No: return QStringLiteral("No");
    }
    return {};
}

QString Dialogs::name(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QStringLiteral("Ok");
    case Buttons::OkCancel: return QStringLiteral("OkCancel");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesNoCancel: return QStringLiteral("YesNoCancel");
    }
    return {};
}

QString Dialogs::name(Icon icon)
{
    switch (icon) {
    case Icon::None: return QStringLiteral("None");
    case Icon::Information: return QStringLiteral("Information");
    case Icon::Question: return QStringLiteral("Question");
    case Icon::Exclamation: return QStringLiteral("Exclamation");
    case Icon::Critical: return QStringLiteral("Critical");
    }
    return {};
}

int Dialogs::toWindowsRgb(const QColor &colour)
{
    return Colours::toWindowsRgb(colour);
}

QColor Dialogs::fromWindowsRgb(int rgb)
{
    // Only the low 24 bits carry the colour; -1, for example, becomes 0xFFFFFF.
    return Colours::toQColor(rgb & 0xFFFFFF);
}

QString Dialogs::qtFileFilter(const QString &windowsFilter)
{
    // A description may already name its patterns in brackets ("dBase Files (*.mdb)"): Qt reads
    // the patterns from the last bracket, so that one is replaced by the real patterns.
    static const QRegularExpression namedPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over whole pairs, so a last description without patterns is dropped: "A|*.a|B" gives
    // "A (*.a)". An empty filter has no pair and gives an empty string.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        if (patterns.isEmpty())
            continue;
        QString description = parts.at(i);
        // "Foto (*.jpg)" with "*.jpg;*.bmp" is cut to "Foto" and ends as "Foto (*.jpg *.bmp)".
        // Brackets without an asterisk, as in "Foto (vecchie)", stay.
        description.remove(namedPatterns);
        description = description.trimmed();
        const QString list = patterns.join(QLatin1Char(' '));
        filters << (description.isEmpty() ? list : description) + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace vm::ui
