#include "shared/OperazioniAperte.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <vector>

namespace vm::shared {

namespace {

struct Profondita {
    int loop = 0;   // nested event loops of the thread (modal boxes, waits)
    int attese = 0; // waits of the error routine under way

    bool operator==(const Profondita &) const = default;
};

// The same file, however it was named.
QString chiave(const QString &percorso)
{
    const QFileInfo info(percorso);
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

// An open operation's archive as it was named, and as the file it names, asked of the file
// system only when another name has to be compared with it.
struct Aperta {
    QString percorso;
    Profondita profondita;
    mutable QString archivio;

    bool stesso(const QString &altro, QString &altroArchivio) const
    {
        if (altro == percorso)
            return true; // one name, one file
        if (archivio.isEmpty())
            archivio = chiave(percorso);
        if (altroArchivio.isEmpty())
            altroArchivio = chiave(altro);
        return archivio == altroArchivio;
    }
};

// The program has one user-interface thread; each thread keeps its own.
thread_local std::vector<Aperta> aperte;
thread_local int attese = 0;

Profondita adesso()
{
    return {QThread::currentThread()->loopLevel(), attese};
}

} // namespace

OperazioniAperte::Operazione::Operazione(const QString &percorso)
{
    aperte.push_back({percorso, adesso(), QString()});
}

OperazioniAperte::Operazione::~Operazione()
{
    aperte.pop_back();
}

OperazioniAperte::Attesa::Attesa()
{
    ++attese;
}

OperazioniAperte::Attesa::~Attesa()
{
    --attese;
}

bool OperazioniAperte::inCorso()
{
    return !aperte.empty();
}

bool OperazioniAperte::parteDellAperta(const QString &percorso)
{
    QString archivio;
    for (auto it = aperte.crbegin(); it != aperte.crend(); ++it) {
        if (it->stesso(percorso, archivio))
            return it->profondita == adesso();
    }
    return attese == 0;
}

} // namespace vm::shared
