#include "settings/RipristinoBackup.h"

#include "settings/PuliziaBackup.h"

#include "core/Paths.h"
#include "db/DbError.h"
#include "shared/Conversioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vm::settings {

using vm::db::ArchiveFile;

namespace {

// The day of a "dd/mm/yyyy" text, for sorting; the empty text sorts last.
QString chiave(const QString &data)
{
    return data.isEmpty() ? QString() : data.mid(6, 4) + data.mid(3, 2) + data.left(2);
}

// A step's share of the whole work, so that one bar goes from start to end.
vm::db::ArchiveFile::Progress parte(const ArchiveFile::Progress &tutto, int passo, int passi)
{
    if (!tutto)
        return {};
    return [tutto, passo, passi](qint64 fatto, qint64 totale) {
        const double quota = totale > 0 ? double(fatto) / double(totale) : 1.0;
        tutto(qint64((passo + quota) * 1000 / passi), 1000);
    };
}

} // namespace

QString RipristinoBackup::dataDi(const QString &nome)
{
    // Six digits as the backups are named, with the year of the 2000s as the clean-up reads it.
    if (const auto giorno = PuliziaBackup::giornoBackup(nome.left(6) + QStringLiteral(".mdb")))
        return giorno->toDateText();
    QString testo = nome.left(6);
    return shared::NormalizzaDataSilenziosa(testo);
}

std::optional<QList<RipristinoBackup::Voce>> RipristinoBackup::elenco(const QString &cartella)
{
    const QDir dir(cartella);
    if (cartella.isEmpty() || !dir.exists() || dir.entryList(QDir::Files).isEmpty())
        return std::nullopt;
    QList<Voce> voci;
    for (const QString &nome : dir.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name))
        voci.append({nome, dataDi(nome)});
    std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) {
        if (a.data.isEmpty() != b.data.isEmpty())
            return b.data.isEmpty();
        return chiave(a.data) > chiave(b.data);
    });
    if (voci.size() > MassimoElenco)
        voci.resize(MassimoElenco);
    return voci;
}

QString RipristinoBackup::copiaDiSicurezza(const QString &cartellaProgramma)
{
    return core::Paths::join(cartellaProgramma, QStringLiteral("copia.mdb"));
}

void RipristinoBackup::ripristina(const QString &backup, const QString &archivio, const QString &cartellaProgramma,
                                  const ArchiveFile::Progress &progresso)
{
    if (!QFileInfo(backup).isFile())
        throw vm::db::DbError(vm::db::err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(backup));
    if (!ArchiveFile::isSound(backup))
        throw vm::db::DbError(vm::db::err::NotADatabase,
                              QStringLiteral("Il file '%1' non è un archivio integro: ripristino non effettuato.").arg(backup));
    // From the test that no program has the archive open to the rename of the backup over it,
    // none opens it: one that did would go on writing to the file replaced.
    const ArchiveFile::Exclusive esclusivo(archivio);
    const QString copia = copiaDiSicurezza(cartellaProgramma);
    // What a restore killed before its renames left beside the archive and the safety copy goes.
    PuliziaBackup::rimuoviLavoriInterrotti(QFileInfo(archivio).absolutePath());
    PuliziaBackup::rimuoviLavoriInterrotti(cartellaProgramma);
    const QString nuovo = PuliziaBackup::nomeLavoro(archivio);
    const QString copiaNuova = PuliziaBackup::nomeLavoro(copia);
    QFile::remove(nuovo);
    QFile::remove(copiaNuova);
    try {
        ArchiveFile::copyBytes(backup, nuovo, parte(progresso, 0, 3));
        if (!ArchiveFile::opensAsArchive(nuovo))
            throw vm::db::DbError(vm::db::err::NotADatabase, QStringLiteral("La copia del backup non si apre come archivio."));
        if (QFileInfo(archivio).isFile()) {
            // The archive in use, kept as it stands; one that no longer opens, byte for byte.
            try {
                ArchiveFile::snapshot(archivio, copiaNuova, parte(progresso, 1, 3));
            } catch (const vm::db::DbError &e) {
                if (e.number() == vm::db::err::Locked)
                    throw;
                ArchiveFile::copyBytes(archivio, copiaNuova, parte(progresso, 1, 3));
            }
            ArchiveFile::replace(copiaNuova, copia);
        }
        ArchiveFile::replace(nuovo, archivio);
        if (progresso)
            progresso(1000, 1000);
    } catch (...) {
        QFile::remove(nuovo);
        QFile::remove(copiaNuova);
        throw;
    }
}

} // namespace vm::settings
