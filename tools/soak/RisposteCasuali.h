#pragma once

#include "tools/soak/Caso.h"

#include "ui/Dialogs.h"

#include <QList>
#include <QString>

#include <functional>

namespace vm::soak {

// The operator's answers: every message box gets one of its own buttons at random, an input box
// or a file dialog is cancelled. Each prompt of the move is kept for the checks, and an observer
// sees it while it is up, with its answer (what the form holds at that moment).
class RisposteCasuali : public vm::ui::Dialogs
{
public:
    struct Domanda {
        QString testo;
        vm::ui::Buttons pulsanti = vm::ui::Buttons::Ok;
        vm::ui::Icon icona = vm::ui::Icon::None;
        vm::ui::Answer risposta = vm::ui::Answer::Ok;

        // A message with only OK and a warning or error icon: something was refused or failed.
        bool rifiuto() const;
    };

    explicit RisposteCasuali(Caso &caso) : m_caso(caso) {}

    void exitProgram(int) override { ++uscite; }

    // The prompts of the move under way.
    QList<Domanda> domande;
    std::function<void(const Domanda &)> osservatore;
    int uscite = 0;

protected:
    vm::ui::Answer showMessage(const QString &text, vm::ui::Buttons buttons, vm::ui::Icon icon, const QString &title,
                               vm::ui::Answer defaultButton) override;
    std::optional<QString> showInputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    QString showOpenFile(const QString &title, const QString &filter, const QString &initialFolder) override;
    QString showChooseFolder(const QString &title, const QString &initialFolder) override;
    std::optional<int> showChooseColour(int initialRgb, const QString &title) override;

private:
    Caso &m_caso;
};

} // namespace vm::soak
