/*
 * Checks how the cleaning roster follows the room plan. The plan is the source of room, floor and
 * type, while the group lives only in the roster, so a refresh has to update the former without
 * losing the latter. Tests change the plan, run the refresh or the reset, and compare the stored
 * rows with what the list shows; the two differ, since rooms gone from the plan stay stored as
 * inactive but are not listed.
 */
#include "roomservice/RosterCamere.h"

#include "RoomServiceTestArchive.h"

#include "shared/ErroreEsecuzione.h"

using namespace vm::roomservice;

namespace {

class RosterCamereTest : public test::RoomServiceRulesTest
{
protected:
    // The roster as stored: "room|floor|type|group|active", in the order of its rows.
    QStringList roster() const
    {
        return archivio.righe(QStringLiteral("SELECT NroCamera, NroPiano, CodiceTipologia, Gruppo, Attivo FROM TabellaGestioneCamere "
                                             "ORDER BY Indice"));
    }

    // The room numbers as the list offers them, in its own order and without inactive rows, unlike
    // roster(), which shows the table itself.
    QStringList elenco() const
    {
        QStringList out;
        for (const QStringList &r : RosterCamere::righe(db))
            out << r.at(RosterCamere::NroCamera);
        return out;
    }

    // Where a number is stored twice, the ordering makes this the key of the earlier row.
    std::int32_t indiceDi(const QString &camera) const
    {
        return std::int32_t(
            db.scalar(QStringLiteral("SELECT Indice FROM TabellaGestioneCamere WHERE NroCamera = ? ORDER BY Indice"), {camera}).toLong());
    }
};

TEST_F(RosterCamereTest, FollowsTheRoomPlanKeepingTheGroups)
{
    archivio.camera(QStringLiteral("101"), 1, 1, 1, QStringLiteral("DBL"));
    // The key of the plan row is kept, so that this room can be taken out of the plan later.
    const auto uscente = archivio.camera(QStringLiteral("102"), 1, 2, 1, QStringLiteral("DBL"));
    archivio.camera(QStringLiteral("O'Hara"), 0, 3, 1, QStringLiteral("SGL"));
    RosterCamere::aggiorna(db);
    // The first refresh fills an empty roster: one active row for each room, with no group.
    EXPECT_EQ(roster(), (QStringList{"101|1|DBL||1", "102|1|DBL||1", "O'Hara|0|SGL||1"}));
    EXPECT_TRUE(RosterCamere::gruppi(db).isEmpty());

    // The result tells whether a row was changed; the unknown key 9999 below therefore gives
    // false.
    ASSERT_TRUE(RosterCamere::cambiaGruppo(db, indiceDi(QStringLiteral("102")), QStringLiteral("Piano Terra")));
    ASSERT_TRUE(RosterCamere::cambiaGruppo(db, indiceDi(QStringLiteral("O'Hara")), QStringLiteral("Dependance")));
    EXPECT_FALSE(RosterCamere::cambiaGruppo(db, 9999, QStringLiteral("X")));

    // 102 leaves the plan, 201 comes in, O'Hara changes floor and type.
    db.execute(QStringLiteral("DELETE FROM TabellaStrutturaCamere WHERE Indice = ?"), {uscente});
    archivio.camera(QStringLiteral("201"), 2, 1, 1, QStringLiteral("SGL"));
    db.execute(QStringLiteral("UPDATE TabellaStrutturaCamere SET NroPiano = 3, CodiceTipologia = ? WHERE NroCamera = ?"),
               {QStringLiteral("DBL"), QStringLiteral("O'Hara")});
    RosterCamere::aggiorna(db);
    // 102 keeps its place and its group and only turns inactive, O'Hara takes the new floor and
    // type with its group untouched, and 201 is added at the end.
    EXPECT_EQ(roster(), (QStringList{"101|1|DBL||1", "102|1|DBL|Piano Terra|0", "O'Hara|3|DBL|Dependance|1", "201|2|SGL||1"}));
    // O'Hara does not begin with a number, so it is listed ahead of 101.
    EXPECT_EQ(elenco(), (QStringList{"O'Hara", "101", "201"}));
    EXPECT_EQ(RosterCamere::gruppi(db), (QStringList{"Piano Terra", "Dependance"})) << "inactive rows' groups too, Z before A";

    // Back in the plan, on another floor: its row and its group again.
    archivio.camera(QStringLiteral("102"), 4, 2, 1, QStringLiteral("SGL"));
    RosterCamere::aggiorna(db);
    // Found again in second place, the row was reused and not added anew; the count of four below
    // confirms it.
    EXPECT_EQ(roster().value(1), QStringLiteral("102|4|SGL|Piano Terra|1"));
    EXPECT_EQ(roster().size(), 4);
}

TEST_F(RosterCamereTest, ListedByTheNumberTheRoomBeginsWith)
{
    // 1A is entered before 01, so the tie between the two is settled by the order of entry and not
    // by comparing the texts.
    for (const char *camera : {"10", "2", "1A", "01"})
        archivio.camera(QString::fromLatin1(camera), 1, 1, 1, QStringLiteral("DBL"));
    RosterCamere::aggiorna(db);
    EXPECT_EQ(elenco(), (QStringList{"1A", "01", "2", "10"})) << "01 and 1 are two rooms of value 1, in the roster's order";
}

TEST_F(RosterCamereTest, ANumberHeldTwiceInThePlan)
{
    archivio.camera(QStringLiteral("5"), 1, 1, 1, QStringLiteral("DBL"));
    archivio.camera(QStringLiteral("5"), 2, 1, 1, QStringLiteral("SGL"));
    RosterCamere::aggiorna(db);
    // Neither room was in the roster when the refresh began, so each got a row of its own.
    EXPECT_EQ(roster(), (QStringList{"5|1|DBL||1", "5|2|SGL||1"}));
    // The first row takes each of the two rooms in turn; the second stays inactive.
    RosterCamere::aggiorna(db);
    // The first row is given floor 1 and DBL, then floor 2 and SGL, and keeps the latter. The
    // second still holds its old floor and type but is no longer active.
    EXPECT_EQ(roster(), (QStringList{"5|2|SGL||1", "5|2|SGL||0"}));
    EXPECT_EQ(elenco(), QStringList{"5"});
}

TEST_F(RosterCamereTest, TheResetLeavesOneRowPerRoomWithoutGroupsOrNothingAtAll)
{
    archivio.camera(QStringLiteral("101"), 1, 1, 1, QStringLiteral("DBL"));
    archivio.camera(QStringLiteral("102"), 1, 2, 1, QStringLiteral("DBL"));
    // One row with a group to lose and one, 999, for a room that is not in the plan.
    archivio.rigaRoster(QStringLiteral("101"), 1, QStringLiteral("A"));
    archivio.rigaRoster(QStringLiteral("999"), 1, QStringLiteral("B"), 0);

    // A reset that fails halfway leaves the roster as it was.
    EXPECT_FALSE(errori.write(db, QStringLiteral("Le camere non sono state ripristinate."), [&] {
        // The reset runs to its end before the error is thrown, so the old rows can only be back
        // if the whole write was undone.
        RosterCamere::ripristina(db);
        throw vm::shared::ErroreEsecuzione(3022, QStringLiteral("chiave duplicata"));
    }));
    EXPECT_EQ(roster(), (QStringList{"101|1|DBL|A|1", "999|1|DBL|B|0"}));

    ASSERT_TRUE(errori.write(db, QString(), [&] { RosterCamere::ripristina(db); }));
    // 101 has lost its group, 102 has come in from the plan and 999 is gone, not merely inactive
    // as after a refresh.
    EXPECT_EQ(roster(), (QStringList{"101|1|DBL||1", "102|1|DBL||1"}));
    EXPECT_TRUE(RosterCamere::gruppi(db).isEmpty());
}

} // namespace
