/*
 * Checks the printing of the booking statistics at three levels: the fixed-width text lines made
 * from a table, the PDF that the window's print button produces, and the chart drawn by itself on
 * a PDF page. The line tests are plain calls with a table and its column widths. The window tests
 * seed an archive, open the form with PDF printing ticked, press the button and read the text back
 * from the file named in the message shown, so the expected message has to be queued before the
 * click.
 */
#include "statistics/forms/StampaStatistiche.h"

#include "StatisticsFormsTestSupport.h"

#include "statistics/forms/F_Statistiche.h"
#include "statistics/forms/GraficoStatistiche.h"

#include "core/FixedClock.h"
#include "core/ItalianFormat.h"
#include "reports/PrintTarget.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace vm::statistics::test {
namespace {

// Builds four rows: the titles, one month, a separator row whose month cell is empty, and the
// totals. Each year appends one cell to all four rows, counting down from 2024, so five years give
// the titles Mese, 2024, 2023, 2022, 2021 and 2020.
QList<QStringList> tabella(int anni)
{
    QList<QStringList> righe{{QStringLiteral("Mese")}, {QStringLiteral("Gennaio")}, {QString()}, {QStringLiteral("Totali")}};
    for (int a = 0; a < anni; ++a) {
        righe[0] << QString::number(2024 - a);
        righe[1] << QStringLiteral("1.234,50");
        righe[2] << QString::fromLatin1(TabellaStatistiche::Separatore);
        righe[3] << QStringLiteral("1.234,50");
    }
    return righe;
}

// Gives one width for the month and one for each year, so the list is as long as a row of
// tabella() called with the same number.
QList<int> larghezze(int anni)
{
    QList<int> l{TabellaStatistiche::LarghezzaMese};
    for (int a = 0; a < anni; ++a)
        l << TabellaStatistiche::LarghezzaAnno;
    return l;
}

// The month takes 13 characters and a bar, a year takes 15 and a bar. A line is therefore 14 + 16
// = 30 characters long for one year and 14 + 5 * 16 = 94 for five, while the dashed lines keep
// their 141 dashes in both cases.
TEST(RigheStampaStatistiche, EachYearTakesSixteenCharactersAfterTheMonthsFourteen)
{
    const vm::DateTime oggi = giorno(20, 5, 2025);
    for (int anni : {1, 5}) {
        const QStringList righe = StampaStatistiche::righeTabella(oggi, QStringLiteral("Hotel"), QString::fromLatin1(SelezioneGrafico::Incassi),
                                                                  QStringLiteral("INCASSI HOTEL"), tabella(anni), larghezze(anni));
        // Three headings, a blank line, a dashed line, the titles, a second dashed line, three
        // table rows and the closing dashed line make 11. The assertion ends the test here if the
        // list is shorter, before the indexes below could run past its end.
        ASSERT_EQ(righe.size(), 11) << anni;
        EXPECT_EQ(righe[0], u"Data di Stampa: 20/05/2025");
        EXPECT_EQ(righe[1], u"Tipo: Hotel");
        EXPECT_EQ(righe[2], u"Tipo Statistiche: INCASSI HOTEL");
        EXPECT_EQ(righe[3], u"");
        EXPECT_EQ(righe[4], QString(141, u'-'));
        EXPECT_EQ(righe[6], QString(141, u'-'));
        EXPECT_EQ(righe[10], QString(141, u'-'));
        // These are the titles, the month, the separator row and the totals. The separator must
        // fill its fields exactly as an amount does, or the bars would not stand under each other.
        for (int r : {5, 7, 8, 9})
            EXPECT_EQ(righe[r].size(), anni == 1 ? 30 : 94) << anni << " " << righe[r].toStdString();
        // The month's title is padded on the right, 4 + 9 = 13 characters, and a year's title on
        // the left, 11 + 4 = 15, each followed by its bar.
        QString intestazione = QStringLiteral("Mese") + QString(9, u' ') + u'|';
        for (int a = 0; a < anni; ++a)
            intestazione += QString(11, u' ') + QString::number(2024 - a) + u'|';
        EXPECT_EQ(righe[5], intestazione);
        EXPECT_TRUE(righe[7].startsWith(QStringLiteral("Gennaio      |       1.234,50|"))) << righe[7].toStdString();
    }
}

// With both names empty their two heading lines disappear, and the title passed for the figure is
// not printed either. The blank line then follows the date directly, which moves the first month
// from index 7 to index 5.
TEST(RigheStampaStatistiche, AnEmptyKindAndFigureAreLeftOutAndAnAmountTooWideFillsItsFieldWithHashes)
{
    // Both cells are longer than their fields: the text has 15 characters for 13 places, the
    // amount 18 for 15.
    QList<QStringList> righe{{QStringLiteral("Mese"), QStringLiteral("2024")},
                             {QStringLiteral("Gennaio e oltre"), QStringLiteral("123.456.789.012,34")}};
    const QStringList linee = StampaStatistiche::righeTabella(giorno(1, 1, 2025), QString(), QString(), QStringLiteral("ignorato"), righe,
                                                              larghezze(1));
    EXPECT_EQ(linee.mid(0, 3), (QStringList{"Data di Stampa: 01/01/2025", "", QString(141, u'-')}));
    // A text is cut at the end of its field, but an amount is replaced by 15 hashes, because a cut
    // amount would still read as a number.
    EXPECT_EQ(linee[5], u"Gennaio e olt|###############|");
    // A table with neither rows nor widths is valid input and gives four lines.
    EXPECT_EQ(StampaStatistiche::righeTabella(giorno(1, 1, 2025), QString(), QString(), QString(), {}, {}).size(), 4);
}

// Prepares an installation with its own letterhead, the PDF printer and one booking of company A1.
// The tests then differ only in the tab they print from, the company selected and the state of the
// table Stampa.
class StampaFinestraStatistiche : public StatisticsFormsTest
{
protected:
    void SetUp() override
    {
        StatisticsFormsTest::SetUp();
        archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
        const db::Params intestazione{QStringLiteral("Hotel Installazione"), 1};
        // The update reports how many rows it changed. Zero means that the settings table is still
        // empty, and only then is the row inserted, so no second row of settings can appear.
        if (archivio.db().execute(QStringLiteral("UPDATE Configurazioni SET RagSociale = ?, VisualizzaIntestazione = ?"), intestazione) == 0)
            archivio.db().execute(QStringLiteral("INSERT INTO Configurazioni (RagSociale, VisualizzaIntestazione) VALUES (?, ?)"),
                                  intestazione);
        // 1234.5 in April 2025 is the amount that the table test looks for as 1.234,50 on the line
        // of Aprile.
        archivio.prenotazione(giorno(3, 4, 2025), 1234.5, QString(), QStringLiteral("A1"));
        variabili().ScriviVariabileNumerica(QStringLiteral("F_Statistiche_AbilitaAnno1"), 1);
    }

    // Opens the window and ticks the PDF box through the click handler of Picture1. The box has to
    // be visible first, which is why SetUp() names the PDF printer before the form is shown.
    F_Statistiche &apriConPdf()
    {
        F_Statistiche &f = forms.show<F_Statistiche>();
        EXPECT_TRUE(f.StampaPdf->isVisible());
        f.Picture1_Click();
        EXPECT_TRUE(f.AbilitaStampaPdf->isChecked());
        return f;
    }

    // As a member it is constructed before SetUp() runs, so the seeding and the window both work
    // on 20 May 2025, in the same year as the booking.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 5, 20, 9, 0)};
};

TEST_F(StampaFinestraStatistiche, TheTableTabPrintsTheTableWithTheCompanysLetterhead)
{
    // The selected company has a name of its own in ConfigurazioneMultiAzienda, different from the
    // one SetUp() stored in Configurazioni, so the name found in the PDF tells which of the two
    // was used.
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("A1");
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("A1")},
                                                                  {"Attivo", true},
                                                                  {"RagSociale", QStringLiteral("Albergo Uno")},
                                                                  {"VisualizzaIntestazione", 1}});
    F_Statistiche &f = apriConPdf();
    f.SSTab1->setCurrentIndex(1);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    vm::test::pdfPicture(vm::test::pdfStampato(dialogs.texts()), QStringLiteral("F_Statistiche_stampa_tabella"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Albergo Uno"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Tipo Statistiche: INCASSI HOTEL"))) << testo.toStdString();
    // pdftotext gives the blanks of the fixed-pitch lines approximately.
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Aprile +\\| +1\\.234,50\\|")))) << testo.toStdString();
    // Printing under the company's name must leave the installation's own name as it was stored.
    EXPECT_EQ(archivio.db().scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(), u"Hotel Installazione");
    // The lines are this workstation's own.
    EXPECT_EQ(db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio).scalar(QStringLiteral("SELECT COUNT(*) FROM Stampa")).toLong(),
              0);
}

// Leaves the window on the tab it opens with, and so prints the chart. Its title, a month label
// and the year are looked for as text in the PDF.
TEST_F(StampaFinestraStatistiche, TheChartTabDrawsTheChartOnThePage)
{
    F_Statistiche &f = apriConPdf();
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QString testo = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    vm::test::pdfPicture(vm::test::pdfStampato(dialogs.texts()), QStringLiteral("F_Statistiche_stampa_grafico"));
    EXPECT_TRUE(testo.contains(QStringLiteral("INCASSI HOTEL"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Apr."))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("2025"))) << testo.toStdString();
}

// The longest title a selection makes (a nation, a region and a tour operator of 250 characters)
// and figures as wide as a month's takings can be: the printed chart keeps every word of them.
TEST(GraficoStatisticheStampato, TheLongestTitleAndTheWidestFiguresPrintWhole)
{
    // Each word is seven characters long and ends in a changing letter. 32 words joined by blanks
    // make 255 characters, and the cut to 250 leaves VI of the last one, so the title ends with
    // the short word "VI)".
    QString operatore;
    for (int i = 0; operatore.size() < 250; ++i)
        operatore += (operatore.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("VIAGGI%1").arg(QChar(u'A' + i % 26));
    operatore.truncate(250);
    const QString titolo = QStringLiteral("PRENOTAZIONI RICEVUTE HOTEL (Stato: REPUBBLICA DEMOCRATICA DEL CONGO) (Regione: "
                                          "TRENTINO-ALTO ADIGE) (Tour Operator: ")
                           + operatore + u')';
    GraficoStatistiche grafico;
    grafico.resize(732, 468); // the window's chart, 10980 by 7020 twips
    grafico.setTitolo(titolo);
    QList<GraficoStatistiche::Serie> serie;
    for (int anno = 0; anno < 5; ++anno) {
        QList<double> mesi;
        // The signs alternate from month to month, so the scale has to make room for the widest
        // figure both above and below zero, the minus sign included.
        for (int m = 0; m < 12; ++m)
            mesi << (m % 2 ? -99999999999.99 : 99999999999.99);
        serie << GraficoStatistiche::Serie{QString::number(9995 + anno), Qt::darkBlue, mesi};
    }
    QStringList mesi;
    for (int m = 1; m <= 12; ++m)
        mesi << core::ItalianFormat::monthName(m).left(3) + u'.';
    grafico.setDati(mesi, serie);
    grafico.show();
    QCoreApplication::processEvents();

    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("grafico.pdf"));
    grafico.stampa(*reports::PrintTarget::pdf(pdf, {}));
    vm::test::pdfPicture(pdf, QStringLiteral("grafico-statistiche-titolo-piu-lungo"));
    const QString testo = vm::test::pdfText(pdf);
    // Three dots would mean that a text was shortened to fit its space.
    EXPECT_FALSE(testo.contains(QStringLiteral("..."))) << testo.toStdString();
    // The title is looked for word by word because it may be wrapped over several lines, where a
    // search for the whole text would fail.
    for (const QString &parola : titolo.split(u' '))
        EXPECT_TRUE(testo.contains(parola)) << "cut or missing: " << parola.toStdString();
    for (int anno = 9995; anno < 10000; ++anno)
        EXPECT_TRUE(testo.contains(QString::number(anno))) << anno;
    grafico.close();
}

// The table is dropped before the window opens, so the lines have nowhere to go. The user must get
// the message, and no file may be left in the PDF folder.
TEST_F(StampaFinestraStatistiche, ATablePrintWhoseLinesCannotBeWrittenPrintsNothingAndSaysSo)
{
    archivio.db().execute(QStringLiteral("DROP TABLE Stampa"));
    F_Statistiche &f = apriConPdf();
    f.SSTab1->setCurrentIndex(1);
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita."));
    f.Stampa->click();
    EXPECT_TRUE(QDir(pdfDir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace vm::statistics::test
