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

// The writer stores a booking's lines by their keys, each with the booking's key and its own
// fields: a line changed is edited in its row, one taken out deleted, one added added; a line
// another workstation added meanwhile stays, and other bookings' lines are left alone.
TEST_F(ClientiDaRegistrareArchivio, TheBookingsLinesAreStoredByTheirKeys)
{
    for (const auto &[tabella, nome] : {std::pair{ClientiDaRegistrare::Tabella::Camere, "TabellaAnagraficheAssociatePrenotazioni"},
                                        std::pair{ClientiDaRegistrare::Tabella::Spiaggia, "TabellaAnagraficheAssociatePrenotazioniSpiaggia"}}) {
        SCOPED_TRACE(nome);
        const QString t = QString::fromLatin1(nome);
        const std::int32_t anna = archivio.riga(t, {{"IndicePrenotazioneAssociata", 7}, {"RagSociale", QStringLiteral("Anna")}});
        const std::int32_t vecchio = archivio.riga(t, {{"IndicePrenotazioneAssociata", 7}, {"RagSociale", QStringLiteral("vecchio")}});
        archivio.riga(t, {{"IndicePrenotazioneAssociata", 8}, {"RagSociale", QStringLiteral("altra")}});
        RigheTesto caricate = grigliaDi({QStringLiteral("Anna"), QStringLiteral("vecchio")});
        caricate.setCella(0, 0, QString::number(anna));
        caricate.setCella(1, 0, QString::number(vecchio));
        const shared::RigheCaricate lette = ClientiDaRegistrare::leggi(archivio.db(), tabella, 7);
        archivio.riga(t, {{"IndicePrenotazioneAssociata", 7}, {"RagSociale", QStringLiteral("Carla")}, {"IndiceRiga", 3}});

        RigheTesto righe = grigliaDi({QStringLiteral("Anna"), QStringLiteral("Bruno")});
        righe.setCella(0, 0, QString::number(anna));
        righe.setCella(0, 2, QStringLiteral("333"));
        const QList<int> colonne{1, 2};
        const auto comeCaricate = ClientiDaRegistrare::righe(caricate, colonne);
        const auto piano = shared::RigheDaRegistrare::pianifica(lette, ClientiDaRegistrare::leggi(archivio.db(), tabella, 7), {},
                                                                comeCaricate, ClientiDaRegistrare::righe(righe, colonne));
        ClientiDaRegistrare::registra(archivio.db(), tabella, 7, piano, comeCaricate,
                                      [&](vm::db::Recordset &rs, int r, const shared::RigheDaRegistrare::Riga *) {
                                          rs.setValue(QStringLiteral("RagSociale"), righe.cella(r, 1));
                                          rs.setValue(QStringLiteral("Telefono"), righe.cella(r, 2));
                                          rs.setValue(QStringLiteral("IndiceRiga"), r + 1);
                                      });
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, IndiceRiga, RagSociale, Telefono, Indice = %2 FROM %1"
                                                " ORDER BY IndicePrenotazioneAssociata, IndiceRiga")
                                     .arg(t)
                                     .arg(anna)),
                  (QStringList{QStringLiteral("7|1|Anna|333|1"), QStringLiteral("7|2|Bruno|tel Bruno|0"), QStringLiteral("7|3|Carla||0"),
                               QStringLiteral("8||altra||0")}));
    }
}

} // namespace

} // namespace vm::bookings::test
