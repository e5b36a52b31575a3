#pragma once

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

namespace vm::documents {

// The document search (CercaDoc): the stored headers of Testate by type, customer name and date
// range, newest first, with the name suggestions and the type lists of the search form. Every
// value the operator typed reaches the query bound; the name's wildcard characters are taken
// literally.
class RicercaDocumenti
{
public:
    struct Filtro {
        QString TipoDoc;     // empty: every type
        QString RagSociale;  // empty: every customer
        bool RicAvanzata = false; // the name anywhere in the customer's name, not only at its start
        std::optional<vm::DateTime> daData; // both ends included; none: open
        std::optional<vm::DateTime> aData;
    };

    // One row of the result grid, in its column order: type, date, number, name, address, town,
    // province, taxable amount and total with two decimals.
    using Riga = std::array<QString, 9>;

    struct Query {
        QString sql;
        vm::db::Params parametri;
    };

    static Query query(const Filtro &filtro);
    static std::vector<Riga> cerca(const vm::db::Database &db, const Filtro &filtro);

    // At most 99 distinct customer names of the documents, in name order, from `testo` onwards.
    static QStringList Suggerimenti(const vm::db::Database &db, const QString &testo);
    // The types the documents carry, the empty one left out (LeggiCombo).
    static QStringList TipiInUso(const vm::db::Database &db);

    // An amount as the grid shows it, as amounts show everywhere: "1.234,50".
    static QString Importo(const vm::db::Value &valore);

    static constexpr int MassimoSuggerimenti = 99;
};

} // namespace vm::documents
