/*
 * Keeps each prompt in domande before answering it: a message box draws its answer from the shared
 * m_caso, while input, file, folder and colour prompts draw nothing and return an empty result.
 * Only message boxes reach osservatore, and nothing here empties domande.
 */
#include "tools/soak/RisposteCasuali.h"

namespace vm::soak {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

bool RisposteCasuali::Domanda::rifiuto() const
{
    return pulsanti == Buttons::Ok && (icona == Icon::Critical || icona == Icon::Exclamation);
}

Answer RisposteCasuali::showMessage(const QString &text, Buttons buttons, Icon icon, const QString &, Answer)
{
    const QList<Answer> risposte = answersOf(buttons);
    const Domanda d{text, buttons, icon, m_caso.uno(risposte)};
    // The answer is already drawn but not yet returned, so the observer finds the form in the
    // state the question was asked about.
    domande << d;
    if (osservatore)
        osservatore(d);
    return d.risposta;
}

std::optional<QString> RisposteCasuali::showInputBox(const QString &prompt, const QString &, const QString &)
{
    domande << Domanda{prompt, Buttons::OkCancel, Icon::None, Answer::Cancel};
    return std::nullopt;
}

QString RisposteCasuali::showOpenFile(const QString &title, const QString &, const QString &)
{
    domande << Domanda{title, Buttons::OkCancel, Icon::None, Answer::Cancel};
    return QString();
}

QString RisposteCasuali::showChooseFolder(const QString &title, const QString &)
{
    domande << Domanda{title, Buttons::OkCancel, Icon::None, Answer::Cancel};
    return QString();
}

std::optional<int> RisposteCasuali::showChooseColour(int, const QString &title)
{
    domande << Domanda{title, Buttons::OkCancel, Icon::None, Answer::Cancel};
    return std::nullopt;
}

} // namespace vm::soak
