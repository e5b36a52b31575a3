// "Stampa" of an invoice another workstation saved again after this form loaded it: every part of
// the print is of one reading of what is stored, and a document changed since its load is not
// printed: the operator is told and offered the reload, then prints what is stored.
#include "DocumentoConversioneFormTest.h"

#include "support/PdfStampe.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace vm::documents::test {
namespace {

const QString FatturaDodici = QStringLiteral("il documento Fattura del 31/12/2024 n.ro 12");

enum class DaAltrove { Niente, Modifica, Cancella };

class StampaDopoAltraPostazione : public DocumentoConversioneFormTest
{
protected:
    StampaDopoAltraPostazione() { stato().fattura.AliquoteIva = {0, 22, 10, 4, 0, 0, 0, 0, 0}; }

    // Invoice `numero` of 31/12/2024 as the booking hands it over, saved at once: 3 nights of a
    // double room at 100,04 (22 %), 6 breakfasts at `colazione` (10 %).
    DocumentoNew_E &fattura(int numero, double colazione)
    {
        const QString tipo = QStringLiteral("Fattura");
        archivio.add("Testate", {{"TipoDoc", tipo}, {"DataDoc", giorno("31/12/2024")}, {"NroDoc", numero}, {"RagSociale", QStringLiteral("Rossi Mario")}});
        int r = 0;
        for (const auto &[descrizione, qta, prezzo, iva] :
             {std::tuple{"Camera doppia", 3, 100.04, 22}, std::tuple{"Prima colazione", 6, colazione, 10}})
            archivio.add("Righe", {{"TipoDoc", tipo}, {"DataDoc", giorno("31/12/2024")}, {"NroDoc", numero}, {"RigaDoc", ++r},
                                   {"Descrizione", QString::fromUtf8(descrizione)}, {"Qta", qta}, {"PrezzoIvaInclusa", prezzo}, {"Iva", iva}});
        return consegnato(tipo, QStringLiteral("31/12/2024"), QString::number(numero), true);
    }
    // The other desk's save of invoice 12 with the breakfast at 10,00: 6 × 10,00 = 60,00, of which
    // 60 / 1,10 = 54,55 taxable and 5,45 VAT; taxable in all 246,00 + 54,55 = 300,55, total
    // 300,12 + 60,00 = 360,12.
    void colazioneADieci() const
    {
        altraPostazione([](const vm::db::Database &altra) {
            altra.execute(QStringLiteral("UPDATE Righe SET PrezzoIvaInclusa = 10, Prezzo = ?, Totale = ?, TotaleIvato = 60 "
                                         "WHERE Descrizione = 'Prima colazione'"),
                          {10 / 1.1, 60 / 1.1});
            altra.execute(QStringLiteral("UPDATE Testate SET Imp2 = 54.55, Iva2 = 5.45, Imponibile = 300.55, Totale = 360.12"));
        });
    }
    void cancellata() const
    {
        altraPostazione([](const vm::db::Database &altra) {
            altra.execute(QStringLiteral("DELETE FROM Righe"));
            altra.execute(QStringLiteral("DELETE FROM Testate"));
        });
    }
    void stampa(DocumentoNew_E &f)
    {
        f.Anteprima->setFocus();
        QTest::keyClick(f.Anteprima, Qt::Key_Space);
        settle();
    }
    QStringList pdf() const { return QDir(archivio.dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // The PDF printed: its text holds each pattern of `attesi` and none of `esclusi`.
    void stampato(const QStringList &attesi, const QStringList &esclusi = {})
    {
        const QString file = vm::test::pdfStampato(dialogs.texts());
        ASSERT_FALSE(file.isEmpty());
        const QString testo = vm::test::pdfText(file);
        for (const QString &regola : attesi)
            EXPECT_TRUE(testo.contains(QRegularExpression(regola))) << regola.toStdString() << "\n" << testo.toStdString();
        for (const QString &regola : esclusi)
            EXPECT_FALSE(testo.contains(QRegularExpression(regola))) << regola.toStdString() << "\n" << testo.toStdString();
    }
};

struct CasoStampa {
    const char *nome;
    DaAltrove altrove;
    bool ricarica;
};

class StampaCambiataAltrove : public StampaDopoAltraPostazione, public ::testing::WithParamInterface<CasoStampa>
{
};

TEST_P(StampaCambiataAltrove, ThePrintIsOfOneReadingOfWhatIsStored)
{
    const CasoStampa &caso = GetParam();
    DocumentoNew_E &f = fattura(12, 8.0);
    // As the form stored it: 6 × 8,00 = 48,00, 43,64 taxable and 4,36 VAT; total 348,12.
    ASSERT_EQ(righe(QStringLiteral("SELECT Imp1, Iva1, Imp2, Iva2, Imponibile, Totale FROM Testate")),
              QStringList{"24600|5412|4364|436|28964|34812"});
    ASSERT_EQ(f.txtTotale->text(), QStringLiteral("348,12"));
    f.ModuloPreimpostato->click();
    f.AbilitaStampaPdf->setChecked(true);
    if (caso.altrove == DaAltrove::Niente) {
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
        stampa(f);
        stampato({QStringLiteral("Prima colazione\\s+6,00\\s+8,00\\s+10,00\\s+48,00"), QStringLiteral("Imp\\.10%:\\s+43,64\\s+Iva 10%:\\s+4,36"),
                  QStringLiteral("Imp\\.22%:\\s+246,00\\s+Iva 22%:\\s+54,12"), QStringLiteral("Totale imponibile\\s+289,64"),
                  QStringLiteral("TOTALE\\s+€ 348,12")});
        return;
    }
    if (caso.altrove == DaAltrove::Modifica)
        colazioneADieci();
    else
        cancellata();
    rifiuto(FatturaDodici, caso.altrove == DaAltrove::Cancella, QStringLiteral("stamparlo"), caso.ricarica);
    stampa(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(pdf().isEmpty()) << "nothing printed";
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("12"));
    if (!caso.ricarica) {
        EXPECT_EQ(f.txtTotale->text(), QStringLiteral("348,12")) << "as loaded, for the operator to reload";
        return;
    }
    if (caso.altrove == DaAltrove::Cancella) {
        EXPECT_TRUE(corpo(f).isEmpty());
        return;
    }
    // Reloaded, the print is the stored invoice whole: its VAT summary beside its own lines.
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("360,12"));
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    stampa(f);
    ASSERT_EQ(pdf().size(), 1);
    stampato({QStringLiteral("Camera doppia\\s+3,00\\s+100,04\\s+22,00\\s+300,12"), QStringLiteral("Prima colazione\\s+6,00\\s+10,00\\s+10,00\\s+60,00"),
              QStringLiteral("Imp\\.22%:\\s+246,00\\s+Iva 22%:\\s+54,12"), QStringLiteral("Imp\\.10%:\\s+54,55\\s+Iva 10%:\\s+5,45"),
              QStringLiteral("Totale imponibile\\s+300,55"), QStringLiteral("TOTALE\\s+€ 360,12")},
             {QStringLiteral("43,64"), QStringLiteral("4,36")});
}

const CasoStampa CasiStampa[] = {
    {"Invariata", DaAltrove::Niente, false},
    {"ModificataSenzaRicaricare", DaAltrove::Modifica, false},
    {"ModificataRicaricata", DaAltrove::Modifica, true},
    {"CancellataSenzaRicaricare", DaAltrove::Cancella, false},
    {"CancellataRicaricata", DaAltrove::Cancella, true},
};

INSTANTIATE_TEST_SUITE_P(Casi, StampaCambiataAltrove, ::testing::ValuesIn(CasiStampa),
                         [](const ::testing::TestParamInfo<CasoStampa> &caso) { return std::string(caso.param.nome); });

// The number of another invoice typed into the box and not loaded: the print is of that invoice,
// lines and summary alike, and the form shows it; never its lines beside the shown one's summary.
TEST_F(StampaDopoAltraPostazione, AKeyTypedAndNotLoadedIsLoadedBeforeItIsPrinted)
{
    fattura(13, 10.0);
    DocumentoNew_E &f = fattura(12, 8.0);
    ASSERT_EQ(f.txtTotale->text(), QStringLiteral("348,12"));
    scrivi(f.NroDoc, QStringLiteral("13"));
    ASSERT_FALSE(f.hasUnsavedChanges());
    f.ModuloPreimpostato->click();
    f.AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    stampa(f);
    stampato({QStringLiteral("Fattura N\\.ro 13/2024 del 31/12/2024"), QStringLiteral("Prima colazione\\s+6,00\\s+10,00\\s+10,00\\s+60,00"),
              QStringLiteral("Imp\\.10%:\\s+54,55\\s+Iva 10%:\\s+5,45"), QStringLiteral("TOTALE\\s+€ 360,12")},
             {QStringLiteral("43,64"), QStringLiteral("4,36")});
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("360,12")) << "the form shows what was printed";
}

} // namespace
} // namespace vm::documents::test
