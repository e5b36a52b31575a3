/*
 * Answers what the chart asks about one cell, with one query for each question.
 * TrovaIndicePrenotazione turns a room and a half-day into a booking index, which is what the
 * other methods take to read the booking's number and date, its rooms and its guests. A room line
 * counts here when its type is kLinea and it is not closed. Null dates come out as empty texts
 * through testoData.
 */
#include "planning/PlanningRicerche.h"

#include "shared/Conversioni.h"

namespace vm::planning {

namespace {

const QString kLinea = QStringLiteral("PrenotazioneCamera");

QString testoData(const db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

} // namespace

std::int32_t PlanningRicerche::TrovaIndicePrenotazione(const db::Database &db, const QString &nroCamera, const vm::DateTime &giorno,
                                                       Meta meta)
{
    // For a stay from the 10th to the 12th the afternoon test holds on the 10th and 11th, the
    // morning test on the 11th and 12th. On a change-over day the leaving stay thus has the
    // morning and the arriving one the afternoon.
    const QString periodo = meta == Meta::Pomeriggio ? QStringLiteral("datevalue(Dal) <= ? AND datevalue(Al) > ?")
                                                     : QStringLiteral("datevalue(Dal) < ? AND datevalue(Al) >= ?");
    // Both period texts hold two placeholders for the same day, so the day is bound twice.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti"
                                                       " WHERE Tipo = ? AND NroCamera = ? AND PrenotazioneChiusa = 0 AND ")
                                            + periodo,
                                        {kLinea, nroCamera, giorno.dateOnly(), giorno.dateOnly()});
    return rs.eof() ? 0 : std::int32_t(rs.value(0).toLong());
}

std::optional<PlanningRicerche::DatiPrenotazione> PlanningRicerche::CaricaDatiPrenotazione(const db::Database &db, std::int32_t indice)
{
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT NumeroPrenotazione, DataPrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {indice});
    if (rs.eof())
        return std::nullopt;
    // A null number becomes an empty text; converted directly it would not be told apart from a
    // number.
    return DatiPrenotazione{rs.value(0).isNull() ? QString() : QString::number(rs.value(0).toLong()), testoData(rs.value(1))};
}

QStringList PlanningRicerche::CaricaAltreCamereAssociate(const db::Database &db, std::int32_t indice)
{
    QStringList camere;
    // The room the cell belongs to is listed too, and a room with two open lines of the booking
    // appears twice.
    for (const QString &nroCamera : db.columnTexts(QStringLiteral("SELECT NroCamera FROM TabellaMovimenti WHERE Tipo = ?"
                                                                  " AND IndicePrenotazioneAssociata = ? AND PrenotazioneChiusa = 0"),
                                                   {kLinea, indice}))
        camere << QStringLiteral("Camera N°") + nroCamera;
    return camere;
}

bool PlanningRicerche::PersoneArrivate(const db::Database &db, std::int32_t indice, const QString &nroCamera)
{
    // The query selects a constant, since what matters is whether a row exists, not what it holds.
    return !db.openRecordset(QStringLiteral("SELECT 1 FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " WHERE IndicePrenotazioneAssociata = ? AND NroCameraCliente = ? AND Arrivato = 1"),
                             {indice, nroCamera})
                .eof();
}

QList<QStringList> PlanningRicerche::OspitiCamera(const db::Database &db, std::int32_t indice, const QString &nroCamera)
{
    QList<QStringList> righe;
    // Rows whose Indice is zero, negative or null are left out.
    for (db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, NroArrivo, TipoTrattamento, RagSociale, DataArrivo, DataPartenza"
                            " FROM TabellaAnagraficheAssociatePrenotazioni"
                            " WHERE Indice > 0 AND IndicePrenotazioneAssociata = ? AND NroCameraCliente = ?"),
             {indice, nroCamera});
         !rs.eof(); rs.moveNext()) {
        // The arrival number is converted only to test it for zero; the grid gets the value as
        // stored.
        const double arrivo = shared::ConvertiInNumero(rs.value(2));
        // The seven texts follow the order of the SELECT list, and the grid's columns depend on
        // that order: a column added to the query must be added here in the same place.
        righe << QStringList{rs.value(0).toString(),
                             rs.value(1).toString(),
                             arrivo == 0 ? QString() : rs.value(2).toString(),
                             rs.value(3).toString(),
                             rs.value(4).toString(),
                             testoData(rs.value(5)),
                             testoData(rs.value(6))};
    }
    return righe;
}

} // namespace vm::planning
