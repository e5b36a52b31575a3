// A second workstation for the police export's race test (support/GaraPostazione.h): round after
// round, at the same moment as its peer, it lists the guests who arrived on the round's day and
// are not exported yet, marks them all and creates the file.
//
//   authorities_invio_worker <archive> <sync folder> <worker 1|2> <rounds>
//
// Output per round: "<round> <guests written>/<guests found exported meanwhile>".

#include "../../support/GaraPostazione.h"

#include "authorities/InvioTelematico.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace vm;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
