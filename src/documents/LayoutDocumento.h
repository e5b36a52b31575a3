#pragma once

#include <QString>

namespace vm::documents {

// Which controls of the document form a document type and the view show (MostraPulsantiAvanzati).
// The advanced view shows the commands for the expert; the delivery note and the accompanying
// invoice carry transport data; an inventory has no customer; invoices and receipts can be paid.
struct LayoutDocumento {
    // By the view.
    bool RicStr = false;
    bool LeggiDaNro = false;
    bool Aggiorna = false;
    bool ConvertiInFattura = false;
    bool Utility = false;
    bool tabpag = false;
    // NonStamparePrezziDoc and NonStampareQuantitaDoc are hidden (nothing shows them again while
    // the form stays open).
    bool nascondiNonStampare = false;
    // By the type.
    bool ApriBolla = false;
    bool StampaTotaleSuDDT = false;
    bool StampaPrezziSuDDT = false;
    bool Frame3 = true;
    bool Frame5 = true;
    bool Pagato = false;

    static LayoutDocumento per(const QString &tipo, bool avanzata);
    // Invoices and fiscal receipts (and the types that begin with these words) can be marked paid.
    static bool conPagato(const QString &tipo);
};

} // namespace vm::documents
