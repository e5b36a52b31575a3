/*
 * Checks how the list of due dates is built from the archive's payment rows, how it is totalled
 * and what its lookup lists return. The tests write rows through `archivio`, read them back with
 * ElencoScadenze and compare cells as formatted text, so order and number format are checked along
 * with content. An empty filter gathers the rows of one instalment into a single line, while
 * `Dettaglio` lists them one by one. The totals must give the same residue in both forms.
 */
#include "receivables/ElencoScadenze.h"

#include "ScadenzeTestArchive.h"

#include "shared/Conversioni.h"

#include <gtest/gtest.h>

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;

class ElencoScadenzeTest : public ::testing::Test
{
protected:
    // Each row as "type date number | due | paid | residue | name | first Indice | due date".
    QStringList elenco(const FiltroScadenze &f) const
    {
        // Each row becomes one string, so a failed comparison prints the whole line and a wrong
        // order shows as plainly as a wrong amount.
        QStringList out;
        for (const ElencoScadenze::Riga &r : ElencoScadenze::leggi(archivio.db, f))
            out << QStringList{r[colonna::TipoDoc] + u' ' + r[colonna::DataDoc] + u' ' + r[colonna::NroDoc], r[colonna::ImportoDoc],
                               r[colonna::TotSaldato], r[colonna::Residuo], r[colonna::RagSociale], r[colonna::Indice],
                               r[colonna::DataScadenza]}
                       .join(QStringLiteral(" | "));
        return out;
    }
    // The default filter is the grouped list; dettaglio() differs from it by one flag, so the two
    // can be compared on the same rows.
    static FiltroScadenze raggruppato() { return {}; }
    static FiltroScadenze dettaglio()
    {
        FiltroScadenze f;
        f.Dettaglio = true;
        return f;
    }

    ScadenzeTestArchive archivio;
};

TEST_F(ElencoScadenzeTest, APartialSettlementLeavesTheResidueOfItsInstalment)
{
    // Both calls return the Indice of the row written, which the expected lines need in their
    // sixth field.
    const std::int64_t rata = archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    const std::int64_t acconto = archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 40.0);
    const QString r = QString::number(rata), a = QString::number(acconto);
    // Grouped, the instalment is one line: 100,00 less 40,00 paid leaves 60,00. In detail the
    // payment is a line of its own with residue -40,00, so the column still adds up to 60,00.
    EXPECT_EQ(elenco(raggruppato()), QStringList{"Fattura 10/03/2025 5 | 100,00 | 40,00 | 60,00 | ROSSI MARIO | " + r + " | 10/04/2025"});
    EXPECT_EQ(elenco(dettaglio()), (QStringList{"Fattura 10/03/2025 5 | 100,00 | 0,00 | 100,00 | ROSSI MARIO | " + r + " | 10/04/2025",
                                                "Fattura 10/03/2025 5 | 0,00 | 40,00 | -40,00 | ROSSI MARIO | " + a + " | 10/04/2025"}));
    // Turns the list's formatted amounts back into numbers, as pairs of document amount and
    // residue, the form calcola() takes. The totals are thus worked out from what the list shows,
    // not from the table.
    const auto totali = [&](const FiltroScadenze &f) {
        std::vector<std::pair<double, double>> righe;
        for (const ElencoScadenze::Riga &riga : ElencoScadenze::leggi(archivio.db, f))
            righe.emplace_back(shared::ConvertiInNumero(riga[colonna::ImportoDoc]), shared::ConvertiInNumero(riga[colonna::Residuo]));
        return TotaliScadenze::calcola(righe);
    };
    EXPECT_EQ(totali(raggruppato()).Residuo, 60.0);
    EXPECT_EQ(totali(dettaglio()).Residuo, 60.0) << "the hidden residue column still counts";
    // The payment's line has a document amount of 0, so neither side of the split grows through
    // it: its -40,00 reaches the residue alone.
    EXPECT_EQ(totali(dettaglio()).Crediti, 100.0);
    EXPECT_EQ(totali(dettaglio()).Debiti, 0.0) << "a settlement adds nothing to the debits";
}

// Credits are 100.1 + 0.2 = 100.3, debits the -50 with its sign dropped, and the residue 100.1 +
// 0.2 - 50 - 40 = 10.3. EXPECT_EQ compares doubles exactly, so the sums must be free of the small
// errors that adding binary fractions leaves.
TEST_F(ElencoScadenzeTest, TotalsSplitCreditsFromDebitsInCents)
{
    const TotaliScadenze t = TotaliScadenze::calcola({{100.1, 100.1}, {0.2, 0.2}, {-50.0, -50.0}, {0.0, -40.0}});
    EXPECT_EQ(t.Crediti, 100.3);
    EXPECT_EQ(t.Debiti, 50.0) << "shown positive";
    EXPECT_EQ(t.Residuo, 10.3);
}

TEST_F(ElencoScadenzeTest, TheGroupsFirstColumnsComeFromItsFirstRowByIndice)
{
    // The settlement is written with a lower Indice than the instalment, after it.
    archivio.db.execute(QStringLiteral("INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata,"
                                       " ImportoFattura, ImportoSaldo, DesCliente, Saldato) VALUES (50, 'DocumentoNew', ?, ?, 1, ?,"
                                       " 80, 0, 'SECONDO', 'Credito')"),
                        {fattura, giorno("01/02/2025"), giorno("01/03/2025")});
    archivio.db.execute(QStringLiteral("INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata,"
                                       " ImportoFattura, ImportoSaldo, DesCliente, Saldato) VALUES (20, 'Scadenze', ?, ?, 1, ?,"
                                       " 0, 30, 'PRIMO', 'Credito')"),
                        {fattura, giorno("01/02/2025"), giorno("01/03/2025")});
    // Name and Indice come from the row numbered 20 although it was inserted second, while the
    // amounts come from both rows: 80 invoiced less 30 settled is 50.
    EXPECT_EQ(elenco(raggruppato()), QStringList{"Fattura 01/02/2025 1 | 80,00 | 30,00 | 50,00 | PRIMO | 20 | 01/03/2025"});
}

// The order is type, number, document date, due date. Number goes before date, so Fattura 1 of
// 2025 precedes Fattura 2 of 2024, and the two instalments of Fattura 2 of 2025 follow by due
// date. The rows are written in another order, so insertion order cannot pass the test.
TEST_F(ElencoScadenzeTest, DocumentsOfOneTypeAndNumberSitTogetherAcrossYears)
{
    archivio.rata(fattura, "10/03/2025", 2, "10/04/2025", 10.0);
    archivio.rata(fattura, "10/03/2024", 2, "10/04/2024", 20.0);
    archivio.rata(fattura, "05/01/2025", 1, "05/02/2025", 30.0);
    archivio.rata(QStringLiteral("Bolla"), "01/01/2025", 9, "01/02/2025", 40.0);
    archivio.rata(fattura, "10/03/2025", 2, "10/05/2025", 11.0);
    QStringList chiavi;
    for (const ElencoScadenze::Riga &r : ElencoScadenze::leggi(archivio.db, raggruppato()))
        chiavi << r[colonna::TipoDoc] + u' ' + r[colonna::NroDoc] + u' ' + r[colonna::DataDoc] + u' ' + r[colonna::DataScadenza];
    EXPECT_EQ(chiavi, (QStringList{"Bolla 9 01/01/2025 01/02/2025", "Fattura 1 05/01/2025 05/02/2025", "Fattura 2 10/03/2024 10/04/2024",
                                   "Fattura 2 10/03/2025 10/04/2025", "Fattura 2 10/03/2025 10/05/2025"}));
}

// Which of the rows below each selection lists, by their names.
TEST_F(ElencoScadenzeTest, EverySelectionParameterNarrowsTheList)
{
    // Province and company are given on the document heads, and just these two documents get one.
    // Fattura 3 and the manual rows have none, which is why the last two cases below cannot list
    // them.
    archivio.testata(fattura, "10/01/2025", 1, QStringLiteral("RN"), QStringLiteral("A1"));
    archivio.testata(fattura, "10/02/2025", 2, QStringLiteral("FO"), QStringLiteral("B2"));
    archivio.rata(fattura, "10/01/2025", 1, "10/02/2025", 100.0, QStringLiteral("D'ANGELO LUCA"));
    archivio.rata(fattura, "10/02/2025", 2, "10/06/2025", 200.0, QStringLiteral("DANGELO PIA"), {{"CodCliente", QStringLiteral("12")}});
    // The one row written as settled, and the one whose name holds a wildcard character, so it
    // serves two cases.
    archivio.rata(fattura, "10/03/2025", 3, "10/03/2025", 50.0, QStringLiteral("ROSSI%"), {{"Saldato", QStringLiteral("Saldato")}});
    archivio.pagamento(QStringLiteral("Manuale"), QStringLiteral("Nessuno"), "15/03/2025", 1, giorno("15/03/2025"),
                       {{"ImportoFattura", -50.0}, {"Saldato", QStringLiteral("Credito")}, {"DesCliente", QStringLiteral("FORNITORE SRL")},
                        {"TipoCliFor", QStringLiteral("FORNITORE")}});
    // This row, made with a null document type, stands in no expected list, not even that of the
    // empty filter.
    archivio.pagamento(QStringLiteral("Manuale"), QString(), "15/03/2025", 2, giorno("15/03/2025"),
                       {{"ImportoFattura", 5.0}, {"DesCliente", QStringLiteral("SENZA TIPO")}});

    // `imposta` changes a fresh filter and `attesi` gives the names expected, in list order.
    struct Caso {
        const char *nome;
        std::function<void(FiltroScadenze &)> imposta;
        QStringList attesi;
    };
    // The date limits include their own day: DANGELO PIA, dated 10/02/2025, is in both the "from"
    // and the "up to" case. Names match from their beginning whatever the case, and a % is an
    // ordinary character, so "D%" finds nothing. A name and a code together widen the list: "D'"
    // brings one row and 12 the other. A name of blanks selects nothing and leaves the full list.
    const Caso casi[] = {
        {"nothing", [](FiltroScadenze &) {}, {"D'ANGELO LUCA", "DANGELO PIA", "ROSSI%", "FORNITORE SRL"}},
        {"a name with an apostrophe", [](FiltroScadenze &f) { f.RagSociale = QStringLiteral("d'ang"); }, {"D'ANGELO LUCA"}},
        {"the beginning of a name", [](FiltroScadenze &f) { f.RagSociale = QStringLiteral("DANG"); }, {"DANGELO PIA"}},
        {"a wildcard taken literally", [](FiltroScadenze &f) { f.RagSociale = QStringLiteral("ROSSI%"); }, {"ROSSI%"}},
        {"no wildcard at all", [](FiltroScadenze &f) { f.RagSociale = QStringLiteral("D%"); }, {}},
        {"a code", [](FiltroScadenze &f) { f.Codice = 12; }, {"DANGELO PIA"}},
        {"a name or a code", [](FiltroScadenze &f) { f.RagSociale = QStringLiteral("D'"); f.Codice = 12; }, {"D'ANGELO LUCA", "DANGELO PIA"}},
        {"a blank name", [](FiltroScadenze &f) { f.RagSociale = QStringLiteral("  "); }, {"D'ANGELO LUCA", "DANGELO PIA", "ROSSI%", "FORNITORE SRL"}},
        {"suppliers", [](FiltroScadenze &f) { f.TipoCliFor = QStringLiteral("FORNITORE"); }, {"FORNITORE SRL"}},
        {"open rows only", [](FiltroScadenze &f) { f.SoloDaSaldare = true; }, {"D'ANGELO LUCA", "DANGELO PIA", "FORNITORE SRL"}},
        {"documents from", [](FiltroScadenze &f) { f.DaDataDoc = giorno("10/02/2025"); }, {"DANGELO PIA", "ROSSI%", "FORNITORE SRL"}},
        {"documents up to", [](FiltroScadenze &f) { f.ADataDoc = giorno("10/02/2025"); }, {"D'ANGELO LUCA", "DANGELO PIA"}},
        {"due by", [](FiltroScadenze &f) { f.ScadenzaEntro = giorno("15/03/2025"); }, {"D'ANGELO LUCA", "ROSSI%", "FORNITORE SRL"}},
        {"a province: no manual rows", [](FiltroScadenze &f) { f.Provincia = QStringLiteral("rn"); }, {"D'ANGELO LUCA"}},
        {"a company: no manual rows", [](FiltroScadenze &f) { f.CodiceAzienda = QStringLiteral("B2"); }, {"DANGELO PIA"}},
    };
    for (const Caso &c : casi) {
        // A new filter each time, so that no selection carries over into the next case.
        FiltroScadenze f;
        c.imposta(f);
        QStringList nomi;
        for (const ElencoScadenze::Riga &r : ElencoScadenze::leggi(archivio.db, f))
            nomi << r[colonna::RagSociale];
        EXPECT_EQ(nomi, c.attesi) << c.nome;
    }
}

TEST_F(ElencoScadenzeTest, TheLookupListsOfNamesProvincesAndCompanies)
{
    // Writes CLIENTE 000 to CLIENTE 119, padded to three digits so that alphabetical and numerical
    // order agree. The extra row after the loop repeats CLIENTE 000, to show that a name is listed
    // once.
    for (int i = 0; i < 120; ++i)
        archivio.rata(fattura, "10/03/2025", i + 1, "10/04/2025", 1.0, QStringLiteral("CLIENTE %1").arg(i, 3, 10, QChar(u'0')));
    archivio.rata(fattura, "10/03/2025", 500, "10/04/2025", 1.0, QStringLiteral("CLIENTE 000"));
    // The text typed is where the list starts, not a prefix to match, and its case does not
    // matter. From 010 to 108 there are 99 names, the size checked against MassimoNomi; 109 to 119
    // are cut off.
    const QStringList nomi = ElencoScadenze::Nomi(archivio.db, QStringLiteral("cliente 010"));
    ASSERT_EQ(nomi.size(), ElencoScadenze::MassimoNomi);
    EXPECT_EQ(nomi.first(), QStringLiteral("CLIENTE 010"));
    EXPECT_EQ(nomi.last(), QStringLiteral("CLIENTE 108"));
    const QStringList dallInizio = ElencoScadenze::Nomi(archivio.db, QStringLiteral("CLIENTE 000"));
    EXPECT_EQ(dallInizio.mid(0, 2), (QStringList{"CLIENTE 000", "CLIENTE 001"})) << "each name once";

    archivio.testata(fattura, "01/01/2025", 1, QStringLiteral("RN"));
    archivio.testata(fattura, "01/01/2025", 2, QStringLiteral("BO"));
    archivio.testata(fattura, "01/01/2025", 3, QStringLiteral("RN"));
    // RN is on two documents and comes back once; the result is sorted, not in the order written.
    EXPECT_EQ(ElencoScadenze::Province(archivio.db), (QStringList{"BO", "RN"}));

    // C3 is left out as not active. "Backup Configurazione" is active and still left out, so the
    // flag alone does not decide. The two that remain are written as Z9, A1 and come back sorted.
    for (const auto &[codice, attivo] : {std::pair{"Z9", true}, std::pair{"A1", true}, std::pair{"C3", false},
                                         std::pair{"Backup Configurazione", true}})
        archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", QString::fromLatin1(codice)}, {"Attivo", attivo}});
    EXPECT_EQ(ElencoScadenze::Aziende(archivio.db), (QStringList{"A1", "Z9"}));
}

} // namespace

} // namespace vm::receivables::test
