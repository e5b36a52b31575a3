/*
 * Checks that RegionalSettings compares the Windows formats with the required ones, puts one
 * question when they differ and writes them back on a yes. Its ask, read, write and report members
 * are replaced by lambdas before ControllaImpostazioniInternazionali runs, so a test decides the
 * answers and records the calls. FakeSettings holds the values that read returns and write
 * changes.
 */
#include "frontdesk/RegionalSettings.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using Item = RegionalSettings::Item;

namespace {

TEST(RegionalSettingsTest, TheProgramsOwnFormatsAreTheRequiredOnesSoNothingIsAsked)
{
    // Read and write are not replaced in this test, so each format the program itself looks up
    // must equal its required one, or the check below would find a difference and ask.
    for (const RegionalSettings::Setting &s : RegionalSettings::settings()) {
        SCOPED_TRACE(s.required.toStdString());
        EXPECT_EQ(RegionalSettings::LeggiImpostazioneLocale(s.item), s.required);
    }
    RegionalSettings check;
    int questions = 0;
    check.ask = [&](const QString &) { return ++questions, true; };
    check.ControllaImpostazioniInternazionali();
    EXPECT_EQ(questions, 0);
}

// A settings source of a test: values read and written by item, refusing the items asked.
struct FakeSettings {
    QHash<int, QString> values;
    QList<int> refused;
    QList<int> written;

    void attach(RegionalSettings &check)
    {
        // Values set before attach stay as the differences under test; the rest take the required
        // format. The lambdas capture this, so the FakeSettings must outlive the calls made
        // through check.
        for (const auto &s : RegionalSettings::settings())
            if (!values.contains(s.item))
                values[s.item] = s.required;
        check.read = [this](Item item) { return values.value(item); };
        check.write = [this](Item item, const QString &value) {
            // A refused item returns before it is recorded, so written lists the successful writes
            // in their order.
            if (refused.contains(item))
                return false;
            written << item;
            values[item] = value;
            return true;
        };
    }
};

TEST(RegionalSettingsTest, ADifferenceAsksAndYesWritesAllSixInOrder)
{
    FakeSettings fake;
    fake.values[RegionalSettings::ShortDate] = QStringLiteral("dd/MM/yy");
    RegionalSettings check;
    fake.attach(check);
    QStringList asked;
    check.ask = [&](const QString &text) { return asked << text, true; };
    check.ControllaImpostazioniInternazionali();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("\rSono state riscontrate delle impostazioni di Windows Errate (relative alla data "
                                       "e/o alla valuta) \rQueste impostazioni impediscono il corretto funzionamento del "
                                       "programma. MODIFICARLE? \r\r"));
    // One wrong format is enough to rewrite all six, the five correct ones included.
    EXPECT_EQ(fake.written, (QList<int>{31, 14, 15, 22, 23, 25}));
    EXPECT_EQ(fake.values[RegionalSettings::ShortDate], QStringLiteral("dd/MM/yyyy"));
}

TEST(RegionalSettingsTest, ARefusalIsNamedAndStopsTheWriting)
{
    FakeSettings fake;
    fake.values[RegionalSettings::DecimalSeparator] = QStringLiteral(".");
    fake.refused = {RegionalSettings::ThousandsSeparator};
    RegionalSettings check;
    fake.attach(check);
    QStringList reports;
    check.ask = [](const QString &) { return true; };
    check.report = [&](const QString &text) { reports << text; };
    check.ControllaImpostazioniInternazionali();
    // The refused separator is third in the order 31, 14, 15, 22, 23, 25: the two before it stay
    // written and the three after it are not.
    EXPECT_EQ(fake.written, (QList<int>{31, 14}));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], QStringLiteral("Non è stato possibile impostare correttamente il simbolo raggruppamento cifre "
                                         "in '.' \rE' possibile effettuare la modifica manualmente dal pannello di "
                                         "controllo di Windows alla voce 'Opzioni internazionali e della lingua' "));
}

TEST(RegionalSettingsTest, NoWritesOnNoAndNoQuestionWhenAValueCannotBeRead)
{
    FakeSettings fake;
    fake.values[RegionalSettings::CurrencyDigits] = QStringLiteral("3");
    RegionalSettings check;
    fake.attach(check);
    int questions = 0;
    check.ask = [&](const QString &) { return ++questions, false; };
    check.ControllaImpostazioniInternazionali();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(fake.written.isEmpty());

    // CurrencyDigits still differs, so without the unreadable value the check would ask again;
    // questions counts both runs and must stay at 1.
    fake.values[RegionalSettings::ShortDate] = QString(); // unreadable
    check.ControllaImpostazioniInternazionali();
    EXPECT_EQ(questions, 1);
}

} // namespace
