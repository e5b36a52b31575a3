/*
 * Turns a filter into SQL over Pagamenti, reads the result as rows of display text, and offers
 * lookup lists and totals beside it. sorgente() builds the shared FROM and WHERE with their
 * values; query() puts the columns, grouping and order around them, and leggi() runs that and
 * formats the cells. The SELECT order must follow the colonna constants, because cells are read by
 * those numbers. Values are bound by position, so text and parameters must grow in the same order.
 */
#include "receivables/ElencoScadenze.h"

#include "documents/Arrotondamenti.h"
#include "documents/RighePagamenti.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

#include <algorithm>
#include <limits>

namespace vm::receivables {

namespace {

using R = vm::documents::RighePagamenti;

// The source and the conditions of both forms of the list.
ElencoScadenze::Query sorgente(const FiltroScadenze &f)
{
    ElencoScadenze::Query q;
    // Testate is joined only when a filter needs it: the inner join drops payments that have no
    // matching document there.
    const bool azienda = !f.CodiceAzienda.isEmpty();
    const bool provincia = !f.Provincia.trimmed().isEmpty();
    q.sql = QStringLiteral(" FROM Pagamenti");
    if (azienda || provincia)
        q.sql += QStringLiteral(" INNER JOIN Testate ON Testate.TipoDoc = Pagamenti.TipoDoc AND Testate.DataDoc = Pagamenti.DataDoc"
                                " AND Testate.NroDoc = Pagamenti.NroDoc");
    // Drops rows with an empty or NULL type, and gives a WHERE that every later condition can
    // extend with AND.
    q.sql += QStringLiteral(" WHERE Pagamenti.TipoDoc <> ''");
    const auto e = [&q](const char *condizione, const vm::db::Value &valore) {
        q.sql += QStringLiteral(" AND ") + QString::fromLatin1(condizione);
        q.parametri.push_back(valore);
    };
    if (azienda)
        e("Testate.CodiceAzienda = ?", f.CodiceAzienda);
    if (!f.TipoCliFor.trimmed().isEmpty())
        e("Pagamenti.TipoCliFor = ?", f.TipoCliFor);
    // Up to 17 significant digits and no padding: code 1234 becomes "1234".
    const QString codice = QString::number(f.Codice, 'g', 17);
    if (!f.RagSociale.trimmed().isEmpty()) {
        // The first characters of the name as typed, wildcards taken literally.
        QString nome = QStringLiteral("Pagamenti.DesCliente LIKE ? ESCAPE '\\'");
        vm::db::Params valori{vm::db::likeStartsWith(f.RagSociale)};
        if (f.Codice == 0) {
            // The names' index finds them: they lie between the text and the text followed by the
            // last character there is.
            nome = QStringLiteral("Pagamenti.DesCliente >= ? AND Pagamenti.DesCliente < ? AND ") + nome;
            // The bounds go in front of the LIKE pattern because their placeholders now come
            // first. For "Ros" the range runs from "Ros" to just under "Ros" plus the last
            // character, which takes in "Rossi".
            valori.insert(valori.begin(), {f.RagSociale, f.RagSociale + QString::fromUcs4(U"\U0010FFFF")});
        } else {
            // The parentheses keep the OR to itself; without them a matching code would bypass the
            // conditions joined by AND.
            nome = u'(' + nome + QStringLiteral(" OR Pagamenti.CodCliente = ?)");
            valori.push_back(codice);
        }
        q.sql += QStringLiteral(" AND ") + nome;
        q.parametri.insert(q.parametri.end(), valori.begin(), valori.end());
    } else if (f.Codice != 0) {
        e("Pagamenti.CodCliente = ?", codice);
    }
    if (f.SoloDaSaldare)
        e("Pagamenti.Saldato = ?", R::Credito());
    // Days compared whole: a stored time of day never drops a row from its last day.
    if (f.DaDataDoc)
        e("Pagamenti.DataDoc >= ?", f.DaDataDoc->dateOnly());
    // An end date of 31/03/2025 becomes "before 01/04/2025", so a row stored at 18:30 on the 31st
    // still counts.
    if (f.ADataDoc)
        e("Pagamenti.DataDoc < ?", f.ADataDoc->dateOnly().addDays(1));
    // A NULL due date fails this comparison, so instalments without one leave the list when this
    // limit is set.
    if (f.ScadenzaEntro)
        e("Pagamenti.DataScadenzaRata < ?", f.ScadenzaEntro->dateOnly().addDays(1));
    if (provincia)
        e("Testate.Provincia = ?", f.Provincia);
    return q;
}

QString testoData(const vm::db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

// NULL shows as a zero amount, unlike a NULL date, which leaves its cell empty.
QString importo(const vm::db::Value &v)
{
    return shared::FormattaValuta(v.isNull() ? 0.0 : v.toDouble());
}

} // namespace

// The detail form gives a line for each stored row; the other gives one for each document and due
// date. Rows of 100 invoiced and 40 settled under the same key become one line with 100, 40 and a
// residue of 60. Rows without a due date form a group of their own.
ElencoScadenze::Query ElencoScadenze::query(const FiltroScadenze &filtro)
{
    Query q = sorgente(filtro);
    if (filtro.Dettaglio) {
        // Vuoto is selected twice to fill columns 12 and 13, so both forms share the same column
        // numbers.
        q.sql = QStringLiteral("SELECT Pagamenti.TipoDoc, Pagamenti.DataDoc, Pagamenti.NroDoc, Pagamenti.ImportoFattura,"
                               " Pagamenti.ImportoSaldo, Pagamenti.DesCliente, Pagamenti.Saldato, Pagamenti.DataSaldo,"
                               " round(Pagamenti.ImportoFattura - Pagamenti.ImportoSaldo, 2), Pagamenti.Indice,"
                               " Pagamenti.DataScadenzaRata, Pagamenti.DescrizionePagamento, Pagamenti.Vuoto, Pagamenti.Vuoto,"
                               " Pagamenti.CodCliente, Pagamenti.TipoCliFor")
                + q.sql
                + QStringLiteral(" ORDER BY Pagamenti.TipoDoc, Pagamenti.NroDoc, Pagamenti.DataSaldo, Pagamenti.Indice");
        return q;
    }
    // The groups with their sums. With one MIN() in the query the engine takes the other columns
    // from the row of the group's lowest Indice, its first row; lastby() gives the last row's mark.
    q.sql = QStringLiteral("SELECT Pagamenti.TipoDoc, Pagamenti.DataDoc, Pagamenti.NroDoc, SUM(Pagamenti.ImportoFattura),"
                           " SUM(Pagamenti.ImportoSaldo), Pagamenti.DesCliente, Pagamenti.Saldato, Pagamenti.DataSaldo,"
                           " round(SUM(Pagamenti.ImportoFattura) - SUM(Pagamenti.ImportoSaldo), 2), MIN(Pagamenti.Indice),"
                           " Pagamenti.DataScadenzaRata, Pagamenti.DescrizionePagamento, Pagamenti.Vuoto,"
                           " lastby(Pagamenti.Indice, Pagamenti.Vuoto), Pagamenti.CodCliente, Pagamenti.TipoCliFor")
            + q.sql
            + QStringLiteral(" GROUP BY Pagamenti.TipoDoc, Pagamenti.NroDoc, Pagamenti.DataDoc, Pagamenti.DataScadenzaRata"
                             " ORDER BY Pagamenti.TipoDoc, Pagamenti.NroDoc, Pagamenti.DataDoc, Pagamenti.DataScadenzaRata");
    return q;
}

std::vector<ElencoScadenze::Riga> ElencoScadenze::leggi(const vm::db::Database &db, const FiltroScadenze &filtro)
{
    const Query q = query(filtro);
    std::vector<Riga> righe;
    vm::db::Recordset rs = db.openRecordset(q.sql, q.parametri);
    // A negative count is raised to 0, as it would turn into a huge size when cast.
    righe.reserve(std::size_t(std::max(rs.recordCount(), 0)));
    // Rows come by document: one text serves every row of a day.
    std::int64_t giorno = std::numeric_limits<std::int64_t>::min();
    QString testoGiorno;
    for (; !rs.eof(); rs.moveNext()) {
        // Columns 0 to 15 are filled from the query; Numero is not set here.
        Riga &r = righe.emplace_back();
        r[colonna::TipoDoc] = rs.value(colonna::TipoDoc).toString();
        if (const vm::db::Value &data = rs.value(colonna::DataDoc); !data.isNull()) {
            const vm::DateTime d = data.toDate();
            // giorno starts at the lowest possible number, so the first dated row formats its
            // text. A row with a NULL date skips this and leaves the kept text for the next one.
            if (d.dayNumber() != giorno) {
                giorno = d.dayNumber();
                testoGiorno = d.toDateText();
            }
            r[colonna::DataDoc] = testoGiorno;
        }
        for (int c : {colonna::NroDoc, colonna::RagSociale, colonna::Saldato, colonna::Indice, colonna::Descrizione,
                      colonna::ValoreSaldo, colonna::Stato, colonna::CodCliente, colonna::TipoCliFor})
            r[std::size_t(c)] = rs.value(c).toString();
        for (int c : {colonna::ImportoDoc, colonna::TotSaldato, colonna::Residuo})
            r[std::size_t(c)] = importo(rs.value(c));
        for (int c : {colonna::DataSaldo, colonna::DataScadenza})
            r[std::size_t(c)] = testoData(rs.value(c));
    }
    return righe;
}

ElencoScadenze::Letto ElencoScadenze::leggiConPagamenti(const vm::db::Database &db, const FiltroScadenze &filtro)
{
    // Held across both reads, so that the sums in the list and the rows loaded behind them come
    // from the same state of the database.
    const vm::db::ReadSnapshot momento(db);
    Letto letto;
    letto.righe = leggi(db, filtro);
    // The rows the list sums, by the list's own selection.
    const Query q = sorgente(filtro);
    // The join stays inside the subquery, so the outer condition concerns Pagamenti alone. No
    // placeholder precedes q.sql, which lets its parameters serve unchanged.
    letto.pagamenti = shared::RigheCaricate::leggi(
        db, {QStringLiteral("Pagamenti"), QStringLiteral("Indice IN (SELECT Pagamenti.Indice") + q.sql + u')', q.parametri});
    return letto;
}

QStringList ElencoScadenze::Nomi(const vm::db::Database &db, const QString &testo)
{
    // This is a starting point in the sorted names, not a prefix match: after "Bianchi" the list
    // can run on to "Rossi" until MassimoNomi stops it. NULL names fail the comparison.
    return db.columnTexts(QStringLiteral("SELECT DesCliente FROM Pagamenti WHERE DesCliente >= ?"
                                         " GROUP BY DesCliente ORDER BY DesCliente")
                              + vm::db::firstRowsClause(MassimoNomi),
                          {testo + u' '});
}

QStringList ElencoScadenze::Province(const vm::db::Database &db)
{
    // GROUP BY leaves one entry for each province, however many documents carry it.
    return db.columnTexts(QStringLiteral("SELECT Provincia FROM Testate WHERE Provincia IS NOT NULL"
                                         " GROUP BY Provincia ORDER BY Provincia")
                          + vm::db::firstRowsClause(MassimoProvince));
}

QStringList ElencoScadenze::Aziende(const vm::db::Database &db)
{
    // Only active entries are offered, and the one bound here is left out by its code.
    return db.columnTexts(QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda"
                                         " WHERE Attivo <> 0 AND CodiceAzienda <> ? ORDER BY CodiceAzienda"),
                          {QStringLiteral("Backup Configurazione")});
}

TotaliScadenze TotaliScadenze::calcola(const std::vector<std::pair<double, double>> &righe)
{
    // Summed in whole cents, so fractions of a cent cannot build up over many rows. The pairs
    // (100.10, 60.10) and (-30.05, -30.05) give 10010, -3005 and 3005, returned as 100.10, 30.05
    // and 30.05.
    std::int64_t crediti = 0, debiti = 0, residuo = 0;
    for (const auto &[importoDoc, residuoRiga] : righe) {
        const std::int64_t centesimi = vm::documents::InCentesimi(importoDoc);
        (centesimi > 0 ? crediti : debiti) += centesimi;
        residuo += vm::documents::InCentesimi(residuoRiga);
    }
    // Debts are gathered as negative cents and returned as a positive amount; the residue keeps
    // its sign. With no rows all three are 0.
    return {double(crediti) / 100, double(-debiti) / 100, double(residuo) / 100};
}

} // namespace vm::receivables
