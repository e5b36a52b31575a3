// A workstation killed in the middle of "Creazione File", at each moment of it, and the export
// pressed again (or the form opened again), by this workstation, by one pressing at the same
// moment, or by a workstation of another archive exporting into the same folder: no guest in two
// files, no guest stamped outside a whole file, no file of the day holding guests not stamped, no
// empty file; every file kept to the public rules.
#include "authorities/AuthoritiesTestArchive.h"
#include "authorities/RegolePubblicheSchede.h"

#include "authorities/FileSchedeInCorso.h"
#include "authorities/InvioTelematico.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

using namespace vm::authorities;
using vm::authorities::test::AuthoritiesTestArchive;
using vm::authorities::test::giorno;

namespace {

const vm::DateTime kGiornoInterrotto = vm::DateTime::fromDate(2024, 8, 1);

class InvioInterrottoTest : public ::testing::Test
{
protected:
    InvioInterrottoTest()
    {
        codici(archivio);
        EXPECT_TRUE(QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita")));
        cartella = archivio.dir.filePath(QStringLiteral("uscita"));
        // A busy day: families, singles.
        for (int p = 1; p <= 40; ++p) {
            const QString capo = QStringLiteral("Capo%1").arg(p);
            ospite(p, capo, p % 2 ? "CAPOFAMIGLIA" : "OSPITE SINGOLO", p % 2 ? "17" : "16", capo + QStringLiteral(" Anna"));
            if (p % 2)
                for (int m = 1; m <= 2; ++m)
                    ospite(p, QStringLiteral("Membro%1x%2").arg(p).arg(m), "FAMILIARE", "19", capo + QStringLiteral(" Anna"));
        }
    }

    static void codici(const AuthoritiesTestArchive &a)
    {
        a.tipiAlloggiato();
        a.comune("H501", "ROMA", "RM");
        a.statoEstero("100000100", "ITALIA");
        a.documento("IDENT", "CARTA DI IDENTITA'");
    }
    void ospite(std::int32_t prenotazione, const QString &cognome, const char *tipo, const char *codice, const QString &capo,
                const char *arrivo = "01/08/2024")
    {
        ospiteIn(archivio, prenotazione, cognome, tipo, codice, capo, arrivo);
        ++ospiti;
    }
    static void ospiteIn(const AuthoritiesTestArchive &a, std::int32_t prenotazione, const QString &cognome, const char *tipo,
                         const char *codice, const QString &capo, const char *arrivo = "01/08/2024")
    {
        a.add("TabellaAnagraficheAssociatePrenotazioni",
                     {{"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", giorno(arrivo)},
                      {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"Nome", "Anna"},
                      {"RagSociale", cognome + QStringLiteral(" Anna")}, {"TipoDiAlloggiato", tipo}, {"CodiceTipoDiAlloggiato", codice},
                      {"CapoGruppoFamiglia", capo}, {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("02/02/1980")},
                      {"LuogoNascita", "ROMA"}, {"ProvinciaDiNascita", "RM"}, {"StatoDiNascita", "ITALIA"},
                      {"Cittadinanza", "ITALIA"}, {"Comune", "ROMA"}, {"Provincia", "RM"}, {"Nazione", "ITALIA"},
                      {"TipoDocumento", "CARTA DI IDENTITA'"}, {"NroDocumento", "AX1"}, {"LuogoDocumento", "ROMA"},
                      {"NascitaItalia", true}, {"DocumentoItalia", true}, {"ResidenzaItaliana", true}});
    }

    // The other workstation's export of the day, held at `passo` (it waits there, to be killed),
    // the archive open here again.
    void fermaAl(QProcess &altra, const char *passo)
    {
        archivio.db.close(); // the archive as another workstation finds it
        altra.start(QStringLiteral(VM_INVIO_WORKER),
                    {QStringLiteral("ferma"), archivio.stato.programma.PercorsoArchivio, cartella, kGiornoInterrotto.toDateText(),
                     QString::fromLatin1(passo)});
        while (!altra.canReadLine() && altra.waitForReadyRead(30000)) {
        }
        archivio.db = vm::db::Database::open(archivio.stato.programma.PercorsoArchivio);
        ASSERT_EQ(altra.readLine().trimmed(), QByteArray("fermo")) << altra.readAllStandardError().toStdString();
    }
    // The same, killed there.
    void interrottaAl(const char *passo)
    {
        QProcess altra;
        fermaAl(altra, passo);
        altra.kill();
        altra.waitForFinished();
    }
    InvioTelematico::Risultato esporta(AuthoritiesTestArchive &a, int ora) const
    {
        const InvioTelematico invioDi(a.errori);
        return invioDi.CreaFile(a.db, cartella, invioDi.Elenco(a.db, {"01/08/2024", "01/08/2024", true, QString()}),
                                vm::DateTime::fromDateTime(2024, 8, 1, ora, 30));
    }

    QStringList fileDelGiorno() const
    {
        return QDir(cartella).entryList({QStringLiteral("Schede Notifica del 01082024*.txt")}, QDir::Files, QDir::Name);
    }
    QStringList inCorso() const { return QDir(cartella).entryList({QStringLiteral("*.tmp")}, QDir::Files); }
    int timbrati() const
    {
        return int(archivio.db
                       .scalar(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                              " WHERE StatoInvioTelematico IS NOT NULL AND StatoInvioTelematico <> ''"))
                       .toLong());
    }
    QStringList daInviare() const
    {
        QStringList c;
        for (const SchedaOspite &o : invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()}))
            c << o.Cognome;
        return c;
    }

    // Every file of the day whole and by the public rules, every guest in one record of one file,
    // every guest stamped exactly when a file holds it, no working file left. The files of
    // `altrui` are another archive's.
    void ogniOspiteInUnFile(const QStringList &altrui = {}) const
    {
        QStringList nomi;
        for (const QString &f : fileDelGiorno()) {
            if (altrui.contains(f))
                continue;
            const QByteArray byte = *vm::core::TextFile::readBytes(QDir(cartella).filePath(f));
            EXPECT_EQ(vm::authorities::test::regolePubblicheSchede(byte, kGiornoInterrotto), QString()) << f.toStdString();
            for (const QString &r : vm::authorities::test::tipiENomiSchede(byte))
                nomi << r.section(u' ', 1, 1);
        }
        EXPECT_EQ(QSet<QString>(nomi.cbegin(), nomi.cend()).size(), nomi.size()) << "no guest in two files";
        EXPECT_EQ(nomi.size(), timbrati()) << "a guest stamped exactly when a file holds her";
        for (const QString &cognome : nomi)
            EXPECT_FALSE(archivio.db
                             .scalar(QStringLiteral("SELECT StatoInvioTelematico FROM TabellaAnagraficheAssociatePrenotazioni"
                                                    " WHERE Cognome = ?"),
                                     {cognome})
                             .toString()
                             .isEmpty())
                << cognome.toStdString();
        EXPECT_EQ(inCorso(), QStringList());
    }

    AuthoritiesTestArchive archivio;
    InvioTelematico invio{archivio.errori};
    QString cartella;
    int ospiti = 0;
};

// Killed before the stamps' commit, at the file's creation, after its bytes or with the stamps
// written: nothing of the day carries a name and nobody is stamped; pressed again, the export
// writes every guest into the day's own file, the working file gone.
TEST_F(InvioInterrottoTest, KilledBeforeTheCommitTheNextExportSendsEveryGuestOnceInTheDaysFile)
{
    for (const char *passo : {"FileCreato", "RecordScritti", "TimbriScritti"}) {
        SCOPED_TRACE(passo);
        for (const QString &f : QDir(cartella).entryList(QDir::Files))
            QFile::remove(QDir(cartella).filePath(f));
        archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = NULL"));
        ASSERT_NO_FATAL_FAILURE(interrottaAl(passo));
        EXPECT_EQ(fileDelGiorno(), QStringList()) << "no file of the day with guests not stamped, no empty one";
        EXPECT_EQ(inCorso().size(), 1);
        EXPECT_EQ(timbrati(), 0);
        EXPECT_EQ(daInviare().size(), ospiti);

        const InvioTelematico::Risultato r =
            invio.CreaFile(archivio.db, cartella, invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()}),
                           vm::DateTime::fromDateTime(2024, 8, 1, 12, 30));
        ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
        EXPECT_EQ(r.schede, ospiti);
        EXPECT_EQ(QFileInfo(r.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024.txt"));
        EXPECT_FALSE(r.ulteriore) << "no earlier file of the day to speak of";
        EXPECT_TRUE(r.recuperati.isEmpty());
        EXPECT_TRUE(r.escluse.isEmpty());
        EXPECT_EQ(fileDelGiorno(), QStringList{"Schede Notifica del 01082024.txt"});
        ogniOspiteInUnFile();
        EXPECT_EQ(daInviare(), QStringList());
    }
}

// Killed after the stamps' commit, before the file took its name: the guests are held as sent
// and stand in the whole working file; the form's next opening gives it its name, and the next
// export writes a guest arrived since beside it.
TEST_F(InvioInterrottoTest, KilledAfterTheCommitTheFileTakesItsNameAtTheNextOpening)
{
    ASSERT_NO_FATAL_FAILURE(interrottaAl("TimbriConfermati"));
    EXPECT_EQ(timbrati(), ospiti);
    EXPECT_EQ(fileDelGiorno(), QStringList());
    ASSERT_EQ(inCorso().size(), 1);
    EXPECT_EQ(QFileInfo(QDir(cartella).filePath(inCorso()[0])).size(), 168 * ospiti + 2 * (ospiti - 1)) << "whole";

    // The form opened on another folder: the file is named in its own.
    const QStringList nominati = invio.Recupera(archivio.db, archivio.dir.path());
    EXPECT_EQ(nominati, QStringList{QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt"))});
    ogniOspiteInUnFile();
    EXPECT_EQ(invio.Recupera(archivio.db, cartella), QStringList()) << "done once";

    ospite(99, QStringLiteral("Tardi"), "OSPITE SINGOLO", "16", QStringLiteral("Tardi Anna"));
    const InvioTelematico::Risultato r =
        invio.CreaFile(archivio.db, cartella, invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()}),
                       vm::DateTime::fromDateTime(2024, 8, 1, 19, 0));
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(r.schede, 1);
    EXPECT_EQ(QFileInfo(r.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024_2.txt"));
    EXPECT_TRUE(r.ulteriore) << "the earlier file is a whole one, of guests held as sent";
    ogniOspiteInUnFile();
}

// Killed after the commit, then the export pressed again straight away: the stopped file takes its
// name first and is told, the new file goes beside it.
TEST_F(InvioInterrottoTest, KilledAfterTheCommitTheNextExportNamesTheStoppedFileFirst)
{
    ASSERT_NO_FATAL_FAILURE(interrottaAl("TimbriConfermati"));
    ospite(99, QStringLiteral("Tardi"), "OSPITE SINGOLO", "16", QStringLiteral("Tardi Anna"));
    const InvioTelematico::Risultato r =
        invio.CreaFile(archivio.db, cartella, invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()}),
                       vm::DateTime::fromDateTime(2024, 8, 1, 19, 0));
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(r.recuperati, QStringList{QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt"))});
    EXPECT_EQ(QFileInfo(r.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024_2.txt"));
    EXPECT_EQ(vm::authorities::test::tipiENomiSchede(*vm::core::TextFile::readBytes(r.percorso)), QStringList{"16 Tardi Anna"});
    ogniOspiteInUnFile();
}

// An empty file of the day, as an earlier version left one when it stopped right after making
// it, holds no guest: it is no earlier file, and the day's file takes its name.
TEST_F(InvioInterrottoTest, AnEmptyFileOfTheDayIsNoEarlierFile)
{
    ASSERT_TRUE(vm::core::TextFile::writeBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt")), {}));
    const InvioTelematico::Risultato r =
        invio.CreaFile(archivio.db, cartella, invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()}),
                       vm::DateTime::fromDateTime(2024, 8, 1, 19, 0));
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(QFileInfo(r.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024.txt"));
    EXPECT_FALSE(r.ulteriore);
    ogniOspiteInUnFile();
}

// Both press at the same moment: the other holds its stamps written and not committed when this
// one presses, and dies there. This one waits for the archive, then writes every guest once.
TEST_F(InvioInterrottoTest, PressedWhileTheOtherHoldsItsStampsAndDiesThere)
{
    QProcess altra;
    ASSERT_NO_FATAL_FAILURE(fermaAl(altra, "TimbriScritti"));
    std::thread morte([&altra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(pid_t(altra.processId()), SIGKILL);
    });
    const InvioTelematico::Risultato r = esporta(archivio, 12);
    morte.join();
    altra.waitForFinished();
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate) << archivio.avvisi.testi.join(u'|').toStdString();
    EXPECT_EQ(r.schede, ospiti);
    EXPECT_EQ(fileDelGiorno(), QStringList{"Schede Notifica del 01082024.txt"});
    ogniOspiteInUnFile();
}

// This hotel's workstation stopped in its export; a workstation of another archive (another
// hotel's, or a copy of this archive taken before, a trial one) exports into the same folder. Its
// recovery leaves this archive's working file alone, whatever its stamps: held as sent, they have
// their whole file at this workstation's next opening; not committed, this archive's next export
// removes it and sends every guest once.
TEST_F(InvioInterrottoTest, AnotherArchivesExportLeavesTheStoppedFileWhole)
{
    const struct {
        const char *caso;
        bool copia;
        const char *passo;
    } casi[] = {{"another hotel's archive", false, "TimbriConfermati"},
                {"a copy of this archive", true, "TimbriConfermati"},
                {"another hotel's archive, stopped before the commit", false, "TimbriScritti"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        for (const QString &f : QDir(cartella).entryList(QDir::Files))
            QFile::remove(QDir(cartella).filePath(f));
        archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = NULL"));
        const auto secondo = std::make_unique<AuthoritiesTestArchive>();
        // Both archives have exported before: each holds its own mark.
        FileSchedeInCorso::segnaArchivio(archivio.db);
        if (c.copia) {
            secondo->db.close();
            archivio.db.close();
            const QString copia = secondo->stato.programma.PercorsoArchivio;
            ASSERT_TRUE(QFile::remove(copia) && QFile::copy(archivio.stato.programma.PercorsoArchivio, copia));
            archivio.db = vm::db::Database::open(archivio.stato.programma.PercorsoArchivio);
            secondo->db = vm::db::Database::open(copia);
            secondo->db.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"));
        } else {
            codici(*secondo);
            FileSchedeInCorso::segnaArchivio(secondo->db);
        }
        for (int p = 1; p <= 3; ++p) {
            const QString capo = QStringLiteral("Secondo%1").arg(p);
            ospiteIn(*secondo, p, capo, "CAPOFAMIGLIA", "17", capo + QStringLiteral(" Anna"));
            ospiteIn(*secondo, p, capo + QStringLiteral("Figlia"), "FAMILIARE", "19", capo + QStringLiteral(" Anna"));
        }

        ASSERT_NO_FATAL_FAILURE(interrottaAl(c.passo));
        const bool confermati = timbrati() > 0;
        EXPECT_EQ(confermati, QByteArray(c.passo) == "TimbriConfermati");
        ASSERT_EQ(inCorso().size(), 1);
        const QString fermo = QDir(cartella).filePath(inCorso()[0]);
        const qint64 intero = QFileInfo(fermo).size();

        const InvioTelematico::Risultato altrui = esporta(*secondo, 13);
        ASSERT_EQ(altrui.esito, InvioTelematico::Esito::Esportate);
        EXPECT_EQ(altrui.schede, 6);
        EXPECT_TRUE(altrui.recuperati.isEmpty());
        EXPECT_EQ(vm::authorities::test::tipiENomiSchede(*vm::core::TextFile::readBytes(altrui.percorso)).size(), 6);
        EXPECT_EQ(inCorso(), QStringList{QFileInfo(fermo).fileName()}) << "this archive's working file left as it was";
        EXPECT_EQ(QFileInfo(fermo).size(), intero);

        if (confermati) {
            const QStringList nominati = invio.Recupera(archivio.db, cartella);
            EXPECT_EQ(nominati.size(), 1) << "this hotel's file, of guests held as sent";
            EXPECT_EQ(timbrati(), ospiti);
        } else {
            const InvioTelematico::Risultato r = esporta(archivio, 14);
            ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
            EXPECT_EQ(r.schede, ospiti);
        }
        ogniOspiteInUnFile({QFileInfo(altrui.percorso).fileName()});
    }
}

} // namespace
