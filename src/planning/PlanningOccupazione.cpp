#include "planning/PlanningOccupazione.h"

#include "frontdesk/OccupancyIntervals.h"
#include "frontdesk/OccupancyRule.h"

#include "db/CountIndex.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

namespace vm::planning {

namespace {

const QString kRigaCamera = QStringLiteral("PrenotazioneCamera");

struct Riga {
    PlanningOccupazione::Barra barra;
    std::int64_t indice = 0;
    QString chiave; // of its room
    int rango = 0;  // of its room's key among the keys read, in their order
};

// Per room (by key): where its lines start in the order of all open lines (rooms in the
// archive's order), and how many of them arrive before the day (or have no arrival). Counted in
// one pass of the index that holds the rooms and arrivals of the open lines, and kept until its
// counts change, here or at another workstation: a refresh of the same period counts nothing
// again after a write that changes no open room line (a charge, a guest, a booking's note), and
// after one that does, counts the rooms written alone, however long before the period.
struct Conteggi {
    QHash<QString, std::int64_t> inizio;
    QHash<QString, std::int64_t> prima;
};

const QString kRighe = QStringLiteral("TabellaMovimenti");
const QString kIndiceConteggi = QStringLiteral("ApertaCamera_ci");

Conteggi conteggi(const db::Database &db, const vm::DateTime &giorno)
{
    Conteggi c;
    std::int64_t posizione = 0;
    // Kept counted by room and day by the archive; counted here where a day is stored as text.
    if (db::CountIndex::exists(db, kRighe, kIndiceConteggi)) {
        // Kept with the connection: after a write, only the rooms written are counted again.
        if (const auto perCamera = db::CountIndex::keptBefore(db, kRighe, kIndiceConteggi, giorno.dayNumber())) {
            for (const db::CountIndex::Counts &camera : *perCamera) {
                const QString k = PlanningOccupazione::chiave(camera.key.toString());
                c.inizio.insert(k, posizione);
                c.prima.insert(k, camera.before);
                posizione += camera.all;
            }
            return c;
        }
    }
    // A day stored as a number compares as it is (its time aside, as the day alone would; texts
    // sort after numbers); any other value is read as a date.
    for (db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT NroCamera, COUNT(*), SUM(CASE WHEN Dal >= 0 AND Dal < ?1 THEN 1 WHEN Dal >= ?1 AND typeof(Dal) <> 'text'"
                            " THEN 0 ELSE Dal IS NULL OR datevalue(Dal) < ?1 END)"
                            " FROM TabellaMovimenti WHERE Tipo = ?2 AND PrenotazioneChiusa = 0 GROUP BY NroCamera ORDER BY NroCamera"),
             {giorno, kRigaCamera});
         !rs.eof(); rs.moveNext()) {
        const QString k = PlanningOccupazione::chiave(rs.value(0).toString());
        c.inizio.insert(k, posizione);
        c.prima.insert(k, rs.value(2).toLong());
        posizione += rs.value(1).toLong();
    }
    return c;
}

// Whether a line `t` has a guest of its booking, arrived, in its room: from an index that holds
// every column it reads.
const QString kArrivati = QStringLiteral(
    "EXISTS (SELECT 1 FROM TabellaAnagraficheAssociatePrenotazioni AS a WHERE a.IndicePrenotazioneAssociata = t.IndicePrenotazioneAssociata"
    " AND a.Arrivato = 1 AND a.NroCameraCliente = t.NroCamera)");

// The open room lines of the rooms shown that meet the period by the room rule, each with
// whether its room has an arrived guest of its booking.
std::vector<Riga> righe(const db::Database &db, const frontdesk::OccupancyPeriod &periodo, const QSet<QString> &camere)
{
    std::vector<Riga> out;
    // The rooms' keys and whether they are shown, worked out once per room as it is stored.
    struct Chiave {
        QString chiave;
        bool mostrata = false;
    };
    QHash<QString, Chiave> chiavi;
    auto trova = [&chiavi, &camere](const QString &nro) -> const Chiave & {
        auto it = chiavi.constFind(nro);
        if (it == chiavi.constEnd()) {
            QString k = PlanningOccupazione::chiave(nro);
            const bool mostrata = camere.contains(k);
            it = chiavi.insert(nro, {std::move(k), mostrata});
        }
        return *it;
    };
    // A line of a room shown, from its row.
    auto aggiungi = [&out, &trova](const db::Recordset &rs) {
        const QString nro = rs.value(0).toString();
        const Chiave &chiave = trova(nro);
        const db::Value dal = rs.value(1), al = rs.value(2);
        if (!chiave.mostrata || dal.isNull() || al.isNull())
            return;
        out.push_back({{nro, dal.toDate().dateOnly(), al.toDate().dateOnly(), std::int32_t(rs.value(3).toLong()), 0, rs.value(5).toBool()},
                       rs.value(4).toLong(), chiave.chiave});
    };
    const frontdesk::OccupancyIntervals intervalli(db);
    if (intervalli.available()) {
        // Read with the index. A view of some rooms reads the lines of the rooms shown whose keys
        // it holds as numbers and of the rooms it holds as no number; a view of most of the
        // hotel reads every line in the period, which costs less than telling them apart.
        std::optional<std::vector<std::int64_t>> numeri;
        if (2 * camere.size() < db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaStrutturaCamere")).toLong()) {
            numeri.emplace();
            for (const QString &k : camere)
                if (const auto n = db::IntervalIndex::keyNumber(k))
                    numeri->push_back(*n);
        }
        for (db::Recordset rs = db::IntervalIndex::rows(
                 db, QStringLiteral("TabellaMovimenti"), QString::fromLatin1(frontdesk::OccupancyIntervals::RoomLinesIndex),
                 frontdesk::OccupancyRule::boxes(periodo),
                 {QStringLiteral("NroCamera"), QStringLiteral("Dal"), QStringLiteral("Al"), QStringLiteral("IndicePrenotazioneAssociata"),
                  QStringLiteral("Indice")},
                 numeri, kArrivati);
             !rs.eof(); rs.moveNext())
            aggiungi(rs);
        return out;
    }
    for (const frontdesk::OccupancyRule::SqlCondition &parte : frontdesk::OccupancyRule::sqlBranches(periodo)) {
        db::Params params{kRigaCamera};
        params.insert(params.end(), parte.params.begin(), parte.params.end());
        for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT NroCamera, Dal, Al, IndicePrenotazioneAssociata, Indice, ") + kArrivati
                                                     + QStringLiteral(" FROM TabellaMovimenti AS t WHERE Tipo = ? AND PrenotazioneChiusa = 0 AND ")
                                                     + parte.text,
                                                 params);
             !rs.eof(); rs.moveNext())
            aggiungi(rs);
    }
    return out;
}

} // namespace

QString PlanningOccupazione::chiave(const QString &nroCamera)
{
    qsizetype fine = nroCamera.size();
    while (fine > 0 && nroCamera.at(fine - 1) == QLatin1Char(' '))
        --fine;
    return nroCamera.left(fine).toCaseFolded();
}

std::vector<PlanningOccupazione::Barra> PlanningOccupazione::barre(const db::Database &db, const vm::DateTime &dataInizio,
                                                                   const vm::DateTime &dataFine, const QStringList &camere)
{
    // The lines and the counts as they stood at one moment.
    const db::ReadSnapshot momento(db);
    QSet<QString> chiavi;
    for (const QString &c : camere)
        chiavi.insert(chiave(c));
    // A line that arrives the day before the first day shows its first night's morning; the lines
    // are read from that day on, and the lines that arrive before it are counted, not read.
    const vm::DateTime daLeggere = dataInizio.dateOnly().addDays(-1);
    std::vector<Riga> lette = righe(db, {daLeggere, dataFine.dateOnly()}, chiavi);
    if (lette.empty())
        return {};
    // The counts change with the index's counts, which change with every open room line written
    // (a day stored as text included): their change mark tells. Without the index, with any write.
    const QString nome = QStringLiteral("planning.Conteggi.%1").arg(daLeggere.dayNumber());
    const std::function<Conteggi()> conta = [&] { return conteggi(db, daLeggere); };
    const std::shared_ptr<const Conteggi> posizioni =
        db::CountIndex::exists(db, kRighe, kIndiceConteggi)
            ? db.keptWhile<Conteggi>(nome, {db::CountIndex::countsTable(db, kRighe, kIndiceConteggi)}, conta)
            : db.kept<Conteggi>(nome, conta);

    // Sorted by room key: each key's rank worked out once, then compared as a number.
    {
        QHash<QString, int> ranghi;
        for (const Riga &r : lette)
            ranghi.insert(r.chiave, 0);
        QStringList ordinate = ranghi.keys();
        std::sort(ordinate.begin(), ordinate.end());
        for (int i = 0; i < ordinate.size(); ++i)
            ranghi[ordinate.at(i)] = i;
        for (Riga &r : lette)
            r.rango = ranghi.value(r.chiave);
    }
    std::sort(lette.begin(), lette.end(), [](const Riga &a, const Riga &b) {
        if (a.rango != b.rango)
            return a.rango < b.rango;
        if (a.barra.dal != b.barra.dal)
            return a.barra.dal < b.barra.dal;
        return a.indice < b.indice;
    });
    std::vector<Barra> out;
    out.reserve(lette.size());
    for (size_t i = 0; i < lette.size();) {
        const QString &k = lette[i].chiave;
        const int rango = lette[i].rango;
        size_t fine = i;
        size_t primaDelPeriodo = 0;
        while (fine < lette.size() && lette[fine].rango == rango) {
            if (lette[fine].barra.dal < daLeggere)
                ++primaDelPeriodo;
            ++fine;
        }
        // The lines read that arrived before the day are the last of the lines counted before it.
        const std::int64_t prima = posizioni->prima.value(k);
        const std::int64_t inizio = posizioni->inizio.value(k) + prima - std::int64_t(primaDelPeriodo);
        for (size_t j = i; j < fine; ++j) {
            Barra &b = lette[j].barra;
            const std::int64_t posizione = inizio + std::int64_t(j - i);
            b.colore = posizione % 2 == 0 ? 255 : 174;
            if (b.al > b.dal && b.dal < dataFine.dateOnly())
                out.push_back(std::move(b));
        }
        i = fine;
    }
    return out;
}

} // namespace vm::planning
