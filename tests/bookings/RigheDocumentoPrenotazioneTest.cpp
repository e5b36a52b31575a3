/*
 * Checks the lines a booking contributes to a deposit document, to a closing document priced per
 * room and to one priced per person. The fixture holds one set of booking data and one of options;
 * small helpers fill them, and acconti(), aCamera() and aPersona() build the lines from whatever
 * both hold at that moment. testi() flattens the result to text and totale() adds it up, so a test
 * can pin both the wording and the money. Data and options persist within a test, so a later step
 * builds on the earlier ones unless it clears a list first.
 */
#include "bookings/RigheDocumentoPrenotazione.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/ScritturaDocumentoPrenotazione.h"

#include "db/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;
using Acconto = MovimentiDocumento::Acconto;
using Accessorio = MovimentiDocumento::Accessorio;
using OspiteDocumento = MovimentiDocumento::Ospite;

// Takes the day first, as the expected texts write dates, and turns the order round for fromDate:
// il(3, 6, 2025) is 03/06/2025.
vm::DateTime il(int d, int m, int y)
{
    return vm::DateTime::fromDate(y, m, d);
}

// A line as "CodArt|Descrizione|price in cents|rate|quantity".
QString testo(const RigaDocumento &r)
{
    // Rounding to whole cents keeps the remainders of double arithmetic out of the comparison: 11
    // / 3 shows as 367 and a deduction of 50 as -5000.
    return r.codArt + u'|' + r.descrizione + u'|' + QString::number(std::llround(r.prezzo * 100)) + u'|' + QString::number(r.iva)
           + u'|' + QString::number(r.qta);
}

QStringList testi(const QList<RigaDocumento> &righe)
{
    QStringList out;
    for (const RigaDocumento &r : righe)
        out << testo(r);
    return out;
}

// What the stay adds to the document, in cents.
long long totale(const QList<RigaDocumento> &righe)
{
    // The sum is rounded once, at the end. Rounding line by line would turn 3 pieces at 11 / 3
    // into 3 x 367 = 1101 cents instead of 1100. A line with quantity 0 adds nothing, whatever its
    // price.
    double somma = 0;
    for (const RigaDocumento &r : righe)
        somma += r.prezzo * r.qta;
    return std::llround(somma * 100);
}

class RigheDocumento : public ::testing::Test
{
protected:
    RigheDocumento()
    {
        // Shared by the tests below: number and date appear in the deposit lines, 10 is the rate
        // expected on rooms, boards and deposits, and 22 the one on the discount, so a mix-up of
        // the two rates shows.
        dati.numeroPrenotazione = QStringLiteral("12");
        dati.dataPrenotazione = QStringLiteral("01/06/2025");
        dati.ivaPrenotazioni = 10;
        dati.ivaAbbuono = 22;
    }

    void camera(const char *nc, const char *tipologia, const char *arrivo, const char *partenza, const char *prezzo)
    {
        // Position 0 puts the room after those already there, so rooms come out in the order of
        // the calls. The first cell, the line number, is left empty here.
        dati.camere.inserisci(0, {QString(), QString::fromUtf8(nc), QString::fromUtf8(tipologia), QString::fromUtf8(arrivo),
                                  QString::fromUtf8(partenza), QString::fromUtf8(prezzo), QStringLiteral("10")});
    }

    void ospiteGriglia(const char *nome, const char *camera, const char *arrivo, const char *partenza)
    {
        // A reference into the data, so the cells set below land in the booking itself. The new
        // line goes last, hence the index righe() - 1.
        RigheTesto &g = dati.ospitiGriglia.righe();
        g.aggiungi();
        const int r = g.righe() - 1;
        g.setCella(r, M::RagSociale, QString::fromUtf8(nome));
        g.setCella(r, M::NroCameraCliente, QString::fromUtf8(camera));
        g.setCella(r, M::DataArrivo, QString::fromUtf8(arrivo));
        g.setCella(r, M::DataPartenza, QString::fromUtf8(partenza));
    }

    void acconto(std::int32_t indice, const vm::DateTime &data, const char *descrizione, double dare, bool fatturato)
    {
        // The flag fatturato decides which document a deposit belongs to: false puts it on the
        // deposit document, true takes it off the closing one.
        dati.acconti << Acconto{indice, data, QString::fromUtf8(descrizione), dare, fatturato};
    }

    void accessorio(const char *tipo, const char *descrizione, double qta, double avere, double iva = 10)
    {
        // The amount avere is for the whole quantity, not for one piece: 2 coffees with avere 6
        // are billed in detail as 2 at 3,00.
        dati.accessori << Accessorio{QString::fromUtf8(tipo), QString::fromUtf8(descrizione), qta, avere, iva};
    }

    void ospite(const char *nome, const char *trattamento, double prezzo, const vm::DateTime &arrivo, const vm::DateTime &partenza)
    {
        // The same price fills two neighbouring fields, so these tests cannot tell which of the
        // two a line is built from.
        dati.ospiti << OspiteDocumento{QString::fromUtf8(nome), QString::fromUtf8(trattamento), prezzo, prezzo, arrivo, partenza};
    }

    // A new builder is made on every call, so a test can change dati or opzioni and call again
    // without stale results.
    QList<RigaDocumento> acconti() const { return RigheDocumentoPrenotazione(dati, opzioni).CreaDocumentoAcconto(); }
    QList<RigaDocumento> aCamera() const { return RigheDocumentoPrenotazione(dati, opzioni).CreaDocumentoPrezziACamera(); }
    QList<RigaDocumento> aPersona() const { return RigheDocumentoPrenotazione(dati, opzioni).CreaDocumentoPrezziAPersona(); }

    RigheDocumentoPrenotazione::Dati dati;
    // Tests that leave an option alone rely on its default, which gives the summary forms: one
    // line for the deposits, extras by kind, stays by board, no guest names.
    RigheDocumentoPrenotazione::Opzioni opzioni;
};

// The separator line. With price and quantity 0 it does not touch the total.
const QString Vuota = QStringLiteral("||0|0|0");

// The two open deposits, 100 and 50, make one line of 150,00; the one of 80 is left out of the
// lines, the total and the list of indexes.
TEST_F(RigheDocumento, TheDepositDocumentBillsTheDepositsNotInvoicedYet)
{
    acconto(7, il(3, 6, 2025), "Bonifico", 100, false);
    acconto(5, il(1, 6, 2025), "Caparra", 80, true); // already on a deposit document
    acconto(9, il(10, 6, 2025), "Contanti", 50, false);

    EXPECT_EQ(testi(acconti()), QStringList{QStringLiteral("Acconto|Acconto Prenotazione N° 12 del 01/06/2025|15000|10|1")});
    EXPECT_EQ(totale(acconti()), 15000);
    // The indexes name the deposits behind the lines, 7 and 9, and must match what was billed.
    EXPECT_EQ(RigheDocumentoPrenotazione(dati, opzioni).accontiDaFatturare(), (QList<std::int32_t>{7, 9}));

    opzioni.dettaglioAcconti = true;
    // In detail the heading still shows 150,00 but has quantity 0; the money is carried by the two
    // lines below it. With quantity 1 on the heading too, the total would double to 300,00.
    EXPECT_EQ(testi(acconti()), (QStringList{QStringLiteral("Acconto|Acconto Prenotazione N° 12 del 01/06/2025|15000|10|0"),
                                             QStringLiteral("Acconto| - 03/06/2025 : Bonifico|10000|10|1"),
                                             QStringLiteral("Acconto| - 10/06/2025 : Contanti|5000|10|1")}));
    EXPECT_EQ(totale(acconti()), 15000);
}

TEST_F(RigheDocumento, ADepositDocumentWithNothingToBillHasNoLine)
{
    acconto(5, il(1, 6, 2025), "Caparra", 80, true);
    // Both forms are tried because the detailed one has a heading, which must not appear alone
    // when there is nothing under it.
    for (const bool dettaglio : {false, true}) {
        opzioni.dettaglioAcconti = dettaglio;
        EXPECT_TRUE(acconti().isEmpty()) << dettaglio;
    }
    EXPECT_TRUE(RigheDocumentoPrenotazione(dati, opzioni).accontiDaFatturare().isEmpty());
}

// Guests are entered with the rooms mixed, yet come out below their own room in the order of
// entry. Dates follow a name when the guest's stay differs from the room's, as for the one leaving
// on the 6th instead of the 8th; Neri, whose room 999 is not booked, gets no line.
TEST_F(RigheDocumento, PerRoomTheLinesFollowTheRoomsTheirGuestsTheExtrasTheDiscountAndTheDeposits)
{
    camera("101", "DBL", "01/07/2025", "08/07/2025", "700,00");
    camera("102", "DBL", "01/07/2025", "08/07/2025", "600,00");
    ospiteGriglia("Rossi Mario", "101", "01/07/2025", "08/07/2025");
    ospiteGriglia("Bianchi Anna", "102", "01/07/2025", "06/07/2025"); // leaves two days early
    ospiteGriglia("Rossi Lucia", "101", "01/07/2025", "08/07/2025");
    ospiteGriglia("Verdi Paolo", "102", "01/07/2025", "08/07/2025");
    ospiteGriglia("Neri Ugo", "999", "01/07/2025", "08/07/2025"); // in no room of the booking
    // Amounts held as text use the decimal comma: this becomes one line of 14000 cents.
    dati.totalePrezzoTrattamento = QStringLiteral("140,00");
    accessorio("Bar", "Caffè", 2, 6);
    // Entered as a positive number and billed as a negative one: -5000 cents at the discount's own
    // rate of 22.
    dati.abbuono = QStringLiteral("50");
    acconto(1, il(2, 6, 2025), "Caparra", 300, true);
    acconto(2, il(3, 6, 2025), "Bonifico", 40, false); // on no document yet: not deducted
    opzioni.conAnagrafiche = true;

    const QList<RigaDocumento> righe = aCamera();
    EXPECT_EQ(testi(righe), (QStringList{QStringLiteral("PrenotazioneCamera|Camera N°101 DBL Dal 01/07/2025 Al 08/07/2025|70000|10|1"),
                                         QStringLiteral("|- Rossi Mario|0|0|0"),
                                         QStringLiteral("|- Rossi Lucia|0|0|0"),
                                         QStringLiteral("PrenotazioneCamera|Camera N°102 DBL Dal 01/07/2025 Al 08/07/2025|60000|10|1"),
                                         QStringLiteral("|- Bianchi Anna (Dal: 01/07/2025 al: 06/07/2025)|0|0|0"),
                                         QStringLiteral("|- Verdi Paolo|0|0|0"),
                                         QStringLiteral("|Trattamenti Aggiuntivi|14000|10|1"),
                                         Vuota,
                                         QStringLiteral("Accessori|Bar (2 pz)|600|10|1"),
                                         Vuota,
                                         QStringLiteral("|Abbuono|-5000|22|1"),
                                         QStringLiteral("Acconto|Acconto Prenotazione N° 12 del 01/06/2025|-30000|10|1")}));
    // The lines are numbered 1 to 12 in this order; the total is the stay less what was invoiced.
    EXPECT_EQ(totale(righe), 70000 + 60000 + 14000 + 600 - 5000 - 30000);

    // With names, board, extras, discount and deposits gone, the two blank lines remain. Other
    // tests count on that when they cut the result by position.
    opzioni.conAnagrafiche = false;
    dati.totalePrezzoTrattamento.clear();
    dati.accessori.clear();
    dati.abbuono.clear();
    dati.acconti.clear();
    EXPECT_EQ(testi(aCamera()), (QStringList{QStringLiteral("PrenotazioneCamera|Camera N°101 DBL Dal 01/07/2025 Al 08/07/2025|70000|10|1"),
                                             QStringLiteral("PrenotazioneCamera|Camera N°102 DBL Dal 01/07/2025 Al 08/07/2025|60000|10|1"),
                                             Vuota, Vuota}));
}

TEST_F(RigheDocumento, TheDepositsInvoicedComeOffTheClosingDocument)
{
    camera("101", "DBL", "01/07/2025", "08/07/2025", "700,00");
    // As the archive gives them: by day.
    acconto(2, il(2, 6, 2025), "Caparra", 100, true);
    acconto(1, il(5, 6, 2025), "Bonifico", 200, true);
    acconto(3, il(6, 6, 2025), "Contanti", 50, false);

    // mid(3) skips the one room line and the two blank lines, leaving the deposits: 100 + 200 =
    // 300,00 deducted, while the 50 not invoiced stays out.
    EXPECT_EQ(testi(aCamera()).mid(3), QStringList{QStringLiteral("Acconto|Acconto Prenotazione N° 12 del 01/06/2025|-30000|10|1")});
    opzioni.dettaglioAcconti = true;
    // As on the deposit document, the heading has quantity 0 and just informs; the lines of
    // -100,00 and -200,00 do the deducting. They keep the order of the list, by day, although the
    // indexes run 2, 1.
    EXPECT_EQ(testi(aCamera()).mid(3), (QStringList{QStringLiteral("Acconto|Acconto Prenotazione N° 12 del 01/06/2025|-30000|10|0"),
                                                    QStringLiteral("Acconto| - 02/06/2025 : Caparra|-10000|10|1"),
                                                    QStringLiteral("Acconto| - 05/06/2025 : Bonifico|-20000|10|1")}));
    EXPECT_EQ(totale(aCamera()), 70000 - 30000);

    // None invoiced: no deposit line either way.
    dati.acconti = {Acconto{3, il(6, 6, 2025), QStringLiteral("Contanti"), 50, false}};
    for (const bool dettaglio : {false, true}) {
        opzioni.dettaglioAcconti = dettaglio;
        // Three lines are the room and the two blanks.
        EXPECT_EQ(aCamera().size(), 3) << dettaglio;
    }
}

// The extras come from the archive in both forms: in detail by kind, description and rate at
// their average price, or one line per kind.
TEST_F(RigheDocumento, TheExtrasStoredAreBilledInDetailOrByKind)
{
    // One way of billing the same three sales: secondaDescrizione varies the second Bar sale, and
    // righe lists what must stand between the blank lines.
    struct Caso {
        const char *nome;
        const char *secondaDescrizione;
        bool dettagliata;
        QStringList righe;
    };
    // Sales are merged by average price: with two descriptions, coffee is 6 / 2 = 3,00 and the
    // croissant 5,00. Descriptions differing in case alone count as one, (6 + 5) / 3 = 3,67 for 3
    // pieces, under the spelling entered first. By kind, the line has quantity 1, the full 11,00
    // as its price and the pieces in its text.
    const Caso casi[] = {
        {"detailed, two descriptions", "Cornetto", true,
         {QStringLiteral("Accessori|Bar: Caffè|300|10|2"), QStringLiteral("Accessori|Bar: Cornetto|500|10|1"),
          QStringLiteral("Accessori|Minibar: Acqua|250|22|1")}},
        {"detailed, one description", "caffè", true,
         {QStringLiteral("Accessori|Bar: Caffè|367|10|3"), QStringLiteral("Accessori|Minibar: Acqua|250|22|1")}},
        {"by kind", "Cornetto", false,
         {QStringLiteral("Accessori|Bar (3 pz)|1100|10|1"), QStringLiteral("Accessori|Minibar (1 pz)|250|22|1")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        dati.accessori.clear();
        // Minibar goes in first but is expected after Bar, so the lines do not follow the order of
        // entry.
        accessorio("Minibar", "Acqua", 1, 2.5, 22);
        accessorio("Bar", "Caffè", 2, 6);
        accessorio("Bar", c.secondaDescrizione, 1, 5);
        opzioni.dettagliata = c.dettagliata;
        const QList<RigaDocumento> righe = aCamera();
        EXPECT_EQ(testi(righe).mid(1, righe.size() - 2), c.righe); // between the two blank lines
        // The form must not change the money: 6 + 5 + 2,50 = 13,50 in the three cases.
        EXPECT_EQ(totale(righe), 1350);
    }
}

// By board, guests sharing a board are merged into one line with their average price: (350 + 310)
// / 2 = 330,00 for 2. In detail each guest has a line with dates, board and price. The room itself
// gives no line here.
TEST_F(RigheDocumento, PerPersonTheStayIsBilledByBoardOrByGuest)
{
    camera("101", "DBL", "01/07/2024", "08/07/2024", "0");
    ospite("Rossi Mario", "Mezza Pensione", 350, il(1, 7, 2024), il(8, 7, 2024));
    ospite("Bianchi Anna", "Pernottamento e Colazione", 200, il(1, 7, 2024), il(5, 7, 2024));
    ospite("Rossi Lucia", "Mezza Pensione", 310, il(1, 7, 2024), il(8, 7, 2024));

    QList<RigaDocumento> righe = aPersona();
    EXPECT_EQ(testi(righe), (QStringList{QStringLiteral("|Trattamento: Mezza Pensione|33000|10|2"),
                                         QStringLiteral("|Trattamento: Pernottamento e Colazione|20000|10|1"), Vuota, Vuota}));
    EXPECT_EQ(totale(righe), 86000);

    opzioni.conAnagrafiche = true; // no effect by board
    EXPECT_EQ(aPersona(), righe);

    // conAnagrafiche is still on from the step above, which is why a name line now follows each
    // stay.
    opzioni.dettagliata = true;
    righe = aPersona();
    EXPECT_EQ(testi(righe), (QStringList{QStringLiteral("|Dal: 01/07/2024 al: 08/07/2024 Tratt. Mezza Pensione|35000|10|1"),
                                         QStringLiteral("|- Rossi Mario|0|0|0"),
                                         QStringLiteral("|Dal: 01/07/2024 al: 05/07/2024 Tratt. Pernottamento e Colazione|20000|10|1"),
                                         QStringLiteral("|- Bianchi Anna|0|0|0"),
                                         QStringLiteral("|Dal: 01/07/2024 al: 08/07/2024 Tratt. Mezza Pensione|31000|10|1"),
                                         QStringLiteral("|- Rossi Lucia|0|0|0"), Vuota, Vuota}));
    EXPECT_EQ(totale(righe), 86000);

    // No guest stored: the blank line comes first.
    dati.ospiti.clear();
    EXPECT_EQ(testi(aPersona()), (QStringList{Vuota, Vuota}));
}

TEST_F(RigheDocumento, PerPersonGuestsWithoutABoardMakeAGroupOfTheirOwn)
{
    // An empty board is neither dropped nor joined to another: the two guests average (100 + 50) /
    // 2 = 75,00 for 2 under a heading with no board name.
    ospite("Rossi Mario", "", 100, il(1, 7, 2024), il(8, 7, 2024));
    ospite("Bianchi Anna", "", 50, il(1, 7, 2024), il(8, 7, 2024));
    ospite("Verdi Paolo", "Pernottamento", 80, il(1, 7, 2024), il(8, 7, 2024));
    EXPECT_EQ(testi(aPersona()).mid(0, 2),
              (QStringList{QStringLiteral("|Trattamento: |7500|10|2"), QStringLiteral("|Trattamento: Pernottamento|8000|10|1")}));
}

// What the lines hand to the document, as its cells take them: each line's amount to the cent and
// its unit price worked out from it with up to eight decimals, never the exponent text of what
// summing amounts in doubles leaves (0,10 + 0,20 - 0,30 is 5,55e-17, not 0).
TEST_F(RigheDocumento, TheLinesHandTheDocumentTheirAmountsToTheCentNeverAnExponent)
{
    struct Caso {
        const char *nome;
        bool dettagliata;
        QStringList prezzi; // of the extras' lines, as the document's cells take them
        QStringList quantita;
    };
    const Caso casi[] = {
        // Bar: 5 + 6 + 22 for 5 pieces; Tassa: 0,10 + 0,20 - 0,30.
        {"by kind, cancelling out", false, {QStringLiteral("33"), QStringLiteral("0")}, {QStringLiteral("1"), QStringLiteral("1")}},
        // Bar: Caffè 11 for 3, Cornetto 22 for 2; Tassa: Rimborso, Soggiorno adulto, Soggiorno bambino.
        {"in detail", true,
         {QStringLiteral("3,66666667"), QStringLiteral("11"), QStringLiteral("-0,3"), QStringLiteral("0,1"), QStringLiteral("0,2")},
         {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        dati.accessori.clear();
        accessorio("Tassa", "Soggiorno adulto", 1, 0.1, 0);
        accessorio("Tassa", "Soggiorno bambino", 1, 0.2, 0);
        accessorio("Tassa", "Rimborso", 1, -0.3, 0);
        accessorio("Bar", "Caffè", 1, 5);
        accessorio("Bar", "Caffè", 2, 6); // 11 for 3: 3,666... each
        accessorio("Bar", "Cornetto", 2, 22);
        opzioni.dettagliata = c.dettagliata;
        // No room was entered, and the empty room line a booking starts with gives no document
        // line, so the result opens with the first blank line.
        const QList<RigaDocumento> righe = aCamera();
        QStringList prezzi, quantita;
        for (const RigaDocumento &r : righe.mid(1, righe.size() - 2)) { // between the two blank lines
            prezzi << ScritturaDocumentoPrenotazione::prezzoDellaRiga(r);
            quantita << ScritturaDocumentoPrenotazione::numeroDellaRiga(r.qta);
        }
        if (!c.dettagliata) {
            // Guards the test itself: had the three amounts summed to exactly 0, the expected "0"
            // would prove nothing about the rounding. Index 2 is Tassa, after the blank line and
            // Bar.
            ASSERT_NE(righe.at(2).prezzo, 0) << "the sum in doubles leaves a remainder";
            EXPECT_EQ(righe.at(2).descrizione, QStringLiteral("Tassa (3 pz)"));
        }
        EXPECT_EQ(prezzi, c.prezzi);
        EXPECT_EQ(quantita, c.quantita);
    }
    // These fix the number format: up to eight decimals, no trailing zeros, a decimal comma, no
    // thousands separator and no exponent. Minus zero loses its sign, and 1e-9 is too small for
    // the eighth decimal, so both give "0".
    EXPECT_EQ(ScritturaDocumentoPrenotazione::numeroDellaRiga(5.551115123125783e-17), QStringLiteral("0"));
    EXPECT_EQ(ScritturaDocumentoPrenotazione::numeroDellaRiga(-0.0), QStringLiteral("0"));
    EXPECT_EQ(ScritturaDocumentoPrenotazione::numeroDellaRiga(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(ScritturaDocumentoPrenotazione::numeroDellaRiga(1234567.5), QStringLiteral("1234567,5"));
    EXPECT_EQ(ScritturaDocumentoPrenotazione::numeroDellaRiga(1e-9), QStringLiteral("0"));
    // A price worked out per guest keeps its decimals: three guests of 605,00 bill 605,00.
    EXPECT_EQ(ScritturaDocumentoPrenotazione::prezzoDellaRiga({QString(), QString(), 605.0 / 3, 10, 3}), QStringLiteral("201,66666667"));
    // A line that only informs keeps its amount to the cent.
    EXPECT_EQ(ScritturaDocumentoPrenotazione::prezzoDellaRiga({QString(), QString(), -300.004, 10, 0}), QStringLiteral("-300"));
}

} // namespace

} // namespace vm::bookings::test
