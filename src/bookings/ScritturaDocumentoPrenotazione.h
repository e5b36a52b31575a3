#pragma once

#include "bookings/RigheDocumentoPrenotazione.h"

#include "documents/MotoreDocumento.h" // declares the engine's services too

#include "shared/ControlloPermessi.h"

#include "db/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vm::bookings {

// The writing of the document made from a booking, the same for a room, a hall and a beach
// booking: its header in the customer's name and its lines numbered as written, each text cut to
// what its field keeps, stored through the document engine in one transaction with its totals,
// VAT summary and instalments, as a new document only under the operator's number (a key, or a
// number of the type in the year, already stored refuses it and nothing is written). The
// booking's own check (`controllo`) and what the booking keeps of the document
// (`nellaTransazione`) run in the same transaction. Once stored, the texts cut are told and the
// document is handed to the document form, which shows it.
class ScritturaDocumentoPrenotazione
{
public:
    // The customer fields of the header, in the header's order.
    enum CampoCliente { RagSociale, Indirizzo, Cap, Citta, Provincia, Piva, CodFis, CampiCliente };
    using Cliente = std::array<QString, CampiCliente>;

    static constexpr int LunghezzaDescrizione = 200;

    // The document to store: the type as chosen (in multi-company mode its company follows its
    // last backslash), its date and number, the booking it is linked to, the customer (none: the
    // header is left for the operator to fill in) and the lines in the order written.
    struct Documento {
        QString tipo;
        vm::DateTime data;
        std::int32_t numero = 0;
        std::int32_t prenotazione = 0;
        std::optional<Cliente> cliente;
        QList<RigaDocumento> righe;
    };

    // The document as stored.
    struct Registrato {
        QString tipo;
        QString numero;
    };

    ScritturaDocumentoPrenotazione(shared::StatoGlobale &stato, shared::GestoreErrori &errori, documents::DialoghiDocumento &dialoghi,
                                   bool multiAzienda);

    // Whether the logged-in user may make a document from a booking of `area`: the booking's
    // area (the booking keeps the document's reference) and the documents, neither read-only.
    // One who may not is told the shared refusal; nothing is to be written then.
    static bool consentita(const shared::StatoGlobale &stato, shared::ControlloPermessi::Area area,
                           documents::DialoghiDocumento &dialoghi);

    // Stores the document and hands it over; none when the engine refused it (it has told why).
    // `opzioni` brings the booking's check and writes; the document is always stored as new.
    std::optional<Registrato> registra(const Documento &documento, documents::MotoreDocumento::OpzioniRegistrazione opzioni);

    // A number as a cell of the document's lines takes it: plain, never in exponent form, with the
    // decimals it has up to the eighth (what lies beyond is a sum's rounding left over, no amount).
    static QString numeroDellaRiga(double valore);
    // The unit price, VAT included, a line hands to the document: the line's amount (its quantity
    // times its price) to the cent, and the unit worked out from it keeping up to eight decimals, as
    // the document body keeps them; of a line that only informs (quantity 0), its price to the cent.
    // Extras that cancel out give 0, never the exponent text of what summing them in doubles leaves.
    static QString prezzoDellaRiga(const RigaDocumento &riga);

    // The text cut to `lunghezza` characters; a text cut is named in `troncati`, as the warning says.
    static QString taglia(const QString &testo, int lunghezza, const QString &nome, QStringList &troncati);
    // The warning of the texts cut, one per line; "" when none was.
    static QString messaggioTroncati(const QStringList &troncati);
    // Why a document is not made for a booking deleted (or a room booking closed) since it was
    // shown: it is billed no more.
    static QString prenotazioneNonAperta()
    {
        return QStringLiteral("la prenotazione non esiste più o è stata chiusa.");
    }

private:
    // The customer fields of the header and how much of a text each keeps.
    struct CampoTestata {
        QString documents::ModelloDocumento::*campo; // the header box, and the field of Testate
        int lunghezza;                                // characters the document keeps
        const char *etichetta;                        // as the warning names it
    };
    static const std::array<CampoTestata, CampiCliente> &campiTestata();

    // The lines into the document, numbered as written, each text cut to what its field keeps; the
    // document is then one to store as new, silently, under the operator's number.
    static void scriviRighe(documents::ModelloDocumento &doc, const QList<RigaDocumento> &righe, QStringList &troncati);
    // The stored document handed to the document form, which shows it.
    void consegna(const QString &tipo, const QString &numero, const vm::DateTime &data) const;

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    documents::DialoghiDocumento &m_dialoghi;
    bool m_multiAzienda;
};

} // namespace vm::bookings
