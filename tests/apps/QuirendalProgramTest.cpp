// The real quirendal program, started offscreen on a fresh home as Velmora starts it: the exchange
// folder's requests decide what it opens, and the layout database is made where Quirendal.ini says.
#include "FreshHome.h"
#include "ProbedProgram.h"

#include "support/PdfStampe.h"

#include "companion/DatabaseStampe.h"
#include "documents/RichiestaStampaPersonalizzata.h"

#include "core/IniFile.h"
#include "core/Paths.h"
#include "db/Database.h"

#include <QFileInfo>
#include <QThread>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using vm::core::Paths;
using vm::test::ProbedProgram;

namespace {

// Adds the exchange folder, the archive and a printable layout to the fresh home. A test that
// prints calls elenco() before it starts the program; the others make only the folders they need,
// or none.
class QuirendalProgram : public vm::test::FreshHome
{
protected:
    QProcessEnvironment quirendalEnvironment() const
    {
        QProcessEnvironment env = environment();
        // The exchange folder lies inside the temporary root, so the requests a test writes reach
        // only the programs it starts.
        env.insert(QString::fromLatin1(Paths::SharedDirVariable), path("condivisa"));
        return env;
    }
    // Velmora's data, and a layout "elenco" that prints it: a title, a value a row, the page count.
    void elenco()
    {
        // The databases, the ini files and the search for PDF files below all expect these folders
        // to exist.
        for (const char *folder : {"condivisa/OrsekShared", "archivi", "home/Documents"})
            ASSERT_TRUE(QDir().mkpath(path(folder)));
        const QString datiPath = path("archivi/Dati.mdb");
        {
            const auto dati = vm::db::Database::create(datiPath);
            dati.createTable(QStringLiteral("Dati"), {QStringLiteral("Indice"), vm::db::FieldType::Long});
            dati.appendField(QStringLiteral("Dati"), {QStringLiteral("Valore"), vm::db::FieldType::Double});
            // The rows hold 10, 20 and 30, so a Where condition can be judged by which of the
            // values reach the PDF.
            for (int i = 1; i <= 3; ++i)
                dati.execute(QStringLiteral("INSERT INTO Dati (Indice, Valore) VALUES (?, ?)"), {i, i * 10.0});
        }
        const QString stampePath = path("archivi/Stampe.mdb");
        // Makes the tables that the INSERT statements below fill, so it has to come first.
        vm::companion::DatabaseStampe::CreazioneDB(stampePath);
        {
            const auto stampe = vm::db::Database::open(stampePath);
            // Indice 1 is the number the fields below refer to through IndiceAssociato. The name
            // is stored as "Elenco" while the requests ask for "elenco", so the tests also rely on
            // a match that ignores case.
            stampe.execute(QStringLiteral("INSERT INTO TabellaConfigurazioneStampa (Indice, NomeConfigurazione, H_IntestazioneST, H_CorpoST, "
                                          "H_CorpoTotST, H_PiePaginaST, IntestazioneOgniPagina, PiePaginaOgniPagina) "
                                          "VALUES (1, 'Elenco', 30, 6, 120, 20, 1, 1)"));
            // The eight placeholders run from IndiceCampo to PercorsoInStampaDB; position, size
            // and the rest are the same for each field. Decimali is 2, which is why the tests look
            // for "20,00" and not "20".
            const QString campo = QStringLiteral("INSERT INTO TabellaAssociataConfigurazioneStampa (IndiceAssociato, IndiceCampo, SezioneST, "
                                                 "Tipo, Formato, NomeCampo, NomeTabellaDB, NomeCampoDB, PercorsoInStampaDB, x, y, "
                                                 "Lunghezza, Altezza, FontDim, Allineamento, Decimali) "
                                                 "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 20, 10, 40, 5, 12, 0, 2)");
            // For a "Messaggio" the text to print travels in NomeCampo, and the table, field and
            // path stay empty.
            stampe.execute(campo, {1, QStringLiteral("IntestazioneST"), QStringLiteral("Messaggio"), QString(), QStringLiteral("ELENCO VALORI"),
                                   QString(), QString(), QString()});
            // The value comes from another file than the layout: the last three values name the
            // table, the field and the database Dati.mdb.
            stampe.execute(campo, {2, QStringLiteral("CorpoST"), QStringLiteral("CampoDB"), QStringLiteral("Numero"), QStringLiteral("Valore"),
                                   QStringLiteral("Dati"), QStringLiteral("Valore"), datiPath});
            stampe.execute(campo, {3, QStringLiteral("PiePaginaST"), QStringLiteral("Pag. n di m"), QString(), QStringLiteral("Pag. n di m"),
                                   QString(), QString(), QString()});
        }
        // The key names the folder with its closing separator, not the file Stampe.mdb itself.
        ASSERT_TRUE(vm::core::IniFile::writeString(shared("Quirendal.ini"), u"Config", u"PercorsoDB", path("archivi") + u'/'));
    }
    // The PDF files printed, as text.
    QStringList pdf() const
    {
        QStringList testi;
        for (const QString &file : QDir(path("home/Documents")).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            testi << vm::test::pdfText(path("home/Documents/") + file);
        return testi;
    }
    QString shared(const char *file) const { return path("condivisa/OrsekShared/") + QString::fromLatin1(file); }
};

// Callers end the prefix with a space after a form's name, so that a longer name does not match.
bool begins(const QString &line, const char *prefix)
{
    return line.startsWith(QLatin1String(prefix));
}

// Stampe.mdb is not made beforehand, unlike in elenco(), so finding it later shows that the
// program created it.
TEST_F(QuirendalProgram, ADesignRequestOpensTheDesignerOnTheLayoutDatabaseVelmoraNamed)
{
    ASSERT_TRUE(QDir().mkpath(path("condivisa/OrsekShared")));
    ASSERT_TRUE(QDir().mkpath(path("archivi")));
    // As Velmora writes them: the archive's folder with its separator, then the request.
    ASSERT_TRUE(vm::core::IniFile::writeString(shared("Quirendal.ini"), u"Config", u"NomeDB", u""));
    ASSERT_TRUE(vm::core::IniFile::writeString(shared("Quirendal.ini"), u"Config", u"PercorsoDB", path("archivi") + u'/'));
    ASSERT_TRUE(vm::core::IniFile::writeString(shared("QLConfig.ini"), u"Config", u"Brimvale", u"Si"));

    ProbedProgram quirendal;
    quirendal.start(QStringLiteral(VM_QUIRENDAL_PROGRAM), quirendalEnvironment());
    ASSERT_TRUE(quirendal.process().waitForStarted(30000)) << quirendal.process().errorString().toStdString();
    // This line is awaited before "ready" because both waits read on from the same position: the
    // other way round, the form's line would already be passed over.
    const auto shown = quirendal.waitFor([](const QString &l) { return begins(l, "shown ConfigurazioneStampe "); });
    ASSERT_TRUE(shown) << quirendal.lines().join(u'\n').toStdString() << quirendal.errors().toStdString();
    EXPECT_TRUE(shown->endsWith(QLatin1String("\"Configurazione Stampe\""))) << shown->toStdString();
    ASSERT_TRUE(quirendal.waitFor([](const QString &l) { return l == QLatin1String("ready"); }));

    // The layout database is made beside the archive, complete.
    const QString stampe = path("archivi/Stampe.mdb");
    ASSERT_TRUE(QFileInfo::exists(stampe));
    EXPECT_TRUE(vm::db::Database::openSeparate(stampe).tableExists(QStringLiteral("TabellaAssociataConfigurazioneStampa")));
    // The program folder was filled, and the start form never showed.
    EXPECT_TRUE(QFileInfo::exists(Paths::join(programFolder(), QStringLiteral("nessunlogo.BMP"))));
    // lines() returns everything gathered since the start, including lines the waits above
    // skipped, so a start form shown at any moment up to here is noticed.
    for (const QString &line : quirendal.lines())
        EXPECT_FALSE(begins(line, "shown Avvio ")) << line.toStdString();

    // The exit status tells a normal end from a crash only once the process has finished.
    ASSERT_TRUE(quirendal.quit());
    EXPECT_EQ(quirendal.process().exitStatus(), QProcess::NormalExit);
}

// No request and no ini file is written here, which is what a start by hand means to the program.
TEST_F(QuirendalProgram, StartedByHandItShowsItsStartForm)
{
    ProbedProgram quirendal;
    quirendal.start(QStringLiteral(VM_QUIRENDAL_PROGRAM), quirendalEnvironment());
    ASSERT_TRUE(quirendal.process().waitForStarted(30000)) << quirendal.process().errorString().toStdString();
    // Takes the first window of any name, so another form coming up before Avvio fails the test.
    const auto shown = quirendal.waitFor([](const QString &l) { return begins(l, "shown "); });
    ASSERT_TRUE(shown) << quirendal.errors().toStdString();
    EXPECT_TRUE(begins(*shown, "shown Avvio ")) << shown->toStdString();
    EXPECT_TRUE(shown->endsWith(QLatin1String("\"Quirendal ver.1.1\""))) << shown->toStdString();
    ASSERT_TRUE(quirendal.quit());
}

TEST_F(QuirendalProgram, APrintRequestIsPrintedToOnePdfAndTheProgramEnds)
{
    elenco();
    const QString request = shared("QLStampa.ini");
    // Of the rows 10, 20 and 30 the condition keeps the last two. The end notice and the preview
    // are off because nobody is there to close a window. The first pair spells out its type so
    // that the loop can deduce the list's.
    for (const auto &[key, value] : {std::pair{u"Nome Report", u"elenco"}, {u"Where", u"Valore >= 20"}, {u"Numero Copie", u"1"},
                                     {u"Nome Stampante", u"Velmora PDF"}, {u"Avviso Fine Stampa", u"No"}, {u"Anteprima", u"No"}})
        ASSERT_TRUE(vm::core::IniFile::writeString(request, u"Stampa", key, value));

    ProbedProgram quirendal;
    quirendal.start(QStringLiteral(VM_QUIRENDAL_PROGRAM), quirendalEnvironment());
    ASSERT_TRUE(quirendal.process().waitForStarted(30000)) << quirendal.process().errorString().toStdString();
    // No quit is sent: the program has to end by itself after printing, and a window left open
    // would show up as a timeout.
    ASSERT_TRUE(quirendal.process().waitForFinished(60000)) << quirendal.lines().join(u'\n').toStdString();
    EXPECT_EQ(quirendal.process().exitCode(), 0) << quirendal.errors().toStdString();
    // The request is used up by the print, so a later start does not find it again.
    EXPECT_FALSE(QFileInfo::exists(request));
    for (const QString &line : quirendal.lines())
        EXPECT_FALSE(line.contains(QLatin1String("(QMessageBox)"))) << line.toStdString();

    const QStringList pdf = QDir(path("home/Documents")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // Has to stop the test when it fails, since first() below needs an element.
    ASSERT_EQ(pdf.size(), 1) << quirendal.lines().join(u'\n').toStdString();
    const QString text = vm::test::pdfText(path("home/Documents/") + pdf.first());
    EXPECT_TRUE(text.contains(QLatin1String("ELENCO VALORI"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("20,00")));
    EXPECT_TRUE(text.contains(QLatin1String("30,00")));
    // The row with 10 does not meet "Valore >= 20", so its absence shows that the condition was
    // applied.
    EXPECT_FALSE(text.contains(QLatin1String("10,00")));
    EXPECT_TRUE(text.contains(QLatin1String("Pag. 1 di 1")));
}

// Two prints from Velmora a moment apart, each starting its own Quirendal: each request is printed
// once, none is lost, whether the second comes at once or 50 ms later.
TEST_F(QuirendalProgram, TwoRequestsAMomentApartArePrintedOnceEach)
{
    elenco();
    for (const int ritardo : {0, 50}) {
        SCOPED_TRACE(ritardo);
        // Both rounds share one home: without this the second would count the first one's two PDF
        // files as well and find four.
        for (const QString &file : QDir(path("home/Documents")).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(path("home/Documents/") + file);
        // ProbedProgram cannot be copied, so the vector holds pointers. It also keeps both
        // programs alive together, and its end kills any still running if an assertion leaves the
        // test early.
        std::vector<std::unique_ptr<ProbedProgram>> avviati;
        for (const char *condizione : {"Valore = 10", "Valore = 20"}) {
            // The pause falls between the start of the first program and the writing of the second
            // request.
            if (!avviati.empty())
                QThread::msleep(ritardo);
            ASSERT_TRUE(vm::documents::RichiestaStampaPersonalizzata::CreaFileDiStampa(
                path("condivisa/OrsekShared"), {{QStringLiteral("Nome Report"), QStringLiteral("elenco")},
                                                {QStringLiteral("Where"), QString::fromLatin1(condizione)},
                                                {QStringLiteral("Numero Copie"), QStringLiteral("1")},
                                                {QStringLiteral("Nome Stampante"), QStringLiteral("Velmora PDF")},
                                                {QStringLiteral("Avviso Fine Stampa"), QStringLiteral("No")},
                                                {QStringLiteral("Anteprima"), QStringLiteral("No")}}));
            avviati.push_back(std::make_unique<ProbedProgram>());
            // Does not wait for the program to come up, so the second request may be written
            // before the first has been read.
            avviati.back()->start(QStringLiteral(VM_QUIRENDAL_PROGRAM), quirendalEnvironment());
        }
        // No request is tied to a program here: both have to end with code 0, and the PDF files
        // are then judged together.
        for (const auto &quirendal : avviati) {
            ASSERT_TRUE(quirendal->process().waitForFinished(60000)) << quirendal->lines().join(u'\n').toStdString();
            EXPECT_EQ(quirendal->process().exitCode(), 0) << quirendal->errors().toStdString();
            for (const QString &line : quirendal->lines())
                EXPECT_FALSE(line.contains(QLatin1String("(QMessageBox)"))) << line.toStdString();
        }
        // The pattern matches QLStampa.ini as well as names with something added before the
        // extension, so no request may be left under either form.
        EXPECT_TRUE(QDir(path("condivisa/OrsekShared")).entryList({QStringLiteral("QLStampa*.ini")}, QDir::Files).isEmpty());
        const QStringList testi = pdf();
        ASSERT_EQ(testi.size(), 2) << "one PDF each";
        EXPECT_EQ(testi.filter(QStringLiteral("10,00")).size(), 1);
        EXPECT_EQ(testi.filter(QStringLiteral("20,00")).size(), 1);
        // The two counts would also hold if one PDF had both values and the other none; this rules
        // that out.
        for (const QString &testo : testi)
            EXPECT_FALSE(testo.contains(QLatin1String("10,00")) && testo.contains(QLatin1String("20,00")));
    }
}

} // namespace
