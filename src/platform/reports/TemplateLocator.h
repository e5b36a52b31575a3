#pragma once

#include <QString>

namespace vm::reports {

// Finds a template by its name ("StampaGenerica.rpt"): first in the program folder, where a
// template placed by the user wins, then in the installed resources folder. A name is matched as
// given, then without regard to case, as the old file system matched it.
class TemplateLocator
{
public:
    TemplateLocator(const QString &programFolder, const QString &resourcesFolder);
    // The program's own folders: the per-user program folder and the installed "reports" resources.
    static TemplateLocator standard();

    // The template's path; ReportError(TemplateNotFound, 20507) when neither folder has it.
    QString locate(const QString &templateName) const;

    const QString &programFolder() const { return m_programFolder; }
    const QString &resourcesFolder() const { return m_resourcesFolder; }

private:
    static QString findIn(const QString &folder, const QString &name);

    QString m_programFolder;
    QString m_resourcesFolder;
};

} // namespace vm::reports
