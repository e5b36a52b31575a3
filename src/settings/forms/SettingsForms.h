#pragma once

namespace vm::frontdesk {
class MainCommandForms;
struct MainWindowServices;
} // namespace vm::frontdesk

namespace vm::settings {

struct SettingsContext;

// How the program's registry makes the settings forms from the one context, and what the main
// window borrows of them.
class SettingsForms
{
public:
    // The configuration, the manual backup, the clean-up of old backups and the companies form.
    static void registerIn(SettingsContext &context);
    // The main window's commands "F_Configurazioni" and "Backup", and its services: the daily
    // backup, "Backup Archivio" and "Ottimizzazione Archivio" through the configuration loaded
    // without showing it, and the purge of old data.
    static void registerServices(SettingsContext &context, frontdesk::MainWindowServices &services,
                                 frontdesk::MainCommandForms &commands);
};

} // namespace vm::settings
