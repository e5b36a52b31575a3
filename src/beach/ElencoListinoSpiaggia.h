#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::beach {

// The search of the price list window: whole values; an empty text narrows nothing. `tipo` is the
// plural word of the search list ("Articoli", "Attrezzature", "Pacchetti").
struct RicercaListinoSpiaggia {
    QString listino, descrizione, settore, tipo;
};

// What the beach price list window reads and deletes besides a row's save: the rows of a
// reference year as its grid shows them, the list and sector names, the catalogue's names and
// codes by type, the stored season and the deletion of one row.
class ElencoListinoSpiaggia
{
public:
    // Grid columns: Indice, Listino, Codice, Descrizione, Dal, Al, Settore, Prezzo, Iva, Giorni, Tipo.
    static constexpr int Colonne = 11;
    static constexpr int ColonnaPrezzo = 7;
    static constexpr int ColonnaIva = 8;

    enum class Esito { Eseguito, Negato, NonEseguito };

    ElencoListinoSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The rows whose start and end both lie in the year, narrowed by the search, ordered by list,
    // description, start, sector and days. Bounds as "DD/MM", blank when 01/01 (start) or 31/12
    // (end); the price with two decimals. With `caricate`, the same rows as read whole, from which a
    // row picked takes what its save compares with.
    QList<QStringList> righe(int anno, const RicercaListinoSpiaggia &ricerca, shared::RigheCaricate *caricate = nullptr) const;
    // Every list name of the rows, and every sector of the catalogue, in descending order.
    QStringList listini() const;
    QStringList settori() const;
    // The catalogue's names of a type ("Articolo", "Attrezzatura", "Pacchetto"), and the code of a
    // name ("" when the catalogue has none).
    QStringList nomi(const QString &tipo) const;
    QString codice(const QString &tipo, const QString &nome) const;
    // The season texts of Configurazioni as stored; none when the table has no row.
    std::optional<std::pair<QString, QString>> stagione() const;
    // Deletes the row; a row deleted meanwhile by another workstation is no failure. A row of
    // `caricata` (as the list read it) that another workstation changed since is not deleted:
    // NonEseguito, the clash in `conflitto`.
    Esito cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                   std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);

private:
    QStringList colonna(const QString &sql) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::beach
