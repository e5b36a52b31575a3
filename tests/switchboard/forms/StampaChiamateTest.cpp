/*
 * Checks the printed call list at three points: the lines a print leaves in the Stampa table, the
 * text of the PDF it produces, and the lines StampaChiamate::righe builds when called directly.
 * The first test drives the window from its filters to the print and compares line by line,
 * relying on the fixture's clock standing at 18/12/2026. The second prints nothing: it passes the
 * window's grid, then hand-made cells with their widths.
 */
#include "switchboard/forms/SwitchboardFormTest.h"

#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"
#include "switchboard/forms/StampaChiamate.h"

#include "support/PdfStampe.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;

namespace {

class StampaChiamateTest : public test::SwitchboardFormTest
{
protected:
    // Indice order is the order of the printed lines, so a position in the result is a line number
    // of the printout.
    QStringList righeStampa() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione FROM Stampa ORDER BY Indice"));
    }
    F_ImportazioneCentralinoTelefonico &apri()
    {
        F_ImportazioneCentralinoTelefonico &f = forms.show<F_ImportazioneCentralinoTelefonico>();
        settle();
        return f;
    }
};

const QString kRegola(147, u'-');

TEST_F(StampaChiamateTest, TheListIsPrintedInFixedColumnsUnderItsFilters)
{
    const std::int32_t chiamata = archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(9, 5), 0.3,
                                                    QStringLiteral("Addebitato"));
    // The number has 24 characters and its column 22, so the print drops the leading "+3": a
    // right-aligned cell too long keeps its end.
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiCentralino SET NumeroTelefono = ?, AddebitatoA = ? WHERE Indice = ?"),
                          {QStringLiteral("+39 0055 123456789012345"), QStringLiteral("Prenotazione N° 12 del: 01/12/2026"), chiamata});
    F_ImportazioneCentralinoTelefonico &f = apri();
    f.NroCamera->setText(QStringLiteral("10"));
    f.Dal->setText(QStringLiteral("15/12/2026"));
    f.Command8->click();
    ASSERT_FALSE(f.StampaPdf->isHidden()) << "the PDF printer is always there";
    f.Picture1->click();
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command1->click();

    const QStringList righe = righeStampa();
    // Seven lines of heading (date, room, period, blank, rule, titles, rule), one call, then a
    // closing rule and a blank line.
    ASSERT_EQ(righe.size(), 10);
    EXPECT_EQ(righe[0], QStringLiteral("Data di Stampa: 18/12/2026"));
    EXPECT_EQ(righe[1], QStringLiteral("N° Camera: 10"));
    // One date is enough for the period line; the empty end date leaves nothing after "al: ".
    EXPECT_EQ(righe[2], QStringLiteral("Traffico telefonico dal: 15/12/2026 al: "));
    EXPECT_EQ(righe[3], QString());
    EXPECT_EQ(righe[4], kRegola);
    EXPECT_EQ(righe[5], QStringLiteral("N° Cam.|Linea|           N° Telefono|       Data|Ora        |Durata     |Scatti|  Importo|"
                                       "                          Addebitato a:|          Stato|"));
    EXPECT_EQ(righe[6], kRegola);
    EXPECT_EQ(righe[7], QStringLiteral("     10|   01|9 0055 123456789012345| 16/12/2026|09:05:00   |00:02:00   |     3|     0,30|"
                                       "     Prenotazione N° 12 del: 01/12/2026|     Addebitato|"));
    // Ten columns take 136 characters and each adds one bar, hence 146 for titles and call alike;
    // the rule is one dash longer.
    for (int i : {5, 7})
        EXPECT_EQ(righe[i].size(), 146) << i;
    EXPECT_EQ(righe[8], kRegola);
    EXPECT_EQ(righe[9], QString());

    ASSERT_TRUE(f.ultimaStampa().has_value());
    const QString pdf = f.ultimaStampa()->pdfPath;
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    const QString testo = vm::test::pdfText(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Traffico telefonico dal: 15/12/2026"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("9 0055 123456789012345"))) << testo.toStdString();
}

TEST_F(StampaChiamateTest, AnEmptyListPrintsItsHeadingsAndTitles)
{
    F_ImportazioneCentralinoTelefonico &f = apri();
    f.Al->setText(QStringLiteral("non una data"));
    // Command8 is not clicked, so the grid holds its titles and no calls; an end date that is not
    // a date counts as none.
    const QStringList righe = StampaChiamate::righe(*f.RigheArt, DateTime::fromDate(2026, 12, 18), QString(), QString(), f.Al->text());
    ASSERT_EQ(righe.size(), 7);
    EXPECT_EQ(righe[0], QStringLiteral("Data di Stampa: 18/12/2026"));
    EXPECT_EQ(righe[1], QString()) << "no room and no date: no room line and no period line";
    EXPECT_EQ(righe[2], kRegola);
    EXPECT_TRUE(righe[3].startsWith(QStringLiteral("N° Cam.|")));
    EXPECT_EQ(righe[4], kRegola);
    EXPECT_EQ(righe[5], kRegola);
    EXPECT_EQ(righe[6], QString());

    // A column hidden is left out of every line; a left-aligned cell too long keeps its start.
    const QList<QStringList> celle{{"Indice", "N° Cam.", "", "", "", "", "Ora", "Durata"}, {"1", "10", "", "", "", "", "09:05:00", "00:02:00 e oltre"}};
    // Two of the eight widths are not zero. The 1200 column holds 11 characters, so "00:02:00 e
    // oltre" ends after "00:02:00 e ".
    const QStringList poche = StampaChiamate::righe(celle, {0, 800, 0, 0, 0, 0, 0, 1200}, DateTime::fromDate(2026, 12, 18), QString(),
                                                    QString(), QString());
    EXPECT_EQ(poche[3], QStringLiteral("N° Cam.|Durata     |"));
    EXPECT_EQ(poche[5], QStringLiteral("     10|00:02:00 e |"));
}

} // namespace
