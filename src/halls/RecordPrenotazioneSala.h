#pragma once

#include "halls/PrenotazioneSala.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"

#include <QList>
#include <QStringList>

namespace vm::halls {

// The hall booking as a record that another workstation may change, declared once: the header of
// TabellaPrenotazioniSale, its hall rows, extras and deposits in TabellaMovimentiSale and its
// contacts, with the columns the window owns; and the customer's registry card as far as the
// window fills it. The grids show the typed values as the program's texts, and give them back.
class RecordPrenotazioneSala
{
public:
    // In the order the save writes them.
    enum Parte { Accessori, Riferimenti, Sale, Acconti };

    static const shared::RecordDichiarato &dichiarato();
    // The registry card's fields: those the window's customer fields hold, and the empty texts a
    // new card gets (never written over a stored card's values).
    static const shared::TabellaRecord &scheda();

    // A grid's rows (the columns of ColonneSale, ColonneAccessori, ColonneRiferimenti) as typed
    // rows of their set, read once; and the grid row shown for a row read.
    static QList<shared::RigaRecord> righe(Parte parte, const QList<QStringList> &griglia);
    static QStringList riga(Parte parte, const shared::RigaRecord &r);
    // The grid's rows of a set read, in their order; the extras of `tipoSel` only, when it is set.
    static QList<QStringList> griglia(const shared::RecordLetto &letto, Parte parte, const QString &tipoSel = QString());
    // The sum of the amounts of the extras read that a type filter on `tipoSel` keeps out of the grid.
    static double accessoriNascosti(const shared::RecordLetto &letto, const QString &tipoSel);

    // How the messages name the booking: "la prenotazione N° 12", its number as the header read
    // (`testata`, the row of `chiave`) holds it, else as shown (`numeroMostrato`).
    static shared::AltraPostazione::Record nome(const shared::RigheCaricate &testata, std::int64_t chiave, const QString &numeroMostrato);

    // The customer's fields as the card's typed fields; and the same with what a new card gets.
    static shared::RigaRecord cliente(const ClienteSala &c);
    static shared::RigaRecord nuovoCliente(const ClienteSala &c);
};

} // namespace vm::halls
