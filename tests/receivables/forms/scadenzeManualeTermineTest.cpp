// The manual face: what typing into the payment term does to the due date and the note typed.
#include "ScadenzeFormTest.h"

namespace vm::receivables::test {

namespace {

using vm::ui::Answer;

struct DigitazioneTermine
{
    const char *nome;
    const char *testo; // typed into "Pagamento", then one Backspace
    const char *resta; // "Pagamento" afterwards
};

class scadenzeManualeTermine : public ScadenzeFormTest, public ::testing::WithParamInterface<DigitazioneTermine>
{
};

// A due date and a note typed, then the payment term typed into and taken back to no term: the
// date and the note stay as typed, and the credit is registered with them.
TEST_P(scadenzeManualeTermine, TypingIntoThePaymentTermKeepsTheDueDateAndTheNoteTyped)
{
    const DigitazioneTermine &caso = GetParam();
    archivio.termine(QStringLiteral("30-60-90"), 3, QStringLiteral("Iva su tutte le rate"), 1, 0, 1);
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.SelezioneFun->click();
    entra(f.Cliente);
    QTest::keyClicks(f.Cliente->lineEdit(), QStringLiteral("NUOVO"));
    esce(f.Cliente);
    digita(f.NuovoCredito, QStringLiteral("50"));
    esce(f.NuovoCredito);
    digita(f.DataRiscossione, QStringLiteral("30/04/2025"));
    esce(f.DataRiscossione);
    digita(f.NotaCred, QStringLiteral("Caparra camera 12"));
    esce(f.NotaCred);
    entra(f.Pagamento);
    QTest::keyClicks(f.Pagamento->lineEdit(), QString::fromUtf8(caso.testo));
    QTest::keyClick(f.Pagamento->lineEdit(), Qt::Key_Backspace);
    ASSERT_EQ(f.Pagamento->currentText(), QString::fromUtf8(caso.resta));
    EXPECT_TRUE(f.NotaCred->isVisible());
    EXPECT_EQ(f.NotaCred->text(), QStringLiteral("Caparra camera 12")) << "the note typed emptied by a keystroke elsewhere";
    EXPECT_EQ(f.DataRiscossione->text(), QStringLiteral("30/04/2025")) << "the due date typed emptied too";

    dialogs.expectMessage(QStringLiteral("Il CLIENTE 'NUOVO'  non esite nell'archivio contatti. Continuare lo stesso? ")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Operazione Terminata"));
    QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
    EXPECT_EQ(pagamenti("DesCliente, DataScadenzaRata, DescrizionePagamento, ImportoFattura"),
              QStringList{"NUOVO|30/04/2025|Caparra camera 12|5000"});
}

INSTANTIATE_TEST_SUITE_P(Digitazioni, scadenzeManualeTermine,
                         ::testing::Values(DigitazioneTermine{"OneLetterTakenBack", "R", ""},
                                           DigitazioneTermine{"PartOfATerm", "30-60-", "30-60"},
                                           DigitazioneTermine{"ATermNamedThenLeft", "30-60-90", "30-60-9"}),
                         [](const ::testing::TestParamInfo<DigitazioneTermine> &i) { return std::string(i.param.nome); });

} // namespace

} // namespace vm::receivables::test
