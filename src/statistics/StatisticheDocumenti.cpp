/*
 * Builds one set of conditions from the selection and runs it over the document headers, either
 * for the sums alone or for the grid's rows. Both paths start from the number condition and add
 * the shared filters, so the sums cover the same documents as the list. Each condition carries its
 * values with it, and the text and values of one CondizioniQuery must go to the database together.
 */
#include "statistics/StatisticheDocumenti.h"

#include "documents/Arrotondamenti.h"
#include "shared/Conversioni.h"

#include "db/Database.h"

namespace vm::statistics {

using vm::db::Value;

namespace {

// The columns stand in the same order as in the plain list of righe(), which reads both statements
// by position; totali() takes the sums from 4 to 7. Moving a column here means moving it in all
// three places.
const QString SommeTestate = QStringLiteral(
    "SELECT first(t.TipoDoc), first(t.DataDoc), first(t.NroDoc), first(t.RagSociale), SUM(t.imponibile), SUM(t.totale),"
    " SUM(t.ScontoVal), SUM(t.ScontoMerceVal) FROM Testate t");

// The list by document counts only documents numbered above 0.
CondizioniQuery numerati()
{
    CondizioniQuery c;
    c.aggiungi(QStringLiteral("t.NroDoc > 0"));
    return c;
}

QString dataDocumento(const Value &v)
{
    // Sums without GROUP BY give one row even when no document matches, with a null date: its cell
    // stays empty.
    return v.isNull() ? QString() : v.toDate().toDateText();
}

QString importoDocumento(const Value &v)
{
    return shared::FormattaValuta(shared::ConvertiInNumero(v));
}

// A discount as an amount when it is one; a zero or empty one as the query gave it.
QString scontoDocumento(const Value &v)
{
    return shared::ConvertiInNumero(v) != 0 ? importoDocumento(v) : v.toString();
}

} // namespace

void StatisticheDocumenti::condizioni(CondizioniQuery &c, const SelezioneVendite &selezione, const QString &campoTipo,
                                      bool ragSocialeNonNulla)
{
    // Each type left out adds its own condition, joined to the others; with none left out, the
    // type filters nothing.
    for (const QString &tipo : selezione.tipiEsclusi)
        c.aggiungi(campoTipo + QStringLiteral(" <> ?"), {tipo});
    // A chosen customer needs no null check, since equality with a value already drops null names.
    if (!selezione.ragSociale.isEmpty())
        c.aggiungi(QStringLiteral("t.RagSociale = ?"), {selezione.ragSociale});
    else if (ragSocialeNonNulla)
        c.aggiungi(QStringLiteral("t.RagSociale IS NOT NULL"));
    if (selezione.daData)
        c.aggiungi(QStringLiteral("t.DataDoc >= ?"), {selezione.daData->dateOnly()});
    if (selezione.aData)
        c.aggiungi(QStringLiteral("t.DataDoc <= ?"), {selezione.aData->dateOnly()});
}

StatisticheDocumenti::Totali StatisticheDocumenti::totali(const vm::db::Database &archivio, const SelezioneVendite &selezione)
{
    CondizioniQuery c = numerati();
    condizioni(c, selezione, QStringLiteral("t.TipoDoc"), false);
    const vm::db::Recordset rs = archivio.openRecordset(SommeTestate + c.where(), c.valori());
    Totali t;
    if (rs.eof())
        return t;
    // The sum is rounded once, not document by document: two amounts of 10.004 give 20.008 and so
    // 20.01, where rounding each first would give 20.00.
    t.imponibile = documents::ArrotondaAlCentesimoPari(shared::ConvertiInNumero(rs.value(4)));
    t.totale = documents::ArrotondaAlCentesimoPari(shared::ConvertiInNumero(rs.value(5)));
    t.sconto = shared::ConvertiInNumero(rs.value(6));
    t.scontoMerce = shared::ConvertiInNumero(rs.value(7));
    return t;
}

QList<QStringList> StatisticheDocumenti::righe(const vm::db::Database &archivio, const SelezioneVendite &selezione)
{
    CondizioniQuery c = numerati();
    condizioni(c, selezione, QStringLiteral("t.TipoDoc"), false);
    QString sql;
    // totPerCliente counts only under visTotali; without it the list stays one row per document.
    if (selezione.visTotali)
        sql = SommeTestate + c.where() + (selezione.totPerCliente ? QStringLiteral(" GROUP BY t.RagSociale") : QString());
    else
        sql = QStringLiteral("SELECT t.TipoDoc, t.DataDoc, t.NroDoc, t.RagSociale, t.imponibile, t.totale, t.ScontoVal,"
                             " t.ScontoMerceVal FROM Testate t")
              + c.where() + QStringLiteral(" ORDER BY t.TipoDoc, t.DataDoc, t.NroDoc");
    QList<QStringList> righe;
    for (vm::db::Recordset rs = archivio.openRecordset(sql, c.valori()); !rs.eof(); rs.moveNext())
        righe << QStringList{rs.value(0).toString(), dataDocumento(rs.value(1)), rs.value(2).toString(), rs.value(3).toString(),
                             importoDocumento(rs.value(4)), importoDocumento(rs.value(5)), scontoDocumento(rs.value(6)), scontoDocumento(rs.value(7))};
    return righe;
}

} // namespace vm::statistics
