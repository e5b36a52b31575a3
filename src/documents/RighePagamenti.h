#pragma once

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <cstdint>

namespace vm::documents {

// The rows of Pagamenti: every sum a document makes due and every settlement of it. A row belongs
// to a document by TipoDoc, DataDoc and NroDoc; an instalment is the document key and its due
// date DataScadenzaRata, which its settlement rows carry too. For one document and one due date
// the sum of ImportoFattura is what is due and the sum of ImportoSaldo what is settled; the
// instalment is settled ("Saldato" on all its rows) when the two are equal in cents.
struct RighePagamenti {
    // Kinds (TipoDiPagamento).
    static QString DocumentoNew() { return QStringLiteral("DocumentoNew"); } // an instalment of a document
    static QString Manuale() { return QStringLiteral("Manuale"); }           // a credit or debt entered by hand
    static QString Scadenze() { return QStringLiteral("Scadenze"); }         // a settlement (also a row without kind)
    static QString Agente() { return QStringLiteral("Agente"); }             // a commission paid to an agent
    // States (Saldato).
    static QString Saldato() { return QStringLiteral("Saldato"); }
    static QString Credito() { return QStringLiteral("Credito"); }
    // The receivables' counterparts (TipoCliFor).
    static QString Cliente() { return QStringLiteral("CLIENTE"); }
    static QString Fornitore() { return QStringLiteral("FORNITORE"); }
    // The action of CancellaPagamentiDocumento that deletes the rows of the kind.
    static QString Cancella() { return QStringLiteral("CANCELLA"); }
    // Whether documents of the type have instalments: invoices and receipts only.
    static bool ConRate(const QString &tipoDoc)
    {
        return tipoDoc.startsWith(QLatin1String("Fattura")) || tipoDoc.startsWith(QLatin1String("Ricevuta Fiscale"));
    }
};

// A document key in a selection of Pagamenti: the type as the archive compares texts, the date
// on the day alone, the number.
struct ChiaveDocumento {
    QString TipoDoc;
    vm::DateTime DataDoc;
    std::int32_t NroDoc = 0;

    // "TipoDoc = ? AND DataDoc >= ? AND DataDoc < ? AND NroDoc = ?" and its values.
    static QString condizione();
    vm::db::Params parametri() const;
    // A due date compared on the day alone: "DataScadenzaRata >= ? AND DataScadenzaRata < ?".
    static QString condizioneScadenza();
    static vm::db::Params parametriScadenza(const vm::DateTime &scadenza);
    // The values of two conditions joined, the first one's first.
    static vm::db::Params unisci(vm::db::Params primi, const vm::db::Params &altri);
};

} // namespace vm::documents
