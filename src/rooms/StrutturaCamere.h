#pragma once

#include "rooms/CellaPianta.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
class TabellaRecord;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::rooms {

// The room plan, TabellaStrutturaCamere: the rooms of every floor on one grid of Righe x Colonne
// cells (Configurazioni). A room number stands in one place of the whole plan: a floor whose grid
// repeats a number, or holds one that another floor has, is not saved at all. A floor is saved
// whole in one operation (the rows the editor loaded deleted, one row written per cell with a
// room). Several workstations may edit one floor: a floor changed elsewhere since the editor
// loaded it is saved only after the operator's Yes, and a room another workstation added to it
// stays. The plan is the administrator's: nothing is written unless the administrator password
// has been verified.
class StrutturaCamere
{
public:
    static constexpr const char *Separatore = "»";

    struct EsitoRegistra {
        bool salvato = false;
        QStringList ripetute; // the room numbers refused, in the order of the grid
        // The floor was changed at another workstation since it was loaded: nothing written.
        std::optional<shared::AltraPostazione::Scontro> scontro;
    };
    struct EsitoRidimensiona {
        bool salvato = false;
        QStringList nascoste; // the rooms the size would hide, as "101 (piano 1)", by floor and number
        int righe = 0, colonne = 0; // the size asked for, as read
    };

    StrutturaCamere(shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // SezioneCameraAzienda: the room part ("NroCamera": before the first "»", the whole text
    // without one) or the company part (any other field name: after the last "»", "" without one)
    // of a cell's text; outside multi-company mode the whole text.
    static QString SezioneCameraAzienda(const QString &testo, const QString &campo, bool multiAzienda);
    // A cell's text for a room and its company.
    static QString testoCella(const QString &nroCamera, const QString &codiceAzienda, bool multiAzienda);
    // The floor of the floor box: its leading number, 0 when it has none.
    static std::int32_t piano(const QString &testo);
    static QString messaggioRipetuta(const QString &nroCamera);
    // The rooms of a floor, linked to it by NroPiano, as its editor loads them and its save
    // compares them whole.
    static const shared::TabellaRecord &dichiarata();
    // Why a grid size is refused: the rooms it would hide, named.
    static QString messaggioNascoste(int righe, int colonne, const QStringList &nascoste);

    // The cells of the floor's rooms inside a grid of `righe` x `colonne`: their text and the
    // colour of their type (black for a code no type has, the window background for none). Rooms
    // numbered "0", or without a number, are not shown. With `caricate`, the floor's rows read
    // whole at the same moment: what its save compares with.
    std::vector<CellaPianta> CaricaPiano(std::int32_t piano, int righe, int colonne, bool multiAzienda,
                                         shared::RigheCaricate *caricate = nullptr) const;
    // The rooms of the whole plan, those outside the grid included. With `pianta`, the plan's rows
    // read whole at the same moment: what the whole delete deletes.
    int CaricaNroCamere(shared::RigheCaricate *pianta = nullptr) const;
    // The codes of the companies in use (multi-company mode), in code order.
    QStringList AziendeAttive() const;

    // Saves the floor from the grid's cells (those without text are no room), unless a room is
    // repeated (in the grid, on another floor, or among the rooms of the floor that stay);
    // `avanzamento` is told each grid row as it is written. `caricate`: the floor's rows
    // as the editor loaded them, the only ones the save deletes (nothing read: a floor the editor
    // did not load, whose rows are all replaced). `confronto`: what the floor is compared with
    // before anything is written (the rows as loaded; after the operator's Yes, as stored when the
    // question was asked); a row changed, deleted or added since writes nothing and gives the
    // clash. A room added elsewhere stays, unless the grid puts a room in its cell.
    EsitoRegistra Registra(std::int32_t piano, const std::vector<CellaPianta> &celle, bool multiAzienda,
                           const std::function<void(int riga)> &avanzamento = {}, const shared::RigheCaricate &caricate = {},
                           const shared::RigheCaricate &confronto = {});
    // Stores the grid size (at least one row and one column) and takes it as the rooms' grid,
    // unless a stored room of some floor lies outside it: one size serves every floor, and a room
    // the grid hid would vanish from the board and go at its floor's next save. Then nothing is
    // stored and the rooms are named.
    EsitoRidimensiona Ridimensiona(const QString &righe, const QString &colonne);
    // The stored rooms outside a grid of `righe` x `colonne`, as "101 (piano 1)".
    static QStringList CamereFuoriGriglia(const vm::db::Database &db, int righe, int colonne);
    // Deletes the rooms of every floor as `pianta` (the plan as the form counted it) holds them, in
    // one operation: a room changed elsewhere since, or added since, stays, named in `lasciate`.
    struct Cancellazione {
        bool eseguita = false; // false: not allowed, or the operation failed (told)
        int cancellate = 0;
        QStringList lasciate;
    };
    Cancellazione Cancella(const shared::RigheCaricate &pianta);
    // What the whole delete tells of the rooms it left, each on a line of its own.
    static QString messaggioLasciate(const QStringList &lasciate);
    // The administrator (or a user who gave the administrator password) may change the plan.
    bool puoScrivere() const;

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::rooms
