#include "restaurant/EliminazionePrenotazioni.h"

#include "restaurant/AddebitoRistorante.h"

#include "db/Database.h"

namespace vm::restaurant {

bool EliminazionePrenotazioni::elimina(const vm::db::Database &db, std::int32_t indice, bool conAddebito)
{
    if (conAddebito)
        AddebitoRistorante::cancellaAddebito(db, indice);
    return db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice}) > 0;
}

int EliminazionePrenotazioni::eliminaElenco(const vm::db::Database &db, const QList<std::int32_t> &indici)
{
    int eliminate = 0;
    for (const std::int32_t indice : indici)
        eliminate += elimina(db, indice, true) ? 1 : 0;
    return eliminate;
}

} // namespace vm::restaurant
