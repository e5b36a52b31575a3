#pragma once

#include "beach/CatalogoSpiaggia.h"

#include "rooms/Rifiuto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::beach {

// A line of a package: an article type ("Articolo") or an equipment type ("Attrezzatura") with
// its quantity; its position is its place in the package's list.
struct RigaPacchetto {
    QString codice;
    QString descrizione;
    double qta = 1;
    QString tipo;
    bool operator==(const RigaPacchetto &) const = default;
};

struct PacchettoSpiaggia {
    std::int32_t indice = 0; // 0: a new package
    QString codicePacchetto;
    QString pacchetto;
    // The row as the list read it when the operator picked it; nothing read for a new one.
    shared::RigheCaricate caricata{};
    // Its lines as they were read when the operator picked it.
    shared::RigheCaricate righeCaricate{};
};

// The beach packages of TabellaTipologiePacchettiSpiaggia and their lines in
// TabellaAssociataTipologiePacchettiSpiaggia. The lines belong to their package by its Indice
// (IndiceAssociato), never by its code, which can change: they are shown, replaced and deleted by it.
class PacchettiSpiaggia
{
public:
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice articolo è già in uso!";
    static constexpr const char *TipoArticolo = "Articolo";
    static constexpr const char *TipoAttrezzatura = "Attrezzatura";

    PacchettiSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // By description; with `caricate`, the rows as read whole.
    QList<PacchettoSpiaggia> elenco(shared::RigheCaricate *caricate = nullptr) const;
    // The stored lines of a package, in their order; none for 0. With `caricate`, the same lines
    // as read whole.
    QList<RigaPacchetto> righe(std::int32_t indice, shared::RigheCaricate *caricate = nullptr) const;
    // The descriptions offered for a line, ascending: article types or equipment types.
    QStringList descrizioni(bool articoli) const;
    // The code of the first type with the description; "" when none.
    QString codice(bool articoli, const QString &descrizione) const;

    static std::optional<rooms::Rifiuto> controlla(const PacchettoSpiaggia &pacchetto);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // The quantity box before it is read: "1" for a box left empty, else as typed (the form reads
    // it with the quantity's rule, above zero, and refuses any other text).
    static QString quantita(const QString &testo);

    bool esiste(std::int32_t indice) const { return m_tabella.esiste(indice); }
    QString codiceSalvato(std::int32_t indice) const { return m_tabella.codiceSalvato(indice); }
    // Writes the package and replaces its lines with `righe`, numbered 1 to n, in one transaction.
    // A package whose row or lines were changed, or which was deleted, at another workstation since
    // the window read them writes nothing (NonEseguito), with the clash in `scontro`; its lines as
    // stored then become the package's `righeCaricate`, for the save made after the operator's Yes.
    CatalogoSpiaggia::Esito salva(PacchettoSpiaggia &pacchetto, const QList<RigaPacchetto> &righe, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // The package with its lines. A package whose row (`caricata`, as the list read it) or lines
    // (`righeCaricate`) were changed, or lines added, at another workstation since the window read
    // them is not deleted: false, with the clash in `scontro`.
    bool cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {}, const shared::RigheCaricate &righeCaricate = {},
                  std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);

private:
    // How the lines read (`lette`) stand now; `ora`: the same lines read again.
    static shared::RigheCaricate::Stato comeStannoLeRighe(const vm::db::Database &db, const shared::RigheCaricate &lette,
                                                          shared::RigheCaricate &ora);

    CatalogoSpiaggia m_tabella;
};

} // namespace vm::beach
