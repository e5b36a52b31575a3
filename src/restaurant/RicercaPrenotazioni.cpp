/*
 * Turns the search boxes of the booking list into one SQL condition and uses it for the list and
 * for the total of covers. The list is read under a snapshot together with the raw rows that later
 * saves compare, then each value is formatted into a text cell. The order of the SELECT, the
 * Colonna enum and the cells is a single agreement: cells are found by position, so a column added
 * to one must be added to the others.
 */
#include "restaurant/RicercaPrenotazioni.h"

#include "db/Database.h"

#include <cmath>
#include <cstdint>

namespace vm::restaurant {

namespace {

// Text and parameters grow together, which keeps each placeholder lined up with its value. The
// pieces start with " AND ", so the text can only follow an existing condition; the queries supply
// "Indice > 0" for that, and an empty search adds nothing.
struct Condizioni {
    QString sql;
    vm::db::Params parametri;

    void aggiungi(const char *condizione, const vm::db::Value &valore)
    {
        sql += QLatin1String(condizione);
        parametri.push_back(valore);
    }
};

// Meal and arrival flag are arguments rather than read from the filter, because personeTotali sets
// its own. With only a start day and a dinner search the text is " AND Data >= ? AND Tipo = ?",
// with two parameters.
Condizioni condizioni(const FiltroPrenotazioni &f, const QString &tipo, bool soloArrivati)
{
    Condizioni c;
    if (f.dal)
        c.aggiungi(" AND Data >= ?", f.dal->dateOnly());
    if (f.al)
        c.aggiungi(" AND Data <= ?", f.al->dateOnly());
    if (!tipo.isEmpty())
        c.aggiungi(" AND Tipo = ?", tipo);
    if (!f.tipoPrenotazione.isEmpty())
        c.aggiungi(" AND TipoPrenotazione = ?", f.tipoPrenotazione);
    if (!f.stato.isEmpty())
        c.aggiungi(" AND Stato = ?", f.stato);
    if (soloArrivati)
        c.sql += QStringLiteral(" AND Arrivato = 1");
    return c;
}

// Writes no needless decimals: 2 stays "2" and 2.5 becomes "2,5". A null gives an empty text, not
// a zero.
QString testoNumero(const vm::db::Value &v)
{
    if (v.isNull())
        return {};
    return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
}

} // namespace

QList<RigaPrenotazione> RicercaPrenotazioni::elenca(const vm::db::Database &db, const FiltroPrenotazioni &filtro,
                                                    vm::shared::RigheCaricate *caricate)
{
    const Condizioni c = condizioni(filtro, filtro.tipo, filtro.soloArrivati);
    // What the list shows is never newer than what the entry's save compares with.
    const vm::db::ReadSnapshot insieme(db);
    // Uses the same condition as the list below, so a booking shown can be found in `caricate` by
    // its key.
    if (caricate)
        *caricate = vm::shared::RigheCaricate::leggi(db, {QStringLiteral("TabellaPrenotazioniRistorante"), QStringLiteral("Indice > 0") + c.sql,
                                                          c.parametri});
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice, Data, IndiceCliente, RagSociale, NroPersone, Ora, Tipo, Stato, TipoPrenotazione, Prezzo,"
                       " NroCamera, NroPrenotazione, CodiceAnagrafica, NroCameraDaAddebitare, IndicePrenotazioneDaAddebitare,"
                       " NroArrivo, Arrivato FROM TabellaPrenotazioniRistorante WHERE Indice > 0")
            + c.sql + QStringLiteral(" ORDER BY Ora, Indice"),
        c.parametri);
    QList<RigaPrenotazione> righe;
    for (; !rs.eof(); rs.moveNext()) {
        RigaPrenotazione r;
        r.indice = std::int32_t(rs.value(CIndice).toLong());
        for (int col = 0; col < Colonne; ++col) {
            const vm::db::Value &v = rs.value(col);
            // An empty cell is still added, otherwise the later cells would shift to the wrong
            // columns.
            if (v.isNull()) {
                r.celle << QString();
                continue;
            }
            switch (col) {
            case CData:
                r.celle << v.toDate().toDateText();
                break;
            case COra: {
                const vm::DateTime ora = v.toDate();
                // Both parts are padded to two digits, so five past seven reads "07.05".
                r.celle << QStringLiteral("%1.%2").arg(ora.hour(), 2, 10, QLatin1Char('0')).arg(ora.minute(), 2, 10, QLatin1Char('0'));
                break;
            }
            case CPrezzo:
                // Two decimals, with the comma as separator: 12.5 becomes "12,50".
                r.celle << QString::number(v.toDouble(), 'f', 2).replace(u'.', u',');
                break;
            case CNroPersone:
                r.celle << testoNumero(v);
                break;
            default:
                r.celle << v.toString();
            }
        }
        righe << r;
    }
    return righe;
}

int RicercaPrenotazioni::personeTotali(const vm::db::Database &db, const FiltroPrenotazioni &filtro, const QString &pasto)
{
    const Condizioni c = condizioni(filtro, pasto, false);
    const vm::db::Value somma = db.scalar(
        QStringLiteral("SELECT SUM(NroPersone) FROM TabellaPrenotazioniRistorante WHERE Indice > 0") + c.sql, c.parametri);
    // The sum of no rows is null and counts as 0. Rounding is done once, on the total, with halves
    // going up: 2.5 gives 3.
    return somma.isNull() ? 0 : int(std::lround(somma.toDouble()));
}

} // namespace vm::restaurant
