/*
 * Exercises the table that pairs rooms with switchboard codes, from its rebuilding out of the room
 * plan to the lookup of a room by code. The fixture holds one test archive, a recorder of notices
 * and the error handler built on both. Writes go through scrivi(), which opens the write and hands
 * the static table operations a database, while elenco() reads the result back as short texts. The
 * one test is a single run of steps, each starting from the rows the step before left.
 */
#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/CorrispondenzeCamere.h"

#include "shared/GestoreErrori.h"

#include <gtest/gtest.h>

using namespace vm::switchboard;

namespace {

class CorrispondenzeCamereTest : public ::testing::Test
{
protected:
    // Builds a new table object at each call, so the texts come from a fresh reading and not from
    // rows held by the test's own object. Columns 1 and 2 are shown as "room=code"; column 0 is
    // the index that changes and deletions need.
    QStringList elenco() const
    {
        QStringList out;
        for (const QStringList &r : CorrispondenzeCamere(archivio.stato, errori).Elenco())
            out << r.value(1) + u'=' + r.value(2);
        return out;
    }

    // A write operation of the table, against no list loaded: nothing to compare.
    bool scrivi(const std::function<std::optional<CorrispondenzeCamere::Scontro>(const vm::db::Database &)> &corpo)
    {
        bool scontro = false;
        const bool fatto = errori.write(archivio.stato.programma.PercorsoArchivio, QStringLiteral("non eseguita"),
                                        [&](const vm::db::Database &db) { scontro = corpo(db).has_value(); });
        // Two separate failures give false: a write that did not go through, and a body that
        // returned a Scontro.
        return fatto && !scontro;
    }
    bool ricrea()
    {
        return scrivi([](const vm::db::Database &db) { return CorrispondenzeCamere::Ricrea(db, {}, {}); });
    }
    bool registra(std::int32_t indice, const QString &nroCamera, const QString &codice)
    {
        return scrivi([&](const vm::db::Database &db) { return CorrispondenzeCamere::Registra(db, {}, indice, nroCamera, codice); });
    }

    test::ArchivioCentralino archivio;
    vm::bookings::test::AvvisiRegistrati avvisi;
    // Built from the two members above it, so it must stay declared after them. It is mutable
    // because the const elenco() passes it on.
    mutable vm::shared::GestoreErrori errori{archivio.stato, avvisi};
};

TEST_F(CorrispondenzeCamereTest, TheTableIsRebuiltFromTheRoomPlanAndListedByTheRoomsNumber)
{
    CorrispondenzeCamere tabella(archivio.stato, errori);
    ASSERT_TRUE(ricrea());
    EXPECT_EQ(elenco(), QStringList()) << "an empty room plan leaves the table empty";

    archivio.camera(QStringLiteral("2"), 1, 1, 1);
    archivio.camera(QStringLiteral("10"), 1, 2, 1);
    archivio.camera(QStringLiteral(""), 1, 3, 1); // a place without a room
    archivio.camera(QStringLiteral("1A"), 2, 1, 1);
    // A pairing for room 7, which is not in the plan: the rebuild must drop it.
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "7"}, {"CorrispondenzaCentralino", "207"}});
    vm::shared::RigheCaricate lette;
    // Fills lette with the rows as they stand now, which Ricrea then receives.
    tabella.Elenco(&lette);
    ASSERT_TRUE(scrivi([&](const vm::db::Database &db) { return CorrispondenzeCamere::Ricrea(db, lette, lette); }));
    // By number 1A comes before 2 and 2 before 10; sorted as plain text, 10 would come first. The
    // place without a room gives no row.
    EXPECT_EQ(elenco(), (QStringList{"1A=", "2=", "10="}));

    // The operator types each room's code: the pairing picked is changed, none picked adds one.
    const QList<QStringList> righe = tabella.Elenco();
    ASSERT_TRUE(registra(righe[1].value(0).toInt(), QStringLiteral("2"), QStringLiteral("L'2")));
    // Index 0 adds a row, even with both texts empty, and that row is listed first.
    ASSERT_TRUE(registra(0, QString(), QString()));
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
    // None of the steps above may have raised a notice.
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace
