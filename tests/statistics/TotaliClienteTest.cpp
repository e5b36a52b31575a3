/*
 * Checks the sums of invoices and receipts by customer, the list of documents behind them and the
 * texts that describe the selection. The fixture stores a small set of document headers, and the
 * tests narrow it with a Filtro by period, kind of document, company and minimum.
 * TotaliCliente::clienti gives the customers, and documenti then takes that same list to find the
 * documents of each. The last two tests need no archive, since they only compare composed texts.
 */
#include "statistics/StatisticsTestArchive.h"

#include "statistics/StampaIncassi.h"
#include "statistics/TotaliCliente.h"

namespace vm::statistics::test {
namespace {

using Filtro = TotaliCliente::Filtro;

class TotaliClienteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // All the headers go in within one transaction, which the commit at the end of SetUp makes
        // lasting.
        db::Transaction insieme(archivio.db());
        // documento has no parameter for the company, so it is written afterwards by an update.
        // The update finds the row by type, number and date; two headers sharing all three would
        // both get the company of the later one.
        const auto doc = [this](const char *tipo, const vm::DateTime &data, int numero, const char *cliente, double imponibile,
                                double totale, const char *azienda = "") {
            archivio.documento(QString::fromUtf8(tipo), data, numero, QString::fromUtf8(cliente), imponibile, totale);
            archivio.db().execute(QStringLiteral("UPDATE Testate SET CodiceAzienda = ? WHERE TipoDoc = ? AND NroDoc = ? AND DataDoc = ?"),
                                  {QString::fromUtf8(azienda), QString::fromUtf8(tipo), numero, data});
        };
        // In 2025 ROSSI has invoices for 1000 + 500.5 and a receipt for 100, hence 1600.5 taxable;
        // the credit note of 700 is not subtracted.
        doc("Fattura", giorno(10, 1, 2025), 1, "ROSSI", 1000, 1220);
        doc("Fattura Differita", giorno(5, 3, 2025), 2, "ROSSI", 500.5, 610.61);
        doc("Ricevuta Fiscale", giorno(2, 2, 2025), 1, "ROSSI", 100, 110);
        doc("Nota Credito", giorno(3, 2, 2025), 1, "ROSSI", 700, 854);
        // The type may carry the company code after a backslash; such a document still counts as
        // an invoice, or as a receipt in the next row.
        doc("Fattura\\A1", giorno(4, 2, 2025), 1, "BIANCHI", 1500, 1830, "A1");
        doc("Ricevuta Fiscale\\A1", giorno(6, 2, 2025), 1, "bianchi", 0.1, 0.11, "A1");
        doc("Ricevuta Fiscale", giorno(7, 2, 2025), 2, "BIANCHI", 0.2, 0.22);
        doc("Bolla", giorno(8, 2, 2025), 1, "VERDI", 80, 80);
        // The only document outside 2025, and the only one of VERDI that counts, as its other one
        // is a delivery note.
        doc("Fattura", giorno(31, 12, 2024), 9, "VERDI", 300, 366);
        insieme.commit();
    }

    // One text for each customer, name, taxable amount, tax and total parted by bars, in the order
    // clienti returns them, so that a comparison checks the order too.
    QStringList elenco(const Filtro &f) const
    {
        QStringList out;
        for (const TotaliCliente::Cliente &c : TotaliCliente::clienti(archivio.db(), f))
            out << QStringList{c.ragSociale.toString(), c.imponibile, c.iva, c.totale}.join(u'|');
        return out;
    }

    static Filtro anno2025()
    {
        Filtro f;
        f.daData = giorno(1, 1, 2025);
        f.aData = giorno(31, 12, 2025);
        return f;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts from its own
    // archive.
    ArchivioStatistiche archivio;
};

// The tax is the total less the taxable amount: for BIANCHI 1830.22 - 1500.20 = 330.02.
TEST_F(TotaliClienteTest, InvoicesAndReceiptsOfEachCustomerAndNothingElse)
{
    // Credit notes and delivery notes change no sum; names that differ in any character, letter case
    // included, are customers of their own.
    EXPECT_EQ(elenco(anno2025()),
              (QStringList{"BIANCHI|1500,20|330,02|1830,22", "bianchi|0,10|0,01|0,11", "ROSSI|1600,50|340,11|1940,61"}));
    // Invoices include the deferred ones and those with a company code, so ROSSI has 1000 + 500.5
    // = 1500.5.
    Filtro fatture = anno2025();
    fatture.documenti = TotaliCliente::Documenti::Fatture;
    EXPECT_EQ(elenco(fatture), (QStringList{"BIANCHI|1500,00|330,00|1830,00", "ROSSI|1500,50|330,11|1830,61"}));
    Filtro ricevute = anno2025();
    ricevute.documenti = TotaliCliente::Documenti::RicevuteFiscali;
    EXPECT_EQ(elenco(ricevute), (QStringList{"BIANCHI|0,20|0,02|0,22", "bianchi|0,10|0,01|0,11", "ROSSI|100,00|10,00|110,00"}));
    EXPECT_EQ(TotaliCliente::Dicitura(ricevute.documenti), u"Elenco Ricevute Fiscali");
    // No period: every year.
    EXPECT_EQ(elenco({}).size(), 4);
    // The receipt of BIANCHI for 0.2 has no company and drops out, leaving 1500,00 instead of
    // 1500,20.
    Filtro azienda = anno2025();
    azienda.azienda = QStringLiteral("A1");
    EXPECT_EQ(elenco(azienda), (QStringList{"BIANCHI|1500,00|330,00|1830,00", "bianchi|0,10|0,01|0,11"}));
}

TEST_F(TotaliClienteTest, AMinimumEqualToACustomersSumKeepsIt)
{
    Filtro f = anno2025();
    // The minimum is compared with the taxable sum, not with the total: 1600.5 is exactly that of
    // ROSSI.
    f.minimo = 1600.5;
    EXPECT_EQ(elenco(f), QStringList{"ROSSI|1600,50|340,11|1940,61"});
    f.minimo = 1500.2; // 1500 + 0.2, a hair above 1500.2 or below it as a double
    EXPECT_EQ(elenco(f).size(), 2);
    // One cent more than the highest sum leaves nobody.
    f.minimo = 1600.51;
    EXPECT_TRUE(elenco(f).isEmpty());
    f.minimo = 0;
    // Ordering by amount puts the highest first: ROSSI with 1600.5 comes before BIANCHI with
    // 1500.2, the reverse of the order by name.
    f.ordinaPerImporti = true;
    EXPECT_EQ(elenco(f).first().section(u'|', 0, 0), u"ROSSI");
}

TEST_F(TotaliClienteTest, TheDocumentsOfEachCustomerOldestFirstAsTheyMakeItsSums)
{
    Filtro f = anno2025();
    f.documenti = TotaliCliente::Documenti::Fatture;
    const QList<TotaliCliente::Cliente> clienti = TotaliCliente::clienti(archivio.db(), f);
    // The outer list runs parallel to clienti: position 0 holds the documents of BIANCHI, position
    // 1 those of ROSSI. Both calls must get the same filter for the documents to add up to the
    // sums.
    const QList<QList<TotaliCliente::Documento>> documenti = TotaliCliente::documenti(archivio.db(), f, clienti);
    ASSERT_EQ(documenti.size(), 2);
    QStringList rossi;
    // Amounts of single documents have a thousands separator, "1.000,00", whereas the customers'
    // sums have none, "1500,50".
    for (const TotaliCliente::Documento &d : documenti[1])
        rossi << QStringList{d.tipo, d.data, d.numero, d.imponibile, d.iva, d.totale}.join(u'|');
    // Under "Fatture" the customer's receipts are not listed: they are not in its sums.
    EXPECT_EQ(rossi, (QStringList{"Fattura|10/01/2025|1|1.000,00|220,00|1.220,00", "Fattura Differita|05/03/2025|2|500,50|110,11|610,61"}));
    EXPECT_EQ(documenti[0].size(), 1);
}

// A year, when given, takes the place of the period even if both dates are filled in. Without it
// the dates are shown as passed, and a missing end leaves nothing after "al:". A minimum of 0 adds
// no text.
TEST(TotaliClienteRiferimento, TheYearOrThePeriodAndTheMinimum)
{
    EXPECT_EQ(TotaliCliente::Riferimento(QStringLiteral("2025"), QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"), 0),
              u"Anno di riferimento: 2025");
    EXPECT_EQ(TotaliCliente::Riferimento(QString(), QStringLiteral("01/03/2025"), QString(), 0),
              u"Periodo di riferimento dal: 01/03/2025  al: ");
    EXPECT_EQ(TotaliCliente::Riferimento(QStringLiteral("2025"), QString(), QString(), 1500),
              u"Anno di riferimento: 2025  -  ( Imponibile minimo selezionato euro : 1.500,00 )");
}

TEST(StampaIncassiFormula, ThePeriodAndTheTypesLeftOut)
{
    // The dates go into the formula as typed, so "01/3/2024" is not padded to two digits. The
    // blanks are part of the expected text.
    EXPECT_EQ(StampaIncassi::formula(QStringLiteral("01/3/2024"), QStringLiteral("31/03/2024"), {}),
              u" {testate.datadoc} >= datevalue('01/3/2024') and  {testate.datadoc} <= datevalue('31/03/2024') ");
    // Each type left out adds a condition, and an apostrophe inside its name is doubled so that it
    // does not close the quoted text.
    EXPECT_EQ(StampaIncassi::formula(QStringLiteral("01/01/2024"), QStringLiteral("31/01/2024"), {QStringLiteral("Conto dell'hotel")}),
              u" {testate.datadoc} >= datevalue('01/01/2024') and  {testate.datadoc} <= datevalue('31/01/2024') "
              u" AND {testate.TipoDoc} <> 'Conto dell''hotel'");
}

} // namespace
} // namespace vm::statistics::test
