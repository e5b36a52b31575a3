// A second workstation for the switchboard's charging race: it charges the calls waiting in the
// archive at the same moment as its peer, and prints how many calls it charged.
//
//   switchboard_charge_worker <archive> <sync folder> <worker 1|2>
//
// It leaves "pronto-<worker>" in the sync folder and waits for its peer's, so that both charge
// together; a charging cut short by the peer's lock is run again, as the next poll would.

#include "switchboard/AddebitoChiamate.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/DateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

using namespace vm;

namespace {

class AvvisiSuErrore : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(testo)); }
    bool conferma(const QString &, Icona, const QString &) override { return false; }
    void occupato() override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QDir sync(args[2]);
    const int io = args[3].toInt();

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = args[1];
    stato.configurazione.CheckInDalleOre = vm::DateTime::fromTime(12, 0);
    AvvisiSuErrore avvisi;
    shared::GestoreErrori errori(stato, avvisi);

    QFile pronto(sync.filePath(QStringLiteral("pronto-%1").arg(io)));
    if (!pronto.open(QIODevice::WriteOnly))
        return 3;
    pronto.close();
    QElapsedTimer orologio;
    orologio.start();
    while (!QFile::exists(sync.filePath(QStringLiteral("pronto-%1").arg(3 - io)))) {
        if (orologio.elapsed() > 30000)
            return 4;
        QThread::usleep(200);
    }

    int addebitate = 0;
    for (int giro = 0; giro < 50; ++giro) {
        const switchboard::AddebitoChiamate::Esito esito = switchboard::AddebitoChiamate(stato, errori, avvisi).AddebitaMovimenti();
        addebitate += esito.addebitate;
        if (esito.completo)
            break;
    }
    std::printf("%d\n", addebitate);
    return 0;
}
