/*
 * Checks a reading of rows held in memory, compared with a later reading to tell which rows
 * another connection changed, deleted or added. Most cases follow one path: read through `qui`,
 * write through `altra`, read the same selection again, then ask the first reading about the
 * second. The direction matters, since the first reading supplies the rows and columns that count
 * and the second their present values. Further cases cover finding keys and column names,
 * replacing part of a reading without touching its copies, and the rule and messages that turn a
 * row's state into a decision for the operator.
 */
#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using Stato = RigheCaricate::Stato;

namespace {

// Two workstations on one archive: the form's own connection and another one.
class RigheCaricateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString percorso = dir.filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
        qui.createTable(QStringLiteral("Righe"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Scheda"), FieldType::Long});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Totale"), FieldType::Double});
        int indice = 0;
        // Rows 1, 2 and 3 belong to Scheda 1 and row 4 to Scheda 2, so row 4 is in the table but
        // outside the selection the tests load.
        for (int scheda : {1, 1, 1, 2})
            qui.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Nota, Totale) VALUES (?, ?, 'a', 10.5)"), {++indice, scheda});
        // Opened last, when the table and its rows are already in place.
        altra = Database::openSeparate(percorso);
    }

    // Each call reads the archive anew, so a test that needs the state before a write must keep
    // the result in a variable.
    RigheCaricate leggiScheda1() const
    {
        return RigheCaricate::leggi(qui, {QStringLiteral("Righe"), QStringLiteral("Scheda = ?"), {1}});
    }

    // Declared first so that it is destroyed last, after both connections to the archive inside
    // it.
    QTemporaryDir dir;
    Database qui;
    Database altra;
};

TEST_F(RigheCaricateTest, ReadsTheSelectedRowsByTheirKey)
{
    const RigheCaricate lette = leggiScheda1();
    EXPECT_TRUE(lette.letta());
    EXPECT_EQ(lette.chiavi(), (QList<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(lette.valore(2, QStringLiteral("nota")).toString(), "a"); // a column is named without regard to case
    // Row 4 exists but was not selected: asking for it gives a null value, not an error.
    EXPECT_TRUE(lette.valore(4, QStringLiteral("Nota")).isNull());
    EXPECT_FALSE(RigheCaricate().letta());
}

TEST_F(RigheCaricateTest, TellsWhatAnotherWorkstationDidToEachRow)
{
    const RigheCaricate lette = leggiScheda1();
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'b' WHERE Indice = 1"));
    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = 2"));
    altra.execute(QStringLiteral("UPDATE Righe SET Totale = 99 WHERE Indice = 3"));
    altra.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Nota, Totale) VALUES (5, 1, 'nuova', 0)"));
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'x' WHERE Indice = 4")); // another record's row

    // The same selection is run again, so new row 5 of Scheda 1 comes in, while the change to row
    // 4 of Scheda 2 stays out of sight.
    const RigheCaricate ora = lette.rileggi(qui);
    EXPECT_EQ(lette.stato(ora, 1), Stato::Modificata);
    EXPECT_EQ(lette.stato(ora, 2), Stato::Cancellata);
    EXPECT_EQ(lette.stato(ora, 3), Stato::Modificata);
    // A total that other windows keep is left out of the comparison, or compared alone.
    EXPECT_EQ(lette.stato(ora, 3, {QStringLiteral("Totale")}), Stato::Invariata);
    // Row 1 changed on Nota, so a comparison on Totale alone finds it as it was.
    EXPECT_EQ(lette.statoSu(ora, 1, {QStringLiteral("Totale")}), Stato::Invariata);
    EXPECT_TRUE(lette.cambiata(ora, 3, QStringLiteral("Totale")));
    EXPECT_FALSE(lette.cambiata(ora, 3, QStringLiteral("Nota")));
    // A row deleted elsewhere counts as changed on a column asked about.
    EXPECT_TRUE(lette.cambiata(ora, 2, QStringLiteral("Nota")));
    EXPECT_EQ(lette.aggiunte(ora), (QList<std::int64_t>{5}));
    const RigheCaricate::Differenza prima = lette.primaDifferenza(ora);
    EXPECT_EQ(prima.stato, Stato::Modificata);
    // Rows 1, 2 and 3 all differ; the lowest key is the one reported, with its own state.
    EXPECT_EQ(prima.chiave, 1);
    EXPECT_EQ(lette.stato(ora, 5), Stato::Invariata); // not loaded: nothing to lose
}

// The columns left out of a comparison, or compared alone, are named in any letter case, as the
// archive names them or not, alone or among others.
TEST_F(RigheCaricateTest, AColumnNamedInAnyLetterCaseIsLeftOutOrComparedAlone)
{
    const RigheCaricate lette = leggiScheda1();
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'b' WHERE Indice = 1"));
    altra.execute(QStringLiteral("UPDATE Righe SET Totale = 99 WHERE Indice = 3"));
    const RigheCaricate ora = lette.rileggi(qui);
    // With `solo` true the names are the columns compared; with false they are the columns left
    // out.
    struct Caso {
        bool solo;
        QStringList nomi;
        std::int64_t chiave;
        Stato atteso;
    };
    // Row 1 differs on Nota and row 3 on Totale. Leaving out `nota` therefore hides the change of
    // row 1 but not that of row 3, and comparing `Totale` and `scheda` alone finds nothing in row
    // 1.
    for (const Caso &c : std::vector<Caso>{
             {false, {QStringLiteral("Nota")}, 1, Stato::Invariata},
             {false, {QStringLiteral("NOTA")}, 1, Stato::Invariata},
             {false, {QStringLiteral("totale"), QStringLiteral("nota")}, 1, Stato::Invariata},
             {false, {QStringLiteral("nota")}, 3, Stato::Modificata},
             {false, {QStringLiteral("tOTALE")}, 3, Stato::Invariata},
             {true, {QStringLiteral("nOta")}, 1, Stato::Modificata},
             {true, {QStringLiteral("Totale"), QStringLiteral("scheda")}, 1, Stato::Invariata},
             {true, {QStringLiteral("Scheda"), QStringLiteral("TOTALE")}, 3, Stato::Modificata},
             {true, {QStringLiteral("nota")}, 3, Stato::Invariata},
         }) {
        SCOPED_TRACE((c.nomi.join(u',') + QStringLiteral(" %1 %2").arg(c.solo).arg(c.chiave)).toStdString());
        EXPECT_EQ(c.solo ? lette.statoSu(ora, c.chiave, c.nomi) : lette.stato(ora, c.chiave, c.nomi), c.atteso);
        if (c.solo) {
            // A comparison prepared once from the names and then applied to a row must give the
            // same answer as `statoSu`, which takes the names directly.
            EXPECT_EQ(lette.statoCon(ora, c.chiave, lette.confrontoSu(ora, c.nomi)), c.atteso);
        }
    }
}

TEST_F(RigheCaricateTest, RowsWrittenAgainWithTheSameValuesAreUnchanged)
{
    const RigheCaricate lette = leggiScheda1();
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'a', Totale = 10.5 WHERE Scheda = 1"));
    const RigheCaricate ora = lette.rileggi(qui);
    // States come from the values, not from the fact of a write: an UPDATE that stores what was
    // already there raises no clash.
    EXPECT_EQ(lette.primaDifferenza(ora).stato, Stato::Invariata);
    EXPECT_TRUE(lette.aggiunte(ora).isEmpty());
}

TEST_F(RigheCaricateTest, AColumnAddedMeanwhileIsNoChange)
{
    const RigheCaricate lette = leggiScheda1();
    altra.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Nuovo"), FieldType::Text, 10});
    altra.execute(QStringLiteral("UPDATE Righe SET Nuovo = 'z'"));
    // Every row now holds 'z' in the new column, yet the first reading has no such column to
    // compare.
    EXPECT_EQ(lette.primaDifferenza(lette.rileggi(qui)).stato, Stato::Invariata);
}

// A compared or left-out name that is no column of the rows read (a name mistyped in a list of
// columns) is an error at once, never a column silently left out of the comparison.
TEST_F(RigheCaricateTest, ANameThatIsNoColumnIsAnErrorAtOnce)
{
    const RigheCaricate lette = leggiScheda1();
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'b' WHERE Indice = 2"));
    const RigheCaricate ora = lette.rileggi(qui);
    try {
        // Nota comes first and already differs, which would settle the answer; the wrong name
        // after it must still be reported, so the names cannot be checked lazily up to the first
        // difference.
        lette.statoSu(ora, 2, {QStringLiteral("Nota"), QStringLiteral("Notaa")});
        FAIL() << "no error";
    } catch (const vm::db::DbError &e) {
        EXPECT_EQ(e.number(), vm::db::err::ItemNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Notaa")));
    }
    // The same holds for names to leave out, where a mistyped one would otherwise let the column
    // it meant raise clashes.
    EXPECT_THROW(lette.stato(ora, 2, {QStringLiteral("Totali")}), vm::db::DbError);
    EXPECT_THROW(lette.primaDifferenza(ora, {QStringLiteral("Totali")}), vm::db::DbError);
    EXPECT_EQ(lette.statoSu(ora, 2, {QStringLiteral("nota")}), Stato::Modificata); // named without regard to case
}

// A row picked from a list keeps the list's reading of it, and is read again by its key alone:
// what its save compares with, on the columns it writes.
TEST_F(RigheCaricateTest, ARowOfAListIsComparedByItsKeyAloneOnTheColumnsASaveWrites)
{
    const RigheCaricate riga = leggiScheda1().riga(2);
    EXPECT_EQ(riga.chiavi(), QList<std::int64_t>{2});
    // Row 4 is stored in the table, but `riga` looks in the list's reading and not in the archive.
    EXPECT_FALSE(leggiScheda1().riga(4).letta()); // not in the list: nothing read
    EXPECT_EQ(riga.stato(riga.rileggi(qui), 2), Stato::Invariata);

    // Row 1 is changed as well, to show below that a single row read again does not bring its
    // neighbours back.
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'b' WHERE Indice IN (1, 2)"));
    altra.execute(QStringLiteral("UPDATE Righe SET Totale = 1 WHERE Indice = 2"));
    const RigheCaricate ora = riga.rileggi(qui);
    EXPECT_EQ(ora.chiavi(), QList<std::int64_t>{2});
    EXPECT_EQ(riga.statoSu(ora, 2, {QStringLiteral("Scheda")}), Stato::Invariata);
    EXPECT_EQ(riga.statoSu(ora, 2, {QStringLiteral("Totale")}), Stato::Modificata);
    EXPECT_EQ(ora.valore(2, QStringLiteral("Totale")).toDouble(), 1.0); // as stored now
    // After a clash the fresh reading can become the new base: the changes already seen in it no
    // longer count as differences.
    EXPECT_EQ(ora.stato(ora.rileggi(qui), 2), Stato::Invariata);        // compared with that, it stands

    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = 2"));
    const RigheCaricate dopo = riga.rileggi(qui);
    // An empty second reading is still an answer: the row that was held before is reported as
    // deleted.
    EXPECT_EQ(riga.stato(dopo, 2), Stato::Cancellata);
    EXPECT_TRUE(dopo.vuota());
}

// A form keeps its reading and hands copies of it on (to its save, to the record it compares):
// a copy read again in part, or a typed row of it set, leaves the others as they were.
TEST_F(RigheCaricateTest, ACopyChangedLeavesTheReadingItCameFrom)
{
    const RigheCaricate lette = leggiScheda1();
    RigheCaricate copia = lette;
    altra.execute(QStringLiteral("UPDATE Righe SET Nota = 'b' WHERE Indice = 1"));
    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = 2"));
    // The keys named are taken out and the rows of the new reading put in. Key 2 is named but no
    // longer stored, so {1, 2, 3} becomes {1, 3}; left unnamed, it would have stayed with its old
    // values.
    copia.sostituisci(lette.rileggi(qui), lette.chiavi());
    EXPECT_EQ(copia.chiavi(), (QList<std::int64_t>{1, 3}));
    EXPECT_EQ(copia.valore(1, QStringLiteral("Nota")).toString(), "b");
    EXPECT_EQ(lette.chiavi(), (QList<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(lette.valore(1, QStringLiteral("Nota")).toString(), "a");
    // A single row taken from the original after the copy changed still shows the old value.
    EXPECT_EQ(lette.riga(2).valore(2, QStringLiteral("Nota")).toString(), "a");

    const TabellaRecord tabella = TabellaRecord(QStringLiteral("Righe")).proprie(TipoValore::Testo, {"Nota"});
    RigaRecord riga(tabella, 1);
    riga.imposta(QStringLiteral("Nota"), QStringLiteral("a"));
    RigaRecord altraRiga = riga;
    EXPECT_TRUE(altraRiga.stessa(riga, 0));
    altraRiga.imposta(QStringLiteral("Nota"), QStringLiteral("A"));
    EXPECT_EQ(riga[QStringLiteral("Nota")].toString(), "a");
    EXPECT_EQ(altraRiga[QStringLiteral("Nota")].toString(), "A");
    // Values are compared with regard to letter case, unlike column names.
    EXPECT_FALSE(altraRiga.stessa(riga, 0)); // a change of letter case typed on the form
}

// Rows come from the archive in the order it finds them: the reading holds them by their keys,
// whatever that order, and a part read again puts its rows among them by their keys.
TEST_F(RigheCaricateTest, RowsReadInAnyOrderAreHeldByTheirKeys)
{
    // Here Indice only records the order of insertion, while Numero serves as the key, so the two
    // orders differ.
    qui.createTable(QStringLiteral("Numeri"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    qui.appendField(QStringLiteral("Numeri"), FieldDef{QStringLiteral("Numero"), FieldType::Long});
    qui.appendField(QStringLiteral("Numeri"), FieldDef{QStringLiteral("Gruppo"), FieldType::Long});
    int indice = 0;
    for (const auto &[numero, gruppo] : std::vector<std::pair<int, int>>{{30, 1}, {10, 1}, {20, 1}, {40, 2}, {5, 2}, {25, 2}})
        qui.execute(QStringLiteral("INSERT INTO Numeri (Indice, Numero, Gruppo) VALUES (?, ?, ?)"), {++indice, numero, gruppo});
    // The fourth member of the selection names the key column; the selections that leave it out
    // are keyed by Indice.
    const RigheCaricate uno = RigheCaricate::leggi(qui, {QStringLiteral("Numeri"), QStringLiteral("Gruppo = 1"), {}, QStringLiteral("Numero")});
    EXPECT_EQ(uno.chiavi(), (QList<std::int64_t>{10, 20, 30}));
    struct Caso {
        std::int64_t chiave;
        vm::db::Value indice;
    };
    // Key 10 was inserted second, hence Indice 2. The absent keys fall between two held ones (15),
    // before the first (5) and past the last (31); 5 is in the table, but in the other group.
    for (const Caso &c : std::vector<Caso>{{10, 2}, {20, 3}, {30, 1}, {15, {}}, {5, {}}, {31, {}}}) {
        EXPECT_EQ(uno.contiene(c.chiave), !c.indice.isNull()) << c.chiave;
        EXPECT_EQ(uno.valore(c.chiave, QStringLiteral("Indice")).isNull(), c.indice.isNull()) << c.chiave;
        if (!c.indice.isNull()) {
            EXPECT_EQ(uno.valore(c.chiave, QStringLiteral("Indice")).toLong(), c.indice.toLong()) << c.chiave;
            // Position 0 is Indice, the first column of the table.
            EXPECT_EQ((*uno.valoriRiga(c.chiave))[0].toLong(), c.indice.toLong()) << c.chiave;
        } else {
            // A caller must test the result before indexing it, since a key that is not held gives
            // null.
            EXPECT_EQ(uno.valoriRiga(c.chiave), nullptr) << c.chiave;
        }
    }
    const std::vector<std::vector<vm::db::Value>> valori = uno.valori({QStringLiteral("Indice")});
    ASSERT_EQ(valori.size(), 3u);
    EXPECT_EQ(valori[0][0].toLong(), 2); // in the order of the keys
    // Keys 10, 20 and 30 have Indice 2, 3 and 1, so the last row in key order is the first one
    // inserted.
    EXPECT_EQ(valori[2][0].toLong(), 1);

    // Another reading of the table put in place of some rows: its rows among the others by key.
    RigheCaricate tutte = uno;
    const RigheCaricate due = RigheCaricate::leggi(qui, {QStringLiteral("Numeri"), QStringLiteral("Gruppo = 2"), {}, QStringLiteral("Numero")});
    EXPECT_EQ(uno.aggiunte(due), (QList<std::int64_t>{5, 25, 40}));
    // The reading put in need not match the keys named: 20 goes out, and 5, 25 and 40 enter at
    // their places among 10 and 30.
    tutte.sostituisci(due, {20});
    EXPECT_EQ(tutte.chiavi(), (QList<std::int64_t>{5, 10, 25, 30, 40}));
    EXPECT_EQ(tutte.valore(25, QStringLiteral("Indice")).toLong(), 6);
    EXPECT_EQ(uno.chiavi(), (QList<std::int64_t>{10, 20, 30}));
    // Keys 10 and 30 are unchanged and the rows added do not count as differences, so the first
    // one found is the missing 20.
    EXPECT_EQ(uno.primaDifferenza(tutte).chiave, 20);
    EXPECT_EQ(uno.primaDifferenza(tutte).stato, Stato::Cancellata);

    // Keyed by a text, the one row the condition picks is key 1.
    const RigheCaricate perTesto = RigheCaricate::leggi(qui, {QStringLiteral("Numeri"), QStringLiteral("Numero = 25"), {}, QString()});
    EXPECT_EQ(perTesto.chiavi(), (QList<std::int64_t>{1}));
    EXPECT_EQ(perTesto.valore(1, QStringLiteral("Indice")).toLong(), 6);
}

TEST_F(RigheCaricateTest, EveryKeyIsFoundWhereverTheKeysStand)
{
    // Keys numbered one after the other, with gaps, negative, and at both ends of their range.
    qui.createTable(QStringLiteral("Chiavi"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    qui.appendField(QStringLiteral("Chiavi"), FieldDef{QStringLiteral("Numero"), FieldType::Long});
    // One above the lowest 64-bit value, which leaves `kMin - 1` representable as a key that is
    // never stored.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min() + 1, kMax = std::numeric_limits<std::int64_t>::max();
    // Gaps, negative numbers and spans close to the whole 64-bit range are there because a search
    // that guesses a position from the distance between keys could miss or overflow on them.
    const std::vector<std::vector<std::int64_t>> serie = {
        {7},
        {1, 2, 3, 4, 5},
        {1, 2, 3, 10, 11, 12, 40},
        {-5, -4, -1, 0, 1, 100},
        {kMin, -1, 0, 1, kMax},
        {kMin, kMin + 1, kMax - 1, kMax},
    };
    // Runs on across all the series, so that a span of Indice identifies one series even where the
    // same key occurs in several.
    int indice = 0;
    for (const std::vector<std::int64_t> &chiavi : serie)
        for (const std::int64_t numero : chiavi)
            qui.execute(QStringLiteral("INSERT INTO Chiavi (Indice, Numero) VALUES (?, ?)"),
                        {++indice, vm::db::Value(static_cast<long long>(numero))});
    std::size_t primo = 0;
    for (std::size_t g = 0; g < serie.size(); ++g) {
        const std::vector<std::int64_t> &chiavi = serie[g];
        // `primo` counts the rows of the series before this one. For the second series it is 1
        // with five keys, so the condition picks Indice 2 to 6.
        const RigheCaricate lette = RigheCaricate::leggi(
            qui, {QStringLiteral("Chiavi"), QStringLiteral("Indice > ? AND Indice <= ?"), {int(primo), int(primo + chiavi.size())},
                  QStringLiteral("Numero")});
        ASSERT_EQ(lette.chiavi().size(), qsizetype(chiavi.size())) << g;
        for (std::size_t i = 0; i < chiavi.size(); ++i) {
            EXPECT_TRUE(lette.contiene(chiavi[i])) << g << " " << chiavi[i];
            // Indice tells which stored row the key led to: finding the key but returning a
            // neighbour's values would fail here.
            EXPECT_EQ(lette.valore(chiavi[i], QStringLiteral("Indice")).toLong(), std::int64_t(primo + i + 1)) << g << " " << chiavi[i];
            // The keys next to it that the reading does not hold.
            std::vector<std::int64_t> accanto = {kMin - 1};
            if (chiavi[i] > kMin)
                accanto.push_back(chiavi[i] - 1);
            // Adding 1 to `kMax` would overflow a signed integer, which is undefined behaviour.
            if (chiavi[i] < kMax)
                accanto.push_back(chiavi[i] + 1);
            for (const std::int64_t k : accanto) {
                // In runs such as 1, 2, 3 the neighbour is itself a key of the series and has to
                // be skipped.
                if (std::find(chiavi.begin(), chiavi.end(), k) == chiavi.end()) {
                    EXPECT_FALSE(lette.contiene(k)) << g << " " << k;
                }
            }
        }
        primo += chiavi.size();
    }
}

TEST_F(RigheCaricateTest, LongListsOfNamesStandWhereTheirOwnReadingHoldsThemAskedAgainOrNot)
{
    // The same columns in another order, in a table of their own.
    qui.createTable(QStringLiteral("Altre"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    // Altre holds Indice, Totale, Nota, Scheda, against Indice, Scheda, Nota, Totale in Righe:
    // Totale and Scheda trade places, while Indice and Nota stay at 0 and 2.
    qui.appendField(QStringLiteral("Altre"), FieldDef{QStringLiteral("Totale"), FieldType::Double});
    qui.appendField(QStringLiteral("Altre"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50});
    qui.appendField(QStringLiteral("Altre"), FieldDef{QStringLiteral("Scheda"), FieldType::Long});
    const RigheCaricate righe = leggiScheda1();
    // Altre has no rows; the positions of its columns must be known all the same.
    const RigheCaricate altre = RigheCaricate::leggi(qui, {QStringLiteral("Altre"), QStringLiteral("Scheda = ?"), {1}});
    const QString i = QStringLiteral("Indice"), s = QStringLiteral("Scheda"), n = QStringLiteral("Nota"), t = QStringLiteral("Totale");
    // `nDiNuovo` has the same characters as `n` in a buffer of its own, so a match that relied on
    // the address of the text would miss it.
    const QString minuscolo = QStringLiteral("nota"), manca = QStringLiteral("Manca"), nDiNuovo = QString(n.constData(), n.size());
    struct Caso {
        const RigheCaricate *lette;
        QStringList nomi;
        std::vector<int> dove;
    };
    // Each name gets the position of its column, or -1 when there is none. The list t, n, s, i
    // gives 3, 2, 1, 0 on Righe and 1, 2, 3, 0 on Altre. `Note` differs from `Nota` by one letter
    // and must give -1 without spoiling the `Nota` that comes later in the same list.
    const std::vector<Caso> casi = {
        {&righe, {i, s, n, t, i, s, n, t}, {0, 1, 2, 3, 0, 1, 2, 3}},
        {&righe, {t, n, s, i, t, n, s, i}, {3, 2, 1, 0, 3, 2, 1, 0}},
        {&righe, {minuscolo, manca, t, minuscolo, manca, t, s, s}, {2, -1, 3, 2, -1, 3, 1, 1}},
        {&righe, {i, s, nDiNuovo, t, i, s, n, t}, {0, 1, 2, 3, 0, 1, 2, 3}},
        {&righe, {i, s, QStringLiteral("Note"), t, i, s, n, t}, {0, 1, -1, 3, 0, 1, 2, 3}},
        {&righe, {i, s, n, t, i, s, n}, {0, 1, 2, 3, 0, 1, 2}},
        {&altre, {i, s, n, t, i, s, n, t}, {0, 3, 2, 1, 0, 3, 2, 1}},
        {&altre, {t, n, s, i, t, n, s, i}, {1, 2, 3, 0, 1, 2, 3, 0}},
        {&altre, {i, s, QStringLiteral("Note"), t, i, s, n, t}, {0, 3, -1, 1, 0, 3, 2, 1}},
    };
    // Each list asked three times, in turn with the others.
    for (int volta = 0; volta < 3; ++volta)
        for (const Caso &caso : casi) {
            SCOPED_TRACE(caso.nomi.join(u',').toStdString() + (caso.lette == &altre ? " of Altre" : " of Righe"));
            // The same names are asked of both tables in turn, so an answer remembered from one
            // reading must not be given for the other, nor one from a list that differs by a
            // single name.
            EXPECT_EQ(caso.lette->posizioni(caso.nomi), caso.dove);
        }
}

TEST(AltraPostazioneTest, ASaveWritesOnlyWhatTheOperatorChangedAndRefusesAClash)
{
    using Scelta = AltraPostazione::Scelta;
    // A row the operator left alone is not written, whatever happened to it elsewhere, so the
    // other workstation's change stands. A row changed here is written if the stored one is as
    // loaded, and refused if it was modified or deleted.
    const struct {
        bool cambiataQui;
        Stato stato;
        Scelta scelta;
    } casi[] = {
        {false, Stato::Invariata, Scelta::Lascia},  {false, Stato::Modificata, Scelta::Lascia},
        {false, Stato::Cancellata, Scelta::Lascia}, {true, Stato::Invariata, Scelta::Scrivi},
        {true, Stato::Modificata, Scelta::Rifiuta}, {true, Stato::Cancellata, Scelta::Rifiuta},
    };
    for (const auto &c : casi)
        EXPECT_EQ(AltraPostazione::scegli(c.cambiataQui, c.stato), c.scelta) << c.cambiataQui << " " << int(c.stato);
}

TEST(AltraPostazioneTest, MessagesNameTheRecordWithItsGender)
{
    // The name carries its own article, while the flag picks the endings: true gives `modificata`
    // and `ricaricarla`, false gives `modificato` and `registrarlo`.
    const AltraPostazione::Record prenotazione{QStringLiteral("la prenotazione N° 12"), true};
    const AltraPostazione::Record piano{QStringLiteral("il piano 1"), false};
    EXPECT_EQ(AltraPostazione::rifiuto({prenotazione, Stato::Modificata}),
              "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura: "
              "ricaricarla prima di registrare.");
    // A deletion changes the participle alone; the advice to reload stays the same as for a
    // modification.
    EXPECT_EQ(AltraPostazione::rifiuto({prenotazione, Stato::Cancellata}),
              "Attenzione, la prenotazione N° 12 è stata cancellata da un'altra postazione dopo la sua apertura: "
              "ricaricarla prima di registrare.");
    // The closing question follows the state: a modified row may be overwritten with the data
    // shown, a deleted one registered again.
    EXPECT_EQ(AltraPostazione::domanda({{QStringLiteral("la riga del listino Base dal 01/06 al 30/06"), true}, Stato::Modificata}),
              "Attenzione, la riga del listino Base dal 01/06 al 30/06 è stata modificata da un'altra postazione dopo la sua "
              "apertura. Sovrascriverla con i dati mostrati?");
    EXPECT_EQ(AltraPostazione::domanda({piano, Stato::Cancellata}),
              "Attenzione, il piano 1 è stato cancellato da un'altra postazione dopo la sua apertura. Registrarlo di nuovo?");
    EXPECT_EQ(AltraPostazione::ricarica(piano),
              "Ricaricare il piano 1 dall'archivio? Le modifiche non registrate andranno perse.");
    // The phrase passed in takes the place of `registrare`, so it has to be an infinitive that
    // reads well after `prima di`.
    EXPECT_EQ(AltraPostazione::rifiutoPrimaDi({prenotazione, Stato::Modificata}, QStringLiteral("creare il documento")),
              "Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura: "
              "ricaricarla prima di creare il documento.");
    // No state is passed and no other workstation is mentioned: the text asks to register the
    // record before the action goes on.
    EXPECT_EQ(AltraPostazione::daRegistrarePrimaDi({QStringLiteral("la prenotazione"), true}, QStringLiteral("creare il documento")),
              "Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento.");
    EXPECT_EQ(AltraPostazione::daRegistrarePrimaDi(piano, QStringLiteral("stamparlo")),
              "Attenzione, il piano 1 è stato modificato: registrarlo prima di stamparlo.");
}

} // namespace
