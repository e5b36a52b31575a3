/*
 * Recomputes one article's stock as its summed loads less its summed unloads and overwrites the
 * stored quantity instead of adjusting it, so repeating the call gives the same result.
 */
#include "documents/GiacenzaMagazzino.h"

#include "db/Database.h"

namespace vm::documents {

void GiacenzaMagazzino::RicalcolaGiacenzaMagazzino(const vm::db::Database &db, std::int32_t indiceArticolo)
{
    if (!db.tableExists(QStringLiteral("Movimenti")) || !db.tableExists(QStringLiteral("Articoli")))
        return;
    // A missing sum (no movement, or only empty ones) counts as 0.
    const vm::db::Recordset somme =
        db.openRecordset(QStringLiteral("SELECT SUM(Carico), SUM(Scarico) FROM Movimenti WHERE indiceArt = ?"), {indiceArticolo});
    // Loads of 10 and 5 with one unload of 4 give 11.
    const double giacenza = somme.eof() ? 0 : somme.value(0).toDouble() - somme.value(1).toDouble();
    vm::db::Recordset articolo = db.openRecordset(QStringLiteral("SELECT * FROM Articoli WHERE Indice = ?"), {indiceArticolo});
    if (articolo.eof())
        return;
    articolo.edit();
    articolo.setValue(QStringLiteral("Qta"), giacenza);
    articolo.update();
}

} // namespace vm::documents
