/*
 * Copies a file into a binary field and back, the odd-sized piece first both ways. Storing can
 * open and save the row itself or leave that to the caller; loading overwrites one fixed file, so
 * a second load replaces the first picture.
 */
#include "shared/CampiBinari.h"

#include "shared/ErroreEsecuzione.h"

#include "core/Paths.h"

#include <QCoreApplication>
#include <QFile>

namespace vm::shared {

QString FileDaSalvare(const QString &cartellaProgramma)
{
    return vm::core::Paths::join(cartellaProgramma, QStringLiteral("tmp.bin"));
}

QString FileLetto(const QString &cartellaProgramma)
{
    return vm::core::Paths::join(cartellaProgramma, QStringLiteral("img_temp.bin"));
}

void SalvaFileInCampo(vm::db::Recordset &rs, const QString &campo, const QString &percorso, const QString &modo)
{
    QFile file(percorso);
    // Opened before the row is touched, so a missing file throws with no edit begun.
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreEsecuzione(ErroreEsecuzione::FileNonTrovato, QStringLiteral("Impossibile trovare il file '%1'.").arg(percorso));
    const qint64 lunghezza = file.size();
    // 5000 bytes give resto 904 and pezzi 2. An empty file appends no piece.
    const qint64 resto = lunghezza % PezzoCampoBinario;
    const qint64 pezzi = lunghezza / PezzoCampoBinario;

    const bool nuovo = modo.compare(u"ADDNEW", Qt::CaseInsensitive) == 0;
    const bool modifica = modo.compare(u"EDIT", Qt::CaseInsensitive) == 0;
    if (nuovo)
        rs.addNew();
    else if (modifica)
        rs.edit();

    if (resto > 0)
        rs.appendChunk(campo, file.read(resto));
    for (qint64 i = 0; i < pezzi; ++i) {
        rs.appendChunk(campo, file.read(PezzoCampoBinario));
        // Event handlers run here with the row still unsaved, so they must not move or update rs.
        QCoreApplication::processEvents();
    }
    if (nuovo || modifica)
        rs.update();
}

QString LeggiFileDaCampo(vm::db::Recordset &rs, const QString &campo, const QString &cartellaProgramma)
{
    // Tested before the file is opened, so the previous picture file is not truncated when there
    // is no row.
    if (rs.eof())
        return QString();
    const QString percorso = FileLetto(cartellaProgramma);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroreEsecuzione(ErroreEsecuzione::ErroreAccessoPercorso,
                               QStringLiteral("Errore di accesso al percorso o al file '%1'.").arg(percorso));
    const qint64 dimensione = rs.fieldSize(campo);
    const qint64 resto = dimensione % PezzoCampoBinario;
    const qint64 pezzi = dimensione / PezzoCampoBinario;
    if (resto > 0)
        file.write(rs.getChunk(campo, 0, resto));
    for (qint64 i = 0; i < pezzi; ++i) {
        // Offsets continue after the odd piece: for 5000 bytes, 904 and then 2952.
        file.write(rs.getChunk(campo, resto + i * PezzoCampoBinario, PezzoCampoBinario));
        QCoreApplication::processEvents();
    }
    file.close();
    return percorso;
}

} // namespace vm::shared
