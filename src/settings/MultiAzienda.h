#pragma once

#include "settings/Intestazione.h"

#include "db/Database.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// The letterhead of a company around its prints (multi-company mode). A print for a company
// carries that company's letterhead to the report layer, which lays it over the settings row for
// that print alone: the settings row, shared by every workstation, is never written by a print,
// so two workstations printing for two companies never see each other's letterhead and a print
// that fails half way leaves nothing behind. Each print form keeps its own instance:
//
//   multi.ImpostaDatiAzienda(codice);          // before the print
//   request.letterhead = ... intestazioneStampa() ...
//   multi.RipristinaBackupConfigurazione();    // after it
//
// The reserved row "Backup Configurazione" of ConfigurazioneMultiAzienda still keeps a copy of
// the installation's letterhead, refreshed at every save of the settings.
class MultiAzienda
{
public:
    static constexpr const char *CodiceBackup = "Backup Configurazione";
    static constexpr int LimiteTentativi = 100; // tries of a step on a row locked elsewhere

    MultiAzienda(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi);

    // Works on this open archive instead of opening PercorsoArchivio at each call (a connection
    // of the caller's own).
    void usaArchivio(db::Database archivio) { m_archivio = std::move(archivio); }

    // The settings row's letterhead into the reserved row, which is added when missing; nothing
    // without a settings row. Inside a transaction of the caller (the settings save) it becomes
    // part of it. A row locked elsewhere is waited for with the busy notice; any other failure
    // leaves the reserved row as it was, silently. False when nothing was written.
    bool SalvaBackupConfigurazione();

    // The letterhead of the company with this code (compared without regard to case, blanks
    // kept) for the prints that follow, until RipristinaBackupConfigurazione. A code empty or of
    // blanks, a code that names no company, an archive without a settings row or a failure leave
    // the prints with the installation's letterhead. An inactive company's letterhead is used all
    // the same. A second call replaces the first.
    void ImpostaDatiAzienda(const QString &codice);
    // The prints that follow carry the installation's letterhead again.
    void RipristinaBackupConfigurazione();
    // The letterhead the next print lays over the settings row; none: the installation's own.
    const std::optional<Intestazione> &intestazioneStampa() const { return m_stampa; }

    // The company of a room (NroCamera compared as text); "" when the room is not found or has no
    // company. Failures go to the shared error routine.
    QString TrovaAziendaCamera(const QString &nroCamera);

    // The letterhead of a company as stored, for a reader of its own (the companion program);
    // none when no row has the code.
    static std::optional<Intestazione> intestazioneAzienda(const db::Database &archivio, const QString &codice);

private:
    db::Database archivio() const;
    // Runs the step again while its row is locked elsewhere; false on any other failure.
    bool tentativi(const std::function<void()> &passo) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    shared::Avvisi &m_avvisi;
    db::Database m_archivio;
    std::optional<Intestazione> m_stampa;
};

} // namespace vm::settings
