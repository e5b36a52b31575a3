/*
 * Checks the printed sheet of a hall booking line by line, from the data of the booking to text in
 * columns of fixed width. scheda gives a booking with a customer and one hall, PreparaStampa turns
 * it into rows, and testi flattens these to strings that can be compared. The first test covers a
 * booking without contacts and extras, the second adds both. The second picks rows by position, so
 * a blank row added or dropped in PreparaStampa shifts its indexes.
 */
#include "halls/StampaPrenotazioneSaleRighe.h"

#include <gtest/gtest.h>

using namespace vm::halls;
using vm::bookings::RigaStampa2;

namespace {

SchedaPrenotazioneSale scheda()
{
    SchedaPrenotazioneSale s;
    s.indice = 12;
    s.ragSociale = QStringLiteral("Congressi Spa");
    // Longer than the column of 30 characters, so the print has to cut it after 12345.
    s.indirizzo = QStringLiteral("Via dei Mille 1234567890 1234567890"); // 35 characters
    s.cap = QStringLiteral("47921");
    s.citta = QStringLiteral("Rimini");
    s.provincia = QStringLiteral("RN");
    s.sale = {{QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("12/03/2025"), QStringLiteral("13/03/2025"),
               QStringLiteral("09.00"), QStringLiteral("13.00"), QStringLiteral("40"), QStringLiteral("150,00"), QStringLiteral("10")}};
    return s;
}

// Puts the bold flag before the text: 0 or 1 when it is set, a dash when the row leaves it unset.
// The first bar is added here and is not part of the printed row.
QStringList testi(const QList<RigaStampa2> &righe)
{
    QStringList out;
    for (const RigaStampa2 &r : righe)
        out << (r.grassetto ? QString::number(*r.grassetto) : QStringLiteral("-")) + u'|' + r.testo();
    return out;
}

TEST(StampaPrenotazioneSaleRighe, CustomerAndHallsWithoutContactsOrExtras)
{
    const QList<RigaStampa2> righe = StampaPrenotazioneSaleRighe::PreparaStampa(scheda());
    // A title is filled up with dashes to 90 characters, the width of the customer and hall
    // tables: CLIENTE has 7 letters, so 83 follow, and SALE has 4, so 86 follow.
    const QString trattini = QString(83, u'-');
    EXPECT_EQ(testi(righe),
              (QStringList{
                  "-|",
                  "0|CLIENTE" + trattini,
                  "-|",
                  "1|RAG. SOCIALE      |INDIRIZZO                     |CAP  |CITTA                         |PR|",
                  "0|Congressi Spa     |Via dei Mille 1234567890 12345|47921|Rimini                        |RN|",
                  "-|",
                  "-|", // no contacts: the blank line after them still follows
                  "0|SALE" + QString(86, u'-'),
                  "-|",
                  "1|SALA       |EVENTO            |DAL       |AL        |DA ORA|A ORA |N.P.P.|    TOTALE| IVA|",
                  "0|SALA1      |Convegno          |12/03/2025|13/03/2025|09.00 |13.00 |40    |    150,00|  10|",
                  "-|",
                  "-|",
              }));
    for (const RigaStampa2 &r : righe)
        EXPECT_EQ(r.indiceRif, 12);
    // A blank row sets Des1 alone; a value row only the columns it has.
    EXPECT_EQ(righe[0].des[0], QString());
    EXPECT_FALSE(righe[0].des[1]);
    // The customer table has five columns, and the closing bar is stored in the column's own text.
    EXPECT_EQ(righe[4].des[4], QStringLiteral("RN|"));
    EXPECT_FALSE(righe[4].des[5]);
    // The amount is aligned to the right in 10 characters, while the hours and the number of
    // people beside it are aligned to the left.
    EXPECT_EQ(righe[10].des[7], QStringLiteral("    150,00|"));
}

TEST(StampaPrenotazioneSaleRighe, ContactsAndExtrasInGridOrder)
{
    SchedaPrenotazioneSale s = scheda();
    s.indirizzo = QStringLiteral("Via Roma 12 "); // 12 characters: 18 blanks follow
    // The second contact has no phone number; its column must still be printed as blanks to keep
    // the bars in line.
    s.contatti = {{QStringLiteral("Mario Rossi"), QStringLiteral("0541 123456")}, {QStringLiteral("Anna"), QString()}};
    s.accessori = {{QStringLiteral("12/03/2025"), QStringLiteral("Bar"), QStringLiteral("Caffè"), QStringLiteral("10"),
                    QStringLiteral("15,00"), QStringLiteral("10")}};
    const QStringList t = testi(StampaPrenotazioneSaleRighe::PreparaStampa(s));
    // The address starts at 21: two characters for the flag and its bar, 18 for the name and one
    // more bar. The 31 taken are the 30 of the column and its closing bar.
    EXPECT_EQ(t[4].mid(21, 31), QStringLiteral("Via Roma 12 ") + QString(18, u' ') + u'|');
    // The customer block takes rows 0 to 5, so the contacts start at 6: title, blank, heading, two
    // contacts and the blank row that closes the section.
    EXPECT_EQ(t.mid(6, 6), (QStringList{"0|RIFERIMENTI" + QString(79, u'-'), "-|",
                                        "1|CONTATTO                       |TELEFONO                       |",
                                        "0|Mario Rossi                    |0541 123456                    |",
                                        "0|Anna                           |                               |", "-|"}));
    // The hall section takes rows 12 to 16, so the extras start at 17 and run to the end of the
    // sheet.
    EXPECT_EQ(t.mid(17), (QStringList{"0|BAR, TRATTAMENTI, VARIE ECC..." + QString(60, u'-'), "-|",
                                      "1|DATA        |TIPO                |DESCRIZIONE                      |Q.TA'|    PREZZO| IVA|",
                                      "0|12/03/2025  |Bar                 |Caffè                            |   10|     15,00|  10|",
                                      "-|"}));
}

} // namespace
