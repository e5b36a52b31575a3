#pragma once

#include "receivables/ChiaveRata.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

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
// The whole registration is one write operation. The marks were made on a list, and inside the
// operation the rows of Pagamenti each marked instalment was listed from are compared with what is
// stored: when another workstation changed, settled, deleted or added to any of them since the
// list was read, nothing is registered and the instalments are named, so that the operator marks
// them again on what is stored. Each instalment's residual still open (what its "Credito" rows are
// due less what they have settled) is read again inside it too: an instalment with nothing open is
// passed over, an amount above what is open is cut to it, and an amount that falls short of a
// total settlement is registered as a partial one. Each such row is reported.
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
        // The marked instalments changed since the list (nothing registered), in the order marked.
        QList<shared::AltraPostazione::Conflitto> cambiate;
    };

    RegistrazioneSaldi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // `elencate`: the rows of Pagamenti the list was made of, read with it (nothing read: every
    // instalment counts as changed).
    Esito Registra(const std::vector<Saldo> &saldi, const vm::DateTime &dataSaldo, const shared::RigheCaricate &elencate);

    // What the operator is told of the rows not registered as marked.
    static QString Messaggio(const QStringList &avvisi);
    // The registration refused for instalments changed since the list, naming them.
    static QString MessaggioCambiate(const QList<shared::AltraPostazione::Conflitto> &cambiate);
    // The same instalments as the offer to list them again names them.
    static shared::AltraPostazione::Record Cambiate(const QList<shared::AltraPostazione::Conflitto> &cambiate);
    // What the refusal asks the operator to do first.
    static QString Azione() { return QStringLiteral("registrare il pagamento"); }

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::receivables
