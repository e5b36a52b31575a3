#include "restaurant/AddebitoRistorante.h"

#include "bookings/AddebitoCamera.h"

#include "shared/Conversioni.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::restaurant {

namespace {

// A charge line of the restaurant, not any other line that came to hold the Indice.
const QString kLineaRistorante = QStringLiteral(
    " FROM TabellaMovimenti WHERE Indice = ? AND Tipo = 'Accessori' AND TipoAccessorio = 'Ristorante'");

} // namespace

AddebitoRistorante::Esito AddebitoRistorante::addebita(const vm::db::Database &db, std::int32_t indice, const Addebito &a)
{
    vm::db::Recordset prenotazione =
        db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice});
    if (prenotazione.eof())
        return Esito::NonTrovata;
    if (movimentoAddebitato(db, indice))
        return Esito::GiaAddebitata;
    if (!bookings::AddebitoCamera::aperta(db, a.prenotazioneCamera))
        return Esito::CameraNonAperta;
    Addebito addebito = a;
    if (a.comeRegistrata) {
        const vm::db::Value giorno = prenotazione.value(QStringLiteral("Data"));
        addebito.data = giorno.isNull() ? std::nullopt : std::optional<vm::DateTime>(giorno.toDate());
        addebito.tipo = prenotazione.value(QStringLiteral("Tipo")).toString();
        addebito.importo = shared::ConvertiInNumero(prenotazione.value(QStringLiteral("Prezzo")));
        if (addebito.importo == 0)
            return Esito::PrezzoZero;
    }

    vm::db::Recordset linea = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice = -1"));
    linea.addNew();
    const std::int64_t indiceLinea = linea.value(QStringLiteral("Indice")).toLong();
    linea.setValue(QStringLiteral("IndicePrenotazioneAssociata"), addebito.prenotazioneCamera);
    if (addebito.data)
        linea.setValue(QStringLiteral("Data"), addebito.data->dateOnly());
    linea.setValue(QStringLiteral("Tipo"), QStringLiteral("Accessori"));
    linea.setValue(QStringLiteral("TipoAccessorio"), QStringLiteral("Ristorante"));
    linea.setValue(QStringLiteral("Descrizione"), descrizione(addebito.tipo));
    linea.setValue(QStringLiteral("Qta"), 1.0);
    linea.setValue(QStringLiteral("Avere"), addebito.importo);
    linea.setValue(QStringLiteral("Iva"), addebito.iva);
    linea.setValue(QStringLiteral("NroCamera"), addebito.nroCamera);
    linea.update();
    bookings::AddebitoCamera::allineaTotale(db, addebito.prenotazioneCamera);

    prenotazione.edit();
    prenotazione.setValue(QStringLiteral("IndicePrenotazioneDaAddebitare"), addebito.prenotazioneCamera);
    prenotazione.setValue(QStringLiteral("NroCameraDaAddebitare"), addebito.nroCamera);
    prenotazione.setValue(QStringLiteral("IndiceMovimentoCreato"), indiceLinea);
    prenotazione.update();
    return Esito::Addebitata;
}

std::optional<std::int32_t> AddebitoRistorante::movimentoAddebitato(const vm::db::Database &db, std::int32_t indice)
{
    const std::int64_t linea =
        db.scalar(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice})
            .toLong();
    if (linea <= 0 || db.scalar(QStringLiteral("SELECT Indice") + kLineaRistorante, {linea}).isNull())
        return std::nullopt;
    return std::int32_t(linea);
}

void AddebitoRistorante::cancellaAddebito(const vm::db::Database &db, std::int32_t indice)
{
    const std::int64_t linea =
        db.scalar(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice})
            .toLong();
    if (linea <= 0)
        return;
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndicePrenotazioneDaAddebitare = 0,"
                              " NroCameraDaAddebitare = '', IndiceMovimentoCreato = 0 WHERE Indice = ?"),
               {indice});
    const vm::db::Value camera = db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata") + kLineaRistorante, {linea});
    db.execute(QStringLiteral("DELETE") + kLineaRistorante, {linea});
    if (!camera.isNull())
        bookings::AddebitoCamera::allineaTotale(db, std::int32_t(camera.toLong()));
}

QList<AddebitoRistorante::CameraInCasa> AddebitoRistorante::camereInCasa(const vm::db::Database &db, const vm::DateTime &giorno)
{
    const vm::DateTime d = giorno.dateOnly();
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT IndicePrenotazioneAssociata, NroCamera FROM TabellaMovimenti WHERE Dal <= ? AND Al >= ?"
                       " AND Tipo = 'PrenotazioneCamera' AND PrenotazioneChiusa = 0 ORDER BY Indice"),
        {d, d});
    QList<CameraInCasa> camere;
    for (; !rs.eof(); rs.moveNext())
        camere << CameraInCasa{std::int32_t(rs.value(0).toLong()), rs.value(1).toString(), {}};
    std::stable_sort(camere.begin(), camere.end(), [](const CameraInCasa &a, const CameraInCasa &b) {
        const double va = shared::ConvertiInNumero(a.nroCamera), vb = shared::ConvertiInNumero(b.nroCamera);
        return va != vb ? va < vb : a.nroCamera < b.nroCamera;
    });
    for (CameraInCasa &c : camere)
        c.ospiti = db.columnTexts(
            QStringLiteral("SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"
                           " AND NroCameraCliente = ? AND Arrivato = 1 ORDER BY Indice"),
            {c.prenotazione, c.nroCamera});
    return camere;
}

} // namespace vm::restaurant
