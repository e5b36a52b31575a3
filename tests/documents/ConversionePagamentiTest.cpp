// What was paid on a document before it is converted into another that bills the same sale (a
// receipt into an invoice): the new document owes only what the source still owed. The source
// keeps its payments, its open rest is settled by the new document, and the rest paid is
// recorded paid on the new document's instalments, the first due first.
#include "documents/ConversioneDocumento.h"
#include "documents/TerminePagamento.h"

#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using vm::documents::ConversioneDocumento;
using vm::documents::EsitoCaricamento;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;

// A settlement recorded in the receivables on an instalment of the source before the conversion.
struct SaldoPrima {
    const char *scadenza = nullptr; // none: no settlement
    double importo = 0;
    const char *stato = "Credito";
};

struct CasoPagato {
    const char *nome;
    const char *origine;
    const char *nuovo;
    bool treRate;       // on the term "30/60/90" (three instalments, monthly from a month on), else one
    bool pagato;        // the source saved with "Pagato" ticked
    SaldoPrima saldi[2];
    const char *prezzo; // the line's price as converted ("" as stored: 100,00)
    // Each document's rows after the conversion, "kind|due|due amount|settled|state|note", ";"-joined.
    const char *righeOrigine;
    const char *righeNuovo;
    const char *aperto; // what the receivables show open in all, in cents
};

void PrintTo(const CasoPagato &caso, std::ostream *os)
{
    *os << caso.nome;
}

class ConversionPayments : public MotoreTest, public ::testing::WithParamInterface<CasoPagato>
{
protected:
    QString righeDi(const QString &tipo) const
    {
        return righe(QStringLiteral("SELECT TipoDiPagamento, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato, "
                                    "COALESCE(DescrizionePagamento, '') FROM Pagamenti WHERE TipoDoc = ? ORDER BY Indice"),
                     {tipo})
            .join(u';');
    }

    ConversioneDocumento conversione{archivio.stato, archivio.errori, dialoghi, motore};
};

TEST_P(ConversionPayments, TheNewDocumentOwesWhatTheSourceStillOwed)
{
    const CasoPagato &caso = GetParam();
    const QString origine = QString::fromUtf8(caso.origine);
    const QString termine = caso.treRate ? QStringLiteral("30/60/90") : QString();
    if (caso.treRate)
        archivio.termine(termine, 3, vm::documents::TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
    // The source: 1 × 100,00 at 10 % of 10/03/2025, number 7.
    chiave(origine, QStringLiteral("10/03/2025"), QStringLiteral("7"));
    motore.doc.RagSociale = QStringLiteral("Rossi Mario");
    motore.doc.Pagamento = termine;
    motore.doc.Pagato = caso.pagato;
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    ASSERT_TRUE(motore.Registra_Click().registrato);
    for (const SaldoPrima &s : caso.saldi)
        if (s.scadenza)
            archivio.pagamento(QStringLiteral("Scadenze"), origine, "10/03/2025", 7, giorno(s.scadenza),
                               {{"ImportoFattura", 0.0}, {"ImportoSaldo", s.importo}, {"Saldato", QString::fromUtf8(s.stato)},
                                {"DataSaldo", giorno("12/03/2025")}, {"DescrizionePagamento", QStringLiteral("Acconto")}});
    // An instalment paid in full is settled on all its rows, as the receivables leave it.
    archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = 'Saldato' WHERE DataScadenzaRata IN "
                                       "(SELECT DataScadenzaRata FROM Pagamenti WHERE Saldato = 'Saldato')"));

    chiave(origine, QStringLiteral("10/03/2025"), QStringLiteral("7"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    if (*caso.prezzo)
        motore.doc.RigheFatt[0][vm::documents::ColPrezzoIvaInclusa] = QString::fromUtf8(caso.prezzo);
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    ASSERT_EQ(conversione.Converti(QString::fromUtf8(caso.nuovo), QStringLiteral("15/03/2025"), QStringLiteral("8")),
              ConversioneDocumento::Esito::Registrato);

    EXPECT_EQ(righeDi(origine), QString::fromUtf8(caso.righeOrigine));
    EXPECT_EQ(righeDi(QString::fromUtf8(caso.nuovo)), QString::fromUtf8(caso.righeNuovo));
    EXPECT_EQ(righe(QStringLiteral("SELECT COALESCE(SUM(ImportoFattura) - SUM(ImportoSaldo), 0) FROM Pagamenti WHERE Saldato = 'Credito'")),
              QStringList{QString::fromUtf8(caso.aperto)});
}

// Every figure by hand: the source owes 100,00 (or 33,33 + 33,33 + 33,34, the last instalment
// taking the cent), the new document of 15/03/2025 the same on its own days.
const CasoPagato CasiPagato[] = {
    // 40,00 paid: 60,00 of the receipt settled by the invoice, which owes 100,00 - 40,00 = 60,00.
    {"UnAcconto", "Ricevuta Fiscale", "Fattura", false, false, {{"10/03/2025", 40.0}}, "",
     "DocumentoNew|10/03/2025|10000|0|Saldato|;Scadenze|10/03/2025|0|4000|Saldato|Acconto;"
     "Scadenze|10/03/2025|0|6000|Saldato|Trasformata in Fattura n.ro 8 del 15/03/2025",
     "DocumentoNew|15/03/2025|10000|0|Credito|;Scadenze|15/03/2025|0|4000|Credito|Pagato su Ricevuta Fiscale n.ro 7 del 10/03/2025",
     "6000"},
    // Paid in full in the receivables: nothing open to settle, the invoice covered in full.
    {"SaldataInPieno", "Ricevuta Fiscale", "Fattura", false, false, {{"10/03/2025", 100.0, "Saldato"}}, "",
     "DocumentoNew|10/03/2025|10000|0|Saldato|;Scadenze|10/03/2025|0|10000|Saldato|Acconto",
     "DocumentoNew|15/03/2025|10000|0|Saldato|;Scadenze|15/03/2025|0|10000|Saldato|Pagato su Ricevuta Fiscale n.ro 7 del 10/03/2025",
     "0"},
    // Saved paid: its instalment settled by itself, the same.
    {"RegistrataPagata", "Ricevuta Fiscale", "Fattura", false, true, {}, "", "DocumentoNew|10/03/2025|10000|10000|Saldato|",
     "DocumentoNew|15/03/2025|10000|0|Saldato|;Scadenze|15/03/2025|0|10000|Saldato|Pagato su Ricevuta Fiscale n.ro 7 del 10/03/2025",
     "0"},
    // 40,00 paid over two instalments (33,33 in full, 6,67 of the second): the invoice's first
    // instalment covered in full, 40,00 - 33,33 = 6,67 of its second; it owes 26,66 + 33,34 =
    // 60,00, what the receipt owed: 33,33 - 6,67 = 26,66 and 33,34, settled by the invoice.
    {"TreRate", "Ricevuta Fiscale", "Fattura", true, false, {{"10/04/2025", 33.33, "Saldato"}, {"10/05/2025", 6.67}}, "",
     "DocumentoNew|10/04/2025|3333|0|Saldato|30/60/90;DocumentoNew|10/05/2025|3333|0|Saldato|30/60/90;"
     "DocumentoNew|10/06/2025|3334|0|Saldato|30/60/90;Scadenze|10/04/2025|0|3333|Saldato|Acconto;"
     "Scadenze|10/05/2025|0|667|Saldato|Acconto;Scadenze|10/05/2025|0|2666|Saldato|Trasformata in Fattura n.ro 8 del 15/03/2025;"
     "Scadenze|10/06/2025|0|3334|Saldato|Trasformata in Fattura n.ro 8 del 15/03/2025",
     "DocumentoNew|15/04/2025|3333|0|Saldato|30/60/90;DocumentoNew|15/05/2025|3333|0|Credito|30/60/90;"
     "DocumentoNew|15/06/2025|3334|0|Credito|30/60/90;"
     "Scadenze|15/04/2025|0|3333|Saldato|Pagato su Ricevuta Fiscale n.ro 7 del 10/03/2025;"
     "Scadenze|15/05/2025|0|667|Credito|Pagato su Ricevuta Fiscale n.ro 7 del 10/03/2025",
     "6000"},
    // The other way round the same (the source's note too long for its field names the receipt alone).
    {"FatturaInRicevuta", "Fattura", "Ricevuta Fiscale", false, false, {{"10/03/2025", 40.0}}, "",
     "DocumentoNew|10/03/2025|10000|0|Saldato|;Scadenze|10/03/2025|0|4000|Saldato|Acconto;"
     "Scadenze|10/03/2025|0|6000|Saldato|Ricevuta Fiscale n.ro 8 del 15/03/2025",
     "DocumentoNew|15/03/2025|10000|0|Credito|;Scadenze|15/03/2025|0|4000|Credito|Pagato su Fattura n.ro 7 del 10/03/2025", "6000"},
    // Converted at 30,00 after 40,00 paid: covered in full, never more than it is due; the
    // receipt's rest settled.
    {"PagatoOltreIlNuovo", "Ricevuta Fiscale", "Fattura", false, false, {{"10/03/2025", 40.0}}, "30,00",
     "DocumentoNew|10/03/2025|10000|0|Saldato|;Scadenze|10/03/2025|0|4000|Saldato|Acconto;"
     "Scadenze|10/03/2025|0|6000|Saldato|Trasformata in Fattura n.ro 8 del 15/03/2025",
     "DocumentoNew|15/03/2025|3000|0|Saldato|;Scadenze|15/03/2025|0|3000|Saldato|Pagato su Ricevuta Fiscale n.ro 7 del 10/03/2025",
     "0"},
    // A credit note has no instalments: it neither settles the invoice nor is paid by it; the
    // invoice still owes its 60,00 until the credit is recorded in the receivables.
    {"FatturaInNotaCredito", "Fattura", "Nota Credito", false, false, {{"10/03/2025", 40.0}}, "",
     "DocumentoNew|10/03/2025|10000|0|Credito|;Scadenze|10/03/2025|0|4000|Credito|Acconto", "", "6000"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ConversionPayments, ::testing::ValuesIn(CasiPagato),
                         [](const ::testing::TestParamInfo<CasoPagato> &caso) { return std::string(caso.param.nome); });

} // namespace
