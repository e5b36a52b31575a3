#include "frontdesk/OccupancyLoader.h"

#include "frontdesk/OccupancyRule.h"

#include "db/TextRules.h"

#include <map>

namespace vm::frontdesk {

namespace {

const QString kRoomLine = QStringLiteral("PrenotazioneCamera");

// Room numbers and type codes match as the archive matches texts (case and trailing blanks
// ignored), so that what the board groups here is what a query on the number would find.
struct ArchiveTextLess {
    bool operator()(const QString &a, const QString &b) const { return db::TextRules::compare(a, b) < 0; }
};

struct RoomLines {
    int righe = 0;
    std::int64_t prenotazione = 0;
};

struct RoomType {
    std::optional<int> colore;
    std::optional<std::int64_t> nroPersone;
};

struct PlanRoom {
    QString nroCamera;
    std::int64_t x = 0;
    std::int64_t y = 0;
    double nroPiano = 0;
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

double OccupancyLoader::floorNumber(const QString &nroPianoText)
{
    return db::TextRules::val(nroPianoText);
}

OccupancySnapshot OccupancyLoader::load(const OccupancyRequest &request) const
{
    OccupancySnapshot snapshot;
    snapshot.period = request.period;

    // The whole room plan: the floor's rooms are drawn, every room is counted.
    std::vector<PlanRoom> plan;
    {
        db::Recordset rs = m_db.openRecordset(QStringLiteral(
            "SELECT NroCamera, X, Y, NroPiano, CodiceTipologia, CodiceAzienda FROM TabellaStrutturaCamere"
            " WHERE Indice > 0 ORDER BY Indice"));
        plan.reserve(size_t(rs.recordCount()));
        for (; !rs.eof(); rs.moveNext()) {
            PlanRoom room;
            room.nroCamera = rs.value(0).toString();
            room.x = rs.value(1).toLong();
            room.y = rs.value(2).toLong();
            room.nroPiano = rs.value(3).toDouble();
            room.codiceTipologia = rs.value(4).toString();
            room.hasAzienda = !rs.value(5).isNull();
            room.codiceAzienda = rs.value(5).toString();
            plan.push_back(std::move(room));
        }
    }

    std::map<QString, RoomType, ArchiveTextLess> types;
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

    std::map<QString, RoomLines, ArchiveTextLess> lines;
    {
        const OccupancyRule::SqlCondition rule = OccupancyRule::sqlCondition(request.period);
        db::Params params{kRoomLine};
        params.insert(params.end(), rule.params.begin(), rule.params.end());
        db::Recordset rs = m_db.openRecordset(
            QStringLiteral("SELECT NroCamera, IndicePrenotazioneAssociata FROM TabellaMovimenti"
                           " WHERE Tipo = ? AND PrenotazioneChiusa = 0 AND ")
                + rule.text,
            params);
        for (; !rs.eof(); rs.moveNext()) {
            RoomLines &room = lines[rs.value(0).toString()];
            if (++room.righe == 1)
                room.prenotazione = rs.value(1).toLong();
        }
    }

    // Guests present: all of them count in the total; in a room's figure only those of open bookings.
    std::map<QString, int, ArchiveTextLess> guests;
    {
        // The guests' stay renamed Dal..Al, so that the one room rule reads it.
        const OccupancyRule::SqlCondition present = OccupancyRule::presentCondition(request.period);
        db::Recordset rs = m_db.openRecordset(
            QStringLiteral("SELECT NroCameraCliente, Chiusa FROM"
                           " (SELECT g.NroCameraCliente, p.PrenotazioneChiusa AS Chiusa, g.DataArrivo AS Dal,"
                           " g.DataPartenza AS Al FROM TabellaAnagraficheAssociatePrenotazioni g"
                           " LEFT JOIN TabellaPrenotazioni p ON p.Indice = g.IndicePrenotazioneAssociata"
                           " WHERE g.Indice > 0 AND g.Arrivato = 1) AS Ospiti WHERE ")
                + present.text,
            present.params);
        for (; !rs.eof(); rs.moveNext()) {
            ++snapshot.counters.personePresenti;
            const db::Value &chiusa = rs.value(1);
            if (!chiusa.isNull() && chiusa.toLong() == 0)
                ++guests[rs.value(0).toString()];
        }
    }

    const double floor = floorNumber(request.nroPiano);
    const bool byCompany = request.multiAzienda && !request.codiceAzienda.isEmpty();
    for (const PlanRoom &p : plan) {
        const auto found = lines.find(p.nroCamera);
        if (found == lines.end())
            ++snapshot.counters.camereDisponibili;

        if (p.nroPiano != floor || p.x < 0 || p.y < 0 || p.y >= request.righe || p.x >= request.colonne)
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
        if (found != lines.end()) {
            room.righe = found->second.righe;
            room.state = room.righe == 1 ? OccupancyState::Occupata : OccupancyState::PiuPrenotazioni;
            if (room.righe == 1)
                room.prenotazione = found->second.prenotazione;
            if (const auto g = guests.find(p.nroCamera); g != guests.end())
                room.personePresenti = g->second;
        }
        snapshot.rooms.push_back(std::move(room));
    }
    return snapshot;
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
