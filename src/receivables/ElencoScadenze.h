#pragma once

#include "receivables/ColonneScadenze.h"

#include "shared/RigheCaricate.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::receivables {

// The selection of the receivables list, as read once from the window's boxes. A blank text and
// a code of 0 select nothing; a date that is missing sets no limit. The code is the number typed:
// one that no registry code is (a decimal, a negative number) matches no row.
struct FiltroScadenze {
    bool Dettaglio = false;      // one row per stored row instead of one per document and due date
    QString RagSociale;          // the beginning of the name, as typed
    double Codice = 0;           // the customer's registry code
    QString Provincia;           // of the document (Testate)
    QString TipoCliFor;          // "CLIENTE" or "FORNITORE"
    std::optional<vm::DateTime> DaDataDoc;
    std::optional<vm::DateTime> ADataDoc;
    std::optional<vm::DateTime> ScadenzaEntro; // only the rows due by this day
    bool SoloDaSaldare = false;  // only the rows still open ("Credito")
    QString CodiceAzienda;       // the document's company, in multi-company mode
};

// The receivables and payables list over Pagamenti: every row with a document type, grouped by
// document (type, date, number) and due date, with the sums of what is due and what is settled
// and the residue, or row by row. The grouped form is one query; the columns that take one row's
// value take the group's first row in Indice order (the last for column 13). A company or a
// province filters through the document's header, so that rows without one (the manual credits
// and debits) are then left out.
class ElencoScadenze
{
public:
    using Riga = std::array<QString, colonna::Numero>;
    struct Query {
        QString sql;
        vm::db::Params parametri;
    };

    static constexpr int MassimoNomi = 99;
    static constexpr int MassimoProvince = 100;

    static Query query(const FiltroScadenze &filtro);
    // The rows as the grid shows them: dates dd/mm/yyyy, amounts through FormattaValuta (a
    // missing amount as 0,00), the rest as stored.
    static std::vector<Riga> leggi(const vm::db::Database &db, const FiltroScadenze &filtro);

    // The list as the window shows it, with the rows of Pagamenti it is made of read whole at the
    // same moment: what the operator marks settlements on, which the registration compares with
    // what is stored when it writes.
    struct Letto {
        std::vector<Riga> righe;
        shared::RigheCaricate pagamenti;
    };
    static Letto leggiConPagamenti(const vm::db::Database &db, const FiltroScadenze &filtro);

    // The names of Pagamenti from the text followed by a blank onwards, each once, in order.
    static QStringList Nomi(const vm::db::Database &db, const QString &testo);
    // The provinces of the documents, each once, in order.
    static QStringList Province(const vm::db::Database &db);
    // The codes of the active companies, by code (the installation's reserved row is none).
    static QStringList Aziende(const vm::db::Database &db);
};

// The totals under the list: a row whose "Importo Doc" is above 0 is a credit, any other a debit;
// the residue adds up every row's. Debits are shown positive. Summed in cents.
struct TotaliScadenze {
    double Crediti = 0;
    double Debiti = 0;
    double Residuo = 0;

    // Each row's "Importo Doc" and "Residuo".
    static TotaliScadenze calcola(const std::vector<std::pair<double, double>> &righe);
};

} // namespace vm::receivables
