// Stamps taken inside write operations: a write holds the archive's version it found for its whole
// length, and the next write finds the version as the archive has it then, whatever came between.
#include "ArchiveFixture.h"

#include <functional>

using namespace vm::db;

namespace {

struct CasoTraScritture {
    const char *nome;
    bool primoInScrittura; // the first stamp taken inside a write, else outside any
    std::function<void(const Database &db, const Database &altra, const QString &percorso)> frattanto;
    bool invariato; // what the second write finds of the first stamp
};

class WriteStamp : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Righe"), {of(QStringLiteral("Prezzo"), FieldType::Double)});
        db.execute(QStringLiteral("INSERT INTO Righe (Indice, Prezzo) VALUES (1, 10)"));
    }
};

TEST_F(WriteStamp, EachWriteFindsTheArchiveAsItStandsWhenItBegins)
{
    const auto scrivi = [](const Database &d) { d.execute(QStringLiteral("UPDATE Righe SET Prezzo = Prezzo + 1")); };
    const std::vector<CasoTraScritture> casi = {
        {"NothingBetween", true, [](const Database &, const Database &, const QString &) {}, true},
        {"NothingBetweenFromOutside", false, [](const Database &, const Database &, const QString &) {}, true},
        {"ARowWrittenElsewhere", true, [&](const Database &, const Database &altra, const QString &) { scrivi(altra); }, false},
        {"ARowWrittenElsewhereAfterAStampOutside", false, [&](const Database &, const Database &altra, const QString &) { scrivi(altra); },
         false},
        {"ARowWrittenElsewhereAndAWriteThatWroteNothingHere", true,
         [&](const Database &db, const Database &altra, const QString &) {
             scrivi(altra);
             Transaction vuota(db);
             (void)db.stamp();
             vuota.commit();
         },
         false},
        {"ARowWrittenByAnotherWindow", true, [&](const Database &, const Database &, const QString &percorso) { scrivi(Database::open(percorso)); },
         false},
        {"AColumnAddedElsewhere", true,
         [](const Database &, const Database &altra, const QString &) { altra.execute(QStringLiteral("ALTER TABLE Righe ADD COLUMN Nota TEXT")); },
         false},
    };
    for (const CasoTraScritture &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Database altra = Database::openSeparate(path());
        ArchiveStamp prima;
        if (caso.primoInScrittura) {
            Transaction operazione(db);
            prima = db.stamp();
            {
                // An operation inside it shares its moment.
                Transaction interna(db);
                EXPECT_EQ(db.stamp(), prima);
                interna.commit();
            }
            operazione.commit();
        } else {
            prima = db.stamp();
        }
        EXPECT_TRUE(db.unchangedSince(prima)) << "the write's own moment after its commit";
        caso.frattanto(db, altra, path());
        {
            Transaction operazione(db);
            EXPECT_EQ(db.unchangedSince(prima), caso.invariato);
            EXPECT_EQ(db.stamp() == prima, caso.invariato);
            scrivi(db);
            EXPECT_FALSE(db.unchangedSince(prima)) << "its own row written";
            operazione.commit();
        }
    }
}

} // namespace
