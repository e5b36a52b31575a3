#include "bookings/BookingsTestArchive.h"
#include "bookings/SceltaClienti.h"

namespace vm::bookings::test {

namespace {

// A grid of customers by name (column 1), each line's second column its telephone.
RigheTesto grigliaDi(const QStringList &nomi)
{
    RigheTesto g(3);
    for (const QString &nome : nomi)
        g.aggiungi({QString(), nome, QStringLiteral("tel ") + nome});
    return g;
}

QStringList nomiDi(const RigheTesto &righe)
{
    QStringList out;
    for (int r = 0; r < righe.righe(); ++r)
        out << righe.cella(r, 1);
    return out;
}

// What a save stores, from the grid as shown: the named lines in order, one empty line for none;
// the question only for a grid without lines, and the grid itself never changed.
TEST(SceltaClienti, NamedLinesInOrderOrOneEmptyLineAskedOnlyForAnEmptyGrid)
{
    const struct {
        QStringList griglia;
        bool risposta;
        bool chiesto;
        std::optional<QStringList> registrati;
        QList<int> origine;
    } casi[] = {
        {{}, true, true, QStringList{QString()}, {-1}},
        {{}, false, true, std::nullopt, {}},
        {{QString()}, false, false, QStringList{QString()}, {-1}},
        {{QString(), QStringLiteral(" ")}, false, false, QStringList{QString()}, {-1}},
        {{QString(), QStringLiteral("Anna"), QStringLiteral("Bruno")}, false, false, QStringList{QStringLiteral("Anna"), QStringLiteral("Bruno")}, {1, 2}},
        {{QStringLiteral("Anna"), QString(), QStringLiteral("Bruno")}, false, false, QStringList{QStringLiteral("Anna"), QStringLiteral("Bruno")}, {0, 2}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.griglia.join(u',').toStdString());
        const RigheTesto griglia = grigliaDi(c.griglia);
        const RigheTesto primaDellaScelta = griglia;
        bool chiesto = false;
        const auto scelta = SceltaClienti::scegli(griglia, 1, [&] {
            chiesto = true;
            return c.risposta;
        });
        EXPECT_EQ(chiesto, c.chiesto);
        EXPECT_EQ(griglia, primaDellaScelta);
        ASSERT_EQ(scelta.has_value(), c.registrati.has_value());
        if (!scelta)
            continue;
        EXPECT_EQ(nomiDi(scelta->righe), *c.registrati);
        EXPECT_EQ(scelta->origine, c.origine);
    }
}

// A line of the grid finds its place among the lines stored; one left out has none.
TEST(SceltaClienti, AGridLineFindsItsStoredPlace)
{
    const auto scelta = SceltaClienti::scegli(grigliaDi({QString(), QStringLiteral("Anna"), QStringLiteral("Bruno")}), 1, [] { return true; });
    ASSERT_TRUE(scelta);
    EXPECT_EQ(SceltaClienti::posizione(*scelta, 0), std::nullopt);
    EXPECT_EQ(SceltaClienti::posizione(*scelta, 1), 0);
    EXPECT_EQ(SceltaClienti::posizione(*scelta, 2), 1);
    EXPECT_EQ(SceltaClienti::posizione(*scelta, -1), std::nullopt);
}

} // namespace

} // namespace vm::bookings::test
