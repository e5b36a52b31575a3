#pragma once

#include "beach/CatalogoSpiaggia.h"

#include "rooms/Rifiuto.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::beach {

// An equipment type as the equipment window holds it: the texts as typed.
struct AttrezzaturaSpiaggia {
    std::int32_t indice = 0; // 0: a new type
    QString codiceAttrezzatura;
    QString attrezzatura;
    QString qta;
    QString note;
    // The row as the list read it when the operator picked it; nothing read for a new one.
    shared::RigheCaricate caricata{};
};

// The beach equipment types of TabellaTipologieAttrezzatureSpiaggia; a quantity always above zero.
class AttrezzatureSpiaggia
{
public:
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice articolo è già in uso!";

    AttrezzatureSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // By description; the quantity as the window shows it ("2,5").
    QList<AttrezzaturaSpiaggia> elenco(shared::RigheCaricate *caricate = nullptr) const;
    static std::optional<rooms::Rifiuto> controlla(const AttrezzaturaSpiaggia &attrezzatura);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // The quantity box before it is read: "1" for a box left empty, else as typed (the form reads
    // it with the quantity's rule, above zero, and refuses any other text).
    static QString quantita(const QString &testo);
    bool esiste(std::int32_t indice) const { return m_tabella.esiste(indice); }
    QString codiceSalvato(std::int32_t indice) const { return m_tabella.codiceSalvato(indice); }
    // Stores the quantity as the shared reader reads the box ("2,5" is 2.5).
    CatalogoSpiaggia::Esito salva(AttrezzaturaSpiaggia &attrezzatura, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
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
