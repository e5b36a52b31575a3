#include "bookings/TestataDaRegistrare.h"

namespace vm::bookings {

vm::db::Recordset TestataDaRegistrare::apri(const vm::db::Database &db, Tabella tabella, std::int32_t chiave)
{
    static const QString query[] = {
        QStringLiteral("SELECT * FROM TabellaPrenotazioni WHERE Indice = ?"),
        QStringLiteral("SELECT * FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"),
        QStringLiteral("SELECT * FROM TabellaPrenotazioniSale WHERE Indice = ?"),
    };
    vm::db::Recordset h = db.openRecordset(query[int(tabella)], {chiave});
    if (h.eof())
        h.addNew();
    else
        h.edit();
    return h;
}

} // namespace vm::bookings
