/*
 * Starts the updater from a copy in the shared folder, so the program that runs is not the file in
 * the program folder.
 */
#include "frontdesk/StartUpUpdater.h"

#include "core/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace vm::frontdesk {

bool StartUpUpdater::available(const QString &programFolder)
{
    return QFileInfo(core::Paths::join(programFolder, QString::fromLatin1(Updater))).isFile();
}

bool StartUpUpdater::launch(const QString &programFolder, const QString &sharedFolder, const Launcher &start)
{
    if (!available(programFolder))
        return false;
    const QString updater = core::Paths::join(programFolder, QString::fromLatin1(Updater));
    const QString copy = core::Paths::join(sharedFolder, QString::fromLatin1(Copy));
    // QFile::copy does not overwrite an existing file, so the previous copy has to go first.
    QFile::remove(copy);
    QFile::copy(updater, copy);
    // A launcher passed by the caller replaces the real process start.
    if (start)
        start(copy, {});
    else
        core::Processes::start(copy, {}, false, sharedFolder);
    return true;
}

} // namespace vm::frontdesk
