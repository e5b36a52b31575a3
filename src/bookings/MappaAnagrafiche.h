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
    // The guest's own columns, which the guests tab reads and writes.
    static constexpr int CodiceAnagrafica = 5;
    static constexpr int Nome = 7;
    static constexpr int Cognome = 8;
    static constexpr int Indirizzo = 9;
    static constexpr int Cap = 10;
    static constexpr int Comune = 11;
    static constexpr int Provincia = 12;
    static constexpr int Piva = 13;
    static constexpr int CodiceFiscale = 14;
    static constexpr int Cellulare = 15;
    static constexpr int Telefono = 16;
    static constexpr int Fax = 17;
    static constexpr int NoteCliente = 18;
    static constexpr int TipoDocumento = 19;
    static constexpr int NroDocumento = 20;
    static constexpr int DataDocumento = 21;
    static constexpr int IndiceCliente = 22;
    static constexpr int LuogoNascita = 24;
    static constexpr int DataNascita = 25;
    static constexpr int Cittadinanza = 26;
    static constexpr int Nazione = 29;
    static constexpr int TipoDiAlloggiato = 33;
    static constexpr int StatoDiNascita = 34;
    static constexpr int LuogoDocumento = 35;
    static constexpr int ProvinciaDiNascita = 36;
    static constexpr int MaschioFemmina = 37;
    static constexpr int Arrivato = 38;
    static constexpr int StatoInvioTelematico = 39;
    static constexpr int NascitaItalia = 40;
    static constexpr int NascitaEstero = 41;
    static constexpr int DocumentoItalia = 42;
    static constexpr int DocumentoEstero = 43;
    static constexpr int ResidenzaItaliana = 44;
    static constexpr int ResidenzaEstera = 45;
    static constexpr int CodiceTipoDiAlloggiato = 46;
    static constexpr int CapoGruppoFamiglia = 47;
    static constexpr int OrdinamentoTipoAlloggiato = 48;
    static constexpr int ResidenzaIstat = 49;
    static constexpr int Email = 50;
    static constexpr int Web = 51;
    static constexpr int CamereOccupate = 52;
    static constexpr int TipoTurismo = 53;
    static constexpr int MezzoDiTrasporto = 54;
    static constexpr int Segno = 55; // "X" on a guest marked for the police card

    static const std::array<Campo, Colonne> &campi();

    // The stored value of a cell of grid row `riga` (1 for the first guest).
    static vm::db::Value valore(int colonna, const QString &cella, int riga);
    // A stored value as its cell shows it: dates as dd/mm/yyyy, NULL as "".
    static QString testo(const vm::db::Value &valore);
    // The select list of the guest rows, in column order (the empty last column left out).
    static QString elencoCampi();
};

} // namespace vm::bookings
