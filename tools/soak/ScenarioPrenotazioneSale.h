#pragma once

#include "tools/soak/Fatturabile.h"
#include "tools/soak/ScenarioModulo.h"

#include "halls/forms/HallsContext.h"

#include <QMap>

#include <optional>

#include <memory>

namespace vm::halls {
class F_PrenotazioneSale;
}

namespace vm::soak {

// The hall booking form F_PrenotazioneSale: bookings browsed, started new, their customer typed,
// hall rows entered (some clashing, some with wrong dates or hours), taken out and put back,
// extras and contacts added and taken out, the discount typed, the type filter set (also by keys:
// an entry chosen, a text typed and entered, the box emptied with Backspace), saved and deleted
// with random answers; their documents made from the frame "Crea Documento".
//
// After every move: no two hall rows of different stored bookings clash; a booking other than the
// form's own changed only when the operator agreed to delete the one shown; "Operazione
// Effettuata!" followed no refusal or No; after it the stored rows are the grids' rows, the extras
// a type filter keeps out of the grid stored once (those another desk added stay besides); the
// lines of a stored booking belong to a stored header; after a refusal and a reload the grids hold
// the stored hall rows and contacts; a document bills what the booking stored when the button was
// pressed (Fatturabile).
//
// Another desk adds and deletes the bookings' deposits, makes their documents, adds and takes out
// contacts, adds extras, changes their note and deletes them (PostazioneConcorrente).
class ScenarioPrenotazioneSale : public ScenarioModulo<halls::HallsContext>
{
public:
    QString nome() const override { return QStringLiteral("F_PrenotazioneSale"); }
    void semina(Banco &banco) override;
    void apri(Banco &banco, Caso &caso) override;
    QList<Mossa> mosse() override;
    void prima() override;
    void controlla(const Passo &passo, QStringList &violazioni) override;

    QList<PesoScrittura> scrittureAltrove() const override;
    Mostrata prenotazioneMostrata() const override;
    QList<RigaMostrata> righeMostrate() const override;
    bool salvataggio(const QString &mossa) const override { return mossa == QLatin1String("Registra"); }
    bool consenteDiNuovo(const QString &tabella, const QString &nome, const Passo &passo) const override;

private:
    halls::F_PrenotazioneSale &modulo() const;
    QMap<QString, QString> istantanea() const;
    // An extra as "TIPO|Descrizione|cents", and the stored extras of a booking so.
    static QString accessorio(const QString &tipo, const QString &descrizione, double avere);
    QStringList accessoriMemorizzati(std::int32_t chiave) const;

    std::int32_t m_chiavePrima = 0;
    QStringList m_accessoriPrima; // the stored extras of the booking shown before the move
    QStringList m_grigliaPrima;   // and the extras its grid held
    QStringList m_contattiNuoviPrima; // the contacts added on the form, not stored yet: "booking|name"
    std::optional<Fatturabile> m_fatturabile; // what the move's document must bill, when it pressed the button
};

} // namespace vm::soak
