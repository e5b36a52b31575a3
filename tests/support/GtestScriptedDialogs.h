#pragma once

#include "ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vm::ui {

// The scripted dialog service bound to GoogleTest: a prompt that was not expected fails the
// running test at once, and prompts still expected when the service goes fail it as well.
class GtestScriptedDialogs : public ScriptedDialogs
{
public:
    GtestScriptedDialogs()
    {
        setUnexpectedHandler([](const QString &report) { ADD_FAILURE() << report.toStdString(); });
    }
    ~GtestScriptedDialogs() override
    {
        for (const QString &missing : pending())
            ADD_FAILURE() << "Expected but never shown: " << missing.toStdString();
    }
};

} // namespace vm::ui
