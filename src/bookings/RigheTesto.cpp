#include "bookings/RigheTesto.h"

#include <algorithm>
#include <utility>

namespace vm::bookings {

QString RigheTesto::cella(int riga, int colonna) const
{
    if (riga < 0 || riga >= righe() || colonna < 0 || colonna >= m_colonne)
        return QString();
    return m_righe[size_t(riga)].at(colonna);
}

void RigheTesto::setCella(int riga, int colonna, const QString &testo)
{
    if (riga < 0 || riga >= righe() || colonna < 0 || colonna >= m_colonne)
        return;
    m_righe[size_t(riga)][colonna] = testo;
}

QStringList RigheTesto::riga(int riga) const
{
    if (riga < 0 || riga >= righe())
        return QStringList(m_colonne, QString());
    return m_righe[size_t(riga)];
}

void RigheTesto::inserisci(int posizione, const QStringList &valori)
{
    QStringList nuova = valori.mid(0, m_colonne);
    while (nuova.size() < m_colonne)
        nuova << QString();
    posizione = std::clamp(posizione, 0, righe());
    m_righe.insert(m_righe.begin() + posizione, std::move(nuova));
}

void RigheTesto::inserisci(int posizione, QStringList &&valori)
{
    if (valori.size() != m_colonne) {
        inserisci(posizione, std::as_const(valori));
        return;
    }
    posizione = std::clamp(posizione, 0, righe());
    m_righe.insert(m_righe.begin() + posizione, std::move(valori));
}

void RigheTesto::rimuovi(int riga)
{
    if (riga >= 0 && riga < righe())
        m_righe.erase(m_righe.begin() + riga);
}

void RigheTesto::rinumera(int colonna)
{
    for (int r = 0; r < righe(); ++r)
        setCella(r, colonna, QString::number(r + 1));
}

} // namespace vm::bookings
