// "Trasforma in ..." of a document another workstation changed or deleted after the form loaded
// it: nothing is written (no invoice, no mark on the note), the operator is told and offered the
// reload; after it, the invoice bills the note as stored.
#include "DocumentoConversioneFormTest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace vm::documents::test {
namespace {

const QString NotaCinque = QStringLiteral("il documento Bolla del 10/03/2025 n.ro 5");

class ConversioneCambiataAltrove : public DocumentoConversioneFormTest
{
protected:
    // The other desk's save of note 5: 4 sheets instead of 2, and 3 towels added.
    void notaCambiata() const
    {
        altraPostazione([](const vm::db::Database &altra) {
            altra.execute(QStringLiteral("UPDATE Righe SET Qta = 4, TotaleIvato = 48.8 WHERE TipoDoc = 'Bolla'"));
            aggiunge(altra, "Righe", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 5}, {"RigaDoc", 2},
                                      {"Descrizione", QStringLiteral("Asciugamani")}, {"Qta", 3}, {"PrezzoIvaInclusa", 8.0}, {"Iva", 20},
                                      {"TotaleIvato", 24.0}});
            altra.execute(QStringLiteral("UPDATE Testate SET Totale = 72.8 WHERE TipoDoc = 'Bolla'"));
        });
    }
    void notaCancellata() const
    {
        altraPostazione([](const vm::db::Database &altra) {
            altra.execute(QStringLiteral("DELETE FROM Righe WHERE TipoDoc = 'Bolla'"));
            altra.execute(QStringLiteral("DELETE FROM Testate WHERE TipoDoc = 'Bolla'"));
        });
    }
    void trasforma(DocumentoNew_E &f)
    {
        if (!f.confattin->isVisibleTo(&f))
            f.ConvertiInFattura->click();
        ASSERT_TRUE(f.confattin->isVisibleTo(&f));
        ASSERT_EQ(f.NewDocumento->currentText(), QStringLiteral("Fattura"));
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, Qt::Key_Space);
        settle();
    }
    // Nothing of the conversion stored: the note as the other desk left it, no invoice, no instalment.
    void nienteScritto(const QStringList &testate)
    {
        EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, BoFatturata FROM Testate")), testate);
        EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Righe WHERE TipoDoc <> 'Bolla'")), QStringList{"0"});
        EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Pagamenti")), QStringList{"0"});
    }
};

struct CasoNota {
    const char *nome;
    bool cancellata;
    bool ricarica;
};

class NotaCambiataAltrove : public ConversioneCambiataAltrove, public ::testing::WithParamInterface<CasoNota>
{
};

TEST_P(NotaCambiataAltrove, NothingIsConvertedAndTheReloadIsOffered)
{
    const CasoNota &caso = GetParam();
    DocumentoNew_E &f = bolla();
    f.ConvertiInFattura->click();
    const QStringList mostrate = corpo(f);
    ASSERT_EQ(mostrate, QStringList{"Lenzuola|2,00"});
    if (caso.cancellata)
        notaCancellata();
    else
        notaCambiata();
    rifiuto(NotaCinque, caso.cancellata, QStringLiteral("trasformarlo"), caso.ricarica);
    trasforma(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    nienteScritto(caso.cancellata ? QStringList{} : QStringList{"Bolla|5|NULL"});
    EXPECT_EQ(forms.find<shared::MessaggioBox>(), nullptr) << "no success told";
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Bolla")) << "the note stays on screen";
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("5"));
    EXPECT_FALSE(f.hasUnsavedChanges());
    if (!caso.ricarica) {
        EXPECT_EQ(corpo(f), mostrate) << "as loaded, for the operator to reload";
        EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSSI MARIO"));
        return;
    }
    if (caso.cancellata) {
        EXPECT_TRUE(corpo(f).isEmpty());
        EXPECT_TRUE(f.RagSociale->currentText().isEmpty());
        return;
    }
    // Reloaded, the note converts as stored: 4 × 12,20 = 48,80 and 3 × 8,00 = 24,00, 72,80 in all.
    EXPECT_EQ(corpo(f), (QStringList{"Lenzuola|4,00", "Asciugamani|3,00"}));
    trasforma(f);
    notificato();
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, BoFatturata, RifTipoDoc, RifNroDoc, Totale FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Bolla|5|si|NULL|NULL|7280", "Fattura|1|NULL|D.D.T.|5|7280"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione, Qta, PrezzoIvaInclusa, TotaleIvato FROM Righe WHERE TipoDoc = 'Fattura' ORDER BY RigaDoc")),
              (QStringList{"Lenzuola|400|1220|4880", "Asciugamani|300|800|2400"}));
    // A delivery note has no instalments: the invoice's own are all that is owed.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, TipoDoc, NroDoc, ImportoFattura, ImportoSaldo, Saldato FROM Pagamenti")),
              QStringList{"DocumentoNew|Fattura|1|7280|0|Credito"});
}

const CasoNota CasiNota[] = {
    {"ModificataSenzaRicaricare", false, false},
    {"ModificataRicaricata", false, true},
    {"CancellataSenzaRicaricare", true, false},
    {"CancellataRicaricata", true, true},
};

INSTANTIATE_TEST_SUITE_P(Casi, NotaCambiataAltrove, ::testing::ValuesIn(CasiNota),
                         [](const ::testing::TestParamInfo<CasoNota> &caso) { return std::string(caso.param.nome); });

// The note has typing of its own when the other desk changes it: the Part's question comes first.
// "No" converts the typing, and the note as loaded is compared; "Sì" saves it first, which asks
// about the other desk's change itself.
struct CasoDigitata {
    const char *nome;
    vm::ui::Answer registrare;  // to "Registrare il Documento prima di procedere?"
    bool sovrascrivi;           // "Sì": to the save's own question
    bool ricarica;
};

class NotaDigitataCambiataAltrove : public ConversioneCambiataAltrove, public ::testing::WithParamInterface<CasoDigitata>
{
};

TEST_P(NotaDigitataCambiataAltrove, TheConversionBillsOnlyWhatIsStored)
{
    const CasoDigitata &caso = GetParam();
    DocumentoNew_E &f = bolla();
    f.ConvertiInFattura->click();
    f.RagSociale->setEditText(QStringLiteral("ROSSI MARIO SRL"));
    ASSERT_TRUE(f.hasUnsavedChanges());
    notaCambiata();
    dialogs.expectMessage(QStringLiteral("Il documento corrente non è stato ancora salvato\rRegistrare il Documento prima di procedere?"))
        .buttons(vm::ui::Buttons::YesNoCancel)
        .answer(caso.registrare);
    const bool converte = caso.registrare == vm::ui::Answer::Yes && caso.sovrascrivi;
    if (caso.registrare == vm::ui::Answer::No) {
        rifiuto(NotaCinque, false, QStringLiteral("trasformarlo"), caso.ricarica);
    } else {
        dialogs.expectMessage(QStringLiteral("Attenzione, ") + NotaCinque
                              + QStringLiteral(" è stato modificato da un'altra postazione dopo la sua apertura. Sovrascriverlo con i dati mostrati?"))
            .answer(caso.sovrascrivi ? vm::ui::Answer::Yes : vm::ui::Answer::No);
        if (!caso.sovrascrivi)
            dialogs.expectMessage(QStringLiteral("Ricaricare ") + NotaCinque + QStringLiteral(" dall'archivio?"))
                .answer(caso.ricarica ? vm::ui::Answer::Yes : vm::ui::Answer::No);
    }
    trasforma(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    if (converte) {
        // The note saved as shown, then converted as stored: the invoice's lines are the note's.
        notificato();
        EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, RagSociale, BoFatturata FROM Testate ORDER BY TipoDoc")),
                  (QStringList{"Bolla|ROSSI MARIO SRL|si", "Fattura|ROSSI MARIO SRL|NULL"}));
        const QString linee = QStringLiteral("SELECT Descrizione, Qta, TotaleIvato FROM Righe WHERE TipoDoc = ? ORDER BY RigaDoc");
        EXPECT_EQ(righe(linee, {QStringLiteral("Fattura")}), righe(linee, {QStringLiteral("Bolla")}));
        EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura"));
        return;
    }
    nienteScritto({QStringLiteral("Bolla|5|NULL")});
    EXPECT_EQ(righe(QStringLiteral("SELECT RagSociale FROM Testate")), QStringList{"ROSSI MARIO"});
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Bolla"));
    if (caso.ricarica) {
        EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSSI MARIO"));
        EXPECT_EQ(corpo(f), (QStringList{"Lenzuola|4,00", "Asciugamani|3,00"}));
        EXPECT_FALSE(f.hasUnsavedChanges());
    } else {
        EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSSI MARIO SRL")) << "the typing stays";
        EXPECT_TRUE(f.hasUnsavedChanges());
        chiudiSenzaSalvare(f);
    }
}

const CasoDigitata CasiDigitata[] = {
    {"NonRegistrataSenzaRicaricare", vm::ui::Answer::No, false, false},
    {"NonRegistrataRicaricata", vm::ui::Answer::No, false, true},
    {"RegistrataSovrascrivendo", vm::ui::Answer::Yes, true, false},
    {"RegistrazioneRifiutataSenzaRicaricare", vm::ui::Answer::Yes, false, false},
    {"RegistrazioneRifiutataRicaricata", vm::ui::Answer::Yes, false, true},
};

INSTANTIATE_TEST_SUITE_P(Casi, NotaDigitataCambiataAltrove, ::testing::ValuesIn(CasiDigitata),
                         [](const ::testing::TestParamInfo<CasoDigitata> &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::documents::test
