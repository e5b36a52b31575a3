/*
 * Seeds an older archive with rows chosen to hit each filling rule and its edge cases, runs the
 * build over it and reads the filled fields back. Rows are entered under a readable label, and the
 * fixture remembers which table and number belong to it, so seeding has to come before any lookup
 * by label. The first test checks each value and that a second build alters nothing. The second
 * takes one lookup away and checks that only the rule depending on it fails, without leaving
 * partial results.
 */
#include "ArchiveTestSupport.h"

#include "db/DateTime.h"

#include <map>

using namespace vm::archive;
using namespace vm::db;
using archivetest::ArchiveTest;
using archivetest::Row;
using archivetest::snapshot;

namespace {

// The residence lookups as the authorities' lists answer them, cut down to what the rows need.
ArchiveServices residenceLookups()
{
    // Only the two residence lookups are replaced; the other services stay as a default object has
    // them.
    ArchiveServices services;
    // Accepts the code in either case, so "rm" and "RM" both give "Roma". Any other code gives an
    // empty string.
    services.provinceName = [](const QString &code) { return code.toUpper() == QStringLiteral("RM") ? QStringLiteral("Roma") : QString(); };
    // Ignores case and answers in capitals: "germania" comes back as "GERMANIA".
    services.istatCountry = [](const QString &state) {
        for (const char *entry : {"Francia", "Germania"}) {
            if (state.toUpper() == QString::fromUtf8(entry).toUpper())
                return QString::fromUtf8(entry).toUpper();
        }
        // A country off the list is an answer too, an empty one; the case "guest off the list"
        // relies on it.
        return QString();
    };
    return services;
}

// An archive from before the fields that the filling gives a value to.
class Filling : public ArchiveTest
{
protected:
    Database seededOlderArchive()
    {
        // The first list of each entry names the fields the older archive lacks, which the tests
        // read back after the build. Tables with two empty lists are there because rows are seeded
        // into them.
        Database db = olderArchive({
            {QStringLiteral("Testate"), {QStringLiteral("TotalePagato"), QStringLiteral("TotaleNonPagato")}, {}},
            {QStringLiteral("TabellaAnagrafiche"), {QStringLiteral("ResidenzaIstat")}, {}},
            {QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
             {QStringLiteral("ResidenzaIstat"), QStringLiteral("IndiceRiga"), QStringLiteral("Arrivato"), QStringLiteral("CodiceTipoDiAlloggiato")}, {}},
            {QStringLiteral("Configurazioni"),
             {QStringLiteral("MessaggioModuloArrivo"), QStringLiteral("MostraMessaggioModuloArrivo"),
              QStringLiteral("NascondiFirmeSchedaDiNotificaDichiarante")}, {}},
            {QStringLiteral("TabellaListinoSale"), {}, {}},
            {QStringLiteral("TabellaPrenotazioni"), {QStringLiteral("Saldato"), QStringLiteral("PrenotazioneChiusa")}, {}},
            {QStringLiteral("TabellaPrenotazioniRistorante"), {QStringLiteral("Arrivato")}, {}},
            {QStringLiteral("TabellaMovimenti"), {QStringLiteral("PrenotazioneChiusa")}, {}},
            {QStringLiteral("TabellaCodiciTipoAlloggiato"), {}, {}},
        });
        // Gives the guest type its code: a guest entered as "Capofamiglia" should end up with
        // "17", although the spelling differs in case.
        insert(db, QStringLiteral("TabellaCodiciTipoAlloggiato"), {{QStringLiteral("Codice"), "17"}, {QStringLiteral("TipoAlloggiato"), "CAPOFAMIGLIA"}});
        return db;
    }

    // Filled by seed and read by valueOf. Using a label twice would replace the first entry, and
    // its row could no longer be reached.
    std::map<QString, std::pair<QString, qint64>> rows; // label -> table, Indice
    void seed(const Database &db, const char *label, const char *table, const Row &row)
    {
        rows[QString::fromUtf8(label)] = {QString::fromUtf8(table), insert(db, QString::fromUtf8(table), row)};
    }
    // Reads one field of a seeded row. An unknown label throws from at() instead of quietly giving
    // an empty value.
    Value valueOf(const Database &db, const QString &label, const QString &field)
    {
        const auto &[table, indice] = rows.at(label);
        // Table and field names cannot be bound as parameters, so they are put into the text; the
        // row number is bound.
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Indice = ?").arg(field, table), {indice});
    }
};

TEST_F(Filling, EachRuleGivesItsValueOnceAndASecondRunChangesNothing)
{
    const vm::DateTime day = vm::DateTime::fromDate(2024, 7, 1);
    {
        // The inner block ends the life of this connection before the build starts on the same
        // file.
        const Database db = seededOlderArchive();
        // With a total of 150 and no other information, the invoice is expected to count as fully
        // paid: 150 paid and 0 unpaid.
        seed(db, "invoice", "Testate", {{"DataDoc", day}, {"NroDoc", 1}, {"TipoDoc", "Fattura"}, {"totale", 150.0}});
        seed(db, "guest in Rome", "TabellaAnagrafiche", {{"CodiceAnagrafica", "1"}, {"ResidenzaItaliana", true}, {"Provincia", "rm"}});
        seed(db, "guest in France", "TabellaAnagrafiche",
             {{"CodiceAnagrafica", "2"}, {"ResidenzaItaliana", false}, {"ResidenzaEstera", true}, {"Nazione", "Francia"}});
        // Has a country, but one the lookup does not know: the field becomes empty text, not null.
        seed(db, "guest off the list", "TabellaAnagrafiche", {{"CodiceAnagrafica", "3"}, {"Nazione", "Atlantide"}});
        // Without a province there is nothing to look up, so the field stays null.
        seed(db, "guest without province", "TabellaAnagrafiche", {{"CodiceAnagrafica", "4"}, {"ResidenzaItaliana", true}});
        // Arrival number 12 means arrived, so Arrivato becomes 1; the member below has number 0
        // and gets 0.
        seed(db, "head of family", "TabellaAnagraficheAssociatePrenotazioni",
             {{"ResidenzaItaliana", true}, {"Provincia", "RM"}, {"NroArrivo", 12}, {"TipoDiAlloggiato", "Capofamiglia"}});
        seed(db, "member", "TabellaAnagraficheAssociatePrenotazioni",
             {{"Nazione", "germania"}, {"NroArrivo", 0}, {"TipoDiAlloggiato", "SCONOSCIUTO"}});
        // No values at all: Arrivato still becomes 0, while the residence and the type code stay
        // null for want of a source.
        seed(db, "bare guest", "TabellaAnagraficheAssociatePrenotazioni", {});
        seed(db, "settings", "Configurazioni", {{"MessaggioFineDoc", "Grazie e arrivederci"}, {"MostraMessaggioFineDoc", 1}});
        // Shows that the settings rule fills the first row only; both fields read back from this
        // one are expected to stay null.
        seed(db, "second settings", "Configurazioni", {{"MessaggioFineDoc", "Altro"}});
        // An empty day and a missing day are separate cases that must both become "<Tutti>", while
        // "Lunedì" is left alone.
        seed(db, "price without day", "TabellaListinoSale", {{"Giorno", ""}});
        seed(db, "price with no day at all", "TabellaListinoSale", {});
        seed(db, "monday price", "TabellaListinoSale", {{"Giorno", "Lunedì"}});
        seed(db, "settled booking", "TabellaPrenotazioni", {{"NumeroPrenotazione", 1}, {"DataPrenotazione", day}, {"Stato", "Saldato"}});
        // The state is compared exactly: "Saldato" gives 1 but "saldato" gives 0, unlike the guest
        // types, where case is ignored.
        seed(db, "settled in small letters", "TabellaPrenotazioni", {{"NumeroPrenotazione", 2}, {"DataPrenotazione", day}, {"Stato", "saldato"}});
        seed(db, "booking without state", "TabellaPrenotazioni", {{"NumeroPrenotazione", 3}, {"DataPrenotazione", day}});
        seed(db, "arrived diner", "TabellaPrenotazioniRistorante", {{"NroArrivo", 3}});
        seed(db, "outside diner", "TabellaPrenotazioniRistorante", {});
        seed(db, "room line", "TabellaMovimenti", {{"Tipo", "PrenotazioneCamera"}});
        // Only the room line gets a closed flag of 0; this line, of another type, keeps null.
        seed(db, "extra line", "TabellaMovimenti", {{"Tipo", "Accessori"}});
    }
    const struct {
        const char *row;
        const char *field;
        // A default Value() is null and differs from "", which expects the field to be filled with
        // empty text.
        Value expected; // null: stays without a value
    } cases[] = {
        {"invoice", "TotalePagato", 150.0},
        {"invoice", "TotaleNonPagato", 0},
        {"guest in Rome", "ResidenzaIstat", "Roma"},
        {"guest in France", "ResidenzaIstat", "FRANCIA"},
        {"guest off the list", "ResidenzaIstat", ""},
        {"guest without province", "ResidenzaIstat", Value()},
        {"head of family", "ResidenzaIstat", "Roma"},
        {"head of family", "IndiceRiga", 1},
        {"head of family", "Arrivato", 1},
        {"head of family", "CodiceTipoDiAlloggiato", "17"},
        {"member", "ResidenzaIstat", "GERMANIA"},
        {"member", "Arrivato", 0},
        {"member", "CodiceTipoDiAlloggiato", ""},
        {"bare guest", "ResidenzaIstat", Value()},
        {"bare guest", "Arrivato", 0},
        {"bare guest", "CodiceTipoDiAlloggiato", Value()},
        {"settings", "NascondiFirmeSchedaDiNotificaDichiarante", 0},
        {"settings", "MessaggioModuloArrivo", "Grazie e arrivederci"},
        {"settings", "MostraMessaggioModuloArrivo", 1},
        {"second settings", "NascondiFirmeSchedaDiNotificaDichiarante", Value()},
        {"second settings", "MessaggioModuloArrivo", Value()},
        {"price without day", "Giorno", "<Tutti>"},
        {"price with no day at all", "Giorno", "<Tutti>"},
        {"monday price", "Giorno", "Lunedì"},
        {"settled booking", "Saldato", 1},
        {"settled booking", "PrenotazioneChiusa", 0},
        {"settled in small letters", "Saldato", 0},
        {"booking without state", "Saldato", 0},
        {"arrived diner", "Arrivato", 1},
        {"outside diner", "Arrivato", 0},
        {"room line", "PrenotazioneChiusa", 0},
        {"extra line", "PrenotazioneChiusa", Value()},
    };

    const ArchiveBuildResult first = build(residenceLookups());
    ASSERT_TRUE(first.succeeded()) << (first.failures.empty() ? "" : first.failures[0].item.toStdString());
    const Database db = Database::open(archivePath());
    for (const auto &c : cases) {
        const Value actual = valueOf(db, QString::fromUtf8(c.row), QString::fromUtf8(c.field));
        // Null is checked on its own first, because the text comparison below might not tell a
        // null from an empty string.
        EXPECT_EQ(actual.isNull(), c.expected.isNull()) << c.row << " " << c.field;
        if (!c.expected.isNull()) {
            // Compared as text, so the stored type is not part of the check.
            EXPECT_EQ(actual.toString(), c.expected.toString()) << c.row << " " << c.field;
        }
    }

    // Taken after the first build; the second must leave the same snapshot, which differences
    // reports as an empty string.
    const QStringList after = snapshot(db);
    ASSERT_TRUE(build(residenceLookups()).succeeded());
    EXPECT_EQ(archivetest::differences(after, snapshot(db)), QString());
}

TEST_F(Filling, ARuleThatCannotFinishLeavesNoneOfItsRowsChanged)
{
    {
        const Database db = seededOlderArchive();
        // This guest needs no province, so the rule could fill the row by itself. Finding it null
        // afterwards shows that the rule is undone as a whole, not row by row.
        seed(db, "guest in France", "TabellaAnagrafiche", {{"CodiceAnagrafica", "1"}, {"Nazione", "Francia"}});
        seed(db, "guest in Rome", "TabellaAnagrafiche", {{"CodiceAnagrafica", "2"}, {"ResidenzaItaliana", true}, {"Provincia", "RM"}});
        seed(db, "room line", "TabellaMovimenti", {{"Tipo", "PrenotazioneCamera"}});
    }
    ArchiveServices services = residenceLookups();
    // An absent lookup is not the same as one that finds nothing: the first makes the rule fail,
    // the second gives empty text.
    services.provinceName = nullptr; // the provinces are not at hand
    const ArchiveBuildResult result = build(services);

    // Exactly one failure is expected, so the trouble must not spread to other rules or be
    // reported once per row.
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].step, QStringLiteral("ValorizzaCampiNulli"));
    // The item names the rule by its table and field.
    EXPECT_EQ(result.failures[0].item, QStringLiteral("TabellaAnagrafiche.ResidenzaIstat"));
    const Database db = Database::open(archivePath());
    EXPECT_TRUE(valueOf(db, QStringLiteral("guest in France"), QStringLiteral("ResidenzaIstat")).isNull()) << "the whole rule is undone";
    EXPECT_TRUE(valueOf(db, QStringLiteral("guest in Rome"), QStringLiteral("ResidenzaIstat")).isNull());
    // This field belongs to a rule that asks for no province, so it must be filled in the same
    // run.
    EXPECT_EQ(valueOf(db, QStringLiteral("room line"), QStringLiteral("PrenotazioneChiusa")).toString(), QStringLiteral("0"))
        << "the other rules still run";

    // A later run with the lookups in place completes the rule.
    ASSERT_TRUE(build(residenceLookups()).succeeded());
    // Province "RM", which could not be resolved before, now gives "Roma"; it is read through the
    // connection opened before this second build.
    EXPECT_EQ(valueOf(db, QStringLiteral("guest in Rome"), QStringLiteral("ResidenzaIstat")).toString(), QStringLiteral("Roma"));
}

} // namespace
