#include "documents/RigheRicordate.h"

namespace vm::documents {

bool RigheRicordate::stessoTesto(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    // Characters shared by two texts are never changed while both hold them: writing to either
    // gives it characters of its own first.
    return a.isEmpty() ? a.isNull() == b.isNull() : a.constData() == b.constData();
}

bool RigheRicordate::ugualeTesto(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

void RigheRicordate::impostazioni(const AliquoteIva::Tabella &aliquote, const QString &marca)
{
    if (aliquote == m_aliquote && ugualeTesto(marca, m_marca))
        return;
    m_righe.clear();
    m_aliquote = aliquote;
    m_marca = marca;
}

RigheRicordate::Riga *RigheRicordate::intatta(const std::vector<RigaFatt> &griglia, std::size_t r)
{
    if (r >= m_righe.size() || r >= griglia.size())
        return nullptr;
    Riga &ricordata = m_righe[r];
    for (std::size_t c = 0; c < ricordata.testi.size(); ++c)
        if (!stessoTesto(griglia[r][c], ricordata.testi[c]))
            return nullptr;
    return &ricordata;
}

RigheRicordate::Riga *RigheRicordate::stessaLetta(std::size_t r, std::int64_t chiave, std::span<const vm::db::Value> letti)
{
    if (r >= m_righe.size())
        return nullptr;
    Riga &ricordata = m_righe[r];
    if (ricordata.chiave != chiave || ricordata.letti.size() != letti.size())
        return nullptr;
    for (std::size_t c = 0; c < letti.size(); ++c)
        if (!(ricordata.letti[c] == letti[c]))
            return nullptr;
    return &ricordata;
}

bool RigheRicordate::riprendi(RigaFatt &riga, const Riga &ricordata)
{
    for (std::size_t c = 0; c < riga.size(); ++c)
        if (!ugualeTesto(riga[c], ricordata.testi[c]))
            return false;
    riga = ricordata.testi;
    return true;
}

} // namespace vm::documents
