#pragma once

#include "halls/RigheListinoSale.h"

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"

#include "db/Value.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
class TabellaRecord;
class RigaRecord;
} // namespace vm::shared

namespace vm::halls {

// The hall price list, TabellaListinoSale (the price of one day of a hall by list, hall type,
// event and weekday, and its VAT rate), and the meal prices of events, TabellaPastiSale (one
// breakfast, lunch and dinner by list and event). Rows carry no company and no uniqueness rule:
// equal rows are all kept. Only a user who may change the price lists writes (the administrator,
// or the price-list right without its read-only variant); each write is one operation.
class ListinoSale
{
public:
    static constexpr const char *Tutti = "<Tutti>";

    ListinoSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // A hall price and a meal price as their saves write and compare them: a hall price's Dal and Al
    // stay as they are.
    static const shared::TabellaRecord &dichiarata();
    static const shared::TabellaRecord &dichiarataPasti();

    bool puoScrivere() const;

    // The checks of a hall price save in order; `descrizioneImposta` is the long tax label.
    static std::optional<rooms::Rifiuto> controlla(const RigaListinoSale &riga, const QString &descrizioneImposta);
    static std::optional<rooms::Rifiuto> controlla(const RigaPastiSale &riga);

    // The grid rows: Indice, Listino, CodiceTipologia, Evento, Giorno, Prezzo ("0,00"), Iva; each
    // search text that is not empty filters on the whole value. By list. With `caricate`, the same
    // rows as read whole, from which a row picked takes what its save compares with.
    QList<QStringList> righe(const QString &listino, const QString &codiceTipologia, const QString &evento,
                             shared::RigheCaricate *caricate = nullptr) const;
    // The meal grid rows: Indice, Listino, Evento, Colazione, Pranzo, Cena (prices "0,00").
    QList<QStringList> righePasti(const QString &listino, const QString &evento, shared::RigheCaricate *caricate = nullptr) const;

    // The choices, each once, in descending order: the hall types of every company, and the lists
    // and events of the hall price rows (an empty event when some row has one).
    QStringList tipologie() const;
    // The hall types of one company (an empty text: those without a company).
    QStringList tipologieAzienda(const QString &azienda) const;
    QStringList listini() const;
    QStringList eventi() const;

    bool esiste(std::int32_t indice) const;
    bool esistePasti(std::int32_t indice) const;
    // Each adds the row (indice 0, or a row deleted meanwhile) or rewrites it; a row changed or
    // deleted at another workstation since the list read it is not written, and the clash comes
    // back in `scontro` for the operator to be asked.
    bool salva(const RigaListinoSale &riga, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    bool salva(const RigaPastiSale &riga, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // Delete the row; false when nothing was deleted. A row of `caricata` (as the list read it) that
    // another workstation changed since is not deleted: the clash comes back in `conflitto`.
    bool cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);
    bool cancellaPasti(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                       std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);

private:
    QStringList valori(const QString &sql, const vm::db::Params &parametri = {}) const;
    bool esisteIn(const QString &sql, std::int32_t indice) const;
    bool cancellaDa(const shared::TabellaRecord &tabella, std::int32_t indice, const shared::RigheCaricate &caricata,
                    const shared::AltraPostazione::Record &record, std::optional<shared::AltraPostazione::Conflitto> *conflitto);
    bool registra(const shared::TabellaRecord &tabella, const shared::RigheCaricate &caricata, std::int32_t indice,
                  const shared::RigaRecord &scritti, const QString &nonSalvata, const shared::AltraPostazione::Record &record,
                  std::optional<shared::AltraPostazione::Scontro> *scontro);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::halls
