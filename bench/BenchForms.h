#pragma once

// What the benchmarks that open forms share: an operator who goes on at every question, and the
// event loop run until the forms closed are gone.

#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>

namespace bench {

// Answers every question as the operator who goes on would (Yes, else OK) and tells what was asked.
class DialogsCheProseguono : public vm::ui::Dialogs
{
public:
    void exitProgram(int) override {}
    int asked = 0;
    bool verbose = true;

protected:
    vm::ui::Answer showMessage(const QString &text, vm::ui::Buttons buttons, vm::ui::Icon, const QString &, vm::ui::Answer) override
    {
        ++asked;
        if (verbose)
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return buttons == vm::ui::Buttons::YesNo || buttons == vm::ui::Buttons::YesNoCancel ? vm::ui::Answer::Yes : vm::ui::Answer::Ok;
    }
    std::optional<QString> showInputBox(const QString &, const QString &, const QString &) override { return std::nullopt; }
    QString showOpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString showChooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<int> showChooseColour(int, const QString &) override { return std::nullopt; }
};

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace bench
