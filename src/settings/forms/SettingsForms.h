#pragma once

namespace vm::settings {

struct SettingsContext;

// How the program's registry makes the settings forms (the configuration, the companies form)
// from the one context.
class SettingsForms
{
public:
    static void registerIn(SettingsContext &context);
};

} // namespace vm::settings
