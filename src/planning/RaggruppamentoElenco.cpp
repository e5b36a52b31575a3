/*
 * Lists the room lines of open bookings for the grouping form and turns its marked rows into
 * booking indexes. elenca runs the query; leggi calls it and then reads whole each booking found,
 * once however many rooms it has. marcate needs no archive and works on the keys and marks of the
 * rows alone.
 */
#include "planning/RaggruppamentoElenco.h"

#include "bookings/RecordPrenotazione.h"

#include "shared/AvailabilityRules.h"

#include "db/Database.h"

namespace vm::planning {

namespace {

QString testoDataRaggruppa(const vm::db::Value &valore)
{
    return valore.isNull() ? QString() : valore.toDate().toDateText();
}

} // namespace

QList<RigaRaggruppamento> RaggruppamentoElenco::elenca(const vm::db::Database &db, const vm::DateTime &dal, const vm::DateTime &al,
                                                        const QString &azienda)
{
    const shared::AvailabilityRules::SqlCondition periodo = shared::AvailabilityRules::roomNightsCondition(dal.dateOnly(), al.dateOnly());
    QString sql = QStringLiteral(
        "SELECT TabellaPrenotazioni.Indice, TabellaPrenotazioni.NumeroPrenotazione, TabellaPrenotazioni.DataPrenotazione,"
        " TabellaMovimenti.NroCamera, TabellaMovimenti.Dal, TabellaMovimenti.Al FROM TabellaPrenotazioni INNER JOIN"
        " TabellaMovimenti ON TabellaMovimenti.IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice"
        " WHERE TabellaPrenotazioni.Indice > 0 AND TabellaPrenotazioni.PrenotazioneChiusa = 0"
        " AND TabellaMovimenti.Tipo = 'PrenotazioneCamera' AND (");
    // The brackets keep the period condition whole, so that the tests before and after it apply to
    // all of it.
    sql += periodo.text + u')';
    // The period's values come first because its placeholders come before the company's in the
    // text.
    vm::db::Params parametri = periodo.params;
    if (!azienda.isEmpty()) {
        sql += QStringLiteral(" AND TabellaPrenotazioni.CodiceAzienda = ?");
        parametri.push_back(azienda);
    }
    sql += QStringLiteral(" ORDER BY TabellaPrenotazioni.NumeroPrenotazione DESC, TabellaMovimenti.NroCamera");
    QList<RigaRaggruppamento> righe;
    for (vm::db::Recordset rs = db.openRecordset(sql, parametri); !rs.eof(); rs.moveNext())
        righe << RigaRaggruppamento{std::int32_t(rs.value(0).toLong()), rs.value(1).isNull() ? QString() : QString::number(rs.value(1).toLong()),
                                    testoDataRaggruppa(rs.value(2)), rs.value(3).toString(), testoDataRaggruppa(rs.value(4)), testoDataRaggruppa(rs.value(5))};
    return righe;
}

RaggruppamentoElenco::Letto RaggruppamentoElenco::leggi(const vm::db::Database &db, const vm::DateTime &dal, const vm::DateTime &al,
                                                        const QString &azienda)
{
    // Taken before the list is read and held until the last booking is: without it, a write in
    // between could pair a row with a booking record newer than the row.
    const vm::db::ReadSnapshot momento(db);
    Letto letto;
    letto.righe = elenca(db, dal, al, azienda);
    for (const RigaRaggruppamento &r : letto.righe)
        if (!letto.prenotazioni.contains(r.indice))
            letto.prenotazioni.insert(r.indice, shared::RecordLetto::leggi(db, bookings::RecordPrenotazione::dichiarato(), r.indice));
    return letto;
}

QList<std::int32_t> RaggruppamentoElenco::marcate(const QList<std::int32_t> &chiavi, const QList<bool> &segni)
{
    QList<std::int32_t> out;
    // Starting from 0 relies on booking indexes being above 0, as the query of elenca ensures; a
    // leading key of 0 would be skipped.
    std::int32_t ultima = 0;
    for (int r = 0; r < chiavi.size() && r < segni.size(); ++r) {
        // Compared with the last key taken, not with all of them: marked keys 7, 7, 9, 7 give 7,
        // 9, 7. An unmarked row does not end a run, so 7 marked, 9 unmarked, 7 marked gives a
        // single 7.
        if (!segni[r] || chiavi[r] == ultima)
            continue;
        out << chiavi[r];
        ultima = chiavi[r];
    }
    return out;
}

} // namespace vm::planning
