#pragma once

#include <QString>

#include <stdexcept>

namespace vm::shared {

// A run-time failure of the program's own code, numbered as the old run time numbered it, so
// that the shared error routine sees it like a failure of the archive.
class ErroreEsecuzione : public std::runtime_error
{
public:
    static constexpr int ChiamataNonValida = 5;
    static constexpr int Overflow = 6;
    static constexpr int TipoNonCorrispondente = 13;
    static constexpr int FileNonTrovato = 53;
    static constexpr int ErroreAccessoPercorso = 75;
    static constexpr int UsoNonValidoDiNull = 94;

    ErroreEsecuzione(int numero, const QString &descrizione)
        : std::runtime_error(descrizione.toStdString()), m_numero(numero), m_descrizione(descrizione)
    {
    }

    int numero() const { return m_numero; }
    const QString &descrizione() const { return m_descrizione; }

private:
    int m_numero;
    QString m_descrizione;
};

} // namespace vm::shared
