#pragma once

#include <QString>

namespace vm::documents {

// How a load of the document form ended.
enum class EsitoCaricamento {
    Caricato,          // a stored document is shown
    NonRegistrato,     // no document has the key: the form is empty, for a new one
    DataNonCorretta,   // "Data non Corretta": the focus goes to DataDoc
    NumeroNonCorretto, // "N.ro non corretto": the focus goes to NroDoc
    Fermato,           // the unsaved changes of the shown document could not be saved: it stays
};

// Why a save stored nothing.
enum class MotivoRifiuto {
    Nessuno,
    PermessoNegato,          // the user may not write documents
    ChiaveNonValida,         // the date or the number of the key is not valid
    NumeroNelGruppo,         // another type of the numbering group has the number in the year
    OperazioniCollegate,     // the operator kept the links of the recorded payments
    IvaNonValida,            // a priced line has a VAT code that is not in the table
    NumeroNonValido,         // an amount, quantity or discount typed is no number ("1,234,50")
    SostituzioneRifiutata,   // the save would replace another stored document
    AggiornamentoRifiutato,  // the operator did not want to update the stored document
    DocumentoEsistente,      // a document that must be new is already stored
    CambiatoNelFrattempo,    // another workstation changed the stored documents, or what the caller checks, meanwhile
    DocumentoNonTrovato,     // an outside save named a number that no document has
    ModificheNonSalvate,     // the document on screen has changes that could not be saved: it stays
    ErroreArchivio,          // the archive failed: the operator has been told
};

struct EsitoRegistrazione {
    bool registrato = false;
    MotivoRifiuto motivo = MotivoRifiuto::Nessuno;
    QString messaggio; // what the operator was told of the refusal, when anything
    bool chiudi = false; // ChiudiDocumentoDopoRegistrazione: the form unloads itself
};

} // namespace vm::documents
