// The values a reading of rows holds: every kind the archive stores, read as a recordset reads it,
// and compared value for value with a reading made after another workstation wrote.
#include "shared/RigheCaricate.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vm::shared;
using vm::DateTime;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using vm::db::Value;
using Stato = RigheCaricate::Stato;

namespace {

const QStringList kColonne = {QStringLiteral("Indice"), QStringLiteral("Scheda"), QStringLiteral("Intero"),
                              QStringLiteral("Piccolo"), QStringLiteral("Numero"), QStringLiteral("Testo"),
                              QStringLiteral("Memo"),   QStringLiteral("Giorno"), QStringLiteral("Vero"),
                              QStringLiteral("Dati")};

// Whether two readings hold the same keys with the same values in every column.
bool stesseRigheLette(const RigheCaricate &a, const RigheCaricate &b)
{
    if (a.chiavi() != b.chiavi())
        return false;
    for (const std::int64_t k : a.chiavi())
        for (const QString &colonna : kColonne)
            if (!(a.valore(k, colonna) == b.valore(k, colonna)))
                return false;
    return true;
}

// A text longer than a block of the texts read, with characters of two and three bytes.
QString testoLungo()
{
    QString t;
    for (int i = 0; i < 700; ++i)
        t += QStringLiteral("riga %1 è € ").arg(i);
    return t;
}

class RigheCaricateValori : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString percorso = dir.filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
        qui.createTable(QStringLiteral("Tipi"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        const std::vector<FieldDef> campi = {
            {QStringLiteral("Scheda"), FieldType::Long},     {QStringLiteral("Intero"), FieldType::Long},
            {QStringLiteral("Piccolo"), FieldType::Integer}, {QStringLiteral("Numero"), FieldType::Double},
            {QStringLiteral("Testo"), FieldType::Text, 60},  {QStringLiteral("Memo"), FieldType::Memo},
            {QStringLiteral("Giorno"), FieldType::Date},     {QStringLiteral("Vero"), FieldType::Boolean},
            {QStringLiteral("Dati"), FieldType::LongBinary},
        };
        for (FieldDef campo : campi) {
            campo.allowZeroLength = true;
            qui.appendField(QStringLiteral("Tipi"), campo);
        }
        // Written out of the order of their keys, so that the reading orders them.
        const std::vector<std::vector<Value>> righe = {
            {4, 1, 9007199254740993LL, -32768, 1e300, QStringLiteral("a"), QStringLiteral("A"), DateTime::fromDate(2026, 8, 1), false,
             QByteArray("x")},
            {1, 1, {}, {}, {}, {}, {}, {}, {}, {}},
            {3, 1, -1, 32767, 0.1, QStringLiteral("àèìòù €"), testoLungo(), DateTime::fromDateTime(2026, 8, 1, 14, 30, 15), true,
             QByteArray("\x00\x01\xff", 3)},
            {2, 1, 0, 0, 0.0, QStringLiteral(""), QStringLiteral(""), DateTime::fromDate(1899, 12, 30), false, QByteArray("")},
            {5, 1, 7, 1, -2.5, QStringLiteral("a "), QStringLiteral("Città"), DateTime::fromDateTime(2027, 1, 31, 0, 0, 1), true,
             QByteArray("\xe2\x82", 2)},
            {9, 2, 1, 1, 1.0, QStringLiteral("altra scheda"), {}, {}, {}, {}},
        };
        const QString sql = QStringLiteral("INSERT INTO Tipi (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kColonne.join(QStringLiteral(", ")));
        for (const std::vector<Value> &riga : righe)
            qui.execute(sql, riga);
        altra = Database::openSeparate(percorso);
    }

    RigheCaricate leggi() const { return RigheCaricate::leggi(qui, {QStringLiteral("Tipi"), QStringLiteral("Scheda = ?"), {1}}); }

    QTemporaryDir dir;
    Database qui;
    Database altra;
};

TEST_F(RigheCaricateValori, EveryKindOfValueReadsAsARecordsetReadsIt)
{
    const RigheCaricate lette = leggi();
    ASSERT_EQ(lette.chiavi(), (QList<std::int64_t>{1, 2, 3, 4, 5}));
    const std::vector<int> dove = lette.posizioni(kColonne);
    const std::vector<std::vector<Value>> tutte = lette.valori(kColonne);
    std::size_t r = 0;
    for (vm::db::Recordset rs = qui.openRecordset(QStringLiteral("SELECT * FROM Tipi WHERE Scheda = 1 ORDER BY Indice")); !rs.eof();
         rs.moveNext(), ++r) {
        const std::int64_t chiave = rs[QStringLiteral("Indice")].toLong();
        const RigheCaricate::Valori valori = lette.valoriRiga(chiave);
        ASSERT_TRUE(valori) << chiave;
        for (qsizetype c = 0; c < kColonne.size(); ++c) {
            SCOPED_TRACE(kColonne[c].toStdString() + " of row " + std::to_string(chiave));
            const Value &atteso = rs[kColonne[c]];
            EXPECT_EQ(lette.valore(chiave, kColonne[c]).kind(), atteso.kind());
            EXPECT_TRUE(lette.valore(chiave, kColonne[c]) == atteso);
            EXPECT_TRUE(valori[std::size_t(dove[std::size_t(c)])] == atteso);
            EXPECT_TRUE(tutte[r][std::size_t(c)] == atteso);
        }
    }
    EXPECT_EQ(r, tutte.size());
    EXPECT_EQ(lette.valore(3, QStringLiteral("Memo")).toString(), testoLungo());
    EXPECT_EQ(lette.valore(3, QStringLiteral("Testo")).toString(), QStringLiteral("àèìòù €"));
    EXPECT_EQ(lette.valore(2, QStringLiteral("Testo")).kind(), Value::Kind::Text); // empty, not NULL
    EXPECT_EQ(lette.valore(3, QStringLiteral("Dati")).toBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(lette.valore(3, QStringLiteral("Giorno")).toDate(), DateTime::fromDateTime(2026, 8, 1, 14, 30, 15));
    EXPECT_EQ(lette.valore(4, QStringLiteral("Intero")).toLong(), 9007199254740993LL);
    EXPECT_FALSE(lette.valoriRiga(9)); // another record's row
    EXPECT_EQ(lette.valoriRiga(9), nullptr);
}

// Each case: another workstation writes one value of one row, nearly the same as read; the row is
// changed on that column alone, the others stand; the value written back as read, it stands again.
TEST_F(RigheCaricateValori, AValueWrittenElsewhereIsAChangeHoweverCloseToTheOneRead)
{
    struct Caso {
        std::int64_t chiave;
        const char *colonna;
        Value ora;
    };
    const std::vector<Caso> casi = {
        {1, "Testo", QStringLiteral("")},   // NULL, now an empty text
        {2, "Testo", {}},                   // an empty text, now NULL
        {1, "Intero", 0},                   // NULL, now 0
        {2, "Intero", {}},                  // 0, now NULL
        {2, "Numero", {}},                  // 0.0, now NULL
        {4, "Testo", QStringLiteral("A")},  // another letter case
        {4, "Testo", QStringLiteral("a ")}, // a blank after it
        {3, "Testo", QStringLiteral("àèìòù é")},
        {3, "Memo", testoLungo().chopped(1) + QStringLiteral("x")},
        {3, "Numero", 0.1 + 1e-15},
        {4, "Intero", 9007199254740992LL},
        {4, "Piccolo", -32767},
        {3, "Giorno", DateTime::fromDateTime(2026, 8, 1, 14, 30, 16)},
        {4, "Giorno", DateTime::fromDateTime(2026, 8, 1, 0, 0, 1)},
        {5, "Giorno", DateTime::fromDate(2027, 1, 31)},
        {3, "Vero", false},
        {2, "Vero", {}},
        {3, "Dati", QByteArray("\x00\x01\xfe", 3)},
        {2, "Dati", {}},
        {5, "Dati", QByteArray("\xe2\x82\xac", 3)},
    };
    const RigheCaricate lette = leggi();
    for (const Caso &caso : casi) {
        const QString colonna = QString::fromLatin1(caso.colonna);
        SCOPED_TRACE(std::string(caso.colonna) + " of row " + std::to_string(caso.chiave));
        const QString scrivi = QStringLiteral("UPDATE Tipi SET %1 = ? WHERE Indice = ?").arg(colonna);
        altra.execute(scrivi, {caso.ora, caso.chiave});
        const RigheCaricate ora = lette.rileggi(qui);
        EXPECT_TRUE(ora.valore(caso.chiave, colonna) == caso.ora);
        for (const std::int64_t k : lette.chiavi())
            EXPECT_EQ(lette.stato(ora, k), k == caso.chiave ? Stato::Modificata : Stato::Invariata) << k;
        EXPECT_EQ(lette.statoSu(ora, caso.chiave, {colonna}), Stato::Modificata);
        EXPECT_EQ(lette.stato(ora, caso.chiave, {colonna}), Stato::Invariata);
        EXPECT_TRUE(lette.cambiata(ora, caso.chiave, colonna));
        EXPECT_EQ(lette.primaDifferenza(ora).chiave, caso.chiave);

        altra.execute(scrivi, {lette.valore(caso.chiave, colonna), caso.chiave});
        EXPECT_EQ(lette.primaDifferenza(lette.rileggi(qui)).stato, Stato::Invariata);
    }
}

// Rows changed, deleted and added elsewhere between two readings are told apart; a part read again
// (the rows a save wrote, those it deleted dropped) leaves the reading as a whole reading made then.
TEST_F(RigheCaricateValori, APartReadAgainLeavesTheReadingAsAWholeReadingMadeThen)
{
    const QString nuova = QStringLiteral("INSERT INTO Tipi (Indice, Scheda, Testo, Numero) VALUES (?, 1, ?, ?)");
    for (int k = 20; k > 10; --k)
        qui.execute(nuova, {k, QStringLiteral("riga %1").arg(k), k * 1.5});
    const RigheCaricate lette = leggi();
    ASSERT_EQ(lette.chiavi().size(), 15);

    altra.execute(QStringLiteral("UPDATE Tipi SET Testo = 'cambiata' WHERE Indice IN (3, 12, 20)"));
    altra.execute(QStringLiteral("DELETE FROM Tipi WHERE Indice IN (1, 15)"));
    altra.execute(nuova, {8, QStringLiteral("aggiunta prima"), 0.5});
    altra.execute(nuova, {30, QStringLiteral("aggiunta dopo"), 2.5});
    const RigheCaricate ora = lette.rileggi(qui);
    const std::map<std::int64_t, Stato> attesi = {{1, Stato::Cancellata}, {3, Stato::Modificata}, {12, Stato::Modificata},
                                                  {15, Stato::Cancellata}, {20, Stato::Modificata}};
    for (const std::int64_t k : lette.chiavi()) {
        const auto atteso = attesi.find(k);
        EXPECT_EQ(lette.stato(ora, k), atteso == attesi.end() ? Stato::Invariata : atteso->second) << k;
    }
    EXPECT_EQ(lette.aggiunte(ora), (QList<std::int64_t>{8, 30}));

    // The rows written read again by their keys, those deleted dropped: as the whole reading.
    const RigheCaricate scritte = RigheCaricate::leggi(qui, {QStringLiteral("Tipi"), QStringLiteral("Indice IN (3, 8, 12, 20, 30)"), {}});
    RigheCaricate unita = lette;
    unita.sostituisci(scritte, {1, 3, 8, 12, 15, 20, 30});
    EXPECT_EQ(unita.chiavi(), ora.chiavi());
    EXPECT_EQ(unita.primaDifferenza(ora).stato, Stato::Invariata);
    EXPECT_TRUE(unita.aggiunte(ora).isEmpty());
    for (const std::int64_t k : ora.chiavi())
        for (const QString &colonna : kColonne)
            EXPECT_TRUE(unita.valore(k, colonna) == ora.valore(k, colonna)) << k << " " << colonna.toStdString();
    EXPECT_EQ(lette.chiavi().size(), 15); // the reading it came from as it was
    EXPECT_EQ(lette.valore(3, QStringLiteral("Testo")).toString(), QStringLiteral("àèìòù €"));
}

// Save after save, each reading's rows written read again and put in place: the reading stays a
// whole reading made then, however many times its parts were read again, and each reading of the
// way stays as it was.
TEST_F(RigheCaricateValori, PartsReadAgainSaveAfterSaveLeaveEveryReadingAsAWholeOneOfItsMoment)
{
    const QString nuova = QStringLiteral("INSERT INTO Tipi (Indice, Scheda, Testo, Numero) VALUES (?, 1, ?, ?)");
    for (int k = 40; k > 10; --k)
        qui.execute(nuova, {k, QStringLiteral("riga %1").arg(k), k * 1.5});
    RigheCaricate unita = leggi();
    std::vector<std::pair<RigheCaricate, RigheCaricate>> via; // each reading made of parts, and the whole one of its moment
    for (int giro = 0; giro < 20; ++giro) {
        const int cambiata = 11 + (giro * 7) % 30, tolta = 11 + (giro * 13 + 5) % 30, aggiunta = 100 + giro;
        qui.execute(QStringLiteral("UPDATE Tipi SET Testo = ?, Numero = ? WHERE Indice = ?"), {QStringLiteral("giro %1").arg(giro), giro, cambiata});
        qui.execute(QStringLiteral("DELETE FROM Tipi WHERE Indice = ?"), {tolta});
        qui.execute(nuova, {aggiunta, QStringLiteral("aggiunta %1").arg(giro), 0.5});
        const RigheCaricate scritte =
            RigheCaricate::leggi(qui, {QStringLiteral("Tipi"), QStringLiteral("Indice IN (?, ?, ?)"), {cambiata, tolta, aggiunta}});
        unita.sostituisci(scritte, {cambiata, tolta, aggiunta});
        via.emplace_back(unita, leggi());
        EXPECT_TRUE(stesseRigheLette(unita, leggi())) << "save " << giro;
    }
    for (std::size_t g = 0; g < via.size(); ++g)
        EXPECT_TRUE(stesseRigheLette(via[g].first, via[g].second)) << "the reading after save " << g << " as it was";
}

// Save after save writing rows again without adding or deleting any (the lines a form changed),
// now and then one deleted too, and keys named that are not stored: each reading made of parts is
// the whole reading of its moment, and the readings it was made from stay as they were.
TEST_F(RigheCaricateValori, RowsOnlyWrittenAgainSaveAfterSaveLeaveEveryReadingAsAWholeOneOfItsMoment)
{
    const QString nuova = QStringLiteral("INSERT INTO Tipi (Indice, Scheda, Testo, Numero) VALUES (?, 1, ?, ?)");
    for (int k = 40; k > 10; --k)
        qui.execute(nuova, {k, QStringLiteral("riga %1").arg(k), k * 1.5});
    RigheCaricate unita = leggi();
    std::vector<std::pair<RigheCaricate, RigheCaricate>> via;
    for (int giro = 0; giro < 24; ++giro) {
        // The first row, the last, one between, the same one twice running; a key never stored.
        const int prima = 11 + (giro * 7) % 30, seconda = giro % 3 == 0 ? 40 : giro % 3 == 1 ? 1 : prima;
        QList<std::int64_t> nominate{prima, seconda, 999};
        qui.execute(QStringLiteral("UPDATE Tipi SET Testo = ?, Numero = ? WHERE Indice IN (?, ?)"),
                    {QStringLiteral("giro %1").arg(giro), giro, prima, seconda});
        if (giro % 5 == 4) {
            const int tolta = 11 + (giro * 13 + 5) % 30;
            qui.execute(QStringLiteral("DELETE FROM Tipi WHERE Indice = ?"), {tolta});
            nominate << tolta;
        }
        const RigheCaricate scritte =
            RigheCaricate::leggi(qui, {QStringLiteral("Tipi"), QStringLiteral("Indice IN (?, ?)"), {prima, seconda}});
        unita.sostituisci(scritte, nominate);
        via.emplace_back(unita, leggi());
        EXPECT_TRUE(stesseRigheLette(unita, leggi())) << "save " << giro;
    }
    for (std::size_t g = 0; g < via.size(); ++g)
        EXPECT_TRUE(stesseRigheLette(via[g].first, via[g].second)) << "the reading after save " << g << " as it was";
}

// One column asked at a time (a header's columns are) answers as the comparison on that column
// alone: for every column however its name is spelt, every row changed, deleted or never read,
// and after another workstation added a field in front of the columns read.
TEST_F(RigheCaricateValori, OneColumnAskedAloneAnswersAsTheComparisonOnIt)
{
    const RigheCaricate lette = leggi();
    altra.execute(QStringLiteral("UPDATE Tipi SET Testo = 'x', Giorno = NULL WHERE Indice = 3"));
    altra.execute(QStringLiteral("UPDATE Tipi SET Intero = 8 WHERE Indice = 5"));
    altra.execute(QStringLiteral("DELETE FROM Tipi WHERE Indice = 2"));
    const auto ognuna = [&](const RigheCaricate &ora, const char *quando) {
        for (const std::int64_t k : {1, 2, 3, 4, 5, 9, 77})
            for (const QString &colonna : kColonne)
                for (const QString &nome : {colonna, colonna.toLower(), colonna.toUpper()}) {
                    SCOPED_TRACE(std::string(quando) + ": " + nome.toStdString() + " of row " + std::to_string(k));
                    const bool atteso = lette.contiene(k) && lette.statoSu(ora, k, {nome}) != Stato::Invariata;
                    EXPECT_EQ(lette.cambiata(ora, k, nome), atteso);
                    EXPECT_EQ(atteso, k == 2 || (k == 3 && (colonna == u"Testo" || colonna == u"Giorno")) || (k == 5 && colonna == u"Intero"));
                }
        // Every column asked at once, spelt as the archive or otherwise, answers as each asked alone.
        QStringList tutte = kColonne;
        for (const QString &colonna : kColonne)
            tutte << colonna.toUpper();
        for (const std::int64_t k : {1, 2, 3, 4, 5, 9, 77}) {
            const std::vector<char> insieme = lette.cambiate(ora, k, tutte);
            for (qsizetype n = 0; n < tutte.size(); ++n)
                EXPECT_EQ(bool(insieme[size_t(n)]), lette.cambiata(ora, k, tutte[n])) << quando << ": " << tutte[n].toStdString() << " of row " << k;
        }
        EXPECT_THROW(lette.cambiate(ora, 1, {QStringLiteral("Testo"), QStringLiteral("Nessuna")}), vm::db::DbError);
        EXPECT_FALSE(lette.cambiata(ora, 77, QStringLiteral("Nessuna"))); // a row not read: nothing to lose
        for (const std::int64_t k : {1, 2}) {
            try {
                lette.cambiata(ora, k, QStringLiteral("Nessuna"));
                ADD_FAILURE() << "a name that is no column of row " << k;
            } catch (const vm::db::DbError &e) {
                EXPECT_EQ(e.number(), vm::db::err::ItemNotFound);
            }
        }
    };
    ognuna(lette.rileggi(qui), "the same columns");
    // The table made again with the same declared fields after one added first.
    QString tabella = qui.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Tipi'")).toString();
    tabella.insert(tabella.indexOf(u'(') + 1, QStringLiteral("Aggiunta TEXT, "));
    qui.execute(QStringLiteral("ALTER TABLE Tipi RENAME TO Vecchia"));
    qui.execute(tabella);
    qui.execute(QStringLiteral("INSERT INTO Tipi (%1) SELECT %1 FROM Vecchia").arg(kColonne.join(QStringLiteral(", "))));
    ognuna(lette.rileggi(qui), "a field added in front");
}

// Where names stand among the columns read, the names given in the columns' order or not, in any
// letter case, repeated, or naming no column.
TEST_F(RigheCaricateValori, NamesInAnyOrderAndLetterCaseFindTheirColumns)
{
    const RigheCaricate lette = leggi();
    ASSERT_EQ(lette.colonne(), kColonne);
    QStringList inverse = kColonne;
    std::reverse(inverse.begin(), inverse.end());
    QStringList minuscole;
    for (const QString &n : kColonne)
        minuscole << n.toLower();
    const std::vector<QStringList> elenchi = {
        kColonne,
        inverse,
        minuscole,
        {QStringLiteral("Intero"), QStringLiteral("Intero"), QStringLiteral("Piccolo"), QStringLiteral("Indice")},
        {QStringLiteral("Scheda"), QStringLiteral("Nessuna"), QStringLiteral("Intero"), QStringLiteral("INTERO"), QStringLiteral("Dati"),
         QStringLiteral("Oltre")},
    };
    for (const QStringList &nomi : elenchi) {
        SCOPED_TRACE(nomi.join(u',').toStdString());
        const std::vector<int> dove = lette.posizioni(nomi);
        ASSERT_EQ(dove.size(), std::size_t(nomi.size()));
        for (qsizetype i = 0; i < nomi.size(); ++i) {
            int atteso = int(kColonne.indexOf(nomi[i]));
            for (qsizetype c = 0; c < kColonne.size() && atteso < 0; ++c)
                if (kColonne[c].compare(nomi[i], Qt::CaseInsensitive) == 0)
                    atteso = int(c);
            EXPECT_EQ(dove[std::size_t(i)], atteso) << nomi[i].toStdString();
        }
    }
}

} // namespace
