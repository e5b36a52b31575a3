#include "statistics/forms/ScadenzePerCliente.h"

#include "StatisticsFormsTestSupport.h"

#include "core/FixedClock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vm::statistics::test {
namespace {

class FinestraTotaliCliente : public StatisticsFormsTest
{
protected:
    void SetUp() override
    {
        StatisticsFormsTest::SetUp();
        archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
        db::Transaction insieme(archivio.db());
        archivio.documento(QStringLiteral("Fattura"), giorno(20, 3, 2025), 4, QStringLiteral("ROSSI"), 1000, 1220);
        archivio.documento(QStringLiteral("Fattura"), giorno(10, 1, 2025), 1, QStringLiteral("ROSSI"), 600.5, 732.61);
        archivio.documento(QStringLiteral("Ricevuta Fiscale"), giorno(5, 2, 2025), 3, QStringLiteral("ROSSI"), 100, 110);
        archivio.documento(QStringLiteral("Nota Credito"), giorno(6, 2, 2025), 1, QStringLiteral("ROSSI"), 700, 854);
        archivio.documento(QStringLiteral("Fattura"), giorno(4, 2, 2025), 2, QStringLiteral("BIANCHI"), 1500, 1830);
        archivio.documento(QStringLiteral("Fattura"), giorno(31, 12, 2024), 9, QStringLiteral("VERDI"), 300, 366);
        insieme.commit();
    }

    ScadenzePerCliente &apri()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("ScadenzePerCliente")));
        ScadenzePerCliente *f = forms.find<ScadenzePerCliente>();
        EXPECT_NE(f, nullptr);
        QCoreApplication::processEvents();
        return *f;
    }
    static QStringList righe(const ScadenzePerCliente &f)
    {
        QStringList out;
        for (int r = 1; r < f.RigheArt->rows(); ++r) {
            QStringList celle;
            for (int c = 0; c < f.RigheArt->cols(); ++c)
                celle << f.RigheArt->textMatrix(r, c);
            while (!celle.isEmpty() && celle.last().isEmpty())
                celle.removeLast();
            out << celle.join(u'|');
        }
        return out;
    }
    // The operator types into a box, key by key, and leaves it.
    static void digita(QLineEdit *casella, const QString &testo)
    {
        casella->setFocus();
        casella->clear();
        QTest::keyClicks(casella, testo);
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(casella, &uscita);
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 5, 20, 9, 0)};
};

TEST_F(FinestraTotaliCliente, ItOpensOnTheYearsInvoicesAndReceiptsByCustomer)
{
    ScadenzePerCliente &f = apri();
    EXPECT_EQ(f.windowTitle(), u"Totali Cliente");
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"2025");
    EXPECT_EQ(f.AnnoRiferimento->count(), 23);
    EXPECT_EQ(f.AnnoRiferimento->itemText(0), u"2003");
    EXPECT_EQ(f.daDataDoc->text(), u"01/01/2025");
    EXPECT_EQ(f.aDataDoc->text(), u"31/12/2025");
    EXPECT_TRUE(f.OTutti->isChecked());
    EXPECT_TRUE(f.OrdinaPerCliente->isChecked());
    EXPECT_EQ(f.ImportoMinimo->text(), u"");
    EXPECT_EQ(f.Label32->text(), u"Elenco Fatture / Ricevute Fiscali");
    EXPECT_EQ(f.RigheArt->cols(), 6);
    EXPECT_EQ(f.RigheArt->textMatrix(0, 3), u"Tot.Imp.");
    // Credit notes change no sum.
    EXPECT_EQ(righe(f), (QStringList{"BIANCHI|IT BIANCHI||1500,00|330,00|1830,00", "ROSSI|IT ROSSI||1700,50|362,11|2062,61"}));

    f.OFatture->click();
    EXPECT_EQ(f.Label32->text(), u"Elenco Fatture");
    EXPECT_EQ(righe(f).last(), u"ROSSI|IT ROSSI||1600,50|352,11|1952,61");
    f.OrdinaPerTotale->click();
    EXPECT_TRUE(righe(f).first().startsWith(QStringLiteral("ROSSI")));
}

TEST_F(FinestraTotaliCliente, AMinimumTypedWithAThousandsPointKeepsTheCustomersThatReachItAndIsRemembered)
{
    ScadenzePerCliente &f = apri();
    digita(f.ImportoMinimo, QStringLiteral("1.700,50"));
    EXPECT_EQ(righe(f), QStringList{"ROSSI|IT ROSSI||1700,50|362,11|2062,61"});
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_TotaliCliente_ImportoMinimo")), u"1700,5");
    forms.unload<ScadenzePerCliente>();
    ScadenzePerCliente &g = apri();
    EXPECT_EQ(g.ImportoMinimo->text(), u"1700,5");
    EXPECT_EQ(righe(g).size(), 1);
}

TEST_F(FinestraTotaliCliente, TheDetailsShowEachCustomersDocumentsOldestFirstUntilTheNextRefresh)
{
    ScadenzePerCliente &f = apri();
    f.MostraDettagli->click();
    EXPECT_EQ(f.RigheArt->cols(), 12);
    EXPECT_EQ(f.MostraDettagli->text(), u"Nascondi Dettagli");
    EXPECT_EQ(righe(f), (QStringList{"BIANCHI|IT BIANCHI||1500,00|330,00|1830,00", "||||||Fattura|04/02/2025|2|1.500,00|330,00|1.830,00",
                                     "ROSSI|IT ROSSI||1700,50|362,11|2062,61", "||||||Fattura|10/01/2025|1|600,50|132,11|732,61",
                                     "||||||Ricevuta Fiscale|05/02/2025|3|100,00|10,00|110,00",
                                     "||||||Fattura|20/03/2025|4|1.000,00|220,00|1.220,00"}));
    EXPECT_EQ(f.RigheArt->cellBackColor(3, 0), ScadenzePerCliente::Lilla);
    EXPECT_TRUE(f.RigheArt->cellFontBold(3, 11));
    EXPECT_EQ(f.RigheArt->textMatrix(0, 10), u"Iva");
    QCoreApplication::processEvents();
    screenshot(f, QStringLiteral("ScadenzePerCliente.png"));

    f.MostraDettagli->click();
    EXPECT_EQ(f.RigheArt->cols(), 6);
    EXPECT_EQ(f.MostraDettagli->text(), u"Mostra Dettagli");

    // On an empty list: 12 columns all the same.
    scegli(*f.AnnoRiferimento, QStringLiteral("2010"));
    f.MostraDettagli->click();
    EXPECT_EQ(f.RigheArt->cols(), 12);
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(f.MostraDettagli->text(), u"Nascondi Dettagli");
}

TEST_F(FinestraTotaliCliente, ThePrintCarriesTheListTheYearOrThePeriodAndTheMinimum)
{
    ScadenzePerCliente &f = apri();
    const db::Database postazione = archivio.db(); // this workstation's rows of Stampa2 stay to be read
    f.MostraDettagli->click();
    f.Picture1->setFocus();
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    vm::test::pdfPicture(vm::test::pdfStampato(dialogs.texts()), QStringLiteral("TotaliCliente"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Anno di riferimento: 2025"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Elenco Fatture / Ricevute Fiscali"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Ricevuta Fiscale"))) << testo.toStdString();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Des1, Des4, G01A, G01P, Des5, Des6, Des7, Des8, G02A, G02P FROM Stampa2 ORDER BY Indice")),
              (QStringList{"BIANCHI|1500,00|330,00|1830,00||||||", "||||Fattura|04/02/2025|2|1.500,00|330,00|1.830,00",
                           "ROSSI|1700,50|362,11|2062,61||||||", "||||Fattura|10/01/2025|1|600,50|132,11|732,61",
                           "||||Ricevuta Fiscale|05/02/2025|3|100,00|10,00|110,00",
                           "||||Fattura|20/03/2025|4|1.000,00|220,00|1.220,00"}));

    // Another period, and a minimum.
    digita(f.daDataDoc, QStringLiteral("01/02/2025"));
    EXPECT_EQ(f.AnnoRiferimento->currentText(), u"");
    digita(f.ImportoMinimo, QStringLiteral("1000"));
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    EXPECT_TRUE(testo.simplified().contains(
        QStringLiteral("Periodo di riferimento dal: 01/02/2025 al: 31/12/2025 - ( Imponibile minimo selezionato euro : 1.000,00 )")))
        << testo.toStdString();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Des1 FROM Stampa2 ORDER BY Indice")), (QStringList{"BIANCHI", "ROSSI"}));
}

TEST_F(FinestraTotaliCliente, APrintWhoseRowsCannotBeWrittenPrintsNothingAndSaysSo)
{
    archivio.db().execute(QStringLiteral("DROP TABLE Stampa2"));
    ScadenzePerCliente &f = apri();
    f.Picture1->setFocus();
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita."));
    f.Stampa->click();
    EXPECT_TRUE(QDir(pdfDir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FinestraTotaliCliente, InMultiCompanyModeTheCompanysDocumentsAndLetterhead)
{
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("A1");
    if (archivio.db().execute(QStringLiteral("UPDATE Configurazioni SET RagSociale = ?"), {QStringLiteral("Hotel Installazione")}) == 0)
        archivio.db().execute(QStringLiteral("INSERT INTO Configurazioni (RagSociale) VALUES (?)"), {QStringLiteral("Hotel Installazione")});
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("A1")},
                                                                  {"Attivo", true},
                                                                  {"RagSociale", QStringLiteral("Albergo Uno")},
                                                                  {"VisualizzaIntestazione", 1}});
    archivio.db().execute(QStringLiteral("UPDATE Testate SET CodiceAzienda = ? WHERE RagSociale = ?"),
                          {QStringLiteral("A1"), QStringLiteral("BIANCHI")});
    ScadenzePerCliente &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(f.CodiceAzienda->currentText(), u"A1");
    EXPECT_EQ(righe(f), QStringList{"BIANCHI|IT BIANCHI||1500,00|330,00|1830,00"});
    f.AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    EXPECT_TRUE(testo.contains(QStringLiteral("Albergo Uno"))) << testo.toStdString();
    EXPECT_EQ(archivio.db().scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(), u"Hotel Installazione");
    f.CAzienda->click();
    EXPECT_EQ(righe(f).size(), 2);
}

} // namespace
} // namespace vm::statistics::test
