// A second workstation for the bookings' race test: it stores, round after round, a new booking of
// the round's room at the same moment as its peer, and prints what each save answered.
//
//   bookings_save_worker <archive> <sync folder> <worker 1|2> <rounds>
//
// Before each round it leaves "pronto-<round>-<worker>" in the sync folder and waits for its
// peer's, so that both saves start together. Output: one line per round, "<round> <outcome>".

#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/ServiziSky.h"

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
        if (orologio.elapsed() > 30000)
            return false;
        QThread::usleep(200);
    }
    return true;
}

const char *nome(bookings::RegistrazionePrenotazione::Esito esito)
{
    using E = bookings::RegistrazionePrenotazione::Esito;
    switch (esito) {
    case E::Registrata: return "Registrata";
    case E::NumeroUsato: return "NumeroUsato";
    case E::CameraImpegnata: return "CameraImpegnata";
    case E::DateNonValide: return "DateNonValide";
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
    AvvisiMuti avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    bookings::ServiziSky sky;
    bookings::RegistrazionePrenotazione registrazione(stato, errori, sky);

    for (int giro = 1; giro <= giri; ++giro) {
        bookings::SchedaPrenotazione s;
        s.testata.numeroPrenotazione = QString::number(io * 1000 + giro);
        s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        // The two stays share the night of 04/08.
        s.camere.inserisci(0, {QString(), QStringLiteral("R%1").arg(giro), QStringLiteral("DBL"),
                               io == 1 ? QStringLiteral("01/08/2025") : QStringLiteral("04/08/2025"),
                               io == 1 ? QStringLiteral("05/08/2025") : QStringLiteral("08/08/2025"), QStringLiteral("100")});
        s.anagrafiche.aggiungiVuota();

        QFile pronto(sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(io)));
        if (!pronto.open(QIODevice::WriteOnly))
            return 3;
        pronto.close();
        if (!attendi(sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(altro))))
            return 4;
        const auto esito = registrazione.registra(s, false);
        std::printf("%d %s\n", giro, nome(esito.esito));
        std::fflush(stdout);
    }
    return 0;
}
