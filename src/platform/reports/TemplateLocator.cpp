/*
 * Resolves a template name to the absolute path of an existing file. locate() refuses names that
 * could lead out of a folder, then asks findIn() about the program folder and the resources folder
 * in turn, and the first hit ends the search. A refused name and a name found in neither folder
 * end in the same error.
 */
#include "reports/TemplateLocator.h"

#include "reports/ReportError.h"

#include "core/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace vm::reports {

TemplateLocator::TemplateLocator(const QString &programFolder, const QString &resourcesFolder)
    : m_programFolder(programFolder), m_resourcesFolder(resourcesFolder)
{
}

TemplateLocator TemplateLocator::standard()
{
    return TemplateLocator(core::Paths::programFolder(),
                           core::Paths::join(QStringLiteral(VM_RESOURCES_DIR), QStringLiteral("reports")));
}

QString TemplateLocator::locate(const QString &templateName) const
{
    // A template is a file name of its folder, never a path elsewhere.
    const bool plainName = !templateName.isEmpty() && !templateName.contains(u'/') && !templateName.contains(u'\\')
                           && templateName != u"." && templateName != u"..";
    if (plainName) {
        for (const QString &folder : {m_programFolder, m_resourcesFolder}) {
            const QString path = findIn(folder, templateName);
            if (!path.isEmpty())
                return path;
        }
    }
    throw ReportError(ReportError::TemplateNotFound,
                      QStringLiteral("Nome di file non valido: modello di stampa \"%1\" non trovato.").arg(templateName));
}

QString TemplateLocator::findIn(const QString &folder, const QString &name)
{
    // An empty path would make QDir stand for the working directory, and templates would be picked
    // up from there.
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    // The exact spelling is tried first, so that it wins where a folder holds two names differing
    // in case alone.
    const QFileInfo exact(dir.filePath(name));
    if (exact.isFile())
        return exact.absoluteFilePath();
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    }
    return QString();
}

} // namespace vm::reports
