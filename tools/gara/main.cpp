// velmora_gara: four workstations on one archive, round after round: two save the same room
// booking at the same moment while the third charges it from another area and the fourth adds
// and deletes deposits; after every round one of them checks the archive. See README.md here.
#include "tools/gara/Acconti.h"
#include "tools/gara/Addebiti.h"
#include "tools/gara/Controllo.h"
#include "tools/gara/Pausa.h"
#include "tools/gara/Salvataggio.h"
#include "tools/gara/Scena.h"
#include "tools/gara/Seme.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace vm;
using namespace vm::gara;

namespace {

// main starts this many processes and passes the number on, and a workstation told another number
// leaves with 2. The roles below are dealt out by workstation number, so a change here needs a
// role for the new one.
constexpr int Postazioni = 4;
// This workstation also plays its own part in each round. main treats its exit code 1 and its
// standard output differently from the others'.
constexpr int Controllore = 1; // the workstation that checks after every round

// One workstation: its part of every round between two meetings of all four, what it did left
// for the checking one; the checking one prints every violation and the figures, and answers 1
// when there was one.
int postazione(const QStringList &argomenti, const Attese &attese)
{
    // The arguments are those left once main has taken out its own three: archive, meeting folder,
    // number, rounds and count, after the program's name.
    test::GaraPostazione gara(argomenti);
    if (!gara.valida() || gara.postazioni() != Postazioni)
        return 2;
    Scena::prepara(gara.stato, gara.stato.programma.PercorsoArchivio);
    const auto db = gara.errori.open(gara.stato.programma.PercorsoArchivio);
    if (!db)
        return 2;
    // 0 stands for no booking, and the workstation then leaves before the first meeting.
    const std::int32_t prenotazione = gara.errori.value([&] { return Scena::prenotazione(*db); }, std::int32_t(0));
    if (prenotazione == 0)
        return 2;

    // The lambdas hold the three pointers by reference, so the pointers must stay in this scope
    // for as long as the rounds run.
    std::function<Resoconto(int)> parte;
    std::unique_ptr<Salvataggio> salvataggio;
    std::unique_ptr<Addebiti> addebiti;
    std::unique_ptr<Acconti> acconti;
    if (gara.io <= 2) {
        salvataggio = std::make_unique<Salvataggio>(gara, prenotazione, attese.finestra);
        parte = [&](int giro) { return salvataggio->giro(giro); };
    } else if (gara.io == 3) {
        addebiti = std::make_unique<Addebiti>(gara, prenotazione, attese.altre);
        parte = [&](int giro) { return addebiti->giro(giro); };
    } else {
        acconti = std::make_unique<Acconti>(gara, prenotazione, attese.altre);
        parte = [&](int giro) { return acconti->giro(giro); };
    }
    std::optional<Controllo> controllo;
    if (gara.io == Controllore)
        controllo.emplace(gara.stato.programma.PercorsoArchivio, prenotazione);

    // One file for each round and workstation, such as esito-7-3, so no workstation writes over
    // another's result or an earlier round's.
    const auto esito = [&](int giro, int io) { return gara.file(QStringLiteral("esito-%1-%2").arg(giro).arg(io)); };
    for (int giro = 1; giro <= gara.giri(); ++giro) {
        if (const int e = gara.incontro(QStringLiteral("inizio-%1").arg(giro)))
            return e;
        // Written before the closing meeting: past that meeting the checking workstation reads all
        // four files.
        if (!parte(giro).scrivi(esito(giro, gara.io)))
            return 3;
        if (const int e = gara.incontro(QStringLiteral("fine-%1").arg(giro)))
            return e;
        // The others are by now at, or on their way to, the next opening meeting, which needs this
        // workstation too. The archive therefore stays still while it is checked.
        if (controllo) {
            QList<Resoconto> resoconti;
            for (int io = 1; io <= Postazioni; ++io)
                resoconti << Resoconto::leggi(esito(giro, io));
            controllo->giro(giro, resoconti);
        }
    }
    if (!controllo)
        return 0;
    std::printf("%s", qPrintable(controllo->riepilogo()));
    return controllo->violazioni() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The same program plays both sides: started plainly it prepares the race and starts itself
    // four times with --postazione. That word is looked for before the command line parser runs,
    // because the parser ends the program on an option it was not told about.
    QCoreApplication app(argc, argv);
    QStringList argomenti = app.arguments();
    // A workstation: "--postazione <finestra> <altre>" and what the workstation's own part reads.
    if (argomenti.size() > 3 && argomenti[1] == QLatin1String("--postazione")) {
        const auto finestra = Intervallo::da(argomenti[2]);
        const auto altre = Intervallo::da(argomenti[3]);
        if (!finestra || !altre)
            return 2;
        // Takes out the option and its two ranges but keeps the program's name in front, so the
        // rest stands where GaraPostazione reads it.
        argomenti.remove(1, 3);
        return postazione(argomenti, {*finestra, *altre});
    }

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Four workstations racing on one archive, checked after every round."));
    p.addHelpOption();
    const QCommandLineOption giri(QStringLiteral("giri"), QStringLiteral("Rounds to run (default 1000)."), QStringLiteral("n"),
                                  QStringLiteral("1000"));
    p.addOption(giri);
    const Attese predefinite;
    const QCommandLineOption finestra(
        QStringLiteral("finestra"),
        QStringLiteral("Milliseconds the two saving workstations wait between load and save, from-to (default %1).")
            .arg(predefinite.finestra.testo()),
        QStringLiteral("dal-al"), predefinite.finestra.testo());
    const QCommandLineOption altre(
        QStringLiteral("attesa"),
        QStringLiteral("Milliseconds the charging and deposit workstations wait before their write, from-to (default %1).")
            .arg(predefinite.altre.testo()),
        QStringLiteral("dal-al"), predefinite.altre.testo());
    p.addOption(finestra);
    p.addOption(altre);
    p.process(app);
    // Text that is no number gives 0, so the one test below refuses it along with 0 and negative
    // numbers.
    const int n = p.value(giri).toInt();
    if (n < 1) {
        std::fprintf(stderr, "--giri: a number of rounds from 1\n");
        return 2;
    }
    const auto attese = std::pair{Intervallo::da(p.value(finestra)), Intervallo::da(p.value(altre))};
    if (!attese.first || !attese.second) {
        std::fprintf(stderr, "--finestra, --attesa: milliseconds from-to, as 40-80\n");
        return 2;
    }

    // Holds the archive and the meeting files, and is removed when main returns, after every
    // workstation has been waited for.
    QTemporaryDir cartella;
    QString errore;
    // Without a valid folder the path stays empty, and the test below ends the run before any
    // process starts.
    const QString archivio = cartella.isValid() ? preparaArchivio(cartella.path(), errore) : QString();
    const QString sync = cartella.filePath(QStringLiteral("sync"));
    if (archivio.isEmpty() || !QDir().mkpath(sync)) {
        std::fprintf(stderr, "The race's archive could not be made: %s\n", qPrintable(errore));
        return 2;
    }

    QElapsedTimer tempo;
    tempo.start();
    QProcess postazioni[Postazioni];
    for (int io = 1; io <= Postazioni; ++io) {
        QProcess &w = postazioni[io - 1];
        w.setProgram(QCoreApplication::applicationFilePath());
        // The order matters: the two ranges are read by position in main, the other five by the
        // workstation.
        w.setArguments({QStringLiteral("--postazione"), attese.first->testo(), attese.second->testo(), archivio, sync, QString::number(io),
                        QString::number(n), QString::number(Postazioni)});
        // All are started before any is waited for: each needs the others at its meetings, so
        // waiting here for the first would never end.
        w.start();
    }
    bool riuscita = true;
    for (int io = 1; io <= Postazioni; ++io) {
        QProcess &w = postazioni[io - 1];
        // No time limit, as the length of a race depends on the rounds asked for.
        w.waitForFinished(-1);
        const QByteArray detto = w.readAllStandardError();
        // Exit code 1 from the checking workstation means violations, which its own output already
        // tells. It fails the run like any other code but gets no exit line of its own.
        if (w.exitStatus() != QProcess::NormalExit || w.exitCode() != 0) {
            riuscita = false;
            if (io != Controllore || w.exitCode() != 1)
                std::printf("Postazione %d: uscita %d\n", io, w.exitCode());
        }
        if (!detto.isEmpty())
            std::printf("Postazione %d ha detto:\n%s", io, detto.left(4000).constData());
    }
    std::printf("Finestre: registrazioni %s ms dopo la lettura, addebiti e acconti %s ms dopo l'inizio del giro\n",
                qPrintable(attese.first->testo()), qPrintable(attese.second->testo()));
    // Printed once all have ended, so the report comes out whole after any messages of the single
    // workstations.
    std::printf("%s", postazioni[Controllore - 1].readAllStandardOutput().constData());
    std::printf("Tempo: %.1f s\n", double(tempo.elapsed()) / 1000);
    return riuscita ? 0 : 1;
}
