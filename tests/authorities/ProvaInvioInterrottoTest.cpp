// A workstation killed in the middle of "Creazione File" (a real second process), then another
// workstation exporting into the same folder: pressing at the same moment while the first holds
// its stamps uncommitted, and a workstation of another archive (a second hotel's, a trial copy)
// whose export finds the first one's file of guests held as sent.
#include "authorities/AuthoritiesTestArchive.h"
#include "authorities/RegolePubblicheSchede.h"

#include "authorities/InvioTelematico.h"

#include "core/TextFile.h"

#include <QDir>
#include <QProcess>
#include <QSet>

#include <chrono>
#include <csignal>
#include <thread>

using namespace vm::authorities;
using vm::authorities::test::AuthoritiesTestArchive;
using vm::authorities::test::giorno;

namespace {

const vm::DateTime kGiornoProva = vm::DateTime::fromDate(2024, 8, 1);

void riempiGiorno(AuthoritiesTestArchive &a, const char *prefisso, int famiglie)
{
    a.tipiAlloggiato();
    a.comune("H501", "ROMA", "RM");
    a.statoEstero("100000100", "ITALIA");
    a.documento("IDENT", "CARTA DI IDENTITA'");
    const auto ospite = [&](int p, const QString &cognome, const char *tipo, const char *codice, const QString &capo) {
        a.add("TabellaAnagraficheAssociatePrenotazioni",
              {{"IndicePrenotazioneAssociata", p}, {"Arrivato", 1}, {"DataArrivo", giorno("01/08/2024")},
               {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"Nome", "Anna"},
               {"RagSociale", cognome + QStringLiteral(" Anna")}, {"TipoDiAlloggiato", tipo}, {"CodiceTipoDiAlloggiato", codice},
               {"CapoGruppoFamiglia", capo}, {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("02/02/1980")},
               {"LuogoNascita", "ROMA"}, {"ProvinciaDiNascita", "RM"}, {"StatoDiNascita", "ITALIA"}, {"Cittadinanza", "ITALIA"},
               {"Comune", "ROMA"}, {"Provincia", "RM"}, {"Nazione", "ITALIA"}, {"TipoDocumento", "CARTA DI IDENTITA'"},
               {"NroDocumento", "AX1"}, {"LuogoDocumento", "ROMA"}, {"NascitaItalia", true}, {"DocumentoItalia", true},
               {"ResidenzaItaliana", true}});
    };
    for (int p = 1; p <= famiglie; ++p) {
        const QString capo = QStringLiteral("%1%2").arg(QLatin1String(prefisso)).arg(p);
        ospite(p, capo, "CAPOFAMIGLIA", "17", capo + QStringLiteral(" Anna"));
        ospite(p, capo + QStringLiteral("Figlia"), "FAMILIARE", "19", capo + QStringLiteral(" Anna"));
    }
}

class ProvaInvioInterrottoTest : public ::testing::Test
{
protected:
    ProvaInvioInterrottoTest()
    {
        riempiGiorno(primo, "Primo", 5);
        riempiGiorno(secondo, "Secondo", 3);
        EXPECT_TRUE(QDir(primo.dir.path()).mkdir(QStringLiteral("Desktop")));
        cartella = primo.dir.filePath(QStringLiteral("Desktop"));
    }

    // A workstation of `archivio` exporting the day into the shared folder, stopped at `passo`
    // (it prints "fermo" there and waits, to be killed).
    void fermaAl(QProcess &altra, AuthoritiesTestArchive &archivio, const char *passo) const
    {
        altra.start(QStringLiteral(VM_INVIO_WORKER), {QStringLiteral("ferma"), archivio.stato.programma.PercorsoArchivio, cartella,
                                                     kGiornoProva.toDateText(), QString::fromLatin1(passo)});
        while (!altra.canReadLine() && altra.waitForReadyRead(30000)) {
        }
        ASSERT_EQ(altra.readLine().trimmed(), QByteArray("fermo")) << altra.readAllStandardError().toStdString();
    }
    static void uccidi(QProcess &altra)
    {
        altra.kill();
        altra.waitForFinished();
    }
    static int timbrati(const vm::db::Database &db)
    {
        return int(db.scalar(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " WHERE StatoInvioTelematico IS NOT NULL AND StatoInvioTelematico <> ''"))
                       .toLong());
    }
    // The surnames in the day's files of the folder, each file kept to the public rules.
    QStringList nelleSchede() const
    {
        QStringList nomi;
        for (const QString &f : QDir(cartella).entryList({QStringLiteral("Schede Notifica del 01082024*.txt")}, QDir::Files)) {
            const QByteArray byte = *vm::core::TextFile::readBytes(QDir(cartella).filePath(f));
            EXPECT_EQ(test::regolePubblicheSchede(byte, kGiornoProva), QString()) << f.toStdString();
            for (const QString &r : test::tipiENomiSchede(byte))
                nomi << r.section(u' ', 1, 1);
        }
        return nomi;
    }
    static InvioTelematico::Risultato esporta(AuthoritiesTestArchive &a, const QString &cartella, int ora)
    {
        const InvioTelematico invio(a.errori);
        return invio.CreaFile(a.db, cartella, invio.Elenco(a.db, {"01/08/2024", "01/08/2024", true, QString()}),
                              vm::DateTime::fromDateTime(2024, 8, 1, ora, 0));
    }

    AuthoritiesTestArchive primo, secondo;
    QString cartella;
};

// Both press at the same moment: the other holds its stamps written and not committed when this
// one presses, and dies there. This one waits for the archive, then writes every guest once.
TEST_F(ProvaInvioInterrottoTest, PressedWhileTheOtherHoldsItsStampsAndDiesThere)
{
    primo.db.close();
    QProcess altra;
    ASSERT_NO_FATAL_FAILURE(fermaAl(altra, primo, "TimbriScritti"));
    primo.db = vm::db::Database::open(primo.stato.programma.PercorsoArchivio);
    std::thread morte([&altra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(pid_t(altra.processId()), SIGKILL);
    });
    const InvioTelematico::Risultato r = esporta(primo, cartella, 12);
    morte.join();
    altra.waitForFinished();
    EXPECT_EQ(r.esito, InvioTelematico::Esito::Esportate) << primo.avvisi.testi.join(u'|').toStdString();
    const QStringList nomi = nelleSchede();
    EXPECT_EQ(nomi.size(), 10);
    EXPECT_EQ(QSet<QString>(nomi.cbegin(), nomi.cend()).size(), nomi.size()) << "no guest in two files";
    EXPECT_EQ(timbrati(primo.db), nomi.size());
    EXPECT_EQ(QDir(cartella).entryList({QStringLiteral("*.tmp")}), QStringList());
}

// The first hotel's workstation dies after its stamps' commit, before its file took its name; the
// second hotel's workstation, on an archive of its own, exports into the same Desktop. The first
// hotel's guests are held as sent: their whole file must still be there for its next opening.
TEST_F(ProvaInvioInterrottoTest, AnotherArchivesExportLeavesTheStoppedFileWhole)
{
    primo.db.close();
    QProcess altra;
    ASSERT_NO_FATAL_FAILURE(fermaAl(altra, primo, "TimbriConfermati"));
    uccidi(altra);
    primo.db = vm::db::Database::open(primo.stato.programma.PercorsoArchivio);
    ASSERT_EQ(timbrati(primo.db), 10);
    ASSERT_EQ(QDir(cartella).entryList({QStringLiteral("*.tmp")}).size(), 1);

    const InvioTelematico::Risultato r = esporta(secondo, cartella, 13);
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(r.schede, 6);

    // The first hotel's form opens again: its stopped file takes its name.
    const QStringList nominati = InvioTelematico(primo.errori).Recupera(primo.db, cartella);
    EXPECT_EQ(nominati.size(), 1) << "the first hotel's file, of guests held as sent";
    QStringList primi;
    for (const QString &n : nelleSchede())
        if (n.startsWith(u"Primo"))
            primi << n;
    EXPECT_EQ(primi.size(), timbrati(primo.db)) << "every guest held as sent is in a whole file";
}

} // namespace
