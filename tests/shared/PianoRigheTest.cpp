// The plan of a save for a set of rows as the form hands it over: which stored row each row of
// the form is, whatever order, repeats and rows without a key the form holds.
#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace vm::shared;

namespace {

// A header with its lines, each line with a description and a position.
const RecordDichiarato &ordine()
{
    static const RecordDichiarato r(TabellaRecord(QStringLiteral("Ordini")).proprie(TipoValore::Intero, {"Numero"}),
                                    {TabellaRecord(QStringLiteral("Voci"))
                                         .legata(QStringLiteral("Ordine"))
                                         .posizione(QStringLiteral("Pos"))
                                         .proprie(TipoValore::Testo, {"Descr"})});
    return r;
}

struct CasoPiano {
    std::string nome;
    // The rows the form loaded and holds now, made from the rows read (keys 11, 12, 13 in that order).
    std::function<void(QList<RigaRecord> &caricate, QList<RigaRecord> &adesso)> form;
    QList<std::pair<int, std::int64_t>> lasciate;
    QList<std::pair<int, std::int64_t>> scritte; // place on the form, stored row (0: added)
    QList<std::int64_t> cancellate;
};

void PrintTo(const CasoPiano &caso, std::ostream *os)
{
    *os << caso.nome;
}

std::string nomeCasoPiano(const ::testing::TestParamInfo<CasoPiano> &caso)
{
    return caso.param.nome;
}

class PianoRighe : public ::testing::TestWithParam<CasoPiano>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = vm::db::Database::create(dir.filePath(QStringLiteral("Archivio.mdb")));
        const auto tabella = [this](const QString &nome, std::initializer_list<vm::db::FieldDef> campi) {
            db.createTable(nome, vm::db::FieldDef{QStringLiteral("Indice"), vm::db::FieldType::Long, 0, true, true});
            for (const vm::db::FieldDef &c : campi)
                db.appendField(nome, c);
        };
        tabella(QStringLiteral("Ordini"), {{QStringLiteral("Numero"), vm::db::FieldType::Long}});
        tabella(QStringLiteral("Voci"), {{QStringLiteral("Ordine"), vm::db::FieldType::Long},
                                        {QStringLiteral("Pos"), vm::db::FieldType::Long},
                                        {QStringLiteral("Descr"), vm::db::FieldType::Text, 50}});
        db.execute(QStringLiteral("INSERT INTO Ordini (Indice, Numero) VALUES (1, 7)"));
        for (const int k : {11, 12, 13})
            db.execute(QStringLiteral("INSERT INTO Voci (Indice, Ordine, Pos, Descr) VALUES (?, 1, ?, ?)"),
                       {k, k - 10, QStringLiteral("voce %1").arg(k)});
    }

    QTemporaryDir dir;
    vm::db::Database db;
};

TEST_P(PianoRighe, EachRowOfTheFormIsTheStoredRowItNamesOnceAndTheOthersAreNew)
{
    const CasoPiano &caso = GetParam();
    const RecordLetto letto = RecordLetto::leggi(db, ordine(), 1);
    RecordDelForm form;
    form.testataCaricata = form.testata = letto.testata();
    ParteDelForm righe{true, letto.righe(0), letto.righe(0)};
    ASSERT_EQ(righe.caricate.size(), 3);
    caso.form(righe.caricate, righe.adesso);
    form.parti = {righe};
    const PianoRecord piano = RegistrazioneRecord::pianifica(db, ordine(), letto, form, Politica::Rifiuta);
    ASSERT_FALSE(piano.scontro);
    ASSERT_EQ(piano.parti.size(), 1U);
    const PianoRecord::Parte &parte = piano.parti[0];
    EXPECT_EQ(parte.lasciate, caso.lasciate);
    QList<std::pair<int, std::int64_t>> scritte;
    for (const PianoRecord::Scrittura &s : parte.scritte)
        scritte.append({s.riga, s.chiave});
    EXPECT_EQ(scritte, caso.scritte);
    EXPECT_EQ(parte.cancellate, caso.cancellate);
}

using Righe = QList<RigaRecord>;

INSTANTIATE_TEST_SUITE_P(
    Casi, PianoRighe,
    ::testing::Values(
        CasoPiano{"AsLoaded", [](Righe &, Righe &) {}, {{0, 11}, {1, 12}, {2, 13}}, {}, {}},
        CasoPiano{"OneTakenOut", [](Righe &, Righe &a) { a.removeAt(1); }, {{0, 11}, {1, 13}}, {}, {12}},
        CasoPiano{"OneAdded", [](Righe &, Righe &a) { a.append(RigaRecord(ordine().parti()[0])); }, {{0, 11}, {1, 12}, {2, 13}},
                  {{3, 0}}, {}},
        CasoPiano{"Swapped", [](Righe &, Righe &a) { a.swapItemsAt(0, 2); }, {{0, 13}, {1, 12}, {2, 11}}, {}, {}},
        CasoPiano{"LoadedInAnotherOrder",
                  [](Righe &c, Righe &a) {
                      c.swapItemsAt(0, 2);
                      a = c;
                  },
                  {{0, 13}, {1, 12}, {2, 11}}, {}, {}},
        // One stored row shown twice and held twice where it was: the second is a new row; the
        // row not shown is left as stored.
        CasoPiano{"OneRowLoadedTwice",
                  [](Righe &c, Righe &a) {
                      c[1] = c[0];
                      a = c;
                  },
                  {{0, 11}, {2, 13}}, {{1, 0}}, {}},
        CasoPiano{"OneRowLoadedTwiceAtTheEnd",
                  [](Righe &c, Righe &a) {
                      c[2] = c[1];
                      a = c;
                  },
                  {{0, 11}, {1, 12}}, {{2, 0}}, {}},
        // A row shown without a key (never stored) and held at its place: a new one.
        CasoPiano{"ARowWithoutAKeyLoaded",
                  [](Righe &c, Righe &a) {
                      c[1] = RigaRecord(ordine().parti()[0]);
                      a = c;
                  },
                  {{0, 11}, {2, 13}}, {{1, 0}}, {}}),
    nomeCasoPiano);

} // namespace
