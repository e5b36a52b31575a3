#pragma once

#include "rooms/Rifiuto.h"
#include "rooms/RigaListinoCamere.h"

#include "shared/AltraPostazione.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
class TabellaRecord;
} // namespace vm::shared

namespace vm::rooms {

// The room price lists: TabellaListinoCamere (per room, by room type) and
// TabellaListinoCamereAPersona (per person, by board), rows of one shape. A row prices a block of
// Giorni nights of one list within an optional period "GG/MM"-"GG/MM". Saving a new row always
// adds one; only the row chosen is ever changed. Only a user who may change the price lists writes
// (the administrator, or the price-list right without its read-only variant).
class ListinoCamere
{
public:
    static constexpr const char *Separatore = "------------------------------------------------"; // 48

    ListinoCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    static QString tabella(TipoListino tipo);
    static QString campoCodice(TipoListino tipo); // CodiceTipologia or Trattamento
    // A row of the list as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata(TipoListino tipo);
    // The four standard boards, in the order the list shows them.
    static const QStringList &trattamentiStandard();

    // The checks of a save in order; `siglaImposta` is the short tax label ("Iva" or "Imp").
    static std::optional<Rifiuto> controlla(const RigaListinoCamere &riga, const QString &siglaImposta);
    // The block length stored: the whole number typed, 1 for an empty box or 0; nothing for a text
    // the Long field cannot take as it is (a decimal, a negative number, no number, one beyond it).
    static std::optional<std::int32_t> giorni(const QString &testo);
    bool puoScrivere() const;

    // The grid's rows in list order: Indice, Listino, code, Dal, Al, Prezzo ("0,00"), Iva, Giorni.
    // An empty search text searches nothing. With `caricate`, the same rows as read whole, from
    // which a row picked takes what its save compares with.
    QList<QStringList> righe(TipoListino tipo, const QString &listino, const QString &codice,
                             shared::RigheCaricate *caricate = nullptr) const;
    // The list names of a kind, the room-type codes, the boards typed besides the standard ones:
    // each once, ascending.
    QStringList listini(TipoListino tipo) const;
    QStringList tipologie() const;
    QStringList trattamentiAggiunti() const;

    bool esiste(TipoListino tipo, std::int32_t indice) const;
    // Adds the row (indice 0, or a row deleted meanwhile) or rewrites it; false when nothing was
    // written. A row changed or deleted at another workstation since the list read it is not
    // written: the clash comes back in `scontro`, for the operator to be asked, and the save is
    // made again against the row as stored then (shared::SalvaDopoDomanda).
    bool salva(TipoListino tipo, const RigaListinoCamere &riga, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // Deletes the row; false when nothing was deleted. A row of `caricata` (as the list read it) that
    // another workstation changed since is not deleted: the clash comes back in `conflitto`.
    bool cancella(TipoListino tipo, std::int32_t indice, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);

private:
    QStringList distinti(const QString &sql) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::rooms
