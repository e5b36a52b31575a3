#pragma once

#include "tools/soak/ScenarioModulo.h"

#include "restaurant/forms/RestaurantContext.h"

#include <QMap>
#include <QSet>

#include <memory>
#include <optional>

namespace vm::restaurant {
class F_PrenotazioniRistorante;
}

namespace vm::soak {

// The restaurant form F_PrenotazioniRistorante as the dining room uses it: bookings typed in for
// a customer of the registry or a name, rows of the list clicked, changed and saved again (some
// saves refused by a failing archive), the days stepped through with their guests' automatic
// meals, the search changed with or without a refresh, bookings charged to a room in house and the
// charge taken back, deleted one by one or as the list shows them, the form closed and opened; a
// guest leaving a room booking at another workstation. Another desk charges the list's bookings
// and takes their charges back, books and charges dinners, charges calls and pay-TV events, adds
// and deletes deposits and guests, changes, closes and deletes the room bookings (PostazioneConcorrente).
//
// After every move: no room booking (but its total) and no line other than the restaurant's
// charges changed; every room booking's total is what its lines make; a charge line came or went
// only with "Operazione Effettuata!", and every charged booking points at its own line, on the
// room booking and room it names (a room booking deleted takes the line with it); a booking
// disappeared only with that
// notice, and "Elimina Visualizzati" took exactly the rows the list showed; a save stored what was
// typed, and a refused or declined one changed no booking; the list shows the stored rows, and the
// entry's "charged" mark is the stored one. A move that leaves the entry with changes is asked
// about it first: "Sì" may save the booking the entry showed before the move, as it was shown;
// the refusals and notices of such a move may belong to either save.
class ScenarioRistorante : public ScenarioModulo<restaurant::RestaurantContext>
{
public:
    QString nome() const override { return QStringLiteral("F_PrenotazioniRistorante"); }
    void semina(Banco &banco) override;
    void apri(Banco &banco, Caso &caso) override;
    QList<Mossa> mosse() override;
    void prima() override;
    void controlla(const Passo &passo, QStringList &violazioni) override;

    QList<PesoScrittura> scrittureAltrove() const override;
    QList<RigaMostrata> righeMostrate() const override;
    bool consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &valore,
                  const Passo &passo) const override;
    bool consenteDiNuovo(const QString &tabella, const QString &nome, const Passo &passo) const override;
    void scrittoAltrove() override;

private:
    // What a save was given, to compare with what it stored.
    struct Attesa {
        std::int32_t indice = 0;
        QString data, ragSociale, tipo, nroPersone, prezzo;
        QString scelto; // the registry's customer chosen from the name list, if any
    };

    restaurant::F_PrenotazioniRistorante *scheda() const;
    static Attesa voce(const restaurant::F_PrenotazioniRistorante &f);
    // A booking as stored and as it was typed, in one form to compare them.
    QString registrata(const QString &indice) const;
    static QString attesa(const Attesa &a);
    // The step's question about leaving the entry with changes, answered "Sì": the entry was saved.
    static bool uscitaSalvata(const Passo &passo);
    restaurant::F_PrenotazioniRistorante &riapri();
    void registra(restaurant::F_PrenotazioniRistorante &f, const QString &scelto = QString());
    void guasto(Caso &caso);

    // The restaurant bookings as stored, by Indice; the other rows the form must leave alone.
    QMap<QString, QString> prenotazioni() const;
    QString altreRighe(bool conSaldato = true) const;
    QString lineeAddebito() const;
    // The restaurant's charge lines with the booking each belongs to, and whether every one a
    // move changed follows its booking as stored.
    QMap<QString, QString> lineeLegate() const;
    bool lineeAlPasso() const;
    void controllaAddebiti(QStringList &violazioni) const;
    void controllaRegistrazione(const Passo &passo, const QMap<QString, QString> &dopo, QStringList &violazioni) const;
    void controllaLista(QStringList &violazioni) const;

    // Each booking's charge as stored ("room|charged"), and the ones it had before another desk
    // changed it, which the list and the entry may still show until they read it again.
    QMap<QString, QString> legami() const;
    bool comeLetto(const QString &indice, const QString &mostrato, bool soloAddebitata) const;

    QString m_altrePrima, m_altrePrimaSenzaSaldato, m_lineePrima;
    QMap<QString, QString> m_lineeLegatePrima;
    QMap<QString, QString> m_legami;
    QMap<QString, QStringList> m_legamiLetti;
    QSet<QString> m_mostratePrima;
    std::optional<Attesa> m_attesa;
    std::optional<Attesa> m_voce; // the entry before the move
    qsizetype m_promptRegistra = 0; // the first prompt of the move's own save
};

} // namespace vm::soak
