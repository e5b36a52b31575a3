#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// The four police code tables of the main archive as the code-table editor lists, saves and
// deletes their rows: towns, states, lodging types and documents.
class TabelleCodici
{
public:
    enum class Tabella { Comuni, Stati, TipoAlloggiato, Documenti };

    // A row as the editor's fields hold it; `indice` 0 for a new row.
    struct Riga {
        std::int32_t indice = 0;
        QString codice, descrizione, provincia, cap, prefisso;
    };
    // The search fields: each text not empty must occur in its column, its wildcards literal.
    struct Ricerca {
        QString codice, descrizione, provincia, cap, prefisso;
    };
    enum class Esito {
        Eseguito,
        DescrizioneMancante,
        CodiceUsato,
        AltraPostazione, // the row changed or went elsewhere since the list read it: nothing written
        NonEseguito,
    };

    explicit TabelleCodici(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The table's name and its description field ("TabellaCodiciComuni", "Comune").
    static QString nome(Tabella t);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata(Tabella t);
    static QString campoDescrizione(Tabella t);
    // The columns the list shows after Indice: "Codice", the description's title, then the further ones.
    static QStringList titoli(Tabella t);
    // Whether the table has a province, a postal code and a prefix.
    static bool haProvincia(Tabella t) { return t == Tabella::Comuni || t == Tabella::Stati; }
    static bool haCap(Tabella t) { return t == Tabella::Comuni; }
    // The refusal of a code another row holds, and the two texts of a deletion.
    static QString messaggioCodiceUsato(Tabella t);
    static QString messaggioNessunaRiga(Tabella t);
    static QString domandaCancellazione(Tabella t);

    // The rows: Indice, Codice, the description and the further fields, ordered by description.
    // Failures go to the error routine; "go on" gives what was read. `lettura`, when given,
    // takes the rows listed whole, as read at the same moment, for the save to compare.
    QList<QStringList> Elenco(const vm::db::Database &db, Tabella t, const Ricerca &ricerca,
                              shared::RigheCaricate *lettura = nullptr) const;

    // Saves the row (a new one when its Indice is 0 or gone), in one transaction in which the
    // code is checked again: another row of the table with that code, compared as the archive
    // compares texts, refuses it. A row of `lettura` (the list as read) that another workstation
    // changed or deleted since is not written: AltraPostazione, the clash in `scontro`.
    Esito Registra(const vm::db::Database &db, Tabella t, const Riga &riga, const shared::RigheCaricate &lettura = {},
                   std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr) const;
    // Whether another row than `indice` holds the code.
    bool CodiceEsistente(const vm::db::Database &db, Tabella t, const QString &codice, std::int32_t indice) const;
    // Deletes the row when it is there; false when the deletion was not done. A row of `lettura`
    // that another workstation changed since is not deleted: false, the clash in `conflitto`.
    bool Elimina(const vm::db::Database &db, Tabella t, std::int32_t indice, const shared::RigheCaricate &lettura = {},
                 std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr) const;

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
