#pragma once

#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/RiscritturaRecord.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::halls {

// The customer of a hall booking as the window's customer fields hold it: the copy the booking
// header keeps, and what goes to the guests' registry.
struct ClienteSala {
    QString indiceCliente;
    QString codiceAnagrafica;
    QString ragSociale;
    QString nome;
    QString cognome;
    QString indirizzo;
    QString cap;
    QString comune;
    QString provincia;
    QString piva;
    QString codiceFiscale;
    QString note;
    bool operator==(const ClienteSala &) const = default;
};

// The header of a hall booking as the window's fields hold it (texts as typed).
struct TestataSala {
    QString indice; // "" or "0": not saved yet
    QString numeroPrenotazione;
    QString dataPrenotazione;
    QString notePrenotazione;
    QString totaleAcconto;
    QString totale;
    QString abbuono;
    QString stato;
    QString codiceAzienda;
    ClienteSala cliente;
};

// One set of a booking's rows as a grid of the window loaded it: the grid's rows made from the
// rows read, as the window showed them right after the load (column 0 holds each row's key), and
// the rows of their table as read.
struct RigheGriglia {
    shared::RigheCaricate lette;
    QList<QStringList> righe;
};

// What the window showed of a stored booking right after its load: the header row and the three
// grids' rows, for its save to tell what the operator changed. Nothing read for a booking not
// saved yet.
struct CaricataSala {
    shared::RigheCaricate testata;
    RigheGriglia sale;
    RigheGriglia accessori;
    RigheGriglia riferimenti;
};

// A whole hall booking as the window holds it: the header, the customer as it was loaded (so that
// only what the operator changed goes back to the registry), the three grids' data rows with the
// grids' columns: hall rows (ColonneSale), extras (ColonneAccessori) and contacts
// (ColonneRiferimenti), and what the window loaded. `tipoSel` is the extras' type filter that
// loaded their grid: the grid then holds that type only, and the stored extras of other types stay.
// `letto` is the booking as read in one reading when the window loaded it (nothing read: the save
// of a stored booking is refused); `schedaCliente` the customer's registry card as
// read when the customer was loaded into the window, with the fields as they were then.
struct PrenotazioneSala {
    TestataSala testata;
    ClienteSala clienteCaricato;
    QList<QStringList> sale;
    QList<QStringList> accessori;
    QList<QStringList> riferimenti;
    QString tipoSel;
    CaricataSala caricata;
    shared::RecordLetto letto;
    shared::RecordRiscritto schedaCliente;
    // The booking as typed values (the header's numbers and days, every grid row as it stands and
    // as it stood after the load), read once from what the window holds by the checks before the
    // save (RegistrazionePrenotazioneSala::controlla): what the save writes, as it is.
    shared::RecordDelForm valori;
};

// Grid columns of the three lists.
namespace ColonneSale {
enum { Indice, IndiceRiga, IndicePrenotazioneAssociata, Listino, CodiceTipologia, NroPersoneSala, Evento, Dal, Al, DaOra, AOra,
       NroPersonePrenotazioneSala, Colazioni, PrezzoColazione, Pranzi, PrezzoPranzo, Cene, PrezzoCena, Avere, Iva, Colonne };
}
namespace ColonneAccessori {
enum { Indice, IndiceRiga, IndicePrenotazioneAssociata, IndiceAccessorio, Data, Tipo, Descrizione, Qta, Prezzo, Iva, Colonne };
}
namespace ColonneRiferimenti {
enum { Indice, IndicePrenotazioneAssociata, IndiceRiga, Contatto, Telefono, Colonne };
}

} // namespace vm::halls
