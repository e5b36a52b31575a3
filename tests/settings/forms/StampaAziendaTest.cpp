/*
 * Prints a generic list into a PDF for different companies and reads the text of the PDF back to
 * see whose letterhead it carries. `SetUp` stores the hotel's own settings and two companies; a
 * `MultiAzienda` switches to one of them, `IntestazioneStampa::applica` brings its data into the
 * request, and the engine prints it. The switch has to come before the print and lasts until
 * `RipristinaBackupConfigurazione`. The `pdftotext` program must be installed for these tests to
 * pass.
 */
#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"

#include "settings/SettingsTestSupport.h"

#include "reports/Printers.h"
#include "reports/ReportEngine.h"
#include "reports/ReportRequest.h"
#include "reports/TemplateLocator.h"

#include <QProcess>

#include <gtest/gtest.h>

using vm::db::Database;
using vm::reports::ReportRequest;
using vm::settings::IntestazioneStampa;
using vm::settings::MultiAzienda;

namespace {

class StampaAziendaTest : public vm::settings::test::SettingsArchive
{
protected:
    void SetUp() override
    {
        // The base comes first, since the rows below go into the archive it prepares.
        SettingsArchive::SetUp();
        // The own company and the two others each have a name and a town no other has, so a single
        // text found in a PDF tells whose letterhead was printed.
        impostazioni({{"RagSociale", "Albergo Centrale"}, {"Comune", "Rimini"}, {"VisualizzaIntestazione", 1}});
        azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare Srl"), {{"Comune", "Riccione"}, {"VisualizzaIntestazione", 1}});
        azienda(QStringLiteral("02"), QStringLiteral("Lido Sole Snc"), {{"Comune", "Cattolica"}, {"VisualizzaIntestazione", 1}});
        // The one row of the list itself, which shows that the body is printed along with the
        // letterhead.
        aggiungi(QStringLiteral("Stampa"), {{"Descrizione", "Riga della stampa"}});
    }

    vm::reports::ReportEngine engine() const
    {
        // `VM_RESOURCES_DIR` has to be a string literal set by the build, since it is joined to
        // "/reports" at compile time. The printer list is empty: these tests print to PDF only.
        vm::reports::ReportEngine e(vm::reports::TemplateLocator(stato.programma.PercorsoProgramma,
                                                                 QStringLiteral(VM_RESOURCES_DIR "/reports")),
                                    vm::reports::Printers({}, QString()));
        // A fixed clock, so that no printed date or time depends on when the test runs.
        e.setClock([] { return QDateTime(QDate(2024, 12, 31), QTime(10, 30)); });
        return e;
    }
    // A print of the generic list into a PDF, on the connection given, for the company switched in.
    QString stampa(const MultiAzienda &multi, const Database &connessione, const QString &nome) const
    {
        ReportRequest r;
        r.templateName = QStringLiteral("StampaGenerica.rpt");
        r.database = connessione;
        r.destination = ReportRequest::Destination::PdfFile;
        r.pdfPath = dir.filePath(nome);
        // Must run before `print`: the request carries the letterhead of the company `multi` is
        // switched to at this moment.
        IntestazioneStampa::applica(multi, r);
        engine().print(r);
        return r.pdfPath;
    }
    static QString testo(const QString &pdf)
    {
        QProcess p;
        // The last argument "-" sends the text to standard output, from where it is read below.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // A failure here does not stop the test, and the text then comes back empty. An empty text
        // would satisfy the checks that a name is absent, so the tests also look for a name that
        // must be present.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString ragSocialeImpostazioni() const { return scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(); }
};

TEST_F(StampaAziendaTest, APrintForACompanyCarriesItsLetterheadWhileTheSettingsRowStays)
{
    MultiAzienda multi(stato, errori, avvisi);
    const Database db = archivio();
    multi.ImpostaDatiAzienda(QStringLiteral("02"));
    const QString lido = testo(stampa(multi, db, QStringLiteral("02.pdf")));
    EXPECT_TRUE(lido.contains(QStringLiteral("Lido Sole Snc")));
    EXPECT_TRUE(lido.contains(QStringLiteral("Cattolica")));
    EXPECT_TRUE(lido.contains(QStringLiteral("Riga della stampa")));
    EXPECT_FALSE(lido.contains(QStringLiteral("Albergo Centrale")));
    // The switch must reach the print only: the settings row still holds the hotel's own name
    // while company 02 is switched in.
    EXPECT_EQ(ragSocialeImpostazioni(), QStringLiteral("Albergo Centrale"));

    // After the restore the same `multi` prints the hotel's own letterhead again.
    multi.RipristinaBackupConfigurazione();
    const QString propria = testo(stampa(multi, db, QStringLiteral("propria.pdf")));
    EXPECT_TRUE(propria.contains(QStringLiteral("Albergo Centrale")));
    EXPECT_TRUE(propria.contains(QStringLiteral("Rimini")));
    EXPECT_FALSE(propria.contains(QStringLiteral("Lido Sole Snc")));
}

TEST_F(StampaAziendaTest, TwoPrintsForTwoCompaniesAtOnceEachCarryTheirOwn)
{
    // Two workstations, each with its own connection, both switched before either prints.
    const Database primaPostazione = Database::openSeparate(stato.programma.PercorsoArchivio);
    const Database secondaPostazione = Database::openSeparate(stato.programma.PercorsoArchivio);
    MultiAzienda prima(stato, errori, avvisi);
    // Ties each object to its own connection, the same one its print is given later.
    prima.usaArchivio(primaPostazione);
    MultiAzienda seconda(stato, errori, avvisi);
    seconda.usaArchivio(secondaPostazione);
    prima.ImpostaDatiAzienda(QStringLiteral("01"));
    // Both objects share `stato`, so a company remembered there, or in one common row, would now
    // be 02 for both and the first print would come out wrong.
    seconda.ImpostaDatiAzienda(QStringLiteral("02"));

    const QString pdfSeconda = stampa(seconda, secondaPostazione, QStringLiteral("seconda.pdf"));
    seconda.RipristinaBackupConfigurazione(); // ends only its own switch
    // Printed after the other workstation has printed and restored: company 01 must have survived
    // both.
    const QString pdfPrima = stampa(prima, primaPostazione, QStringLiteral("prima.pdf"));
    prima.RipristinaBackupConfigurazione();

    const QString mare = testo(pdfPrima);
    EXPECT_TRUE(mare.contains(QStringLiteral("Hotel Mare Srl")));
    EXPECT_FALSE(mare.contains(QStringLiteral("Lido Sole Snc")));
    EXPECT_FALSE(mare.contains(QStringLiteral("Albergo Centrale")));
    const QString lido = testo(pdfSeconda);
    EXPECT_TRUE(lido.contains(QStringLiteral("Lido Sole Snc")));
    EXPECT_FALSE(lido.contains(QStringLiteral("Hotel Mare Srl")));
    EXPECT_EQ(ragSocialeImpostazioni(), QStringLiteral("Albergo Centrale"));
    // The two rows are companies 01 and 02 from `SetUp`.
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 2); // no reserved row was needed
}

} // namespace
