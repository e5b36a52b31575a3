#pragma once

#include "documents/EsitoDocumento.h"
#include "documents/RighePagamenti.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

class DialoghiDocumento;
class MotoreDocumento;

// Turns the document the engine shows into a document of another type (the conversion panel's
// "Trasforma in ..."): checks the new type, date and number, fills the reference with the source
// document when it names none, re-keys the content and saves it as a new, unpaid document
// through the ordinary save. A delivery note ("Bolla") turned into an invoice ("Fattura") is
// marked invoiced in the same transaction as the invoice's save, so that a refused or failed
// save leaves it not invoiced; the question on a note already invoiced comes before the save.
// A document with instalments turned into another with instalments (a receipt into an invoice)
// bills the same sale again: in the same transaction its open instalments are settled by the new
// document, and what was paid on it is recorded paid on the new one (RateRifatturate), so that the
// sale is owed once, and as much as the source still owed. A source whose reference a stored
// document of the new type names already was converted into it: the operator is asked first, as
// for a note invoiced already, and a conversion made elsewhere since the question stops the save.
// The question on the shown document's unsaved changes, which has three answers, is the form's.
//
// The source goes into the new document only as the form loaded it: inside the save's
// transaction, first of all, it is compared with what is stored; changed or deleted by another
// workstation since, nothing is written (no document, no mark, no settlement), the operator is
// told and offered the reload, and the form shows the source again.
class ConversioneDocumento
{
public:
    enum class Esito {
        Registrato,       // the new document is stored and shown
        TipoMancante,     // "Selezionare un Tipo di Documento"
        DataNonValida,    // "Inserire un Data Valida": the focus goes to NewData
        NumeroNonValido,  // "Inserire un Numero Doc Valido": the focus goes to NewNroDoc
        GiaFatturata,     // the operator stopped on the note already invoiced
        NonRegistrato,    // the form was re-keyed but the save stored nothing
        AltraPostazione,  // the source changed elsewhere since its load: nothing written, the source shown again
        Ricaricato,       // the same, and the source read again at the operator's choice
    };

    ConversioneDocumento(shared::StatoGlobale &stato, shared::GestoreErrori &errori, DialoghiDocumento &dialoghi,
                         MotoreDocumento &motore);

    // `riassegnata` runs once the content carries its new key, before the save (the form shows
    // the new key there, as typed, and reads back what its change handlers made of it).
    Esito Converti(const QString &nuovoTipo, const QString &nuovaData, const QString &nuovoNro,
                   const std::function<void()> &riassegnata = {});

    // Whether the stored delivery note of the key is marked invoiced; nothing when it is not stored.
    static std::optional<bool> Fatturata(const vm::db::Database &db, const ChiaveDocumento &chiave);
    // Marks the stored delivery note of the key invoiced; true when it was marked already, false
    // when it is marked now or is not stored. The caller's transaction holds it.
    static bool RegistraComeFatturata(const vm::db::Database &db, const ChiaveDocumento &chiave);

    static QString DomandaGiaFatturata(const QString &tipo = QStringLiteral("Bolla"))
    {
        return QStringLiteral("Attenzione questa ") + tipo + QStringLiteral(" risulta già fatturata. Continuare?");
    }
    // What the refusal says the conversion was to do: "…ricaricarlo prima di trasformarlo."
    static QString Azione() { return QStringLiteral("trasformarlo"); }

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    DialoghiDocumento &m_dialoghi;
    MotoreDocumento &m_motore;
};

} // namespace vm::documents
