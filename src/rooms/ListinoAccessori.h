#pragma once

#include "rooms/Rifiuto.h"
#include "rooms/RigaListinoAccessori.h"

#include "shared/AltraPostazione.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
class TabellaRecord;
} // namespace vm::shared

namespace vm::rooms {

// The extras price list, TabellaListinoAccessori: the goods and services a booking charges, with
// a kind (free text, may be empty), a description, a unit price and a VAT rate. Only a user who may
// change the price lists writes (the administrator, or the price-list right without its read-only
// variant).
class ListinoAccessori
{
public:
    ListinoAccessori(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // A row of the list as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();

    // The checks of a save in order; `descrizioneImposta` is the long tax label ("Iva" or "Imposta").
    static std::optional<Rifiuto> controlla(const RigaListinoAccessori &riga, const QString &descrizioneImposta);
    bool puoScrivere() const;

    // The grid's rows by kind and description: Indice, Tipo, Descrizione, Prezzo ("0,00"), Iva.
    // An empty kind searches nothing. With `caricate`, the same rows as read whole.
    QList<QStringList> righe(const QString &tipo, shared::RigheCaricate *caricate = nullptr) const;
    // The kinds, each once, ascending; an empty kind first when rows have one.
    QStringList tipi() const;

    bool esiste(std::int32_t indice) const;
    // Adds the row (indice 0, or a row deleted meanwhile) or rewrites it; a row changed or deleted
    // at another workstation since the list read it is not written, and the clash comes back in
    // `scontro`, as ListinoCamere::salva does.
    bool salva(const RigaListinoAccessori &riga, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // Deletes the row; false when nothing was deleted. A row of `caricata` (as the list read it) that
    // another workstation changed since is not deleted: the clash comes back in `conflitto`.
    bool cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::rooms
