/*
 * Tells whether a room, a beach item or a hall is already taken in a period. Each check joins
 * fixed SQL with a date condition from AvailabilityRules and passes the values as parameters,
 * which must follow the order of the question marks. Rooms and beach items need only a count of
 * matching rows, while halls also compare the hours of each row found. Whenever the archive cannot
 * be read the answer is true, taken, so a failure never leads to a double booking.
 */
#include "shared/Availability.h"

#include "shared/AvailabilityRules.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <optional>

namespace vm::shared {

namespace {

using vm::db::Params;
using vm::db::Value;

// The lines of the booking being edited take no part; a line that belongs to no booking does.
const QString kOtherBookings =
    QStringLiteral("(? = 0 OR IndicePrenotazioneAssociata IS NULL OR IndicePrenotazioneAssociata <> ?)");

// The period's values go last because its condition closes the SQL text.
void append(Params &params, const Params &more)
{
    params.insert(params.end(), more.begin(), more.end());
}

// Whether the selection counts a row; true (taken) when the archive cannot tell.
bool anyRow(GestoreErrori &errori, const QString &archivio, const QString &sql, const Params &params)
{
    // The database is opened for this one count and closed when the function returns.
    const std::optional<vm::db::Database> db = errori.open(archivio);
    if (!db)
        return true;
    // The fallback of -1 differs from 0, so a failed count is reported as taken like a real match.
    const std::int64_t rows = errori.value([&] { return db->scalar(sql, params).toLong(); }, std::int64_t(-1));
    return rows != 0;
}

} // namespace

Availability::Availability(const StatoGlobale &stato, GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

bool Availability::CameraOccupata(std::int32_t escludi, const QString &camera, const vm::DateTime &arrivo,
                                  const vm::DateTime &partenza) const
{
    // The room's lines near the period, through the indexes of the room with each day: a room
    // booked for years has hundreds of lines.
    const auto periodo = AvailabilityRules::roomNightsNearCondition(arrivo, partenza);
    // Lines of closed bookings are left out, so they do not hold the room.
    const QString sql = QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = ? AND PrenotazioneChiusa = 0 "
                                       "AND NroCamera = ? AND ")
                        + kOtherBookings + QStringLiteral(" AND ") + periodo.text;
    // `escludi` appears twice because the condition on other bookings has two markers: 0 switches
    // the exclusion off, while 12 skips the lines of booking 12. The test for NULL there is needed
    // because in SQL a comparison with NULL is not true and would drop those lines.
    Params params{Value(TipoCamera), Value(camera), Value(escludi), Value(escludi)};
    append(params, periodo.params);
    return anyRow(m_errori, m_stato.programma.PercorsoArchivio, sql, params);
}

bool Availability::ArticoloSpiaggiaOccupato(std::int32_t escludi, const QString &codiceArticolo,
                                            const QString &numero, const vm::DateTime &dal,
                                            const vm::DateTime &al) const
{
    const auto periodo = AvailabilityRules::daysCondition(dal, al);
    const QString sql = QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia WHERE Tipo = ? "
                                       "AND CodiceArticolo = ? AND Numero = ? AND ")
                        + kOtherBookings + QStringLiteral(" AND ") + periodo.text;
    // Item code and number together identify the place, so the same number under another code does
    // not count.
    Params params{Value(TipoArticolo), Value(codiceArticolo), Value(numero), Value(escludi), Value(escludi)};
    append(params, periodo.params);
    return anyRow(m_errori, m_stato.programma.PercorsoArchivio, sql, params);
}

bool Availability::ControllaDisponibilitaSala(std::int32_t escludi, const QString &codiceSala,
                                              const vm::DateTime &dal, const vm::DateTime &al,
                                              const QString &daOra, const QString &aOra) const
{
    const auto periodo = AvailabilityRules::daysCondition(dal, al);
    const QString sql = QStringLiteral("SELECT DaOra, AOra FROM TabellaMovimentiSale WHERE Tipo = ? "
                                       "AND CodiceTipologia = ? AND ")
                        + kOtherBookings + QStringLiteral(" AND ") + periodo.text;
    Params params{Value(TipoSala), Value(codiceSala), Value(escludi), Value(escludi)};
    append(params, periodo.params);

    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return true;
    vm::db::Recordset righe;
    // A failed query must end here, before the empty test below, or it could pass for a hall with
    // no bookings.
    if (!m_errori.step([&] { righe = db->openRecordset(sql, params); }))
        return true;
    // With no line on those days the hall is free whatever hours were asked, even unreadable ones.
    if (righe.eof())
        return false;

    const auto richiestaDa = AvailabilityRules::hourOf(daOra);
    const auto richiestaA = AvailabilityRules::hourOf(aOra);
    // Some line shares the days, and without both requested hours it cannot be ruled out as a
    // clash.
    if (!richiestaDa || !richiestaA)
        return true;
    for (; !righe.eof(); righe.moveNext()) {
        std::optional<int> da, a;
        // Reading the fields can fail as well, so it runs inside the error routine; the two
        // optionals live outside the lambda so the test below can use them.
        if (!m_errori.step([&] {
                da = AvailabilityRules::hourOf(righe.value(QStringLiteral("DaOra")));
                a = AvailabilityRules::hourOf(righe.value(QStringLiteral("AOra")));
            }))
            return true;
        // A stored line with a missing or unreadable hour blocks the hall for its days; otherwise
        // the first overlapping slot settles the answer.
        if (!da || !a || AvailabilityRules::slotsClash(*da, *a, *richiestaDa, *richiestaA))
            return true;
    }
    // Reached only when every line was read and none overlaps the requested hours.
    return false;
}

} // namespace vm::shared
