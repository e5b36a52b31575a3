#include "frontdesk/StartUpUpdater.h"

#include "core/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace vm::frontdesk {

bool StartUpUpdater::launch(const QString &programFolder, const QString &sharedFolder, const Launcher &start)
{
    const QString updater = core::Paths::join(programFolder, QString::fromLatin1(Updater));
    if (!QFileInfo(updater).isFile())
        return false;
    const QString copy = core::Paths::join(sharedFolder, QString::fromLatin1(Copy));
    QFile::remove(copy);
    QFile::copy(updater, copy);
    if (start)
        start(copy, {});
    else
        core::Processes::start(copy, {}, false, sharedFolder);
    return true;
}

} // namespace vm::frontdesk
