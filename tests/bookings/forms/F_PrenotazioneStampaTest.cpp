/*
 * Prints the booking form's sheet and checks it at two stages: the lines the form writes to the
 * Stampa2 table, and the text drawn from the finished PDF. The fixture directs PDF files to a
 * temporary folder and stores one sample booking, which the tests adjust before opening the form,
 * because the form loads it on opening. Printing goes through one helper that returns the path
 * named in the closing message. The cases cover an empty booking, prices per room and per person,
 * the on-screen preview and the letterhead of a company.
 */
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/PannelloClienti.h"

#include "reports/ReportPreview.h"

#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Icon;

class F_PrenotazioneStampaTest : public BookingsFormsTest
{
protected:
    void SetUp() override
    {
        // The base prepares the archive and the context that the following lines adapt.
        BookingsFormsTest::SetUp();
        ASSERT_TRUE(pdfDir.isValid());
        // A function and not a fixed object: each call builds a new set of printers whose PDF
        // folder is the test's temporary one.
        ctx.printers = [this] {
            reports::Printers printers({}, QString());
            printers.setPdfFolder(pdfDir.path());
            return printers;
        };
        // The locator is given the archive's folder and the report folder fixed at compile time.
        ctx.templates = reports::TemplateLocator(archivio.dir.path(), QStringLiteral(VM_RESOURCES_DIR "/reports"));
        // Reads the member at each call, so a test can switch it on after SetUp.
        ctx.multiAzienda = [this] { return multiAzienda; };
    }

    // Booking 3 of 01/07/2025: room 101 for 5 nights at 85,00, two guests, a bar extra, notes of
    // two paragraphs, the first longer than a printed line.
    std::int32_t prenotazione()
    {
        const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
        // No WHERE is needed, as this is the only booking. The total of 120,50 is the room row's
        // 85,00 plus the extra's 35,50.
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Stato = ?, Totale = ?, TotaleAcconto = ?, NotePrenotazione = ?"),
                              {QStringLiteral("Confermata"), 120.5, 50.0, note});
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(6, 8, 2025), 85);
        ospite(p, 1, 12, QStringLiteral("Rossi Mario"), 84);
        ospite(p, 2, 0, QStringLiteral("Rossi Anna"), 0);
        archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Aperitivo"), 35.5, 1);
        // Runs after both the room and the extra exist, so both rows get 10 per cent; the next
        // update is limited to the room.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Iva = 10"));
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DBL' WHERE Tipo = 'PrenotazioneCamera'"));
        return p;
    }

    void ospite(std::int32_t p, int riga, int arrivo, const QString &nome, double trattamento) const
    {
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", p},
                                                                                    {"IndiceRiga", riga},
                                                                                    {"NroArrivo", arrivo},
                                                                                    {"CodiceAnagrafica", QStringLiteral("C000%1").arg(riga)},
                                                                                    {"RagSociale", nome},
                                                                                    {"NroCameraCliente", QStringLiteral("101")},
                                                                                    {"DataArrivo", giorno(1, 8, 2025)},
                                                                                    {"DataPartenza", giorno(6, 8, 2025)},
                                                                                    {"TotalePrezzoTrattamento", trattamento}});
    }

    // Stampa2 as this workstation holds it: "grassetto:text" of every row, "-" for no bold value.
    QStringList righeStampa2() const
    {
        // Joins the six text columns of each row into one string. A heading thus starts with "1:",
        // an ordinary line with "0:" and a row with no bold value with "-:". IndiceRif is read by
        // the query but left out of the string.
        QStringList out;
        // Has to go through the archive's own connection: a separate one sees no rows, as the
        // per-room test checks.
        db::Recordset rs = archivio.db().openRecordset(QStringLiteral("SELECT Grassetto, Des1, Des2, Des3, Des4, Des5, Des6, IndiceRif"
                                                                      " FROM Stampa2 ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext()) {
            QString t = rs.value(0).isNull() ? QStringLiteral("-") : rs.value(0).toString();
            t += u':';
            for (int c = 1; c <= 6; ++c)
                t += rs.value(c).toString();
            out << t;
        }
        return out;
    }

    // Prints the sheet of the form to the PDF printer; the file written.
    QString stampaPdf(F_Prenotazione &f)
    {
        // A click on the picture switches the box over, so it is made only when the box is off; a
        // second click would turn the PDF printer off again.
        if (!f.AbilitaStampaPdf->isChecked())
            f.Picture1->click();
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
        f.Anteprima->click();
        const QStringList texts = dialogs.texts();
        // Searched from the end, because a test that prints twice has an earlier message of the
        // same kind. The path is what follows the opening words, whose byte count equals their
        // character count as they are plain ASCII.
        for (auto it = texts.crbegin(); it != texts.crend(); ++it)
            if (it->startsWith(QStringLiteral("Stampa salvata nel file: ")))
                return it->mid(int(qstrlen("Stampa salvata nel file: ")));
        // Reached only if no such message was shown; the empty path then fails the caller's own
        // checks.
        return QString();
    }

    // Runs the pdftotext tool, which must be installed, keeping the page layout and writing to
    // standard output. It is given up to 60 seconds.
    static QString pdfText(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The first paragraph has to stay longer than 90 characters for the wrapping to be tested.
    const QString note = QStringLiteral("Gli ospiti arriveranno in tarda serata con il volo da Francoforte: lasciare le chiavi "
                                        "al portiere di notte insieme alla mappa della spiaggia.\nCulla in camera.");
    // Deleted together with its files when the fixture goes, so a path returned by stampaPdf() is
    // good only within its test.
    QTemporaryDir pdfDir;
    bool multiAzienda = false;
};

TEST_F(F_PrenotazioneStampaTest, AnEmptyBookingsSheetIsFourBlankLines)
{
    F_Prenotazione &f = apri();
    // isHidden() tells whether the button itself was hidden, regardless of whether its parents are
    // showing.
    EXPECT_FALSE(f.StampaPdf->isHidden()) << "the PDF printer is always there";
    // The box is switched on here, so stampaPdf() finds it on and leaves it alone; the last click
    // of the test switches it back.
    f.Picture1->click();
    EXPECT_TRUE(f.AbilitaStampaPdf->isChecked());
    const QString pdf = stampaPdf(f);
    EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(righeStampa2(), (QStringList{"-:", "-:", "-:", "-:"}));
    // A single distinct value means that all four rows carry the same 0.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT DISTINCT IndiceRif FROM Stampa2")), QStringList{"0"});
    f.Picture1->click();
    EXPECT_FALSE(f.AbilitaStampaPdf->isChecked());
}

TEST_F(F_PrenotazioneStampaTest, TheSheetOfABookingPricedPerRoomAsPdf)
{
    const std::int32_t p = prenotazione();
    F_Prenotazione &f = apri(p);
    // Set before printing, so that the notes are part of the sheet.
    f.StampaNote->setChecked(true);
    const QString pdf = stampaPdf(f);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_TRUE(pdf.startsWith(pdfDir.path()));

    const QStringList righe = righeStampa2();
    // An ASSERT, because the checks below read rows by position. A line added to the sheet shifts
    // those positions and the count together.
    ASSERT_EQ(righe.size(), 25);
    EXPECT_EQ(righe.at(3), QStringLiteral("1:N° ARRIVO |N°CAM.     |COD.  |RAG.SOCIALE                        |ARRIVO     |PARTENZA   |"));
    // Values are padded to the width of the heading above: "12" is filled up to ten characters
    // before its bar, as "N° ARRIVO " is.
    EXPECT_EQ(righe.at(4), QStringLiteral("0:12        |101        |C0001 |Rossi Mario                        |01/08/2025 |06/08/2025 |"));
    // The two guests' amounts together: 84 and 0.
    EXPECT_EQ(righe.at(7), QStringLiteral("-:Prezzo Trattamenti aggiuntivi: € 84,00"));
    EXPECT_EQ(righe.at(12), QStringLiteral("0:101        |DBL                 |01/08/2025 |06/08/2025 |     85,00|  10|"));
    EXPECT_EQ(righe.at(17), QStringLiteral("0:01/07/2025  |Bar                 |Aperitivo                        |    1|     35,50|  10|"));
    // The notes wrapped at 90 characters, the paragraph ending its line.
    EXPECT_EQ(righe.at(19), QStringLiteral("0:NOTE PRENOTAZIONE-------------------------------------------------------------------------"));
    const db::Database archivio2 = archivio.db();
    // Hides the fixture's member of the same name: from here on it means the printed lines, not
    // the text entered.
    QStringList note;
    // Starts two rows after the notes' heading, skipping the row directly beneath it. The bold
    // test also drops rows with a null value, since a null never equals 0.
    db::Recordset rs = archivio2.openRecordset(QStringLiteral("SELECT Des1 FROM Stampa2 WHERE Indice > (SELECT Indice FROM Stampa2"
                                                              " WHERE Des1 LIKE 'NOTE PRENOTAZIONE%') + 1 AND Grassetto = 0"));
    for (; !rs.eof(); rs.moveNext())
        note << rs.value(0).toString();
    // The first line has 89 characters with its closing space; the next word, "portiere", would
    // bring it to 97, so it moves down. The space at the break stays at the end of the upper line.
    EXPECT_EQ(note, (QStringList{"Gli ospiti arriveranno in tarda serata con il volo da Francoforte: lasciare le chiavi al ",
                                 "portiere di notte insieme alla mappa della spiaggia.", "Culla in camera."}));
    for (const QString &riga : note)
        EXPECT_LE(riga.size(), 90);

    // The lines are this workstation's own.
    const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    // Nothing is visible from the second connection, so two workstations printing at once do not
    // mix their lines.
    EXPECT_EQ(altra.scalar(QStringLiteral("SELECT count(*) FROM Stampa2")).toLong(), 0);

    // Runs of spaces and line breaks shrink to one space, so the expected texts are written with
    // single spaces whatever the column widths.
    const QString testo = pdfText(pdf).simplified();
    for (const char *atteso : {"SCHEDA DI PRENOTAZIONE", "Prenotazione N. 3 del 01/07/2025", "Stato: Confermata",
                               "CLIENTI ASSOCIATI PRENOTAZIONE", "12 |101 |C0001 |Rossi Mario |01/08/2025 |06/08/2025 |",
                               "| |101 |C0002 |Rossi Anna |01/08/2025 |06/08/2025 |", "Prezzo Trattamenti aggiuntivi: € 84,00",
                               "101 |DBL |01/08/2025 |06/08/2025 | 85,00| 10|", "01/07/2025 |Bar |Aperitivo | 1| 35,50| 10|",
                               "lasciare le chiavi al portiere di notte", "Culla in camera.", "Totale: € 120,50",
                               "Acconti: € 50,00", "Pagina 1 di 1"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << testo.toStdString();

    // A page to look at.
    const QString cartella = vm::test::TestPictures::folder();
    // Turns the page into a picture with pdftoppm; an exit code of 0 is required, so this tool
    // must be installed as well.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-singlefile"),
                                 pdf, QDir(cartella).filePath(QStringLiteral("scheda-prenotazione"))}),
              0);
    screenshot(f, QStringLiteral("prenotazione-stampa.png"));
}

TEST_F(F_PrenotazioneStampaTest, ABookingPricedPerPersonPrintsItsGuestsPricesAndRoomsWithoutPrices)
{
    const std::int32_t p = prenotazione();
    // Both flags are changed together, and before the form is opened, so it loads the booking as
    // priced per person.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrezziACamera = ?, PrezziAPersona = ?"), {false, true});
    F_Prenotazione &f = apri(p);
    ASSERT_TRUE(f.PrezziAPersona->isChecked());
    // The file itself is not needed here; printing is what fills the rows read next.
    stampaPdf(f);
    const QStringList righe = righeStampa2();
    EXPECT_EQ(righe.at(3), QStringLiteral("1:N° ARRIVO |N°CAM. |RAG.SOCIALE                        |ARRIVO    |PARTENZA  |      PREZZO|"));
    // The 84,00 now stands in the guest's own row under PREZZO. The separate line for it is gone,
    // and row 7, which held it in the per-room sheet, is already the heading of the rooms.
    EXPECT_EQ(righe.at(4), QStringLiteral("0:12        |101    |Rossi Mario                        |01/08/2025|06/08/2025|       84,00|"));
    EXPECT_EQ(righe.at(7), QStringLiteral("0:CAMERE PRENOTATE--------------------------------------------------------------------------"));
    EXPECT_EQ(righe.at(9), QStringLiteral("1:N°CAM.     |COD.TIPOL.          |ARRIVO     |PARTENZA   |"));
    // The room row ends after the departure date, without the price and tax columns of the
    // per-room sheet.
    EXPECT_EQ(righe.at(10), QStringLiteral("0:101        |DBL                 |01/08/2025 |06/08/2025 |"));
}

TEST_F(F_PrenotazioneStampaTest, WithoutThePdfBoxTheSheetOpensInAPreview)
{
    F_Prenotazione &f = apri(prenotazione());
    ASSERT_FALSE(f.AbilitaStampaPdf->isChecked());
    // No message is queued, because this path opens a window and saves no file.
    f.Anteprima->click();
    reports::ReportPreview *preview = nullptr;
    // The form does not hand the preview back, so it is looked for among the application's
    // top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *anteprima = qobject_cast<reports::ReportPreview *>(w); anteprima && anteprima->isVisible())
            preview = anteprima;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), 1);
    // Deleted by the test so that the window does not stay open into the next one.
    delete preview;
}

TEST_F(F_PrenotazioneStampaTest, ACompanysBookingPrintsUnderItsLetterheadAndTheSettingsRowStays)
{
    // Switched on before the form is opened; the context reads it through the function set in
    // SetUp.
    multiAzienda = true;
    const auto db = archivio.db();
    // The settings are replaced by one row with a known name, so that the two letterheads can be
    // told apart in the PDF text.
    db.execute(QStringLiteral("DELETE FROM Configurazioni"));
    db.execute(QStringLiteral("INSERT INTO Configurazioni (RagSociale, Comune, VisualizzaIntestazione) VALUES (?, ?, ?)"),
               {QStringLiteral("Albergo Centrale"), QStringLiteral("Rimini"), 1});
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("02")},
                                                                 {"RagSociale", QStringLiteral("Lido Sole Snc")},
                                                                 {"Comune", QStringLiteral("Cattolica")},
                                                                 {"VisualizzaIntestazione", 1},
                                                                 {"Attivo", true}});
    const std::int32_t p = prenotazione();
    // Comes after the booking is stored and before the form loads it.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET CodiceAzienda = '02'"));
    F_Prenotazione &f = apri(p);
    ASSERT_EQ(f.CodiceAzienda->text(), QStringLiteral("02"));
    const QString lido = pdfText(stampaPdf(f));
    EXPECT_TRUE(lido.contains(QStringLiteral("Lido Sole Snc"))) << lido.toStdString();
    EXPECT_FALSE(lido.contains(QStringLiteral("Albergo Centrale")));
    // The company's letterhead must not be left behind in the settings, where the installation's
    // own name is still expected after the print.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM Configurazioni")), QStringList{"Albergo Centrale"});

    // A booking of no company prints under the installation's own.
    f.CodiceAzienda->clear();
    // Only the box on the form was cleared, so the sheet follows what the form shows and not the
    // stored company. This second print is why stampaPdf() takes the latest message.
    const QString propria = pdfText(stampaPdf(f));
    EXPECT_TRUE(propria.contains(QStringLiteral("Albergo Centrale"))) << propria.toStdString();
}

} // namespace

} // namespace vm::bookings::test
