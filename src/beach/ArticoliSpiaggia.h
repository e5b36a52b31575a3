#pragma once

#include "beach/CatalogoSpiaggia.h"

#include "shared/NumeroDigitato.h"

#include "rooms/ColoriCamere.h"
#include "rooms/Rifiuto.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::beach {

// An article type as the article types window holds it: texts as typed, the swatch colour, the
// stored picture names, and the files the operator chose in this editing (empty: none chosen).
struct ArticoloSpiaggia {
    std::int32_t indice = 0; // 0: a new type
    QString codiceArticolo;
    QString articolo;
    QString tipo; // "Prenotabile" or "Non Prenotabile"
    int colore = rooms::ColoriCamere::NessunColore;
    QString immagineLibero;   // the stored name ("01libero.gif"), or the chosen file's path
    QString immagineOccupato;
    bool sceltaLibero = false; // immagineLibero is a file the operator chose
    bool sceltaOccupato = false;
    QString larghezzaLibero, altezzaLibero, larghezzaOccupato, altezzaOccupato;
    // The row as the list read it when the operator picked it; nothing read for a new one.
    shared::RigheCaricate caricata{};
};

// The beach article types of TabellaTipologieArticoliSpiaggia and their pictures, which live in
// the beach pictures folder under the type's code, "libero." or "occupato." and the last three
// characters of the picture's name.
class ArticoliSpiaggia
{
public:
    static constexpr const char *MessaggioColoreUsato = "Il colore selezionato è già stato usato per un articolo!";
    static constexpr const char *MessaggioCodiceInUso = "Attenzione, il codice articolo è già in uso!";

    ArticoliSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // By name; the sizes as the window shows them ("0,9").
    QList<ArticoloSpiaggia> elenco(shared::RigheCaricate *caricate = nullptr) const;
    // The checks of a save after the colour's, in order: code, name, kind, colour, pictures.
    static std::optional<rooms::Rifiuto> controlla(const ArticoloSpiaggia &articolo);
    // A row of the table as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // A size box when left: "1" for a box left empty, else as typed; the save reads each size with
    // regolaDimensione (0,1 to 100 cells) and refuses any other text, so a size is never changed.
    static QString dimensione(const QString &testo);
    static constexpr double DimensioneMinima = 0.1;
    static constexpr double DimensioneMassima = 100;
    static shared::RegolaNumero regolaDimensione();
    // The stored name of a picture: the code, "libero." or "occupato.", and the last three
    // characters of `nome`, in their case.
    static QString nomeImmagine(const QString &codice, bool libero, const QString &nome);
    // The beach pictures folder, with no separator at its end.
    QString cartellaImmagini() const;

    bool coloreLibero(int colore, std::int32_t indice) const { return m_tabella.coloreLibero(colore, indice); }
    bool esiste(std::int32_t indice) const { return m_tabella.esiste(indice); }
    QString codiceSalvato(std::int32_t indice) const { return m_tabella.codiceSalvato(indice); }
    // Writes the row with the pictures' new names and then, once it is stored, copies into the
    // pictures folder the files the operator chose and, for a changed code, the type's stored
    // pictures under the new names. A copy that fails leaves the folder as it was.
    // A type changed or deleted at another workstation since the list read it writes nothing
    // (NonEseguito, no picture copied), with the clash in `scontro`.
    CatalogoSpiaggia::Esito salva(ArticoloSpiaggia &articolo, std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr);
    // A row of `caricata` (as the list read it) that another workstation changed since is not
    // deleted: false, the clash in `scontro`.
    bool cancella(std::int32_t indice, const shared::RigheCaricate &caricata = {},
                  std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr)
    {
        return m_tabella.cancella(indice, {}, &dichiarata(), {&caricata, scontro, {}});
    }

private:
    void copia(const QString &sorgente, const QString &nome) const;

    const shared::StatoGlobale &m_stato;
    CatalogoSpiaggia m_tabella;
};

} // namespace vm::beach
