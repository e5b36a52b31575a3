// A second workstation for the beach bookings' race test: it stores, round after round, a new
// booking of the round's place at the same moment as its peer, and prints what each save answered.
//
//   beach_save_worker <archive> <sync folder> <worker 1|2> <rounds>
//
// Before each round it leaves "pronto-<round>-<worker>" in the sync folder and waits for its
// peer's, so that both saves start together. Output: one line per round, "<round> <outcome>".

#include "beach/RegistrazionePrenotazioneSpiaggia.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

using namespace vm;

namespace {

class AvvisiMutiSpiaggia : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(testo)); }
    bool conferma(const QString &, Icona, const QString &) override { return false; }
    void occupato() override {}
};

bool attendiPeer(const QString &file)
{
    QElapsedTimer orologio;
    orologio.start();
    while (!QFile::exists(file)) {
        if (orologio.elapsed() > 30000)
            return false;
        QThread::usleep(200);
    }
    return true;
}

const char *nomeEsito(beach::RegistrazionePrenotazioneSpiaggia::Esito esito)
{
    using E = beach::RegistrazionePrenotazioneSpiaggia::Esito;
    switch (esito) {
    case E::Registrata: return "Registrata";
    case E::NumeroUsato: return "NumeroUsato";
    case E::PostoImpegnato: return "PostoImpegnato";
    case E::NonEseguita: return "NonEseguita";
    }
    return "?";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QDir sync(args[2]);
    const int io = args[3].toInt();
    const int altro = 3 - io;
    const int giri = args[4].toInt();

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = args[1];
    stato.configurazione.StagionaleDal = QStringLiteral("01/06");
    stato.configurazione.StagionaleAl = QStringLiteral("15/09");
    AvvisiMutiSpiaggia avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    beach::RegistrazionePrenotazioneSpiaggia registrazione(stato, errori);

    for (int giro = 1; giro <= giri; ++giro) {
        beach::PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QString::number(io * 1000 + giro);
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        // The two periods share the day 04/08.
        p.posti = {{QStringLiteral("OMB"), QStringLiteral("Ombrellone"), QString::number(giro),
                    io == 1 ? QStringLiteral("01/08/2025") : QStringLiteral("04/08/2025"),
                    io == 1 ? QStringLiteral("04/08/2025") : QStringLiteral("08/08/2025")}};
        p.clienti = {beach::ClienteSpiaggia()};

        QFile pronto(sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(io)));
        if (!pronto.open(QIODevice::WriteOnly))
            return 3;
        pronto.close();
        if (!attendiPeer(sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(altro))))
            return 4;
        const auto esito = registrazione.registra(p, vm::DateTime::fromDate(2025, 7, 15));
        std::printf("%d %s\n", giro, nomeEsito(esito.esito));
        std::fflush(stdout);
    }
    return 0;
}
