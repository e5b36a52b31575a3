/*
 * Loads a set of rows from one table and lets it be written only if it still stands as loaded.
 * leggi builds the selection and checks the columns; registra repeats that selection through
 * rileggi, hands both readings to confronta, and calls scrivi only when no clash comes back. It
 * opens no transaction itself, so the caller's must cover both the comparison and the write.
 */
#include "shared/RegistrazioneInsieme.h"

#include "shared/RecordLetto.h"

#include "db/Database.h"

namespace vm::shared {

RigheCaricate RegistrazioneInsieme::leggi(const vm::db::Database &db, const TabellaRecord &tabella, const vm::db::Value &legame)
{
    QString condizione;
    vm::db::Params parametri;
    if (tabella.legame().isEmpty()) {
        condizione = tabella.chiave() + QStringLiteral(" > 0");
    } else {
        condizione = tabella.legame() + QStringLiteral(" = ?");
        parametri.push_back(legame);
    }
    for (const auto &[colonna, valore] : tabella.scelta()) {
        condizione += QStringLiteral(" AND ") + colonna + QStringLiteral(" = ?");
        parametri.push_back(valore);
    }
    RigheCaricate lette = RigheCaricate::leggi(db, {tabella.tabella(), condizione, std::move(parametri), tabella.chiave()});
    RecordLetto::verifica(tabella, lette);
    return lette;
}

std::optional<AltraPostazione::Scontro> RegistrazioneInsieme::confronta(const TabellaRecord &tabella, const RigheCaricate &caricate,
                                                                        const RigheCaricate &ora, const AltraPostazione::Record &nome)
{
    using Stato = RigheCaricate::Stato;
    if (!caricate.letta())
        return std::nullopt;
    QStringList dichiarate;
    for (const ColonnaRecord &c : tabella.colonne())
        dichiarate << c.nome;
    // The columns to compare are matched once for both readings, then used for each row.
    const std::vector<int> confronto = caricate.confrontoSu(ora, dichiarate);
    bool cambiato = !caricate.aggiunte(ora).isEmpty();
    for (const std::int64_t k : caricate.chiavi())
        cambiato = cambiato || caricate.statoCon(ora, k, confronto) != Stato::Invariata;
    if (!cambiato)
        return std::nullopt;
    // With rows 3 and 4 loaded, finding none now is Cancellata, while finding only 4 is
    // Modificata; a set loaded empty that has since gained rows is Modificata too.
    const Stato stato = !caricate.vuota() && ora.vuota() ? Stato::Cancellata : Stato::Modificata;
    return AltraPostazione::Scontro{{nome, stato}, ora};
}

std::optional<AltraPostazione::Scontro> RegistrazioneInsieme::registra(const vm::db::Database &db, const TabellaRecord &tabella,
                                                                       const RigheCaricate &caricate, const AltraPostazione::Record &nome,
                                                                       const std::function<void(const RigheCaricate &ora)> &scrivi)
{
    // With nothing loaded no query runs: confronta reports no clash and scrivi receives an empty
    // reading.
    const RigheCaricate ora = caricate.letta() ? caricate.rileggi(db) : RigheCaricate();
    if (auto scontro = confronta(tabella, caricate, ora, nome))
        return scontro;
    scrivi(ora);
    return std::nullopt;
}

} // namespace vm::shared
