#pragma once

#include "halls/DocumentoPrenotazioneSaleScheda.h"

class QWidget;

namespace vm::halls {

// The hall booking as its window shows it, read from the window's controls by their names: the
// key "Indice", its number "NumeroPrenotazione", the customer's boxes, "Abbuono", the company "CodiceAzienda", the hall rows grid
// "Griglia", the extras grid "RigheArt" and the contacts grid "GrigliaRiferimenti", by column.
// Grid rows that are wholly empty are no rows; a control the window lacks reads empty.
class DocumentoPrenotazioneSaleLettura
{
public:
    static SchedaPrenotazioneSale leggi(const QWidget &finestra);
    static QString testo(const QWidget &finestra, const char *nome);
};

} // namespace vm::halls
