// "Arrivi e Partenze" as the operator uses it: the list and its filters, the counts of the
// reference date, and the prints.
#include "planning/forms/StoricoArriviFormsTest.h"

#include "planning/forms/F_ArriviPartenze.h"

#include "support/PdfStampe.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::planning::test {

namespace {

using vm::ui::Icon;

class F_ArriviPartenzeTest : public StoricoArriviFormsTest
{
protected:
    std::int32_t ospite(const vm::DateTime &arrivo, const vm::DateTime &partenza, int nroArrivo, const QString &nome) const
    {
        return archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", 1},
                                                                                           {"RagSociale", nome},
                                                                                           {"DataArrivo", arrivo},
                                                                                           {"DataPartenza", partenza},
                                                                                           {"Arrivato", 1},
                                                                                           {"NroArrivo", nroArrivo}});
    }
    F_ArriviPartenze &apri() { return StoricoArriviFormsTest::apri<F_ArriviPartenze>("F_ArriviPartenze"); }
    QString pdfStampato() const { return vm::test::pdfStampato(dialogs.texts()); }
};

TEST_F(F_ArriviPartenzeTest, ItOpensOnThisYearsArrivalsAndTheCountsOfToday)
{
    ospite(giorno(15, 7, 2025), giorno(18, 7, 2025), 12, QStringLiteral("Rossi Ada"));
    ospite(giorno(10, 7, 2025), giorno(12, 7, 2025), 11, QStringLiteral("Bianchi Eva"));
    ospite(giorno(20, 12, 2024), giorno(22, 12, 2024), 3, QStringLiteral("Verdi Ugo"));
    F_ArriviPartenze &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Arrivi e Partenze"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 6), QStringLiteral("Rossi Ada"));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: 2"));
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("15/07/2025"));
    EXPECT_EQ(f.ArriviDelGiorno->text(), QStringLiteral("1"));
    EXPECT_EQ(f.ArriviDelMese->text(), QStringLiteral("2"));
    EXPECT_EQ(f.PresenzeDelGiorno->text(), QStringLiteral("1"));
    EXPECT_EQ(f.PresenzeDelMese->text(), QStringLiteral("3"));
    EXPECT_FALSE(f.StampaPdf->isHidden());

    // A filter set that matches no guest: the title row alone and no total.
    f.NroArrivo->setText(QStringLiteral("99"));
    f.Command2->click();
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(f.Label10->text(), QString());
    f.Command1->click();
    EXPECT_EQ(f.NroArrivo->text(), QString());
    EXPECT_EQ(f.RigheArt->rows(), 3);

    // ">" on the last day of the year counts January.
    f.DataRiferimento->setText(QStringLiteral("31/12/2024"));
    EXPECT_EQ(f.PresenzeDelMese->text(), QStringLiteral("2"));
    f.Command8->click();
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(f.PresenzeDelMese->text(), QStringLiteral("0"));
    f.DataRiferimento->setText(QStringLiteral("non data"));
    EXPECT_EQ(f.ArriviDelMese->text(), QString());
}

TEST_F(F_ArriviPartenzeTest, TheArrivalsModuleRefusesAReferenceThatIsNoDate)
{
    F_ArriviPartenze &f = apri();
    f.DataRiferimento->clear();
    dialogs.expectMessage(QStringLiteral("Attenzione valorizzare la data di riferimento")).icon(Icon::Critical);
    f.Command3->click();
    EXPECT_EQ(f.DataRiferimento->palette().color(QPalette::Base), ui::Colours::toQColor(8421631));
    EXPECT_TRUE(f.ultimiParametri().isEmpty());
}

TEST_F(F_ArriviPartenzeTest, TheDisplayedListLinesAndThePrintsAsPdf)
{
    F_ArriviPartenze &f = apri();
    const QString regola(155, u'-');
    const QStringList vuoto = f.righeVisualizzati();
    ASSERT_EQ(vuoto.size(), 6);
    EXPECT_EQ(vuoto[0], QStringLiteral("Data di Stampa: 15/07/2025"));
    EXPECT_EQ(vuoto[1], QString());
    for (int i : {2, 4, 5})
        EXPECT_EQ(vuoto[i], regola);

    ospite(giorno(15, 7, 2025), giorno(18, 7, 2025), 12, QStringLiteral("Rossi Ada"));
    f.Command2->click();
    const QString riga = f.righeVisualizzati().at(5);
    EXPECT_TRUE(riga.startsWith(QStringLiteral("15/07/2025|18/07/2025|12     |Rossi Ada                 |"))) << riga.toStdString();

    // The counts follow the reference date: stepped forward and back, they count again.
    f.Command8->click();
    f.Command9->click();
    EXPECT_EQ(f.ArriviDelGiorno->text(), QStringLiteral("1"));

    // "Modulo Arrivi" with the totals, straight to the PDF printer.
    f.StampaArriviEPresenze->click();
    f.Picture1_Click();
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    f.Command3->click();
    EXPECT_EQ(f.ultimiParametri().at(1),
              QStringLiteral("Arrivi;N° arrivi del giorno:  1   -   N° arrivi del mese al 15/07/2025:  1;TRUE"));
    const QString modulo = vm::test::pdfText(pdfStampato()).simplified();
    EXPECT_TRUE(modulo.contains(QStringLiteral("Rossi Ada"))) << modulo.toStdString();
    EXPECT_TRUE(modulo.contains(QStringLiteral("N° arrivi del giorno: 1 - N° arrivi del mese al 15/07/2025: 1")))
        << modulo.toStdString();

    // "Visualizzati" prints the list as shown.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    f.Command5->click();
    const QString elenco = vm::test::pdfText(pdfStampato()).simplified();
    EXPECT_TRUE(elenco.contains(QStringLiteral("15/07/2025|18/07/2025|12 |Rossi Ada |"))) << elenco.toStdString();

    // The option is remembered for the next opening.
    f.Fine->click();
    EXPECT_TRUE(apri().StampaArriviEPresenze->isChecked());
}

} // namespace

} // namespace vm::planning::test
