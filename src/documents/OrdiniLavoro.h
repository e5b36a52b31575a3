#pragma once

#include <QString>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::documents {

// The link of a document to the work order its reference names. Only the reference type
// "Ordine di Lavoro" with a date and a number leads to a look-up in TabellaOrdiniLavori, a table
// that the archives of this program do not hold: without it the link is 0, and no error is
// raised for it.
class OrdiniLavoro
{
public:
    static QString TipoOrdineLavoro() { return QStringLiteral("Ordine di Lavoro"); }

    // The Indice of the work order of that number and day; 0 when the reference names none.
    static std::int32_t TrovaIndiceAssociato(const vm::db::Database &db, const QString &rifTipoDoc,
                                             const QString &rifDataDoc, const QString &rifNroDoc);
    // Whether the reference can name a work order at all, so that the archive need not be read.
    static bool RiferimentoAdOrdine(const QString &rifTipoDoc, const QString &rifDataDoc, const QString &rifNroDoc);
};

} // namespace vm::documents
