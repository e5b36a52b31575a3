#include "documents/RigheRicordate.h"

#include <algorithm>
#include <cstring>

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
    dimentica();
    m_aliquote = aliquote;
    m_marca = marca;
}

void RigheRicordate::dimentica()
{
    sciogli();
    m_righe.clear();
    m_lette = shared::RigheCaricate();
    m_colonne.clear();
    m_momento = {};
    m_comeArchiviate = false;
}

void RigheRicordate::inLettura(std::size_t n, const vm::db::ArchiveStamp &momento)
{
    // The lines found at the operation's start stay where they are only while none is added or dropped.
    if (n != m_righe.size())
        sciogli();
    // A stamp of no connection is no stamp: it tells nothing.
    m_comeArchiviate = momento.connection != 0 && momento == m_momento && !m_righe.empty();
    m_righe.resize(n);
}

void RigheRicordate::nuova(std::size_t r, std::int64_t chiave, std::span<const vm::db::Value> letti, const RigaFatt &testi, bool valida)
{
    riscritta(r);
    Riga &riga = m_righe[r];
    riga = Riga();
    riga.chiave = chiave;
    riga.letti = letti;
    riga.testi = testi;
    riga.valida = valida;
}

void RigheRicordate::letta(const shared::RigheCaricate &lette, const std::vector<int> &colonne, const vm::db::ArchiveStamp &momento)
{
    m_lette = lette;
    m_colonne = colonne;
    m_momento = momento;
    m_comeArchiviate = false;
}

void RigheRicordate::perColonne(const std::vector<int> &colonne)
{
    if (colonne != m_colonne)
        dimentica();
}

void RigheRicordate::fissa(const std::vector<RigaFatt> &griglia, const std::int32_t &attese)
{
    sciogli();
    m_intatte.resize(std::min(griglia.size(), m_righe.size()));
    for (std::size_t r = 0; r < m_intatte.size(); ++r)
        m_intatte[r] = intatta(griglia, r);
    m_fissata = griglia.data();
    m_attese = &attese;
    m_atteseAllInizio = attese;
}

void RigheRicordate::sciogli()
{
    m_fissata = nullptr;
    m_intatte.clear();
    m_attese = nullptr;
}

void RigheRicordate::riscritta(std::size_t r)
{
    if (r < m_intatte.size())
        m_intatte[r] = nullptr;
}

RigheRicordate::Riga *RigheRicordate::intatta(const std::vector<RigaFatt> &griglia, std::size_t r)
{
    if (r >= m_righe.size() || r >= griglia.size())
        return nullptr;
    if (m_fissata && m_attese && *m_attese != m_atteseAllInizio)
        sciogli();
    if (m_fissata && griglia.data() == m_fissata && r < m_intatte.size())
        return m_intatte[r];
    Riga &ricordata = m_righe[r];
    // Cells that hold the remembered texts themselves are those texts to the byte (where their
    // characters lie, how many): one comparison of the whole line answers for a line left alone.
    static_assert(sizeof(RigaFatt) == NumeroColonne * sizeof(QString) && sizeof(QString) == 3 * sizeof(void *));
    if (std::memcmp(static_cast<const void *>(griglia[r].data()), static_cast<const void *>(ricordata.testi.data()), sizeof(RigaFatt)) == 0)
        return &ricordata;
    for (std::size_t c = 0; c < ricordata.testi.size(); ++c)
        if (!stessoTesto(griglia[r][c], ricordata.testi[c]))
            return nullptr;
    return &ricordata;
}

RigheRicordate::Riga *RigheRicordate::stessaLetta(std::size_t r, std::int64_t chiave, std::span<const vm::db::Value> letti,
                                                  const std::vector<int> &colonne)
{
    if (r >= m_righe.size())
        return nullptr;
    Riga &ricordata = m_righe[r];
    if (ricordata.chiave != chiave || ricordata.letti.size() != letti.size())
        return nullptr;
    if (ricordata.letti.data() == letti.data() || m_comeArchiviate)
        return &ricordata; // one reading's values, or a reading of the same moment
    for (const int c : colonne)
        if (c >= 0 && !ricordata.letti[std::size_t(c)].sameAs(letti[std::size_t(c)]))
            return nullptr;
    return &ricordata;
}

bool RigheRicordate::righeTipizzate(const QList<std::int64_t> &chiavi, const shared::RigheCaricate &lette,
                                    const std::function<shared::RigaRecord(std::int64_t)> &tipizza, QList<shared::RigaRecord> &righe)
{
    // Beyond this many lines without one, the typed rows are made together.
    constexpr std::size_t kDaFare = 16;
    // Every line remembered holds its row's values in the reading the load closed with.
    if (std::size_t(chiavi.size()) != m_righe.size() || !m_lette.stessaLettura(lette))
        return false;
    std::size_t daFare = 0;
    QList<shared::RigaRecord> fatte;
    fatte.reserve(chiavi.size());
    for (std::size_t r = 0; r < m_righe.size(); ++r) {
        Riga &riga = m_righe[r];
        if (riga.chiave != chiavi[qsizetype(r)])
            return false;
        if (!riga.tipizzata.tabella() || riga.tipizzata.chiave() != riga.chiave) {
            if (++daFare > kDaFare)
                return false;
            riga.tipizzata = tipizza(riga.chiave);
        }
        fatte << riga.tipizzata;
    }
    righe = std::move(fatte);
    return true;
}

void RigheRicordate::tipizzate(const QList<shared::RigaRecord> &righe, const shared::RigheCaricate &lette)
{
    if (!m_lette.stessaLettura(lette))
        return;
    for (std::size_t r = 0; r < m_righe.size() && r < std::size_t(righe.size()); ++r)
        if (m_righe[r].chiave == righe[qsizetype(r)].chiave())
            m_righe[r].tipizzata = righe[qsizetype(r)];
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
