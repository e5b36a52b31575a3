#pragma once

#include "tools/gara/Resoconto.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <cstdint>

namespace vm::gara {

// The check at the end of every round, made by one workstation while the others wait: the archive
// read against what the four workstations reported. Nothing another workstation wrote is lost,
// doubled or revived (the charge lines and deposits reported written are there once, those taken
// back are not, the room lines and guests are the booking's own); the stored totals equal their
// rows; what the savers own is what the save that went through wrote, or what was stored before
// when none did; a refused save said so, and was refused only for the other's save.
class Controllo
{
public:
    // The booking as stored before the first round.
    Controllo(const QString &archivio, std::int32_t prenotazione);

    // `resoconti`: what workstations 1 to 4 reported of round `giro`. Each violation is printed.
    void giro(int giro, const QList<Resoconto> &resoconti);

    int violazioni() const { return m_violazioni; }
    // The figures of the rounds checked.
    QString riepilogo() const;

private:
    // What the booking's save writes of what its form owns.
    struct Posseduto {
        QString nota;
        QMap<qint64, qint64> prezzi;    // room line -> cents
        QMap<qint64, QString> telefoni; // guest -> telephone
        bool operator==(const Posseduto &) const = default;
    };
    struct Riga {
        QString tipoAccessorio;
        qint64 centesimi = 0;
        bool operator==(const Riga &) const = default;
    };
    struct Conti {
        int registrate = 0, rifiutate = 0, nonEseguite = 0;
    };

    static Posseduto scritto(const Resoconto &r);
    static QString descrivi(const Posseduto &p);
    void salvataggi(int giro, const QList<Resoconto> &resoconti, const Posseduto &ora);
    void addebito(int giro, const Resoconto &r);
    void acconto(int giro, const Resoconto &r);
    // Whether the stored rows of one kind are exactly those expected, each with its amount.
    void confronta(int giro, const QString &cosa, const QMap<qint64, Riga> &attese, const QMap<qint64, Riga> &trovate,
                   const QMap<qint64, Riga> &tolte);
    void violazione(int giro, const QString &testo);

    QString m_archivio;
    std::int32_t m_prenotazione;
    QString m_nome; // the booking as a refusal names it
    Posseduto m_atteso;
    QSet<qint64> m_camere, m_ospiti;
    QMap<qint64, Riga> m_addebiti, m_acconti; // written and not taken back
    QMap<qint64, Riga> m_ripresi, m_cancellati; // taken back, deleted

    int m_giri = 0;
    int m_violazioni = 0;
    Conti m_salvataggi[2];
    int m_intrecciati = 0; // saves gone through with a charge or deposit written between their load and save
    QMap<QString, int> m_addebitati, m_nonAddebitati;
    int m_ripresiContati = 0;
    int m_aggiunti = 0, m_cancellatiContati = 0, m_accontiNonEseguiti = 0, m_totaliNonEseguiti = 0;
};

} // namespace vm::gara
