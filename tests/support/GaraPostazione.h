#pragma once

// The second workstation of a race test: a program that stores, round after round, the round's
// record at the same moment as its peer, and prints what each save answered.
//
//   <worker> <archive> <sync folder> <worker 1|2> <rounds>
//
// Before each round it leaves "pronto-<round>-<worker>" in the sync folder and waits for its
// peer's, so that both saves start together. Output: one line per round, "<round> <outcome>".

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <functional>

namespace vm::test {

class GaraPostazione
{
public:
    explicit GaraPostazione(const QStringList &args) : m_valida(args.size() == 5)
    {
        if (!m_valida)
            return;
        stato.programma.PercorsoArchivio = args[1];
        m_sync = QDir(args[2]);
        io = args[3].toInt();
        m_giri = args[4].toInt();
    }

    // 0 when every round ran; 2 for wrong arguments, 3 when the mark cannot be left, 4 when the
    // peer's never comes.
    int corri(const std::function<QString(int giro)> &salva)
    {
        if (!m_valida)
            return 2;
        for (int giro = 1; giro <= m_giri; ++giro) {
            QFile pronto(m_sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(io)));
            if (!pronto.open(QIODevice::WriteOnly))
                return 3;
            pronto.close();
            if (!attendi(m_sync.filePath(QStringLiteral("pronto-%1-%2").arg(giro).arg(3 - io))))
                return 4;
            std::printf("%d %s\n", giro, qPrintable(salva(giro)));
            std::fflush(stdout);
        }
        return 0;
    }

    class AvvisiMuti : public shared::Avvisi
    {
    public:
        void messaggio(const QString &testo, Icona, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(testo)); }
        bool conferma(const QString &, Icona, const QString &) override { return false; }
        void occupato() override {}
    };

    shared::StatoGlobale stato;
    AvvisiMuti avvisi;
    shared::GestoreErrori errori{stato, avvisi};
    int io = 0;

private:
    static bool attendi(const QString &file)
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

    bool m_valida;
    QDir m_sync;
    int m_giri = 0;
};

} // namespace vm::test
