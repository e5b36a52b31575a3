#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "bookings/PannelloDocumentoPrenotazione.h"
#include "bookings/RigheDocumentoPrenotazione.h"

#include "rooms/Rifiuto.h"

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
// place, in the grid's order), an empty line and, with a discount, "Abbuono". The type is written
// as chosen, with no company. The panel is checked first and the operator asked whether the
// booking is now settled; then the document (in the holder's name, prices VAT included, linked to
// the booking), the booking's reference and its settled flag are stored through the document
// engine in one transaction with the totals, VAT summary and instalments, as a new document only:
// a number of the type already used in the year refuses it and nothing is written. Then it is
// handed to the document form, which shows it. A text too long for its field is cut, and told.
class DocumentoPrenotazioneSpiaggia
{
public:
    using Pannello = bookings::PannelloDocumentoPrenotazione;

    struct Esito : bookings::EsitoDocumentoPrenotazione {
        QString riferimento;
    };

    static QStringList tipi() { return {QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Fattura")}; }
    static QString domandaSaldata() { return QStringLiteral("Impostare la prenotazione della spiaggia come saldata?"); }

    DocumentoPrenotazioneSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori, documents::DialoghiDocumento &dialoghi);

    // The checks of the panel in their order, before anything is asked, read or written.
    static std::optional<rooms::Rifiuto> controlla(const Pannello &pannello, const PrenotazioneSpiaggia &prenotazione);
    // The lines of the document, in the order written.
    static QList<bookings::RigaDocumento> righe(const PrenotazioneSpiaggia &prenotazione, double ivaAbbuono);
    // The customer whom documents are made out to: the last one marked; none when none is.
    static std::optional<ClienteSpiaggia> intestatario(const PrenotazioneSpiaggia &prenotazione);
    // "Fattura del 16/12/2026 n.ro 12".
    static QString riferimento(const QString &tipo, const vm::DateTime &data, const QString &numero);

    Esito crea(const Pannello &pannello, const PrenotazioneSpiaggia &prenotazione);

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    documents::DialoghiDocumento &m_dialoghi;
};

} // namespace vm::beach
