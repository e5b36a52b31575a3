#pragma once

#include "receivables/ChiaveRata.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::receivables {

// The settlements marked in the receivables list turned into payment rows of Pagamenti ("Scadenze"):
// one row per marked instalment, dated with the registration date, with ImportoFattura 0 and the
// amount in ImportoSaldo. An instalment settled in full gets "Saldato" on all of its rows.
//
// The whole registration is one write operation, and each instalment's residual still open (what
// its "Credito" rows are due less what they have settled) is read again inside it, since the list
// may be older than what another workstation registered meanwhile: an instalment with nothing open
// any more is passed over, an amount above what is open is cut to it, and an amount that now falls
// short of a total settlement is registered as a partial one. Each such row is reported.
class RegistrazioneSaldi
{
public:
    // A marked row of the list.
    struct Saldo {
        ChiaveRata rata;
        QString DesCliente;
        QString Descrizione; // "Saldo" for a total settlement, else the dialog's note
        double Importo = 0;  // with the residual's sign
        bool Totale = false; // marked "Saldato"
        QString CodCliente;  // "" when the list gives no code
        QString TipoCliFor;
    };
    struct Esito {
        bool scritto = false;
        QStringList avvisi; // one line per row not registered as marked
    };

    RegistrazioneSaldi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Esito Registra(const std::vector<Saldo> &saldi, const vm::DateTime &dataSaldo);

    // What the operator is told of the rows not registered as marked.
    static QString Messaggio(const QStringList &avvisi);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::receivables
