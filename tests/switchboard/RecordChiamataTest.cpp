/*
 * Checks how one line of the switchboard's output becomes a call, and how that call is priced.
 * daSaltare() recognises lines to pass over, leggi() cuts a line into fields by column and gives
 * nothing when it is no valid record, and importo() then takes either the cost per minute or the
 * record's own amount. The tests start from test::Record, whose defaults make a valid call of two
 * minutes, three pulses and 1,25, and alter the fields under test.
 */
#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/RecordChiamata.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vm::switchboard;
using vm::DateTime;

namespace {

// Rounds to whole cents so that prices can be compared exactly: three times 0.10 in binary is not
// quite 0.30, but both give 30.
long long centesimi(double euro)
{
    return std::llround(euro * 100);
}

// Blanks around the values are part of the columns and must be gone from the fields read: " 12A "
// becomes 12A, and "   12" becomes 12 pulses.
TEST(RecordChiamata, EachFieldIsReadFromItsColumns)
{
    test::Record r;
    r.numero = QStringLiteral(" 27");
    r.interno = QStringLiteral(" 12A ");
    r.linea = QStringLiteral("3");
    r.durata = QStringLiteral("01:05:10");
    r.data = QStringLiteral("16/12/26");
    r.ora = QStringLiteral("09:07");
    r.telefono = QStringLiteral("  00390554321987");
    r.scatti = QStringLiteral("   12");
    const QString testo = r.testo();
    ASSERT_EQ(testo.size(), 81);
    // Fixed columns: the characters between them are never read.
    EXPECT_EQ(testo.left(38), QStringLiteral(" 27   12A  3   01:05:10 16/12/26 09:07"));

    // Text after the last column must change nothing, so the same record is read with a tail
    // attached.
    const auto c = RecordChiamata::leggi(testo + QStringLiteral("   what the switchboard adds after column 81"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->IndiceMovimentoCentralino, QStringLiteral("27"));
    EXPECT_EQ(c->Interno, QStringLiteral("12A"));
    EXPECT_EQ(c->Linea, QStringLiteral("3"));
    EXPECT_EQ(c->Durata, DateTime::fromTime(1, 5, 10));
    EXPECT_EQ(c->Data, DateTime::fromDate(2026, 12, 16));
    EXPECT_EQ(c->Ora, DateTime::fromTime(9, 7));
    EXPECT_EQ(c->NumeroTelefono, QStringLiteral("00390554321987"));
    EXPECT_EQ(c->Scatti, 12);
    EXPECT_EQ(centesimi(c->importo(0).value()), 125) << "seven blanks and a 1, then 250: 1,25";
}

// Two kinds of line are told apart: empty lines and calls of no length are recognised by
// daSaltare(), while headings, cut lines and impossible values are refused by leggi().
TEST(RecordChiamata, LinesThatAreNoCallRecordArePassedOver)
{
    EXPECT_TRUE(RecordChiamata::daSaltare(QString()));
    test::Record nonRisposta;
    nonRisposta.durata = QStringLiteral("00:00:00");
    EXPECT_TRUE(RecordChiamata::daSaltare(nonRisposta.testo()));
    EXPECT_FALSE(RecordChiamata::daSaltare(test::Record().testo()));

    test::Record giornoErrato, oraErrata, durataErrata;
    giornoErrato.data = QStringLiteral("31/02/26");
    oraErrata.ora = QStringLiteral("25:00");
    durataErrata.durata = QStringLiteral("0:2 min");
    // The heading contains a date, but not in the column of the date. The record cut at 30
    // characters ends before its date is complete.
    for (const QString &riga : {QStringLiteral("TRAFFICO TELEFONICO DEL 16/12/26 - PAGINA 1"), test::Record().testo().left(30),
                                giornoErrato.testo(), oraErrata.testo(), durataErrata.testo()})
        EXPECT_FALSE(RecordChiamata::leggi(riga).has_value()) << riga.toStdString();
}

// The hours and minutes are counted, one minute is added and the seconds are dropped: 01:05:10 is
// 65 + 1 = 66 minutes, so 6,60 at 0.10. That is why 00:00:05 and 00:00:30 cost the same, and a
// text that is no time costs 0.
TEST(RecordChiamata, APriceByTheMinuteCountsOneMinuteMoreAndNoSeconds)
{
    const struct {
        const char *durata;
        long long centesimi;
    } casi[] = {
        {"00:02:00", 30}, // 3 minutes, not 2
        {"00:00:05", 10},
        {"00:00:30", 10},
        {"00:02:59", 30},
        {"01:05:10", 660}, // 66 minutes
        {"no time", 0},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(centesimi(RecordChiamata::CalcolaPrezzoalMinuto(QString::fromLatin1(caso.durata), 0.10)), caso.centesimi)
            << caso.durata;

    test::Record r;
    r.durata = QStringLiteral("00:02:00");
    const auto c = RecordChiamata::leggi(r.testo());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(centesimi(c->importo(0.10).value()), 30) << "a cost per minute prices the call, whatever the record carries";
    EXPECT_EQ(centesimi(c->importo(0).value()), 125);
}

// Bad pulses and a bad amount have different effects. Pulses that are no whole number refuse the
// whole record, while an amount that is no number leaves a valid call whose importo(0) has no
// value.
TEST(RecordChiamata, TheSwitchboardsNumbersAreReadAsItalianNumbersOrRefused)
{
    const struct {
        const char *intero, *decimali, *scatti;
        // When this is false the last column is not looked at, since there is no call to ask for
        // an amount.
        bool letto;              // the record reads as a call
        std::optional<double> importo; // the switchboard's amount
    } casi[] = {
        {"       1", "250", "    3", true, 1.25},
        {"   1.234", "5  ", "    3", true, 1234.5},
        {"      12", "   ", "     ", true, 12},   // no decimals, no pulses
        {"        ", "50 ", "    3", true, 0.5},
        {"   12.50", "   ", "    3", true, std::nullopt}, // its point is no thousands point
        {"     abc", "000", "    3", true, std::nullopt},
        {"     1e5", "000", "    3", true, std::nullopt},
        {"        ", "   ", "    3", true, 0}, // no amount at all: 0, as the switchboard's blank remainder reads
        {"      1 ", "2 5", "    3", true, std::nullopt},
        {"       1", "5e2", "    3", true, std::nullopt}, // no exponent: never 150
        {"      -1", "000", "    3", true, std::nullopt}, // no charge below 0
        {"       1", "250", "  abc", false, std::nullopt},
        {"       1", "250", " 1.5.", false, std::nullopt},
        {"       1", "250", "  1e3", false, std::nullopt},
        {"       1", "250", "   -3", false, std::nullopt},
        {"       1", "250", "  2,5", false, std::nullopt},
    };
    for (const auto &caso : casi) {
        test::Record r;
        r.intero = QString::fromLatin1(caso.intero);
        r.decimali = QString::fromLatin1(caso.decimali);
        r.scatti = QString::fromLatin1(caso.scatti);
        // From this position on the line holds the pulses and the amount, the parts that differ
        // between the cases.
        SCOPED_TRACE(r.testo().mid(63).toStdString());
        const auto c = RecordChiamata::leggi(r.testo());
        ASSERT_EQ(c.has_value(), caso.letto);
        if (!c)
            continue;
        // Compared without rounding: the amounts listed are exact in binary, and a missing value
        // equals only a missing value, so an unreadable amount cannot pass for 0.
        EXPECT_EQ(c->importo(0), caso.importo);
        // A cost per minute prices the call by its length, whatever the record's amount.
        EXPECT_EQ(centesimi(c->importo(0.10).value()), 30);
    }
}

// A line may stop before its amount or even before its pulses and still be a call. What is missing
// counts as 0, unlike an amount that is present but unreadable, which gives no value.
TEST(RecordChiamata, ALineThatEndsAfterItsPulsesIsACallOfNoAmount)
{
    test::Record r;
    const QString testo = r.testo();
    // Cut after the pulses, the same with blanks added, and cut just before the pulses.
    for (const QString &riga : {testo.left(68), testo.left(68) + QStringLiteral("   "), testo.left(63)}) {
        SCOPED_TRACE(riga.toStdString());
        const auto c = RecordChiamata::leggi(riga);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->importo(0), 0.0);
        EXPECT_EQ(centesimi(c->importo(0.10).value()), 30);
    }
    // With 68 characters the three pulses are still in the line; with 63 they are gone and read as
    // 0.
    EXPECT_EQ(RecordChiamata::leggi(testo.left(68))->Scatti, 3);
    EXPECT_EQ(RecordChiamata::leggi(testo.left(63))->Scatti, 0);
    // A line of blanks alone is passed over like an empty one.
    EXPECT_TRUE(RecordChiamata::daSaltare(QStringLiteral("   ")));
}

} // namespace
