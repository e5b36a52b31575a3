#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include "db/Database.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {

class GestoreErrori;
struct StatoGlobale;

// A table of types (room and hall types, the beach catalogue's sectors, equipment, article types
// and packages): rows known by their Indice, a code kept unique by the table's unique index and,
// for the tables that have one, a colour that no two rows share. A save and a delete are each one
// transaction; the colour test runs again inside the save, so that two workstations cannot both
// pass it. A row that the window's list read is written only as long as no other workstation
// changed or deleted it since: otherwise the save writes nothing and gives back the clash, for the
// operator to be asked. Each table keeps its own name, code field and messages.
class TabellaTipologie
{
public:
    enum class Esito { Eseguito, ColoreUsato, CodiceInUso, NonEseguito };
    // What a save writes besides its row, in its transaction, given the row's Indice.
    using Seguito = std::function<void(const vm::db::Database &, std::int32_t indice)>;

    struct Tabella {
        QString nome;         // "TabellaSettoriSpiaggia"
        QString campoCodice;  // "CodiceSettore"
        QString nonSalvato;   // told when a save fails
        QString nonCancellato;
        AltraPostazione::Record riga; // a row as the questions name it before its code: "il settore"
    };

    // How the rows that a save writes besides its own (a package's lines) stand against what the
    // window read with the row.
    using AltreRighe = std::function<RigheCaricate::Stato(const vm::db::Database &)>;
    // What a save compares inside its operation before it writes; brace-initialised, what is left
    // out is none.
    struct Confronto {
        const RigheCaricate *caricata;                     // the row as the list read it; none for a new row
        std::optional<AltraPostazione::Scontro> *scontro; // where a clash comes back
        AltreRighe altre;
    };

    TabellaTipologie(const StatoGlobale &stato, GestoreErrori &errori, Tabella tabella);

    bool esiste(std::int32_t indice) const;
    // The code stored in the row; "" when the row is gone.
    QString codiceSalvato(std::int32_t indice) const;
    // ControllaEsistenzaColore: true when no other row than `indice` has the colour. A colour that
    // cannot be checked is not taken.
    bool coloreLibero(int colore, std::int32_t indice) const;

    // Rewrites the row `indice` or, when there is none (0, or a row deleted meanwhile), adds one
    // and sets `indice` to its number. `valori`: the row as the window holds it, by the table's
    // declaration (the columns it sets are written and compared). `colore`: the colour checked
    // again inside. A duplicate code writes nothing. A row changed (on the columns set) or deleted
    // at another workstation since the list read it writes nothing either (NonEseguito, with the
    // clash in the `confronto`'s `scontro`).
    Esito salva(std::int32_t &indice, const RigaRecord &valori, std::optional<int> colore = std::nullopt, const Seguito &seguito = {},
                const Confronto &confronto = {});
    // False when nothing was deleted for a failure; a row already gone is no failure. With the
    // table's declaration and a `confronto`, a row of its `caricata` (as the list read it) that
    // another workstation changed since is not deleted either: false, the clash in its `scontro`;
    // nor is it when the `confronto`'s `altre` (the rows `seguito` deletes with it) changed.
    bool cancella(std::int32_t indice, const Seguito &seguito = {}, const TabellaRecord *dichiarata = nullptr,
                  const Confronto &confronto = {});

    // Each row of the selection with its values in order; nothing on a failure. With `caricate`,
    // the rows that `lette` picks, read whole at the same moment (what a save compares with).
    QList<QList<vm::db::Value>> leggi(const QString &sql, const vm::db::Params &params = {}, RigheCaricate *caricate = nullptr,
                                      const RigheCaricate::Selezione &lette = {}) const;
    // The list of the window: the columns `colonne` (their SQL) of every row, in the order
    // `ordine`. With `caricate`, the same rows read whole at the same moment, from which the row
    // the operator picks takes what its save compares with.
    QList<QList<vm::db::Value>> elenco(const QString &colonne, const QString &ordine, RigheCaricate *caricate = nullptr) const;

private:
    // A row as the questions name it: the table's word, then its code as `caricata` read it.
    AltraPostazione::Record nominata(const RigheCaricate *caricata, std::int32_t indice) const;
    bool coloreUsato(const vm::db::Database &db, int colore, std::int32_t indice) const;

    const StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    Tabella m_tabella;
};

} // namespace vm::shared
