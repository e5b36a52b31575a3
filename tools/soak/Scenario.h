#pragma once

#include "tools/soak/Caso.h"
#include "tools/soak/RisposteCasuali.h"
#include "tools/soak/ScrittureAltrove.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vm::soak {

struct Banco;

// What one move left for the checks: the prompts it raised, with their answers, and the
// self-closing notice it showed ("Operazione Effettuata!"), if any.
struct Passo {
    QString mossa;
    QList<RisposteCasuali::Domanda> domande;
    QString notizia;

    bool rifiutato() const
    {
        for (const auto &d : domande)
            if (d.rifiuto())
                return true;
        return false;
    }
    // The operator took the offer to reload the record after a refusal.
    bool ricaricato() const
    {
        for (const auto &d : domande)
            if (d.testo.startsWith(QLatin1String("Ricaricare")) && d.risposta == vm::ui::Answer::Yes)
                return true;
        return false;
    }
};

// One form's sequences: the operator's moves on it, and what must hold after each. A scenario
// seeds the model archive once per run; each sequence opens the form on a fresh copy of it.
class Scenario
{
public:
    struct Mossa {
        QString nome;
        int peso; // how often, against the other moves
        std::function<void(Caso &)> esegui;
    };

    virtual ~Scenario() = default;

    virtual QString nome() const = 0;
    // The rows every sequence starts from, written once into the model archive.
    virtual void semina(Banco &banco) = 0;
    // A sequence begins on a fresh copy: the form opened.
    virtual void apri(Banco &banco, Caso &caso) = 0;
    virtual QList<Mossa> mosse() = 0;
    // Before each move: what the checks compare with.
    virtual void prima() = 0;
    // After each move: every violation, in words.
    virtual void controlla(const Passo &passo, QStringList &violazioni) = 0;
    // The sequence ends: the form closed, whatever it holds.
    virtual void chiudi() = 0;

    // The second workstation's share (PostazioneConcorrente.h): the writes it makes between the moves,
    // with their weights; none leaves the form's archive to the operator alone.
    virtual QList<PesoScrittura> scrittureAltrove() const { return {}; }
    // The booking the form shows (key 0: none), which the second workstation picks half the time.
    struct Mostrata {
        Area area = Area::Camere;
        std::int32_t chiave = 0;
    };
    virtual Mostrata prenotazioneMostrata() const { return {}; }
    // The stored rows the form shows now (never a booking's header).
    virtual QList<RigaMostrata> righeMostrate() const { return {}; }
    // Whether the move may have changed or removed `valore`, which the second workstation wrote
    // into the column of a row (`colonna` "": a row it added, `valore` its columns): the form
    // loaded it, or the operator agreed to a question about it.
    virtual bool consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &valore,
                          const Passo &passo) const
    {
        Q_UNUSED(tabella);
        Q_UNUSED(chiave);
        Q_UNUSED(colonna);
        Q_UNUSED(valore);
        Q_UNUSED(passo);
        return false;
    }
    // Whether the move may store anew a row like one the second workstation deleted (`nome`: what
    // tells the row, Istantanea::nome), as a charge made again once taken back.
    virtual bool consenteDiNuovo(const QString &tabella, const QString &nome, const Passo &passo) const
    {
        Q_UNUSED(tabella);
        Q_UNUSED(nome);
        Q_UNUSED(passo);
        return false;
    }
    // The second workstation has just written: what the form shows may be older than the archive.
    virtual void scrittoAltrove() {}
    // Whether the move is a save, which must tell what became of it.
    virtual bool salvataggio(const QString &mossa) const
    {
        Q_UNUSED(mossa);
        return false;
    }
};

// The checks a booking form's move must pass, given whether it showed "Operazione Effettuata!":
// a success followed no refusal and no No to a "Continuare?" question; without success no booking
// changed; with it only the booking shown before or after (or the new one, when none was shown).
// The snapshots map each booking's key to its stored rows.
void controllaPrenotazioni(const Passo &passo, bool successo, const QMap<QString, QString> &prima, const QMap<QString, QString> &dopo,
                           std::int32_t chiavePrima, std::int32_t chiave, QStringList &violazioni);

} // namespace vm::soak
