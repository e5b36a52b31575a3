/*
 * Reads a booking's deposits, extras and guests into plain structs, totals the deposits and writes
 * the document reference back to the booking. Deposits and extras are rows of the same table,
 * TabellaMovimenti, told apart by Tipo, while guests have their own. The list from acconti is what
 * the two totals work on: they split it by fatturato, so together they give the sum of all
 * deposits. No state is kept between calls, and the connection is passed in where one is needed.
 */
#include "bookings/MovimentiDocumento.h"

#include "db/Database.h"

namespace vm::bookings {

namespace {

// These two texts are compared with the stored Tipo, so changing one would leave the rows already
// stored under it unfound.
const QString MovimentoAcconto = QStringLiteral("Acconto");
const QString MovimentoAccessori = QStringLiteral("Accessori");

// Keeps a missing date apart from a real one, so a deposit or a stay without a date reaches the
// caller as nullopt.
std::optional<vm::DateTime> dataMovimento(const vm::db::Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDate();
}

// NULL becomes 0, which lets amounts be summed without testing each one.
double numero(const vm::db::Value &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

QList<MovimentiDocumento::Acconto> MovimentiDocumento::acconti(const vm::db::Database &db, std::int32_t prenotazione)
{
    QList<Acconto> out;
    // The fields are read below by position, so the select list and the value() numbers must
    // change together. Indice settles the order of deposits with the same Data.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice, Data, Descrizione, Dare, EffettuataFatturaRicevuta"
                                                           " FROM TabellaMovimenti WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?"
                                                           " ORDER BY Data, Indice"),
                                            {MovimentoAcconto, prenotazione});
    for (; !rs.eof(); rs.moveNext()) {
        Acconto a;
        a.indice = std::int32_t(rs.value(0).toLong());
        a.data = dataMovimento(rs.value(1));
        a.descrizione = rs.value(2).toString();
        a.dare = numero(rs.value(3));
        // A mark that is NULL counts as not invoiced, so such a deposit falls into
        // CalcolaTotaleAcconto.
        a.fatturato = !rs.value(4).isNull() && rs.value(4).toBool();
        out << a;
    }
    return out;
}

QList<MovimentiDocumento::Accessorio> MovimentiDocumento::accessori(const vm::db::Database &db, std::int32_t prenotazione)
{
    QList<Accessorio> out;
    // Extras are ordered by Indice alone, and here too the positions of the select list are those
    // read in the loop.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT TipoAccessorio, Descrizione, Qta, Avere, Iva FROM TabellaMovimenti"
                                                           " WHERE Tipo = ? AND IndicePrenotazioneAssociata = ? ORDER BY Indice"),
                                            {MovimentoAccessori, prenotazione});
    for (; !rs.eof(); rs.moveNext()) {
        Accessorio a;
        a.tipo = rs.value(0).toString();
        a.descrizione = rs.value(1).toString();
        a.qta = numero(rs.value(2));
        a.avere = numero(rs.value(3));
        a.iva = numero(rs.value(4));
        out << a;
    }
    return out;
}

QList<MovimentiDocumento::Ospite> MovimentiDocumento::ospiti(const vm::db::Database &db, std::int32_t prenotazione)
{
    QList<Ospite> out;
    // Guests sharing an IndiceRiga, or having none, are put in order by Indice, so repeated
    // readings list them alike.
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT RagSociale, TipoTrattamento, PrezzoTrattamento, TotalePrezzoTrattamento, DataArrivo, DataPartenza"
                       " FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga, Indice"),
        {prenotazione});
    for (; !rs.eof(); rs.moveNext()) {
        Ospite o;
        o.ragSociale = rs.value(0).toString();
        o.tipoTrattamento = rs.value(1).toString();
        o.prezzoTrattamento = numero(rs.value(2));
        o.totalePrezzoTrattamento = numero(rs.value(3));
        o.arrivo = dataMovimento(rs.value(4));
        o.partenza = dataMovimento(rs.value(5));
        out << o;
    }
    return out;
}

double MovimentiDocumento::CalcolaTotaleAcconto(const QList<Acconto> &acconti)
{
    // Deposits of 100 invoiced, 50 and 30 not invoiced give 80 here and 100 in
    // CalcolaTotaleAccontoSaldato; an empty list gives 0.
    double totale = 0;
    for (const Acconto &a : acconti)
        if (!a.fatturato)
            totale += a.dare;
    return totale;
}

double MovimentiDocumento::CalcolaTotaleAccontoSaldato(const QList<Acconto> &acconti)
{
    double totale = 0;
    for (const Acconto &a : acconti)
        if (a.fatturato)
            totale += a.dare;
    return totale;
}

bool MovimentiDocumento::SalvaRiferimentoInPrenotazione(const vm::db::Database &db, std::int32_t prenotazione, const QString &tipo,
                                                        const QString &numero, const vm::DateTime &data)
{
    // The time of day is cut from the date before storing. The result rests on the number of rows
    // changed: no row with this Indice means false, not an error, so a caller that needs the
    // reference stored must test it.
    return db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = ?, RiferimentoNumero = ?, RiferimentoData = ?"
                                     " WHERE Indice = ?"),
                      {tipo, numero, data.dateOnly(), prenotazione})
           > 0;
}

} // namespace vm::bookings
