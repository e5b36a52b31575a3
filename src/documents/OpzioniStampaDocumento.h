#pragma once

#include <QString>

namespace vm::documents {

// The print controls of the document form, as the print reads them: each member carries the name
// of its control. The form fills it from its widgets when the operator presses "Stampa".
struct OpzioniStampaDocumento {
    // The three form options; none chosen is refused.
    bool ModuloPreimpostato = false;
    bool ModuloPreimpostatoA5 = false;
    bool ModuloPersonalizzato = false;

    QString NumeroCopie;        // its leading number is the count of copies
    bool ConAnteprima = false;  // a single copy goes to the preview window
    bool StampaPdfVisibile = false; // the frame StampaPdf: a PDF printer exists
    bool AbilitaStampaPdf = false;  // print to the PDF printer
    QString TipoDocAzienda;     // multi-company mode: the type without its company code

    bool suPdf() const { return StampaPdfVisibile && AbilitaStampaPdf; }
};

} // namespace vm::documents
