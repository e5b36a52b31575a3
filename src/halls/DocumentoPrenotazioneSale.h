#pragma once

#include "halls/DocumentoPrenotazioneSaleScheda.h"

#include "bookings/PannelloDocumentoPrenotazione.h"
#include "bookings/RigheDocumentoPrenotazione.h"

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {
class DialoghiDocumento;
}

namespace vm::halls {

// The invoice or receipt made from a hall booking: one line per hall booked (as the hall grid
// shows it), a blank line, the extras of the booking (one by one, or one line per kind), a blank
// line and the discount "Abbuono". The panel is checked first; then the document (in the
// booking's customer's name, prices VAT included, linked to the booking) is stored through the
// document engine in one transaction with its totals, VAT summary and instalments, as a new
// document only: a key, or a number of the type in the year, already stored refuses it and
// nothing is written. Then it is handed to the document form, which shows it. The booking is
// not changed. A text too long for its field is cut, and the operator is told.
//
// The document bills the booking as the window loaded it (its one reading, whose extras are the
// document's): inside the document's write the reading is compared with what is stored, and a
// booking changed, added to or deleted since at another workstation writes nothing. The window
// shows the booking as loaded: one holding changes not saved is refused before.
class DocumentoPrenotazioneSale
{
public:
    // The panel "Crea Documento" as shown.
    struct Pannello : bookings::PannelloDocumentoPrenotazione {
        bool dettagliato = false; // "Documento dettagliato": the extras one by one
    };

    // An extra stored for the booking.
    struct Accessorio {
        QString tipo;
        QString descrizione;
        double qta = 0;
        double avere = 0;
        double iva = 0;
        bool operator==(const Accessorio &) const = default;
    };

    struct Esito : bookings::EsitoDocumentoPrenotazione {
        QString tipo;
        QString numero;
        vm::DateTime data;
        // The booking changed or deleted elsewhere since the window loaded it: nothing written,
        // and nothing told yet.
        std::optional<shared::AltraPostazione::Conflitto> conflitto;
        // Once stored: the booking as stored then, read inside the document's write.
        shared::RecordLetto letto;
    };

    DocumentoPrenotazioneSale(shared::StatoGlobale &stato, shared::GestoreErrori &errori, documents::DialoghiDocumento &dialoghi,
                              bool multiAzienda);

    // The document types of the panel: with a company, or in multi-company mode, each followed by
    // "\" and the company code. The invoice, the second, is the one proposed.
    static QStringList tipi(const QString &codiceAzienda, bool multiAzienda);

    // The checks of the panel in their order, before anything is read or written.
    static std::optional<rooms::Rifiuto> controlla(const Pannello &pannello, const SchedaPrenotazioneSale &scheda);

    // "Sala: SALA1 Dal 12/03/2025 Al 13/03/2025 Dalle 09.00 Alle 13.00".
    static QString descrizioneSala(const SchedaPrenotazioneSale::Sala &sala);
    // The lines of the document, in the order written.
    static QList<bookings::RigaDocumento> righe(const SchedaPrenotazioneSale &scheda, const QList<Accessorio> &accessori,
                                                bool dettagliato, double ivaAbbuono);
    // The extras of the booking read, in the order they were written.
    static QList<Accessorio> accessori(const shared::RecordLetto &letto);

    // The document of the booking the window shows (`scheda`) and loaded (`letto`): no reading of
    // it, or one of another booking, bills nothing.
    Esito crea(const Pannello &pannello, const SchedaPrenotazioneSale &scheda, const shared::RecordLetto &letto);

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    documents::DialoghiDocumento &m_dialoghi;
    bool m_multiAzienda;
};

} // namespace vm::halls
