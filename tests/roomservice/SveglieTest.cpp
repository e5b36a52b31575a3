/*
 * Checks the wake-up calls of the rooms at three points: the refusal of a wrongly filled entry,
 * the list of the calls due on a day, and the writing of a call under its key. The field checks
 * work on the typed texts and a room lookup, without the database; the other tests write to the
 * test archive and read back what it holds. A typed entry becomes a record through
 * Sveglie::sveglia, registra stores it and righe gives it back as texts.
 */
#include "roomservice/Sveglie.h"

#include "RoomServiceTestArchive.h"

using namespace vm::roomservice;
using vm::roomservice::test::giorno;

namespace {

class SveglieTest : public test::RoomServiceRulesTest
{
protected:
    // Each call is cut down to "room time", as "101 07.30", so one comparison covers both which
    // calls are listed and their order. With nullopt the list is not limited to a day.
    QStringList camereDel(const std::optional<vm::DateTime> &g) const
    {
        QStringList out;
        for (const QStringList &r : Sveglie::righe(db, g))
            out << r.at(Sveglie::NumeroCamera) + u' ' + r.at(Sveglie::Ora);
        return out;
    }
};

TEST_F(SveglieTest, TheChecksStopAtTheFirstFailure)
{
    const auto esiste = [](const QString &camera) { return camera == QLatin1String("101"); };
    // The entries with more than one wrong field fix the order of the checks: the one with no
    // room, day 32 and no time is refused for its dates, so the dates come before the room and the
    // time. A period of a single day passes, and the time may be written "7.00" or "07:30".
    const struct {
        Sveglie::Voce voce;
        const char *messaggio; // "" when the entry passes
        const char *campo;
    } casi[] = {
        {{"101", "10/08/2024", "12/08/2024", "7.00", ""}, "", ""},
        {{"101", "12/08/2024", "12/08/2024", "07:30", ""}, "", ""},
        {{"101", "13/08/2024", "12/08/2024", "7.00", ""}, Sveglie::DateErrate, "Dal"},
        {{"", "32/08/2024", "x", "", ""}, Sveglie::DateErrate, "Dal"},
        {{"", "10/08/2024", "12/08/2024", "7.00", ""}, Sveglie::CameraMancante, "NumeroCamera"},
        {{"999", "10/08/2024", "12/08/2024", "7.00", ""}, Sveglie::CameraInesistente, "NumeroCamera"},
        {{"101", "10/08/2024", "12/08/2024", "", ""}, Sveglie::OraErrata, "Ora"},
        {{"101", "10/08/2024", "12/08/2024", "25.00", ""}, Sveglie::OraErrata, "Ora"},
    };
    for (const auto &c : casi) {
        const auto rifiuto = Sveglie::ControllaCampi(c.voce, esiste);
        const QString caso = c.voce.numeroCamera + u'|' + c.voce.dal + u'|' + c.voce.al + u'|' + c.voce.ora;
        if (*c.messaggio == 0) {
            EXPECT_FALSE(rifiuto) << caso.toStdString();
            continue;
        }
        // Stops the test here, because the lines below dereference the refusal.
        ASSERT_TRUE(rifiuto) << caso.toStdString();
        EXPECT_EQ(rifiuto->messaggio, QString::fromUtf8(c.messaggio)) << caso.toStdString();
        EXPECT_EQ(rifiuto->campo, QString::fromLatin1(c.campo)) << caso.toStdString();
    }
}

TEST_F(SveglieTest, ACallIsDueOnEveryDayOfItsPeriodAndListedByDayAndTime)
{
    // 101 is entered before 102 but rings later, so the list of the 10th cannot owe its order to
    // the order of entry.
    archivio.sveglia(QStringLiteral("101"), giorno(10, 8, 2024), giorno(12, 8, 2024), vm::DateTime::fromTime(7, 30));
    archivio.sveglia(QStringLiteral("102"), giorno(10, 8, 2024), giorno(10, 8, 2024), vm::DateTime::fromTime(6, 0));
    archivio.sveglia(QStringLiteral("103"), giorno(9, 8, 2024), giorno(9, 8, 2024), vm::DateTime::fromTime(8, 15));
    EXPECT_EQ(camereDel(giorno(9, 8, 2024)), QStringList{"103 08.15"});
    EXPECT_EQ(camereDel(giorno(10, 8, 2024)), (QStringList{"102 06.00", "101 07.30"}));
    EXPECT_EQ(camereDel(giorno(11, 8, 2024)), QStringList{"101 07.30"});
    EXPECT_EQ(camereDel(giorno(12, 8, 2024)), QStringList{"101 07.30"});
    EXPECT_EQ(camereDel(giorno(13, 8, 2024)), QStringList());
    // 103 comes first despite having the latest time, because its period starts on the 9th: the
    // day outranks the hour. 101 appears once, though its period spans three days.
    EXPECT_EQ(camereDel(std::nullopt), (QStringList{"103 08.15", "102 06.00", "101 07.30"}));
}

TEST_F(SveglieTest, ACallIsRewrittenByItsKeyOrAddedAgain)
{
    const Sveglie::Voce voce{QStringLiteral("101"), QStringLiteral("10/08/2024"), QStringLiteral("12/08/2024"), QStringLiteral("07.30"),
                             QStringLiteral("Colazione in camera")};
    Sveglie::registra(db, Sveglie::sveglia(0, voce));
    const QStringList riga = Sveglie::righe(db, std::nullopt).value(0);
    const auto indice = std::int32_t(riga.value(Sveglie::Indice).toInt());
    EXPECT_TRUE(Sveglie::esiste(db, indice));
    // mid(1) drops the key, which is not part of the typed entry.
    EXPECT_EQ(riga.mid(1), (QStringList{"101", "10/08/2024", "12/08/2024", "07.30", "Colazione in camera"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Ora FROM TabellaSveglie")).toDate(), vm::DateTime::fromTime(7, 30));

    // The list's "HH.MM" goes back as the same time.
    Sveglie::Voce corretta = voce;
    corretta.ora = riga.value(Sveglie::Ora);
    corretta.al = QStringLiteral("14/08/2024");
    Sveglie::registra(db, Sveglie::sveglia(indice, corretta));
    EXPECT_EQ(Sveglie::righe(db, std::nullopt).value(0).mid(1),
              (QStringList{"101", "10/08/2024", "14/08/2024", "07.30", "Colazione in camera"}));

    // A call deleted elsewhere is added again.
    Sveglie::cancella(db, indice);
    EXPECT_FALSE(Sveglie::esiste(db, indice));
    Sveglie::registra(db, Sveglie::sveglia(indice, voce));
    // Still one row: the rewrite under the same key left no second copy, and the deleted call came
    // back once.
    EXPECT_EQ(Sveglie::righe(db, std::nullopt).size(), 1);
}

} // namespace
