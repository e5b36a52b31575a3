#pragma once

#include "documents/RighePagamenti.h"

#include "shared/RegistrazioneRecord.h"

#include "db/DateTime.h"

#include <QString>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::bookings {

struct SchedaPrenotazione;

// What a document made from a room booking billed, named by the booking's declared record
// (RecordPrenotazione): the closing document bills the stay (the room lines, the extras, the
// guests as it names and prices them, the discount and the price mode), a deposit document the
// deposits alone, which no save of the booking writes. The booking's reference names the last
// document made from it.
class FatturatoPrenotazione
{
public:
    // A document as the booking's reference names it.
    struct Documento {
        QString tipo;
        QString numero;
        std::optional<vm::DateTime> data;

        bool operator==(const Documento &) const = default;
    };

    // The one answer to whether a booking's closing document is made: the document its reference
    // (`riferimento`, as the booking stores it) names, when stored and billing more than deposits.
    // A deposits' document bills nothing but deposit lines (known by their texts, as the document
    // keeps no article code); a closing one bills the rooms, the boards, the halls or the extras.
    // A reference that names no stored document (typed, or its document deleted) bills nothing.
    static std::optional<documents::ChiaveDocumento> documentoDiChiusura(const vm::db::Database &db, const Documento &riferimento);
    // The document the stored header (`testata`, of the declared record) refers to, when it is the
    // booking's closing document (documentoDiChiusura).
    static std::optional<Documento> chiusura(const vm::db::Database &db, const shared::RigaRecord &testata);

    // Whether the save of the booking as the form hands it (its values now against those it loaded)
    // changes what a closing document billed: a room line, an extra or a guest added or taken out,
    // one of the columns the document is made from changed (a guest's telephone is on no
    // document), the discount or the price mode.
    static bool cambia(const shared::RecordDelForm &form);

    // Whether the save planned finds a document made from the booking elsewhere since the load: a
    // reference written since that the form does not show.
    static bool fattoAltrove(const shared::PianoRecord &piano, const shared::RecordDelForm &form);

    // The closing document a save of the booking as the form holds it (`scheda`, with what it
    // loaded) would change, the form having known of it: named by the stored reference as the form
    // loaded it. Nothing when the save changes nothing it billed, or when the reference was written
    // elsewhere since the load (the save refuses that itself). Read at one moment of the archive.
    static std::optional<Documento> daChiedere(const vm::db::Database &db, const SchedaPrenotazione &scheda);

    // "Attenzione, la prenotazione N° 2 è già stata fatturata con Fattura n.ro 1 del 05/08/2025: le
    // modifiche non saranno nel documento. Continuare?"
    static QString domanda(const QString &numeroPrenotazione, const Documento &documento);
    // Asked before a second closing document of a booking: "Attenzione, la prenotazione N° 3 è già
    // stata fatturata con Fattura n.ro 1 del 05/08/2025. Creare comunque il documento?"
    static QString domandaDocumento(const QString &numeroPrenotazione, const Documento &documento);
};

} // namespace vm::bookings
