/*
 * Finds out whether a folder can be listed by really opening it, and sorts the errno of a failure
 * into the few numbers the header defines.
 */
#include "shared/LetturaCartella.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>

namespace vm::shared::LetturaCartella {

int errore(const QString &cartella)
{
    if (cartella.isEmpty())
        return PercorsoNonTrovato;
    // errno is read straight after the failed call, before another call can change it.
    DIR *dir = ::opendir(QFile::encodeName(cartella).constData());
    if (!dir)
        return erroreDiSistema(errno);
    ::closedir(dir);
    return Leggibile;
}

int erroreDiSistema(int errnoValue)
{
    switch (errnoValue) {
    case 0: return Leggibile;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return PercorsoNonTrovato;
    // A network share (or a removable device) that does not answer.
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ENOTCONN:
    case ECONNREFUSED:
    case ECONNRESET:
    case ECONNABORTED:
    case ETIMEDOUT:
    case ESTALE:
    case ECOMM:
    case EREMOTEIO:
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
    case EIO: return PerifericaNonDisponibile;
    // Falls here for EACCES, for instance: the folder may exist, but it cannot be opened.
    default: return ErroreDiAccesso;
    }
}

} // namespace vm::shared::LetturaCartella
