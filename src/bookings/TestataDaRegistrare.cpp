#include "bookings/TestataDaRegistrare.h"

#include "documents/Arrotondamenti.h"

#include <span>

namespace vm::bookings {

namespace {

const char *const kMovimenti[] = {"TabellaMovimenti", "TabellaMovimentiSpiaggia", "TabellaMovimentiSale"};

} // namespace

double TestataDaRegistrare::totaleAcconti(const vm::db::Database &db, Tabella tabella, std::int32_t chiave)
{
    return alCentesimo(db.scalar(QStringLiteral("SELECT COALESCE(SUM(Dare), 0) FROM %1 WHERE IndicePrenotazioneAssociata = ?"
                                                " AND Tipo = 'Acconto'")
                                     .arg(QString::fromLatin1(kMovimenti[int(tabella)])),
                                 {chiave})
                           .toDouble());
}

TestataDaRegistrare::TotaliCamera TestataDaRegistrare::totaliCamera(const vm::db::Database &db, std::int32_t chiave)
{
    // Both sums read the booking's lines through its index, as the two questions alone read them;
    // a line that is no deposit gives the second sum a NULL, which a sum leaves out.
    const vm::db::RowBlock somme = db.readRows(
        QStringLiteral("SELECT COALESCE(m.Avere - COALESCE(p.Abbuono, 0) + COALESCE((SELECT SUM(a.TotalePrezzoTrattamento)"
                       " FROM TabellaAnagraficheAssociatePrenotazioni a WHERE a.IndicePrenotazioneAssociata = p.Indice), 0), 0),"
                       " COALESCE(m.Acconti, 0) FROM TabellaPrenotazioni p, (SELECT SUM(Avere) AS Avere,"
                       " SUM(CASE WHEN Tipo = 'Acconto' THEN Dare END) AS Acconti FROM TabellaMovimenti"
                       " WHERE IndicePrenotazioneAssociata = ?) m WHERE p.Indice = ?"),
        {chiave, chiave});
    if (somme.rows() == 0)
        return {0, totaleAcconti(db, Tabella::Camere, chiave)};
    const std::span<const vm::db::Value> riga = somme.row(0);
    return {alCentesimo(double(documents::InCentesimi(riga[0].toDouble())) / 100), alCentesimo(riga[1].toDouble())};
}

double TestataDaRegistrare::alCentesimo(double importo)
{
    return double(documents::InCentesimi(importo)) / 100.0;
}

} // namespace vm::bookings
