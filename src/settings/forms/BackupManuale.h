#pragma once

#include <QString>

class QWidget;

namespace vm::settings {

struct SettingsContext;

// The part of a manual backup that the configuration's "Esegui Backup Archivio" and the form
// "Backup Manuale" share, after their own question: the refusal of an archive in use, the day's
// backup with its progress, and the operator told when it could not be made.
class BackupManuale
{
public:
    // True when the day's backup is in the folder and opens as an archive.
    static bool esegui(SettingsContext &ctx, QWidget *finestra, const QString &cartella);

    static QString messaggioInUso()
    {
        return QStringLiteral("Database in uso") + QChar(13) + QStringLiteral("Chiudere le applicazioni di Velmora attive e ritentare il Backup");
    }
};

} // namespace vm::settings
