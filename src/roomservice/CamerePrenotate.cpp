/*
 * Lists the open room bookings by building one SQL query from the ticked filters and copying its
 * rows into display records. Each filter adds its condition and its parameters together, so the
 * placeholders and the parameter list stay in step. The filters are joined by AND: arrival on the
 * 10th with departure on the 12th leaves only lines running exactly from the 10th to the 12th.
 */
#include "roomservice/CamerePrenotate.h"

#include "db/Database.h"

namespace vm::roomservice {

namespace {

// A null day becomes an empty text instead of being converted.
QString testoGiorno(const vm::db::Value &valore)
{
    return valore.isNull() ? QString() : valore.toDate().toDateText();
}

} // namespace

QList<CamerePrenotate::Riga> CamerePrenotate::righe(const vm::db::Database &archivio, const Filtri &filtri,
                                                    const vm::DateTime &oggi)
{
    QString sql = QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, IndiceRiga, NroCamera, CodiceTipologiaCamera, Dal, Al"
                                 " FROM TabellaMovimenti WHERE Indice > 0 AND Tipo = ? AND PrenotazioneChiusa = 0");
    // Parameters are bound by position, so this one must stay first, as its placeholder comes
    // before those of the filters.
    vm::db::Params params{QString::fromLatin1(TipoCamera)};
    if (filtri.inCorso) {
        // Both ends count: a room leaving today and a room arriving today are both in progress.
        sql += QStringLiteral(" AND Dal <= ? AND Al >= ?");
        params.push_back(oggi.dateOnly());
        params.push_back(oggi.dateOnly());
    }
    if (filtri.arrivo) {
        sql += QStringLiteral(" AND Dal = ?");
        params.push_back(filtri.arrivo->dateOnly());
    }
    if (filtri.partenza) {
        sql += QStringLiteral(" AND Al = ?");
        params.push_back(filtri.partenza->dateOnly());
    }
    // The lines of one booking in the order of its grid.
    sql += QStringLiteral(" ORDER BY IndicePrenotazioneAssociata DESC, IndiceRiga, Indice");

    QList<Riga> elenco;
    vm::db::Recordset rs = archivio.openRecordset(sql, params);
    for (; !rs.eof(); rs.moveNext()) {
        Riga r;
        // Values are read by position: a change to the SELECT list must be matched here.
        r.indice = std::int32_t(rs.value(0).toLong());
        r.indicePrenotazione = std::int32_t(rs.value(1).toLong());
        r.indiceRiga = std::int32_t(rs.value(2).toLong());
        r.nroCamera = rs.value(3).toString();
        r.codiceTipologia = rs.value(4).toString();
        r.dal = testoGiorno(rs.value(5));
        r.al = testoGiorno(rs.value(6));
        elenco.append(r);
    }
    return elenco;
}

} // namespace vm::roomservice
