#pragma once

#include "bookings/RigheTesto.h"

#include "shared/RigheDaRegistrare.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::bookings {

// The customers (or guests) a booking's save stores, shared by the room and the beach bookings.
// They are worked out from a copy of the grid the form shows, so that nothing on the form changes
// before the save is known to go ahead: the lines without a name are left out, and a booking keeps
// one empty line whenever it would store none, so that it stays listed where bookings are listed
// through these lines. A grid with no line at all asks first (the form's question): No stops the
// save. The lines are stored by their keys (the stored row's Indice in the grid's column 0),
// against those the form loaded: a customer added or removed at another workstation meanwhile
// stays added or removed.
class ClientiDaRegistrare
{
public:
    // The archive's tables of a booking's customers, linked by IndicePrenotazioneAssociata.
    enum class Tabella { Camere, Spiaggia };

    struct Scelta {
        RigheTesto righe;
        // For each line to store, the grid line (from 0) it comes from; -1 for the empty line.
        QList<int> origine;
    };

    // `colonnaNome`: the column of the name (RagSociale); `conferma`: asked only for a grid with no
    // line, true to go on. Nothing when the answer is No.
    static std::optional<Scelta> scegli(const RigheTesto &griglia, int colonnaNome, const std::function<bool()> &conferma);
    // Where the grid line `riga` (from 0) stands among the lines stored; nothing when it was left out.
    static std::optional<int> posizione(const Scelta &scelta, int riga);

    // The customer rows of the booking `indice` as stored now: what the form's load keeps and the
    // save reads again.
    static shared::RigheCaricate leggi(const vm::db::Database &db, Tabella tabella, std::int32_t indice);
    // The lines of a grid as the save compares them: the key of column 0, the cells of `colonne`
    // as they would be stored (`registrato`: the text of a cell's stored value; none: the text as
    // it stands), the place among them from 1.
    static QList<shared::RigheDaRegistrare::Riga> righe(const RigheTesto &griglia, const QList<int> &colonne,
                                                        const std::function<QString(int colonna, const QString &cella)> &registrato = {});

    // Stores the lines of the booking `indice` as `piano` (made from `comeCaricate` and the lines
    // now, `righe` of both) says: `campi` writes line `posizione`'s fields (from 0) into its row,
    // which carries the booking's key; `caricata` is the line as loaded, nothing for a line added.
    static void registra(const vm::db::Database &db, Tabella tabella, std::int32_t indice,
                         const shared::RigheDaRegistrare::Piano &piano, const QList<shared::RigheDaRegistrare::Riga> &comeCaricate,
                         const std::function<void(vm::db::Recordset &riga, int posizione, const shared::RigheDaRegistrare::Riga *caricata)> &campi);
};

} // namespace vm::bookings
