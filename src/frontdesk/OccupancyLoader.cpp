#include "frontdesk/OccupancyLoader.h"

#include "frontdesk/MainWindowPeriod.h"
#include "frontdesk/OccupancyRule.h"

#include "db/TextRules.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>

namespace vm::frontdesk {

namespace {

const QString kRoomLine = QStringLiteral("PrenotazioneCamera");

QString roomKey(const QString &nroCamera)
{
    return db::TextRules::key(nroCamera);
}

struct RoomType {
    std::optional<int> colore;
    std::optional<std::int64_t> nroPersone;
};

struct PlanRoom {
    QString nroCamera;
    std::int64_t x = 0;
    std::int64_t y = 0;
    QString codiceTipologia;
    QString codiceAzienda;
    bool hasAzienda = false;
};

} // namespace

QString OccupancyRoom::kindText(OccupancyState state)
{
    switch (state) {
    case OccupancyState::Libera: return QStringLiteral("Camera Libera");
    case OccupancyState::Occupata: return QStringLiteral("Camera Occupata");
    case OccupancyState::PiuPrenotazioni: return QStringLiteral("CameraPiuPrenotazioni");
    }
    return {};
}

bool OccupancyLoader::TextLess::operator()(const QString &a, const QString &b) const
{
    return db::TextRules::compare(a, b) < 0;
}

std::optional<double> OccupancyLoader::floorNumber(const QString &nroPianoText)
{
    const std::optional<int> piano = MainWindowPeriod::numeroPiano(nroPianoText);
    if (!piano)
        return std::nullopt;
    return double(*piano);
}

OccupancySnapshot OccupancyLoader::read(const OccupancyRequest &request, bool withCounters) const
{
    OccupancySnapshot snapshot;
    snapshot.period = request.period;
    // The floor and the counters as they stood at one moment.
    const db::ReadSnapshot moment(m_db);
    // A floor typed that is no whole number shows no room: the plan stays empty.
    const std::optional<double> piano = floorNumber(request.nroPiano);
    const double floor = piano.value_or(0);
    const auto [after, by] = OccupancyRule::sqlBranches(request.period);

    // The floor's rooms, in the order of the room plan: their cells are given out in it.
    std::vector<PlanRoom> plan;
    if (piano) {
        db::Recordset rs = m_db.openRecordset(QStringLiteral(
            "SELECT NroCamera, X, Y, CodiceTipologia, CodiceAzienda FROM TabellaStrutturaCamere"
            " WHERE NroPiano = ? ORDER BY Indice"), {floor});
        for (; !rs.eof(); rs.moveNext()) {
            PlanRoom room;
            room.nroCamera = rs.value(0).toString();
            room.x = rs.value(1).toLong();
            room.y = rs.value(2).toLong();
            room.codiceTipologia = rs.value(3).toString();
            room.hasAzienda = !rs.value(4).isNull();
            room.codiceAzienda = rs.value(4).toString();
            plan.push_back(std::move(room));
        }
    }

    std::map<QString, RoomType, OccupancyLoader::TextLess> types;
    {
        db::Recordset rs = m_db.openRecordset(QStringLiteral(
            "SELECT CodiceTipologia, Colore, NroPersone FROM TabellaTipologieCamere ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            RoomType type;
            if (!rs.value(1).isNull())
                type.colore = int(rs.value(1).toLong());
            if (!rs.value(2).isNull())
                type.nroPersone = rs.value(2).toLong();
            types.emplace(rs.value(0).toString(), type); // the first row of a code wins
        }
    }

    // The open lines that meet the period: of every room through the interval index, else of
    // the floor's rooms.
    const OccupancyIntervals intervals(m_db);
    const bool byIntervals = intervals.available();
    RoomNames floorRooms;
    for (const PlanRoom &p : plan)
        floorRooms.insert(roomKey(p.nroCamera));
    // The floor's rooms by the numbers the indexes hold: the indexes give the entries of those
    // rooms only, and of the rooms numbered otherwise.
    std::vector<std::int64_t> numbers;
    for (const PlanRoom &p : plan)
        if (const auto n = db::IntervalIndex::keyNumber(p.nroCamera))
            numbers.push_back(*n);
    LinesByRoom lines;
    if (byIntervals) {
        lines = byRoom(intervals.openRoomLinesOf(request.period, numbers), &floorRooms);
    } else {
        const QString select = QStringLiteral(
            "SELECT NroCamera, IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Tipo = ? AND PrenotazioneChiusa = 0"
            " AND NroCamera IN (SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroPiano = ?) AND ");
        db::Params params{kRoomLine, floor};
        params.insert(params.end(), after.params.begin(), after.params.end());
        params.insert(params.end(), {kRoomLine, floor});
        params.insert(params.end(), by.params.begin(), by.params.end());
        db::Recordset rs = m_db.openRecordset(select + after.text + QStringLiteral(" UNION ALL ") + select + by.text, params);
        for (; !rs.eof(); rs.moveNext()) {
            RoomLines &room = lines[roomKey(rs.value(0).toString())];
            if (++room.righe == 1)
                room.prenotazione = rs.value(1).toLong();
        }
    }

    // The guests present in each room, of its open bookings: shown on a board of one night only.
    RoomCounts guests;
    const bool oneNight = request.period.isOneNight();
    int present = 0;
    if (oneNight && byIntervals) {
        // A room counts only the guests of its open bookings.
        for (const OccupancyIntervals::Entry &guest : intervals.presentGuestsOf(request.period, numbers)) {
            if (guest.nroCamera.isNull() || guest.prenotazione.isNull())
                continue;
            const QString key = roomKey(guest.nroCamera.toString());
            if (floorRooms.contains(key))
                ++guests[key];
        }
    } else if (oneNight) {
        present = personePresenti(request.period, &guests);
    }
    if (withCounters && byIntervals) {
        snapshot.counters = counters(request.period); // the whole hotel's
    } else if (withCounters) {
        snapshot.counters.camereDisponibili = camereDisponibili(request.period);
        snapshot.counters.personePresenti = oneNight ? present : personePresenti(request.period, nullptr);
    }

    const bool byCompany = request.multiAzienda && !request.codiceAzienda.isEmpty();
    for (const PlanRoom &p : plan) {
        if (p.x < 0 || p.y < 0 || p.y >= request.righe || p.x >= request.colonne)
            continue;
        // The company filter compares exactly, letter case included; a room of no company never passes.
        if (byCompany && (!p.hasAzienda || p.codiceAzienda != request.codiceAzienda))
            continue;

        OccupancyRoom room;
        room.nroCamera = p.nroCamera;
        room.x = int(p.x);
        room.y = int(p.y);
        room.codiceTipologia = p.codiceTipologia;
        room.codiceAzienda = p.codiceAzienda;
        if (const auto type = types.find(p.codiceTipologia); type != types.end()) {
            room.colore = type->second.colore;
            room.nroPersone = type->second.nroPersone;
        }
        const QString key = roomKey(p.nroCamera);
        if (const auto found = lines.constFind(key); found != lines.cend()) {
            room.righe = found->righe;
            room.state = room.righe == 1 ? OccupancyState::Occupata : OccupancyState::PiuPrenotazioni;
            if (room.righe == 1)
                room.prenotazione = found->prenotazione;
            room.personePresenti = guests.value(key);
        }
        snapshot.rooms.push_back(std::move(room));
    }
    return snapshot;
}

BoardCounters OccupancyLoader::counters(const OccupancyPeriod &period) const
{
    const db::ReadSnapshot moment(m_db);
    const OccupancyIntervals intervals(m_db);
    if (intervals.available())
        return {freeRooms(intervals.openRoomLineRooms(period)), intervals.personePresenti(period)};
    return {camereDisponibili(period), personePresenti(period, nullptr)};
}

OccupancyLoader::LinesByRoom OccupancyLoader::byRoom(const std::vector<OccupancyIntervals::Entry> &openLines, const RoomNames *rooms)
{
    LinesByRoom lines;
    for (const OccupancyIntervals::Entry &line : openLines) {
        if (line.nroCamera.isNull())
            continue; // a line of no room takes none
        const QString key = roomKey(line.nroCamera.toString());
        if (rooms && !rooms->contains(key))
            continue;
        RoomLines &room = lines[key];
        if (++room.righe == 1)
            room.prenotazione = line.prenotazione.toLong();
    }
    return lines;
}

// Every room of the plan, each row once, as the free-room count reads it: a row without a number
// is taken by no line. A room numbered in plain digits is looked up by its number among the
// numbers the index keys the lines by (equal numbers are equal texts by the archive's rules); the
// lines of the rooms numbered otherwise, by the room's text.
int OccupancyLoader::freeRooms(const db::IntervalIndex::Keys &taken) const
{
    const std::unordered_set<std::int64_t> numbers(taken.numbers.begin(), taken.numbers.end());
    RoomNames others;
    for (const db::Value &room : taken.others)
        if (!room.isNull()) // a line of no room takes none
            others.insert(roomKey(room.toString()));
    int free = 0;
    for (db::Recordset rs = m_db.openRecordset(QStringLiteral("SELECT NroCamera FROM TabellaStrutturaCamere")); !rs.eof();
         rs.moveNext()) {
        const db::Value &room = rs.value(0);
        if (room.isNull()) {
            ++free;
            continue;
        }
        const std::optional<std::int64_t> number = db::IntervalIndex::keyNumber(room);
        const bool byNumber = number && numbers.count(*number) != 0;
        if (!byNumber && (others.isEmpty() || !others.contains(roomKey(room.toString()))))
            ++free;
    }
    return free;
}

// The stays read as Dal..Al, so that the one room rule reads them; all present guests count in
// the total, in a room's figure only those of open bookings.
int OccupancyLoader::personePresenti(const OccupancyPeriod &period, RoomCounts *perRoom) const
{
    const QString stays = QStringLiteral(
        "SELECT NroCameraCliente, IndicePrenotazioneAssociata FROM (SELECT NroCameraCliente, IndicePrenotazioneAssociata,"
        " Arrivato, DataArrivo AS Dal, DataPartenza AS Al FROM TabellaAnagraficheAssociatePrenotazioni) AS Soggiorni"
        " WHERE Arrivato = 1 AND ");
    QStringList branches;
    db::Params params;
    for (const OccupancyRule::SqlCondition &branch : OccupancyRule::presentBranches(period)) {
        branches << stays + branch.text;
        params.insert(params.end(), branch.params.begin(), branch.params.end());
    }
    const QString present = branches.join(QStringLiteral(" UNION ALL "));
    if (!perRoom)
        return int(m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + present + QLatin1Char(')'), params).toLong());

    db::Recordset rs = m_db.openRecordset(
        QStringLiteral("SELECT g.NroCameraCliente, p.PrenotazioneChiusa FROM (") + present
            + QStringLiteral(") AS g LEFT JOIN TabellaPrenotazioni p ON p.Indice = g.IndicePrenotazioneAssociata"),
        params);
    int total = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++total;
        const db::Value &chiusa = rs.value(1);
        if (!chiusa.isNull() && chiusa.toLong() == 0)
            ++(*perRoom)[roomKey(rs.value(0).toString())];
    }
    return total;
}

int OccupancyLoader::camereDisponibili(const OccupancyPeriod &period) const
{
    const auto [after, by] = OccupancyRule::sqlBranches(period);
    const QString taken = QStringLiteral(
        "SELECT 1 FROM TabellaMovimenti WHERE NroCamera = s.NroCamera AND Tipo = ? AND PrenotazioneChiusa = 0 AND ");
    db::Params params{kRoomLine};
    params.insert(params.end(), after.params.begin(), after.params.end());
    params.push_back(kRoomLine);
    params.insert(params.end(), by.params.begin(), by.params.end());
    return int(m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaStrutturaCamere s WHERE NOT EXISTS (") + taken
                               + after.text + QStringLiteral(") AND NOT EXISTS (") + taken + by.text + QLatin1Char(')'),
                           params)
                   .toLong());
}

std::vector<std::int64_t> OccupancyLoader::roomBookings(const QString &nroCamera, const OccupancyPeriod &period) const
{
    const OccupancyRule::SqlCondition rule = OccupancyRule::sqlCondition(period);
    db::Params params{kRoomLine, nroCamera};
    params.insert(params.end(), rule.params.begin(), rule.params.end());
    db::Recordset rs = m_db.openRecordset(
        QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti"
                       " WHERE Tipo = ? AND NroCamera = ? AND PrenotazioneChiusa = 0 AND ")
            + rule.text + QStringLiteral(" ORDER BY Indice"),
        params);
    std::vector<std::int64_t> bookings;
    for (; !rs.eof(); rs.moveNext())
        bookings.push_back(rs.value(0).toLong());
    return bookings;
}

QString OccupancyLoader::tipologiaDellaCamera(const QString &nroCamera) const
{
    db::Recordset rs = m_db.openRecordset(
        QStringLiteral("SELECT CodiceTipologia FROM TabellaStrutturaCamere WHERE NroCamera = ? ORDER BY Indice"),
        {nroCamera});
    return rs.eof() ? QString() : rs.value(0).toString();
}

} // namespace vm::frontdesk
