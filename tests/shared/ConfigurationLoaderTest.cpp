/*
 * Checks how the settings row is copied into the global state. The first tests call copiaRiga with
 * a Row in memory, which hands out fields by name, and read the copies back as text through the
 * kCopies table. HallSlotsFollowTheSlotLength checks how a slot text becomes a count and a length.
 * The ConfigurationArchiveTest cases run the loader on a real table, including one with no row and
 * one that was dropped. Throughout, a Null field takes a default, while a field that is missing or
 * cannot be read keeps its earlier copy.
 */
#include "shared/ConfigurationLoader.h"

#include "LookupsTestArchive.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QHash>

#include <functional>

using vm::DateTime;
using vm::db::Value;
using vm::shared::ConfigurationLoader;
using vm::shared::StatoGlobale;
using vm::shared::lookupstest::LookupsTestArchive;
using Configurazione = StatoGlobale::Configurazione;

namespace {

// A settings row held in memory: the fields it has, by name (case ignored, as the archive does).
class Row
{
public:
    // Replaces an earlier value of the same field and returns the row, so calls can be chained on
    // nullRow() to change just the fields a case is about.
    Row &set(const char *field, Value value)
    {
        m_values.insert(QString::fromLatin1(field).toLower(), std::move(value));
        return *this;
    }
    // Takes the field away altogether, which is not the same as Null: the loader then meets a
    // field that does not exist.
    Row &drop(const char *field)
    {
        m_values.remove(QString::fromLatin1(field).toLower());
        return *this;
    }
    ConfigurationLoader::Campo campo() const
    {
        // The function keeps a pointer to this row, so the row must outlive it. A temporary such
        // as nullRow().campo() passed straight to copiaRiga lives until that call ends, but the
        // function must not be stored beyond it.
        return [this](const QString &name) -> std::optional<Value> {
            const auto it = m_values.find(name.toLower());
            // An empty optional means there is no such field; a Null setting comes back as an
            // optional that holds a Null value.
            return it == m_values.end() ? std::nullopt : std::optional<Value>(*it);
        };
    }

private:
    QHash<QString, Value> m_values;
};

// Every field the loading reads, Null.
Row nullRow()
{
    Row row;
    // Tests build on this full list, since a field left out would count as missing and keep its
    // copy instead of taking its default.
    for (const char *f : {"Righe", "Colonne", "RigheSpiaggia", "ColonneSpiaggia", "AbilitaDiagnosticaErrori",
                          "IvaPrenotazioni", "NumeroBackupDaMantenere", "PercorsoBackup", "IvaAbbuono", "IvaRistorante",
                          "OraPropostaColazione", "OraPropostaPranzo", "OraPropostaCena", "IvaPrenotazioniSale",
                          "PrezzoAggiuntivoPernottamento", "PrezzoAggiuntivoPernottamentoeColazione",
                          "PrezzoAggiuntivoMezzaPensione", "PrezzoAggiuntivoPensioneCompleta", "IntervalloSale",
                          "PercorsoBackupAutomatico", "NomePersonalizzazione", "Sky", "IvaSky", "CheckIn", "CheckOut",
                          "ProceduraAutomaticaSky", "IntervalloAggiornamentoAutomaticoSky", "IvaSpiaggia",
                          "StagionaleDal", "StagionaleAl", "IvaAbbuonoSpiaggia", "DisabilitaControlloAggiornamenti",
                          "CheckInDalleOre", "AbilitaGestioneCentralinoTelefonico", "Centralino", "IvaCentralino",
                          "SecondiAggiornamentoCentralino", "CostoAlMinutoCentralino",
                          "UtilizzaTabelladiCorrispondenzaCamere", "MultiAzienda", "UsaImposta"})
        row.set(f, Value());
    return row;
}

// Gives a time as hours, minutes and seconds, such as "14:30:00", the form used in the tables of
// expected values.
QString text(const DateTime &d)
{
    return d.toTimeText();
}

// The copies as text, by the name of the field they come from.
struct Copy {
    // Usually the name in the settings row, which can differ from the member: "Righe" is read from
    // RigheCamere and "Sky" from SkyAbilitato.
    const char *field;
    std::function<QString(const Configurazione &)> read;
};

// Each macro turns a field name and a member into a table entry whose function gives the member as
// text, so numbers, texts, times and flags can share one comparison.
#define LONG_COPY(f, m) {f, [](const Configurazione &c) { return QString::number(c.m); }}
#define TEXT_COPY(f, m) {f, [](const Configurazione &c) { return c.m; }}
#define TIME_COPY(f, m) {f, [](const Configurazione &c) { return text(c.m); }}
#define BOOL_COPY(f, m) {f, [](const Configurazione &c) { return QString::fromLatin1(c.m ? "True" : "False"); }}

// The last two entries, SiglaImposta and DescrizioneImposta, are not fields of the row; their
// copies follow from UsaImposta and are listed under the member names.
const Copy kCopies[] = {
    LONG_COPY("Righe", RigheCamere),
    LONG_COPY("Colonne", ColonneCamere),
    LONG_COPY("RigheSpiaggia", RigheSpiaggia),
    LONG_COPY("ColonneSpiaggia", ColonneSpiaggia),
    BOOL_COPY("AbilitaDiagnosticaErrori", AbilitaDiagnosticaErrori),
    LONG_COPY("IvaPrenotazioni", IvaPrenotazioni),
    LONG_COPY("NumeroBackupDaMantenere", NumeroBackupDaMantenere),
    TEXT_COPY("PercorsoBackup", PercorsoBackup),
    LONG_COPY("IvaAbbuono", IvaAbbuono),
    TIME_COPY("OraPropostaCena", OraPropostaCena),
    LONG_COPY("PrezzoAggiuntivoMezzaPensione", PrezzoAggiuntivoMezzaPensione),
    TEXT_COPY("IntervalloSale", IntervalloSale),
    TEXT_COPY("PercorsoBackupAutomatico", PercorsoBackupAutomatico),
    TEXT_COPY("NomePersonalizzazione", NomePersonalizzazione),
    BOOL_COPY("Sky", SkyAbilitato),
    TIME_COPY("CheckIn", CheckIn),
    TIME_COPY("CheckOut", CheckOut),
    BOOL_COPY("ProceduraAutomaticaSky", ProceduraAutomaticaSky),
    LONG_COPY("IntervalloAggiornamentoAutomaticoSky", IntervalloAggiornamentoAutomaticoSky),
    TEXT_COPY("StagionaleDal", StagionaleDal),
    TEXT_COPY("StagionaleAl", StagionaleAl),
    BOOL_COPY("DisabilitaControlloAggiornamenti", DisabilitaControlloAggiornamenti),
    TIME_COPY("CheckInDalleOre", CheckInDalleOre),
    BOOL_COPY("AbilitaGestioneCentralinoTelefonico", AbilitaGestioneCentralinoTelefonico),
    TEXT_COPY("Centralino", Centralino),
    LONG_COPY("SecondiAggiornamentoCentralino", SecondiAggiornamentoCentralino),
    BOOL_COPY("UtilizzaTabelladiCorrispondenzaCamere", UtilizzaTabelladiCorrispondenzaCamere),
    BOOL_COPY("UsaImposta", UsaImposta),
    TEXT_COPY("SiglaImposta", SiglaImposta),
    TEXT_COPY("DescrizioneImposta", DescrizioneImposta),
};

// The unity build merges this file with others: the table's macros end here.
#undef LONG_COPY
#undef TEXT_COPY
#undef TIME_COPY
#undef BOOL_COPY

// Looks the name up with its exact case, unlike Row. A name that is not in the table fails the
// test without stopping it.
QString copyOf(const Configurazione &c, const char *field)
{
    for (const Copy &copy : kCopies) {
        if (qstrcmp(copy.field, field) == 0)
            return copy.read(c);
    }
    ADD_FAILURE() << "no copy for " << field;
    return QString();
}

// Copies that hold something other than their default, so that a default has to be written.
Configurazione filled()
{
    Configurazione c;
    // Neither 9 nor the time 09:09 below is a default, so a copy that was not written stands out.
    c.RigheCamere = c.ColonneCamere = c.RigheSpiaggia = c.ColonneSpiaggia = 9;
    c.NumeroBackupDaMantenere = c.IntervalloAggiornamentoAutomaticoSky = 9;
    c.IvaPrenotazioni = c.IvaAbbuono = c.PrezzoAggiuntivoMezzaPensione = c.SecondiAggiornamentoCentralino = 9;
    c.OraPropostaCena = c.CheckIn = c.CheckOut = c.CheckInDalleOre = DateTime::fromTime(9, 9);
    c.PercorsoBackup = c.PercorsoBackupAutomatico = c.IntervalloSale = c.NomePersonalizzazione = c.StagionaleDal =
        c.StagionaleAl = c.Centralino = c.SiglaImposta = c.DescrizioneImposta = QStringLiteral("x");
    c.AbilitaDiagnosticaErrori = c.SkyAbilitato = c.ProceduraAutomaticaSky = c.DisabilitaControlloAggiornamenti =
        c.AbilitaGestioneCentralinoTelefonico = c.UtilizzaTabelladiCorrispondenzaCamere = c.UsaImposta = true;
    return c;
}

TEST(ConfigurationLoaderTest, NullFieldsTakeTheirDefaults)
{
    // This path is computed at run time, so the two backup copies are compared with it separately
    // and not through the table of fixed texts.
    const QString backup = ConfigurationLoader::percorsoBackupPredefinito();
    const struct {
        const char *field, *expected;
    } defaults[] = {
        {"Righe", "0"},           {"Colonne", "0"},
        {"RigheSpiaggia", "0"},   {"ColonneSpiaggia", "0"},
        {"AbilitaDiagnosticaErrori", "False"}, {"IvaPrenotazioni", "0"},
        {"NumeroBackupDaMantenere", "0"},      {"IvaAbbuono", "0"},
        {"OraPropostaCena", "00:00:00"},       {"PrezzoAggiuntivoMezzaPensione", "0"},
        {"IntervalloSale", "1 Ora"},           {"NomePersonalizzazione", ""},
        {"Sky", "False"},                      {"CheckIn", "12:00:00"},
        {"CheckOut", "12:00:00"},              {"ProceduraAutomaticaSky", "False"},
        {"IntervalloAggiornamentoAutomaticoSky", "60"}, {"StagionaleDal", "01/06"},
        {"StagionaleAl", "15/09"},             {"DisabilitaControlloAggiornamenti", "False"},
        {"CheckInDalleOre", "12:00:00"},       {"AbilitaGestioneCentralinoTelefonico", "False"},
        {"Centralino", ""},                    {"SecondiAggiornamentoCentralino", "60"},
        {"UtilizzaTabelladiCorrispondenzaCamere", "False"}, {"UsaImposta", "False"},
        {"SiglaImposta", "Iva"},               {"DescrizioneImposta", "Iva"},
    };
    LookupsTestArchive archive;
    Configurazione c = filled();
    // Starts as true, so the Null MultiAzienda has to write false for the check below to pass.
    bool multiAzienda = true;
    ConfigurationLoader::copiaRiga(nullRow().campo(), c, *archive.errori, &multiAzienda);
    for (const auto &d : defaults)
        EXPECT_EQ(copyOf(c, d.field), QString::fromLatin1(d.expected)) << d.field;
    EXPECT_EQ(c.PercorsoBackup, backup);
    EXPECT_EQ(c.PercorsoBackupAutomatico, backup);
    EXPECT_TRUE(backup.endsWith(QStringLiteral("/BackupVelmora/"))) << backup.toStdString();
    EXPECT_FALSE(multiAzienda);
    EXPECT_TRUE(archive.avvisi.shown.empty());
}

TEST(ConfigurationLoaderTest, ValuesAreCopiedAndOnlyTheSeasonAndSlotTextsTreatEmptyAsNull)
{
    // Flags count any number other than 0 as true, so -1 and 2 both give "True". An empty text
    // becomes the default for IntervalloSale, StagionaleDal and StagionaleAl, but stays empty for
    // PercorsoBackup and Centralino.
    const struct {
        const char *field;
        Value stored;
        const char *expected;
    } cases[] = {
        {"Righe", 7, "7"},
        {"IvaPrenotazioni", 10.0, "10"},
        {"AbilitaDiagnosticaErrori", 0, "False"},
        {"DisabilitaControlloAggiornamenti", -1, "True"},
        {"AbilitaGestioneCentralinoTelefonico", 2, "True"},
        {"ProceduraAutomaticaSky", true, "True"},
        {"CheckIn", DateTime::fromTime(14, 30), "14:30:00"},
        {"IntervalloSale", "", "1 Ora"},
        {"IntervalloSale", "15 Min.", "15 Min."},
        {"StagionaleDal", "", "01/06"},
        {"StagionaleAl", "", "15/09"},
        {"StagionaleAl", "30/09", "30/09"},
        {"PercorsoBackup", "", ""},
        {"Centralino", "", ""},
        {"Sky", 1, "True"},
        {"Sky", 0, "False"},
        {"UsaImposta", true, "True"},
    };
    LookupsTestArchive archive;
    for (const auto &c : cases) {
        Configurazione copie = filled();
        // filled() sets this flag to true, which would let the Sky case with 1 pass even if
        // nothing were written.
        copie.SkyAbilitato = false;
        // The pointer for MultiAzienda is left out here, so copiaRiga has to work without it.
        ConfigurationLoader::copiaRiga(nullRow().set(c.field, c.stored).campo(), copie, *archive.errori);
        EXPECT_EQ(copyOf(copie, c.field), QString::fromLatin1(c.expected)) << c.field;
    }
    EXPECT_TRUE(archive.avvisi.shown.empty());
}

TEST(ConfigurationLoaderTest, SkyOtherThanOneOrZeroLeavesItsCopy)
{
    LookupsTestArchive archive;
    // Both starting values are needed: with one alone, a loader that wrote a fixed flag for 2
    // could pass by chance.
    for (bool before : {false, true}) {
        Configurazione c;
        c.SkyAbilitato = before;
        ConfigurationLoader::copiaRiga(nullRow().set("Sky", 2).campo(), c, *archive.errori);
        EXPECT_EQ(c.SkyAbilitato, before);
    }
}

TEST(ConfigurationLoaderTest, TaxLabelsFollowUsaImposta)
{
    LookupsTestArchive archive;
    Configurazione c;
    ConfigurationLoader::copiaRiga(nullRow().set("UsaImposta", true).campo(), c, *archive.errori);
    EXPECT_EQ(c.SiglaImposta, QStringLiteral("Imp"));
    EXPECT_EQ(c.DescrizioneImposta, QStringLiteral("Imposta"));
    // The same copies are used again, so the labels must be switched back from "Imp" and
    // "Imposta", not just set once.
    ConfigurationLoader::copiaRiga(nullRow().set("UsaImposta", false).campo(), c, *archive.errori);
    EXPECT_EQ(c.SiglaImposta, QStringLiteral("Iva"));
    EXPECT_EQ(c.DescrizioneImposta, QStringLiteral("Iva"));
}

TEST(ConfigurationLoaderTest, AFieldThatCannotBeReadKeepsItsCopyAndTheReadingGoesOn)
{
    LookupsTestArchive archive;
    // The copies of the state that the error routine reads.
    Configurazione &c = archive.stato->configurazione;
    c = filled();
    // Off at first, so the failures of Righe and Colonne raise no message; the 1 in the row turns
    // it on before IvaSky is reached.
    c.AbilitaDiagnosticaErrori = false;
    // Righe is missing before the diagnostics setting is read, IvaSky after it turns it on;
    // Colonne holds a text that is no number.
    Row row = nullRow().drop("Righe").drop("IvaSky").set("Colonne", "tante").set("AbilitaDiagnosticaErrori", 1)
                  .set("CheckOut", DateTime::fromTime(10, 0));
    // filled() does not set IvaSky, so it gets a value of its own that shows whether the copy was
    // kept.
    c.IvaSky = 4;
    ConfigurationLoader::copiaRiga(row.campo(), c, *archive.errori);
    EXPECT_EQ(c.RigheCamere, 9);
    EXPECT_EQ(c.ColonneCamere, 9);
    EXPECT_EQ(c.IvaSky, 4);
    // A field with a good value is still copied in spite of the three failures, and the Null
    // IntervalloSale below still takes its default.
    EXPECT_EQ(c.CheckOut, DateTime::fromTime(10, 0));
    EXPECT_EQ(c.IntervalloSale, QStringLiteral("1 Ora"));
    // Only the failure after the setting was read is shown, with its number.
    ASSERT_EQ(archive.avvisi.shown.size(), 1u);
    EXPECT_TRUE(archive.avvisi.shown[0].text.contains(QStringLiteral("3265"))) << archive.avvisi.shown[0].text.toStdString();
}

TEST(ConfigurationLoaderTest, HallSlotsFollowTheSlotLength)
{
    // Count times length makes a day: 96 slots of 15 minutes are 1440 minutes, 8 of 3 hours are 24
    // hours. "24 Ore" sets the count to 1 and leaves the length as it was. "1 ora", with a small
    // o, and the empty text change neither.
    const struct {
        const char *text;
        int count;
        DateTime length;
    } cases[] = {
        {"15 Min.", 96, DateTime::fromTime(0, 15)}, {"30 Min.", 48, DateTime::fromTime(0, 30)},
        {"1 Ora", 24, DateTime::fromTime(1, 0)},    {"3 Ore", 8, DateTime::fromTime(3, 0)},
        {"6 Ore", 4, DateTime::fromTime(6, 0)},     {"12 Ore", 2, DateTime::fromTime(12, 0)},
        {"24 Ore", 1, DateTime::fromTime(0, 5)},    {"1 ora", 5, DateTime::fromTime(0, 5)},
        {"", 5, DateTime::fromTime(0, 5)},
    };
    for (const auto &c : cases) {
        Configurazione copie;
        // No known text gives 5 slots or 5 minutes, so these values in the result mean that the
        // member was left alone.
        copie.NumeroIntervalliSale = 5;
        copie.DurataIntervalloSale = DateTime::fromTime(0, 5);
        ConfigurationLoader::ImpostaIntervalloSale(copie, QString::fromLatin1(c.text));
        EXPECT_EQ(copie.NumeroIntervalliSale, c.count) << c.text;
        EXPECT_EQ(copie.DurataIntervalloSale, c.length) << c.text;
    }
}

class ConfigurationArchiveTest : public ::testing::Test
{
protected:
    ConfigurationArchiveTest()
    {
        // The table has only some of the fields that copiaRiga reads, so loading from it also
        // covers the missing ones. The three printer fields are read by LeggiStampantiConfigurate.
        archive.table("Configurazioni", {"PercorsoBackup T200", "prnDocs T200", "Password T200", "Righe L", "Colonne L",
                                          "AbilitaDiagnosticaErrori L", "IntervalloSale T250", "Sky L", "prnPdf T250",
                                          "StagionaleDal T50", "prnDocumenti T250", "MultiAzienda B", "UsaImposta B"});
    }

    // Has to stay declared before loader, which is built from the state and the error routine that
    // archive owns.
    LookupsTestArchive archive;
    bool multiAzienda = false;
    ConfigurationLoader loader{*archive.stato, *archive.errori, &multiAzienda};
};

TEST_F(ConfigurationArchiveTest, TheFirstSettingsRowIsLoadedAndTheSlotsDerived)
{
    archive.insert("Configurazioni", {{"Righe", 6}, {"IntervalloSale", ""}, {"Sky", 1}, {"prnDocs", "Ufficio"},
                                      {"prnDocumenti", "Cassa"}, {"MultiAzienda", true}, {"UsaImposta", true}});
    // Its values differ from the first row's: reading this row instead would give 8 and 8 slots of
    // 3 hours.
    archive.insert("Configurazioni", {{"Righe", 8}, {"IntervalloSale", "3 Ore"}});
    loader.CaricaConfigurazioni();
    const Configurazione &c = archive.stato->configurazione;
    EXPECT_EQ(c.RigheCamere, 6);
    EXPECT_EQ(c.IntervalloSale, QStringLiteral("1 Ora"));
    // The slots come from the copy after its default was applied: the stored text is empty, the
    // copy is "1 Ora", and that gives 24 slots of one hour.
    EXPECT_EQ(c.NumeroIntervalliSale, 24);
    EXPECT_EQ(c.DurataIntervalloSale, DateTime::fromTime(1, 0));
    EXPECT_TRUE(c.SkyAbilitato);
    // The column exists but the row leaves it Null, so the default is written.
    EXPECT_EQ(c.StagionaleDal, QStringLiteral("01/06"));
    EXPECT_EQ(c.SiglaImposta, QStringLiteral("Imp"));
    // The loader writes through the pointer it was given when it was built.
    EXPECT_TRUE(multiAzienda);
    // Fields that this older table lacks keep their copies, silently.
    EXPECT_EQ(c.IntervalloAggiornamentoAutomaticoSky, 0);
    EXPECT_TRUE(archive.avvisi.shown.empty());

    loader.LeggiStampantiConfigurate();
    EXPECT_EQ(archive.stato->stampanti.NomeStampanteDocs, QStringLiteral("Ufficio"));
    EXPECT_EQ(archive.stato->stampanti.NomeStampanteDocumenti, QStringLiteral("Cassa"));
    // The row sets no prnPdf, and the Null ends up as an empty printer name.
    EXPECT_EQ(archive.stato->stampanti.NomeStampantePdf, QString());
}

TEST_F(ConfigurationArchiveTest, WithoutARowOnlyTheSlotsAreDerivedAgain)
{
    Configurazione &c = archive.stato->configurazione;
    // Set straight in the state, since there is no row to copy it from; the 48 slots expected
    // below are derived from this text.
    c.IntervalloSale = QStringLiteral("30 Min.");
    c.RigheCamere = 3;
    archive.stato->stampanti.NomeStampanteDocs = QStringLiteral("Ufficio");
    loader.CaricaConfigurazioni();
    loader.LeggiStampantiConfigurate();
    // Without a row copiaRiga's defaults must not be applied either, or the 3 would become 0 and
    // SiglaImposta would become "Iva".
    EXPECT_EQ(c.RigheCamere, 3);
    EXPECT_EQ(c.SiglaImposta, QString());
    EXPECT_EQ(c.NumeroIntervalliSale, 48);
    EXPECT_EQ(archive.stato->stampanti.NomeStampanteDocs, QStringLiteral("Ufficio"));

    // Now opening the settings fails, instead of finding no row; the copies must still be kept and
    // no message shown.
    archive.db.execute("DROP TABLE Configurazioni");
    loader.CaricaConfigurazioni();
    EXPECT_EQ(c.RigheCamere, 3);
    EXPECT_TRUE(archive.avvisi.shown.empty());
}

} // namespace
