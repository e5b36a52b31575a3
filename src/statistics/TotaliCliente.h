#pragma once

#include "db/DateTime.h"
#include "db/Value.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::statistics {

// The yearly totals of each customer (ScadenzePerCliente): the taxable amounts, VAT and totals of
// its invoices and fiscal receipts in a period, for the customers whose taxable sum reaches a
// minimum, and on request the documents that make up each customer's sums. A customer is the
// name on the documents, character for character: "Rossi", "ROSSI" and "Rossi " are three
// customers, each held against the minimum by itself. Every other type of document (credit notes
// among them) is neither counted nor subtracted. Every value reaches SQL bound. Throws DbError.
class TotaliCliente
{
public:
    enum class Documenti { Tutti, Fatture, RicevuteFiscali };
    struct Filtro {
        std::optional<vm::DateTime> daData; // both ends included; none: open
        std::optional<vm::DateTime> aData;
        Documenti documenti = Documenti::Tutti;
        double minimo = 0;                  // 0: every customer; else a taxable sum of at least this
        bool ordinaPerImporti = false;      // by taxable sum, largest first; else by name
        std::optional<QString> azienda;     // the company's documents only (multi-company mode)
    };

    // A row of the list: the sums with two decimals, a decimal comma and no thousands separator.
    struct Cliente {
        vm::db::Value ragSociale; // the name as the documents hold it (NULL for documents without)
        QString piva, codFis;     // of the customer's first document
        QString imponibile, iva, totale;
    };
    // A document under its customer: the amounts as amounts (an empty amount stays empty).
    struct Documento {
        QString tipo, data, numero, imponibile, iva, totale;
    };

    static QList<Cliente> clienti(const vm::db::Database &archivio, const Filtro &filtro);
    // The documents of each customer given, oldest first (date, number, type): the documents that
    // make up its sums, under the same conditions of kind, company and period.
    static QList<QList<Documento>> documenti(const vm::db::Database &archivio, const Filtro &filtro,
                                             const QList<Cliente> &clienti);

    // The title of the list by the kind of documents.
    static QString Dicitura(Documenti documenti);
    // The reference of the print: the year when the period is that whole year (the year box is not
    // empty), else the two ends as the boxes hold them; then the minimum, when there is one.
    static QString Riferimento(const QString &anno, const QString &daData, const QString &aData, double minimo);
};

} // namespace vm::statistics
