#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::bookings {

class RigheAnagrafiche;

// A guest of the guest panel put into the booking's guest list: the checks made before, and the
// line's 56 cells as the panel writes them (the key, the booking, the position and the mark are
// the list's own and are never written here).
class RigaOspite
{
public:
    // The arrival colour of the arrival and departure cells of a guest who has arrived.
    static constexpr int ColoreArrivato = 0xBE9687;

    // What the panel holds, every box as typed or shown.
    struct Pannello {
        QString ragSociale, cognome, nome, codiceAnagrafica, indiceCliente;
        bool maschio = false;
        bool femmina = false;
        QString tipoTrattamento, prezzoTrattamento;
        QString tipoDiAlloggiato, capoGruppoFamiglia, camereOccupate;
        bool camereOccupateMostrate = true;
        bool arrivato = false;
        QString dataArrivo, dataPartenza, nroCameraCliente, nroArrivo;
        bool clienteIntestatario = false;
        QString indirizzo, cap, citta, provincia, nazione, residenzaIstat;
        QString piva, codiceFiscale, cellulare, telefono, fax, email, web, noteCliente;
        QString tipoDocumento, nroDocumento, dataDocumento, luogoDocumento;
        QString luogoNascita, dataNascita, provinciaDiNascita, statoDiNascita, cittadinanza;
        bool nascitaItalia = true, nascitaEstero = false;
        bool documentoItalia = true, documentoEstero = false;
        bool residenzaItaliana = true, residenzaEstera = false;
        QString tipoTurismo, mezzoDiTrasporto;
        QString statoInvio; // the police sending state shown for the guest

        bool operator==(const Pannello &) const = default;
    };

    // The box that takes the focus after a refusal.
    enum class Campo { Nessuno, RagSociale, TipoTrattamento, TipoDiAlloggiato, NroCameraCliente, DataArrivo, DataNascita };
    struct Rifiuto {
        QString messaggio;
        Campo focus = Campo::Nessuno;
    };
    // The checks of the insert command, in order: a name, the sex, the board, the role, and for a
    // guest who has arrived the room and two dates, the departure after the arrival; a date of
    // birth that its box calls no date (shared::DataNascitaAmmessa: "La data non è corretta").
    static std::optional<Rifiuto> controlla(const Pannello &p);

    // The arrival number's cell: "" for none, else the number (leading zeros and blanks dropped).
    static QString numeroArrivo(const QString &testo);

    // Writes the guest into line `riga` of the list (-1: a new last line), which keeps its key,
    // booking, position and mark. `totaleTrattamento` is the board total of the stay (column 31),
    // `codiceTipo` the role's police code. A guest with an arrival number counts as arrived; a
    // holder of the receipt or invoice takes the mark from every other line. Returns the line.
    static int scrivi(RigheAnagrafiche &righe, int riga, const Pannello &p, const QString &totaleTrattamento,
                      const QString &codiceTipo);

    // The truth texts of the Italy/abroad switches, as the list shows stored flags.
    static QString vero(bool valore);
};

} // namespace vm::bookings
