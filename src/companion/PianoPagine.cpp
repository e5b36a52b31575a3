/*
 * Works out how many body rows fit on each kind of page, how many pages a number of records takes,
 * and where rows and footer fall. The constructor computes the four row counts once, and the other
 * methods only read them. A caller gets the total from totalePagine, passes it to corpo for each
 * page, and hands that result to scostamentoRiga.
 */
#include "companion/PianoPagine.h"

#include <cmath>
#include <limits>

namespace vm::companion {

namespace {

// The whole part of a quotient of heights; 0 when there is no row height to divide by.
std::int32_t righeIn(double altezza, double riga)
{
    if (riga == 0)
        return 0;
    const double n = std::floor(altezza / riga);
    // Negated so that NaN is refused along with quotients too large for the cast.
    if (!(n > double(std::numeric_limits<std::int32_t>::min()) && n < double(std::numeric_limits<std::int32_t>::max())))
        return 0;
    return std::int32_t(n);
}

} // namespace

PianoPagine::PianoPagine(const Sezioni &s) : m_sezioni(s)
{
    // A section is free for rows only when the body may extend into it and it is not printed on
    // every page.
    const double piedeLibero = s.corpoFinePagina && !s.piePaginaOgniPagina ? s.piePagina : 0;
    const double testaLibera = s.corpoInizioPagina && !s.intestazioneOgniPagina ? s.intestazione : 0;
    m_righe.standard = righeIn(s.corpo, s.riga);
    m_righe.prima = righeIn(s.corpo + piedeLibero, s.riga);
    m_righe.pagina = righeIn(s.corpo + testaLibera + piedeLibero, s.riga);
    m_righe.ultima = righeIn(s.corpo + testaLibera, s.riga);
}

std::int32_t PianoPagine::totalePagine(std::int64_t record) const
{
    const Righe &r = m_righe;
    if (record <= r.standard)
        return 1;
    if (record <= std::int64_t(r.prima) + r.ultima)
        return 2;
    if (r.pagina <= 0)
        return 1;
    const std::int64_t resto = record - r.prima - r.ultima;
    // With header 40, body 200, footer 30, row 10 and both sections freed, the counts are 20, 23,
    // 27 and 24. For 100 records, 53 remain after the first and last page; they need two middle
    // pages, so the total is 4.
    const std::int64_t pagine = resto % r.pagina == 0 ? resto / r.pagina + 2 : resto / r.pagina + 3;
    return pagine > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max() : std::int32_t(pagine);
}

PianoPagine::Corpo PianoPagine::corpo(std::int32_t pagina, std::int32_t totale) const
{
    // The rows gained from the header's section, 4 in that example: row 0 then starts at 40 - 4 *
    // 10 = 0, the top of the header.
    const std::int32_t sale = m_sezioni.corpoInizioPagina ? m_righe.ultima - m_righe.standard : 0;
    if (totale <= 1)
        return {m_righe.standard, 0};
    if (pagina == 1)
        return {m_righe.prima, 0};
    if (pagina == totale)
        return {m_righe.ultima, sale};
    return {m_righe.pagina, sale};
}

double PianoPagine::scostamentoRiga(std::int32_t riga, const Corpo &corpo) const
{
    return m_sezioni.intestazione + double(riga - corpo.scostamento) * m_sezioni.riga;
}

double PianoPagine::scostamentoPiePagina() const
{
    return m_sezioni.intestazione + m_sezioni.corpo;
}

} // namespace vm::companion
