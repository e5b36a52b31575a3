// The police file of the marked guests: composed inside the stamps' write, its records written
// under a working name, the stamps committed with the file's mark, then the file given its name.
#include "authorities/InvioTelematico.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/ComposizioneInvio.h"
#include "authorities/FileSchedeInCorso.h"
#include "authorities/SchedaNotifica.h"

#include "shared/GestoreErrori.h"

#include "core/Cp1252.h"
#include "core/Paths.h"
#include "db/Database.h"

#include <QFileInfo>

#include <memory>

namespace vm::authorities {

QStringList InvioTelematico::Recupera(const vm::db::Database &db, const QString &cartella) const
{
    // Most of the time there is nothing to end: the archive is not written then.
    if (!m_errori.value([&] { return FileSchedeInCorso::daRecuperare(db, cartella); }, true))
        return {};
    QStringList nominati;
    m_errori.write(db, QString::fromUtf8(RecuperoNonEseguito), [&] { nominati = FileSchedeInCorso::recupera(db, cartella); });
    return nominati;
}

InvioTelematico::Risultato InvioTelematico::CreaFile(const vm::db::Database &db, const QString &cartella,
                                                     const QList<SchedaOspite> &marcate, const vm::DateTime &adesso,
                                                     const OsservatorePassi &osservatore) const
{
    return CreaFile(db, cartella, marcate, adesso, adesso, osservatore);
}

InvioTelematico::Risultato InvioTelematico::CreaFile(const vm::db::Database &db, const QString &cartella,
                                                     const QList<SchedaOspite> &marcate, const vm::DateTime &adesso,
                                                     const vm::DateTime &giornoElenco, const OsservatorePassi &osservatore) const
{
    Risultato r;
    if (marcate.isEmpty())
        return r;
    r.percorso = vm::core::Paths::join(cartella, SchedaNotifica::nomeFile(adesso.day(), adesso.month(), adesso.year()));
    const auto passo = [&osservatore](Passo p) {
        if (osservatore)
            osservatore(p);
    };
    r.recuperati = Recupera(db, cartella);

    CodiciPolizia codici;
    if (!m_errori.step([&] {
            codici = CodiciPolizia();
            SchedaNotifica::leggiCodici(codici, db, marcate);
        })) {
        r.esito = Esito::CodiciNonLetti;
        return r;
    }

    // A working file carries the sign of its archive, whose mark is given once, in a write of its
    // own: another archive's recovery then leaves the file alone.
    QString archivio = m_errori.value([&] { return FileSchedeInCorso::archivio(db); }, QString());
    if (archivio.isEmpty()) {
        if (!m_errori.write(db, QString::fromUtf8(TimbriNonEseguiti), [&] {
                FileSchedeInCorso::segnaArchivio(db);
                archivio = FileSchedeInCorso::archivio(db);
            })) {
            r.esito = Esito::TimbriNonScritti;
            return r;
        }
    }

    const vm::db::Value timbro = Timbro(adesso);
    ComposizioneInvio file;
    std::unique_ptr<FileSchedeInCorso> inCorso;
    QByteArray contenuto;
    bool fileNonScritto = false;
    // The working file of an attempt whose stamps were not committed holds guests still to send.
    const auto togliFile = [&inCorso] {
        if (inCorso)
            inCorso->togli();
        inCorso.reset();
    };
    const bool fatto = m_errori.write(db, QString::fromUtf8(TimbriNonEseguiti), [&] {
        togliFile();
        fileNonScritto = false;
        // Read again under the operation's lock: what another export stamped meanwhile stays out,
        // what another workstation changed is written as it stands now.
        file = ComposizioneInvio::componi(db, marcate, codici, adesso, giornoElenco);
        if (file.righe.isEmpty())
            return;
        QStringList records;
        records.reserve(file.righe.size());
        for (const SchedaOspite &o : file.righe)
            records << SchedaNotifica::PreparaRecordSchedaNotifica(o, codici);
        contenuto = vm::core::Cp1252::encode(SchedaNotifica::testoFile(records));
        inCorso = FileSchedeInCorso::crea(cartella, adesso, archivio);
        if (!inCorso) {
            fileNonScritto = true;
            return;
        }
        passo(Passo::FileCreato);
        if (!inCorso->scrivi(contenuto)) {
            togliFile();
            fileNonScritto = true;
            return;
        }
        passo(Passo::RecordScritti);
        ComposizioneInvio::timbra(db, file.righe, timbro);
        inCorso->segna(db);
        passo(Passo::TimbriScritti);
    });
    if (!fatto) {
        togliFile();
        r.esito = Esito::TimbriNonScritti;
        return r;
    }
    if (fileNonScritto) {
        r.esito = Esito::FileNonScritto;
        return r;
    }
    r.giaInviate = file.giaInviate;
    r.escluse = file.escluse;
    if (file.righe.isEmpty()) {
        r.esito = file.escluse.isEmpty() ? Esito::GiaInviate : Esito::Escluse;
        return r;
    }
    r.esito = Esito::Esportate;
    r.schede = int(file.righe.size());
    passo(Passo::TimbriConfermati);

    std::optional<QString> nome;
    m_errori.write(db, QString::fromUtf8(NomeNonDato), [&] { nome = inCorso->nomina(db); });
    // A recovery elsewhere, in the moment between the commit and this write, may have named it.
    if (!nome && !QFileInfo::exists(inCorso->percorso()))
        nome = FileSchedeInCorso::cerca(cartella, adesso, contenuto);
    r.nominato = nome.has_value();
    r.ulteriore = nome && *nome != r.percorso;
    r.percorso = nome.value_or(inCorso->percorso());
    return r;
}

} // namespace vm::authorities
