/*
 * Runs the two sales queries over document lines, one grouped by article and one by VAT rate, and
 * turns each group into a row of display texts. Both take their WHERE clause and bound values from
 * one shared builder, so a filter added there reaches both. The article query works out an average
 * price per group. The VAT query adds its grand totals from the formatted amounts, so formatting
 * has to come before adding.
 */
#include "statistics/StatisticheRighe.h"

#include "statistics/CondizioniQuery.h"
#include "statistics/StatisticheDocumenti.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

namespace vm::statistics {

using vm::db::Value;

namespace {

// A line finds its header by type, date and number together; joining on fewer fields could pair it
// with the header of another document and count it twice. The leading space matters, because the
// text is appended straight to the column list.
const QString RigheConTestate = QStringLiteral(
    " FROM Righe r JOIN Testate t ON t.TipoDoc = r.TipoDoc AND t.DataDoc = r.DataDoc AND t.NroDoc = r.NroDoc");
// The product code read as the number its leading digits form: the Indice of the price-list row.
const QString ArticoloDellaRiga = QStringLiteral(" JOIN TabellaListinoAccessori a ON a.Indice = val(r.CodProdotto)");

QString dataRiga(const Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

QString importoRiga(double v)
{
    return shared::FormattaValuta(v);
}

// The column prefixes tie these conditions to the aliases of the queries: r for the lines, t for
// the headers, a for the price list.
CondizioniQuery condizioniRighe(const SelezioneVendite &selezione)
{
    CondizioniQuery c;
    StatisticheDocumenti::condizioni(c, selezione, QStringLiteral("r.TipoDoc"), true);
    // Alias a exists only when the price list is joined, so without daMagazzino this condition
    // would name an unknown table.
    if (selezione.daMagazzino && !selezione.tipoArt.isEmpty())
        c.aggiungi(QStringLiteral("a.Tipo = ?"), {selezione.tipoArt});
    // Setting prezzoZero leaves out the lines whose total is 0.
    if (selezione.prezzoZero)
        c.aggiungi(QStringLiteral("r.Totale <> 0"));
    return c;
}

} // namespace

QList<QStringList> StatisticheRighe::articoli(const vm::db::Database &archivio, const SelezioneVendite &selezione)
{
    const CondizioniQuery c = condizioniRighe(selezione);
    // Only the grouping column may appear bare in the SELECT, so the others go through first() or
    // SUM(). With daMagazzino the join is a LEFT one: lines without a price-list row stay in and
    // fall together into one group with a null Indice, unless a condition on a.Tipo removes them.
    const QString sql =
        QStringLiteral("SELECT first(t.RagSociale), first(r.TipoDoc), first(r.NroDoc), first(r.DataDoc), ")
        + (selezione.daMagazzino ? QStringLiteral("first(a.Descrizione)") : QStringLiteral("r.Descrizione"))
        + QStringLiteral(", SUM(r.Qta), first(r.Iva), SUM(r.Totale)") + RigheConTestate
        + (selezione.daMagazzino ? QStringLiteral(" LEFT") + ArticoloDellaRiga : QString()) + c.where()
        + (selezione.daMagazzino ? QStringLiteral(" GROUP BY a.Indice") : QStringLiteral(" GROUP BY r.Descrizione"));
    QList<QStringList> righe;
    for (vm::db::Recordset rs = archivio.openRecordset(sql, c.valori()); !rs.eof(); rs.moveNext()) {
        const double quantita = shared::ConvertiInNumero(rs.value(5));
        const double totale = shared::ConvertiInNumero(rs.value(7));
        // Without a quantity there is no average price (not the total over a near-zero divisor).
        const QString prezzoMedio = quantita != 0 ? importoRiga(totale / (quantita + 0.000000001)) : QString();
        righe << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), dataRiga(rs.value(3)),
                             rs.value(4).toString(), rs.value(5).toString(), prezzoMedio,    rs.value(6).toString(),
                             importoRiga(totale)};
    }
    return righe;
}

// Here the price list is joined with a plain JOIN, so with daMagazzino a line without a matching
// row is left out of the sums.
StatisticheRighe::Iva StatisticheRighe::iva(const vm::db::Database &archivio, const SelezioneVendite &selezione)
{
    const CondizioniQuery c = condizioniRighe(selezione);
    const QString sql = QStringLiteral("SELECT first(t.RagSociale), first(r.TipoDoc), first(r.NroDoc), first(r.DataDoc),"
                                       " first(r.Descrizione), SUM(r.Qta), first(r.Prezzo), r.Iva, SUM(r.Totale),"
                                       " SUM(r.Totale + r.Totale * r.Iva / 100)")
                        + RigheConTestate + (selezione.daMagazzino ? ArticoloDellaRiga : QString()) + c.where()
                        + QStringLiteral(" GROUP BY r.Iva");
    Iva risultato;
    double imponibile = 0, totale = 0;
    for (vm::db::Recordset rs = archivio.openRecordset(sql, c.valori()); !rs.eof(); rs.moveNext()) {
        // Each sum is added up as it is shown, and the row's VAT taken on its taxable total as shown.
        const QString tassabile = importoRiga(shared::ConvertiInNumero(rs.value(8)));
        const QString lordo = importoRiga(shared::ConvertiInNumero(rs.value(9)));
        // Adding the texts read back makes the grand total agree with the column above it. With
        // amounts shown to the cent, 10.004 and 10.004 give 10,00 + 10,00 = 20,00, where the raw
        // sums would give 20,01.
        imponibile += shared::ConvertiInNumero(tassabile);
        totale += shared::ConvertiInNumero(lordo);
        const double imposta = shared::ConvertiInNumero(tassabile) * shared::ConvertiInNumero(rs.value(7)) / 100;
        risultato.righe << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), dataRiga(rs.value(3)),
                                       rs.value(4).toString(), rs.value(5).toString(), rs.value(6).toString(), rs.value(7).toString(),
                                       tassabile,              lordo,                  importoRiga(imposta)};
    }
    // With no groups both totals stay empty strings, which tells an empty result from a sum of
    // zero.
    if (!risultato.righe.isEmpty()) {
        risultato.imponibileTot = shared::FormattaDecimali(imponibile, 2);
        risultato.totaleTot = shared::FormattaDecimali(totale, 2);
    }
    return risultato;
}

} // namespace vm::statistics
