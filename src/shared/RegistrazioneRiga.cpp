/*
 * Saves and deletes one row of a declared table by reading it again inside the write operation and
 * comparing it with the reading the form started from. Both registra and cancella use contiene to
 * decide whether there is anything to compare, then leggi for the row as stored now; a difference
 * goes back to the caller instead of being written over. salva and elimina run them inside the
 * error routine's write and bring the result out through a captured local. The reading passed in
 * must be the one the form's values came from, or the comparison means nothing.
 */
#include "shared/RegistrazioneRiga.h"

#include "shared/GestoreErrori.h"
#include "shared/RecordLetto.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::shared {

namespace {

using Stato = RigheCaricate::Stato;

bool testuale(const vm::db::Value &chiave)
{
    return chiave.kind() == vm::db::Value::Kind::Text;
}

// Where a reading keeps the row: under its whole-number key, or 1 for a table keyed by a text.
std::int64_t chiaveLetta(const vm::db::Value &chiave)
{
    return testuale(chiave) ? 1 : chiave.toLong();
}

// The key as the archive is asked for it: a row not stored yet is asked for under no key.
vm::db::Value chiaveCercata(const vm::db::Value &chiave)
{
    if (testuale(chiave))
        return chiave;
    // Key 12 is asked for as 12, while 0 or a negative key becomes -1, so a new row finds nothing
    // and takes the adding branch in registra.
    return chiave.toLong() > 0 ? vm::db::Value(static_cast<long long>(chiave.toLong())) : vm::db::Value(-1LL);
}

// What a delete compares: the form's own columns and those other windows keep.
QStringList confrontateNelCancellare(const TabellaRecord &t)
{
    // Columns with another role are left out, so a change made to them elsewhere does not hold up
    // a delete.
    QStringList out;
    for (const ColonnaRecord &c : t.colonne())
        if (c.ruolo == RuoloColonna::Propria || c.ruolo == RuoloColonna::DalForm)
            out << c.nome;
    return out;
}

// The form's own columns that the row holds: one it does not hold is neither written nor compared.
QStringList proprieTenute(const TabellaRecord &t, const RigaRecord &riga)
{
    QStringList out;
    for (int c = 0; c < int(t.colonne().size()); ++c)
        if (t.colonne()[size_t(c)].ruolo == RuoloColonna::Propria && riga.impostata(c))
            out << t.colonne()[size_t(c)].nome;
    return out;
}

} // namespace

RigheCaricate RegistrazioneRiga::leggi(const vm::db::Database &db, const TabellaRecord &tabella, const vm::db::Value &chiave)
{
    // With no key column named, RigheCaricate::leggi numbers the row 1, which is the key
    // chiaveLetta then looks for.
    const QString chiaveRighe = testuale(chiave) ? QString() : tabella.chiave();
    RigheCaricate lette =
        RigheCaricate::leggi(db, {tabella.tabella(), tabella.chiave() + QStringLiteral(" = ?"), {chiaveCercata(chiave)}, chiaveRighe});
    RecordLetto::verifica(tabella, lette);
    return lette;
}

bool RegistrazioneRiga::contiene(const TabellaRecord &tabella, const RigheCaricate &lette, const vm::db::Value &chiave)
{
    // Key 0 never counts as held, so a row being added is not compared with anything.
    if (!testuale(chiave))
        return chiave.toLong() > 0 && lette.contiene(chiave.toLong());
    // A reading of a table keyed by a text holds one row, the one its selection named.
    return lette.selezione().chiave.isEmpty() && lette.contiene(1)
           && vm::db::TextRules::compare(lette.valore(1, tabella.chiave()).toString(), chiave.toString()) == 0;
}

// Works in a fixed order: comparison, the area's checks, the row, then what depends on it. The
// first two can return early, while nothing has been written yet.
RegistrazioneRiga::Esito RegistrazioneRiga::registra(const vm::db::Database &db, const TabellaRecord &tabella, const RigheCaricate &lette,
                                                     const Riga &riga, const AltraPostazione::Record &nome, const Opzioni &opzioni)
{
    Esito esito;
    const std::int64_t k = chiaveLetta(riga.chiave);
    const auto &colonne = tabella.colonne();
    const bool conCaricata = riga.caricata.tabella() != nullptr;
    // Without a loaded copy there is nothing to compare with, so the column counts as changed.
    const auto cambiataQui = [&](int c) { return !conCaricata || !riga.adesso.stessa(riga.caricata, c); };
    RigheCaricate ora = leggi(db, tabella, riga.chiave);
    if (contiene(tabella, lette, riga.chiave)) {
        // Own columns first: a row gone since the load gives Cancellata here, and the loop below
        // is then skipped.
        Stato stato = lette.statoSu(ora, k, proprieTenute(tabella, riga.adesso));
        // A kept column changed here and elsewhere to another value is a clash as well.
        for (int c = 0; c < int(colonne.size()) && stato == Stato::Invariata; ++c) {
            const ColonnaRecord &col = colonne[size_t(c)];
            // Say 10 was loaded and another window stored 12: 15 entered here is a clash, 12
            // entered here is not, and 10 left untouched is not either, since the write below then
            // keeps the 12.
            if (col.ruolo == RuoloColonna::DalForm && riga.adesso.impostata(c) && cambiataQui(c) && lette.cambiata(ora, k, col.nome)
                && !TabellaRecord::stessoValore(ora.valore(k, col.nome), riga.adesso.valore(c)))
                stato = Stato::Modificata;
        }
        if (stato != Stato::Invariata) {
            esito.scontro = AltraPostazione::Scontro{{nome, stato}, std::move(ora)};
            return esito;
        }
    }
    if (opzioni.controlli && !opzioni.controlli(db)) {
        esito.fermata = true;
        return esito;
    }
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella.tabella() + QStringLiteral(" WHERE ")
                                                + tabella.chiave() + QStringLiteral(" = ?"),
                                            {chiaveCercata(riga.chiave)});
    // True for a new row, and also for a deleted one saved again against the clash's reading,
    // which no longer holds it.
    const bool aggiunta = rs.eof();
    if (aggiunta) {
        rs.addNew();
        // Only a text key is set by hand; a whole-number key is left to the archive's numbering.
        if (testuale(riga.chiave))
            rs.setValue(tabella.chiave(), riga.chiave);
    } else {
        rs.edit();
    }
    for (int c = 0; c < int(colonne.size()); ++c) {
        if (!riga.adesso.impostata(c))
            continue;
        // An added row has no stored value to keep, so there every column that was set is written.
        if (colonne[size_t(c)].ruolo == RuoloColonna::DalForm && !aggiunta && !cambiataQui(c))
            continue; // left as stored
        rs.setValue(colonne[size_t(c)].nome, riga.adesso.valore(c));
    }
    // Runs after the declared columns, so a value it sets on one of them is the one stored.
    if (opzioni.campi)
        opzioni.campi(rs, aggiunta);
    esito.chiave = testuale(riga.chiave) ? 0 : rs.value(tabella.chiave()).toLong(); // numbered on adding
    rs.update();
    if (opzioni.dopo)
        opzioni.dopo(db, esito.chiave);
    esito.registrata = true;
    return esito;
}

RegistrazioneRiga::Esito RegistrazioneRiga::salva(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita,
                                                  const TabellaRecord &tabella, const RigheCaricate &lette, const Riga &riga,
                                                  const AltraPostazione::Record &nome, const Opzioni &opzioni)
{
    Esito esito;
    // registra may have filled `esito` before the operation failed, so an empty result is returned
    // rather than one that claims a saved row.
    if (!errori.write(percorso, seNonEseguita, [&](const vm::db::Database &db) { esito = registra(db, tabella, lette, riga, nome, opzioni); }))
        return {};
    return esito;
}

std::optional<AltraPostazione::Scontro> RegistrazioneRiga::cancella(const vm::db::Database &db, const TabellaRecord &tabella,
                                                                    const RigheCaricate &lette, const vm::db::Value &chiave,
                                                                    const AltraPostazione::Record &nome)
{
    // A row the reading does not hold skips the comparison and goes straight to the DELETE.
    if (contiene(tabella, lette, chiave)) {
        RigheCaricate ora = leggi(db, tabella, chiave);
        const std::int64_t k = chiaveLetta(chiave);
        if (!ora.contiene(k))
            return std::nullopt; // gone already: nothing of it is lost
        // The row is known to be stored at this point, so the only difference left to report is
        // Modificata.
        if (lette.statoSu(ora, k, confrontateNelCancellare(tabella)) != Stato::Invariata)
            return AltraPostazione::Scontro{{nome, Stato::Modificata}, std::move(ora)};
    }
    db.execute(QStringLiteral("DELETE FROM ") + tabella.tabella() + QStringLiteral(" WHERE ") + tabella.chiave() + QStringLiteral(" = ?"),
               {chiaveCercata(chiave)});
    return std::nullopt;
}

bool RegistrazioneRiga::elimina(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const TabellaRecord &tabella,
                                const RigheCaricate &lette, const vm::db::Value &chiave, const AltraPostazione::Record &nome,
                                std::optional<AltraPostazione::Conflitto> *conflitto)
{
    std::optional<AltraPostazione::Scontro> scontro;
    if (!errori.write(percorso, seNonEseguita, [&](const vm::db::Database &db) { scontro = cancella(db, tabella, lette, chiave, nome); }))
        return false;
    // `conflitto` may be null, and it is left untouched on a failure, which lets the caller tell a
    // failure from a clash. Only the description is passed on, not the row as read again.
    if (scontro && conflitto)
        *conflitto = std::move(scontro->conflitto);
    return !scontro;
}

} // namespace vm::shared
