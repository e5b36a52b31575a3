#include "bookings/TestataDaRegistrare.h"

#include "documents/Arrotondamenti.h"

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

double TestataDaRegistrare::alCentesimo(double importo)
{
    return double(documents::InCentesimi(importo)) / 100.0;
}

} // namespace vm::bookings
