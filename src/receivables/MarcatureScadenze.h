#pragma once

#include <QString>

#include <optional>

namespace vm::receivables {

// What a click of the operator marks on a row of the receivables list: in the settlement mode the
// amount to register against the row's residual R, in the deletion mode whether the row may be
// marked without a warning. Amounts are compared in cents.
class MarcatureScadenze
{
public:
    struct Saldo {
        double importo = 0;
        bool totale = false; // the amount is the residual: the instalment is settled
    };

    // A click off the grey band: the whole residual; nothing when the residual is 0.
    static std::optional<Saldo> totale(double residuo);
    // An amount typed in the partial-payment dialog: it takes the residual's sign and is cut to the
    // residual (a residual of 0 bounds nothing); nothing when it is 0.
    static std::optional<Saldo> parziale(double residuo, double digitato);

    // The state column's text: "Saldato" for the whole residual, else "Parziale".
    static QString stato(const Saldo &saldo);
    // The note of a total settlement.
    static QString NotaSaldo() { return QStringLiteral("Saldo"); }
    static QString Parziale() { return QStringLiteral("Parziale"); }
    // The deletion mark.
    static QString MarcaCancellazione() { return QStringLiteral("X"); }

    // A row that carries an amount due (an instalment of a document, a manual credit or debit)
    // is marked or unmarked for deletion only after the warning.
    static bool avvisoCancellazione(double importoDoc);
    static QString DomandaCancellazione();
};

} // namespace vm::receivables
