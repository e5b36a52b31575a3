/*
 * Takes an archive of an older layout through the whole build with the services the program itself
 * uses, then reads back the ResidenzaIstat of one Italian and one foreign guest.
 */
#include "ArchiveTestSupport.h"

#include "archive/StandardServices.h"

using namespace vm::archive;
using vm::db::Database;

namespace archivetest {
namespace {

TEST_F(ArchiveTest, TheProgramsOwnServicesGiveGuestsTheirIstatResidence)
{
    {
        // The block ends this handle's life before build() opens the same archive. Neither row
        // sets ResidenzaIstat, so what is read later comes from the build.
        const Database db = olderArchive({{QStringLiteral("TabellaAnagrafiche"), {QStringLiteral("ResidenzaIstat")}, {}}});
        insert(db, QStringLiteral("TabellaAnagrafiche"),
               {{QStringLiteral("Cognome"), "Rossi"}, {QStringLiteral("ResidenzaItaliana"), true}, {QStringLiteral("Provincia"), "rm"}});
        insert(db, QStringLiteral("TabellaAnagrafiche"),
               {{QStringLiteral("Cognome"), "Dupont"}, {QStringLiteral("ResidenzaItaliana"), false}, {QStringLiteral("Nazione"), "Francia"}});
    }
    const ArchiveBuildResult result = build(standardServices(paths().programFolder));
    EXPECT_TRUE(result.succeeded());

    const Database db = Database::open(archivePath());
    // The province was entered as "rm", so its abbreviation is matched whatever its case and gives
    // the name "Roma".
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ResidenzaIstat FROM TabellaAnagrafiche WHERE Cognome = 'Rossi'")).toString(), QStringLiteral("Roma"));
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT ResidenzaIstat FROM TabellaAnagrafiche WHERE Cognome = 'Dupont'")).isNull());
}

} // namespace
} // namespace archivetest
