#pragma once

#include "shared/AltraPostazione.h"
#include "shared/NumeroDigitato.h"
#include "shared/RigheCaricate.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vm::shared {
class GestoreErrori;
class TabellaRecord;
class Lookups;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::beach {

// One cell of the beach layout grid: column X and row Y from 0, its place number and its colour in
// the layer shown (an article type's or a sector's colour, a Windows RGB number).
struct CellaSpiaggia {
    int x = 0;
    int y = 0;
    QString numero;
    std::optional<int> colore; // none: the stored field is empty and the cell keeps its cleared colour
};

// The beach layout, TabellaStrutturaSpiaggia: one row per cell of a grid of RigheSpiaggia x
// ColonneSpiaggia (Configurazioni) with two independent layers, the places (number, article-type
// code and colour) and the sectors (code and colour). Codes are derived from the colours when a
// layer is saved. A layer is saved whole, in one operation, and not at all when a number is
// repeated for one article colour. The layout is the administrator's: nothing is written unless the
// administrator password has been verified.
class StrutturaSpiaggia
{
public:
    enum class Strato { Articoli, Settori };

    // The empty cell of the places layer, as the editor clears a cell and as a cell without a place
    // is stored (-2147483643).
    static constexpr int SenzaArticolo = static_cast<int>(0x80000005u);

    struct EsitoCarica {
        std::vector<CellaSpiaggia> celle; // inside the grid, in the table's order
        std::optional<QString> fuoriGriglia; // the number of the first row outside the grid
        shared::RigheCaricate letta;          // the layout's rows as read, for the save to compare
    };
    struct EsitoRegistra {
        bool salvato = false;
        QStringList ripetuti; // the messages of the repeated numbers, one per cell, in reading order
        // Another workstation changed the layout since `letta`: nothing was written.
        std::optional<shared::AltraPostazione::Scontro> scontro;
    };

    // An entry of the brush list: a sector (no code shown) or an article type.
    struct Pennello {
        QString codice;
        QString nome;
        int colore = 0;
    };

    StrutturaSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori, const shared::Lookups &lookups);

    // The places of the beach as the editor of a layer loads them and its save compares them whole:
    // the cells and the layer's own columns.
    static const shared::TabellaRecord &dichiarata(Strato strato);
    // "C'è l'articolo N configurato che non è possibile visualizzare".
    static QString messaggioFuoriGriglia(const QString &numero);
    // A size box as the shared reader reads it: a whole number from 0 to 200, nothing for any
    // other text (a size is refused, never cut to 200 nor read from its first digits).
    static std::optional<int> dimensione(const QString &testo);
    static shared::RegolaNumero regolaDimensione();

    // The sectors in the order of the number their names begin with, or the article types by name.
    QList<Pennello> Pennelli(Strato strato) const;

    EsitoCarica Carica(Strato strato, int righe, int colonne) const;

    // The cells of the places layer painted with an article type's colour and left without a
    // number, in reading order (top row first, left to right): saved so, they would be no place.
    std::vector<CellaSpiaggia> postiSenzaNumero(const std::vector<CellaSpiaggia> &celle) const;
    // The operator's warning about them, naming each cell by its row and column counted from 1.
    QString messaggioSenzaNumero(const std::vector<CellaSpiaggia> &senzaNumero) const;
    // Numbers the painted cells without a number in reading order, each article type going on
    // from the highest whole number it holds in the grid; answers the cells it numbered.
    std::vector<CellaSpiaggia> numeraInOrdine(std::vector<CellaSpiaggia> &celle) const;

    // Saves the layer from the grid's cells (every cell of the grid; a cell without text is no
    // place). The rows outside `righe` x `colonne` (the size boxes) are deleted. A number repeated
    // for one article colour, or a place painted without a number, refuses the whole save;
    // `avanzamento` is told each grid row as it goes. When the layout's rows no longer stand as
    // `letta` read them (on the layer's columns: another workstation saved, deleted or added a
    // cell), nothing is written and the clash comes back.
    EsitoRegistra Registra(Strato strato, int righe, int colonne, const std::vector<CellaSpiaggia> &celle,
                           const shared::RigheCaricate &letta, const std::function<void(int riga)> &avanzamento = {});
    // Stores the grid size and takes it as the beach grid; the layout rows stay as they are.
    bool Ridimensiona(int righe, int colonne);
    // Deletes the whole layout, both layers, as `letta` (the layout as the editor read it) holds
    // it, in one operation: a place changed elsewhere since, or added since, stays, named in
    // `lasciati`.
    struct Cancellazione {
        bool eseguita = false; // false: not allowed, or the operation failed (told)
        int cancellati = 0;
        QStringList lasciati;
    };
    Cancellazione Cancella(const shared::RigheCaricate &letta);
    // What the whole delete tells of the places it left, each on a line of its own.
    static QString messaggioLasciati(const QStringList &lasciati);
    bool puoScrivere() const;

private:
    // The colour of each article type, with its name.
    QHash<int, QString> articoliPerColore() const;
    // The message of every cell whose number an earlier cell of the same article colour holds.
    QStringList ripetuti(const std::vector<CellaSpiaggia> &celle) const;

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    const shared::Lookups &m_lookups;
};

} // namespace vm::beach
