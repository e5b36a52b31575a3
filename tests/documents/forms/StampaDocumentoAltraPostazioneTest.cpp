// Every way the document form prints (the PDF printer, the preview window, the companion's custom
// layout) refuses a document another workstation saved again since the load, offers the reload,
// and after it prints the document as stored.
#include "StampaDocumentoTest.h"

namespace vm::documents::test {
namespace {

// The two flags pick one of three ways out: both false is the PDF printer, anteprima the preview
// window, personalizzato the companion. opzioniDelCaso tests anteprima first, and no row of
// PercorsiStampa sets both.
struct PercorsoStampa {
    const char *nome;
    bool anteprima;
    bool personalizzato;
};

class StampaDiUnDocumentoCambiato : public StampaDocumentoTest, public ::testing::WithParamInterface<PercorsoStampa>
{
protected:
    // The other desk's save of invoice 12 with the breakfast at 10,00: 6 × 10,00 = 60,00, of which
    // 54,55 taxable and 5,45 VAT; taxable 301,64 - 43,64 + 54,55 = 312,55, total 360,12 + 12,00 = 372,12.
    void colazioneADieci() const
    {
        // The save goes through a second connection and bypasses motore, so the loaded document
        // keeps its old figures and 360,12 can still be told from the stored 372,12.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("UPDATE Righe SET PrezzoIvaInclusa = 10, Prezzo = ?, Totale = ?, TotaleIvato = 60 "
                                     "WHERE Descrizione = 'Prima colazione'"),
                      {10 / 1.1, 60 / 1.1});
        // No WHERE is needed while fattura12 is the sole document in the archive; a second header
        // would be overwritten too.
        altra.execute(QStringLiteral("UPDATE Testate SET Imp2 = 54.55, Iva2 = 5.45, Imponibile = 312.55, Totale = 372.12"));
    }
    OpzioniStampaDocumento opzioniDelCaso() const
    {
        const PercorsoStampa &caso = GetParam();
        // One form is chosen in each case: the full page for the PDF and the preview, the custom
        // layout for the companion.
        OpzioniStampaDocumento o = opzioni(!caso.personalizzato, false, caso.personalizzato);
        if (caso.anteprima)
            o.ConAnteprima = true;
        else if (!caso.personalizzato)
            o = suPdf(o);
        return o;
    }
};

TEST_P(StampaDiUnDocumentoCambiato, NothingIsPrintedUntilItIsReloaded)
{
    const PercorsoStampa &caso = GetParam();
    fattura12();
    colazioneADieci();
    const QString documento = QStringLiteral("il documento Fattura del 31/12/2024 n.ro 12");
    // The refusal comes first on purpose: a declined reload leaves the document stale, so the
    // second round meets the same warning. Once the reload is accepted the warning is gone, and
    // the prints below go through.
    for (const bool ricarica : {false, true}) {
        dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio,
                         QStringLiteral("Attenzione, ") + documento
                             + QStringLiteral(" è stato modificato da un'altra postazione dopo la sua apertura: ricaricarlo prima di stamparlo."))
            .attendi(DialoghiScriptati::Tipo::Domanda, QStringLiteral("Ricaricare ") + documento + QStringLiteral(" dall'archivio?"), ricarica);
        // Accepting the reload does not carry on with the print: the outcome is AltraPostazione in
        // both rounds, and the operator has to print again.
        EXPECT_EQ(stampa.Anteprima_Click(opzioniDelCaso()), Esito::AltraPostazione);
        // Each way out is probed by itself: PDF folder, preview window, request file, start of the
        // companion.
        EXPECT_TRUE(filePdf().isEmpty());
        EXPECT_EQ(stampa.risultato().preview, nullptr);
        EXPECT_TRUE(richiesta().isEmpty());
        EXPECT_TRUE(avvii.isEmpty());
        EXPECT_EQ(motore.doc.txtTotale, ricarica ? QStringLiteral("372,12") : QStringLiteral("360,12"));
    }

    // Reloaded, it prints as stored.
    if (caso.personalizzato) {
        EXPECT_EQ(stampa.Anteprima_Click(opzioniDelCaso()), Esito::RichiestaInviata);
        EXPECT_TRUE(richiesta().contains(QStringLiteral("nrodoc = 12"))) << richiesta().toStdString();
        EXPECT_EQ(avvii.size(), 1);
    } else if (caso.anteprima) {
        EXPECT_EQ(stampa.Anteprima_Click(opzioniDelCaso()), Esito::Stampato);
        EXPECT_NE(stampa.risultato().preview, nullptr);
    } else {
        dialoghi.attendi(DialoghiScriptati::Tipo::Messaggio, QStringLiteral("Stampa salvata nel file: "));
        EXPECT_EQ(stampa.Anteprima_Click(opzioniDelCaso()), Esito::Stampato);
        const QString testo = testoPdf(stampa.risultato().pdfPath);
        // The columns are quantity, price, rate and amount, so the first 10,00 is the new price
        // and the second the VAT rate. The gaps are matched with \s+ because the layout text pads
        // them with a varying number of blanks.
        for (const char *regola : {"Prima colazione\\s+6,00\\s+10,00\\s+10,00\\s+60,00", "Imp\\.10%:\\s+54,55\\s+Iva 10%:\\s+5,45",
                                   "Totale imponibile\\s+312,55", "TOTALE\\s+€ 372,12"})
            EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(regola)))) << regola << "\n" << testo.toStdString();
    }
}

const PercorsoStampa PercorsiStampa[] = {
    {"Pdf", false, false},
    {"Anteprima", true, false},
    {"Personalizzato", false, true},
};

// The row's nome becomes the suffix of the test name, so it must be unique and made of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Percorsi, StampaDiUnDocumentoCambiato, ::testing::ValuesIn(PercorsiStampa),
                         [](const ::testing::TestParamInfo<PercorsoStampa> &percorso) { return std::string(percorso.param.nome); });

} // namespace
} // namespace vm::documents::test
