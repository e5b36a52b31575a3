#pragma once

#include "rooms/CellaPianta.h"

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
struct StatoGlobale;
} // namespace vm::shared

namespace vm::rooms {

// The room plan, TabellaStrutturaCamere: the rooms of every floor on one grid of Righe x Colonne
// cells (Configurazioni). A room number stands in one place of the whole plan: a floor whose grid
// repeats a number, or holds one that another floor has, is not saved at all. A floor is saved
// whole in one operation (its rows deleted, one row written per cell with a room). The plan is
// the administrator's: nothing is written unless the administrator password has been verified.
class StrutturaCamere
{
public:
    static constexpr const char *Separatore = "»";

    struct EsitoRegistra {
        bool salvato = false;
        QStringList ripetute; // the room numbers refused, in the order of the grid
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
    // Why a grid size is refused: the rooms it would hide, named.
    static QString messaggioNascoste(int righe, int colonne, const QStringList &nascoste);

    // The cells of the floor's rooms inside a grid of `righe` x `colonne`: their text and the
    // colour of their type (black for a code no type has, the window background for none). Rooms
    // numbered "0", or without a number, are not shown.
    std::vector<CellaPianta> CaricaPiano(std::int32_t piano, int righe, int colonne, bool multiAzienda) const;
    // The rooms of the whole plan, those outside the grid included.
    int CaricaNroCamere() const;
    // The codes of the companies in use (multi-company mode), in code order.
    QStringList AziendeAttive() const;

    // Saves the floor from the grid's cells (those without text are no room), unless a room is
    // repeated; `avanzamento` is told each grid row as it is written.
    EsitoRegistra Registra(std::int32_t piano, const std::vector<CellaPianta> &celle, bool multiAzienda,
                           const std::function<void(int riga)> &avanzamento = {});
    // Stores the grid size (at least one row and one column) and takes it as the rooms' grid,
    // unless a stored room of some floor lies outside it: one size serves every floor, and a room
    // the grid hid would vanish from the board and go at its floor's next save. Then nothing is
    // stored and the rooms are named.
    EsitoRidimensiona Ridimensiona(const QString &righe, const QString &colonne);
    // The stored rooms outside a grid of `righe` x `colonne`, as "101 (piano 1)".
    static QStringList CamereFuoriGriglia(const vm::db::Database &db, int righe, int colonne);
    // Deletes the rooms of every floor.
    bool Cancella();
    // The administrator (or a user who gave the administrator password) may change the plan.
    bool puoScrivere() const;

private:
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::rooms
