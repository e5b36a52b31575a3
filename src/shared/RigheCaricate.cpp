#include "shared/RigheCaricate.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QSet>

#include <algorithm>

namespace vm::shared {

RigheCaricate RigheCaricate::leggi(const vm::db::Database &db, const Selezione &selezione)
{
    RigheCaricate lette;
    lette.m_selezione = selezione;
    lette.m_letta = true;
    QString sql = QStringLiteral("SELECT * FROM ") + selezione.tabella;
    if (!selezione.condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + selezione.condizione;
    vm::db::Recordset rs = db.openRecordset(sql, selezione.parametri);
    lette.m_colonne = rs.fieldNames();
    const int chiave = selezione.chiave.isEmpty() ? -1 : rs.fieldIndex(selezione.chiave);
    const int colonne = rs.fieldCount();
    std::vector<Righe::Riga> righeLette;
    righeLette.reserve(size_t(std::max(rs.recordCount(), 0)));
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<vm::db::Value> valori;
        valori.reserve(size_t(colonne));
        for (int c = 0; c < colonne; ++c)
            valori.push_back(rs.value(c));
        const std::int64_t k = chiave < 0 ? 1 : valori[size_t(chiave)].toLong();
        righeLette.emplace_back(k, std::move(valori));
    }
    auto righe = std::make_shared<Righe>();
    righe->ordina(std::move(righeLette));
    lette.m_righe = std::move(righe);
    return lette;
}

RigheCaricate::Righe::const_iterator RigheCaricate::Righe::find(std::int64_t chiave) const
{
    const auto dove = std::lower_bound(m_righe.begin(), m_righe.end(), chiave, [](const Riga &r, std::int64_t k) { return r.first < k; });
    return dove != m_righe.end() && dove->first == chiave ? dove : m_righe.end();
}

RigheCaricate::Righe::iterator RigheCaricate::Righe::posto(std::int64_t chiave)
{
    return std::lower_bound(m_righe.begin(), m_righe.end(), chiave, [](const Riga &r, std::int64_t k) { return r.first < k; });
}

std::vector<vm::db::Value> &RigheCaricate::Righe::operator[](std::int64_t chiave)
{
    auto dove = posto(chiave);
    if (dove == m_righe.end() || dove->first != chiave)
        dove = m_righe.insert(dove, Riga{chiave, {}});
    return dove->second;
}

void RigheCaricate::Righe::erase(std::int64_t chiave)
{
    const auto dove = posto(chiave);
    if (dove != m_righe.end() && dove->first == chiave)
        m_righe.erase(dove);
}

void RigheCaricate::Righe::ordina(std::vector<Riga> &&lette)
{
    const auto perChiave = [](const Riga &a, const Riga &b) { return a.first < b.first; };
    if (!std::is_sorted(lette.begin(), lette.end(), perChiave))
        std::stable_sort(lette.begin(), lette.end(), perChiave);
    // Of the rows read with one key (a table keyed by a text), the last.
    for (size_t i = 0; i < lette.size(); ++i)
        if (m_righe.empty() || m_righe.back().first != lette[i].first)
            m_righe.push_back(std::move(lette[i]));
        else
            m_righe.back() = std::move(lette[i]);
}

const RigheCaricate::Righe &RigheCaricate::righe() const
{
    static const Righe nessuna;
    return m_righe ? *m_righe : nessuna;
}

RigheCaricate::Righe &RigheCaricate::righeDaCambiare()
{
    if (!m_righe || m_righe.use_count() > 1)
        m_righe = std::make_shared<Righe>(righe());
    return *m_righe; // held by this reading alone from here on
}

RigheCaricate RigheCaricate::rileggi(const vm::db::Database &db) const
{
    return leggi(db, m_selezione);
}

RigheCaricate RigheCaricate::riga(std::int64_t chiave) const
{
    RigheCaricate una;
    const auto trovata = righe().find(chiave);
    if (trovata == righe().end())
        return una;
    if (m_selezione.chiave.isEmpty())
        return *this; // one row already
    una.m_selezione = {m_selezione.tabella, m_selezione.chiave + QStringLiteral(" = ?"), {chiave}, m_selezione.chiave};
    una.m_letta = true;
    una.m_colonne = m_colonne;
    una.righeDaCambiare()[chiave] = trovata->second;
    return una;
}

QList<std::int64_t> RigheCaricate::chiavi() const
{
    QList<std::int64_t> chiavi;
    chiavi.reserve(qsizetype(righe().size()));
    for (const auto &[chiave, valori] : righe())
        chiavi << chiave;
    return chiavi;
}

int RigheCaricate::colonna(const QString &nome) const
{
    // Most names are spelt as the archive gives them: those first, without folding letter case.
    for (int c = 0; c < m_colonne.size(); ++c)
        if (m_colonne[c] == nome)
            return c;
    for (int c = 0; c < m_colonne.size(); ++c)
        if (m_colonne[c].compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

vm::db::Value RigheCaricate::valore(std::int64_t chiave, const QString &nome) const
{
    const auto riga = righe().find(chiave);
    const int c = colonna(nome);
    if (riga == righe().end() || c < 0)
        return {};
    return riga->second[size_t(c)];
}

std::vector<std::vector<vm::db::Value>> RigheCaricate::valori(const QStringList &colonne) const
{
    std::vector<int> indici;
    indici.reserve(size_t(colonne.size()));
    for (const QString &nome : colonne)
        indici.push_back(colonna(nome));
    std::vector<std::vector<vm::db::Value>> tutte;
    tutte.reserve(righe().size());
    for (const auto &[chiave, valori] : righe()) {
        std::vector<vm::db::Value> riga;
        riga.reserve(indici.size());
        for (const int c : indici)
            riga.push_back(c < 0 ? vm::db::Value() : valori[size_t(c)]);
        tutte.push_back(std::move(riga));
    }
    return tutte;
}

std::vector<int> RigheCaricate::posizioni(const QStringList &nomi) const
{
    std::vector<int> dove;
    dove.reserve(size_t(nomi.size()));
    for (const QString &nome : nomi)
        dove.push_back(colonna(nome));
    return dove;
}

const std::vector<vm::db::Value> *RigheCaricate::valoriRiga(std::int64_t chiave) const
{
    const auto trovata = righe().find(chiave);
    return trovata == righe().end() ? nullptr : &trovata->second;
}

void RigheCaricate::sostituisci(const RigheCaricate &altra, const QList<std::int64_t> &via)
{
    Righe &mie = righeDaCambiare();
    for (const std::int64_t chiave : via)
        if (!altra.contiene(chiave))
            mie.erase(chiave);
    const std::vector<int> dove = altra.posizioni(m_colonne);
    for (const auto &[chiave, valori] : altra.righe()) {
        std::vector<vm::db::Value> riga(size_t(m_colonne.size()));
        for (size_t c = 0; c < dove.size(); ++c)
            if (dove[c] >= 0)
                riga[c] = valori[size_t(dove[c])];
        mie[chiave] = std::move(riga);
    }
}

std::vector<int> RigheCaricate::confrontate(const RigheCaricate &ora, const QStringList &colonne, bool solo) const
{
    // A name that is no column of the rows read is an error at once, never a column left out of the comparison.
    if (!m_colonne.isEmpty())
        for (const QString &nome : colonne)
            if (colonna(nome) < 0)
                throw vm::db::DbError(vm::db::err::ItemNotFound,
                                      QStringLiteral("Elemento '%1' non trovato in questo insieme (%2).").arg(nome, m_selezione.tabella));
    std::vector<int> dove(size_t(m_colonne.size()), -1);
    const bool stesseColonne = m_colonne == ora.m_colonne; // the table as it was: each column where it was
    // Names spelt as the archive gives them are found at once; the others folding letter case.
    const QSet<QString> esatti(colonne.cbegin(), colonne.cend());
    const auto nominata = [&](const QString &nome) { return esatti.contains(nome) || colonne.contains(nome, Qt::CaseInsensitive); };
    for (int c = 0; c < m_colonne.size(); ++c)
        if (nominata(m_colonne[c]) == solo)
            dove[size_t(c)] = stesseColonne ? c : ora.colonna(m_colonne[c]); // a column added to the table meanwhile is no change
    return dove;
}

RigheCaricate::Stato RigheCaricate::confronta(const RigheCaricate &ora, std::int64_t chiave, const std::vector<int> &confrontate) const
{
    const auto prima = righe().find(chiave);
    if (prima == righe().end())
        return Stato::Invariata;
    const auto adesso = ora.righe().find(chiave);
    if (adesso == ora.righe().end())
        return Stato::Cancellata;
    for (size_t c = 0; c < confrontate.size(); ++c)
        if (confrontate[c] >= 0 && !(prima->second[c] == adesso->second[size_t(confrontate[c])]))
            return Stato::Modificata;
    return Stato::Invariata;
}

RigheCaricate::Stato RigheCaricate::stato(const RigheCaricate &ora, std::int64_t chiave, const QStringList &esclusa) const
{
    return confronta(ora, chiave, confrontate(ora, esclusa, false));
}

RigheCaricate::Stato RigheCaricate::statoSu(const RigheCaricate &ora, std::int64_t chiave, const QStringList &solo) const
{
    return confronta(ora, chiave, confrontate(ora, solo, true));
}

bool RigheCaricate::cambiata(const RigheCaricate &ora, std::int64_t chiave, const QString &colonna) const
{
    return contiene(chiave) && statoSu(ora, chiave, {colonna}) != Stato::Invariata;
}

RigheCaricate::Differenza RigheCaricate::primaDifferenza(const RigheCaricate &ora, const QStringList &esclusa) const
{
    const std::vector<int> dove = confrontate(ora, esclusa, false);
    for (const auto &[chiave, valori] : righe()) {
        const Stato s = confronta(ora, chiave, dove);
        if (s != Stato::Invariata)
            return {s, chiave};
    }
    return {};
}

QList<std::int64_t> RigheCaricate::aggiunte(const RigheCaricate &ora) const
{
    QList<std::int64_t> nuove;
    for (const auto &[chiave, valori] : ora.righe())
        if (!contiene(chiave))
            nuove << chiave;
    return nuove;
}

} // namespace vm::shared
