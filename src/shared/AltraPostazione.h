#pragma once

#include "shared/RigheCaricate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {

// What a save does about what another workstation wrote since its form loaded the record, and how
// the operator is told. A save writes only what its form owns: a row the operator did not change
// stays as stored, whatever happened to it elsewhere (a row deleted elsewhere is not added again);
// a row the operator changed, or took out, while another workstation changed or deleted it is a
// clash, and the save is refused (or, where the record's own rules let the last save win, asked).
class AltraPostazione
{
public:
    using Stato = RigheCaricate::Stato;

    // A record as the messages name it, with its article: "la prenotazione N° 12", "il piano 1".
    struct Record {
        QString nome;
        bool femminile = true;
    };

    enum class Scelta {
        Scrivi,  // changed here only: the form's values are written (or the row deleted, when taken out)
        Lascia,  // not changed here: the row stays as stored, or stays deleted
        Rifiuta, // changed here and changed or deleted elsewhere: the save is refused
    };
    // `cambiataQui`: the operator changed the row on the form, or took it out; `stato`: how the row
    // stands now against what the form loaded.
    static Scelta scegli(bool cambiataQui, Stato stato);

    // A clash found by a save: the record and what happened to it.
    struct Conflitto {
        Record record;
        Stato stato = Stato::Modificata;
    };

    // A clash found by a save that writes nothing because of it: what happened, and the rows as
    // stored at that moment (read inside the save's operation), to compare with should the
    // operator choose to save all the same.
    struct Scontro {
        Conflitto conflitto;
        RigheCaricate ora;
    };

    // Inside the operation of a save that the last save may win: the clash when the one row that
    // `caricata` read (a reading of a single row) is no longer stored as it was read, compared on
    // `colonne` (the columns the save writes; every column when empty), with the row as stored
    // now; nothing when it stands as read, or when nothing was read (a new record, or one saved
    // again after the operator's Yes to a deletion).
    static std::optional<Scontro> scontroRiga(const vm::db::Database &db, const RigheCaricate &caricata, const Record &record,
                                              const QStringList &colonne = {});

    // "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua
    // apertura: ricaricarla prima di registrare." (or "…è stata cancellata…").
    static QString rifiuto(const Conflitto &conflitto);
    // A delete refused: "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione
    // dopo la sua apertura: ricaricarla prima di eliminarla."
    static QString rifiutoCancellazione(const Conflitto &conflitto);
    // Where the last save may win: "Attenzione, <record> è stata modificata da un'altra postazione
    // dopo la sua apertura. Sovrascriverla con i dati mostrati?", or "…è stata cancellata… Registrarla
    // di nuovo?".
    static QString domanda(const Conflitto &conflitto);
    // "Ricaricare <record> dall'archivio? Le modifiche non registrate andranno perse."
    static QString ricarica(const Record &record);
};

} // namespace vm::shared
