/*
 * Reads a room's open bookings with their guests and words them for the panel. Reading and wording
 * are separate steps that need the same layout, since it sets how many bookings are fetched, which
 * guests go with them and where the text is cut. Bookings are fetched first, then one query per
 * booking fills in its guests.
 */
#include "frontdesk/RoomInfoPanelText.h"

#include "frontdesk/OccupancyRule.h"

namespace vm::frontdesk {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMore = QStringLiteral("\r\n   ......");
// Lines the several-bookings layout can reach: its counter grows by at least one per booking and
// stops at nine.
constexpr size_t kMostLines = 10;

} // namespace

QString RoomInfoPanelText::build(const std::vector<Line> &lines, Layout layout)
{
    QString caption;
    if (lines.empty())
        return caption;

    if (layout == Layout::Singola) {
        const Line &line = lines.front();
        caption = QStringLiteral("  Dal : ") + line.dal.toDateText() + QStringLiteral(" Al : ") + line.al.toDateText()
            + QStringLiteral("  ");
        // Starts at 1, so it reaches 9 right after the eighth guest, where the dots close the
        // list.
        int counter = 1;
        for (const Guest &guest : line.guests) {
            caption += kCrLf + QStringLiteral("   - ") + guest.ragSociale
                + (guest.arrivato ? QStringLiteral(" (A) ") : QStringLiteral(" "));
            if (++counter == 9) {
                caption += kMore;
                break;
            }
        }
        return caption;
    }

    // Counts guests plus one for each finished booking. With three guests per booking, two
    // bookings bring it to 8; the third's first guest makes it 9, and its second is still written
    // before the text is cut.
    int counter = 0;
    for (const Line &line : lines) {
        if (counter >= 9) {
            caption += kMore;
            return caption;
        }
        QString block = QStringLiteral(" Dal : ") + line.dal.toDateText() + QStringLiteral(" Al : ")
            + line.al.toDateText() + QStringLiteral(" ");
        // Takes the block as it stands when called, so a booking cut short keeps the guests
        // gathered so far. The first block goes in without a separator.
        const auto addBlock = [&] { caption = caption.isEmpty() ? block : caption + kCrLf + QLatin1Char(' ') + block; };
        for (const Guest &guest : line.guests) {
            block += kCrLf + QStringLiteral("  - ") + guest.ragSociale + QStringLiteral(" ");
            if (counter >= 9) {
                addBlock();
                caption += kMore;
                return caption;
            }
            ++counter;
        }
        addBlock();
        ++counter;
    }
    return caption;
}

std::vector<RoomInfoPanelText::Line> RoomInfoPanelText::read(const db::Database &archive, const QString &nroCamera,
                                                             const OccupancyPeriod &period, Layout layout,
                                                             bool ordinaPerCliente)
{
    const OccupancyRule::SqlCondition rule = OccupancyRule::sqlCondition(period);
    db::Params params{QStringLiteral("PrenotazioneCamera"), nroCamera};
    // Values are bound by position: the type and the room come first in the query, so the period's
    // values must follow them.
    params.insert(params.end(), rule.params.begin(), rule.params.end());
    db::Recordset rs = archive.openRecordset(
        QStringLiteral("SELECT Dal, Al, IndicePrenotazioneAssociata FROM TabellaMovimenti"
                       " WHERE Tipo = ? AND NroCamera = ? AND PrenotazioneChiusa = 0 AND ")
            + rule.text + QStringLiteral(" ORDER BY Dal, Indice"),
        params);

    // Nine bookings without guests bring the counter to 9; a tenth is fetched so that build meets
    // it and adds the dots.
    const size_t most = layout == Layout::Singola ? 1 : kMostLines;
    std::vector<Line> lines;
    for (; !rs.eof() && lines.size() < most; rs.moveNext())
        lines.push_back({rs.value(0).toDate(), rs.value(1).toDate(), rs.value(2).toLong(), {}});

    const QString order = ordinaPerCliente ? QStringLiteral(" ORDER BY RagSociale, Indice")
                                           : QStringLiteral(" ORDER BY IndiceRiga, Indice");
    // Taken by reference, so that the guests land in the lines returned.
    for (Line &line : lines) {
        db::Recordset guests = layout == Layout::Singola
            ? archive.openRecordset(QStringLiteral("SELECT RagSociale, Arrivato FROM TabellaAnagraficheAssociatePrenotazioni"
                                                   " WHERE IndicePrenotazioneAssociata = ? AND NroCameraCliente = ?")
                                        + order,
                                    {line.prenotazione, nroCamera})
            : archive.openRecordset(QStringLiteral("SELECT RagSociale, Arrivato FROM TabellaAnagraficheAssociatePrenotazioni"
                                                   " WHERE IndicePrenotazioneAssociata = ?")
                                        + order,
                                    {line.prenotazione});
        // A null arrival mark counts as not arrived, like any value other than 1.
        for (; !guests.eof(); guests.moveNext())
            line.guests.push_back({guests.value(0).toString(), !guests.value(1).isNull() && guests.value(1).toLong() == 1});
    }
    return lines;
}

} // namespace vm::frontdesk
