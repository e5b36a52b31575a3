#pragma once

#include "halls/TipologiaSala.h"

#include "rooms/Rifiuto.h"

#include "shared/NumeroDigitato.h"
#include "shared/TabellaTipologie.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::halls {

// The halls of TabellaTipologieSale, each known by its code (unique across all companies, the
// index SecondaryKey) and on screen by its colour, which no two halls share and which is never the
// empty swatch's grey, white or the window background. A save and a delete are each one operation;
// the colour test runs again inside the save.
class TipologieSale
{
public:
    static constexpr const char *MessaggioColoreUsato = "Il colore selezionato è già stato usato per una sala!";
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice tipologia è già in uso!";

    using Esito = shared::TabellaTipologie::Esito;

    TipologieSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Every hall of every company, by name; with `caricate`, the rows as read whole.
    QList<TipologiaSala> elenco(shared::RigheCaricate *caricate = nullptr) const;
    // The active companies of multi-company mode, by code.
    QStringList aziende() const;

    // ControllaEsistenzaColore: true when no other hall than `indice` has the colour.
    bool coloreLibero(int colore, std::int32_t indice) const;
    // The checks of a save after the colour's, in order: persons, code, name, colour chosen.
    static std::optional<rooms::Rifiuto> controlla(const TipologiaSala &sala);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // What the capacity takes: a whole number of persons above 0.
    static shared::RegolaNumero regolaPersone() { return shared::RegolaNumero::quantita(true); }
    bool esiste(std::int32_t indice) const;

    // Adds the hall (indice 0, or a hall deleted meanwhile) or rewrites its row; the company only
    // in multi-company mode. A hall changed or deleted at another workstation since the list read
    // it writes nothing (NonEseguito), with the clash in `scontro`.
    Esito salva(const TipologiaSala &sala, bool multiAzienda, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // False when nothing was deleted for a failure; a row already gone is no failure.
    // A hall type of `caricata` (as the list read it) that another workstation changed since is not
    // deleted: false, the clash in `scontro`.
    bool cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);

private:
    shared::TabellaTipologie m_tabella;
};

} // namespace vm::halls
