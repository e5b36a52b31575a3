/*
 * Holds each grid line in one of two states: with texts of its own, or as the number of a line in
 * the shared m_fonte, read on demand. Reads go to whichever state the line is in, and the first
 * write of a differing text moves the whole line to its own texts through tieniTesti. All lines
 * still standing for a loaded one refer to the same m_fonte, so aggiungiDa settles the earlier
 * lines before it takes another.
 */
#include "bookings/RigheTesto.h"

#include <algorithm>
#include <utility>

namespace vm::bookings {

QString RigheTesto::cella(int riga, int colonna) const
{
    if (riga < 0 || riga >= righe() || colonna < 0 || colonna >= m_colonne)
        return QString();
    // A line with its own texts holds exactly m_colonne of them, because inserisci cuts or pads
    // and tieniTesti copies every column, so the checked column is also a valid index into testi.
    const Linea &linea = m_righe[size_t(riga)];
    return linea.daFonte >= 0 ? m_fonte->cella(linea.daFonte, colonna) : linea.testi.at(colonna);
}

void RigheTesto::tieniTesti(Linea &linea) const
{
    if (linea.daFonte < 0)
        return;
    QStringList testi;
    testi.reserve(m_colonne);
    for (int c = 0; c < m_colonne; ++c)
        testi << m_fonte->cella(linea.daFonte, c);
    // daFonte is cleared only after the last read, since the loop needs it to find the texts.
    linea.testi = std::move(testi);
    linea.daFonte = -1;
}

void RigheTesto::setCella(int riga, int colonna, const QString &testo)
{
    if (riga < 0 || riga >= righe() || colonna < 0 || colonna >= m_colonne)
        return;
    Linea &linea = m_righe[size_t(riga)];
    // The text a line as loaded already shows leaves it as loaded.
    if (linea.daFonte >= 0 && m_fonte->cella(linea.daFonte, colonna) == testo)
        return;
    // All columns are taken over before one is replaced: writing column 1 of a three-column loaded
    // line also fixes columns 0 and 2, and from then on chiaveLetta gives 0 for it.
    tieniTesti(linea);
    linea.testi[colonna] = testo;
}

QStringList RigheTesto::riga(int riga) const
{
    if (riga < 0 || riga >= righe())
        return QStringList(m_colonne, QString());
    // Works on a copy, so reading a whole line leaves the stored one tied to its fonte, with its
    // key and stored values still available.
    Linea linea = m_righe[size_t(riga)];
    tieniTesti(linea);
    return linea.testi;
}

void RigheTesto::inserisci(int posizione, const QStringList &valori)
{
    // With three columns, five values lose the last two and one value gains two empty cells.
    QStringList nuova = valori.mid(0, m_colonne);
    while (nuova.size() < m_colonne)
        nuova << QString();
    posizione = std::clamp(posizione, 0, righe());
    m_righe.insert(m_righe.begin() + posizione, Linea{std::move(nuova)});
}

void RigheTesto::inserisci(int posizione, QStringList &&valori)
{
    // Only a list of exactly m_colonne texts can be moved in as it is; another size goes through
    // the copying overload, which cuts or pads it.
    if (valori.size() != m_colonne) {
        inserisci(posizione, std::as_const(valori));
        return;
    }
    posizione = std::clamp(posizione, 0, righe());
    m_righe.insert(m_righe.begin() + posizione, Linea{std::move(valori)});
}

void RigheTesto::aggiungiDa(std::shared_ptr<const Fonte> fonte, int quante)
{
    if (fonte != m_fonte) {
        // One fonte at a time: the lines of another keep their texts from here on.
        for (Linea &linea : m_righe)
            tieniTesti(linea);
        m_fonte = std::move(fonte);
    }
    m_righe.reserve(m_righe.size() + size_t(std::max(quante, 0)));
    // Numbering starts from 0 on each call, so a second call with the same fonte appends the same
    // lines again. A quante of zero or less adds none.
    for (int i = 0; i < quante; ++i)
        m_righe.push_back(Linea{{}, i});
}

void RigheTesto::rimuovi(int riga)
{
    if (riga >= 0 && riga < righe())
        m_righe.erase(m_righe.begin() + riga);
}

void RigheTesto::rinumera(int colonna)
{
    // Going through setCella lets a loaded line that already shows its right number stay as
    // loaded, while one whose number changes keeps its own texts and loses its key.
    for (int r = 0; r < righe(); ++r)
        setCella(r, colonna, QString::number(r + 1));
}

std::int64_t RigheTesto::chiaveLetta(int r) const
{
    if (r < 0 || r >= righe() || m_righe[size_t(r)].daFonte < 0)
        return 0;
    return m_fonte->chiave(m_righe[size_t(r)].daFonte);
}

std::optional<vm::db::Value> RigheTesto::valoreLetto(int r, int colonna) const
{
    if (r < 0 || r >= righe() || m_righe[size_t(r)].daFonte < 0 || colonna < 0 || colonna >= m_colonne)
        return std::nullopt;
    return m_fonte->valore(m_righe[size_t(r)].daFonte, colonna);
}

bool RigheTesto::stessaRiga(int r, const RigheTesto &altra, int rAltra) const
{
    if (r >= 0 && r < righe() && rAltra >= 0 && rAltra < altra.righe()) {
        const Linea &mia = m_righe[size_t(r)];
        const Linea &sua = altra.m_righe[size_t(rAltra)];
        if (mia.daFonte >= 0 && mia.daFonte == sua.daFonte && m_fonte == altra.m_fonte)
            return true;
        if (mia.daFonte < 0 && sua.daFonte < 0)
            return mia.testi == sua.testi;
    }
    // Reached when one line is loaded and the other is not, when the loaded lines differ in number
    // or fonte, or when a row is out of range; the last reads as all empty cells.
    return riga(r) == altra.riga(rAltra);
}

bool RigheTesto::operator==(const RigheTesto &altra) const
{
    if (m_colonne != altra.m_colonne || righe() != altra.righe())
        return false;
    for (int r = 0; r < righe(); ++r)
        if (!stessaRiga(r, altra, r))
            return false;
    return true;
}

} // namespace vm::bookings
