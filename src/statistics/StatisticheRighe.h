#pragma once

#include "statistics/SelezioneVendite.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::statistics {

// The sales statistics over the document lines of the selection ("Raggruppa per Articolo" and
// "Raggruppa per Iva"): the lines of the documents, whatever their number, whose customer has a
// name (or is the one chosen), of the types not left out, within the period; with "Solo Articoli di
// Magazzino" an article is the row of the extras price list whose Indice the line's product code
// reads as. A credit note's lines count like an invoice's. Throws DbError.
class StatisticheRighe
{
public:
    static constexpr int ColonneArticoli = 9;
    static constexpr int ColonneIva = 11;

    // One row per article: customer, type, number and date of its first line (hidden in the grid),
    // the description, the quantity, the average taxable price, the rate of its first line and
    // the taxable total. A group whose quantities add up to 0 has no average price.
    static QList<QStringList> articoli(const vm::db::Database &archivio, const SelezioneVendite &selezione);

    struct Iva {
        QList<QStringList> righe;
        QString imponibileTot; // the taxable totals as shown, added up; empty without rows
        QString totaleTot;     // the totals with VAT as shown, added up
    };
    // One row per VAT rate: customer, type, number, date, description, the quantity, the price of
    // its first line (hidden but the quantity), the rate, the taxable total, the total with VAT
    // line by line, and the VAT of the row's taxable total.
    static Iva iva(const vm::db::Database &archivio, const SelezioneVendite &selezione);
};

} // namespace vm::statistics
