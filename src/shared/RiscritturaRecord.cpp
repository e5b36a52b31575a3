/*
 * Writes one record back by its key: a missing row is added or reported as a clash, a stored one
 * gets only the fields changed on the form. Every clash is returned before the first change to the
 * recordset, so the caller can ask and call again with the clash's row as `base`. Only a write
 * fills `letta`; after any other result the caller's earlier base still stands.
 */
#include "shared/RiscritturaRecord.h"

#include "db/Database.h"

namespace vm::shared {

RigheCaricate RecordRiscritto::leggi(const vm::db::Database &db, const TabellaRecord &tabella, std::int64_t chiave)
{
    RigheCaricate letta = RigheCaricate::leggi(db, {tabella.tabella(), tabella.chiave() + QStringLiteral(" = ?"), {chiave}, tabella.chiave()});
    // A reading without the row is swapped for a default one, which counts as nothing read.
    return letta.contiene(chiave) ? letta : RigheCaricate();
}

RiscritturaRecord::Esito RiscritturaRecord::scrivi(const vm::db::Database &db, const TabellaRecord &tabella, std::int64_t chiave,
                                                   const RecordRiscritto &caricato, const RigheCaricate &base, const RigaRecord &adesso,
                                                   const RigaRecord &nuova, bool nonModificare, const AltraPostazione::Record &record)
{
    Esito esito;
    esito.chiave = chiave;
    const auto &colonne = tabella.colonne();
    const QString sql = QStringLiteral("SELECT * FROM ") + tabella.tabella() + QStringLiteral(" WHERE ") + tabella.chiave()
                        + QStringLiteral(" = ?");
    vm::db::Recordset rs = db.openRecordset(sql, {chiave});
    if (rs.eof()) {
        // Linked to a record that is gone: written again only once the operator was asked.
        if (chiave != 0 && !(base.letta() && !base.contiene(chiave))) {
            // Read directly, not through RecordRiscritto::leggi: the next call knows the
            // operator's Yes by a base that was read yet lacks the row.
            RigheCaricate ora = RigheCaricate::leggi(db, {tabella.tabella(), tabella.chiave() + QStringLiteral(" = ?"), {chiave}, tabella.chiave()});
            esito.scontro = AltraPostazione::Scontro{{record, AltraPostazione::Stato::Cancellata}, std::move(ora)};
            return esito;
        }
        rs.addNew();
        for (int c = 0; c < int(colonne.size()); ++c)
            if (nuova.impostata(c))
                rs.setValue(colonne[size_t(c)].nome, nuova.valore(c));
        // The new key can differ from `chiave`, so the caller's link must follow esito.chiave.
        esito.chiave = rs.value(tabella.chiave()).toLong(); // numbered on adding
        rs.update();
        esito.scritta = true;
        esito.letta = RecordRiscritto::leggi(db, tabella, esito.chiave);
        return esito;
    }
    // Tested only here, so a missing record is still added when changes are barred.
    if (nonModificare)
        return esito;

    const bool conValori = caricato.valori.tabella() != nullptr;
    QList<int> cambiate;
    // A field the form does not hold is never written over the stored one.
    for (int c = 0; c < int(colonne.size()); ++c)
        if (adesso.impostata(c) && (!conValori || !caricato.valori.impostata(c) || !adesso.stessa(caricato.valori, c)))
            cambiate << c;
    if (cambiate.isEmpty())
        return esito;
    // What the record holds now, against what it held when the form's fields were filled.
    const RigheCaricate ora = RecordRiscritto::leggi(db, tabella, chiave);
    // Without the row in base there is nothing to compare, and the changed fields are written
    // unasked.
    if (base.contiene(chiave))
        for (const int c : cambiate) {
            const QString &nome = colonne[size_t(c)].nome;
            // Filled as A and typed as C here: B stored now is a clash, C stored now is not, as
            // both sides agree.
            if (base.cambiata(ora, chiave, nome) && !TabellaRecord::stessoValore(ora.valore(chiave, nome), adesso.valore(c))) {
                esito.scontro = AltraPostazione::Scontro{{record, AltraPostazione::Stato::Modificata}, ora};
                return esito;
            }
        }
    rs.edit();
    for (const int c : cambiate)
        rs.setValue(colonne[size_t(c)].nome, adesso.valore(c));
    rs.update();
    esito.scritta = true;
    esito.letta = RecordRiscritto::leggi(db, tabella, chiave);
    return esito;
}

} // namespace vm::shared
