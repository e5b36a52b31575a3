#pragma once

// A workstation of a race test: one of several programs on one archive that do, round after round,
// their part of the round at the same moment as their peers.
//
//   <worker> <archive> <sync folder> <worker 1..n> <rounds> [<workers n>, 2 when not given]
//
// A meeting leaves "<meeting>-<worker>" in the sync folder and waits for every peer's, so that all
// go on together. `corri` meets before each round ("pronto-<round>") and prints what each round
// answered, one line per round: "<round> <outcome>".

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
    explicit GaraPostazione(const QStringList &args)
    {
        if (args.size() != 5 && args.size() != 6)
            return;
        stato.programma.PercorsoArchivio = args[1];
        m_sync = QDir(args[2]);
        io = args[3].toInt();
        m_giri = args[4].toInt();
        m_postazioni = args.size() == 6 ? args[5].toInt() : 2;
        m_valida = m_postazioni >= 2 && io >= 1 && io <= m_postazioni && m_giri >= 0;
    }

    // 0 when every round ran; 2 for wrong arguments, otherwise what the failed meeting answered.
    int corri(const std::function<QString(int giro)> &salva)
    {
        if (!m_valida)
            return 2;
        for (int giro = 1; giro <= m_giri; ++giro) {
            if (const int esito = incontro(QStringLiteral("pronto-%1").arg(giro)))
                return esito;
            std::printf("%d %s\n", giro, qPrintable(salva(giro)));
            std::fflush(stdout);
        }
        return 0;
    }

    // Leaves this workstation's mark of the meeting and waits for every peer's: 0 when all came,
    // 3 when the mark cannot be left, 4 when a peer's never comes.
    int incontro(const QString &nome) const
    {
        QFile pronto(file(QStringLiteral("%1-%2").arg(nome).arg(io)));
        if (!pronto.open(QIODevice::WriteOnly))
            return 3;
        pronto.close();
        for (int altra = 1; altra <= m_postazioni; ++altra)
            if (altra != io && !attendi(file(QStringLiteral("%1-%2").arg(nome).arg(altra))))
                return 4;
        return 0;
    }

    // A file of the sync folder, where the workstations may also leave what the others read.
    QString file(const QString &nome) const { return m_sync.filePath(nome); }
    bool valida() const { return m_valida; }
    int giri() const { return m_giri; }
    int postazioni() const { return m_postazioni; }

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

    bool m_valida = false;
    QDir m_sync;
    int m_giri = 0;
    int m_postazioni = 2;
};

} // namespace vm::test
