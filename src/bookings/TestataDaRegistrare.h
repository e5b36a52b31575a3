#pragma once

#include "shared/RigheCaricate.h"

#include "db/Database.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::bookings {

// What the saves of the room, beach and hall bookings share in writing a booking's header row,
// inside their own operation. Several workstations work on one archive: the save of a booking its
// form loaded compares the header as loaded with the header stored now, writes what the form owns,
// leaves what other windows keep (a document's or a charge's reference, a settled or closed flag)
// as stored unless the operator changed it on the form, works the deposits total out from the
// stored deposits, and never stores again a booking deleted elsewhere.
class TestataDaRegistrare
{
public:
    using Stato = shared::RigheCaricate::Stato;

    // The archive's tables of the booking headers, keyed by Indice.
    enum class Tabella { Camere, Spiaggia, Sale };

    // The header row of the booking `chiave`, ready to be written: added for a booking never
    // stored (0), edited where it is stored. A booking stored once and gone since is not added
    // again: its save finds it gone first (`confronta`) and refuses; here it fails (3021).
    static vm::db::Recordset apri(const vm::db::Database &db, Tabella tabella, std::int32_t chiave);

    // The header rows of `chiave` (one, or none for a booking not stored), as a form loads them
    // and as its save reads them again.
    static shared::RigheCaricate leggi(const vm::db::Database &db, Tabella tabella, std::int32_t chiave);

    // A column other windows keep that the form writes (a reference, a settled or closed flag): its
    // value from the form, and whether the operator changed it there since the load.
    struct Tenuta {
        QString colonna;
        bool cambiataQui = false;
        vm::db::Value valore;
    };
    struct Confronto {
        Stato stato = Stato::Invariata; // Cancellata or Modificata: the save is refused
        QStringList daScrivere;         // the kept columns to write; the others stay as stored
    };
    // The header loaded (`caricata`) against the header stored now (`ora`): Cancellata when it is
    // gone; Modificata when another workstation changed a column the form writes (any but
    // `tenute`, the columns other windows keep), or a kept column the operator changed too, to
    // another value than the form's. Otherwise the kept columns of `delForm` the operator changed.
    static Confronto confronta(const shared::RigheCaricate &caricata, const shared::RigheCaricate &ora, std::int32_t chiave,
                               const QStringList &tenute, const QList<Tenuta> &delForm);

    // The booking's deposits as stored now: the sum of Dare of its "Acconto" rows, to the cent.
    static double totaleAcconti(const vm::db::Database &db, Tabella tabella, std::int32_t chiave);
    // An amount written as a total: to the cent.
    static double alCentesimo(double importo);
};

} // namespace vm::bookings
