/*
 * Describes a record's tables and carries their rows as typed values. A TabellaRecord is built by
 * chained calls and handed to RecordDichiarato, which gathers the sets that share a table and link
 * so that one condition picks the rows of them all. Each RigaRecord points to its TabellaRecord
 * without owning it, so the declaration must outlive its rows and gain no columns once they exist.
 * Values are turned into their column's kind on the way in, and copied rows share them until
 * imposta gives the changed row its own.
 */
#include "shared/RecordDichiarato.h"

#include "shared/RigheCaricate.h"

#include "db/DateTime.h"
#include "db/DbError.h"
#include "db/TextRules.h"

namespace vm::shared {

namespace {

using K = vm::db::Value::Kind;

// NULL is not counted here; stessoValore tests it apart.
bool numero(K k)
{
    return k == K::Integer || k == K::Double || k == K::Boolean;
}

// Whether a value is already as the kind of its column carries it.
bool delTipo(TipoValore tipo, const vm::db::Value &v)
{
    switch (tipo) {
    case TipoValore::Testo: return v.kind() == K::Text || v.isNull();
    case TipoValore::Intero: return v.kind() == K::Integer || v.isNull();
    case TipoValore::Numero: return v.kind() == K::Double || v.isNull();
    case TipoValore::Data: return v.kind() == K::Date || v.isNull();
    case TipoValore::SiNo: return v.kind() == K::Boolean || v.isNull();
    // Bytes have no conversion, so whatever comes is taken as it is.
    case TipoValore::Binario: return true;
    }
    return false;
}

// A value read as its column's kind carries it.
vm::db::Value comeDichiarata(TipoValore tipo, const vm::db::Value &v)
{
    return delTipo(tipo, v) ? v : TabellaRecord::comeTipo(tipo, v);
}

vm::db::DbError colonnaSconosciuta(const QString &tabella, const QString &nome)
{
    return vm::db::DbError(vm::db::err::ItemNotFound,
                           QStringLiteral("Elemento '%1' non trovato in questo insieme (%2).").arg(nome, tabella));
}

} // namespace

TabellaRecord::TabellaRecord(QString tabella, QString chiave) : m_tabella(std::move(tabella)), m_chiave(std::move(chiave)) {}

TabellaRecord &TabellaRecord::legata(const QString &colonna)
{
    m_legame = colonna;
    return *this;
}

TabellaRecord &TabellaRecord::legataDa(std::initializer_list<const char *> colonne)
{
    // Once any column is listed here, condizioneFiglia links by these and leaves m_legame unused.
    for (const char *nome : colonne)
        m_legami << QString::fromLatin1(nome);
    return *this;
}

TabellaRecord &TabellaRecord::intera()
{
    m_intera = true;
    return *this;
}

TabellaRecord &TabellaRecord::dove(const QString &colonna, vm::db::Value valore)
{
    // Calls add up: sceglie takes a row only when every pair matches.
    m_scelta.append({colonna, std::move(valore)});
    return *this;
}

TabellaRecord &TabellaRecord::colonne(RuoloColonna ruolo, TipoValore tipo, std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi) {
        const QString n = QString::fromLatin1(nome);
        // Checked in lower case, so two names that differ only in case clash.
        if (m_indici.contains(n.toLower()))
            throw vm::db::DbError(vm::db::err::FieldExists, QStringLiteral("La colonna '%1' è dichiarata due volte (%2).").arg(n, m_tabella));
        // The size before push_back is the new column's index; both hashes must hold the same one.
        m_indici.insert(n.toLower(), int(m_colonne.size()));
        m_esatti.insert(n, int(m_colonne.size()));
        m_colonne.push_back({n, tipo, ruolo});
    }
    return *this;
}

TabellaRecord &TabellaRecord::posizione(const QString &colonna)
{
    // Kept in a local because the list passed on holds only a pointer to these bytes.
    const QByteArray nome = colonna.toLatin1();
    colonne(RuoloColonna::Posizione, TipoValore::Intero, {nome.constData()});
    // The column just declared is the last one.
    m_posizione = int(m_colonne.size()) - 1;
    return *this;
}

int TabellaRecord::indice(const QString &nome) const
{
    const auto esatto = m_esatti.constFind(nome); // most names are spelt as declared
    return esatto != m_esatti.cend() ? *esatto : m_indici.value(nome.toLower(), -1);
}

int TabellaRecord::colonna(const QString &nome) const
{
    const int i = indice(nome);
    if (i < 0)
        throw colonnaSconosciuta(m_tabella, nome);
    return i;
}

bool TabellaRecord::stessoValore(const vm::db::Value &a, const vm::db::Value &b)
{
    if (a.isNull() && b.isNull())
        return true;
    // The order of the tests matters: a text on either side decides first, then a date, then
    // numbers. Two texts, or a text and NULL, go by the archive's text rules, while a text against
    // another kind must match its written form exactly.
    if (a.kind() == K::Text || b.kind() == K::Text) {
        if (a.kind() == K::Text && a == b)
            return true; // one text
        if (a.isNull() || b.isNull() || (a.kind() == K::Text && b.kind() == K::Text))
            return vm::db::TextRules::compare(a.toString(), b.toString()) == 0;
        return a.toString() == b.toString();
    }
    // A day never equals NULL, unlike a number, where NULL and 0 are the same value.
    if (a.kind() == K::Date || b.kind() == K::Date)
        return !a.isNull() && !b.isNull() && a.toDate() == b.toDate();
    if ((a.isNull() || numero(a.kind())) && (b.isNull() || numero(b.kind())))
        return a.toDouble() == b.toDouble(); // NULL reads 0, as a number box shows it
    return a == b;
}

vm::db::Value TabellaRecord::comeTipo(TipoValore tipo, const vm::db::Value &v)
{
    // Returned before any conversion, so that NULL is not stored as a 0 or an empty text.
    if (v.isNull())
        return v;
    switch (tipo) {
    case TipoValore::Testo: return v.kind() == K::Text ? v : vm::db::Value(v.toString());
    case TipoValore::Intero: return v.kind() == K::Integer ? v : vm::db::Value(static_cast<long long>(v.toLong()));
    case TipoValore::Numero: return v.kind() == K::Double ? v : vm::db::Value(v.toDouble());
    case TipoValore::Data: return v.kind() == K::Date ? v : vm::db::Value(v.toDate());
    case TipoValore::SiNo: return v.kind() == K::Boolean ? v : vm::db::Value(v.toBool());
    case TipoValore::Binario: return v;
    }
    return v;
}

RecordDichiarato::RecordDichiarato(TabellaRecord testata, std::vector<TabellaRecord> parti)
    : m_testata(std::move(testata)), m_parti(std::move(parti))
{
    // Two sets of one table with the same link give a single entry in m_figlie, and m_tabellaDi
    // becomes 0, 0. The same table under another link gets an entry of its own. The linking
    // columns are compared in their declared order, and the key name kept is that of the first set
    // met.
    for (const TabellaRecord &p : m_parti) {
        int trovata = -1;
        for (size_t i = 0; i < m_figlie.size(); ++i)
            if (m_figlie[i].tabella.compare(p.tabella(), Qt::CaseInsensitive) == 0
                && m_figlie[i].legame.compare(p.legame(), Qt::CaseInsensitive) == 0
                && m_figlie[i].legami.join(u',').compare(p.legami().join(u','), Qt::CaseInsensitive) == 0)
                trovata = int(i);
        if (trovata < 0) {
            trovata = int(m_figlie.size());
            m_figlie.push_back({p.tabella(), p.chiave(), p.legame(), p.legami()});
        }
        // One entry for each set, in the order of m_parti, which is what tabellaDi indexes.
        m_tabellaDi.push_back(trovata);
    }
}

std::pair<QString, vm::db::Params> RecordDichiarato::condizioneFiglia(int figlia, std::int64_t chiave, const RigheCaricate &testata) const
{
    const TabellaFiglia &f = m_figlie[size_t(figlia)];
    if (f.legami.isEmpty())
        return {f.legame + QStringLiteral(" = ?"), {chiave}};
    // The linking values come from the header's row, so without it the condition is one that no
    // row meets.
    if (!testata.contiene(chiave))
        return {QStringLiteral("1 = 0"), {}};
    QStringList condizioni;
    vm::db::Params valori;
    for (const QString &colonna : f.legami) {
        const vm::db::Value v = testata.valore(chiave, colonna);
        const int c = m_testata.indice(colonna);
        // A day is matched as a half-open range, so a child row holds whatever its time of day: a
        // header at 14:30 asks for midnight or later and before the next midnight. This takes two
        // values for one column, pushed in the order of their question marks.
        if (c >= 0 && m_testata.colonne()[size_t(c)].tipo == TipoValore::Data && !v.isNull()) {
            const vm::DateTime giorno = v.toDate().dateOnly();
            condizioni << colonna + QStringLiteral(" >= ? AND ") + colonna + QStringLiteral(" < ?");
            valori.push_back(giorno);
            valori.push_back(giorno.addDays(1));
        } else {
            condizioni << colonna + QStringLiteral(" = ?");
            valori.push_back(v);
        }
    }
    return {condizioni.join(QStringLiteral(" AND ")), std::move(valori)};
}

std::shared_ptr<RigaRecord::Dati> RigaRecord::propri(std::vector<vm::db::Value> valori, std::vector<bool> impostate)
{
    auto dati = std::make_shared<Dati>();
    dati->proprie = std::move(valori);
    // Taken after the move, so that it points into the vector this block owns.
    dati->valori = dati->proprie.data();
    dati->impostate = std::move(impostate);
    return dati;
}

// Every flag starts false, so only the columns passed to imposta count as set.
RigaRecord::RigaRecord(const TabellaRecord &tabella, std::int64_t chiave)
    : m_tabella(&tabella), m_chiave(chiave),
      m_dati(propri(std::vector<vm::db::Value>(tabella.colonne().size()), std::vector<bool>(tabella.colonne().size(), false)))
{
}

RigaRecord RigaRecord::daValori(const TabellaRecord &tabella, std::int64_t chiave, std::span<const vm::db::Value> valori,
                                const std::vector<int> &dove)
{
    // `dove` needs an entry for each declared column, and each must be a valid index into
    // `valori`; neither is checked.
    RigaRecord r;
    r.m_tabella = &tabella;
    r.m_chiave = chiave;
    const auto &colonne = tabella.colonne();
    std::vector<vm::db::Value> tipizzati;
    tipizzati.reserve(colonne.size());
    for (size_t c = 0; c < colonne.size(); ++c)
        tipizzati.push_back(comeDichiarata(colonne[c].tipo, valori[size_t(dove[c])]));
    // No flags at all means that every column is set.
    r.m_dati = propri(std::move(tipizzati), {});
    return r;
}

QList<RigaRecord> RigaRecord::daValori(const TabellaRecord &tabella, const QList<std::int64_t> &chiavi,
                                       const std::function<std::span<const vm::db::Value>(qsizetype)> &valori,
                                       const std::vector<int> &dove)
{
    // The values of every row and the rows' own parts, in one block that each row shares.
    struct Blocco {
        std::vector<vm::db::Value> valori;
        std::vector<Dati> righe;
    };
    const auto &colonne = tabella.colonne();
    const std::size_t n = colonne.size();
    auto blocco = std::make_shared<Blocco>();
    blocco->valori.reserve(n * std::size_t(chiavi.size()));
    // Sized in full before the loop, because each row keeps a pointer to its own element.
    blocco->righe.resize(std::size_t(chiavi.size()));
    QList<RigaRecord> out;
    out.reserve(chiavi.size());
    for (qsizetype i = 0; i < chiavi.size(); ++i) {
        const std::span<const vm::db::Value> riga = valori(i);
        for (std::size_t c = 0; c < n; ++c) {
            // A value already of its column's kind copied in its place; another turned into it.
            const vm::db::Value &v = riga[size_t(dove[c])];
            if (delTipo(colonne[c].tipo, v))
                blocco->valori.push_back(v);
            else
                blocco->valori.push_back(TabellaRecord::comeTipo(colonne[c].tipo, v));
        }
        Dati &dati = blocco->righe[std::size_t(i)];
        // With 3 columns, row 2 begins at value 6.
        dati.valori = blocco->valori.data() + std::size_t(i) * n; // never moves: reserved for every row
        RigaRecord r;
        r.m_tabella = &tabella;
        r.m_chiave = chiavi[i];
        // The pointer leads to this row's part but shares ownership of the whole block, which
        // lives until its last row lets go. `proprie` stays empty, and imposta knows a block row
        // by that.
        r.m_dati = std::shared_ptr<Dati>(blocco, &dati);
        out << std::move(r);
    }
    return out;
}

RigaRecord &RigaRecord::imposta(const QString &colonna, vm::db::Value valore)
{
    return imposta(m_tabella->colonna(colonna), std::move(valore));
}

RigaRecord &RigaRecord::imposta(int colonna, vm::db::Value valore)
{
    // Values shared with a copy must not change under it. A row in a block is copied out even when
    // its count is 1, because its values belong to the block and not to `proprie`. Later calls on
    // the same unshared row write in place.
    if (m_dati.use_count() > 1 || m_dati->proprie.empty()) {
        const std::size_t n = m_tabella->colonne().size();
        m_dati = propri(std::vector<vm::db::Value>(m_dati->valori, m_dati->valori + n), m_dati->impostate);
    }
    const TipoValore tipo = m_tabella->colonne()[size_t(colonna)].tipo;
    // Taken only after the copy above, which replaces m_dati.
    vm::db::Value &v = m_dati->valori[size_t(colonna)];
    if (delTipo(tipo, valore))
        v = std::move(valore);
    else
        v = TabellaRecord::comeTipo(tipo, valore);
    // Empty flags already mean every column set, and stay empty.
    if (!m_dati->impostate.empty())
        m_dati->impostate[size_t(colonna)] = true;
    return *this;
}

bool RigaRecord::stessa(const RigaRecord &altra, int colonna) const
{
    if (m_dati == altra.m_dati)
        return true; // one row's values
    // Both rows must follow the same declaration, since one index serves for the two.
    const vm::db::Value &a = m_dati->valori[size_t(colonna)];
    const vm::db::Value &b = altra.m_dati->valori[size_t(colonna)];
    // A change of letter case typed on the form is a change of the form's.
    if (a.kind() == vm::db::Value::Kind::Text && b.kind() == vm::db::Value::Kind::Text)
        return a.toString() == b.toString();
    // Other pairs, NULL against a text among them, follow the archive's comparison.
    return TabellaRecord::stessoValore(a, b);
}

} // namespace vm::shared
