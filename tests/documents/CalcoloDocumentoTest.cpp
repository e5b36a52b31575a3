/*
 * Checks the calculation that turns the text fields of a document into its line amounts, VAT
 * boxes, totals and VAT summary. Each test fills a document model, runs the calculator on it and
 * reads the results back from the same model, since the calculation works in place. Lines are
 * priced with VAT included; their gross amounts are gathered by rate slot, reduced by the document
 * discounts and then split into VAT and taxable amount. The summary columns are derived from the
 * slot boxes, and one test runs that last step alone.
 */
#include "documents/CalcoloDocumento.h"
#include "documents/ModelloDocumento.h"

#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::AliquoteIva;
using vm::documents::CalcoloDocumento;
using vm::documents::ModelloDocumento;
using vm::documents::RigaFatt;
using vm::documents::test::riga;
using vm::documents::test::righeEsempio;
namespace col = vm::documents;

namespace {

// Shared by most of the tests: the calculator holds the rates and the heading prefix, while what
// changes from one document to another lives in the model passed in.
const CalcoloDocumento calcolo(AliquoteIva::Predefinite, QStringLiteral("Iva"));

// Collects one column over all the lines, so a single comparison checks the values, their order
// and the number of lines.
QStringList colonna(const ModelloDocumento &doc, int c)
{
    QStringList out;
    for (const RigaFatt &r : doc.RigheFatt)
        out << r[std::size_t(c)];
    return out;
}

// Turns the nine slot boxes into a list that can be compared with a literal in one step; the
// position in the list is the slot number.
QStringList scatole(const std::array<QString, 9> &boxes)
{
    return QStringList(boxes.begin(), boxes.end());
}

TEST(DocumentTotals, TheWorkedExampleWithTwoRatesAndBothDiscounts)
{
    ModelloDocumento doc;
    doc.RigheFatt = righeEsempio();
    doc.ScontoPerc = QStringLiteral("10");
    doc.ScontoPerc2 = QStringLiteral("5");
    doc.ScontoMerceVal = QStringLiteral("1,00");
    // 10 % and then 5 % leave 0,855 of each slot. Slot 1 is 24,40 * 0,855 = 20,862, with VAT 3,48
    // and 17,38 left. Slot 2 is 14,85 * 0,855 = 12,69675, with VAT 1,15 and 11,54675 left, rounded
    // to 11,55. Slot 0 keeps 3,42.
    calcolo.CalcolaFatt(doc);

    EXPECT_EQ(colonna(doc, col::ColPrezzo), (QStringList{"10,17", "5,00", "4,00"}));
    EXPECT_EQ(colonna(doc, col::ColTotale), (QStringList{"20,34", "13,50", "4,00"}));
    EXPECT_EQ(colonna(doc, col::ColTotaleIvato), (QStringList{"24,40", "14,85", "4,00"}));
    EXPECT_EQ(scatole(doc.txtIva), (QStringList{"0,00", "3,48", "1,15", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(scatole(doc.txtImp), (QStringList{"3,42", "17,38", "11,55", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    // The slots are added before rounding: 20,862 + 12,69675 + 3,42 = 36,97875, less the goods
    // discount of 1,00, gives 35,97875 and so 35,98.
    EXPECT_EQ(doc.txtTotale, QStringLiteral("35,98"));
    // The taxable total adds the rounded boxes, 3,42 + 17,38 + 11,55 = 32,35, and takes off the
    // goods discount of 1,00.
    EXPECT_EQ(doc.txtImponibile, QStringLiteral("31,35"));
    EXPECT_EQ(doc.ScontoVal, QStringLiteral("5,49"));
    // The lines come to 43,25 with VAT, and 14,5 % of that is 6,27125. The goods discount is not
    // part of this figure.
    EXPECT_EQ(doc.ScontoValIvato, QStringLiteral("6,27"));

    const auto &a = doc.Aliquote;
    EXPECT_TRUE(a.Visible);
    // Two visible columns of 1200 each. Left moves as the width changes so that the right edge
    // stays put: 9900 + 2400 here and 11100 + 1200 with one column both make 12300.
    EXPECT_EQ(a.Width, 2400);
    EXPECT_EQ(a.Left, 9900);
    EXPECT_EQ(a.Larghezza[1], 1200);
    EXPECT_EQ(a.Larghezza[2], 1200);
    EXPECT_EQ(a.Intestazione[1] + u'|' + a.Iva[1] + u'|' + a.Imponibile[1], QStringLiteral("Iva 20%|3,48|17,38"));
    EXPECT_EQ(a.Intestazione[2] + u'|' + a.Iva[2] + u'|' + a.Imponibile[2], QStringLiteral("Iva 10%|1,15|11,55"));
    // Slot 0 gets its texts but no width, even with an amount in it. Its VAT text is a plain "0",
    // unlike the "0,00" in the box.
    EXPECT_EQ(a.Intestazione[0] + u'|' + a.Iva[0] + u'|' + a.Imponibile[0], QStringLiteral("Iva 0%|0|3,42"));
    EXPECT_EQ(a.Larghezza[0], 0);
    EXPECT_TRUE(doc.DatiPagamentoModificati) << "the total changed";

    // A second run finds the same texts and leaves the total unchanged.
    ModelloDocumento ancora = doc;
    // Cleared in the copy, so that the flag can be set again only by the second run.
    ancora.DatiPagamentoModificati = false;
    calcolo.CalcolaFatt(ancora);
    EXPECT_EQ(colonna(ancora, col::ColPrezzo), colonna(doc, col::ColPrezzo));
    EXPECT_EQ(ancora.txtTotale, doc.txtTotale);
    EXPECT_FALSE(ancora.DatiPagamentoModificati);
}

TEST(DocumentTotals, AmountsRoundWithTheProgramsOwnRule)
{
    ModelloDocumento doc;
    doc.RigheFatt = {riga(QStringLiteral("Acqua"), QStringLiteral("1"), QStringLiteral("1,70"), QStringLiteral("21"))};
    calcolo.CalcolaFatt(doc);
    // 1,70 / 1,21 = 1,40496: the added 0,51 cent rounds it up, where half-up would give 1,40.
    EXPECT_EQ(doc.RigheFatt[0][col::ColPrezzo], QStringLiteral("1,41"));
    EXPECT_EQ(doc.RigheFatt[0][col::ColTotale], QStringLiteral("1,41"));
    // VAT is taken out of the gross amount: 1,70 * 21 / 121 = 0,29504, which the added 0,51 cent
    // lifts to 0,30. The taxable box is the rest, 1,40, and so differs by a cent from the line's
    // own net total of 1,41.
    EXPECT_EQ(doc.txtIva[4], QStringLiteral("0,30"));
    EXPECT_EQ(doc.txtImp[4], QStringLiteral("1,40"));
}

TEST(DocumentTotals, AnEmptyDocumentAndTheGoodsDiscountAlone)
{
    ModelloDocumento doc;
    calcolo.CalcolaFatt(doc);
    EXPECT_EQ(scatole(doc.txtIva), QStringList(9, QStringLiteral("0,00")));
    // With nothing in it, the taxable box of slot 0 reads "0", while the other boxes are padded to
    // two decimals.
    EXPECT_EQ(doc.txtImp[0], QStringLiteral("0"));
    EXPECT_EQ(doc.txtImp[1], QStringLiteral("0,00"));
    EXPECT_EQ(doc.txtTotale, QStringLiteral("0,00"));
    EXPECT_EQ(doc.txtImponibile, QStringLiteral("0,00"));
    EXPECT_FALSE(doc.Aliquote.Visible);

    // The goods discount comes off the totals directly and belongs to no slot, so with no lines
    // both totals go below zero.
    doc.ScontoMerceVal = QStringLiteral("5");
    calcolo.CalcolaFatt(doc);
    EXPECT_EQ(doc.txtTotale, QStringLiteral("-5,00"));
    EXPECT_EQ(doc.txtImponibile, QStringLiteral("-5,00"));
}

TEST(DocumentTotals, LinesThatAddNothingOrSubtract)
{
    ModelloDocumento doc;
    RigaFatt senzaAliquota = riga(QStringLiteral("Nota"), QStringLiteral("2"), QStringLiteral("12,10"), QString());
    // Marker texts that no calculation would produce, so the checks can tell a field left alone
    // from one written again.
    senzaAliquota[col::ColTotale] = QStringLiteral("vecchio");
    senzaAliquota[col::ColTotaleIvato] = QStringLiteral("vecchio ivato");
    doc.RigheFatt = {senzaAliquota,
                     riga(QStringLiteral("Zero"), QStringLiteral("0"), QStringLiteral("10,00"), QStringLiteral("20")),
                     riga(QStringLiteral("Cena"), QStringLiteral("1"), QStringLiteral("36,00"), QStringLiteral("20")),
                     riga(QStringLiteral("Reso"), QStringLiteral("-1"), QStringLiteral("12,00"), QStringLiteral("20"))};
    calcolo.CalcolaFatt(doc);
    // A blank rate: its net price as at rate 0, no part in the totals, its amounts untouched.
    EXPECT_EQ(doc.RigheFatt[0][col::ColPrezzo], QStringLiteral("12,10"));
    EXPECT_EQ(doc.RigheFatt[0][col::ColTotale], QStringLiteral("vecchio"));
    EXPECT_EQ(doc.RigheFatt[0][col::ColTotaleIvato], QStringLiteral("vecchio ivato"));
    EXPECT_EQ(doc.RigheFatt[1][col::ColTotaleIvato], QStringLiteral("0,00"));
    EXPECT_EQ(doc.RigheFatt[3][col::ColTotaleIvato], QStringLiteral("-12,00"));
    // 36,00 - 12,00 = 24,00: the returned item is subtracted within slot 1 before VAT is split
    // off, and the VAT is then 24,00 * 20 / 120 = 4,00.
    EXPECT_EQ(doc.txtTotale, QStringLiteral("24,00"));
    EXPECT_EQ(doc.txtIva[1], QStringLiteral("4,00"));
    EXPECT_EQ(doc.txtImp[1], QStringLiteral("20,00"));
}

// Amounts without VAT that cancel out leave a binary remainder (0,10 + 0,20 - 0,30 is 5,55E-17 as
// a double): the totals read it as the tiny number it is, and the box holds the amount in cents.
TEST(DocumentTotals, AmountsWithoutVatThatCancelOutTotalZero)
{
    // Builds a line from plain literals to keep the table short. The description goes through
    // UTF-8, while the numeric texts need no more than Latin-1.
    const auto a = [](const char *descrizione, const char *qta, const char *prezzo, const char *iva) {
        return riga(QString::fromUtf8(descrizione), QString::fromLatin1(qta), QString::fromLatin1(prezzo), QString::fromLatin1(iva));
    };
    // The cases reach zero in different ways: by lines that cancel out, by the same beside a taxed
    // slot, and by a 100 % discount. The last one leaves 3 * 0,10 + 0,20 = 0,50, to show that a
    // real remainder is not wiped out; its box reads "0,5" without padding.
    const struct {
        const char *nome;
        std::vector<RigaFatt> righe;
        const char *scontoPerc;
        const char *totale;
        const char *imponibile;
        const char *imp0;
    } casi[] = {
        {"rate-0 lines that cancel out",
         {a("Tassa", "1", "0,10", "0"), a("Tassa", "1", "0,20", "0"), a("Reso", "1", "-0,30", "0")},
         "",
         "0,00",
         "0,00",
         "0"},
        {"two nights at 10% beside them",
         {a("Camera", "2", "110,00", "10"), a("Tassa di soggiorno", "1", "0,10", "0"), a("Tassa di soggiorno", "1", "0,20", "0"),
          a("Rimborso", "1", "-0,30", "0")},
         "",
         "220,00",
         "200,00",
         "0"},
        {"a whole document discount", {a("Tassa", "1", "0,10", "0"), a("Tassa", "1", "0,20", "0")}, "100", "0,00", "0,00", "0"},
        {"what remains is kept to the cent", {a("Tassa", "3", "0,10", "0"), a("Tassa", "1", "0,20", "0")}, "", "0,50", "0,50", "0,5"},
    };
    for (const auto &c : casi) {
        // Adds the case's name to a failure message, as the checks in the loop are the same for
        // each case.
        SCOPED_TRACE(c.nome);
        ModelloDocumento doc;
        doc.RigheFatt = c.righe;
        doc.ScontoPerc = QString::fromLatin1(c.scontoPerc);
        calcolo.CalcolaFatt(doc);
        EXPECT_EQ(doc.txtTotale, QString::fromLatin1(c.totale));
        EXPECT_EQ(doc.txtImponibile, QString::fromLatin1(c.imponibile));
        EXPECT_EQ(doc.txtImp[0], QString::fromLatin1(c.imp0));
    }
}

// The second discount applies to what the first one leaves: 100,00 less 10 % is 90,00, and 5 % of
// that is 4,50, so 14,50 comes off and 85,50 remains. An empty field counts as no discount.
TEST(DocumentTotals, DocumentDiscountsCascadeOnEachSlot)
{
    const struct {
        const char *primo;
        const char *secondo;
        const char *scontoIvato;
        const char *totale;
    } casi[] = {
        {"", "5", "5,00", "95,00"},     // the second alone: 5 % of each slot
        {"10", "5", "14,50", "85,50"},  // both: 14,5 %, not 15 %
        {"10", "", "10,00", "90,00"},
    };
    for (const auto &c : casi) {
        ModelloDocumento doc;
        doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
        doc.ScontoPerc = QString::fromLatin1(c.primo);
        doc.ScontoPerc2 = QString::fromLatin1(c.secondo);
        calcolo.CalcolaFatt(doc);
        EXPECT_EQ(doc.ScontoValIvato, QString::fromLatin1(c.scontoIvato)) << c.primo << " + " << c.secondo;
        EXPECT_EQ(doc.txtTotale, QString::fromLatin1(c.totale)) << c.primo << " + " << c.secondo;
    }
}

TEST(DocumentTotals, ALineFindsTheFirstSlotOfItsRate)
{
    AliquoteIva::Tabella tabella = AliquoteIva::Predefinite;
    // The default table has no 22, so these two slots are the only ones holding it and the lower
    // one, 6, must receive the amounts.
    tabella[6] = 22;
    tabella[7] = 22;
    ModelloDocumento doc;
    doc.RigheFatt = {riga(QStringLiteral("Servizio"), QStringLiteral("1"), QStringLiteral("122,00"), QStringLiteral("22")),
                     riga(QStringLiteral("Estero"), QStringLiteral("1"), QStringLiteral("50,00"), QStringLiteral("7"))};
    // A calculator of its own, because the shared one keeps the default rates. The second argument
    // becomes the start of each column heading, as "Imp 22%" shows.
    CalcoloDocumento(tabella, QStringLiteral("Imp")).CalcolaFatt(doc);
    EXPECT_EQ(doc.txtIva[6], QStringLiteral("22,00"));
    EXPECT_EQ(doc.txtIva[7], QStringLiteral("0,00")) << "the higher slot of a repeated rate stays empty";
    EXPECT_EQ(doc.txtImp[0], QStringLiteral("50")) << "a rate in no slot is taxed as VAT-free";
    EXPECT_EQ(doc.Aliquote.Intestazione[6], QStringLiteral("Imp 22%"));
    // One column alone is visible: the 50,00 in slot 0 does not add a second one.
    EXPECT_EQ(doc.Aliquote.Left, 11100);
}

// Taking VAT out of a price divides by 1 + rate / 100, which is zero at -100. The line still
// counts with its gross amount, 2 * 10,00 = 20,00, and the line after it is calculated as usual,
// which gives 20,00 + 12,00 = 32,00.
TEST(DocumentTotals, ARateOfMinusOneHundredDoesNotStopTheCalculation)
{
    AliquoteIva::Tabella tabella = AliquoteIva::Predefinite;
    tabella[8] = -100;
    ModelloDocumento doc;
    doc.RigheFatt = {riga(QStringLiteral("Sbagliata"), QStringLiteral("2"), QStringLiteral("10,00"), QStringLiteral("-100")),
                     riga(QStringLiteral("Giusta"), QStringLiteral("1"), QStringLiteral("12,00"), QStringLiteral("20"))};
    CalcoloDocumento(tabella, QStringLiteral("Iva")).CalcolaFatt(doc);
    EXPECT_EQ(doc.RigheFatt[0][col::ColPrezzo], QString()) << "no net price until the rate is corrected";
    EXPECT_EQ(doc.RigheFatt[0][col::ColTotale], QStringLiteral("0,00"));
    EXPECT_EQ(doc.RigheFatt[0][col::ColTotaleIvato], QStringLiteral("20,00"));
    EXPECT_EQ(doc.txtIva[8], QStringLiteral("0,00"));
    EXPECT_EQ(doc.txtImp[8], QStringLiteral("20,00"));
    EXPECT_EQ(doc.txtTotale, QStringLiteral("32,00"));
}

// The first example line alone totals 24,40. With both options set, that becomes the paid amount
// and the unpaid one is emptied; with either one off, the typed 5,00 and 19,40 must survive the
// calculation.
TEST(DocumentTotals, ThePaidAmountFollowsTheTotalOnlyWhileBothOptionsAreTicked)
{
    const struct {
        bool stampaStato;
        bool pagato;
        const char *pagatoAtteso;
        const char *nonPagatoAtteso;
    } casi[] = {
        {true, true, "24,40", ""},
        {true, false, "5,00", "19,40"},
        {false, true, "5,00", "19,40"},
    };
    for (const auto &c : casi) {
        ModelloDocumento doc;
        doc.RigheFatt = {righeEsempio()[0]};
        doc.StampaStatoPagamento = c.stampaStato;
        doc.Pagato = c.pagato;
        doc.TotalePagato = QStringLiteral("5,00");
        doc.TotaleNonPagato = QStringLiteral("19,40");
        calcolo.CalcolaFatt(doc);
        EXPECT_EQ(doc.TotalePagato, QString::fromLatin1(c.pagatoAtteso));
        EXPECT_EQ(doc.TotaleNonPagato, QString::fromLatin1(c.nonPagatoAtteso));
    }
}

TEST(DocumentTotals, TheSummaryIsRebuiltFromTheBoxesOfALoadedDocument)
{
    ModelloDocumento doc;
    doc.txtIva = {"0,00", "0,00", "1,15", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    doc.txtImp = {"0,00", "0,00", "11,55", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    // Texts left from an earlier calculation in a slot whose boxes are now zero. The column must
    // lose its width, but the texts are not cleared, so the width is what tells whether a column
    // counts.
    doc.Aliquote.Intestazione[1] = QStringLiteral("Iva 20%");
    doc.Aliquote.Iva[1] = QStringLiteral("3,48");
    // Works from the boxes alone: the document has no lines, and a full calculation would
    // overwrite the loaded amounts with zeros.
    calcolo.AggiornaTabellaIva(doc);
    EXPECT_EQ(doc.Aliquote.Width, 1200);
    EXPECT_EQ(doc.Aliquote.Left, 11100);
    EXPECT_EQ(doc.Aliquote.Larghezza[1], 0);
    EXPECT_EQ(doc.Aliquote.Iva[1], QStringLiteral("3,48")) << "a hidden column keeps its texts";
    EXPECT_EQ(doc.Aliquote.Iva[2], QStringLiteral("1,15"));
}

} // namespace
