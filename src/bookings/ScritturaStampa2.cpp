/*
 * Refills the work table Stampa2 in two guarded steps: the private table is set up first, and only
 * if that succeeds does a single write empty it and add one row per print line.
 */
#include "bookings/ScritturaStampa2.h"

#include "shared/GestoreErrori.h"

#include "db/Database.h"

namespace vm::bookings {

bool ScritturaStampa2::scrivi(shared::GestoreErrori &errori, const vm::db::Database &archivio, const QList<RigaStampa2> &righe,
                              const QString &seNonEseguita)
{
    if (!errori.step([&] { archivio.usePrivateWorkTable(QStringLiteral("Stampa2")); }))
        return false;
    return errori.write(archivio, seNonEseguita, [&] {
        archivio.execute(QStringLiteral("DELETE FROM Stampa2"));
        // The table has just been emptied, so this opens no row and serves only for adding.
        vm::db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT * FROM Stampa2 WHERE Indice = -1"));
        for (const RigaStampa2 &riga : righe) {
            rs.addNew();
            rs.setValue(QStringLiteral("IndiceRif"), riga.indiceRif);
            if (riga.grassetto)
                rs.setValue(QStringLiteral("Grassetto"), *riga.grassetto);
            // Cells count from 0 and columns from 1: des[0] goes to Des1. A cell without a value
            // leaves its column unset.
            for (int c = 0; c < RigaStampa2::Celle; ++c)
                if (const auto &cella = riga.des[size_t(c)])
                    rs.setValue(QStringLiteral("Des%1").arg(c + 1), *cella);
            for (const auto &[campo, testo] : riga.altre)
                rs.setValue(campo, testo);
            rs.update();
        }
    });
}

} // namespace vm::bookings
