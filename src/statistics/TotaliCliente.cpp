/*
 * Sums invoices and fiscal receipts per customer name and, on request, lists the documents behind
 * each sum. Both queries take their conditions from one function, so the documents listed are the
 * ones that were summed. The customer list comes first: the document query is matched against it
 * by name, and customers absent from it are skipped. The last two functions word the title and the
 * reference line of the list.
 */
#include "statistics/TotaliCliente.h"

#include "statistics/CondizioniQuery.h"

#include "shared/Conversioni.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

#include <QHash>

namespace vm::statistics {

using vm::db::Value;

namespace {

// Builds the conditions of kind, company and period for both queries. It does not include the
// minimum, which applies to a customer's sum and not to a single document.
CondizioniQuery condizioniClienti(const TotaliCliente::Filtro &filtro)
{
    CondizioniQuery c;
    if (filtro.azienda)
        c.aggiungi(QStringLiteral("t.CodiceAzienda = ?"), {*filtro.azienda});
    // A type counts by how it begins, letter case aside: "Fattura Differita", "Fattura\A1".
    const QString fatture = vm::db::likeStartsWith(QStringLiteral("Fattura"));
    const QString ricevute = vm::db::likeStartsWith(QStringLiteral("Ricevuta Fiscale"));
    switch (filtro.documenti) {
    case TotaliCliente::Documenti::Tutti:
        c.aggiungi(QStringLiteral("(t.TipoDoc LIKE ? ESCAPE '\\' OR t.TipoDoc LIKE ? ESCAPE '\\')"), {fatture, ricevute});
        break;
    case TotaliCliente::Documenti::Fatture:
        c.aggiungi(QStringLiteral("t.TipoDoc LIKE ? ESCAPE '\\'"), {fatture});
        break;
    case TotaliCliente::Documenti::RicevuteFiscali:
        c.aggiungi(QStringLiteral("t.TipoDoc LIKE ? ESCAPE '\\'"), {ricevute});
        break;
    }
    // Each end is optional and inclusive, and is cut to its date so that a time of day in the
    // filter cannot shift the limit.
    if (filtro.daData)
        c.aggiungi(QStringLiteral("t.DataDoc >= ?"), {filtro.daData->dateOnly()});
    if (filtro.aData)
        c.aggiungi(QStringLiteral("t.DataDoc <= ?"), {filtro.aData->dateOnly()});
    return c;
}

// A null sum stays empty instead of turning into 0,00. Otherwise 1234.5 becomes "1234,50", without
// a thousands separator.
QString sommaCliente(const Value &v)
{
    return v.isNull() ? QString() : vm::core::ItalianFormat::formatNumber(v.toDouble(), 2, false);
}

QString importoCliente(const Value &v)
{
    return v.isNull() ? QString() : shared::FormattaValuta(v.toDouble());
}

// A customer's name as the list keeps it: character for character.
QString chiaveCliente(const Value &v)
{
    // The prefixes keep a null name apart from an empty one: null gives "\x01", an empty name
    // "\x02". Without them both would be the same key and their documents would mix.
    return v.isNull() ? QStringLiteral("\x01") : QStringLiteral("\x02") + v.toString();
}

} // namespace

QList<TotaliCliente::Cliente> TotaliCliente::clienti(const vm::db::Database &archivio, const Filtro &filtro)
{
    CondizioniQuery c = condizioniClienti(filtro);
    // VAT is derived as total less taxable amount: 122 with 100 taxable gives 22. Grouping goes
    // through exactText() so that names differing in letter case are not merged, which is also how
    // chiaveCliente() tells them apart.
    QString sql = QStringLiteral("SELECT t.RagSociale, first(t.Piva), first(t.CodFis), SUM(t.Imponibile),"
                                 " SUM(t.Totale - t.Imponibile), SUM(t.Totale) FROM Testate t")
                  + c.where() + QStringLiteral(" GROUP BY ") + vm::db::exactText(QStringLiteral("t.RagSociale"));
    vm::db::Params valori = c.valori();
    // At least the minimum as money: the sum to the cent, not a sum a hair below it.
    if (filtro.minimo != 0) {
        // Rounding keeps a customer whose amounts add up to 499.9999999 when the minimum is 500.
        // The HAVING placeholder follows those of the WHERE clause, so its value must be appended
        // after theirs.
        sql += QStringLiteral(" HAVING ROUND(SUM(t.Imponibile), 2) >= ?");
        valori.emplace_back(filtro.minimo);
    }
    // The second sort key gives names that the plain comparison holds equal, such as "Rossi" and
    // "ROSSI", a fixed order.
    sql += filtro.ordinaPerImporti ? QStringLiteral(" ORDER BY SUM(t.Imponibile) DESC")
                                   : QStringLiteral(" ORDER BY t.RagSociale, ") + vm::db::exactText(QStringLiteral("t.RagSociale"));
    QList<Cliente> clienti;
    for (vm::db::Recordset rs = archivio.openRecordset(sql, valori); !rs.eof(); rs.moveNext())
        clienti.append({rs.value(0), rs.value(1).toString(), rs.value(2).toString(), sommaCliente(rs.value(3)),
                        sommaCliente(rs.value(4)), sommaCliente(rs.value(5))});
    return clienti;
}

// The result runs parallel to clienti: entry i holds the documents of customer i, and is empty if
// none match. Pass the list that clienti() returned for the same filter, otherwise documents and
// sums no longer belong together.
QList<QList<TotaliCliente::Documento>> TotaliCliente::documenti(const vm::db::Database &archivio, const Filtro &filtro,
                                                                const QList<Cliente> &clienti)
{
    // Maps each name to its place in the list, so one query over all documents can be shared out
    // without a query per customer.
    QHash<QString, qsizetype> posizione;
    for (qsizetype i = 0; i < clienti.size(); ++i)
        posizione.insert(chiaveCliente(clienti[i].ragSociale), i);
    QList<QList<Documento>> documenti(clienti.size());
    if (clienti.isEmpty())
        return documenti;
    const CondizioniQuery c = condizioniClienti(filtro);
    // Sorting the whole query is enough to order each customer's list, since rows are appended in
    // the order they arrive.
    for (vm::db::Recordset rs = archivio.openRecordset(
             QStringLiteral("SELECT t.RagSociale, t.TipoDoc, t.DataDoc, t.NroDoc, t.Imponibile, t.Totale - t.Imponibile, t.Totale"
                            " FROM Testate t")
                 + c.where() + QStringLiteral(" ORDER BY t.DataDoc, t.NroDoc, t.TipoDoc"),
             c.valori());
         !rs.eof(); rs.moveNext()) {
        const auto it = posizione.constFind(chiaveCliente(rs.value(0)));
        if (it == posizione.constEnd())
            continue; // a customer below the minimum
        const Value data = rs.value(2);
        documenti[*it].append({rs.value(1).toString(), data.isNull() ? QString() : data.toDate().toDateText(),
                               rs.value(3).toString(), importoCliente(rs.value(4)), importoCliente(rs.value(5)),
                               importoCliente(rs.value(6))});
    }
    return documenti;
}

QString TotaliCliente::Dicitura(Documenti documenti)
{
    switch (documenti) {
    case Documenti::Fatture:
        return QStringLiteral("Elenco Fatture");
    case Documenti::RicevuteFiscali:
        return QStringLiteral("Elenco Ricevute Fiscali");
    // Tutti leaves the switch and takes the combined title below.
    case Documenti::Tutti:
        break;
    }
    return QStringLiteral("Elenco Fatture / Ricevute Fiscali");
}

// A year that is not empty wins over the two dates. Year "2024" with minimum 0 gives just "Anno di
// riferimento: 2024"; any other minimum is added behind it as an amount.
QString TotaliCliente::Riferimento(const QString &anno, const QString &daData, const QString &aData, double minimo)
{
    QString testo = !anno.isEmpty() ? QStringLiteral("Anno di riferimento: ") + anno
                                    : QStringLiteral("Periodo di riferimento dal: ") + daData + QStringLiteral("  al: ") + aData;
    if (minimo != 0)
        testo += QStringLiteral("  -  ( Imponibile minimo selezionato euro : ") + shared::FormattaValuta(minimo) + QStringLiteral(" )");
    return testo;
}

} // namespace vm::statistics
