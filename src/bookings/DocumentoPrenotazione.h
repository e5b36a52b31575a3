#pragma once

#include "bookings/PannelloDocumentoPrenotazione.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"
#include "bookings/RigheDocumentoPrenotazione.h"
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {
class DialoghiDocumento;
}

namespace vm::bookings {

// A document made from a room booking: the deposit document, or the closing document priced per
// room or per person. A booking the form holds with changes not saved is refused first, then the
// panel's entries are checked; then the document (its header in the name of the guest marked as
// invoice holder, its lines numbered as written) is stored through the document engine in one
// transaction with its totals, VAT summary and instalments, as a new document only: a key, or a
// number of the type in the year, already stored refuses it. Inside that transaction, before
// anything is written, the booking as the form loaded it (its reading) is compared with what is
// stored: changed, added to or deleted since, nothing is written and the clash comes back, for
// the form to tell and to offer the reload; so the document bills what is stored, which is what
// the form shows. The same transaction marks the deposits the document bills (by their keys) and
// stores the document's reference in the booking, so that a document refused leaves both as they
// were, and reads the booking again as the document leaves it. Then the document is handed to the
// document form, which shows it.
//
// A guest's text too long for its header field, and a line text too long for its field, is cut
// to what the field holds, and the operator is told.
class DocumentoPrenotazione
{
public:
    enum class Genere { Acconto, PrezziACamera, PrezziAPersona };

    // The document panel as shown: type, date and number as typed, and its options.
    struct Pannello : PannelloDocumentoPrenotazione {
        RigheDocumentoPrenotazione::Opzioni opzioni;
    };

    // The booking as the form shows it.
    struct Scheda {
        std::int32_t indice = 0; // 0: not saved yet
        QString numeroPrenotazione;
        QString dataPrenotazione;
        QString totalePrezzoTrattamento;
        QString abbuono;
        RigheCamere camere;
        RigheAnagrafiche ospiti;
        bool modificata = false; // what the form shows differs from what it loaded
    };

    struct Esito : EsitoDocumentoPrenotazione {
        QString tipo;
        QString numero;
        vm::DateTime data;
        bool riferimento = false; // the booking's reference names the document
        // The booking changed, added to or deleted since the form loaded it: nothing was written.
        std::optional<shared::AltraPostazione::Conflitto> conflitto;
        // The booking as the document left it, read inside its transaction: the form's reading now.
        shared::RecordLetto letto;
    };

    DocumentoPrenotazione(shared::StatoGlobale &stato, shared::GestoreErrori &errori, documents::DialoghiDocumento &dialoghi,
                          bool multiAzienda);

    // The checks of the panel in their order, before anything is read or written.
    static std::optional<rooms::Rifiuto> controlla(const Pannello &pannello, const Scheda &scheda);
    // The checks of a document panel's own boxes, the same for every booking's document: the date,
    // the number (from 1) and the type, in this order.
    static std::optional<rooms::Rifiuto> controllaPannello(const QString &data, const QString &numero, const QString &tipo);
    // The guest in whose name the document is made: the lowest one in the grid of those marked.
    static std::optional<int> intestatario(const RigheAnagrafiche &ospiti);
    // The type without its company: the text before its last backslash (EstrapolaTipoDoc).
    static QString EstrapolaTipoDoc(const QString &tipo);

    // `letto`: the booking as the form loaded it, which the document bills only while it stands.
    Esito crea(Genere genere, const Pannello &pannello, const Scheda &scheda, const shared::RecordLetto &letto);

    // A deposit document with no deposit left to bill (billed meanwhile on another workstation).
    static QString messaggioNienteDaFatturare();
    // What the refusals name: "creare il documento".
    static QString azione();
    // "Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento."
    static QString messaggioDaRegistrare();

private:
    // The header's customer: the texts of the guest in whose name the document is made.
    static std::optional<ScritturaDocumentoPrenotazione::Cliente> cliente(const RigheAnagrafiche &ospiti);

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    documents::DialoghiDocumento &m_dialoghi;
    bool m_multiAzienda;
};

} // namespace vm::bookings
