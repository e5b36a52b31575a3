/*
 * Reads the guests of a booked room and searches the guest registry. The first two methods query
 * the table linking guests to bookings, the other three the registry itself. The registry Indice
 * connects them: a name search or a code lookup yields it, and clienteInCamera takes such a number
 * to test for a stay. Nothing is written and no state is kept between calls.
 */
#include "roomservice/OspitiCamera.h"

#include "db/Database.h"

namespace vm::roomservice {

namespace {

// A guest row without an arrival or departure day gives an empty text.
QString giornoOspite(const vm::db::Value &valore)
{
    return valore.isNull() ? QString() : valore.toDate().toDateText();
}

} // namespace

QList<OspitiCamera::Ospite> OspitiCamera::ospiti(const vm::db::Database &archivio, std::int32_t prenotazione, const QString &camera)
{
    QList<Ospite> elenco;
    // Indice settles the order of guests with the same name, so the list does not shuffle between
    // readings.
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT IndiceCliente, CodiceAnagrafica, RagSociale, DataArrivo, DataPartenza, TipoTrattamento"
                       " FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ? AND NroCameraCliente = ?"
                       " ORDER BY RagSociale, Indice"),
        {prenotazione, camera});
    for (; !rs.eof(); rs.moveNext()) {
        Ospite o;
        o.indiceCliente = std::int32_t(rs.value(0).toLong());
        o.codiceAnagrafica = rs.value(1).toString();
        o.ragSociale = rs.value(2).toString();
        o.arrivo = giornoOspite(rs.value(3));
        o.partenza = giornoOspite(rs.value(4));
        o.trattamento = rs.value(5).toString();
        elenco.append(o);
    }
    return elenco;
}

bool OspitiCamera::clienteInCamera(const vm::db::Database &archivio, std::int32_t prenotazione, std::int32_t cliente,
                                   const QString &camera)
{
    // Booking, guest and room must all match on one row; several matching rows still give true.
    return archivio
               .scalar(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                      " WHERE IndicePrenotazioneAssociata = ? AND IndiceCliente = ? AND NroCameraCliente = ?"),
                       {prenotazione, cliente, camera})
               .toLong()
           > 0;
}

QList<OspitiCamera::Nome> OspitiCamera::nomiDa(const vm::db::Database &archivio, const QString &testo)
{
    QList<Nome> elenco;
    // There is only a lower bound, so the results are not limited to names beginning with the
    // text: once those run out, the following names fill the list up to the limit. An empty text
    // searches from a single blank.
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT RagSociale, Indice FROM TabellaAnagrafiche WHERE RagSociale >= ? ORDER BY RagSociale, Indice")
            + vm::db::firstRowsClause(NomiOfferti),
        {testo + u' '});
    for (; !rs.eof(); rs.moveNext())
        elenco.append({rs.value(0).toString(), std::int32_t(rs.value(1).toLong())});
    return elenco;
}

std::optional<std::int32_t> OspitiCamera::perCodice(const vm::db::Database &archivio, const QString &codice)
{
    // When several guests share a code, the lowest Indice wins.
    const vm::db::Value indice = archivio.scalar(
        QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? ORDER BY Indice") + vm::db::firstRowsClause(1),
        {codice});
    // Null stands for no match here, which keeps a missing guest distinct from any number.
    if (indice.isNull())
        return std::nullopt;
    return std::int32_t(indice.toLong());
}

std::optional<OspitiCamera::Anagrafica> OspitiCamera::anagrafica(const vm::db::Database &archivio, std::int32_t indice)
{
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT CodiceAnagrafica, RagSociale FROM TabellaAnagrafiche WHERE Indice = ?"), {indice});
    // An Indice without a registry row gives no value rather than a record with empty texts.
    if (rs.eof())
        return std::nullopt;
    return Anagrafica{rs.value(0).toString(), rs.value(1).toString()};
}

} // namespace vm::roomservice
