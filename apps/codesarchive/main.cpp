// Build step: turns the source lists of resources/codes into the codes archive
// ArchivioCodici.mdb that the program folder receives.
//   codesarchive <folder of the CSV lists> <ArchivioCodici.mdb to write>

#include "authorities/CodesArchive.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: codesarchive <cartella dei file CSV> <ArchivioCodici.mdb>\n");
        return 2;
    }
    try {
        vm::authorities::CodesArchive::build(args[1], args[2]);
    } catch (const vm::db::DbError &e) {
        std::fprintf(stderr, "codesarchive: errore %d: %s\n", e.number(), qUtf8Printable(e.description()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "codesarchive: %s\n", e.what());
        return 1;
    }
    return 0;
}
