/*
 * Checks the daily sheet of the rooms: which state each room is in on 11 August 2024, in what
 * order the rooms come and what a group filter changes. Tests write roster rows and room lines,
 * then have the sheet built anew and compare its rows as joined text or cell by cell. A room needs
 * a roster row to appear at all; its booking lines only decide what the row says.
 */
#include "roomservice/PianoCamere.h"

#include "RoomServiceTestArchive.h"

using namespace vm::roomservice;
using vm::bookings::RigaStampa2;
using vm::roomservice::test::giorno;

namespace {

class PianoCamereTest : public test::RoomServiceRulesTest
{
protected:
    // One open and one closed booking stand ready for each test, which then hangs its own room
    // lines on them.
    void SetUp() override
    {
        prenotazione = archivio.prenotazione(1, giorno(1, 8, 2024));
        chiusa = archivio.prenotazione(2, giorno(1, 8, 2024), 1);
    }

    // Builds the whole sheet for a day, by default 11 August 2024; an empty group means all
    // groups.
    QList<RigaStampa2> foglio(const QString &gruppo = QString(), const vm::DateTime &d = giorno(11, 8, 2024)) const
    {
        // Turns a type code into its name for the sheet. An unknown code gives an empty name,
        // which is why the type XYZ below prints as "()".
        const auto nomi = [](const QString &codice) {
            return codice == QLatin1String("DBL") ? QStringLiteral("Doppia") : codice == QLatin1String("SGL") ? QStringLiteral("Singola") : QString();
        };
        return PianoCamere::righe(db, d, gruppo, nomi);
    }

    // A row's cells joined by "|", an unset cell as "~".
    static QString celle(const RigaStampa2 &r)
    {
        QStringList out;
        // Null and empty cells mean different things in these tests, so they must not look alike
        // in the joined text.
        for (const auto &c : r.des)
            out << c.value_or(QStringLiteral("~"));
        return out.join(u'|');
    }

    // Looks the room up by cell 1 and returns the first match, or "none" if the sheet has no such
    // row.
    QString rigaDi(const QString &camera, const QString &gruppo = QString()) const
    {
        for (const RigaStampa2 &r : foglio(gruppo))
            if (r.des[1] == camera)
                return celle(r);
        return QStringLiteral("none");
    }

    // Both keys are set in SetUp, before a test body uses them.
    std::int32_t prenotazione = 0;
    std::int32_t chiusa = 0;
};

// On the 11th, a line that begins that day is ARRIVO, even if it also ends that day (room 2); one
// that ends that day is PARTENZA; one that runs past it on both sides is FERMATA.
TEST_F(PianoCamereTest, EachRoomsStateOnTheDay)
{
    // The cells of an expected row are floor, room, type code, type name, from, to, state, second
    // arrival and group. Room 5 has one line ending and one beginning on the 11th, so it shows
    // PARTENZA and, in the next cell, the arriving type. Room 8 has lines on either side of the
    // day, 4 to 10 and 12 to 14, so it is free and its remaining cells are empty rather than
    // unset.
    const struct {
        const char *camera;
        std::initializer_list<std::array<int, 4>> linee; // day and month of Dal and Al, in August 2024
        const char *tipologia;
        const char *attesa;
    } casi[] = {
        {"1", {{11, 8, 14, 8}}, "DBL", "1|1|DBL|(Doppia) / |11/08|- 14/08 /|ARRIVO|~|"},
        {"2", {{11, 8, 11, 8}}, "DBL", "1|2|DBL|(Doppia) / |11/08|- 11/08 /|ARRIVO|~|"},
        {"3", {{5, 8, 11, 8}}, "SGL", "1|3|SGL|(Singola) / |05/08|- 11/08 /|PARTENZA|~|"},
        {"4", {{9, 8, 13, 8}}, "DBL", "1|4|DBL|(Doppia) / |09/08|- 13/08 /|FERMATA|~|"},
        {"5", {{8, 8, 11, 8}, {11, 8, 15, 8}}, "SGL", "1|5|SGL|(Singola) / |08/08|- 11/08 /|PARTENZA| + ARRIVO SGL(Singola)|"},
        {"6", {{9, 8, 12, 8}, {10, 8, 11, 8}}, "DBL", "1|6|DBL|(Doppia) / |09/08|- 12/08 /|FERMATA| + ARRIVO |"},
        {"7", {{1, 8, 20, 8}, {9, 8, 11, 8}, {11, 8, 12, 8}}, "DBL", "1|7|DBL|(Doppia) / |01/08|- 20/08 /|FERMATA|~|"},
        {"8", {{4, 8, 10, 8}, {12, 8, 14, 8}}, "DBL",
         "1|8|          ----    Camera Libera    ----||||||"},
        {"9", {{9, 8, 12, 8}}, "XYZ", "1|9|XYZ|() / |09/08|- 12/08 /|FERMATA|~|"},
    };
    // All rooms are written before any is checked, so each row is read from a sheet that also
    // holds the others.
    for (const auto &c : casi) {
        const QString camera = QString::fromLatin1(c.camera);
        archivio.rigaRoster(camera, 1, QString());
        for (const auto &l : c.linee)
            archivio.linea(prenotazione, camera, giorno(l[0], l[1], 2024), giorno(l[2], l[3], 2024), QString::fromLatin1(c.tipologia));
    }
    for (const auto &c : casi)
        EXPECT_EQ(rigaDi(QString::fromLatin1(c.camera)), QString::fromUtf8(c.attesa)) << c.camera;
    // The text's length counts its padding: 10 blanks, 4 dashes, 4 blanks, 13 characters of
    // wording, 4 blanks and 4 dashes make 39.
    EXPECT_EQ(QString::fromLatin1(PianoCamere::CameraLibera).size(), 39);
}

TEST_F(PianoCamereTest, AClosedBookingCountsAndTheArrivingLineIsTheOtherOne)
{
    archivio.rigaRoster(QStringLiteral("101"), 1, QString());
    // The departing line belongs to the closed booking and has another type than the arriving one,
    // so the expected row shows which line filled which cells.
    archivio.linea(chiusa, QStringLiteral("101"), giorno(7, 8, 2024), giorno(11, 8, 2024), QStringLiteral("DBL"));
    archivio.linea(prenotazione, QStringLiteral("101"), giorno(11, 8, 2024), giorno(13, 8, 2024), QStringLiteral("SGL"));
    EXPECT_EQ(rigaDi(QStringLiteral("101")), QStringLiteral("1|101|DBL|(Doppia) / |07/08|- 11/08 /|PARTENZA| + ARRIVO SGL(Singola)|"));
    // Room 102 has no roster row, so the sheet leaves it out instead of showing it as free.
    EXPECT_EQ(rigaDi(QStringLiteral("102")), QStringLiteral("none"));
}

TEST_F(PianoCamereTest, ActiveRoomsInTheOrderOfTheirNumberAndTheGroupFilter)
{
    archivio.rigaRoster(QStringLiteral("10"), 1, QStringLiteral("Nord"));
    archivio.rigaRoster(QStringLiteral("2"), 1, QString());
    archivio.rigaRoster(QStringLiteral("1"), 1, QStringLiteral("Sud"));
    archivio.rigaRoster(QStringLiteral("101A"), 3, QStringLiteral("Nord"));
    // A second row for room 1, inactive and in "Nord": it must appear neither in the full sheet
    // nor in that group's.
    archivio.rigaRoster(QStringLiteral("1"), 1, QStringLiteral("Nord"), 0);
    archivio.rigaRoster(QStringLiteral("A'1"), 0, QStringLiteral("L'Ala"));
    // 101A gets no line, which makes it the one free room.
    for (const char *camera : {"10", "2", "1", "A'1"})
        archivio.linea(prenotazione, QString::fromLatin1(camera), giorno(10, 8, 2024), giorno(12, 8, 2024));

    QStringList camere, gruppi;
    for (const RigaStampa2 &r : foglio()) {
        camere << r.des[1].value_or(QString());
        gruppi << r.des[8].value_or(QStringLiteral("~"));
    }
    // Sorted by value, 2 comes before 10, where sorting as text would reverse them; A'1 does not
    // begin with a number and comes first.
    EXPECT_EQ(camere, (QStringList{"A'1", "1", "2", "10", "101A"}));
    EXPECT_EQ(gruppi, (QStringList{"L'Ala", "Sud", "", "Nord", ""})) << "a free room shows no group";

    // One group: its occupied rooms leave the group unset.
    camere.clear();
    // The same day, limited to "Nord": room 10 is occupied and 101A is free.
    for (const RigaStampa2 &r : foglio(QStringLiteral("Nord"))) {
        camere << r.des[1].value_or(QString());
        // Cell 8 is set, though empty, for the free room alone; for the occupied one it must be
        // null.
        EXPECT_EQ(r.des[8].has_value(), r.des[1] == QLatin1String("101A")) << celle(r).toStdString();
    }
    EXPECT_EQ(camere, (QStringList{"10", "101A"}));
    // Room and group both contain an apostrophe, and the last cell is "~" because the group was
    // asked for.
    EXPECT_EQ(rigaDi(QStringLiteral("A'1"), QStringLiteral("L'Ala")), QStringLiteral("0|A'1|DBL|(Doppia) / |10/08|- 12/08 /|FERMATA|~|~"));
    EXPECT_TRUE(foglio(QStringLiteral("Nessuno")).isEmpty());
}

} // namespace
