// The typed rows of a reading: each holds its stored values as its columns' kinds carry them, a
// copy shares them until one of the two is set, and a set changes that row alone, however many
// rows were read together.
#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using vm::db::Value;

namespace {

const RecordDichiarato &fattura()
{
    static const RecordDichiarato r(TabellaRecord(QStringLiteral("Testate")).proprie(TipoValore::Testo, {"Nome"}),
                                    {TabellaRecord(QStringLiteral("Righe"))
                                         .legata(QStringLiteral("Scheda"))
                                         .posizione(QStringLiteral("Pos"))
                                         .proprie(TipoValore::Testo, {"Descr"})
                                         .proprie(TipoValore::Numero, {"Prezzo"})
                                         .proprie(TipoValore::Intero, {"Qta"})
                                         .proprie(TipoValore::Data, {"Giorno"})});
    return r;
}

class RigheLette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::create(dir.filePath(QStringLiteral("Archivio.mdb")));
        db.createTable(QStringLiteral("Testate"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        db.appendField(QStringLiteral("Testate"), FieldDef{QStringLiteral("Nome"), FieldType::Text, 50});
        db.createTable(QStringLiteral("Righe"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        // Declared in another order than the record's, and without a type of their own, so that a
        // stored value may be of another kind than its column's.
        db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Giorno"));
        db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Qta"));
        db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Scheda"));
        db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Prezzo"));
        db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Descr"));
        db.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Pos"));
        db.execute(QStringLiteral("INSERT INTO Testate (Indice, Nome) VALUES (1, 'Rossi')"));
    }

    QTemporaryDir dir;
    Database db;
};

TEST_F(RigheLette, EachRowHoldsItsStoredValuesAndASetChangesItsOwnCopyAlone)
{
    struct Caso {
        const char *nome;
        Value descr, prezzo, qta, giorno;
    };
    const std::vector<Caso> casi = {
        {"every value NULL", {}, {}, {}, {}},
        {"each of its kind", QStringLiteral("Camera doppia"), 80.5, 2, vm::DateTime::fromDays(45000)},
        {"whole numbers stored for a price and a day", QStringLiteral(""), 80, 3, 45001},
        {"texts stored for numbers", QStringLiteral("Città €"), QStringLiteral("12,5"), QStringLiteral("7"), QStringLiteral("")},
        {"a price stored as a text and a long text", QString(3000, QChar(u'x')), QStringLiteral("abc"), 1.5, 45002.5},
    };
    // Enough rows for the values of several blocks; row i holds case i % casi.
    constexpr int kRighe = 120;
    for (int i = 0; i < kRighe; ++i) {
        const Caso &c = casi[std::size_t(i) % casi.size()];
        db.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Pos, Descr, Prezzo, Qta, Giorno) VALUES (?, 1, ?, ?, ?, ?, ?)"),
                   {i + 1, kRighe - i, c.descr, c.prezzo, c.qta, c.giorno});
    }
    const TabellaRecord &t = fattura().parti()[0];
    QList<RigaRecord> lette = RecordLetto::leggi(db, fattura(), 1).righe(0);
    ASSERT_EQ(lette.size(), kRighe);
    const QList<RigaRecord> comeLette = lette;
    // The declared columns compared, among the record's (the position first).
    const int col[] = {t.indice(QStringLiteral("Descr")), t.indice(QStringLiteral("Prezzo")), t.indice(QStringLiteral("Qta")),
                       t.indice(QStringLiteral("Giorno"))};
    const auto atteso = [&](int i, int colonna) {
        const Caso &c = casi[std::size_t(i) % casi.size()];
        const Value stored[] = {c.descr, c.prezzo, c.qta, c.giorno};
        return TabellaRecord::comeTipo(t.colonne()[std::size_t(col[colonna])].tipo, stored[colonna]);
    };
    for (int r = 0; r < kRighe; ++r) {
        const int i = kRighe - 1 - r; // by position: the last written first
        SCOPED_TRACE(std::string(casi[std::size_t(i) % casi.size()].nome) + ", row " + std::to_string(i + 1));
        const RigaRecord &riga = lette[r];
        EXPECT_EQ(riga.chiave(), i + 1);
        EXPECT_EQ(riga.valore(t.posizione()), Value(r + 1));
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(riga.impostata(col[c]));
            EXPECT_EQ(riga.valore(col[c]).kind(), atteso(i, c).kind()) << "column " << c;
            EXPECT_EQ(riga.valore(col[c]), atteso(i, c)) << "column " << c;
        }
        EXPECT_EQ(&riga.valore(0), &comeLette[r].valore(0)) << "a copy shares the values";
        EXPECT_TRUE(riga.stessa(comeLette[r], col[1]));
        if (r > 0) {
            EXPECT_NE(&riga.valore(0), &lette[r - 1].valore(0)) << "each row has its own";
        }
    }
    // Every other row set on one column: that row's copy alone changes, and holds its own values.
    for (int r = 0; r < kRighe; r += 2)
        lette[r].imposta(col[2], 100 + r);
    for (int r = 0; r < kRighe; ++r) {
        const int i = kRighe - 1 - r;
        SCOPED_TRACE("after the sets, row " + std::to_string(i + 1));
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(lette[r].impostata(col[c]));
            EXPECT_EQ(comeLette[r].valore(col[c]), atteso(i, c)) << "the copy kept, column " << c;
            const Value ora = r % 2 == 0 && c == 2 ? Value(100 + r) : atteso(i, c);
            EXPECT_EQ(lette[r].valore(col[c]), ora) << "column " << c;
        }
        EXPECT_EQ(&lette[r].valore(0) == &comeLette[r].valore(0), r % 2 != 0);
        EXPECT_EQ(lette[r].stessa(comeLette[r], col[2]), r % 2 != 0);
    }
    // A row set, copied and set again: the first keeps its value.
    RigaRecord copia = lette[0];
    copia.imposta(col[2], 7);
    EXPECT_EQ(lette[0].valore(col[2]), Value(100));
    EXPECT_EQ(copia.valore(col[2]), Value(7));
    // A row kept alone outlives the reading and the other rows.
    const RigaRecord sola = comeLette[kRighe - 1];
    lette.clear();
    RigaRecord nuova(t);
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(nuova.impostata(col[c]));
    nuova.imposta(col[1], 3);
    EXPECT_TRUE(nuova.impostata(col[1]));
    EXPECT_FALSE(nuova.impostata(col[0]));
    const QList<RigaRecord> ancora = RecordLetto::leggi(db, fattura(), 1).righe(0);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(sola.valore(col[c]), atteso(0, c)) << "column " << c;
    EXPECT_EQ(ancora.back().valore(col[0]), sola.valore(col[0]));
}

} // namespace
