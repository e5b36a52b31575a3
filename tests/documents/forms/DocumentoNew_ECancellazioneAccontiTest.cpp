// A booking's deposits' invoice deleted in the document form: the deposits it billed are no longer
// marked invoiced ("F/R"), since the stay's closing invoice deducts the deposits so marked as
// billed already; those another deposits' invoice billed stay marked, and deleting the closing
// invoice, which deducts them, leaves every mark.
#include "documents/forms/UtilityDoc.h"

#include "DocumentoFormTest.h"

#include <QPushButton>

#include <tuple>

namespace vm::documents::test {
namespace {

using vm::ui::Answer;

struct CasoFatturaAcconti {
    const char *nome;
    bool dettaglio;   // a line for each deposit, under the title
    bool chiusura;    // the closing invoice deleted instead, which deducts both deposits
    const char *dopo; // the deposits' amount and mark afterwards, by day
};

class FatturaAccontiDaCancellare : public DocumentoFormTest
{
protected:
    // Booking N° 3 with two deposits, 100,00 of 02/12/2024 billed by Fattura 1 of 02/01/2025 and
    // 250,00 of 10/12/2024 billed by Fattura 2 of 03/01/2025; Fattura 3 of 05/01/2025 closes the stay.
    void prenotazioneConAcconti(bool dettaglio)
    {
        const std::int64_t prenotazione =
            archivio.add("TabellaPrenotazioni", {{"NumeroPrenotazione", 3}, {"DataPrenotazione", giorno("01/12/2024")}});
        for (const auto &[data, descrizione, dare] :
             {std::tuple{"02/12/2024", "Caparra", 100.0}, std::tuple{"10/12/2024", "Bonifico", 250.0}})
            archivio.add("TabellaMovimenti", {{"IndicePrenotazioneAssociata", prenotazione}, {"Tipo", QStringLiteral("Acconto")},
                                              {"Data", giorno(data)}, {"Descrizione", QString::fromLatin1(descrizione)}, {"Dare", dare},
                                              {"EffettuataFatturaRicevuta", true}});
        const char *titolo = "Acconto Prenotazione N° 3 del 01/12/2024";
        if (dettaglio) {
            fattura("02/01/2025", 1, prenotazione, {{titolo, 0.0, 100.0}, {" - 02/12/2024 : Caparra", 1.0, 100.0}});
            fattura("03/01/2025", 2, prenotazione, {{titolo, 0.0, 250.0}, {" - 10/12/2024 : Bonifico", 1.0, 250.0}});
        } else {
            fattura("02/01/2025", 1, prenotazione, {{titolo, 1.0, 100.0}});
            fattura("03/01/2025", 2, prenotazione, {{titolo, 1.0, 250.0}});
        }
        fattura("05/01/2025", 3, prenotazione,
                {{"Camera N°101 DOPPIA Dal 01/01/2025 Al 05/01/2025", 4.0, 120.0}, {titolo, 1.0, -350.0}});
    }

    void SetUp() override
    {
        DocumentoFormTest::SetUp();
        // The bookings' tables, as the archive lays them out.
        const vm::archive::LockRetry noRetry(0, {});
        for (const char *tabella : {"TabellaPrenotazioni", "TabellaMovimenti"}) {
            const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(QString::fromLatin1(tabella));
            ASSERT_NE(layout, nullptr);
            ASSERT_TRUE(vm::archive::TableProcedure(archivio.db, noRetry).apply(*layout).empty());
        }
    }

    // An invoice of the booking, of the lines (description, quantity, price), as its panel makes it.
    void fattura(const char *data, int numero, std::int64_t prenotazione,
                 std::initializer_list<std::tuple<const char *, double, double>> righeFattura)
    {
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"RagSociale", QStringLiteral("Rossi")}, {"IndiceDocumentoCollegato", prenotazione}});
        int riga = 0;
        for (const auto &[descrizione, qta, prezzo] : righeFattura)
            archivio.add("Righe", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                   {"RigaDoc", ++riga}, {"Descrizione", QString::fromUtf8(descrizione)}, {"Qta", qta},
                                   {"PrezzoIvaInclusa", prezzo}, {"Iva", 10.0}});
    }
};

class FatturaAccontiCancellata : public FatturaAccontiDaCancellare, public ::testing::WithParamInterface<CasoFatturaAcconti>
{
};

TEST_P(FatturaAccontiCancellata, TakesTheMarkOfItsOwnDepositsOnly)
{
    const CasoFatturaAcconti &caso = GetParam();
    prenotazioneConAcconti(caso.dettaglio);
    DocumentoNew_E &f = apri();
    f.DataDoc->setText(QString::fromLatin1(caso.chiusura ? "05/01/2025" : "02/01/2025"));
    f.NroDoc->setText(QString::fromLatin1(caso.chiusura ? "3" : "1"));
    f.Aggiorna_Click();
    vm::test::attiva(f);
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi"));

    dialogs.expectMessage(QStringLiteral("Attenzione L'operazione Cancella in modo definitivo il Documento Continuare?"))
        .answer(Answer::Yes);
    f.Cancella->setFocus();
    QTest::keyClick(f.Cancella, Qt::Key_Space);
    settle();
    ASSERT_EQ(righe(QStringLiteral("SELECT NroDoc FROM Testate ORDER BY NroDoc")),
              caso.chiusura ? (QStringList{"1", "2"}) : (QStringList{"2", "3"}));

    EXPECT_EQ(
        righe(QStringLiteral("SELECT Dare, COALESCE(EffettuataFatturaRicevuta, 0) <> 0 FROM TabellaMovimenti ORDER BY Data")).join(u' '),
        QString::fromLatin1(caso.dopo));
}

INSTANTIATE_TEST_SUITE_P(, FatturaAccontiCancellata,
                         ::testing::Values(CasoFatturaAcconti{"Detailed", true, false, "10000|0 25000|1"},
                                           CasoFatturaAcconti{"TitleAlone", false, false, "10000|0 25000|1"},
                                           CasoFatturaAcconti{"ClosingInvoice", false, true, "10000|1 25000|1"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The document utilities' deletion of the invoice shown takes its deposits' mark as the form's does.
TEST_F(FatturaAccontiDaCancellare, TheUtilitiesDeletionTakesTheMarkOfItsOwnDepositsOnly)
{
    prenotazioneConAcconti(true);
    stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("02/01/2025");
    stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("1");
    DocumentoNew_E &documento = apri();
    ASSERT_EQ(documento.RagSociale->currentText(), QStringLiteral("Rossi"));
    documento.Utility->click();
    settle();
    UtilityDoc *f = forms.find<UtilityDoc>();
    ASSERT_NE(f, nullptr);
    dialogs.expectInput(QStringLiteral("Confermare scrivendo SI ")).answerText(QStringLiteral("si"));
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    f->Command1->click();
    settle();
    ASSERT_EQ(righe(QStringLiteral("SELECT NroDoc FROM Testate ORDER BY NroDoc")), (QStringList{"2", "3"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT Dare, COALESCE(EffettuataFatturaRicevuta, 0) <> 0 FROM TabellaMovimenti ORDER BY Data")),
              (QStringList{"10000|0", "25000|1"}));
}

} // namespace
} // namespace vm::documents::test
