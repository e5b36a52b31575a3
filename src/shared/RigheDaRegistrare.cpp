/*
 * Saves a form's child rows in two steps: pianifica compares them and builds a plan without
 * touching the database, and esegui turns that plan into deletes, edits and additions. Rows are
 * matched by key, but the plan points at them by their index in `adesso`, so that list must stay
 * as it was and both steps need the same `comeCaricate`. The reading `ora`, the plan and its
 * execution belong in one transaction, or the states judged may no longer hold at the write.
 */
#include "shared/RigheDaRegistrare.h"

#include "shared/AltraPostazione.h"

#include "db/Database.h"

#include <QHash>
#include <QSet>

namespace vm::shared {

namespace {

using Stato = RigheCaricate::Stato;

// How a row the form loaded stands now; one the reading at the load did not hold (read by the
// form a moment later) counts by whether it is still stored.
Stato statoRiga(const RigheCaricate &caricate, const RigheCaricate &ora, std::int64_t chiave, const QStringList &escluse)
{
    if (caricate.contiene(chiave))
        return caricate.stato(ora, chiave, escluse);
    return ora.contiene(chiave) ? Stato::Invariata : Stato::Cancellata;
}

// Maps each stored key to its first row and leaves out key 0: keys 5, 0, 5 give only 5 -> 0.
QHash<std::int64_t, int> perChiave(const QList<RigheDaRegistrare::Riga> &righe)
{
    QHash<std::int64_t, int> indici;
    for (int i = 0; i < righe.size(); ++i)
        if (righe[i].chiave != 0 && !indici.contains(righe[i].chiave))
            indici.insert(righe[i].chiave, i);
    return indici;
}

} // namespace

RigheDaRegistrare::Piano RigheDaRegistrare::pianifica(const RigheCaricate &caricate, const RigheCaricate &ora,
                                                      const QStringList &escluse, const QList<Riga> &comeCaricate,
                                                      const QList<Riga> &adesso)
{
    Piano piano;
    const QHash<std::int64_t, int> caricata = perChiave(comeCaricate);
    QSet<std::int64_t> viste;
    const auto rifiuta = [&piano](Stato stato) {
        // The lists are emptied too, so a refused plan handed to esegui, which does not look at
        // rifiuto, writes nothing.
        piano = {};
        piano.rifiuto = stato;
    };
    for (int i = 0; i < adesso.size(); ++i) {
        const Riga &riga = adesso[i];
        const auto prima = caricata.constFind(riga.chiave);
        // With key 7 loaded and now on two rows of the form, the first may edit it and the second
        // is added, instead of overwriting the first.
        if (riga.chiave == 0 || prima == caricata.cend() || viste.contains(riga.chiave)) {
            piano.scritte.append({i, 0});
            continue;
        }
        // Marked even when nothing is to be written: the loop below takes an unmarked loaded key
        // as a row taken out and would delete it.
        viste.insert(riga.chiave);
        const Riga &comeEra = comeCaricate[*prima];
        const Stato stato = statoRiga(caricate, ora, riga.chiave, escluse);
        if (riga.valori != comeEra.valori) {
            if (AltraPostazione::scegli(true, stato) == AltraPostazione::Scelta::Rifiuta) {
                rifiuta(stato);
                return piano;
            }
            piano.scritte.append({i, riga.chiave});
        } else if (riga.posizione != comeEra.posizione && stato == Stato::Invariata) {
            piano.scritte.append({i, riga.chiave});
        }
    }
    // The rows loaded and no longer on the form were taken out; one already gone stays gone.
    for (const Riga &comeEra : comeCaricate) {
        if (comeEra.chiave == 0 || viste.contains(comeEra.chiave))
            continue;
        const Stato stato = statoRiga(caricate, ora, comeEra.chiave, escluse);
        if (stato == Stato::Cancellata)
            continue;
        if (AltraPostazione::scegli(true, stato) == AltraPostazione::Scelta::Rifiuta) {
            rifiuta(stato);
            return piano;
        }
        // viste does not grow in this loop, so a key that comeCaricate holds twice gets here
        // twice.
        if (!piano.cancellate.contains(comeEra.chiave))
            piano.cancellate.append(comeEra.chiave);
    }
    return piano;
}

void RigheDaRegistrare::esegui(const vm::db::Database &db, const QString &tabella, const Piano &piano,
                               const QList<Riga> &comeCaricate,
                               const std::function<void(vm::db::Recordset &, int, const Riga *)> &campi)
{
    for (const std::int64_t chiave : piano.cancellate)
        db.execute(QStringLiteral("DELETE FROM %1 WHERE Indice = ?").arg(tabella), {chiave});
    const QHash<std::int64_t, int> caricata = perChiave(comeCaricate);
    const QString riga = QStringLiteral("SELECT * FROM %1 WHERE Indice = ?").arg(tabella);
    std::optional<vm::db::Recordset> nuove;
    for (const Scritta &s : piano.scritte) {
        if (s.chiave != 0) {
            vm::db::Recordset rs = db.openRecordset(riga, {s.chiave});
            rs.edit();
            campi(rs, s.riga, &comeCaricate[caricata.value(s.chiave)]);
            rs.update();
            continue;
        }
        // One recordset serves every addition and is opened at the first; it is only added to,
        // hence key -1 rather than a row to edit.
        if (!nuove)
            nuove = db.openRecordset(riga, {-1});
        nuove->addNew();
        campi(*nuove, s.riga, nullptr);
        nuove->update();
    }
}

} // namespace vm::shared
