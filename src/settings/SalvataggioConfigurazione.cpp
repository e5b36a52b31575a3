/*
 * Checks and saves the settings, repeating the whole attempt while the archive is locked. Each try
 * opens the database anew, has RegistrazioneInsieme compare the loaded row and run the writing
 * callback, refreshes the letterhead snapshot, reads the row back and commits. A failure during a
 * try comes back as a Risultato with its message instead of an exception. The static checks are
 * not called by salva, so a caller that wants them must run them first.
 */
#include "settings/SalvataggioConfigurazione.h"

#include "settings/CampiConfigurazione.h"
#include "settings/MultiAzienda.h"
#include "settings/PasswordAmministratore.h"
#include "settings/RigaConfigurazioni.h"

#include "archive/TableCatalogue.h"

#include "db/Database.h"
#include "shared/Avvisi.h"
#include "shared/CampiBinari.h"
#include "shared/ConfigurationLoader.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/TabellaIntera.h"
#include "shared/StatoGlobale.h"

#include <QFileInfo>

namespace vm::settings {

SalvataggioConfigurazione::SalvataggioConfigurazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                                                     shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

bool SalvataggioConfigurazione::chiediCartellaAutomatica(const QString &cartella)
{
    return !cartella.isEmpty()
           && cartella.compare(shared::ConfigurationLoader::percorsoBackupPredefinito(), Qt::CaseInsensitive) != 0;
}

QString SalvataggioConfigurazione::domandaCartellaAutomatica()
{
    return QStringLiteral("Attenzione è consigliato utilizzare la cartella di backup automatico ") + QChar(13)
           + QStringLiteral(" predefinita (") + shared::ConfigurationLoader::percorsoBackupPredefinito()
           + QStringLiteral("), Continuare ugualmente?");
}

bool SalvataggioConfigurazione::orariValidi(const QString &checkInDalleOre, const QString &checkOutEntroLeOre)
{
    const auto checkIn = CampiConfigurazione::leggiOra(checkInDalleOre);
    const auto checkOut = CampiConfigurazione::leggiOra(checkOutEntroLeOre);
    // Check-in 14:00 with check-out 10:00 passes, as do equal times; 09:00 with 10:00 is refused.
    return !checkIn || !checkOut || !(checkIn->timeOnly() < checkOut->timeOnly());
}

shared::RigheCaricate::Selezione SalvataggioConfigurazione::selezioneRiga()
{
    return {QStringLiteral("Configurazioni"), QString(), {}};
}

const shared::TabellaRecord &SalvataggioConfigurazione::dichiarata()
{
    const QString tabella = QStringLiteral("Configurazioni");
    // Built at the first call and shared by the later ones; it relies on the catalogue having an
    // entry for Configurazioni.
    static const shared::TabellaRecord t = shared::TabellaIntera::dichiarata(tabella, archive::TableCatalogue::find(tabella)->fields);
    return t;
}

SalvataggioConfigurazione::Risultato SalvataggioConfigurazione::salva(const SchedaConfigurazione &scheda,
                                                                      const PasswordInserita &password, const QString &fileLogo,
                                                                      const shared::RigheCaricate &caricata) const
{
    // A path that names no existing file counts as no logo: the stored one stays and the save goes
    // on.
    const QString logo = !fileLogo.isEmpty() && QFileInfo(fileLogo).isFile() ? fileLogo : QString();
    for (int tentativo = 1;; ++tentativo) {
        QString motivo;
        try {
            const db::Database archivio = db::Database::open(m_stato.programma.PercorsoArchivio);
            // Declared after archivio and so destroyed before it: a transaction left without
            // commit ends while its database is still open.
            db::Transaction scrittura(archivio);
            auto scontro = shared::RegistrazioneInsieme::registra(
                archivio, dichiarata(), caricata, {QStringLiteral("la configurazione"), true}, [&](const shared::RigheCaricate &) {
                    db::Recordset riga = archivio.openRecordset(QStringLiteral("select * from configurazioni"));
                    // The archive's one settings row, made when it has none yet.
                    if (riga.eof())
                        riga.addNew();
                    else
                        riga.edit();
                    // The fields, the password and the logo all go into the same pending edit,
                    // which the single update below stores.
                    RigaConfigurazioni::scrivi(scheda, riga);
                    PasswordAmministratore::scrivi(riga, password);
                    if (!logo.isEmpty())
                        shared::SalvaFileInCampo(riga, QStringLiteral("Logo"), logo, QString());
                    riga.update();
                });
            // Returning here skips the commit, and the conflict is handed over for the operator to
            // be asked.
            if (scontro)
                return {Esito::AltraPostazione, QString(), std::move(scontro), {}};
            // The letterhead snapshot goes with the row it copies, or not at all.
            MultiAzienda snapshot(m_stato, m_errori, m_avvisi);
            // The snapshot must work on this same open database, before it is asked to save, so
            // that its writes belong to the transaction begun above.
            snapshot.usaArchivio(archivio);
            // A refusal becomes an exception, so that the commit is skipped and the text reaches
            // the operator as the reason.
            if (!snapshot.SalvaBackupConfigurazione())
                throw db::DbError(db::err::Generic, QStringLiteral("la copia dell'intestazione non è stata aggiornata."));
            // Read before the commit, so the next save compares with the row exactly as this one
            // wrote it, not with a change made elsewhere just afterwards. A failed read also stops
            // the commit.
            shared::RigheCaricate salvata = shared::RigheCaricate::leggi(archivio, selezioneRiga());
            scrittura.commit();
            return {Esito::Salvata, QString(), std::nullopt, std::move(salvata)};
        } catch (const db::DbError &e) {
            if (e.number() == db::err::FileNotFound)
                return {Esito::ArchivioMancante, messaggioArchivioMancante(), std::nullopt, {}};
            // Only a lock goes round again, after the notice and a pause. With a limit of 100, a
            // lock at try 99 is retried and one at try 100 falls through to NonSalvata.
            if (e.number() == db::err::Locked && tentativo < LimiteTentativi) {
                m_avvisi.occupato();
                shared::GestoreErrori::Attendi(shared::GestoreErrori::PausaTentativo);
                continue;
            }
            motivo = e.description();
        } catch (...) {
            motivo = shared::GestoreErrori::descrivi(std::current_exception()).second;
        }
        return {Esito::NonSalvata, QStringLiteral("Configurazione non salvata: ") + motivo, std::nullopt, {}};
    }
}

} // namespace vm::settings
