#include "bookings/BookingsTestArchive.h"

#include "bookings/ClientiDaRegistrare.h"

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
TEST(ClientiDaRegistrare, NamedLinesInOrderOrOneEmptyLineAskedOnlyForAnEmptyGrid)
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
        const auto scelta = ClientiDaRegistrare::scegli(griglia, 1, [&] {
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
TEST(ClientiDaRegistrare, AGridLineFindsItsStoredPlace)
{
    const auto scelta = ClientiDaRegistrare::scegli(grigliaDi({QString(), QStringLiteral("Anna"), QStringLiteral("Bruno")}), 1, [] { return true; });
    ASSERT_TRUE(scelta);
    EXPECT_EQ(ClientiDaRegistrare::posizione(*scelta, 0), std::nullopt);
    EXPECT_EQ(ClientiDaRegistrare::posizione(*scelta, 1), 0);
    EXPECT_EQ(ClientiDaRegistrare::posizione(*scelta, 2), 1);
    EXPECT_EQ(ClientiDaRegistrare::posizione(*scelta, -1), std::nullopt);
}

class ClientiDaRegistrareArchivio : public BookingsRulesTest
{
};

// The writer replaces the booking's lines, each with the booking's key and its own fields, and
// leaves other bookings' lines alone.
TEST_F(ClientiDaRegistrareArchivio, TheBookingsLinesAreReplacedInOrder)
{
    for (const auto &[tabella, nome] : {std::pair{ClientiDaRegistrare::Tabella::Camere, "TabellaAnagraficheAssociatePrenotazioni"},
                                        std::pair{ClientiDaRegistrare::Tabella::Spiaggia, "TabellaAnagraficheAssociatePrenotazioniSpiaggia"}}) {
        SCOPED_TRACE(nome);
        const QString t = QString::fromLatin1(nome);
        archivio.riga(t, {{"IndicePrenotazioneAssociata", 7}, {"RagSociale", QStringLiteral("vecchio")}});
        archivio.riga(t, {{"IndicePrenotazioneAssociata", 8}, {"RagSociale", QStringLiteral("altra")}});
        const RigheTesto righe = grigliaDi({QStringLiteral("Anna"), QStringLiteral("Bruno")});
        ClientiDaRegistrare::registra(archivio.db(), tabella, 7, righe, [&](vm::db::Recordset &rs, int r) {
            rs.setValue(QStringLiteral("RagSociale"), righe.cella(r, 1));
            rs.setValue(QStringLiteral("Telefono"), righe.cella(r, 2));
            rs.setValue(QStringLiteral("IndiceRiga"), r + 1);
        });
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, IndiceRiga, RagSociale, Telefono FROM %1"
                                                " ORDER BY IndicePrenotazioneAssociata, IndiceRiga")
                                     .arg(t)),
                  (QStringList{QStringLiteral("7|1|Anna|tel Anna"), QStringLiteral("7|2|Bruno|tel Bruno"), QStringLiteral("8||altra|")}));
    }
}

} // namespace

} // namespace vm::bookings::test
