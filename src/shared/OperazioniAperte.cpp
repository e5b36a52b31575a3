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

struct Aperta {
    QString archivio;
    Profondita profondita;
};

// The program has one user-interface thread; each thread keeps its own.
thread_local std::vector<Aperta> aperte;
thread_local int attese = 0;

Profondita adesso()
{
    return {QThread::currentThread()->loopLevel(), attese};
}

// The same file, however it was named.
QString chiave(const QString &percorso)
{
    const QFileInfo info(percorso);
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

} // namespace

OperazioniAperte::Operazione::Operazione(const QString &percorso)
{
    aperte.push_back({chiave(percorso), adesso()});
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
    const QString archivio = chiave(percorso);
    for (auto it = aperte.crbegin(); it != aperte.crend(); ++it) {
        if (it->archivio == archivio)
            return it->profondita == adesso();
    }
    return attese == 0;
}

} // namespace vm::shared
