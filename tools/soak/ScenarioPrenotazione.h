#pragma once

#include "tools/soak/Fatturabile.h"
#include "tools/soak/ScenarioModulo.h"

#include "bookings/forms/BookingsContext.h"

#include "shared/RecordLetto.h"
#include "shared/RigheCaricate.h"

#include <QMap>
#include <QPointer>

#include <memory>
#include <optional>

namespace vm::bookings {
class F_Prenotazione;
}

namespace vm::soak {

// The booking form F_Prenotazione as the front desk uses it: bookings loaded, stepped through,
// made from rooms handed over, their header, rooms, extras (with the type filter) and guests
// changed, marked settled, saved (some saves refused by a failing archive), closed and opened
// again; their documents made from the document panel (opened at one move, "CREA DOCUMENTO"
// pressed at a later one: the deposits' or the closing one as the settled box says); the list of a
// room's bookings double-clicked while the form is open.
//
// After every move: a move without "Operazione Effettuata!" (or a document made) changed no
// booking; a move with it changed only the booking shown, which is stored as the form shows it,
// and followed no refusal or No; a document bills what the booking stored when the button was
// pressed (Fatturabile); every stored total is its lines' sum; no two extras lines carry one
// stored row, and the line out in the entry row is not also in the grid; the guest in the panel is
// still the guest of the row it came from.
class ScenarioPrenotazione : public ScenarioModulo<bookings::BookingsContext>
{
public:
    QString nome() const override { return QStringLiteral("F_Prenotazione"); }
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
    bookings::F_Prenotazione *scheda() const;
    bookings::F_Prenotazione &apriSu(std::int32_t indice);
    bookings::F_Prenotazione &apriNuova(Caso &caso);
    // The form closed as the operator closes it ("Esci"); false when it stays.
    bool esci();
    void riapri(Caso &caso);
    void guasto(Caso &caso);

    // Each booking as stored: header, lines and guests, by Indice.
    QMap<QString, QString> istantanea() const;
    // `senzaPrezziCamere`: the room prices and the total left out (the price mode emptied them).
    void controllaMostrata(QStringList &violazioni, bool senzaPrezziCamere = false) const;
    void controllaTotali(const QMap<QString, QString> &dopo, QStringList &violazioni) const;
    void controllaGriglie(QStringList &violazioni) const;

    std::int32_t m_chiavePrima = 0;
    QPointer<bookings::F_Prenotazione> m_schedaPrima; // the form the move began on
    // The guest row clicked into the panel, and its name, until the panel leaves it.
    std::optional<std::pair<int, QString>> m_ospiteNelPannello;
    shared::RigheCaricate m_testataCaricata; // the header as the form had loaded it when the move began
    shared::RecordLetto m_lettoPrima;        // the booking as the form had loaded it when the move began
    int m_documentiPrima = 0;
    std::optional<Fatturabile> m_fatturabile; // what the move's document must bill, when it pressed the button
};

} // namespace vm::soak
