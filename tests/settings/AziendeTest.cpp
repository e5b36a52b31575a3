/*
 * Checks company records and the Sky connection settings by saving them and then reading the
 * stored rows back. A test builds a SchedaAzienda in memory, hands it to registra with a flag
 * telling whether an update or a new row is expected, and compares the returned Esito with what
 * the table then holds. Both fixtures take the archive, stato and errori from SettingsArchive, and
 * the messages raised by a failed save are read from avvisi. The Sky tests work on a second
 * database file, found through its own path in stato.
 */
#include "settings/Aziende.h"
#include "settings/ConfigurazioneSky.h"
#include "settings/MultiAzienda.h"

#include "settings/SettingsTestSupport.h"

#include "db/Database.h"

#include <QFile>

#include <gtest/gtest.h>

using vm::settings::Aziende;
using vm::settings::ConfigurazioneSky;
using vm::settings::ParametriSky;
using vm::settings::SchedaAzienda;
using EsitoAziende = Aziende::Esito;

namespace {

class AziendeTest : public vm::settings::test::SettingsArchive
{
protected:
    // Builds the record in memory only; nothing reaches the table until registra is called.
    // fileLogo stays empty, so a test that wants a picture sets it afterwards.
    static SchedaAzienda scheda(const QString &codice, const QString &ragSociale, bool attivo = true)
    {
        SchedaAzienda s;
        s.codice = codice;
        s.intestazione.imposta(QStringLiteral("RagSociale"), ragSociale);
        s.intestazione.imposta(QStringLiteral("VisualizzaLogo"), 1);
        s.attivo = attivo;
        return s;
    }
    // Reads the column with SQL instead of carica, so the check does not lean on the class under
    // test.
    QString ragSociale(const QString &codice) const
    {
        return scalar(QStringLiteral("SELECT RagSociale FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ?"), {codice})
            .toString();
    }

    // The base class is constructed before this member, so stato and errori already exist when it
    // takes them.
    Aziende aziende{stato, errori};
};

TEST_F(AziendeTest, TheListLeavesTheReservedRowOutAndKeepsInactiveCompanies)
{
    EXPECT_TRUE(aziende.CaricaCombo().isEmpty());
    vm::settings::MultiAzienda(stato, errori, avvisi).SalvaBackupConfigurazione(); // no settings row: nothing
    // Gives the second SalvaBackupConfigurazione a settings row to copy; the first call found none
    // and so added no reserved row.
    impostazioni({{"RagSociale", "Albergo"}});
    vm::settings::MultiAzienda(stato, errori, avvisi).SalvaBackupConfigurazione();
    EXPECT_TRUE(aziende.CaricaCombo().isEmpty()); // the reserved row alone is no company
    // B2 goes in before A1 and is inactive. The expected list A1, B2 therefore shows both the
    // ordering by code and that inactive companies stay in it.
    azienda(QStringLiteral("B2"), QStringLiteral("Beta"), {}, false);
    azienda(QStringLiteral("A1"), QStringLiteral("Alfa"));
    EXPECT_EQ(aziende.CaricaCombo(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
}

TEST_F(AziendeTest, RegisteringAddsThenUpdatesInTheCaseTyped)
{
    ASSERT_EQ(aziende.registra(scheda(QStringLiteral("mare"), QStringLiteral("Hotel Mare")), false), EsitoAziende::Registrata);
    EXPECT_TRUE(aziende.esiste(QStringLiteral("MARE")));
    // The code differs from the stored one only in case, so the row is found and updated, and its
    // code becomes MARE. The single row counted below shows that no second company was added.
    ASSERT_EQ(aziende.registra(scheda(QStringLiteral("MARE"), QStringLiteral("Hotel Mare Srl"), false), true), EsitoAziende::Registrata);
    EXPECT_EQ(aziende.CaricaCombo(), QStringList{QStringLiteral("MARE")});
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 1);

    const std::optional<SchedaAzienda> letta = aziende.carica(QStringLiteral("Mare"));
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->codice, QStringLiteral("Mare")); // the box keeps what was typed
    EXPECT_EQ(letta->intestazione.valore(QStringLiteral("RagSociale"))->toString(), QStringLiteral("Hotel Mare Srl"));
    EXPECT_FALSE(letta->attivo);
    // No picture was given, so the header has no Logo value and there is no file to show.
    EXPECT_FALSE(letta->intestazione.valore(QStringLiteral("Logo")));
    EXPECT_TRUE(letta->fileLogo.isEmpty());
    // An unknown code gives an empty optional, not a blank record.
    EXPECT_FALSE(aziende.carica(QStringLiteral("Monte")));

    // An empty code is a code like any other; a changed code makes a copy.
    EXPECT_EQ(aziende.registra(scheda(QString(), QStringLiteral("Senza codice")), false), EsitoAziende::Registrata);
    // Same name as MARE but a new code, so it counts as another company. The empty code comes
    // first in the sorted list.
    EXPECT_EQ(aziende.registra(scheda(QStringLiteral("MONTE"), QStringLiteral("Hotel Mare Srl")), false), EsitoAziende::Registrata);
    EXPECT_EQ(aziende.CaricaCombo(), (QStringList{QString(), QStringLiteral("MARE"), QStringLiteral("MONTE")}));
}

TEST_F(AziendeTest, TheRowIsReadAgainWhenWritten)
{
    // Agreed to update, but another workstation deleted the company meanwhile.
    EXPECT_EQ(aziende.registra(scheda(QStringLiteral("01"), QStringLiteral("Alfa")), true), EsitoAziende::Scomparsa);
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 0);
    EXPECT_TRUE(Aziende::messaggio(EsitoAziende::Scomparsa, QStringLiteral("01")).contains(QStringLiteral("codice: 01")));
    // Added as new, but another workstation added the code meanwhile: its row is not overwritten.
    azienda(QStringLiteral("01"), QStringLiteral("Altrui"));
    // The flag false says the code is expected to be new, so a row found under it stops the save.
    EXPECT_EQ(aziende.registra(scheda(QStringLiteral("01"), QStringLiteral("Alfa")), false), EsitoAziende::ComparsaAltrove);
    EXPECT_EQ(ragSociale(QStringLiteral("01")), QStringLiteral("Altrui"));
}

TEST_F(AziendeTest, TheReservedCodeIsNoCompany)
{
    // The comparison ignores case and trailing spaces: the third spelling ends with two spaces and
    // is refused as well.
    for (const char *codice : {"Backup Configurazione", "BACKUP CONFIGURAZIONE", "backup configurazione  "})
        EXPECT_EQ(aziende.registra(scheda(QString::fromLatin1(codice), QStringLiteral("X")), false), EsitoAziende::Riservata) << codice;
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 0);
    // The text names the reserved code even though an empty code is passed in.
    EXPECT_EQ(Aziende::messaggio(EsitoAziende::Riservata, QString()),
              QStringLiteral("Attenzione, il codice azienda: Backup Configurazione è riservato."));
}

TEST_F(AziendeTest, TheLogoGoesInAndComesBackThroughTheProgramFolder)
{
    const QString file = QDir(stato.programma.PercorsoProgramma).filePath(QStringLiteral("logo.bmp"));
    QByteArray bytes("BM");
    // With the two bytes of "BM" the file is 5002 bytes long: two pieces of 2048 make 4096 and
    // leave a last, partial piece of 906.
    bytes.append(QByteArray(5000, 'x')); // more than two pieces of 2048
    {
        // The inner scope closes the file, so its bytes are flushed to disk before registra reads
        // it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SchedaAzienda s = scheda(QStringLiteral("01"), QStringLiteral("Alfa"));
    s.fileLogo = file;
    ASSERT_EQ(aziende.registra(s, false), EsitoAziende::Registrata);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Logo FROM ConfigurazioneMultiAzienda")).toBytes(), bytes);

    // carica hands the picture back as a file and puts its path in fileLogo, so the bytes are
    // compared by reading that file.
    const std::optional<SchedaAzienda> letta = aziende.carica(QStringLiteral("01"));
    ASSERT_TRUE(letta);
    ASSERT_FALSE(letta->fileLogo.isEmpty());
    QFile f(letta->fileLogo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);

    // No picture shown, none kept.
    s.fileLogo.clear();
    // On an update an empty fileLogo clears the stored picture: the column becomes NULL and does
    // not keep the old bytes.
    ASSERT_EQ(aziende.registra(s, true), EsitoAziende::Registrata);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Logo FROM ConfigurazioneMultiAzienda")).isNull());
}

TEST_F(AziendeTest, DeletingTouchesNoOtherTable)
{
    azienda(QStringLiteral("01"), QStringLiteral("Alfa"));
    // A room that refers to the company. It must still carry code 01 once the company is gone,
    // because elimina does not follow such references.
    aggiungi(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", "101"}, {"CodiceAzienda", "01"}});
    EXPECT_TRUE(aziende.elimina(QStringLiteral("01")));
    EXPECT_FALSE(aziende.esiste(QStringLiteral("01")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodiceAzienda FROM TabellaStrutturaCamere")).toString(), QStringLiteral("01"));
}

TEST_F(AziendeTest, ASaveTheArchiveRefusesIsToldAndLeavesNothing)
{
    SchedaAzienda s = scheda(QStringLiteral("01"), QString(201, u'x')); // longer than the field
    // The database's refusal comes back as a result and a message, not as an exception that the
    // caller must catch.
    EXPECT_EQ(aziende.registra(s, false), EsitoAziende::NonRegistrata);
    ASSERT_FALSE(avvisi.messaggi.isEmpty());
    EXPECT_TRUE(avvisi.messaggi.last().startsWith(QStringLiteral("Attenzione, l'azienda non è stata registrata.")));
    EXPECT_EQ(righe(QStringLiteral("ConfigurazioneMultiAzienda")), 0);
}

class ConfigurazioneSkyTest : public vm::settings::test::SettingsArchive
{
protected:
    // Opens the Sky file anew at every call, so a check reads what was saved to the file itself.
    vm::db::Database sky() const { return vm::db::Database::open(stato.programma.PercorsoArchivioSky); }
};

TEST_F(ConfigurazioneSkyTest, TheFirstSaveAddsTheRowAndLaterSavesEditIt)
{
    const ConfigurazioneSky configurazione(stato, errori);
    // The braces fill ParametriSky by position; the reads below show the first three values
    // landing in CodiceUtente, CodiceHotel and IDChiaveHotel.
    ASSERT_TRUE(configurazione.SalvaConfigurazioneSky({QStringLiteral("U1"), QStringLiteral("H1"), QStringLiteral("K1"),
                                                       QStringLiteral("dns.example")}));
    // Sets a column that is not among the saved parameters, to show that the second save edits the
    // row and does not replace it.
    sky().execute(QStringLiteral("UPDATE TabellaConfigurazioniSky SET StatoApplicazione = ?"), {QStringLiteral("In linea")});
    // The apostrophe in K'2 would end a quoted text early if the value were pasted into the SQL
    // statement.
    ASSERT_TRUE(configurazione.SalvaConfigurazioneSky({QStringLiteral("U2"), QString(), QStringLiteral("K'2"), QString()}));

    const vm::db::Recordset rs = sky().openRecordset(QStringLiteral("SELECT * FROM TabellaConfigurazioniSky"));
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("CodiceUtente")).toString(), QStringLiteral("U2"));
    EXPECT_EQ(rs.value(QStringLiteral("CodiceHotel")).toString(), QString());
    EXPECT_FALSE(rs.value(QStringLiteral("CodiceHotel")).isNull()); // the empty text, as typed
    EXPECT_EQ(rs.value(QStringLiteral("IDChiaveHotel")).toString(), QStringLiteral("K'2"));
    EXPECT_EQ(rs.value(QStringLiteral("StatoApplicazione")).toString(), QStringLiteral("In linea")); // the exchange's own
}

TEST_F(ConfigurazioneSkyTest, AMissingPayTvArchiveIsToldAndLeavesTheMainArchiveAlone)
{
    QFile::remove(stato.programma.PercorsoArchivioSky);
    // The failure is returned as false and told through avvisi. Trying to open the missing file
    // must not create an empty one in its place, which the last check confirms.
    EXPECT_FALSE(ConfigurazioneSky(stato, errori).SalvaConfigurazioneSky({}));
    ASSERT_FALSE(avvisi.messaggi.isEmpty());
    EXPECT_TRUE(avvisi.messaggi.last().startsWith(QStringLiteral("Attenzione, i parametri di connessione Sky")));
    EXPECT_FALSE(QFile::exists(stato.programma.PercorsoArchivioSky));
}

} // namespace
