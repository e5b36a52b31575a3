#pragma once

#include "tools/soak/Fatturabile.h"
#include "tools/soak/ScenarioModulo.h"

#include "beach/forms/PrenotazioneSpiaggiaContext.h"

#include <QMap>
#include <QPointer>

#include <memory>
#include <optional>

namespace vm::beach {
class F_PrenotazioneSpiaggia;
}

namespace vm::soak {

// The beach booking form F_PrenotazioneSpiaggia as the beach desk uses it: bookings opened by key
// or made from places handed over by the map (also while the form is open), stepped through,
// their places added through the add-place frame, lines entered and dropped under the places,
// the discount changed, saved, deleted, closed and opened again; invoices and receipts made and
// bookings charged to a room.
//
// After every move: a move without "Operazione Effettuata!" changed no booking; a move with it
// changed only the booking shown (or deleted it) and followed no refusal or No; every stored
// total is its lines less its discount; the room booking's total equals its lines; every
// document a booking's reference names exists; no place is held by two bookings on one day;
// after a save the form's places and customers are the stored ones; the customers on the form
// change only where the operator changed them (a save that stops changes none); a booking that
// was settled is never unsettled by a No; a beach booking is charged to a room at most once and
// its reference is never replaced without a question naming it; every stored beach booking is
// listed by the booking history; after a refusal and a reload the form's places are the stored ones.
//
// Another desk adds and deletes the bookings' deposits, makes their documents, charges them to a
// room, adds and takes out customers, changes their note and deletes them; it closes and deletes
// the room bookings they are charged to (PostazioneConcorrente). A document the operator makes
// bills what the booking stored when the button was pressed (Fatturabile).
class ScenarioPrenotazioneSpiaggia : public ScenarioModulo<beach::PrenotazioneSpiaggiaContext>
{
public:
    QString nome() const override { return QStringLiteral("F_PrenotazioneSpiaggia"); }
    void semina(Banco &banco) override;
    void apri(Banco &banco, Caso &caso) override;
    QList<Mossa> mosse() override;
    void prima() override;
    void controlla(const Passo &passo, QStringList &violazioni) override;

    QList<PesoScrittura> scrittureAltrove() const override;
    Mostrata prenotazioneMostrata() const override;
    QList<RigaMostrata> righeMostrate() const override;
    bool consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &valore,
                  const Passo &passo) const override;
    bool salvataggio(const QString &mossa) const override { return mossa == QLatin1String("registra"); }

private:
    beach::F_PrenotazioneSpiaggia *scheda() const;
    void riapri(Caso &caso);
    void consegnaPosti(Caso &caso);
    void aggiungiPosto(Caso &caso);
    void inserisciRiga(Caso &caso);
    QMap<QString, QString> istantanea() const;
    QStringList clientiMostrati() const;
    // `ricaricata`: the move reloaded the booking after a refusal.
    void controllaClienti(const Passo &passo, bool successo, bool ricaricata, std::int32_t chiave, QStringList &violazioni) const;
    void controllaAddebiti(const Passo &passo, QStringList &violazioni) const;

    std::int32_t m_chiavePrima = 0;
    int m_documentiPrima = 0;
    QPointer<beach::F_PrenotazioneSpiaggia> m_schedaPrima;
    QStringList m_clientiPrima;               // the customers shown, named rows only
    int m_clienteModificato = -1;             // the named row the move rewrote on purpose
    QMap<QString, QString> m_testatePrima;    // Indice -> Saldato|Riferimento
    int m_addebitiPrima = 0;
    QStringList m_violazioniMossa; // what a move saw itself
    std::optional<Fatturabile> m_fatturabile; // what the move's document must bill, when it pressed the button
};

} // namespace vm::soak
