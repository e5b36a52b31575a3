/*
 * Checks the printed sheet of a booking, line by line and character by character. The fixture
 * fills one SchedaPrenotazione with guests, rooms, extras and notes; perCamera() and perPersona()
 * each build the sheet anew from it in one of its two layouts. linee() flattens the result for
 * comparison, while some tests read the separate cells of a line to tell an unset cell from an
 * empty one. The column helpers and the wrapping of notes are also tested on their own, since the
 * whole layout depends on their widths.
 */
#include "bookings/RigheSchedaPrenotazione.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;
using R = RigheSchedaPrenotazione;

// A line of the sheet as "grassetto:text": "-" for no bold value, the cells one after the other.
QStringList linee(const QList<RigaStampa2> &righe)
{
    // Bold has three states, on, off and not set, so an unset one needs its own mark: "-:" is a
    // blank line with no bold value, "0:" a plain line and "1:" a column heading.
    QStringList out;
    for (const RigaStampa2 &r : righe)
        out << (r.grassetto ? QString::number(*r.grassetto) : QStringLiteral("-")) + u':' + r.testo();
    return out;
}

// The texts of one guest line as the grid holds them, so numbers and dates can also be empty or
// unformatted.
struct Ospite {
    const char *nroArrivo;
    const char *camera;
    const char *codice;
    const char *nome;
    const char *arrivo;
    const char *partenza;
    const char *totaleTrattamento;
};

class SchedaTest : public ::testing::Test
{
protected:
    void ospite(const Ospite &o)
    {
        // Works on the fixture's own sheet: the line is added first and its cells are then set
        // through the index of the last line.
        RigheTesto &g = scheda.anagrafiche.righe();
        g.aggiungi();
        const int r = g.righe() - 1;
        g.setCella(r, M::NroArrivo, QString::fromUtf8(o.nroArrivo));
        g.setCella(r, M::NroCameraCliente, QString::fromUtf8(o.camera));
        g.setCella(r, 5 /* CodiceAnagrafica */, QString::fromUtf8(o.codice));
        g.setCella(r, M::RagSociale, QString::fromUtf8(o.nome));
        g.setCella(r, M::DataArrivo, QString::fromUtf8(o.arrivo));
        g.setCella(r, M::DataPartenza, QString::fromUtf8(o.partenza));
        g.setCella(r, M::TotalePrezzoTrattamento, QString::fromUtf8(o.totaleTrattamento));
    }

    void camera(const char *nc, const char *tipologia, const char *arrivo, const char *partenza, const char *prezzo,
                const char *iva)
    {
        // Inserting at 0 puts the room last, replacing the empty line a new sheet starts with.
        scheda.camere.inserisci(0, {QString(), QString::fromUtf8(nc), QString::fromUtf8(tipologia), QString::fromUtf8(arrivo),
                                    QString::fromUtf8(partenza), QString::fromUtf8(prezzo), QString::fromUtf8(iva)});
    }

    void accessorio(const char *data, const char *tipo, const char *descrizione, const char *qta, const char *prezzo,
                    const char *iva)
    {
        // The leading four cells are fixed because no test here varies them; the rest are what the
        // extras section prints.
        scheda.accessori.righe().aggiungi({QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("57"), QStringLiteral("0"),
                                           QString::fromUtf8(data), QString::fromUtf8(tipo), QString::fromUtf8(descrizione),
                                           QString::fromUtf8(qta), QString::fromUtf8(prezzo), QString::fromUtf8(iva)});
    }

    // The defaults describe a sheet with no board total and no notes: a total of "0,00" prints no
    // board line, and without the tick the notes stay out even when there are some.
    QList<RigaStampa2> perCamera(const QString &trattamenti = QStringLiteral("0,00"), bool stampaNote = false) const
    {
        return R(57, scheda, trattamenti, stampaNote).PreparaStampa();
    }
    QList<RigaStampa2> perPersona(const QString &trattamenti = QStringLiteral("0,00"), bool stampaNote = false) const
    {
        return R(57, scheda, trattamenti, stampaNote).PreparaStampaPrezziAPersona();
    }

    SchedaPrenotazione scheda;
};

TEST_F(SchedaTest, AnEmptyBookingGivesExactlyFourBlankLines)
{
    // A new booking: no guest, the one empty room line it starts with, no extras; notes unticked.
    scheda.testata.notePrenotazione = QStringLiteral("da stampare solo a richiesta");
    RigaStampa2 vuota;
    vuota.indiceRif = 57;
    // The first cell is set to an empty text while the others stay unset. The comparison tells the
    // two apart, so a blank line built without any cell would fail.
    vuota.des[0] = QStringLiteral("");
    const QList<RigaStampa2> quattro{vuota, vuota, vuota, vuota};
    EXPECT_EQ(perCamera(), quattro);
    EXPECT_EQ(perPersona(QStringLiteral("350,00")), quattro) << "per person there is no board line";
    EXPECT_FALSE(perCamera().at(0).grassetto.has_value());
    EXPECT_FALSE(perCamera().at(0).des[1].has_value());

    // A guest line without a name, as the save keeps for a booking stored without guests, is no guest.
    scheda.anagrafiche.aggiungiVuota();
    EXPECT_EQ(perCamera(), quattro);
    // An unsaved booking's lines carry the index 0.
    EXPECT_EQ(R(0, scheda, QString(), false).PreparaStampa().at(0).indiceRif, 0);
}

// Covers the sections of the per-room layout together. An arrival number of "0" prints as blank,
// like a missing one, and the guest's own board total, 84, does not appear because boards are one
// sum here.
TEST_F(SchedaTest, ABookingPricedPerRoom)
{
    ospite({"12", "101", "C0001", "Rossi Mario", "01/08/2025", "06/08/2025", "84"});
    // A name of 40 characters for a column of 35, so the sheet must end at "Ludovica".
    ospite({"0", "101", "C0002", "Bianchi Annamaria Giovanna Ludovica Ferr", "01/08/2025", "04/08/2025", ""});
    ospite({"", "Dependance Est", "", "Verdi Lia", "02/08/2025", "06/08/2025", ""});
    camera("101", "DBL", "01/08/2025", "06/08/2025", "85,00", "10");
    camera("Dependance Est", "SUITE", "02/08/2025", "06/08/2025", "1.250,00", "10");
    // The description is cut to the 33 characters of its column, ending in "stuzzich".
    accessorio("02/08/2025", "Bar", "Aperitivo della casa con stuzzichini", "2", "35,50", "22");
    accessorio("03/08/2025", "Telefono", "Linea", "1", "4,00", "22");
    scheda.testata.notePrenotazione = QStringLiteral("Arrivo in tarda serata.\r\nCulla in camera.");
    const QString bar = QStringLiteral("|");
    // The board total "12,5" is reformatted to 12,50 and gets a line and a blank of its own
    // between guests and rooms.
    EXPECT_EQ(linee(perCamera(QStringLiteral("12,5"), true)),
              (QStringList{
                  "-:",
                  "0:CLIENTI ASSOCIATI PRENOTAZIONE------------------------------------------------------------",
                  "-:",
                  "1:N° ARRIVO |N°CAM.     |COD.  |RAG.SOCIALE                        |ARRIVO     |PARTENZA   |",
                  "0:12        |101        |C0001 |Rossi Mario                        |01/08/2025 |06/08/2025 |",
                  "0:          |101        |C0002 |Bianchi Annamaria Giovanna Ludovica|01/08/2025 |04/08/2025 |",
                  "0:          |Dependance |      |Verdi Lia                          |02/08/2025 |06/08/2025 |",
                  "-:",
                  "-:Prezzo Trattamenti aggiuntivi: € 12,50",
                  "-:",
                  "0:CAMERE PRENOTATE--------------------------------------------------------------------------",
                  "-:",
                  "1:N°CAM.     |COD.TIPOL.          |ARRIVO     |PARTENZA   |    PREZZO| IVA|",
                  "0:101        |DBL                 |01/08/2025 |06/08/2025 |     85,00|  10|",
                  "0:Dependance |SUITE               |02/08/2025 |06/08/2025 |  1.250,00|  10|",
                  "-:",
                  "0:SERVIZI AGGIUNTIVI, CONSUMAZIONI ECC...---------------------------------------------------",
                  "-:",
                  "1:DATA        |TIPO                |DESCRIZIONE                      |Q.TA'|    PREZZO| IVA|",
                  "0:02/08/2025  |Bar                 |Aperitivo della casa con stuzzich|    2|     35,50|  22|",
                  "0:03/08/2025  |Telefono            |Linea                            |    1|      4,00|  22|",
                  "-:",
                  "0:NOTE PRENOTAZIONE-------------------------------------------------------------------------",
                  "-:",
                  "0:Arrivo in tarda serata.",
                  "0:Culla in camera.",
                  "-:",
              }));
    // Each cell is a field of its own: the price of the first room is "     85,00|".
    const QList<RigaStampa2> righe = perCamera();
    // Index 11 is the first room: without the board total, its line and the blank after it are
    // gone, and what stood at 13 moves up by two.
    const RigaStampa2 &stanza = righe.at(11);
    ASSERT_EQ(stanza.testo().left(4), QStringLiteral("101 "));
    // Ten characters right-aligned plus the bar, then four plus the bar for the rate.
    EXPECT_EQ(stanza.des[4], QStringLiteral("     85,00") + bar);
    EXPECT_EQ(stanza.des[5], QStringLiteral("  10") + bar);
    EXPECT_EQ(righe.at(5).des[0], QString(10, u' ') + bar) << "arrival number 0";
    for (const RigaStampa2 &r : righe)
        EXPECT_EQ(r.indiceRif, 57);
}

// Here the price moves to the guests: their board total is printed at the end of the line, the
// rooms lose price and rate, and the total passed in gives no line. A price of "0" prints as 0,00,
// unlike an arrival number of 0, which is left blank.
TEST_F(SchedaTest, ABookingPricedPerPerson)
{
    ospite({"3", "101", "C0001", "Rossi Mario", "01/08/2025", "06/08/2025", "1234,5"});
    ospite({"0", "101", "C0002", "Rossi Anna", "01/08/2025", "06/08/2025", "0"});
    camera("101", "DBL", "01/08/2025", "06/08/2025", "", "10");
    EXPECT_EQ(linee(perPersona(QStringLiteral("1.234,50"))),
              (QStringList{
                  "-:",
                  "0:CLIENTI ASSOCIATI PRENOTAZIONE------------------------------------------------------------",
                  "-:",
                  "1:N° ARRIVO |N°CAM. |RAG.SOCIALE                        |ARRIVO    |PARTENZA  |      PREZZO|",
                  "0:3         |101    |Rossi Mario                        |01/08/2025|06/08/2025|    1.234,50|",
                  "0:          |101    |Rossi Anna                         |01/08/2025|06/08/2025|        0,00|",
                  "-:",
                  "0:CAMERE PRENOTATE--------------------------------------------------------------------------",
                  "-:",
                  "1:N°CAM.     |COD.TIPOL.          |ARRIVO     |PARTENZA   |",
                  "0:101        |DBL                 |01/08/2025 |06/08/2025 |",
                  "-:",
                  "-:",
              }));
    const QList<RigaStampa2> righe = perPersona();
    for (int r : {9, 10}) {
        EXPECT_FALSE(righe.at(r).des[4].has_value());
        EXPECT_FALSE(righe.at(r).des[5].has_value());
    }
}

// The three helpers close a cell with a bar outside its width: sinistra pads on the right, destra
// on the left, and tagliata pads or cuts. Just tagliata may lose characters, so it suits names and
// descriptions but not amounts.
TEST_F(SchedaTest, CellsArePaddedCutOrRightAlignedAndNeverShortenAValue)
{
    EXPECT_EQ(R::sinistra(QStringLiteral("101"), 11), QStringLiteral("101        |"));
    EXPECT_EQ(R::destra(QStringLiteral("85,00"), 10), QStringLiteral("     85,00|"));
    EXPECT_EQ(R::tagliata(QString(14, u'9'), 11), QString(11, u'9') + u'|');
    EXPECT_EQ(R::tagliata(QStringLiteral("Linea"), 33), QStringLiteral("Linea") + QString(28, u' ') + u'|');
    // A value wider than its column prints whole rather than cut or left out.
    EXPECT_EQ(R::destra(QStringLiteral("10.000.000,00"), 12), QStringLiteral("10.000.000,00|"));
    // The 29 characters go past the column of 20, where tagliata would have cut them.
    EXPECT_EQ(R::sinistra(QStringLiteral("SUITE PANORAMICA CON TERRAZZA"), 20), QStringLiteral("SUITE PANORAMICA CON TERRAZZA|"));
}

// One wrapping case. The name also becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct CasoNote {
    const char *nome;
    QString note;
    QStringList righe;
};

// GoogleTest finds this through the type's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CasoNote &caso, std::ostream *os)
{
    *os << caso.nome;
}

class AvvolgiNoteTest : public ::testing::TestWithParam<CasoNote>
{
};

TEST_P(AvvolgiNoteTest, Righe)
{
    EXPECT_EQ(R::AvvolgiNote(GetParam().note), GetParam().righe);
}

// Builds words of one repeated letter, a new letter for each, with a blank after every word:
// parole(2, 3) is "aaa bbb ". With nine letters a word takes ten characters, so nine words fill a
// line of 90 exactly.
QString parole(int quante, int lettere)
{
    QString t;
    for (int i = 0; i < quante; ++i)
        t += QString(lettere, QChar(u'a' + i)) + u' ';
    return t;
}

// Lines hold 90 characters, and the blank after a word counts and is kept. Nine words of ten fill
// one line, so a tenth word, or "fine", starts another; after 80 characters a word of 12 would
// reach 92 and moves down whole. A run without blanks has to be broken: 200 gives 90 + 90 + 20.
// Just a carriage return with a line feed ends a line; a line feed alone vanishes and joins its
// neighbours.
INSTANTIATE_TEST_SUITE_P(
    Note, AvvolgiNoteTest,
    ::testing::Values(
        CasoNote{"TenWordsOfNineLetters", parole(10, 9), {parole(9, 9), QStringLiteral("jjjjjjjjj ")}},
        CasoNote{"CarriageReturnAndLineFeedEndALine", QStringLiteral("Culla\r\nLetto"), {QStringLiteral("Culla"), QStringLiteral("Letto")}},
        CasoNote{"ALineFeedAloneIsDropped", QStringLiteral("Culla\nLetto"), {QStringLiteral("CullaLetto")}},
        CasoNote{"EmptyLinesGiveNone", QStringLiteral("Culla\r\n\r\n\r\nLetto"), {QStringLiteral("Culla"), QStringLiteral("Letto")}},
        CasoNote{"ALastWordThatDoesNotFitHasALineOfItsOwn", parole(9, 9) + QStringLiteral("fine"),
                 {parole(9, 9), QStringLiteral("fine")}},
        CasoNote{"AWordThatDoesNotFitBeginsTheNextLine", parole(8, 9) + QString(12, u'x') + QStringLiteral(" ok"),
                 {parole(8, 9), QString(12, u'x') + QStringLiteral(" ok")}},
        CasoNote{"ARunWithoutBlanksIsBrokenEvery90", QString(200, u'z'),
                 {QString(90, u'z'), QString(90, u'z'), QString(20, u'z')}},
        CasoNote{"LineBreaksOnly", QStringLiteral("\r\n\r\n"), {}}),
    [](const ::testing::TestParamInfo<CasoNote> &caso) { return std::string(caso.param.nome); });

TEST_F(SchedaTest, TheNotesSectionFollowsTheBoxAndTheBlanks)
{
    // The four blank lines of an empty booking. The empty board total adds none, so whatever
    // follows them comes from the notes.
    const QStringList senzaNote{"-:", "-:", "-:", "-:"};
    scheda.testata.notePrenotazione = QStringLiteral("   ");
    EXPECT_EQ(linee(perCamera(QString(), true)), senzaNote) << "blanks only";
    scheda.testata.notePrenotazione = QStringLiteral("Culla");
    EXPECT_EQ(linee(perCamera(QString(), false)), senzaNote) << "box unticked";
    // Line breaks are not blanks: the title and the two blank lines, with no note line.
    scheda.testata.notePrenotazione = QStringLiteral("\r\n\r\n");
    EXPECT_EQ(linee(perPersona(QString(), true)),
              (QStringList{"-:", "-:", "-:", "-:",
                           "0:NOTE PRENOTAZIONE-------------------------------------------------------------------------", "-:",
                           "-:"}));
}

} // namespace

} // namespace vm::bookings::test
