#pragma once

#include "db/Value.h"

#include <QString>

#include <array>

namespace vm::bookings {

// The guest grid GrigliaAnagrafiche and the guest rows of TabellaAnagraficheAssociatePrenotazioni:
// 56 columns, each filled from the field of its name and written back to it as its kind says.
// This mapping is what the guests of a booking and the booking documents build on.
class MappaAnagrafiche
{
public:
    enum class Tipo {
        NonScritto,    // the row's own key, the booking's key, the empty last column
        Testo,         // the cell's text unchanged (or its first `taglio` characters)
        Data,          // the date when the cell holds one, otherwise NULL
        Numero,        // the cell's leading number
        Importo,       // ConvertiInNumero of the cell
        Flag,          // TestoVero of the cell
        PosizioneRiga, // the number of the grid row, not the cell
    };
    struct Campo {
        const char *nome; // "" for the empty last column
        Tipo tipo;
        int taglio = 0;   // for texts: the characters kept, 0 for all
    };

    static constexpr int Colonne = 56;
    // The columns that the booking side reads or writes.
    static constexpr int Indice = 0;
    static constexpr int IndicePrenotazioneAssociata = 1;
    static constexpr int DataArrivo = 2;
    static constexpr int DataPartenza = 3;
    static constexpr int NroArrivo = 4;
    static constexpr int RagSociale = 6;
    static constexpr int NroCameraCliente = 23;
    static constexpr int ClienteIntestatario = 27;
    static constexpr int TipoTrattamento = 28;
    static constexpr int PrezzoTrattamento = 30;
    static constexpr int TotalePrezzoTrattamento = 31;
    static constexpr int IndiceRiga = 32;

    static const std::array<Campo, Colonne> &campi();

    // The stored value of a cell of grid row `riga` (1 for the first guest).
    static vm::db::Value valore(int colonna, const QString &cella, int riga);
    // A stored value as its cell shows it: dates as dd/mm/yyyy, NULL as "".
    static QString testo(const vm::db::Value &valore);
    // The select list of the guest rows, in column order (the empty last column left out).
    static QString elencoCampi();
};

} // namespace vm::bookings
