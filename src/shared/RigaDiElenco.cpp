/*
 * Saves one row of a list keyed by Indice once it is found to stand as loaded, and compares whole
 * sets of rows for saves that replace them together. scrivi reads the row again, then either
 * returns the clash or writes; confrontaInsieme only compares and leaves the writing to its
 * caller.
 */
#include "shared/RigaDiElenco.h"

#include "db/Database.h"

namespace vm::shared {

RigheCaricate::Selezione RigaDiElenco::selezione(const QString &tabella, std::int64_t chiave)
{
    return {tabella, QStringLiteral("Indice = ?"), {chiave}};
}

RigaDiElenco::Esito RigaDiElenco::scrivi(const vm::db::Database &db, const RigheCaricate &caricate, const Riga &riga)
{
    Esito esito;
    if (riga.chiave != 0 && caricate.contiene(riga.chiave)) {
        RigheCaricate ora = RigheCaricate::leggi(db, selezione(riga.tabella, riga.chiave));
        const RigheCaricate::Stato stato = riga.confrontate.isEmpty() ? caricate.stato(ora, riga.chiave)
                                                                       : caricate.statoSu(ora, riga.chiave, riga.confrontate);
        if (stato != RigheCaricate::Stato::Invariata) {
            esito.scontro = AltraPostazione::Scontro{{riga.record, stato}, std::move(ora)};
            return esito;
        }
    }
    // Key 0 is asked for as -1, so no row is found and one is added.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + riga.tabella + QStringLiteral(" WHERE Indice = ?"),
                                            {riga.chiave > 0 ? riga.chiave : std::int64_t(-1)});
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    riga.valori(rs);
    esito.chiave = rs.value(QStringLiteral("Indice")).toLong();
    rs.update();
    return esito;
}

std::optional<AltraPostazione::Scontro> RigaDiElenco::confrontaInsieme(const RigheCaricate &caricate, RigheCaricate ora,
                                                                      const AltraPostazione::Record &insieme,
                                                                      const QStringList &esclusa)
{
    // Both checks are needed: the first walks the loaded rows and cannot see new keys, the second
    // sees nothing but those.
    if (caricate.primaDifferenza(ora, esclusa).stato == RigheCaricate::Stato::Invariata && caricate.aggiunte(ora).isEmpty())
        return std::nullopt;
    // Three rows loaded and none left gives Cancellata; three loaded and two left gives
    // Modificata.
    const auto stato = !caricate.vuota() && ora.vuota() ? RigheCaricate::Stato::Cancellata : RigheCaricate::Stato::Modificata;
    return AltraPostazione::Scontro{{insieme, stato}, std::move(ora)};
}

} // namespace vm::shared
