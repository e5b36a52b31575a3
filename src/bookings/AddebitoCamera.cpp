#include "bookings/AddebitoCamera.h"

#include "documents/Arrotondamenti.h"

#include "db/Database.h"

namespace vm::bookings {

bool AddebitoCamera::aperta(const vm::db::Database &db, std::int32_t prenotazione)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioni WHERE Indice = ? AND COALESCE(PrenotazioneChiusa, 0) = 0"),
                     {prenotazione})
               .toLong()
           > 0;
}

std::int32_t AddebitoCamera::aggiungi(const vm::db::Database &db, const Riga &r)
{
    vm::db::Recordset linea = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice = -1"));
    linea.addNew();
    const auto indice = std::int32_t(linea.value(QStringLiteral("Indice")).toLong());
    linea.setValue(QStringLiteral("IndicePrenotazioneAssociata"), r.prenotazione);
    linea.setValue(QStringLiteral("Tipo"), QStringLiteral("Accessori"));
    linea.setValue(QStringLiteral("IndiceAccessorio"), 0);
    linea.setValue(QStringLiteral("Data"), r.data.dateOnly());
    linea.setValue(QStringLiteral("TipoAccessorio"), r.tipoAccessorio);
    linea.setValue(QStringLiteral("Descrizione"), r.descrizione);
    linea.setValue(QStringLiteral("Qta"), 1.0);
    linea.setValue(QStringLiteral("Avere"), r.importo);
    linea.setValue(QStringLiteral("Iva"), r.iva);
    linea.setValue(QStringLiteral("NroCamera"), r.nroCamera);
    linea.update();
    allineaTotale(db, r.prenotazione);
    return indice;
}

void AddebitoCamera::allineaTotale(const vm::db::Database &db, std::int32_t prenotazione)
{
    if (const std::optional<double> t = totale(db, prenotazione))
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = ? WHERE Indice = ?"), {*t, prenotazione});
}

std::optional<double> AddebitoCamera::totale(const vm::db::Database &db, std::int32_t prenotazione)
{
    // As the booking form totals the stored lines when it opens a booking: with no amount on any
    // line, neither the discount nor the board counts.
    const vm::db::Value somma = db.scalar(
        QStringLiteral("SELECT COALESCE("
                       "(SELECT SUM(m.Avere) FROM TabellaMovimenti m WHERE m.IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice)"
                       " - COALESCE(Abbuono, 0)"
                       " + COALESCE((SELECT SUM(a.TotalePrezzoTrattamento) FROM TabellaAnagraficheAssociatePrenotazioni a"
                       " WHERE a.IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice), 0), 0)"
                       " FROM TabellaPrenotazioni WHERE Indice = ?"),
        {prenotazione});
    if (somma.isNull())
        return std::nullopt; // no such booking
    // Money is stored to the cent: a sum of thousands of doubles drifts off it (72090,0000000004).
    return double(documents::InCentesimi(somma.toDouble())) / 100;
}

} // namespace vm::bookings
