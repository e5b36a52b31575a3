/*
 * Checks the rows of text prepared for printing a beach booking. A booking is built in memory,
 * without an archive, and handed to PreparaStampa; one helper then flattens the rows into strings
 * that show boldness and text, and verifies the booking index on the way. The first case covers
 * customers, places and article lines together, the second the sections that vanish when their
 * lists are empty.
 */
#include "beach/StampaPrenotazioneSpiaggiaRighe.h"

#include "beach/PrenotazioneSpiaggiaTestArchive.h"

namespace vm::beach::test {

namespace {

using bookings::RigaStampa2;

const PostoPrenotazioneSpiaggia kPrimo =
    postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("01/07/2026"), QStringLiteral("15/07/2026"));
const PostoPrenotazioneSpiaggia kSecondo =
    postoPrenotazioneSpiaggia(QStringLiteral("CAB"), QStringLiteral("12"), QStringLiteral("02/07/2026"), QStringLiteral("03/07/2026"));

// Each row as "grassetto:cells", blank rows as "-".
QStringList scritte(const QList<RigaStampa2> &righe, std::int32_t indice)
{
    QStringList out;
    for (const RigaStampa2 &r : righe) {
        // Blank rows must carry the index too, so this runs before looking at the content. It
        // cannot be an ASSERT, which returns without a value and does not compile in a function
        // that returns a list.
        EXPECT_EQ(r.indiceRif, indice);
        // A row without a grassetto value is a blank one; the value is read only after testing
        // that it is there.
        out << (r.grassetto ? QString::number(*r.grassetto) + u':' + r.testo() : QStringLiteral("-"));
    }
    return out;
}

TEST(StampaPrenotazioneSpiaggia, CustomersThenEachPlaceWithItsOwnLines)
{
    PrenotazioneSpiaggia p;
    // The index is text in the booking but a number on the rows. The other test leaves it unset
    // and expects 0.
    p.testata.indice = QStringLiteral("57");
    p.posti = {kPrimo, kSecondo};
    RigaSpiaggia lunga = rigaSpiaggia(QStringLiteral("LET"), QStringLiteral("12,50"), 1, kPrimo);
    lunga[RigaSpiaggia::Descrizione] = QStringLiteral("Lettino con materassino blu XL"); // 30 characters
    lunga[RigaSpiaggia::Avere] = QStringLiteral("12,50");
    RigaSpiaggia cabina = rigaSpiaggia(QStringLiteral("CAB"), QStringLiteral("30"), 2, kSecondo);
    // The number before the place ties a line to it by position, counted from 1: lunga prints
    // under the first place and cabina under the second. 9 matches no place, so this line must not
    // print, although kSecondo is passed with it.
    RigaSpiaggia orfana = rigaSpiaggia(QStringLiteral("X"), QStringLiteral("1"), 9, kSecondo);
    p.righe = {lunga, cabina, orfana};
    ClienteSpiaggia mario, anna;
    mario[ClienteSpiaggia::RagSociale] = QStringLiteral("Mario Rossi");
    mario[ClienteSpiaggia::Telefono] = QStringLiteral("0541 1234");
    // The flag decides the closing note: 1 prints "Cliente Intestatario" after the last column,
    // Anna's 0 prints nothing there.
    mario[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("1");
    anna[ClienteSpiaggia::RagSociale] = QStringLiteral("Anna");
    anna[ClienteSpiaggia::Cellulare] = QStringLiteral("333");
    anna[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("0");
    p.clienti = {mario, anna};

    // Titles are filled with dashes to 90 characters: 30 of text and 60 dashes here, 8 and 82 for
    // the articles.
    const QString clienti = QStringLiteral("CLIENTI ASSOCIATI PRENOTAZIONE") + QString(60, u'-');
    const QString articoli = QStringLiteral("ARTICOLI") + QString(82, u'-');
    ASSERT_EQ(clienti.size(), 90);
    ASSERT_EQ(articoli.size(), 90);
    const QString etichette = QStringLiteral("1:CODICE    |DESCRIZIONE              |N°   |DAL         |AL          |");
    EXPECT_EQ(scritte(StampaPrenotazioneSpiaggiaRighe::PreparaStampa(p), 57),
              (QStringList{
                  "-", "0:" + clienti, "-",
                  QStringLiteral("1:RAG.SOCIALE                        |TELEFONO       |CELLULARE      |"),
                  QStringLiteral("0:Mario Rossi                        |0541 1234      |               |Cliente Intestatario"),
                  QStringLiteral("0:Anna                               |               |333            |"),
                  "-", "-", "0:" + articoli, "-",
                  etichette,
                  QStringLiteral("0:01        |Ombrellone               |7    |01/07/2026  |15/07/2026  |"),
                  "-", QStringLiteral("0:- Dettaglio Articoli Associati"),
                  // The description cut to 25 characters; one digit right-aligned in five.
                  QStringLiteral("0:- 01/07/2026|15/07/2026|LET   |Lettino con materassino b|    1|     12,50|     12,50|  22|"),
                  "-", "-",
                  etichette,
                  QStringLiteral("0:CAB       |Ombrellone               |12   |02/07/2026  |03/07/2026  |"),
                  "-", QStringLiteral("0:- Dettaglio Articoli Associati"),
                  QStringLiteral("0:- 02/07/2026|03/07/2026|CAB   |CAB                      |    1|        30|        30|  22|"),
                  "-", "-", "-"}));
}

TEST(StampaPrenotazioneSpiaggia, NoCustomersNoLinesAndABookingNeverSaved)
{
    PrenotazioneSpiaggia p;
    p.posti = {kPrimo, kSecondo};
    // The ten rows are three blanks, the title, one row before the first labels, two rows for each
    // of the two places and the closing blank. A place without lines has no detail heading and no
    // blanks after it.
    const QStringList righe = scritte(StampaPrenotazioneSpiaggiaRighe::PreparaStampa(p), 0);
    // No customers section; places one after the other.
    ASSERT_EQ(righe.size(), 10);
    EXPECT_EQ(righe.mid(0, 3), (QStringList{"-", "-", "-"}));
    EXPECT_TRUE(righe[3].startsWith(QStringLiteral("0:ARTICOLI---")));
    EXPECT_TRUE(righe[5].startsWith(QStringLiteral("1:CODICE")));
    EXPECT_TRUE(righe[6].startsWith(QStringLiteral("0:01        |")));
    EXPECT_TRUE(righe[7].startsWith(QStringLiteral("1:CODICE")));
    EXPECT_TRUE(righe[8].startsWith(QStringLiteral("0:CAB       |")));
    EXPECT_EQ(righe.last(), QStringLiteral("-"));
    // Without places: the title, one blank and the closing blank.
    p.posti.clear();
    // The four rows of the two places go: 10 - 4 = 6.
    EXPECT_EQ(scritte(StampaPrenotazioneSpiaggiaRighe::PreparaStampa(p), 0).size(), 6);
}

} // namespace

} // namespace vm::beach::test
