/*
 * Looks up company letterheads for prints and keeps the reserved copy of the installation's own.
 * Reads and writes of letterheads run as steps that are repeated while a row is locked, on the
 * caller's archive when one was given, otherwise on one opened for each try. The letterhead chosen
 * for printing lives in memory, in m_stampa, and is dropped after the print. The lookup of a
 * room's company goes through the shared error routine instead.
 */
#include "settings/MultiAzienda.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

namespace vm::settings {

using db::Database;
using db::Recordset;

namespace {

const QString kImpostazioni = QStringLiteral("SELECT * FROM Configurazioni ORDER BY Indice");
const QString kAzienda = QStringLiteral("SELECT * FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ? ORDER BY Indice");

} // namespace

MultiAzienda::MultiAzienda(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

Database MultiAzienda::archivio() const
{
    // An archive set with usaArchivio wins, so the work joins the caller's connection and its open
    // transaction.
    return m_archivio.isOpen() ? m_archivio : Database::open(m_stato.programma.PercorsoArchivio);
}

bool MultiAzienda::tentativi(const std::function<void()> &passo) const
{
    // Each try runs the step again from its start, so a step must reset whatever it hands out
    // before doing anything else.
    for (int tentativo = 1; tentativo <= LimiteTentativi; ++tentativo) {
        try {
            passo();
            return true;
        } catch (const db::DbError &e) {
            // Only a lock is worth waiting for; other errors would come back the same on the next
            // try.
            if (e.number() != db::err::Locked)
                return false;
        } catch (...) {
            return false;
        }
        m_avvisi.occupato();
        shared::GestoreErrori::Attendi(shared::GestoreErrori::PausaTentativo);
    }
    return false;
}

bool MultiAzienda::SalvaBackupConfigurazione()
{
    bool scritto = false;
    tentativi([&] {
        // Cleared on each try and set only after the commit. The result is this flag and not that
        // of tentativi, because a step that finds no settings row ends normally without writing.
        scritto = false;
        const Database db = archivio();
        db::Transaction scrittura(db); // all of the row or none of it
        const Recordset impostazioni = db.openRecordset(kImpostazioni);
        if (impostazioni.eof())
            return;
        Recordset riservata = db.openRecordset(kAzienda, {QString::fromLatin1(CodiceBackup)});
        // The reserved copy of the letterhead is the program's own, made the first time: no form loads it.
        if (riservata.eof())
            riservata.addNew();
        else
            riservata.edit();
        riservata.setValue(QStringLiteral("CodiceAzienda"), QString::fromLatin1(CodiceBackup));
        Intestazione::daRiga(impostazioni).copiaIn(riservata);
        // The reserved row is kept inactive, as it stands for no company.
        riservata.setValue(QStringLiteral("Attivo"), false);
        riservata.update();
        scrittura.commit();
        scritto = true;
    });
    return scritto;
}

void MultiAzienda::ImpostaDatiAzienda(const QString &codice)
{
    if (codice.trimmed().isEmpty())
        return;
    std::optional<Intestazione> trovata;
    const bool letta = tentativi([&] {
        trovata.reset();
        const Database db = archivio();
        std::optional<Intestazione> azienda = intestazioneAzienda(db, codice);
        // The letterhead is laid over the settings row, so without such a row there is nothing to
        // lay it on and none is handed out.
        if (azienda && !db.openRecordset(kImpostazioni).eof())
            trovata = std::move(azienda);
    });
    if (letta && trovata)
        m_stampa = std::move(trovata);
}

void MultiAzienda::RipristinaBackupConfigurazione()
{
    m_stampa.reset();
}

QString MultiAzienda::TrovaAziendaCamera(const QString &nroCamera)
{
    QString codice;
    const std::optional<Database> db = m_archivio.isOpen() ? std::optional<Database>(m_archivio)
                                                           : m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return codice;
    m_errori.step([&] {
        const Recordset rs = db->openRecordset(
            QStringLiteral("SELECT CodiceAzienda FROM TabellaStrutturaCamere WHERE NroCamera = ?"), {nroCamera});
        // Assigned last, so a step that fails before this point leaves the code empty.
        codice = rs.eof() ? QString() : rs.value(0).toString();
    });
    return codice;
}

// Catches nothing: a lock met here must reach tentativi, which decides on another try.
std::optional<Intestazione> MultiAzienda::intestazioneAzienda(const Database &archivio, const QString &codice)
{
    const Recordset rs = archivio.openRecordset(kAzienda, {codice});
    if (rs.eof())
        return std::nullopt;
    return Intestazione::daRiga(rs);
}

} // namespace vm::settings
