/*
 * Prints the monthly ISTAT report and lists the progressive numbers with several companies
 * configured, checking that the chosen company decides the letterhead, the guests counted and the
 * numbers shown. SetUp stores an installation name and three companies, and the form opens on
 * company A. The tests then clear or change the company through the form's own controls; clearing
 * it widens the list of numbers but blocks both prints.
 */
#include "authorities/forms/F_StampaIstat.h"

#include "StampeAutoritaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <QTest>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Icon;

namespace {

class StampaIstatMese : public test::StampeAutoritaTest
{
protected:
    void SetUp() override
    {
        StampeAutoritaTest::SetUp();
        multiAzienda = true;
        aziendaSelezionata = QStringLiteral("A");
        {
            vm::db::Recordset rs = archivio.db().openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
            // Edits the row if the table has one and adds it otherwise, so Configurazioni ends
            // with the single name that a test reads back.
            rs.eof() ? rs.addNew() : rs.edit();
            rs.setValue(QStringLiteral("RagSociale"), QStringLiteral("Albergo Installazione"));
            rs.setValue(QStringLiteral("VisualizzaIntestazione"), true);
            rs.update();
        }
        azienda(QStringLiteral("A"), QStringLiteral("Hotel Azzurro"), true);
        // B is inactive, so the combo offers A and C.
        azienda(QStringLiteral("B"), QStringLiteral("Hotel Bianco"), false);
        azienda(QStringLiteral("C"), QStringLiteral("Hotel Corallo"), true);
    }

    void azienda(const QString &codice, const QString &ragSociale, bool attivo) const
    {
        archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"),
                      {{"CodiceAzienda", codice}, {"RagSociale", ragSociale}, {"Attivo", attivo}, {"VisualizzaIntestazione", true}});
    }
};

TEST_F(StampaIstatMese, TheMonthPrintsForTheCompanyOnItsLetterhead)
{
    // The two guests belong to different companies. The page is for A, so "Germania" and "Esteri"
    // must be missing from it.
    archivio.ospite("ITALIA", giorno(1, 7, 2025), giorno(3, 7, 2025), {{"Provincia", QStringLiteral("RM")}, {"CodiceAzienda", QStringLiteral("A")}});
    archivio.ospite("Germania", giorno(10, 7, 2025), giorno(12, 7, 2025), {{"CodiceAzienda", QStringLiteral("B")}});
    F_StampaIstat &f = forms.show<F_StampaIstat>();
    ASSERT_TRUE(f.FMultiAzienda->isVisibleTo(&f));
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("A"));
    EXPECT_EQ(f.CodiceAzienda->count(), 2); // the active companies

    f.AbilitaStampaPdfMese->click();
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.StampaMese->click();
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaMeseISTAT.rpt"));
    EXPECT_EQ(f.StampaGen.ParameterFields, (QStringList{"Anno;2025;TRUE", "Mese;Luglio;TRUE", "", "", "", "", "", "", "", ""}));
    const QString pdf = pdfText(pdfStampato());
    for (const char *testo : {"Hotel Azzurro", "Luglio 2025", "RM", "Italiani", "Totale"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(testo))) << testo << "\n" << pdf.toStdString();
    for (const char *testo : {"Albergo Installazione", "Germania", "Esteri"})
        EXPECT_FALSE(pdf.contains(QString::fromUtf8(testo))) << testo;
    // The page carries company A's name while the stored installation name stays as SetUp wrote
    // it, so printing must not leave it swapped.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM Configurazioni")), QStringList{"Albergo Installazione"});
    EXPECT_TRUE(f.StampaMese->isEnabled());
    EXPECT_TRUE(f.Attendere->isHidden());

    // Without a company nothing is prepared.
    f.CAzienda->click();
    EXPECT_EQ(f.CodiceAzienda->currentText(), QString());
    // Emptied because the first print left its report name here, which would hide whether this
    // click prepared anything.
    f.StampaGen.ReportFileName.clear();
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Selezionare Azienda")).icon(Icon::Information);
    f.StampaMese->click();
    EXPECT_TRUE(f.StampaGen.ReportFileName.isEmpty());
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Selezionare Azienda")).icon(Icon::Information);
    f.Command1->click();
    EXPECT_EQ(f.focusWidget(), f.CodiceAzienda);
}

TEST_F(StampaIstatMese, TheNumbersFollowTheChosenCompany)
{
    // A has number 4 and C has 8. With A chosen the form offers 4 + 1 = 5, not 9: another
    // company's numbers do not push the count on.
    archivio.riga(QStringLiteral("TabellaNumerazioneIstat"), {{"Numero", QStringLiteral("4")}, {"Data", giorno(1, 7, 2025)}, {"CodiceAzienda", QStringLiteral("A")}});
    archivio.riga(QStringLiteral("TabellaNumerazioneIstat"), {{"Numero", QStringLiteral("8")}, {"Data", giorno(2, 7, 2025)}, {"CodiceAzienda", QStringLiteral("C")}});
    F_StampaIstat &f = forms.show<F_StampaIstat>();
    EXPECT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("5"));
    f.CAzienda->click();
    EXPECT_EQ(f.RigheArt->rows(), 3); // every company's numbers
    // The company picked from the combo's list.
    f.CodiceAzienda->setFocus();
    f.CodiceAzienda->showPopup();
    // The list holds A and C, so one step down reaches C, and Return confirms it as a user would.
    QTest::keyClick(f.CodiceAzienda->view(), Qt::Key_Down);
    QTest::keyClick(f.CodiceAzienda->view(), Qt::Key_Return);
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("C"));
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 2), QStringLiteral("8"));
}

} // namespace
