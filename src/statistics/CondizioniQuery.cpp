/*
 * Collects condition texts and their values in two parallel lists, which must grow together so
 * that each "?" meets its own value.
 */
#include "statistics/CondizioniQuery.h"

namespace vm::statistics {

void CondizioniQuery::aggiungi(const QString &testo, std::initializer_list<vm::db::Value> valori)
{
    m_testi << testo;
    m_valori.insert(m_valori.end(), valori);
}

void CondizioniQuery::aggiungi(const CondizioniQuery &altre)
{
    m_testi << altre.m_testi;
    m_valori.insert(m_valori.end(), altre.m_valori.begin(), altre.m_valori.end());
}

void CondizioniQuery::inElenco(const QString &campo, const QStringList &elenco)
{
    QStringList segni;
    for (const QString &voce : elenco) {
        segni << QStringLiteral("?");
        m_valori.emplace_back(voce);
    }
    // Field "g.Provincia" with two texts gives "g.Provincia IN (?, ?)". Callers pass at least one
    // text, as an empty list would give "IN ()".
    m_testi << campo + QStringLiteral(" IN (") + segni.join(QStringLiteral(", ")) + u')';
}

QString CondizioniQuery::where() const
{
    return m_testi.isEmpty() ? QString() : QStringLiteral(" WHERE ") + testo();
}

QString CondizioniQuery::testo() const
{
    return m_testi.join(QStringLiteral(" AND "));
}

} // namespace vm::statistics
