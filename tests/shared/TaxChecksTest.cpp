/*
 * Exercises the checks on Italian VAT numbers, tax codes, ages and identity documents through
 * tables of inputs and expected answers. The number, code and age checks are compared directly by
 * their return values. Document checks also depend on the current day, so those tests hold a fixed
 * clock and a recorder of the messages shown. The expiry dates are first tied to literal days, and
 * the longer police names are then compared with the short names whose dates were tested that way.
 */
#include "shared/TaxChecks.h"

#include "LookupsTestArchive.h"

#include "core/FixedClock.h"

#include <gtest/gtest.h>

using vm::DateTime;
using vm::shared::TaxChecks;

namespace {

// The digits in even places are doubled, less 9 when above 9, and the total must be a multiple of
// 10. For 00743110157 the odd places give 0+7+3+1+1+7 = 19 and the even ones 0+8+2+0+1 = 11, so 30
// passes; ending in 8 it makes 31 and fails.
TEST(TaxChecksTest, VatNumbersFollowTheLuhnCheckDigit)
{
    // A field of blanks alone passes, so the check does not make the number compulsory. The
    // no-break space literal is split in two because a hex escape would otherwise swallow the
    // digits that follow it.
    const struct {
        const char *number;
        bool valid;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"00000000000", true},
        {"00743110157", true},
        {"12345678903", true},
        {"  02114640986 ", true},
        {"00743110158", false}, // wrong check digit
        {"12345678930", false}, // two digits swapped
        {"0074311015", false},
        {"007431101570", false},
        {"0074311O157", false}, // a letter O
        {"00743 10157", false},
        {"+0743110157", false},
        // Only blanks are trimmed: other white space is a character that is no digit.
        {"\t12345678903", false},
        {"12345678903\n", false},
        {"\xc2\xa0" "12345678903", false}, // a no-break space
        {"12345678903\r\n", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TaxChecks::ControllaPartitaIva(QString::fromUtf8(c.number)), c.valid) << c.number;
}

// An empty answer means the code is accepted; otherwise the answer is the message itself. The
// check character is worked out on the code as written, letters standing for digits included:
// turning the last 1 of H501U into M needs a new check character, so H50MM passes and H50MU does
// not.
TEST(TaxChecksTest, TaxCodesAreCheckedByTheirCheckCharacterOmocodiaIncluded)
{
    // Both texts are compared exactly, including the blank that ends wrongMessage. Length is
    // judged first: a code of 16 characters can only fail with wrongMessage, and any other length
    // of a code that is not empty gives lengthMessage.
    const QString lengthMessage = QStringLiteral("il codice fiscale dovrebbe essere lungo 16 caratteri.");
    const QString wrongMessage = QStringLiteral("Il codice fiscale non è corretto ");
    const struct {
        const char *code;
        QString answer;
    } cases[] = {
        {"", QString()},
        {"RSSMRA80A01H501U", QString()},
        {"BNCGVN75L41F205W", QString()},
        {"rssmra80a01h501u", QString()},  // typed in small letters
        {"RSSMRA80A01H50MM", QString()},  // the last digit in its letter
        {"RSSMRAULALMHRLMD", QString()},  // every digit in its letter
        {"RSSMRA80A01H501V", wrongMessage},
        {"RSSMRA80A01H510U", wrongMessage}, // two digits swapped
        {"RSSMRA80A01H50MU", wrongMessage}, // a digit turned to its letter, check left as it was
        {"RSSMRA80A01H501", lengthMessage},
        {"RSSMRA80A01H501UX", lengthMessage},
        {"RSSMRA80A01H501U ", lengthMessage}, // a trailing blank counts
        {"00743110157", lengthMessage},       // a numeric tax code
        // Characters count, not their UTF-16 units, and none turns into two when upper-cased.
        {"R\xc3\x9fMRA80A01H501UZ", wrongMessage},    // 16 characters: "ß" is not "SS"
        {"RSSMRA80A01H501\xf0\x9d\x90\x80", wrongMessage}, // 16 characters, the last outside the BMP
        {"RSSMRA80A01H50\xf0\x9d\x90\x80", lengthMessage}, // 15 characters in 16 units
        {"rssmra80a01h501\xc3\xbc", wrongMessage},        // "ü" upper-cased stays one character
    };
    for (const auto &c : cases)
        EXPECT_EQ(TaxChecks::ControllaCodiceFiscale(QString::fromUtf8(c.code)), c.answer) << c.code;
}

// Someone born on 29 February turns a year older on 1 March in a common year: 28/02/2001 still
// gives 0. An end date before the start gives a negative age, -1 even for a single day.
TEST(TaxChecksTest, AgeCountsWholeYearsFromTheAnniversary)
{
    const struct {
        DateTime from, to;
        int years;
    } cases[] = {
        {DateTime::fromDate(2000, 2, 29), DateTime::fromDate(2001, 2, 28), 0},
        {DateTime::fromDate(2000, 2, 29), DateTime::fromDate(2001, 3, 1), 1},
        {DateTime::fromDate(2000, 5, 10), DateTime::fromDate(2000, 5, 9), -1},
        {DateTime::fromDate(1970, 5, 10), DateTime::fromDateTime(2020, 5, 10, 8, 0), 50},
        {DateTime::fromDate(1970, 5, 10), DateTime::fromDate(2020, 5, 9), 49},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TaxChecks::CalcolaEta(c.from, c.to), c.years) << c.from.toText().toStdString();
}

// Dates are day/month/year texts, and an empty born means that the birth date is not known. For a
// card issued on 15/09/2014 to a holder born on 20/07, ten years lead to 15/09/2024 and the next
// birthday gives 20/07/2025. When the anniversary is itself the birthday, as for 20/07/2014, the
// date stays at 20/07/2024.
struct DocumentCase {
    const char *kind, *issued, *born, *lastValidDay;
    const char *why;
};

// The last valid day of each document; the next day it has expired.
const DocumentCase kDocuments[] = {
    {"C.I.", "10/03/2005", "01/01/1960", "10/03/2010", "a card issued before 26/06/2008 lasts 5 years"},
    {"C.I.", "25/06/2008", "01/01/1960", "25/06/2013", "the day before the ten-year cards"},
    {"C.I.", "10/05/2009", "20/07/1980", "10/05/2019", "an adult's card: 10 years"},
    {"C.I.", "10/05/2009", "20/07/1995", "10/05/2014", "issued at 13: 5 years"},
    {"C.I.", "10/05/2009", "20/07/2007", "10/05/2012", "issued at 1: 3 years"},
    {"C.I.", "10/05/2009", "", "10/05/2019", "without a birth date the holder counts as an adult"},
    {"C.I.", "15/03/2014", "20/07/1980", "20/07/2024", "since 2012 it runs to the next birthday"},
    {"C.I.", "15/09/2014", "20/07/1980", "20/07/2025", "the birthday after the tenth anniversary"},
    {"C.I.", "20/07/2014", "20/07/1980", "20/07/2024", "issued on the birthday"},
    {"C.I.", "10/01/2020", "01/01/2018", "01/01/2024", "a child's card to the birthday after 3 years"},
    {"Patente", "10/05/2000", "10/05/1950", "10/05/2010", "aged exactly 50: 10 years"},
    {"Patente", "09/05/2001", "10/05/1950", "09/05/2011", "aged 50 and 364 days: 10 years"},
    {"Patente", "10/05/2001", "10/05/1950", "10/05/2006", "aged 51: 5 years"},
    {"Patente", "10/05/2020", "10/05/1950", "10/05/2025", "aged exactly 70: 5 years"},
    {"Patente", "10/05/2021", "10/05/1950", "10/05/2024", "aged 71: 3 years"},
    {"Passaporto", "29/02/2012", "01/01/1960", "01/03/2022", "29 February ten years on falls on 1 March"},
};

TEST(TaxChecksTest, DocumentsExpireAfterTheirLastValidDay)
{
    for (const DocumentCase &c : kDocuments) {
        SCOPED_TRACE(c.why);
        // Dereferenced without a check, so every lastValidDay in the table must be a date that
        // parses.
        const DateTime last = *DateTime::parse(QString::fromLatin1(c.lastValidDay));
        const QString kind = QString::fromLatin1(c.kind), issued = QString::fromLatin1(c.issued),
                      born = QString::fromLatin1(c.born);
        EXPECT_EQ(TaxChecks::scadenzaDocumento(kind, issued, born), last);

        // Made anew for each document, so that the count of one message below belongs to this case
        // alone.
        vm::shared::lookupstest::RecordingAvvisi avvisi;
        // DocumentoValido is given no date and takes today from the clock. At 23:00 on the last
        // day the document must still pass, which shows that the whole day counts and not just its
        // midnight.
        vm::core::FixedClock today(last.addSeconds(23 * 3600));
        EXPECT_TRUE(TaxChecks::DocumentoValido(kind, issued, born, avvisi));
        EXPECT_TRUE(avvisi.shown.empty());
        // Midnight of the following day is the first moment at which the document must be refused.
        today.set(last.addDays(1));
        EXPECT_FALSE(TaxChecks::DocumentoValido(kind, issued, born, avvisi));
        // Fatal on purpose, since the lines below read the first message; a failure here also ends
        // the loop, leaving the later documents untried.
        ASSERT_EQ(avvisi.shown.size(), 1u);
        EXPECT_EQ(avvisi.shown[0].text, QStringLiteral("Attenzione documento non più valido"));
        EXPECT_EQ(avvisi.shown[0].icon, vm::shared::Avvisi::Icona::Errore);
    }
}

// A document without a computable expiry passes silently instead of being refused. In 2030 a
// "C.I." issued on 01/01/2000 would long have expired, so the silence for "c.i." shows that the
// short name is matched with its exact case.
TEST(TaxChecksTest, DocumentsThatCannotBeDatedOrAreOfOtherKindsAreNotChecked)
{
    vm::core::FixedClock today(DateTime::fromDate(2030, 1, 1));
    vm::shared::lookupstest::RecordingAvvisi avvisi;
    // Each row is kind, date of issue and date of birth. A licence needs the birth date, as its
    // length depends on age, whereas a card without one is treated as an adult's.
    const char *cases[][3] = {
        {"c.i.", "01/01/2000", "01/01/1960"},
        {"Tessera", "01/01/2000", "01/01/1960"},
        {"C.I.", "", "01/01/1960"},
        {"Passaporto", "ieri", ""},
        {"Patente", "01/01/2000", ""},
        // A time alone names no day: not a date of issue, nor of birth.
        {"C.I.", "10:30", ""},
        {"Passaporto", "10:30:00", "01/01/1960"},
        {"Patente", "01/01/2020", "10:30"},
        {"C.I.", "1/1/0024", ""},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(TaxChecks::DocumentoValido(c[0], c[1], c[2], avvisi)) << c[0] << " " << c[1];
    // One recorder serves all the cases, so a message from any of them fails here.
    EXPECT_TRUE(avvisi.shown.empty());
}

TEST(TaxChecksTest, PoliceDocumentNamesFollowTheRuleOfTheirShortNameInAnyCase)
{
    const struct {
        const char *police, *shortName, *born;
    } cases[] = {
        {"CARTA DI IDENTITA'", "C.I.", "20/07/1980"},
        {"carta di identita'", "C.I.", "20/07/1980"},
        {"PASSAPORTO ORDINARIO", "Passaporto", ""},
        {"Passaporto Ordinario", "Passaporto", ""},
        {"PATENTE DI GUIDA", "Patente", "10/05/1950"},
        {"patente di guida", "Patente", "10/05/1950"},
    };
    for (const auto &c : cases) {
        // One issue date serves all kinds; with it the licence holder born on 10/05/1950 is aged
        // 51 and falls under the 5-year rule.
        const QString issued = QStringLiteral("10/05/2001");
        const auto expected = TaxChecks::scadenzaDocumento(QString::fromLatin1(c.shortName), issued, QString::fromLatin1(c.born));
        // Without this stop, two missing dates would compare equal and pass, and the clock below
        // would be set from an empty value.
        ASSERT_TRUE(expected.has_value()) << c.shortName;
        EXPECT_EQ(TaxChecks::scadenzaDocumento(QString::fromUtf8(c.police), issued, QString::fromLatin1(c.born)), expected) << c.police;

        vm::shared::lookupstest::RecordingAvvisi avvisi;
        // The day after expiry is used because only a refusal proves that DocumentoValido, too,
        // recognises the long name: an unknown kind would pass without a message.
        vm::core::FixedClock today(expected->addDays(1));
        EXPECT_FALSE(TaxChecks::DocumentoValido(QString::fromUtf8(c.police), issued, QString::fromLatin1(c.born), avvisi)) << c.police;
        EXPECT_EQ(avvisi.texts(), QStringList{QStringLiteral("Attenzione documento non più valido")});
    }
    // The other police documents keep no rule of their own.
    EXPECT_FALSE(TaxChecks::scadenzaDocumento(QStringLiteral("PASSAPORTO DIPLOMATICO"), QStringLiteral("10/05/2001"), QString()));
}

} // namespace
