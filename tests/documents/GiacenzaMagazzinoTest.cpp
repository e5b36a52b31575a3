/*
 * Recalculates the stock of single articles and checks Qta against movements written by hand. The
 * first call runs while the stock tables do not exist; the test then creates Movimenti and
 * Articoli with just the columns it needs and calls again for some of the articles.
 */
#include "documents/GiacenzaMagazzino.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::db::FieldDef;
using vm::db::FieldType;
using vm::documents::GiacenzaMagazzino;
using vm::documents::test::DocumentsTestArchive;

namespace {

TEST(StockRecalculation, TheLoadsLessTheUnloadsOfTheArticlesMovements)
{
    DocumentsTestArchive archivio;
    vm::db::Database &db = archivio.db;
    // Archives of this program hold no stock: nothing happens, and nothing fails.
    EXPECT_NO_THROW(GiacenzaMagazzino::RicalcolaGiacenzaMagazzino(db, 1));

    db.createTable(QStringLiteral("Movimenti"), FieldDef{QStringLiteral("indiceArt"), FieldType::Long});
    db.appendField(QStringLiteral("Movimenti"), FieldDef{QStringLiteral("Carico"), FieldType::Double});
    db.appendField(QStringLiteral("Movimenti"), FieldDef{QStringLiteral("Scarico"), FieldType::Double});
    db.createTable(QStringLiteral("Articoli"), FieldDef{QStringLiteral("Indice"), FieldType::Long});
    db.appendField(QStringLiteral("Articoli"), FieldDef{QStringLiteral("Qta"), FieldType::Double});
    // 99 does not follow from the movements below, so a Qta that is still 99 shows a row left
    // alone.
    for (int indice : {1, 2, 3})
        db.execute(QStringLiteral("INSERT INTO Articoli (Indice, Qta) VALUES (?, 99)"), {indice});
    // Article 1 comes to 10 + 5 - 3 - 4 = 8, with a Null counting as 0 on either side.
    db.execute(QStringLiteral("INSERT INTO Movimenti (indiceArt, Carico, Scarico) VALUES (1, 10, NULL), (1, 5, 3), (1, NULL, 4), "
                              "(2, NULL, NULL), (3, 7, 0)"));

    // Article 3 has movements but is left out, and 4 has no row in Articoli: the update must
    // neither spread nor insert.
    for (int indice : {1, 2, 4})
        GiacenzaMagazzino::RicalcolaGiacenzaMagazzino(db, indice);
    const auto qta = [&db](int indice) { return db.scalar(QStringLiteral("SELECT Qta FROM Articoli WHERE Indice = ?"), {indice}); };
    EXPECT_EQ(qta(1).toDouble(), 8.0);
    EXPECT_EQ(qta(2).toDouble(), 0.0) << "only empty movements";
    EXPECT_EQ(qta(3).toDouble(), 99.0) << "an article not asked for keeps its stock";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Articoli")).toLong(), 3) << "no article is made";
}

} // namespace
