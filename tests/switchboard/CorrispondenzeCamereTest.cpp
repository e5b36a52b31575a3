#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/CorrispondenzeCamere.h"

#include "shared/GestoreErrori.h"

#include <gtest/gtest.h>

using namespace vm::switchboard;

namespace {

class CorrispondenzeCamereTest : public ::testing::Test
{
protected:
    QStringList elenco() const
    {
        QStringList out;
        for (const QStringList &r : CorrispondenzeCamere(archivio.stato, errori).Elenco())
            out << r.value(1) + u'=' + r.value(2);
        return out;
    }

    test::ArchivioCentralino archivio;
    vm::bookings::test::AvvisiRegistrati avvisi;
    mutable vm::shared::GestoreErrori errori{archivio.stato, avvisi};
};

TEST_F(CorrispondenzeCamereTest, TheTableIsRebuiltFromTheRoomPlanAndListedByTheRoomsNumber)
{
    CorrispondenzeCamere tabella(archivio.stato, errori);
    ASSERT_TRUE(tabella.Ricrea());
    EXPECT_EQ(elenco(), QStringList()) << "an empty room plan leaves the table empty";

    archivio.camera(QStringLiteral("2"), 1, 1, 1);
    archivio.camera(QStringLiteral("10"), 1, 2, 1);
    archivio.camera(QStringLiteral(""), 1, 3, 1); // a place without a room
    archivio.camera(QStringLiteral("1A"), 2, 1, 1);
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "7"}, {"CorrispondenzaCentralino", "207"}});
    ASSERT_TRUE(tabella.Ricrea());
    EXPECT_EQ(elenco(), (QStringList{"1A=", "2=", "10="}));

    // The operator types each room's code: the pairing picked is changed, none picked adds one.
    const QList<QStringList> righe = tabella.Elenco();
    ASSERT_TRUE(tabella.Registra(righe[1].value(0).toInt(), QStringLiteral("2"), QStringLiteral("L'2")));
    ASSERT_TRUE(tabella.Registra(0, QString(), QString()));
    EXPECT_EQ(elenco(), (QStringList{"=", "1A=", "2=L'2", "10="}));

    const vm::db::Database db = archivio.db();
    EXPECT_EQ(CorrispondenzeCamere::TrovaCorrispondenzaCamera(db, QStringLiteral("L'2")), QStringLiteral("2"));
    EXPECT_EQ(CorrispondenzeCamere::TrovaCorrispondenzaCamera(db, QStringLiteral("l'2")), QStringLiteral("2"))
        << "codes compare as the archive compares texts";
    EXPECT_EQ(CorrispondenzeCamere::TrovaCorrispondenzaCamera(db, QStringLiteral("L'")), QString()) << "whole codes only";
    EXPECT_EQ(CorrispondenzeCamere::TrovaCorrispondenzaCamera(db, QString()), QString())
        << "the rooms still without a code are no extension's";

    ASSERT_TRUE(tabella.Cancella(righe[1].value(0).toInt()));
    ASSERT_TRUE(tabella.Cancella(righe[1].value(0).toInt())) << "gone already: nothing to do";
    EXPECT_EQ(elenco(), (QStringList{"=", "1A=", "10="}));
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace
