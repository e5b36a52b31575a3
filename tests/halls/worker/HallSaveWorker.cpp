// A second workstation for the halls' race test: it stores, round after round, a new booking of
// the round's hall at the same moment as its peer, for overlapping slots of the same day, and
// prints what each save answered.
//
//   halls_save_worker <archive> <sync folder> <worker 1|2> <rounds>
//
// Before each round it leaves "pronto-<round>-<worker>" in the sync folder and waits for its
// peer's, so that both saves start together. Output: one line per round, "<round> <outcome>".

#include "halls/RegistrazionePrenotazioneSala.h"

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

class AvvisiMuti : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(testo)); }
    bool conferma(const QString &, Icona, const QString &) override { return false; }
    void occupato() override {}
};

bool attendi(const QString &file)
{
    QElapsedTimer orologio;
    orologio.start();
    while (!QFile::exists(file)) {
        if (orologio.elapsed() > 60000)
            return false;
        QThread::usleep(200);
    }
    return true;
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
    AvvisiMuti avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    halls::RegistrazionePrenotazioneSala registrazione(stato, errori, avvisi);

    for (int giro = 1; giro <= giri; ++giro) {
        halls::PrenotazioneSala p;
        p.testata.numeroPrenotazione = QString::number(io * 1000 + giro);
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        p.testata.cliente.ragSociale = QStringLiteral("Cliente %1-%2").arg(io).arg(giro);
        p.testata.cliente.codiceAnagrafica = QString::number(io * 1000 + giro);
        QStringList r(halls::ColonneSale::Colonne);
        r[halls::ColonneSale::IndiceRiga] = QStringLiteral("1");
        r[halls::ColonneSale::CodiceTipologia] = QStringLiteral("S%1").arg(giro);
        r[halls::ColonneSale::Dal] = QStringLiteral("04/08/2025");
        r[halls::ColonneSale::Al] = QStringLiteral("04/08/2025");
        // The two slots share 11.00 to 12.00.
        r[halls::ColonneSale::DaOra] = io == 1 ? QStringLiteral("10.00") : QStringLiteral("11.00");
        r[halls::ColonneSale::AOra] = io == 1 ? QStringLiteral("12.00") : QStringLiteral("13.00");
        p.sale << r;

        QFile pronto(sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(io)));
        if (!pronto.open(QIODevice::WriteOnly))
            return 3;
        pronto.close();
        if (!attendi(sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(altro))))
            return 4;
        const auto esito = registrazione.registra(p, false);
        using E = halls::RegistrazionePrenotazioneSala::Esito;
        const char *nome = esito.esito == E::Registrata ? "Registrata"
                           : esito.esito == E::NonEseguita ? "NonEseguita"
                           : esito.rifiuto.messaggio == QString::fromUtf8(halls::RegistrazionePrenotazioneSala::MessaggioPeriodoImpegnato)
                               ? "SalaImpegnata"
                               : "Rifiutata";
        std::printf("%d %s\n", giro, nome);
        std::fflush(stdout);
    }
    return 0;
}
