/*
 * Answers which rooms are taken and how many people are present in a period, by querying two
 * interval indexes, one over room lines and one over guests' stays. OccupancyRule::boxes turns the
 * period into the search boxes that the queries share. The guest queries also add plain SQL for
 * stays with a day missing, since the index does not hold them. The queries do not call
 * available() themselves, so a caller that is unsure of the indexes asks it first.
 */
#include "frontdesk/OccupancyIntervals.h"

#include "frontdesk/OccupancyRule.h"

#include "db/IntervalIndex.h"

namespace vm::frontdesk {

namespace {

const QString kLines = QStringLiteral("TabellaMovimenti");
const QString kGuests = QStringLiteral("TabellaAnagraficheAssociatePrenotazioni");

// The arrived stays read as Dal..Al, as the rule reads them.
const QString kStays = QStringLiteral(
    "SELECT NroCameraCliente, IndicePrenotazioneAssociata FROM (SELECT NroCameraCliente, IndicePrenotazioneAssociata,"
    " Arrivato, DataArrivo AS Dal, DataPartenza AS Al FROM TabellaAnagraficheAssociatePrenotazioni) AS Soggiorni"
    " WHERE Arrivato = 1 AND ");

// Shared by both room line queries, so that the booking they return comes from the same column.
const QString kBooking = QStringLiteral("IndicePrenotazioneAssociata");

// A guest's booking when it is open, read with the guest `t`.
const QString kOpenBooking = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM TabellaPrenotazioni AS p WHERE p.Indice = t.IndicePrenotazioneAssociata"
    " AND p.PrenotazioneChiusa = 0) THEN t.IndicePrenotazioneAssociata END");

// Turns index hits into entries: the key comes first, then the first requested field. A hit
// without fields gets a default Value instead of a read past the end of an empty vector.
std::vector<OccupancyIntervals::Entry> entries(const std::vector<db::IntervalIndex::Hit> &hits)
{
    std::vector<OccupancyIntervals::Entry> out;
    out.reserve(hits.size());
    for (const db::IntervalIndex::Hit &hit : hits)
        out.push_back({hit.key, hit.fields.empty() ? db::Value() : hit.fields.front()});
    return out;
}

} // namespace

// True only when both indexes exist; one of the two is not enough, even for a caller that needs
// room lines alone.
bool OccupancyIntervals::available() const
{
    return db::IntervalIndex::exists(m_db, kLines, QString::fromLatin1(RoomLinesIndex))
        && db::IntervalIndex::exists(m_db, kGuests, QString::fromLatin1(StaysIndex));
}

std::vector<OccupancyIntervals::Entry> OccupancyIntervals::openRoomLines(const OccupancyPeriod &period, const RoomFilter &withBooking) const
{
    return entries(db::IntervalIndex::hits(m_db, kLines, QString::fromLatin1(RoomLinesIndex), OccupancyRule::boxes(period),
                                           {kBooking}, withBooking));
}

// Returns keys without bookings, for callers that need to know just which rooms have an open line.
db::IntervalIndex::Keys OccupancyIntervals::openRoomLineRooms(const OccupancyPeriod &period) const
{
    return db::IntervalIndex::keys(m_db, kLines, QString::fromLatin1(RoomLinesIndex), OccupancyRule::boxes(period));
}

int OccupancyIntervals::personePresenti(const OccupancyPeriod &period) const
{
    // The stays with a day missing, which the index does not hold, counted in the same statement.
    QStringList conUnGiornoMancante;
    db::Params params;
    for (const OccupancyRule::SqlCondition &part : OccupancyRule::presentWithADayMissing(period)) {
        // kStays ends in "AND ", so the rule's text completes its WHERE, and the last bracket
        // closes the subquery being counted. The values are appended in the same pass as the text,
        // which keeps their order equal to that of the selects.
        conUnGiornoMancante << QStringLiteral("SELECT COUNT(*) FROM (") + kStays + part.text + QLatin1Char(')');
        params.insert(params.end(), part.params.begin(), part.params.end());
    }
    return int(db::IntervalIndex::count(m_db, kGuests, QString::fromLatin1(StaysIndex), OccupancyRule::boxes(period), conUnGiornoMancante,
                                        params));
}

std::vector<OccupancyIntervals::Entry> OccupancyIntervals::openRoomLinesOf(const OccupancyPeriod &period,
                                                                          const std::vector<std::int64_t> &rooms) const
{
    std::vector<Entry> out;
    // The columns are asked for as room, then booking, and are read back by position below, so a
    // change of order here must be made there too.
    for (db::Recordset rs = db::IntervalIndex::rows(m_db, kLines, QString::fromLatin1(RoomLinesIndex), OccupancyRule::boxes(period),
                                                    {QStringLiteral("NroCamera"), kBooking}, rooms);
         !rs.eof(); rs.moveNext())
        out.push_back({rs.value(0), rs.value(1)});
    return out;
}

// Yields one entry per row read, not per room, so two guests in the same room give two entries.
// The booking is null when it is closed or not found, because the CASE in kOpenBooking has no
// ELSE.
std::vector<OccupancyIntervals::Entry> OccupancyIntervals::presentGuestsOf(const OccupancyPeriod &period,
                                                                          const std::vector<std::int64_t> &rooms) const
{
    // The stays with a day missing are few, and the index holds none of them: read in the same
    // statement as those it holds.
    db::IntervalIndex::Besides conUnGiornoMancante;
    QStringList parti;
    for (const OccupancyRule::SqlCondition &part : OccupancyRule::presentWithADayMissing(period)) {
        // The subquery must be named t, since kOpenBooking refers to the guest by that name. It
        // renames the dates to Dal and Al for the rule's text, and selects room before booking, as
        // the loop below reads them.
        parti << QStringLiteral("SELECT NroCameraCliente, ") + kOpenBooking
                     + QStringLiteral(" FROM (SELECT NroCameraCliente, IndicePrenotazioneAssociata, Arrivato, DataArrivo AS Dal,"
                                      " DataPartenza AS Al FROM TabellaAnagraficheAssociatePrenotazioni) AS t WHERE Arrivato = 1 AND ")
                     + part.text;
        conUnGiornoMancante.params.insert(conUnGiornoMancante.params.end(), part.params.begin(), part.params.end());
    }
    // UNION ALL matters here: two guests of one booking in the same room give identical rows,
    // which a plain UNION would merge into one.
    conUnGiornoMancante.selects = parti.join(QStringLiteral(" UNION ALL "));
    std::vector<Entry> out;
    for (db::Recordset rs = db::IntervalIndex::rows(m_db, kGuests, QString::fromLatin1(StaysIndex), OccupancyRule::boxes(period),
                                                    {QStringLiteral("NroCameraCliente")}, rooms, kOpenBooking, conUnGiornoMancante);
         !rs.eof(); rs.moveNext())
        out.push_back({rs.value(0), rs.value(1)});
    return out;
}

} // namespace vm::frontdesk
