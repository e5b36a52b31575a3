#include "shared/RigheCaricate.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <new>

namespace vm::shared {

namespace {

// Makes the `n` places of a row not made yet, each from `valore(c)`; a failure leaves the places
// not made NULL.
template <typename F>
void facciRiga(vm::db::Value *riga, std::size_t n, F &&valore)
{
    std::size_t c = 0;
    try {
        for (; c < n; ++c)
            ::new (static_cast<void *>(riga + c)) vm::db::Value(valore(c));
    } catch (...) {
        std::uninitialized_value_construct_n(riga + c, n - c);
        throw;
    }
}

} // namespace

RigheCaricate RigheCaricate::leggi(const vm::db::Database &db, const Selezione &selezione)
{
    RigheCaricate lette;
    lette.m_selezione = selezione;
    lette.m_letta = true;
    QString sql = QStringLiteral("SELECT * FROM ") + selezione.tabella;
    if (!selezione.condizione.isEmpty())
        sql += QStringLiteral(" WHERE ") + selezione.condizione;
    vm::db::RowBlock blocco = db.readRows(sql, selezione.parametri);
    lette.m_colonne = std::move(blocco.names);
    const std::size_t colonne = std::size_t(lette.m_colonne.size());
    int chiave = -1;
    if (!selezione.chiave.isEmpty()) {
        chiave = int(lette.m_colonne.indexOf(selezione.chiave));
        if (chiave < 0)
            for (int c = 0; c < lette.m_colonne.size() && chiave < 0; ++c)
                if (lette.m_colonne[c].compare(selezione.chiave, Qt::CaseInsensitive) == 0)
                    chiave = c;
    }
    QList<std::int64_t> chiavi(qsizetype(blocco.rows()));
    std::int64_t *k = chiavi.data();
    for (std::size_t r = 0; r < blocco.rows(); ++r)
        k[r] = chiave < 0 ? 1 : blocco.values.row(int(r))[chiave].toLong();
    lette.m_righe = std::make_shared<Righe>(colonne, std::move(chiavi), std::move(blocco.values));
    return lette;
}

RigheCaricate::Righe::Righe(std::size_t colonne, QList<std::int64_t> &&chiavi, vm::db::RowValues &&valori)
    : m_colonne(colonne), m_blocchi{std::make_shared<const vm::db::RowValues>(std::move(valori))}
{
    if (std::is_sorted(chiavi.begin(), chiavi.end()) && std::adjacent_find(chiavi.begin(), chiavi.end()) == chiavi.end()) {
        m_chiavi = std::move(chiavi);
        return;
    }
    // In the order of their keys; of the rows read with one key (a table keyed by a text), the last.
    std::vector<std::size_t> ordine(std::size_t(chiavi.size()));
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return chiavi[a] < chiavi[b]; });
    m_chiavi.reserve(chiavi.size());
    m_posti.reserve(chiavi.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        if (i + 1 < ordine.size() && chiavi[ordine[i + 1]] == chiavi[ordine[i]])
            continue;
        m_chiavi.push_back(chiavi[ordine[i]]);
        m_posti.push_back(ordine[i]);
    }
}

std::size_t RigheCaricate::Righe::trova(std::int64_t chiave) const
{
    if (m_chiavi.empty() || chiave < m_chiavi.front() || chiave > m_chiavi.back())
        return size();
    // The keys are distinct and ascending: key `chiave` can stand no further than `chiave` less the
    // first key from the start, nor than the last key less `chiave` from the end. Keys numbered one
    // after the other (the lines of one document) are found at once.
    const auto n = std::uint64_t(m_chiavi.size());
    const std::uint64_t dopo = std::uint64_t(m_chiavi.back()) - std::uint64_t(chiave); // exact, whatever the keys' range
    const std::uint64_t prima = std::uint64_t(chiave) - std::uint64_t(m_chiavi.front());
    const auto primo = qsizetype(dopo >= n - 1 ? 0 : n - 1 - dopo);
    const auto ultimo = qsizetype(std::min(n - 1, prima));
    const auto dove = std::lower_bound(m_chiavi.begin() + primo, m_chiavi.begin() + ultimo + 1, chiave);
    return *dove == chiave ? std::size_t(dove - m_chiavi.begin()) : size();
}

RigheCaricate::Righe RigheCaricate::Righe::unite(const Righe &altra, const std::vector<int> &dove, const QList<std::int64_t> &via) const
{
    // Beyond this many blocks a reading's rows are gathered into one again.
    constexpr std::size_t kBlocchi = 8;
    std::vector<std::int64_t> tolte(via.cbegin(), via.cend());
    std::sort(tolte.begin(), tolte.end());
    const auto tolta = [&](std::int64_t k) { return std::binary_search(tolte.begin(), tolte.end(), k) && altra.trova(k) == altra.size(); };
    Righe unite;
    unite.m_colonne = m_colonne;
    // The rows read again, in this reading's columns, in a block of their own.
    auto lette = std::make_shared<vm::db::RowValues>();
    lette->reset(int(m_colonne));
    for (std::size_t j = 0; j < altra.size() && m_colonne > 0; ++j) {
        const std::span<const vm::db::Value> riga = altra.valori(j);
        facciRiga(lette->appendUnmade(), m_colonne,
                  [&](std::size_t c) { return c < dove.size() && dove[c] >= 0 ? riga[std::size_t(dove[c])] : vm::db::Value(); });
    }
    unite.m_blocchi = m_blocchi;
    const std::uint64_t nuovo = std::uint64_t(unite.m_blocchi.size()) << 32;
    unite.m_blocchi.push_back(std::move(lette));
    // Rows only put in place of rows held (a save that wrote some lines again): the keys stay
    // these, shared, and only the places of the rows read again move to the new block.
    const bool soloSostituite = std::all_of(altra.m_chiavi.cbegin(), altra.m_chiavi.cend(), [&](std::int64_t k) { return trova(k) != size(); })
                                && std::none_of(tolte.cbegin(), tolte.cend(), [&](std::int64_t k) { return trova(k) != size() && tolta(k); });
    if (soloSostituite && unite.m_blocchi.size() <= kBlocchi) {
        unite.m_chiavi = m_chiavi;
        unite.m_posti.resize(size());
        for (std::size_t i = 0; i < size(); ++i)
            unite.m_posti[i] = posto(i);
        for (std::size_t j = 0; j < altra.size(); ++j)
            unite.m_posti[trova(altra.m_chiavi[qsizetype(j)])] = nuovo | j;
        return unite;
    }
    unite.m_chiavi.reserve(size() + altra.size());
    unite.m_posti.reserve(size() + altra.size());
    std::size_t i = 0, j = 0;
    while (i < size() || j < altra.size()) {
        if (j == altra.size() || (i < size() && m_chiavi[i] < altra.m_chiavi[j])) {
            if (!tolta(m_chiavi[i])) {
                unite.m_chiavi.push_back(m_chiavi[i]);
                unite.m_posti.push_back(posto(i));
            }
            ++i;
            continue;
        }
        if (i < size() && m_chiavi[i] == altra.m_chiavi[j])
            ++i; // read again: in its place
        unite.m_chiavi.push_back(altra.m_chiavi[j]);
        unite.m_posti.push_back(nuovo | j);
        ++j;
    }
    if (unite.m_blocchi.size() <= kBlocchi)
        return unite;
    // Gathered: each row made again from where it is.
    auto tutte = std::make_shared<vm::db::RowValues>();
    tutte->reset(int(m_colonne));
    for (std::size_t r = 0; r < unite.size() && m_colonne > 0; ++r)
        facciRiga(tutte->appendUnmade(), m_colonne, [&](std::size_t c) { return unite.valori(r)[c]; });
    unite.m_blocchi = {std::move(tutte)};
    unite.m_posti.clear();
    return unite;
}

const RigheCaricate::Righe &RigheCaricate::righe() const
{
    static const Righe nessuna;
    return m_righe ? *m_righe : nessuna;
}

RigheCaricate RigheCaricate::rileggi(const vm::db::Database &db) const
{
    return leggi(db, m_selezione);
}

RigheCaricate RigheCaricate::riga(std::int64_t chiave) const
{
    RigheCaricate una;
    const std::size_t trovata = righe().trova(chiave);
    if (trovata == righe().size())
        return una;
    if (m_selezione.chiave.isEmpty())
        return *this; // one row already
    una.m_selezione = {m_selezione.tabella, m_selezione.chiave + QStringLiteral(" = ?"), {chiave}, m_selezione.chiave};
    una.m_letta = true;
    una.m_colonne = m_colonne;
    una.m_indice = m_indice;
    vm::db::RowValues valori;
    valori.reset(int(righe().colonne()));
    if (righe().colonne() > 0)
        std::copy_n(righe().valori(trovata).begin(), righe().colonne(), valori.append());
    una.m_righe = std::make_shared<Righe>(righe().colonne(), QList<std::int64_t>{chiave}, std::move(valori));
    return una;
}

QList<std::int64_t> RigheCaricate::chiavi() const
{
    return righe().chiavi();
}

// Where each column of a reading is by its name as the archive spells it, and with letter case
// folded (the first column of each).
struct IndiceColonne {
    QHash<QString, int> esatti;
    QHash<QString, int> piegati;
    bool unici = true; // no two columns alike with letter case folded
};

namespace {

// The index of a list of columns, worked out once for each list the readings share (the columns of
// one query, as the data layer hands them to every reading of it): the lists are known by their
// own characters, which a list kept here keeps from being given to another.
std::shared_ptr<const IndiceColonne> indiceDi(const QStringList &colonne)
{
    constexpr std::size_t kListe = 32;
    thread_local std::vector<std::pair<QStringList, std::shared_ptr<const IndiceColonne>>> note;
    for (std::size_t n = 0; n < note.size(); ++n)
        if (note[n].first.constData() == colonne.constData() && note[n].first.size() == colonne.size()) {
            if (n > 0)
                std::swap(note[n], note[n - 1]); // the lists asked most stay first
            return note[n > 0 ? n - 1 : 0].second;
        }
    auto indice = std::make_shared<IndiceColonne>();
    indice->esatti.reserve(colonne.size());
    indice->piegati.reserve(colonne.size());
    for (int c = 0; c < colonne.size(); ++c) {
        if (!indice->esatti.contains(colonne[c]))
            indice->esatti.insert(colonne[c], c);
        if (const QString k = colonne[c].toCaseFolded(); !indice->piegati.contains(k))
            indice->piegati.insert(k, c);
        else
            indice->unici = false;
    }
    if (note.size() >= kListe)
        note.pop_back();
    note.emplace_back(colonne, indice);
    return indice;
}

} // namespace

int RigheCaricate::colonna(const QString &nome) const
{
    if (!m_indice)
        m_indice = indiceDi(m_colonne);
    // Most names are spelt as the archive gives them: those first, without folding letter case.
    if (const auto esatta = m_indice->esatti.constFind(nome); esatta != m_indice->esatti.cend())
        return *esatta;
    // Letter case folded character by character: a name of another length is another name.
    const auto stessa = [&](int c) { return m_colonne[c].size() == nome.size() && m_colonne[c].compare(nome, Qt::CaseInsensitive) == 0; };
    if (const auto piegata = m_indice->piegati.constFind(nome.toCaseFolded()); piegata != m_indice->piegati.cend() && stessa(*piegata))
        return *piegata;
    for (int c = 0; c < m_colonne.size(); ++c)
        if (stessa(c))
            return c;
    return -1;
}

vm::db::Value RigheCaricate::valore(std::int64_t chiave, const QString &nome) const
{
    const std::size_t riga = righe().trova(chiave);
    const int c = colonna(nome);
    if (riga == righe().size() || c < 0)
        return {};
    return righe().valori(riga)[size_t(c)];
}

std::vector<std::vector<vm::db::Value>> RigheCaricate::valori(const QStringList &colonne) const
{
    std::vector<int> indici;
    indici.reserve(size_t(colonne.size()));
    for (const QString &nome : colonne)
        indici.push_back(colonna(nome));
    std::vector<std::vector<vm::db::Value>> tutte;
    tutte.reserve(righe().size());
    for (std::size_t r = 0; r < righe().size(); ++r) {
        const std::span<const vm::db::Value> valori = righe().valori(r);
        std::vector<vm::db::Value> riga;
        riga.reserve(indici.size());
        for (const int c : indici)
            riga.push_back(c < 0 ? vm::db::Value() : valori[size_t(c)]);
        tutte.push_back(std::move(riga));
    }
    return tutte;
}

namespace {

// Where the names of a long list stand among the columns of a reading, for the lists asked again
// and again (a declaration's columns, named by its own texts): known by the characters of the
// list of columns and of each name, which the entry kept here keeps from being given to another
// list or name, so that the same characters are the same texts.
struct PosizioniNote {
    QStringList colonne;
    QStringList nomi;
    std::vector<int> dove;
};

constexpr qsizetype kNomiDaRicordare = 8;

bool stessiCaratteri(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].constData() != b[i].constData() || a[i].size() != b[i].size())
            return false;
    return true;
}

std::vector<PosizioniNote> &posizioniNote()
{
    thread_local std::vector<PosizioniNote> note;
    return note;
}

} // namespace

std::vector<int> RigheCaricate::posizioni(const QStringList &nomi) const
{
    constexpr std::size_t kListe = 32;
    const bool daRicordare = nomi.size() >= kNomiDaRicordare && !m_colonne.isEmpty();
    if (daRicordare)
        for (const PosizioniNote &nota : posizioniNote())
            if (nota.colonne.constData() == m_colonne.constData() && nota.colonne.size() == m_colonne.size()
                && stessiCaratteri(nota.nomi, nomi))
                return nota.dove;
    std::vector<int> dove;
    dove.reserve(size_t(nomi.size()));
    // The columns of one table, each name once: names that follow the columns' order are found
    // at the column after the one found before.
    qsizetype dopo = 0;
    for (const QString &nome : nomi) {
        const int c = dopo < m_colonne.size() && m_colonne[dopo] == nome ? int(dopo) : colonna(nome);
        dove.push_back(c);
        if (c >= 0)
            dopo = c + 1;
    }
    if (daRicordare) {
        std::vector<PosizioniNote> &note = posizioniNote();
        if (note.size() >= kListe)
            note.erase(note.begin());
        note.push_back({m_colonne, nomi, dove});
    }
    return dove;
}

RigheCaricate::Valori RigheCaricate::valoriRiga(std::int64_t chiave) const
{
    const std::size_t trovata = righe().trova(chiave);
    return trovata == righe().size() ? Valori() : Valori(righe().valori(trovata));
}

void RigheCaricate::sostituisci(const RigheCaricate &altra, const QList<std::int64_t> &via)
{
    Righe unite = righe().unite(altra.righe(), altra.posizioni(m_colonne), via);
    m_righe = std::make_shared<Righe>(std::move(unite));
}

std::vector<int> RigheCaricate::confrontate(const RigheCaricate &ora, const QStringList &colonne, bool solo) const
{
    // A name that is no column of the rows read is an error at once, never a column left out of the comparison.
    const std::vector<int> nomi = posizioni(colonne);
    if (!m_colonne.isEmpty())
        for (qsizetype n = 0; n < colonne.size(); ++n)
            if (nomi[std::size_t(n)] < 0)
                throw vm::db::DbError(vm::db::err::ItemNotFound,
                                      QStringLiteral("Elemento '%1' non trovato in questo insieme (%2).").arg(colonne[n], m_selezione.tabella));
    std::vector<int> dove(size_t(m_colonne.size()), -1);
    const bool stesseColonne = m_colonne == ora.m_colonne; // the table as it was: each column where it was
    // The columns named: each name's own column, where no two columns are alike but for letter
    // case; otherwise every column alike.
    std::vector<char> nominate(size_t(m_colonne.size()), 0);
    if (!m_indice)
        m_indice = indiceDi(m_colonne);
    if (m_indice->unici) {
        for (const int c : nomi)
            if (c >= 0)
                nominate[size_t(c)] = 1;
    } else {
        const QSet<QString> esatti(colonne.cbegin(), colonne.cend());
        for (int c = 0; c < m_colonne.size(); ++c)
            nominate[size_t(c)] = esatti.contains(m_colonne[c]) || colonne.contains(m_colonne[c], Qt::CaseInsensitive);
    }
    for (int c = 0; c < m_colonne.size(); ++c)
        if (bool(nominate[size_t(c)]) == solo)
            dove[size_t(c)] = stesseColonne ? c : ora.colonna(m_colonne[c]); // a column added to the table meanwhile is no change
    return dove;
}

RigheCaricate::Stato RigheCaricate::confronta(const RigheCaricate &ora, std::int64_t chiave, const std::vector<int> &confrontate) const
{
    const std::size_t i = righe().trova(chiave);
    if (i == righe().size() || stesseRighe(ora))
        return Stato::Invariata;
    const std::size_t j = ora.righe().trova(chiave);
    if (j == ora.righe().size())
        return Stato::Cancellata;
    const vm::db::Value *prima = righe().valori(i).data();
    const vm::db::Value *adesso = ora.righe().valori(j).data();
    for (size_t c = 0; c < confrontate.size(); ++c)
        if (confrontate[c] >= 0 && !(prima[c] == adesso[size_t(confrontate[c])]))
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

bool RigheCaricate::cambiata(const RigheCaricate &ora, std::int64_t chiave, const QString &nome) const
{
    return cambiate(ora, chiave, {nome}).front() != 0;
}

std::vector<char> RigheCaricate::cambiate(const RigheCaricate &ora, std::int64_t chiave, const QStringList &nomi) const
{
    std::vector<char> esito(std::size_t(nomi.size()), 0);
    const std::size_t i = righe().trova(chiave);
    if (i == righe().size())
        return esito;
    const std::vector<int> dove = posizioni(nomi);
    if (!m_colonne.isEmpty())
        for (qsizetype n = 0; n < nomi.size(); ++n)
            if (dove[std::size_t(n)] < 0)
                (void)confrontate(ora, {nomi[n]}, true); // the error it gives
    if (stesseRighe(ora))
        return esito;
    const std::size_t j = ora.righe().trova(chiave);
    if (j == ora.righe().size()) {
        std::fill(esito.begin(), esito.end(), 1);
        return esito;
    }
    const vm::db::Value *prima = righe().valori(i).data();
    const vm::db::Value *adesso = ora.righe().valori(j).data();
    const bool stesseColonne = m_colonne == ora.m_colonne;
    for (std::size_t n = 0; n < esito.size(); ++n) {
        const int c = dove[n];
        const int d = c < 0 ? -1 : stesseColonne ? c : ora.colonna(m_colonne[c]);
        esito[n] = d >= 0 && !(prima[c] == adesso[std::size_t(d)]);
    }
    return esito;
}

RigheCaricate::Differenza RigheCaricate::primaDifferenza(const RigheCaricate &ora, const QStringList &esclusa) const
{
    const std::vector<int> dove = confrontate(ora, esclusa, false);
    for (const std::int64_t chiave : righe().chiavi()) {
        const Stato s = confronta(ora, chiave, dove);
        if (s != Stato::Invariata)
            return {s, chiave};
    }
    return {};
}

QList<std::int64_t> RigheCaricate::aggiunte(const RigheCaricate &ora) const
{
    QList<std::int64_t> nuove;
    for (const std::int64_t chiave : ora.righe().chiavi())
        if (!contiene(chiave))
            nuove << chiave;
    return nuove;
}

} // namespace vm::shared
