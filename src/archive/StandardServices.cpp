/*
 * Fills an ArchiveServices with the import of the code tables and the lookups of provinces and
 * countries, ready to be handed to an archive run.
 */
#include "archive/StandardServices.h"

#include "archive/CodesImportHook.h"
#include "authorities/ElencoIstat.h"
#include "authorities/ElencoProvince.h"

#include <memory>

namespace vm::archive {

ArchiveServices standardServices(const QString &programFolder)
{
    ArchiveServices services;
    services.importCodeTables = CodesImportHook::fromProgramFolder(programFolder);
    // Loaded before the lookup is handed out, and shared with the lambda so that the table lives
    // as long as the service.
    auto provinces = std::make_shared<authorities::ElencoProvince>();
    provinces->CaricaTabellaProvince();
    services.provinceName = [provinces](const QString &code) { return provinces->ProvinciaDaSigla(code); };
    services.istatCountry = [](const QString &state) { return authorities::ElencoIstat::PaeseElencoIstat(state); };
    return services;
}

} // namespace vm::archive
