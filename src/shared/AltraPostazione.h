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

    // "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua
    // apertura: ricaricarla prima di registrare." (or "…è stata cancellata…").
    static QString rifiuto(const Conflitto &conflitto);
    // A delete refused: "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione
    // dopo la sua apertura: ricaricarla prima di eliminarla."
    static QString rifiutoCancellazione(const Conflitto &conflitto);
    // A command that bills the record refused for the same reason: "Attenzione, la prenotazione N°
    // 12 è stata modificata da un'altra postazione dopo la sua apertura: ricaricarla prima di
    // <azione>." (`azione`: "creare il documento", "addebitarla alla camera").
    static QString rifiutoPrimaDi(const Conflitto &conflitto, const QString &azione);
    // The same command refused because the form holds changes not saved: "Attenzione, <record> è
    // stata modificata: registrarla prima di <azione>." (`record` as the form names it, with its
    // article and without its number: "la prenotazione").
    static QString daRegistrarePrimaDi(const Record &record, const QString &azione);
    // Where the last save may win: "Attenzione, <record> è stata modificata da un'altra postazione
    // dopo la sua apertura. Sovrascriverla con i dati mostrati?", or "…è stata cancellata… Registrarla
    // di nuovo?".
    static QString domanda(const Conflitto &conflitto);
    // "Ricaricare <record> dall'archivio? Le modifiche non registrate andranno perse."
    static QString ricarica(const Record &record);
};

} // namespace vm::shared
