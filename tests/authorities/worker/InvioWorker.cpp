// A second workstation for the police export's tests.
//
// Race (support/GaraPostazione.h): round after round, at the same moment as its peer, it lists
// the guests who arrived on the round's day and are not exported yet, marks them all and creates
// the file.
//
//   authorities_invio_worker <archive> <sync folder> <worker 1|2> <rounds>
//
// Output per round: "<round> <guests written>/<guests found exported meanwhile>".
//
// Stop: it lists the guests of a day not exported yet, marks them all and creates the file at
// noon of that day, and at the step named (FileCreato, RecordScritti, TimbriScritti,
// TimbriConfermati) prints "fermo" and waits, to be killed there.
//
//   authorities_invio_worker ferma <archive> <folder> <dd/mm/yyyy> <step>

#include "../../support/GaraPostazione.h"

#include "authorities/InvioTelematico.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

using namespace vm;

namespace {

int fermaAlPasso(const QStringList &args)
{
    using P = authorities::InvioTelematico::Passo;
    const QStringList passi{QStringLiteral("FileCreato"), QStringLiteral("RecordScritti"), QStringLiteral("TimbriScritti"),
                            QStringLiteral("TimbriConfermati")};
    const auto giorno = DateTime::parse(args.value(4));
    const qsizetype fermata = passi.indexOf(args.value(5));
    if (args.size() != 6 || !giorno || fermata < 0)
        return 2;
    test::GaraPostazione::AvvisiMuti avvisi;
    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = args[2];
    shared::GestoreErrori errori{stato, avvisi};
    const authorities::InvioTelematico invio(errori);
    db::Database db;
    try {
        db = db::Database::open(args[2]);
    } catch (...) {
        return 5;
    }
    const QString testo = giorno->toDateText();
    const QList<authorities::SchedaOspite> marcate = invio.Elenco(db, {testo, testo, true, QString()});
    invio.CreaFile(db, args[3], marcate, giorno->addSeconds(12 * 3600), [fermata](P passo) {
        if (int(passo) != fermata)
            return;
        std::puts("fermo");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    });
    std::puts("finito");
    return 3;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == u"ferma")
        return fermaAlPasso(app.arguments());
    test::GaraPostazione gara(app.arguments());
    const authorities::InvioTelematico invio(gara.errori);
    const QString cartella = QFileInfo(gara.stato.programma.PercorsoArchivio).path();
    db::Database db;
    try {
        db = db::Database::open(gara.stato.programma.PercorsoArchivio);
    } catch (...) {
        return 5;
    }
    return gara.corri([&](int giro) {
        const DateTime giorno = DateTime::fromDate(2024, 1, 1).addDays(giro);
        const QString testo = giorno.toDateText();
        const QList<authorities::SchedaOspite> marcate = invio.Elenco(db, {testo, testo, true, QString()});
        const authorities::InvioTelematico::Risultato r =
            invio.CreaFile(db, cartella, marcate, giorno.addSeconds(12 * 3600 + gara.io));
        return QStringLiteral("%1/%2").arg(r.schede).arg(r.giaInviate);
    });
}
