#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::receivables {

// A credit (what a customer owes) or a debit (what is owed to a supplier) that no document
// produced, entered by hand against a reference (type, date, number): one row of Pagamenti of
// kind "Manuale", or one row per instalment of a payment term. A credit is stored positive, a
// debit negative.
//
// A reference holds one manual entry, whoever its customer: registering replaces every manual row
// of the reference. The replacement is one write operation, so that a failure leaves the earlier
// entry as it was; a term without instalments, which would write nothing, replaces nothing.
class MovimentoManuale
{
public:
    struct Voci {
        QString Tipo;          // "CREDITO" or "DEBITO"
        QString TipoDoc;       // the reference, as typed
        vm::DateTime DataDoc;
        std::int32_t NroDoc = 0;
        QString CodCliente;    // the registry code, "" when the name has none
        QString DesCliente;
        double Importo = 0;    // without sign
        QString Pagamento;     // the payment term's name; "" for a single row
        vm::DateTime Scadenza; // the due date of a single row
        QString Nota;          // the description of a single row
    };

    enum class Esito {
        Registrato,
        Esistente,   // a manual row of the reference is still there: nothing written
        SenzaRate,   // the term has no instalments: nothing written, nothing replaced
        NonRegistrato, // the write failed; the operator has been told
    };

    MovimentoManuale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // +1 for "CREDITO", -1 for "DEBITO", 0 for anything else.
    static int Segno(const QString &tipo);
    // "CLIENTE" for a credit, "FORNITORE" otherwise.
    static QString Controparte(const QString &tipo);

    Esito Registra(const Voci &voci);

    static QString MessaggioSenzaRate();

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
};

} // namespace vm::receivables
