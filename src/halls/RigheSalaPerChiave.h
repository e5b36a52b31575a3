#pragma once

#include "halls/PrenotazioneSala.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::halls {

// One grid's rows of a hall booking saved by their keys. A row the window loaded and the operator
// took out is deleted, one changed on the window is edited in place, one added on the window (no
// key) is added. A row loaded and left alone stays as stored, whatever another workstation did to
// it meanwhile (only its position follows the grid's order), and the rows added elsewhere stay.
// A row the operator changed or took out that another workstation changed or deleted meanwhile
// refuses the save.
class RigheSalaPerChiave
{
public:
    // The grid's columns of the row's key, of its booking and of its position: the save's own, not
    // compared.
    struct Colonne {
        int chiave;
        int prenotazione;
        int riga;
    };
    // Sets the fields of a stored row (added or edited) from a grid's row.
    using Campi = std::function<void(vm::db::Recordset &, const QStringList &)>;

    // `caricata`: what the window loaded from `tabella`; `righe`: the grid's rows now.
    RigheSalaPerChiave(QString tabella, const RigheGriglia &caricata, const QList<QStringList> &righe, Colonne colonne);

    // Compares what the window loaded with what is stored now, inside the save's operation, and
    // plans the writes: false when a row the operator changed or took out was changed or deleted
    // elsewhere meanwhile (nothing may be written then).
    bool confronta(const vm::db::Database &db);
    // The writes planned by confronta.
    void scrivi(const vm::db::Database &db, const Campi &campi) const;

private:
    bool stessaRiga(const QStringList &a, const QStringList &b) const;
    const QStringList *caricata(std::int64_t chiave) const;
    std::int64_t chiaveDi(const QStringList &riga) const;

    QString m_tabella;
    const RigheGriglia &m_caricata;
    const QList<QStringList> &m_righe;
    Colonne m_colonne;

    QList<std::int64_t> m_cancellate;
    QList<std::pair<std::int64_t, QStringList>> m_modificate;
    QList<std::pair<std::int64_t, std::int32_t>> m_spostate;
    QList<QStringList> m_nuove;
};

} // namespace vm::halls
