/*
 * Writes a grid's rows back to their table by key, so that rows added by other workstations stay.
 * confronta() compares the rows as loaded, as they stand in the grid and as stored now, and sorts
 * them into deleted, changed, moved and new; scrivi() then carries out those lists. Call scrivi()
 * only after confronta() has returned true.
 */
#include "halls/RigheSalaPerChiave.h"

#include "rooms/LetturaCampi.h"

#include "shared/AltraPostazione.h"

#include "db/Database.h"

#include <QHash>

namespace vm::halls {

namespace {

using shared::AltraPostazione;
using Stato = shared::RigheCaricate::Stato;

const QString kIndiceRiga = QStringLiteral("IndiceRiga");

} // namespace

RigheSalaPerChiave::RigheSalaPerChiave(QString tabella, const RigheGriglia &caricata, const QList<QStringList> &righe, Colonne colonne)
    : m_tabella(std::move(tabella)), m_caricata(caricata), m_righe(righe), m_colonne(colonne)
{
}

std::int64_t RigheSalaPerChiave::chiaveDi(const QStringList &riga) const
{
    return rooms::LetturaCampi::intero(riga.value(m_colonne.chiave));
}

// Gives nullptr when no loaded row has the key, otherwise a pointer into m_caricata.righe, valid
// as long as that list is not changed.
const QStringList *RigheSalaPerChiave::caricata(std::int64_t chiave) const
{
    for (const QStringList &r : m_caricata.righe)
        if (chiaveDi(r) == chiave)
            return &r;
    return nullptr;
}

bool RigheSalaPerChiave::stessaRiga(const QStringList &a, const QStringList &b) const
{
    // The key, booking and position columns are left out of the comparison. value() gives an empty
    // text past the end, so a row of three cells equals the same row with an empty fourth.
    for (qsizetype c = 0; c < std::max(a.size(), b.size()); ++c)
        if (c != m_colonne.chiave && c != m_colonne.prenotazione && c != m_colonne.riga && a.value(c) != b.value(c))
            return false;
    return true;
}

bool RigheSalaPerChiave::confronta(const vm::db::Database &db)
{
    m_cancellate.clear();
    m_modificate.clear();
    m_spostate.clear();
    m_nuove.clear();
    const shared::RigheCaricate &prima = m_caricata.lette;
    // Where each loaded row stands in the grid; a row without a key (or with one the window did
    // not load) is the operator's new row.
    QHash<std::int64_t, qsizetype> nellaGriglia;
    for (qsizetype i = 0; i < m_righe.size(); ++i) {
        const std::int64_t k = chiaveDi(m_righe.at(i));
        // A key met a second time makes the later row a new one, so it is added and does not
        // replace the first.
        if (k != 0 && prima.contiene(k) && !nellaGriglia.contains(k))
            nellaGriglia.insert(k, i);
        else
            m_nuove << m_righe.at(i);
    }
    if (!prima.letta())
        return true;
    const shared::RigheCaricate ora = prima.rileggi(db);
    for (std::int64_t k : prima.chiavi()) {
        const auto dove = nellaGriglia.constFind(k);
        const QStringList *comeCaricata = caricata(k);
        const bool presente = dove != nellaGriglia.cend();
        // A loaded row missing from the grid was deleted here. The order of the tests matters:
        // `dove` is dereferenced only when the row is present.
        const bool cambiataQui = !presente || !comeCaricata || !stessaRiga(*comeCaricata, m_righe.at(*dove));
        // The position is the grid's order, which the window keeps: not a change of the row.
        const Stato stato = prima.stato(ora, k, {kIndiceRiga});
        switch (AltraPostazione::scegli(cambiataQui, stato)) {
        case AltraPostazione::Scelta::Rifiuta:
            // The lists may be half filled at this point, so scrivi() must not follow.
            return false;
        case AltraPostazione::Scelta::Scrivi:
            if (presente)
                m_modificate.append({k, m_righe.at(*dove)});
            else
                m_cancellate << k;
            break;
        case AltraPostazione::Scelta::Lascia: {
            if (stato == Stato::Cancellata)
                break; // not added again
            const std::int32_t posizione = rooms::LetturaCampi::intero(m_righe.at(*dove).value(m_colonne.riga));
            // Compared with the position stored now, not the one loaded: a row stored at 3 that
            // stands at 2 in the grid gets only its position written, and one already in place
            // gets nothing.
            if (ora.valore(k, kIndiceRiga).toLong() != posizione)
                m_spostate.append({k, posizione});
            break;
        }
        }
    }
    return true;
}

void RigheSalaPerChiave::scrivi(const vm::db::Database &db, const Campi &campi) const
{
    for (std::int64_t k : m_cancellate)
        db.execute(QStringLiteral("DELETE FROM ") + m_tabella + QStringLiteral(" WHERE Indice = ?"), {k});
    for (const auto &[k, riga] : m_modificate) {
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + m_tabella + QStringLiteral(" WHERE Indice = ?"), {k});
        rs.edit();
        campi(rs, riga);
        rs.update();
    }
    for (const auto &[k, posizione] : m_spostate)
        db.execute(QStringLiteral("UPDATE ") + m_tabella + QStringLiteral(" SET IndiceRiga = ? WHERE Indice = ?"), {posizione, k});
    if (m_nuove.isEmpty())
        return;
    // Key 0 marks a row without a key, so this opens the table for adding, not for reading rows.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + m_tabella + QStringLiteral(" WHERE Indice = 0"));
    for (const QStringList &riga : m_nuove) {
        rs.addNew();
        campi(rs, riga);
        rs.update();
    }
}

} // namespace vm::halls
