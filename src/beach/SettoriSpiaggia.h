#pragma once

#include "beach/CatalogoSpiaggia.h"

#include "rooms/ColoriCamere.h"
#include "rooms/Rifiuto.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::beach {

// A beach sector as the sectors window holds it: the texts as typed and the swatch colour.
struct SettoreSpiaggia {
    std::int32_t indice = 0; // 0: a new sector
    QString codiceSettore;
    QString settore;
    int colore = rooms::ColoriCamere::NessunColore;
    QString note;
    // The row as the list read it when the operator picked it; nothing read for a new one.
    shared::RigheCaricate caricata{};
};

// The beach sectors of TabellaSettoriSpiaggia: a code unique without regard to case, a name that
// may repeat, a colour that no two sectors share.
class SettoriSpiaggia
{
public:
    static constexpr const char *MessaggioColoreUsato = "Il colore selezionato è già stato usato per un settore!";
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice settore è già in uso!";

    SettoriSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // By name; with `caricate`, the rows as read whole.
    QList<SettoreSpiaggia> elenco(shared::RigheCaricate *caricate = nullptr) const;
    // The checks of a save after the colour's, in order: code, name, colour chosen.
    static std::optional<rooms::Rifiuto> controlla(const SettoreSpiaggia &settore);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    bool coloreLibero(int colore, std::int32_t indice) const { return m_tabella.coloreLibero(colore, indice); }
    bool esiste(std::int32_t indice) const { return m_tabella.esiste(indice); }
    // A sector changed or deleted at another workstation since the list read it writes nothing
    // (NonEseguito), with the clash in `scontro`.
    CatalogoSpiaggia::Esito salva(SettoreSpiaggia &settore, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // A row of `caricata` (as the list read it) that another workstation changed since is not
    // deleted: false, the clash in `scontro`.
    bool cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr)
    {
        return m_tabella.cancella(indice, {}, &dichiarata(), {&caricata, scontro, {}});
    }

private:
    CatalogoSpiaggia m_tabella;
};

} // namespace vm::beach
