/*
 * Reads a declared record whole, header row first and then the rows of its child tables, and keeps
 * them as one reading from which typed rows are built on request. The header comes first because
 * each child table's condition is worked out from it. After the tables are filled, verifica checks
 * the declared columns, and scegli then fills m_insiemi, the ordered keys of each part, which
 * righe relies on. dopoScrittura and rileggiParte replace just some rows of an earlier reading, so
 * they clear m_momento and run scegli again before the reading is used.
 */
#include "shared/RecordLetto.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vm::shared {

namespace {

// The names keep the order of t.colonne(), so the nth entry that posizioni returns for them
// belongs to the nth declared column; daRiga and righe pass those positions on to
// RigaRecord::daValori.
QStringList nomiDichiarati(const TabellaRecord &t)
{
    QStringList nomi;
    for (const ColonnaRecord &c : t.colonne())
        nomi << c.nome;
    return nomi;
}

} // namespace

namespace {

// The column lists already found to hold every column of a declaration: the readings of one query
// share their list of columns, which the data layer hands to each of them as one. A list kept here
// keeps its characters from being given to another list; a declaration lives as long as the
// readings that point to it, which is the program's life.
bool giaVerificata(const TabellaRecord &t, const QStringList &colonne, bool aggiungi)
{
    // Once 32 lists are held the oldest is dropped, which costs no more than checking that list
    // again. Each thread has its own store, so no lock is needed.
    constexpr std::size_t kListe = 32;
    thread_local std::vector<std::pair<const TabellaRecord *, QStringList>> verificate;
    // Lists are matched by address and length, not by their text: an equal list stored elsewhere
    // simply misses and goes through the full check.
    for (const auto &[tabella, lista] : verificate)
        if (tabella == &t && lista.constData() == colonne.constData() && lista.size() == colonne.size())
            return true;
    if (aggiungi) {
        if (verificate.size() >= kListe)
            verificate.erase(verificate.begin());
        verificate.emplace_back(&t, colonne);
    }
    return false;
}

} // namespace

void RecordLetto::verifica(const TabellaRecord &t, const RigheCaricate &lette)
{
    // The lookup passes false and the list is added only after the loop below has found every
    // name, so a list that fails is never remembered and throws again next time. A reading without
    // a column list skips the store both times.
    if (!lette.colonne().isEmpty() && giaVerificata(t, lette.colonne(), false))
        return;
    QStringList nomi = nomiDichiarati(t);
    nomi << t.chiave();
    if (!t.legame().isEmpty())
        nomi << t.legame();
    nomi << t.legami();
    for (const auto &[colonna, valore] : t.scelta())
        nomi << colonna;
    // A negative position means the reading lacks that column; the first such name, in the order
    // gathered above, is the one the error reports.
    const std::vector<int> dove = lette.posizioni(nomi);
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (dove[size_t(i)] < 0)
            throw vm::db::DbError(vm::db::err::ItemNotFound,
                                  QStringLiteral("Elemento '%1' non trovato in questo insieme (%2).").arg(nomi[i], t.tabella()));
    if (!lette.colonne().isEmpty())
        giaVerificata(t, lette.colonne(), true);
}

namespace {

RigheCaricate leggiTabella(const vm::db::Database &db, const QString &tabella, const QString &condizione, const QString &chiave,
                           vm::db::Params parametri)
{
    return RigheCaricate::leggi(db, {tabella, condizione, std::move(parametri), chiave});
}

} // namespace

RecordLetto RecordLetto::leggi(const vm::db::Database &db, const RecordDichiarato &record, std::int64_t chiave)
{
    RecordLetto r;
    r.m_record = &record;
    r.m_chiave = chiave;
    // Held until the function returns, so the stamp, the header and all the child tables are read
    // from the same moment.
    const vm::db::ReadSnapshot momento(db); // nothing inside a transaction, which is one moment already
    // Taken before the rows: a write that comes between makes the stamp older than the reading.
    r.m_momento = db.stamp();
    const TabellaRecord &t = record.testata();
    r.m_testata = leggiTabella(db, t.tabella(), t.chiave() + QStringLiteral(" = ?"), t.chiave(), {chiave});
    verifica(t, r.m_testata);
    for (size_t f = 0; f < record.tabelleFiglie().size(); ++f) {
        // The condition may take its values from the header, so the header has to be read and
        // verified before any child table is.
        auto [condizione, parametri] = record.condizioneFiglia(int(f), chiave, r.m_testata);
        r.m_tabelle.push_back(leggiTabella(db, record.tabelleFiglie()[f].tabella, condizione, record.tabelleFiglie()[f].chiave,
                                           std::move(parametri)));
    }
    // Parts are checked rather than child tables: tabellaDi maps each part to its table, and parts
    // that share one may declare different columns.
    for (size_t p = 0; p < record.parti().size(); ++p)
        verifica(record.parti()[p], r.m_tabelle[size_t(record.tabellaDi(int(p)))]);
    r.scegli();
    return r;
}

RecordLetto RecordLetto::daElenco(const RecordDichiarato &record, const RigheCaricate &elenco, std::int64_t chiave)
{
    // The list supplies a header row alone, so a declaration with child parts is refused instead
    // of giving a record that seems to have no rows.
    if (!record.parti().empty())
        throw vm::db::DbError(vm::db::err::Generic,
                              QStringLiteral("Un elenco non contiene le righe collegate di %1.").arg(record.testata().tabella()));
    RecordLetto r;
    r.m_record = &record;
    r.m_chiave = chiave;
    r.m_testata = elenco.riga(chiave);
    if (r.m_testata.letta())
        verifica(record.testata(), r.m_testata);
    return r;
}

RecordLetto RecordLetto::rileggi(const vm::db::Database &db) const
{
    if (!m_record)
        return RecordLetto();
    // m_momento was taken before the rows were read, so an unchanged archive means these rows are
    // still current and a copy will do; otherwise the whole record is read again.
    if (db.unchangedSince(m_momento))
        return *this;
    return leggi(db, *m_record, m_chiave);
}

// Rebuilds m_insiemi from m_tabelle for every part. The tables must already be filled and
// verified, since the positions found here are used as indexes without a check.
void RecordLetto::scegli()
{
    m_insiemi.assign(m_record->parti().size(), {});
    for (size_t p = 0; p < m_record->parti().size(); ++p) {
        const TabellaRecord &t = m_record->parti()[p];
        const RigheCaricate &lette = m_tabelle[size_t(m_record->tabellaDi(int(p)))];
        QStringList nomi;
        for (const auto &[colonna, valore] : t.scelta())
            nomi << colonna;
        const std::vector<int> dove = lette.posizioni(nomi);
        const int posizione = t.posizione() >= 0 ? lette.posizioni({t.colonne()[size_t(t.posizione())].nome})[0] : -1;
        // The rows picked, by their key, with their position.
        std::vector<std::pair<std::int64_t, std::int64_t>> scelte;
        const QList<std::int64_t> &tutte = lette.chiavi();
        scelte.reserve(std::size_t(tutte.size()));
        for (qsizetype n = 0; n < tutte.size(); ++n) {
            const std::span<const vm::db::Value> riga = lette.valoriAl(std::size_t(n));
            // The column name asked for is ignored: the counter, restarted for each row, assumes
            // that sceglie asks in the order of t.scelta(), the order in which dove was built.
            int i = 0;
            if (t.sceglie([&](const QString &) { return riga[size_t(dove[size_t(i++)])]; }))
                scelte.emplace_back(posizione >= 0 ? riga[size_t(posizione)].toLong() : 0, tutte[n]);
        }
        // Rows numbered in the order of their keys, as rows added one after the other are, stay as they are.
        const auto primaPer = [](const auto &a, const auto &b) { return a.first < b.first; };
        // The sort is stable, so rows with equal positions keep the order of the reading: keys 5,
        // 8, 9 at positions 2, 1, 1 come out as 8, 9, 5.
        if (posizione >= 0 && !std::is_sorted(scelte.begin(), scelte.end(), primaPer))
            std::stable_sort(scelte.begin(), scelte.end(), primaPer);
        QList<std::int64_t> &chiavi = m_insiemi[p];
        chiavi.reserve(qsizetype(scelte.size()));
        for (const auto &[posto, k] : scelte)
            chiavi << k;
    }
}

// A key that the reading does not hold gives a row of the declaration with key 0 and no values
// filled in.
RigaRecord RecordLetto::daRiga(const TabellaRecord &t, const RigheCaricate &lette, std::int64_t chiave) const
{
    RigaRecord r(t, lette.contiene(chiave) ? chiave : 0);
    const RigheCaricate::Valori valori = lette.valoriRiga(chiave);
    if (!valori)
        return r;
    return RigaRecord::daValori(t, chiave, *valori, lette.posizioni(nomiDichiarati(t)));
}

RigaRecord RecordLetto::testata() const
{
    return m_record ? daRiga(m_record->testata(), m_testata, m_chiave) : RigaRecord();
}

QList<RigaRecord> RecordLetto::righe(int parte) const
{
    if (!m_record)
        return {};
    const TabellaRecord &t = m_record->parti()[size_t(parte)];
    const RigheCaricate &lette = m_tabelle[size_t(m_record->tabellaDi(parte))];
    const QList<std::int64_t> &chiavi = m_insiemi[size_t(parte)];
    // valoriRiga is dereferenced without a check because the keys in m_insiemi were taken from
    // this same table; any change to m_tabelle must therefore be followed by scegli.
    return RigaRecord::daValori(t, chiavi, [&](qsizetype i) { return *lette.valoriRiga(chiavi[i]); }, lette.posizioni(nomiDichiarati(t)));
}

// Looks in the whole child table and not in m_insiemi, so a row that the part's picks leave out is
// found too.
RigaRecord RecordLetto::riga(int parte, std::int64_t chiave) const
{
    const TabellaRecord &t = m_record->parti()[size_t(parte)];
    return daRiga(t, m_tabelle[size_t(m_record->tabellaDi(parte))], chiave);
}

// scritte and cancellate are indexed by child table, not by part; a list missing at the end counts
// as empty, and a table with neither kind of row keeps its earlier reading.
RecordLetto RecordLetto::dopoScrittura(const vm::db::Database &db, RecordLetto letto, std::int64_t chiave,
                                       const std::vector<QList<std::int64_t>> &scritte,
                                       const std::vector<QList<std::int64_t>> &cancellate)
{
    // Beyond this many rows written in a table, one reading of its rows costs less.
    constexpr qsizetype kPerChiave = 32;
    if (!letto.m_record)
        return letto;
    const RecordDichiarato &record = *letto.m_record;
    if (letto.m_chiave != chiave || !letto.trovato())
        return leggi(db, record, chiave);
    RigheCaricate testata = letto.m_testata.rileggi(db);
    verifica(record.testata(), testata);
    // What picks each child table's rows, by the header as written: the same as by the header read before.
    std::vector<std::pair<QString, vm::db::Params>> condizioni;
    condizioni.reserve(record.tabelleFiglie().size());
    for (size_t f = 0; f < record.tabelleFiglie().size(); ++f) {
        condizioni.push_back(record.condizioneFiglia(int(f), chiave, testata));
        // Text and parameters are both compared. If either moved, the rows kept from before would
        // belong to the old link, so nothing of them can be reused.
        if (record.condizioneFiglia(int(f), chiave, letto.m_testata) != condizioni.back())
            return leggi(db, record, chiave);
    }
    letto.m_testata = std::move(testata);
    letto.m_momento = {}; // parts read now beside parts read before
    for (size_t f = 0; f < record.tabelleFiglie().size(); ++f) {
        const QList<std::int64_t> nessuna;
        const QList<std::int64_t> &qui = f < scritte.size() ? scritte[f] : nessuna;
        const QList<std::int64_t> &via = f < cancellate.size() ? cancellate[f] : nessuna;
        if (qui.isEmpty() && via.isEmpty())
            continue;
        const RecordDichiarato::TabellaFiglia &figlia = record.tabelleFiglie()[f];
        auto &[condizione, parametri] = condizioni[f];
        // Only written rows count, as deleted ones need no query: 32 written keys are read by key,
        // 33 cause the table's linked rows to be read whole.
        if (qui.size() > kPerChiave) {
            letto.m_tabelle[f] = leggiTabella(db, figlia.tabella, condizione, figlia.chiave, std::move(parametri));
            continue;
        }
        if (!qui.isEmpty()) {
            // Still picked by the link: a row written away from the record leaves its reading.
            QString segni;
            // Keys are appended after the link's own parameters, matching the order of the
            // placeholders: keys 4 and 7 add "IN (?, ?)" at the end. The brackets keep the link
            // condition a single term beside the AND.
            for (const std::int64_t k : qui) {
                segni += segni.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
                parametri.push_back(k);
            }
            condizione = QStringLiteral("(") + condizione + QStringLiteral(") AND ") + figlia.chiave + QStringLiteral(" IN (") + segni
                         + QStringLiteral(")");
        }
        const RigheCaricate ora = qui.isEmpty() ? RigheCaricate() : leggiTabella(db, figlia.tabella, condizione, figlia.chiave, std::move(parametri));
        // Both lists name the keys to replace, so a deleted row, or a written one that the query
        // no longer returns, has no successor in ora and drops out.
        letto.m_tabelle[f].sostituisci(ora, qui + via);
    }
    for (size_t p = 0; p < record.parti().size(); ++p)
        verifica(record.parti()[p], letto.m_tabelle[size_t(record.tabellaDi(int(p)))]);
    letto.scegli();
    return letto;
}

void RecordLetto::rileggiParte(const vm::db::Database &db, int parte)
{
    if (!m_record)
        return;
    const TabellaRecord &t = m_record->parti()[size_t(parte)];
    const int figlia = m_record->tabellaDi(parte);
    const RecordDichiarato::TabellaFiglia &f = m_record->tabelleFiglie()[size_t(figlia)];
    auto [condizione, parametri] = m_record->condizioneFiglia(figlia, m_chiave, m_testata);
    // The picks narrow the query to this part's rows, with their values added in the order of
    // their placeholders.
    for (const auto &[colonna, valore] : t.scelta()) {
        condizione += QStringLiteral(" AND ") + colonna + QStringLiteral(" = ?");
        parametri.push_back(valore);
    }
    const RigheCaricate ora = leggiTabella(db, f.tabella, condizione, f.chiave, std::move(parametri));
    // The keys picked before are the ones replaced, so rows of the same table that belong to other
    // parts stay as they were read.
    m_tabelle[size_t(m_record->tabellaDi(parte))].sostituisci(ora, m_insiemi[size_t(parte)]);
    m_momento = {};
    // Every part is picked again, since another one may draw on the table just changed.
    scegli();
}

} // namespace vm::shared
