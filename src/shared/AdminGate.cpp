/*
 * Reads the administrator password from the settings row and checks a typed text against it. Both
 * public checks go through leggi, which opens the archive afresh at each attempt, waits out locks
 * and turns every outcome into a state plus the stored value. A successful check may then write
 * back a stronger hash through the error routine. No password is cached between calls, so a change
 * made at another workstation counts at the next check.
 */
#include "shared/AdminGate.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Passwords.h"
#include "db/Database.h"

#include <QElapsedTimer>

namespace vm::shared {

namespace {

const QString kSettings = QStringLiteral("select * from configurazioni");
const QString kPassword = QStringLiteral("Password");

} // namespace

AdminGate::AdminGate(StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

QString AdminGate::archivioOccupatoText()
{
    return QStringLiteral("Impossibile leggere la password dell'amministratore: archivio occupato da un'altra "
                          "postazione.\n\nPremere OK per riprovare, Annulla per rinunciare.");
}

// Loops until it has an answer. A lock leads to a pause and another attempt, or to the operator's
// question; other database errors are retried only when `routine` is set and the error routine
// asks for it.
AdminGate::Lettura AdminGate::leggi(bool routine) const
{
    QElapsedTimer attesa;
    attesa.start();
    bool avvisato = false; // the busy notice shown since the wait began or the operator chose to wait on
    for (int tentativo = 1;; ++tentativo) {
        try {
            const vm::db::Database db = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
            const vm::db::Recordset rs = db.openRecordset(kSettings);
            if (rs.eof())
                return {Password::None, QString()};
            const vm::db::Value stored = rs.value(kPassword);
            if (stored.isNull() || stored.toString().isEmpty())
                return {Password::None, QString()};
            return {Password::Set, stored.toString()};
        } catch (const vm::db::DbError &e) {
            if (e.number() == vm::db::err::Locked) {
                // The notice comes before any question, however long the lock's first wait took.
                if (!avvisato || attesa.elapsed() < m_attesaMassima) {
                    // With the default 3000 ms, a first attempt that fails after 3200 ms still
                    // shows the notice and tries again; if the row is still locked at that next
                    // failure, the question follows.
                    avvisato = true;
                    m_avvisi.occupato();
                    GestoreErrori::Attendi(GestoreErrori::PausaTentativo, GestoreErrori::eventiDurante());
                    continue;
                }
                if (!m_avvisi.conferma(archivioOccupatoText(), Avvisi::Icona::Attenzione))
                    return {Password::Occupato, QString()};
                // Choosing to wait on starts a fresh period, with its own notice, before the
                // question can come again.
                attesa.restart();
                avvisato = false;
                continue;
            }
            // A missing archive or settings table is no reason to let anybody in.
            if (routine && m_errori.GestioneErrore(e.number(), e.description(), tentativo))
                continue;
            // An empty result carries Unknown, the default of Lettura, so the gate stays shut.
            return {};
        } catch (...) {
            return {};
        }
    }
}

AdminGate::Password AdminGate::passwordStored() const
{
    return leggi(false).stato;
}

// A lock is reported apart from a wrong password, so the caller can tell the operator which it
// was.
AdminGate::Verifica AdminGate::conferma(const QString &typed) const
{
    const Lettura letta = leggi(true);
    if (letta.stato == Password::Occupato)
        return Verifica::Occupato;
    if (letta.stato == Password::Unknown || !vm::core::Passwords::verify(letta.valore, typed))
        return Verifica::Errata;
    const QString &stored = letta.valore;
    if (!stored.isEmpty() && vm::core::Passwords::needsRehash(stored)) {
        // The upgrade is a side task: its outcome is not looked at, and a password that matched is
        // still accepted when the new hash cannot be written.
        m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("La password non è stata aggiornata."),
                       [&](const vm::db::Database &db) {
                           // The row is read again inside the write because time has passed since
                           // the check; if the value differs by now, nothing is changed.
                           vm::db::Recordset rs = db.openRecordset(kSettings);
                           // Only the value that was checked is replaced, never one another
                           // workstation has just set.
                           if (rs.eof() || rs.value(kPassword).toString() != stored)
                               return;
                           rs.edit();
                           rs.setValue(kPassword, vm::core::Passwords::hash(typed));
                           rs.update();
                       });
    }
    return Verifica::Giusta;
}

} // namespace vm::shared
