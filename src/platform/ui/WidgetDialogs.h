#pragma once

#include "ui/Dialogs.h"

namespace vm::ui {

// The dialog service of the running program: Qt's message, input, file and colour dialogs with
// Italian buttons, owned by the active window.
class WidgetDialogs : public Dialogs
{
public:
    // Ends the process at once, as the old End statement did: no close, query-unload or unload
    // handler runs, and the caller's code does not go on. The archives stay
    // consistent: each write has committed, and one left half-done rolls back from its journal
    // when the archive is next opened.
    void exitProgram(int code = 0) override;

protected:
    Answer showMessage(const QString &text, Buttons buttons, Icon icon, const QString &title,
                       Answer defaultButton) override;
    std::optional<QString> showInputBox(const QString &prompt, const QString &title,
                                        const QString &defaultText) override;
    QString showOpenFile(const QString &title, const QString &filter, const QString &initialFolder) override;
    QString showChooseFolder(const QString &title, const QString &initialFolder) override;
    std::optional<int> showChooseColour(int initialRgb, const QString &title) override;
};

} // namespace vm::ui
