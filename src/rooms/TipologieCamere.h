#pragma once

#include "rooms/Rifiuto.h"
#include "rooms/TipologiaCamera.h"

#include "shared/TabellaTipologie.h"

#include <QList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::rooms {

// The room types of TabellaTipologieCamere. A type is known on screen by its colour, so no two
// types share one, and the colour is never the swatch's grey, white or the window background; the
// code is unique (the index SecondaryKey). A save and a delete are each one operation that
// checks again, inside it, what was checked before it. Types are part of the room plan: only the
// administrator (or a user who gave the administrator password) changes them.
class TipologieCamere
{
public:
    static constexpr const char *MessaggioColoreUsato = "Il colore selezionato è già stato usato per una tipologia!";
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice tipologia è già in uso!";
    static constexpr const char *MessaggioInStruttura =
        "Attenzione, impossibile cancellare la camera in quanto è presente nella configurazione";

    enum class Esito { Eseguito, ColoreUsato, CodiceInUso, InStruttura, NonEseguito };

    TipologieCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The types in the order of their names; with `caricate`, the rows as read whole.
    QList<TipologiaCamera> elenco(shared::RigheCaricate *caricate = nullptr) const;

    // ControllaEsistenzaColore: true when no other type than `indice` has the colour.
    bool coloreLibero(int colore, std::int32_t indice) const;
    // The checks of a save after the colour's, in order: persons, code, name, colour chosen.
    static std::optional<Rifiuto> controlla(const TipologiaCamera &tipologia);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // Whether a type has this Indice.
    bool esiste(std::int32_t indice) const;

    // Adds the type (indice 0, or a type deleted meanwhile) or rewrites its row; a type changed or
    // deleted at another workstation since the list read it writes nothing (NonEseguito), with the
    // clash in `scontro`.
    Esito salva(const TipologiaCamera &tipologia, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // Deletes the type unless a room of the room plan carries its code.
    // A type of `caricata` (as the list read it) that another workstation changed since is not
    // deleted: NonEseguito, the clash in `scontro`.
    Esito cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                   std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    bool puoScrivere() const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::TabellaTipologie m_tabella;
};

} // namespace vm::rooms
