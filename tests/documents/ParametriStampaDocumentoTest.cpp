/*
 * Checks the texts that drive the printing of a document: report parameters, VAT and taxable
 * summaries, payment wording, heading, record selection and template name. A parameter has the
 * form name;value;TRUE, and the summaries inside it are built from amounts kept by rate slot, with
 * the rate of each slot taken from the table given to the constructor. Blanks and line ends are
 * part of the expected texts, because the summaries are aligned by padding.
 */
#include "documents/CalcoloDocumento.h"
#include "documents/ParametriStampaDocumento.h"

#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::AliquoteIva;
using vm::documents::CalcoloDocumento;
using vm::documents::ModelloDocumento;
using vm::documents::OpzioniStampaDocumento;
using vm::documents::ParametriStampaDocumento;
using vm::documents::TabellaAliquote;
using vm::documents::test::fattura12;
using vm::documents::test::riga;

namespace {

// The VAT table of these prints: slot 1 holds 22 %, slot 5 holds 5,5 %.
constexpr AliquoteIva::Tabella Aliquote{0, 22, 10, 4, 21, 5.5, 0, 0, 0};

// Base options for a print on the preset form with one copy; tests that need more change their own
// copy of the result.
OpzioniStampaDocumento preimpostato()
{
    OpzioniStampaDocumento o;
    o.ModuloPreimpostato = true;
    o.NumeroCopie = QStringLiteral("1");
    return o;
}

TEST(DocumentPrintParameters, TheFiveSlotsOfInvoice12Of31December2024)
{
    // One line of 100,04 VAT included at 22 %: 82,00 taxable and 18,04 VAT.
    ModelloDocumento doc = fattura12();
    doc.RigheFatt = {riga(QStringLiteral("Camera doppia"), QStringLiteral("1"), QStringLiteral("100,04"), QStringLiteral("22"))};
    // The calculation has to come first: it fills the totals of doc, and the summaries below are
    // taken from them. It gets the same rate table as the print parameters, so that a slot means
    // the same rate in both.
    CalcoloDocumento(Aliquote, QStringLiteral("Iva")).CalcolaFatt(doc);
    ASSERT_EQ(doc.txtTotale, QStringLiteral("100,04"));

    const ParametriStampaDocumento parametri(Aliquote, QStringLiteral("Iva"));
    // The order of the five entries is fixed, and the QOR checks below rely on it by reading
    // positions 2 and 3. An entry without a value keeps its place with nothing between the
    // semicolons, as StatoPagamento does here.
    EXPECT_EQ(parametri.parametri(doc, preimpostato(), false, QString()),
              QStringList({QStringLiteral("SiglaFatt;Fattura N.ro 12/2024 del 31/12/2024;TRUE"),
                           QStringLiteral("LunCodArt;0;TRUE"),
                           QStringLiteral("RiepilogoIve;Iva 22%:     18,04\n\r;TRUE"),
                           QStringLiteral("RiepilogoImp;Imp.22%:     82,00\n\r;TRUE"),
                           QStringLiteral("StatoPagamento;;TRUE")}));

    // The customisation QOR has a summary of its own, and no taxable summary.
    const QStringList qor = parametri.parametri(doc, preimpostato(), false, QStringLiteral("QOR"));
    EXPECT_EQ(qor[2], QStringLiteral("RiepilogoIve;-       22%         82,00         18,04\n\r;TRUE"));
    EXPECT_EQ(qor[3], QStringLiteral("RiepilogoImp;;TRUE"));
}

// One summary case: the filled slots and the three texts expected from them, where an empty text
// means that the summary has no line.
struct Riepilogo {
    // Also becomes part of the GoogleTest test name, so it must be unique and made of letters,
    // digits or underscores, without blanks.
    const char *caso;
    const char *descrizione; // DescrizioneImposta
    std::vector<std::tuple<int, const char *, const char *>> slot; // slot, VAT amount, taxable amount
    const char *ive;
    const char *imp;
    const char *qor;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Riepilogo. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const Riepilogo &r, std::ostream *os)
{
    *os << r.caso;
}

class Riepiloghi : public ::testing::TestWithParam<Riepilogo>
{
};

TEST_P(Riepiloghi, LinesOfTheSummaries)
{
    const Riepilogo &c = GetParam();
    TabellaAliquote tabella;
    // Only the listed slots are filled. The others keep the defaults of TabellaAliquote, which
    // must produce no line, as the case without amounts confirms.
    for (const auto &[slot, iva, imponibile] : c.slot) {
        tabella.Iva[std::size_t(slot)] = QString::fromUtf8(iva);
        tabella.Imponibile[std::size_t(slot)] = QString::fromUtf8(imponibile);
    }
    const ParametriStampaDocumento parametri(Aliquote, QString::fromUtf8(c.descrizione));
    EXPECT_EQ(parametri.DammiRiepilogoIve(tabella), QString::fromUtf8(c.ive));
    EXPECT_EQ(parametri.DammiRiepilogoImp(tabella), QString::fromUtf8(c.imp));
    EXPECT_EQ(parametri.DammiRiepilogoIve_QOR(tabella), QString::fromUtf8(c.qor));
}

// In the plain summaries rate, blanks and amount add up to 12 characters: "22" and "18,04" take 7,
// so 5 blanks go between them; "5,5" and "1.234,56" take 11, leaving one. The QOR lines use fixed
// columns instead, 9 characters for the rate and 14 for each amount, taxable before VAT. They also
// write two decimals, so the "4" that the taxable summary prints as it is becomes "4,00". A slot
// without a taxable amount gets no QOR line.
INSTANTIATE_TEST_SUITE_P(
    DocumentPrintParameters, Riepiloghi,
    ::testing::Values(
        Riepilogo{"NoAmounts", "Iva", {}, "", "", ""},
        // The empty first line of the VAT summary stands beside the 0 % taxable line.
        Riepilogo{"SlotZeroAnd22",
                  "Iva",
                  {{0, "0", "4"}, {1, "18,04", "82,00"}},
                  "\n\rIva 22%:     18,04\n\r",
                  "Imp.0%:          4\n\rImp.22%:     82,00\n\r",
                  "-        0%          4,00          0,00\n\r-       22%         82,00         18,04\n\r"},
        Riepilogo{"TaxLabelAndARateWithDecimals",
                  "Imposta",
                  {{5, "67,89", "1.234,56"}},
                  "Imposta 5,5%:    67,89\n\r",
                  "Imp.5,5%: 1.234,56\n\r",
                  "-      5,5%      1.234,56         67,89\n\r"},
        // Rate and amount of 12 characters or more get no blanks between them.
        Riepilogo{"LongAmounts",
                  "Iva",
                  {{1, "1.234.567,89", "5.611.672,23"}},
                  "Iva 22%:1.234.567,89\n\r",
                  "Imp.22%:5.611.672,23\n\r",
                  "-       22%  5.611.672,23  1.234.567,89\n\r"},
        // A slot with a VAT amount and no taxable amount (a rounding left over) has a VAT line only.
        Riepilogo{"VatWithoutTaxable", "Iva", {{2, "0,01", "0,00"}}, "Iva 10%:      0,01\n\r", "", ""}),
    [](const ::testing::TestParamInfo<Riepilogo> &p) { return std::string(p.param.caso); });

TEST(DocumentPrintParameters, PaymentState)
{
    ModelloDocumento doc = fattura12();
    EXPECT_EQ(ParametriStampaDocumento::StatoPagamento(doc), QString());
    // Two flags work together: StampaStatoPagamento decides whether a wording is printed, and
    // Pagato only chooses which one.
    doc.Pagato = true;
    EXPECT_EQ(ParametriStampaDocumento::StatoPagamento(doc), QString()) << "printed only when asked";
    doc.StampaStatoPagamento = true;
    EXPECT_EQ(ParametriStampaDocumento::StatoPagamento(doc), QStringLiteral("CORRISPETTIVO PAGATO"));
    doc.Pagato = false;
    EXPECT_EQ(ParametriStampaDocumento::StatoPagamento(doc), QStringLiteral("CORRISPETTIVO NON PAGATO"));
}

TEST(DocumentPrintParameters, SelectionOfTheLinesWithItsValuesAsValues)
{
    ModelloDocumento doc = fattura12();
    EXPECT_EQ(ParametriStampaDocumento::FormulaSelezione(doc),
              QStringLiteral(" {righe.datadoc} = datevalue( '31/12/2024 ') and  {righe.nrodoc} =  12  and "
                             " {righe.TipoDoc} = 'Fattura'  "));

    // Values are normalised before they enter the formula: "1/2/25" becomes 01/02/2025 and "007"
    // becomes 7. The apostrophe is doubled so that it stays inside the quoted type instead of
    // ending it.
    doc.TipoDoc = QStringLiteral("Nota d'accredito");
    doc.DataDoc = QStringLiteral("1/2/25");
    doc.NroDoc = QStringLiteral("007");
    EXPECT_EQ(ParametriStampaDocumento::FormulaSelezione(doc),
              QStringLiteral(" {righe.datadoc} = datevalue( '01/02/2025 ') and  {righe.nrodoc} =  7  and "
                             " {righe.TipoDoc} = 'Nota d''accredito'  "));

    // A typed number is read as the shared reading of typed numbers reads it: a text that is no
    // number selects nothing, neither its words nor another number made of its digits.
    doc.DataDoc = QStringLiteral("31/12/2024");
    doc.NroDoc = QStringLiteral("12 or 1 = 1");
    // The result is an optional without a value, not an empty formula, so callers have to test it
    // before use.
    EXPECT_EQ(ParametriStampaDocumento::FormulaSelezione(doc), std::nullopt);

    // Each pair spoils one field and keeps the other valid: an empty date, a date followed by more
    // text, a number with decimals and an empty number. One unreadable field is enough to get no
    // formula.
    for (const auto &[data, numero] : {std::pair{"", "12"}, std::pair{"31/12/2024') or (1 = 1", "12"},
                                       std::pair{"31/12/2024", "12,5"}, std::pair{"31/12/2024", ""}}) {
        doc.DataDoc = QString::fromUtf8(data);
        doc.NroDoc = QString::fromUtf8(numero);
        EXPECT_FALSE(ParametriStampaDocumento::FormulaSelezione(doc)) << data << " | " << numero;
    }
}

TEST(DocumentPrintParameters, MultiCompanyHeadingTakesTheBareTypeWhileTheSelectionKeepsTheFullOne)
{
    ModelloDocumento doc = fattura12();
    // The escaped text holds one backslash, followed by the same code as CodiceAzienda.
    doc.TipoDoc = QStringLiteral("Fattura\\02");
    doc.CodiceAzienda = QStringLiteral("02");
    OpzioniStampaDocumento opzioni = preimpostato();
    opzioni.TipoDocAzienda = QStringLiteral("Fattura");
    // The last argument switches the multi-company heading on. Only then does TipoDocAzienda
    // replace the type; with false, further down, the heading shows the full type even though the
    // option is set.
    EXPECT_EQ(ParametriStampaDocumento::SiglaFatt(doc, opzioni, true), QStringLiteral("Fattura N.ro 12/2024 del 31/12/2024"));
    EXPECT_TRUE(ParametriStampaDocumento::FormulaSelezione(doc)->contains(QStringLiteral("{righe.TipoDoc} = 'Fattura\\02'")));
    EXPECT_EQ(ParametriStampaDocumento::SiglaFatt(doc, opzioni, false),
              QStringLiteral("Fattura\\02 N.ro 12/2024 del 31/12/2024"));
    // A type without a company code keeps its own name in the heading.
    opzioni.TipoDocAzienda.clear();
    doc.TipoDoc = QStringLiteral("Ricevuta Fiscale");
    // With TipoDocAzienda empty the heading falls back to the type of the document, even in
    // multi-company mode.
    EXPECT_EQ(ParametriStampaDocumento::SiglaFatt(doc, opzioni, true),
              QStringLiteral("Ricevuta Fiscale N.ro 12/2024 del 31/12/2024"));
}

TEST(DocumentPrintParameters, TemplateByCustomisationAndFormOption)
{
    struct Caso {
        const char *personalizzazione;
        bool a4, a5, personalizzato;
        const char *modello;
    };
    // A customisation code outweighs the form option: ABC with the A5 form still gives the E-ABC
    // template. Without a code the A4 form takes the E template, while the A5 and the personalised
    // forms share EA5.
    for (const Caso &c : {Caso{"", true, false, false, "GenericaFatt-E.rpt"},
                          Caso{"", false, true, false, "GenericaFatt-EA5.rpt"},
                          Caso{"", false, false, true, "GenericaFatt-EA5.rpt"},
                          Caso{"QOR", true, false, false, "GenericaFatt-E-QOR.rpt"},
                          Caso{"QOR", false, false, true, "GenericaFatt-E-QOR.rpt"},
                          Caso{"ABC", false, true, false, "GenericaFatt-E-ABC.rpt"}}) {
        // Built anew for each case, so no form flag carries over from the case before.
        OpzioniStampaDocumento o;
        o.ModuloPreimpostato = c.a4;
        o.ModuloPreimpostatoA5 = c.a5;
        o.ModuloPersonalizzato = c.personalizzato;
        EXPECT_EQ(ParametriStampaDocumento::NomeModello(QString::fromLatin1(c.personalizzazione), o),
                  QString::fromLatin1(c.modello))
            << c.personalizzazione << c.a4 << c.a5 << c.personalizzato;
    }
}

} // namespace
