/*
 * Checks how one day's arrivals and departures become the lines and counts of the C59 print. The
 * first test passes plain lists of movements to the static righe and compares the resulting lines
 * as text, with no archive. The others store guests in a test archive and go through
 * CalcolaPresenze, which returns the counts alone, or prepara, which fills the counts and also the
 * Stampa2 rows that are then read back. Those archive tests share one day, 10/08/2025, held by
 * their fixture.
 */
#include "authorities/MovimentoC59.h"

#include "IstatTestArchive.h"

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

using MovimentoGiorno = MovimentoC59::Movimento;

MovimentoGiorno italianoC59(const char *provincia, bool arriva, bool parte = false)
{
    return {QStringLiteral("ITALIA"), QString::fromUtf8(provincia), arriva, parte};
}

// The province stays empty, so whatever appears in Des4 to Des6 comes from the Italian guests of a
// case.
MovimentoGiorno esteroC59(const char *paese, bool arriva, bool parte = false)
{
    return {QString::fromUtf8(paese), QString(), arriva, parte};
}

// Each line as "Des1|Des2|Des3|Des4|Des5|Des6", "-" for a field not written.
QStringList righeC59(const QList<RigaMovimentoC59> &righe)
{
    QStringList out;
    for (const RigaMovimentoC59 &r : righe) {
        QStringList campi;
        for (const auto &c : r.des)
            campi << (c ? *c : QStringLiteral("-"));
        out << campi.join(u'|');
    }
    return out;
}

TEST(MovimentoC59, ProvincesAndCountriesShareTheLines)
{
    // Des1 to Des3 hold a country with its arrivals and departures, Des4 to Des6 a province with
    // its own; the two halves merely share a line. In the first case RM and rm add up to RM|2, the
    // three provinces stand beside the first three countries, and Germania and Svizzera have an
    // empty right half.
    const struct {
        const char *caso;
        QList<MovimentoGiorno> movimenti;
        QStringList righe;
    } casi[] = {
        {"three provinces and five countries: the fourth and fifth countries get lines of their own",
         {italianoC59("RM", true), italianoC59("MI", true), italianoC59("rm", true), italianoC59("TO", true), esteroC59("Svizzera", true),
          esteroC59("Austria", true), esteroC59("Germania", true), esteroC59("Francia", true), esteroC59("Belgio", true), esteroC59("Austria", true)},
         {"Austria|2|-|MI|1|-", "Belgio|1|-|RM|2|-", "Francia|1|-|TO|1|-", "Germania|1|-|-|-|-", "Svizzera|1|-|-|-|-"}},
        {"a province departing only follows the arrivals; a country departing only takes the first line free of a country",
         {italianoC59("RM", true, true), italianoC59("NA", false, true), italianoC59("MI", true), esteroC59("Germania", true, true),
          esteroC59("Cina", false, true)},
         {"Germania|1|1|MI|1|-", "Cina|-|1|RM|1|1", "-|-|-|NA|-|1"}},
        {"with every line taken a country departing only gets a new one; one that also arrived keeps its own",
         {italianoC59("RM", true), esteroC59("Austria", true), esteroC59("Spagna", false, true), esteroC59("austria", false, true)},
         {"Austria|1|1|RM|1|-", "Spagna|-|1|-|-|-"}},
        {"Italians without a province count under the empty one, first; a guest without a nation is in no line",
         {italianoC59("", true), {QStringLiteral("Italia"), QString(), true, false}, italianoC59("BO", true), {std::nullopt, QString(), true, true}},
         {"-|-|-||2|-", "-|-|-|BO|1|-"}},
        {"only foreign guests: each country a line, no province", {esteroC59("", true), esteroC59("Grecia", false, true)},
         {"|1|-|-|-|-", "Grecia|-|1|-|-|-"}},
        {"a day without movement: one line with the empty province", {}, {"-|-|-||-|-"}},
        {"an apostrophe is a letter like any other", {italianoC59("L'Aquila", true), italianoC59("l'aquila", false, true)},
         {"-|-|-|L'Aquila|1|1"}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(righeC59(MovimentoC59::righe(c.movimenti)), c.righe) << c.caso;
}

// The base fixture is built first, so errori exists when movimento takes it. The day d is passed
// to the calls and differs from the clock's today, 15/07/2025.
class MovimentoC59Archivio : public test::IstatTest
{
protected:
    const vm::DateTime d = giorno(10, 8, 2025);
    MovimentoC59 movimento{errori};
};

TEST_F(MovimentoC59Archivio, TheCountsTakeEveryArrivedGuestOfTheCompany)
{
    archivio.ospite("ITALIA", giorno(5, 8, 2025), giorno(12, 8, 2025));                 // stays over the day
    archivio.ospite("Germania", giorno(8, 8, 2025), d);                                 // departs
    archivio.ospite(vm::db::Value(), d, giorno(11, 8, 2025));                           // arrives, no nation
    archivio.ospite("Francia", d, d);                                                   // arrives and departs
    archivio.ospite("ITALIA", giorno(9, 8, 2025), giorno(11, 8, 2025), {{"Arrivato", 0}}); // not arrived
    archivio.ospite("ITALIA", giorno(9, 8, 2025), giorno(11, 8, 2025), {{"CodiceAzienda", QStringLiteral("B")}});
    const auto db = archivio.db();

    // Without a company all the arrived guests count. Three slept there the night before: the
    // Italian of 5-12, the German and the guest of company B. Two arrive, making 5; the German and
    // the French guest leave, so 5 - 2 = 3 remain for the night.
    const PresenzeC59 tutte = MovimentoC59::CalcolaPresenze(db, d, std::nullopt);
    EXPECT_EQ(tutte.PresentiNottePrecedente, 3);
    EXPECT_EQ(tutte.Arrivati, 2);
    EXPECT_EQ(tutte.Totale, 5);
    EXPECT_EQ(tutte.Partiti, 2);
    EXPECT_EQ(tutte.PresentiNellaNotte, 3);
    // The lower case "b" must find the guest stored under "B", who is present on both nights
    // without moving on the day.
    const PresenzeC59 b = MovimentoC59::CalcolaPresenze(db, d, QStringLiteral("b"));
    EXPECT_EQ(b.PresentiNottePrecedente, 1);
    EXPECT_EQ(b.Totale, 1);
    EXPECT_EQ(b.PresentiNellaNotte, 1);
    EXPECT_EQ(b.Arrivati + b.Partiti, 0);
}

// The German's province XX must not appear, as a foreign guest counts for his country alone. The
// Italian without a province shares the first line with Germania, because the empty province sorts
// before RM.
TEST_F(MovimentoC59Archivio, TheLinesGoIntoThisWorkstationsOwnRows)
{
    archivio.ospite("ITALIA", giorno(9, 8, 2025), d, {{"Provincia", QStringLiteral("RM")}});
    archivio.ospite("ITALIA", d, giorno(12, 8, 2025)); // no province value
    archivio.ospite("Germania", d, giorno(12, 8, 2025), {{"Provincia", QStringLiteral("XX")}});
    const auto db = archivio.db();
    // Stored before prepara runs, so that the checks below can tell whether it is replaced or
    // mixed with the new lines.
    db.execute(QStringLiteral("INSERT INTO Stampa2 (Des1) VALUES (?)"), {QStringLiteral("di un'altra postazione")});
    PresenzeC59 presenze;
    ASSERT_TRUE(movimento.prepara(db, d, std::nullopt, presenze));
    EXPECT_EQ(presenze.Arrivati, 2);
    EXPECT_EQ(presenze.Partiti, 1);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Des1, Des2, Des3, Des4, Des5, Des6 FROM Stampa2 ORDER BY Indice")),
              (QStringList{"Germania|1|||1|", "|||RM||1"}));
    // Another workstation's rows are neither seen nor replaced.
    const auto altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    EXPECT_EQ(altra.scalar(QStringLiteral("SELECT Des1 FROM Stampa2")).toString(), QStringLiteral("di un'altra postazione"));
    EXPECT_EQ(altra.scalar(QStringLiteral("SELECT COUNT(*) FROM Stampa2")).toLong(), 1);
}

TEST_F(MovimentoC59Archivio, ADayWithoutMovementPrintsOneLineWithTheEmptyProvince)
{
    archivio.ospite("ITALIA", giorno(1, 8, 2025), giorno(20, 8, 2025), {{"Provincia", QStringLiteral("RM")}});
    const auto db = archivio.db();
    PresenzeC59 presenze;
    ASSERT_TRUE(movimento.prepara(db, d, std::nullopt, presenze));
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Des1, Des2, Des3, Des4, Des5, Des6 FROM Stampa2"));
    ASSERT_EQ(rs.recordCount(), 1);
    // Column 3 is Des4. It must hold an empty text and not null, a difference the joined text of a
    // row would not show; the other five columns must be null.
    EXPECT_TRUE(rs.value(3) == vm::db::Value(QString()));
    for (int c : {0, 1, 2, 4, 5})
        EXPECT_TRUE(rs.value(c).isNull()) << c;
    // The guest stays from 1 to 20 August, so he is in the counts even though he is in no line.
    EXPECT_EQ(presenze.PresentiNottePrecedente, 1);
    EXPECT_EQ(presenze.Totale, 1);
    EXPECT_EQ(presenze.PresentiNellaNotte, 1);
}

} // namespace
