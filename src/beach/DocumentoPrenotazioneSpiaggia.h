#pragma once

#include "beach/PrenotazioneSpiaggiaCaricata.h"

#include "bookings/PannelloDocumentoPrenotazione.h"
#include "bookings/RigheDocumentoPrenotazione.h"
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {
class DialoghiDocumento;
}

namespace vm::beach {

// The invoice or receipt made from a beach booking: one line per line of the booking (of every
// place, in the order of the lines), an empty line and, with a discount, "Abbuono". The type is
// written as chosen, with no company. The panel is checked first; then, the booking standing as the
// form loaded it, the operator is asked whether to replace a reference it holds and whether the
// booking is now settled; then the document (in the holder's name, prices VAT included, linked to
// the booking), the booking's reference and its settled flag are stored through the document
// engine in one transaction with the totals, VAT summary and instalments, as a new document only:
// a number of the type already used in the year refuses it and nothing is written. Then it is
// handed to the document form, which shows it. A text too long for its field is cut, and told.
//
// The document bills the booking as the form loaded it, which the write compares with what is
// stored: changed, added to or deleted elsewhere since, nothing is written (no document, no
// reference, no settled flag) and the clash comes back for the form to tell and offer the reload.
class DocumentoPrenotazioneSpiaggia
{
public:
    using Pannello = bookings::PannelloDocumentoPrenotazione;

    struct Esito : bookings::EsitoDocumentoPrenotazione {
        QString riferimento;
        // The booking changed or deleted elsewhere since the form loaded it: nothing was stored.
        std::optional<shared::AltraPostazione::Conflitto> conflitto;
    };

    static QStringList tipi() { return {QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Fattura")}; }
    static QString domandaSaldata() { return QStringLiteral("Impostare la prenotazione della spiaggia come saldata?"); }
    // What the refusals name: "…ricaricarla prima di creare il documento."
    static QString azione() { return QStringLiteral("creare il documento"); }

    DocumentoPrenotazioneSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori, documents::DialoghiDocumento &dialoghi);

    // The checks of the panel in their order, before anything is asked, read or written.
    static std::optional<rooms::Rifiuto> controlla(const Pannello &pannello, const PrenotazioneSpiaggia &prenotazione);
    // The lines of the document, in the order written, from the booking as read: each line billed
    // at its quantity times its unit price as stored.
    static QList<bookings::RigaDocumento> righe(const shared::RecordLetto &letta, double ivaAbbuono);
    // The customer whom documents are made out to, as read: the last one marked; none when none is.
    static std::optional<bookings::ScritturaDocumentoPrenotazione::Cliente> intestatario(const shared::RecordLetto &letta);
    // "Fattura del 16/12/2026 n.ro 12".
    static QString riferimento(const QString &tipo, const vm::DateTime &data, const QString &numero);

    // The document of the booking the form loaded (`caricata`: its reading and the booking as the
    // form showed it then, which it shows still: a form with changes not saved is refused before).
    // No reading of it bills nothing.
    Esito crea(const Pannello &pannello, const PrenotazioneSpiaggiaCaricata &caricata);

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    documents::DialoghiDocumento &m_dialoghi;
};

} // namespace vm::beach
