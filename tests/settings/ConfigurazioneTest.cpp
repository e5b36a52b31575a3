/*
 * Checks the way of the settings from the form to the single row of Configurazioni and back.
 * RigaConfigurazioni turns a row, or an empty table, into a SchedaConfigurazione of texts and
 * ticks; SalvataggioConfigurazione converts that sheet and writes it together with the letterhead
 * snapshot; SlotIva tidies the tax rates and tells which slots documents use. The fixture tests
 * share the archive that stato points to: impostazioni or a save fills the row, then campo reads
 * back what was stored.
 */
#include "settings/CampiConfigurazione.h"
#include "settings/RigaConfigurazioni.h"
#include "settings/SalvataggioConfigurazione.h"
#include "settings/SlotIva.h"

#include "settings/SettingsTestSupport.h"

#include "core/Passwords.h"
#include "db/Database.h"
#include "shared/ConfigurationLoader.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using vm::DateTime;
using vm::db::Value;
using namespace vm::settings;

namespace {

struct Normalizzazione {
    const char *digitato;
    const char *atteso;
};

// Rates use the Italian notation, comma for decimals and dot for thousands, and must be above 0
// and at most 100. So "5,50" becomes "5,5", while "1.000" reads as one thousand and is emptied
// like "150". "1.5" is not a valid grouping, so it counts as no number and stays as typed.
TEST(SlotIvaTest, ATypedRateIsWrittenBackAsItsNumberOrEmptied)
{
    const Normalizzazione casi[] = {
        {"10,00", "10"}, {"5,50", "5,5"}, {"150", ""}, {"100", "100"}, {"100,5", ""}, {"-4", ""},  {"0", ""},
        {"", ""},        {"22", "22"}, {"22,0", "22"}, {"1.000", ""},
        // A text that is no number stays as typed, for the save to refuse: never another rate.
        {"abc", "abc"},  {"4 %", "4 %"}, {"1.5", "1.5"}, {"1e400", "1e400"},
    };
    for (const Normalizzazione &c : casi)
        EXPECT_EQ(SlotIva::normalizza(QString::fromLatin1(c.digitato)), QString::fromLatin1(c.atteso)) << c.digitato;
}

// The result is the number, counted from 1, of the earlier slot of a repeated pair, and 0 when
// there is none. In the first case "22" stands in slots 1 and 5 and the answer is 1; in the second
// "4" stands in 3 and 7 and the answer is 3.
TEST(SlotIvaTest, OnlyAFilledSlotRepeatedLaterIsARepetition)
{
    EXPECT_EQ(SlotIva::ripetuto({"22", "10", "4", "", "22", "", "", ""}), 1);
    EXPECT_EQ(SlotIva::ripetuto({"22", "10", "4", "", "", "", "4", ""}), 3);
    EXPECT_EQ(SlotIva::ripetuto({"22", "10", "", "", "", "", "", ""}), 0); // empty slots may repeat
    // Both texts mean the same rate, yet they pass as different. The repetition shows only after
    // SlotIva::normalizza has turned "22,0" into "22", so the texts have to be normalised before
    // they are compared.
    EXPECT_EQ(SlotIva::ripetuto({"22", "22,0", "", "", "", "", "", ""}), 0); // texts compared exactly
}

class ConfigurazioneTest : public test::SettingsArchive
{
protected:
    // Adds one document header with tax amounts in slots 3 and 5 only. Leaving iva5 out stores an
    // empty Value, which is not the same case as an explicit 0.0: the test on slots in use needs
    // both.
    void testata(const char *numero, Value iva3, Value iva5 = Value())
    {
        aggiungi(QStringLiteral("Testate"), {{"NroDoc", numero}, {"iva3", iva3}, {"iva5", iva5}});
    }
    // Runs a whole save with the defaults of a user who touched neither password nor logo. The
    // loaded row is read again at each call, so a second save in the same test starts from what
    // the archive holds at that moment.
    SalvataggioConfigurazione::Risultato salva(const SchedaConfigurazione &s,
                                               const PasswordInserita &p = PasswordInserita::nonModificata(),
                                               const QString &logo = QString())
    {
        // Saved by a form that has just loaded the row (none when there is no archive).
        vm::shared::RigheCaricate caricata;
        // Without this check a missing archive would already be opened here, by the helper, and
        // the save would not get to report it as ArchivioMancante.
        if (QFileInfo::exists(stato.programma.PercorsoArchivio))
            caricata = vm::shared::RigheCaricate::leggi(archivio(), SalvataggioConfigurazione::selezioneRiga());
        return SalvataggioConfigurazione(stato, errori, avvisi).salva(s, p, logo, caricata);
    }
    // A column name cannot be a bound parameter, so it is joined into the SQL text; the tests pass
    // literals only. There is no WHERE, as the table holds one row at most.
    Value campo(const char *nome) const
    {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(nome) + QStringLiteral(" FROM Configurazioni"));
    }
};

TEST_F(ConfigurazioneTest, OnlySlotsWhoseDocumentsHoldTaxAreInUse)
{
    EXPECT_EQ(SlotIva::inUso(archivio()), (std::array<bool, 9>{})); // no documents: all sums Null
    testata("1", 4.5);
    testata("2", -4.5, 0.0); // slot 3 adds up to 0, slot 5 holds only 0
    EXPECT_EQ(SlotIva::inUso(archivio()), (std::array<bool, 9>{}));
    testata("3", 1.2);
    const std::array<bool, 9> usati = SlotIva::inUso(archivio());
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_EQ(usati[size_t(slot)], slot == 3) << slot;
}

// With no row to read, the sheet carries the proposed values itself. A field that contiene denies
// is a different thing from one with an empty text: the form leaves the first alone and clears the
// second.
TEST_F(ConfigurazioneTest, AnEmptyTableShowsTheDefaultsOfTheForm)
{
    const SchedaConfigurazione s = RigaConfigurazioni::vuota();
    const char *slot[] = {"20", "10", "4", "21", "23", "", "", ""};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(s.testo(QStringLiteral("Iva%1").arg(i)), QString::fromLatin1(slot[i - 1])) << i;
    EXPECT_EQ(s.testo(QStringLiteral("IntervalloAggiornamentoAutomaticoSky")), QStringLiteral("60"));
    EXPECT_TRUE(s.spuntato(QStringLiteral("ProceduraManualeSky")));
    // Left as the form had them: the backups to keep and the two backup folders, the tax wording.
    for (const char *comePrima : {"NumeroBackupDaMantenere", "PercorsoBackup", "PercorsoBackupAutomatico", "UsaImposta",
                                  "RagSociale", "IvaPrenotazioni"})
        EXPECT_FALSE(s.contiene(QString::fromLatin1(comePrima))) << comePrima;
    for (const char *vuoto : {"CheckIn", "CheckInDalleOre", "OraPropostaCena", "PrezzoAggiuntivoMezzaPensione",
                              "IntervalloSale", "prnPdf", "IvaPrenotazioniSale"})
        EXPECT_EQ(s.testo(QString::fromLatin1(vuoto)), QString()) << vuoto;
}

// The texts must be in the notation the save reads back: 1234.5 shows as "1.234,50" and half past
// seven as "07.30". Here 0 and Null part ways: a 0 in ValIva1 shows an empty slot, while a Null in
// ValIva2 shows the default "10" that an empty table gives.
TEST_F(ConfigurazioneTest, StoredValuesShowInTheirControlsForm)
{
    impostazioni({{"ValIva1", 0.0}, {"ValIva2", Value()}, {"ValIva3", 22.0}, {"ValIva4", 5.5},
                  {"OraPropostaColazione", DateTime::fromTime(7, 30)}, {"PrezzoAggiuntivoMezzaPensione", 1234.5},
                  {"NumeroBackupDaMantenere", 25}, {"ProceduraManualeSky", true}, {"ProceduraAutomaticaSky", true},
                  {"prnDocs", "Stampante Dismessa"}, {"IvaSky", 10.0}, {"MultiAzienda", true}});
    // leggi works on the fields that campiDi takes from the record, not on the recordset itself.
    // It has no list of printers at hand, so a stored printer name comes out as it was written.
    const vm::db::Recordset riga = archivio().openRecordset(QStringLiteral("select * from configurazioni"));
    const SchedaConfigurazione s = RigaConfigurazioni::leggi(RigaConfigurazioni::campiDi(riga));
    EXPECT_EQ(s.testo(QStringLiteral("Iva1")), QString());      // a stored 0: empty, no default
    EXPECT_EQ(s.testo(QStringLiteral("Iva2")), QStringLiteral("10"));
    EXPECT_EQ(s.testo(QStringLiteral("Iva3")), QStringLiteral("22"));
    EXPECT_EQ(s.testo(QStringLiteral("Iva4")), QStringLiteral("5,5"));
    EXPECT_EQ(s.testo(QStringLiteral("OraPropostaColazione")), QStringLiteral("07.30"));
    EXPECT_EQ(s.testo(QStringLiteral("PrezzoAggiuntivoMezzaPensione")), QStringLiteral("1.234,50"));
    EXPECT_EQ(s.testo(QStringLiteral("NumeroBackupDaMantenere")), QStringLiteral("25"));
    EXPECT_EQ(s.testo(QStringLiteral("prnDocs")), QStringLiteral("Stampante Dismessa"));
    EXPECT_EQ(s.testo(QStringLiteral("IvaSky")), QStringLiteral("10"));
    EXPECT_TRUE(s.spuntato(QStringLiteral("ProceduraAutomaticaSky")));
    EXPECT_TRUE(s.spuntato(QStringLiteral("MultiAzienda")));
}

struct Orari {
    const char *checkIn;
    const char *checkOut;
    bool valido;
};

// These checks are static and need no archive, hence a plain TEST without the fixture.
TEST(SalvataggioConfigurazioneTest, TheChecksBeforeTheWrite)
{
    // The check-in may not come before the check-out: 14.00 after 10.00 is fine, 11.00 with 11.00
    // too, 10.00 before 11.00 is refused. When either text is empty or no time there is nothing to
    // compare, and the pair passes.
    const Orari casi[] = {{"14.00", "10.00", true}, {"10.00", "11.00", false}, {"11.00", "11.00", true},
                          {"", "11.00", true},      {"10.00", "", true},       {"xx", "11.00", true}};
    for (const Orari &c : casi)
        EXPECT_EQ(SalvataggioConfigurazione::orariValidi(QString::fromLatin1(c.checkIn), QString::fromLatin1(c.checkOut)),
                  c.valido)
            << c.checkIn << " " << c.checkOut;

    // The question is asked only for a folder other than the predefined one. Case does not make it
    // another folder and an empty path asks nothing, but the same path without its last character
    // does.
    const QString predefinita = vm::shared::ConfigurationLoader::percorsoBackupPredefinito();
    EXPECT_FALSE(SalvataggioConfigurazione::chiediCartellaAutomatica(predefinita.toUpper()));
    EXPECT_FALSE(SalvataggioConfigurazione::chiediCartellaAutomatica(QString()));
    EXPECT_TRUE(SalvataggioConfigurazione::chiediCartellaAutomatica(predefinita.chopped(1)));
    EXPECT_TRUE(SalvataggioConfigurazione::domandaCartellaAutomatica().contains(predefinita));
}

TEST_F(ConfigurazioneTest, TheFirstSaveAddsTheRowWithEveryValueConverted)
{
    // The table must be empty at the start, or the save would update a row instead of adding it.
    ASSERT_EQ(righe(QStringLiteral("Configurazioni")), 0);
    SchedaConfigurazione s = RigaConfigurazioni::vuota();
    s.imposta(QStringLiteral("Iva2"), QString()); // emptied: stored 0
    s.imposta(QStringLiteral("OraPropostaPranzo"), QStringLiteral("12.30"));
    s.imposta(QStringLiteral("OraPropostaCena"), QStringLiteral("più tardi"));
    s.imposta(QStringLiteral("CheckOutEntroLeOre"), QStringLiteral("10.00"));
    // This one is not stored as typed: 30 goes in and 60 is read back below.
    s.imposta(QStringLiteral("IntervalloAggiornamentoAutomaticoSky"), QStringLiteral("30"));
    s.imposta(QStringLiteral("NumeroBackupDaMantenere"), QStringLiteral("25,7"));
    s.imposta(QStringLiteral("PrezzoAggiuntivoPernottamento"), QStringLiteral("1.234,50"));
    // The apostrophe would end a quoted SQL literal, so the name tells whether texts reach both
    // tables whole.
    s.imposta(QStringLiteral("RagSociale"), QStringLiteral("Albergo l'Approdo"));
    s.spunta(QStringLiteral("MultiAzienda"), true);
    s.spunta(QStringLiteral("Sky"), true);
    ASSERT_EQ(salva(s, PasswordInserita(QStringLiteral("segreta"), QStringLiteral("segreta"))).esito,
              SalvataggioConfigurazione::Esito::Salvata);

    EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 1);
    EXPECT_EQ(campo("ValIva0").toDouble(), 0);
    EXPECT_EQ(campo("ValIva1").toDouble(), 20);
    EXPECT_EQ(campo("ValIva2").toDouble(), 0);
    EXPECT_EQ(campo("OraPropostaPranzo").toDate(), DateTime::fromTime(12, 30));
    // A text that is no time is stored as Null, whereas the check-in left empty on the next line
    // gets 12:00.
    EXPECT_TRUE(campo("OraPropostaCena").isNull());
    EXPECT_EQ(campo("CheckInDalleOre").toDate(), DateTime::fromTime(12, 0)); // empty: 12:00
    EXPECT_EQ(campo("CheckOutEntroLeOre").toDate(), DateTime::fromTime(10, 0));
    EXPECT_EQ(campo("IntervalloAggiornamentoAutomaticoSky").toLong(), 60);
    // "25,7" is cut at the comma and gives 25; rounding would give 26.
    EXPECT_EQ(campo("NumeroBackupDaMantenere").toLong(), 25); // the number the text begins with
    EXPECT_DOUBLE_EQ(campo("PrezzoAggiuntivoPernottamento").toDouble(), 1234.5);
    EXPECT_EQ(campo("RagSociale").toString(), QStringLiteral("Albergo l'Approdo"));
    // The two ticks are stored differently: MultiAzienda as a true Boolean, Sky as the number 1.
    EXPECT_EQ(campo("MultiAzienda").kind(), Value::Kind::Boolean);
    EXPECT_TRUE(campo("MultiAzienda").toBool());
    EXPECT_EQ(campo("Sky").toLong(), 1);
    EXPECT_TRUE(campo("Righe").isNull()); // fields the form does not show stay Null
    // The password is checked through Passwords::verify, not by comparing texts, because the
    // column does not have to hold it as typed.
    EXPECT_TRUE(vm::core::Passwords::verify(campo("Password").toString(), QStringLiteral("segreta")));
    // The letterhead snapshot came with the row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RagSociale FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ?"),
                     {QStringLiteral("Backup Configurazione")})
                  .toString(),
              QStringLiteral("Albergo l'Approdo"));
}

// The row and its snapshot stand or fall together. Dropping the snapshot's table makes that part
// fail, and both the name and the password must then still have their earlier values.
TEST_F(ConfigurazioneTest, ASaveThatFailsLeavesNothingOfIt)
{
    impostazioni({{"RagSociale", "Prima"}, {"Password", "comesiscrive"}});
    SchedaConfigurazione s = RigaConfigurazioni::vuota();
    s.imposta(QStringLiteral("RagSociale"), QStringLiteral("Dopo"));
    // The snapshot cannot be written: the row keeps its previous values.
    archivio().execute(QStringLiteral("DROP TABLE ConfigurazioneMultiAzienda"));
    // A new password goes along with the new name, so that its write too has to be undone.
    const auto esito = salva(s, PasswordInserita(QStringLiteral("nuova1"), QStringLiteral("nuova1")));
    EXPECT_EQ(esito.esito, SalvataggioConfigurazione::Esito::NonSalvata);
    EXPECT_TRUE(esito.messaggio.startsWith(QStringLiteral("Configurazione non salvata: "))) << esito.messaggio.toStdString();
    EXPECT_EQ(campo("RagSociale").toString(), QStringLiteral("Prima"));
    EXPECT_EQ(campo("Password").toString(), QStringLiteral("comesiscrive"));

    // A number no field can hold is refused the same way.
    s.imposta(QStringLiteral("NumeroBackupDaMantenere"), QStringLiteral("99999999999"));
    EXPECT_EQ(salva(s).esito, SalvataggioConfigurazione::Esito::NonSalvata);

    // No archive: "Eseguire creazione database".
    stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivi/Mancante.mdb"));
    // The path now names a file that does not exist, so the helper passes an empty loaded row. The
    // outcome has a value of its own, apart from NonSalvata, with the message that tells the user
    // what to do.
    const auto mancante = salva(s);
    EXPECT_EQ(mancante.esito, SalvataggioConfigurazione::Esito::ArchivioMancante);
    EXPECT_EQ(mancante.messaggio, QStringLiteral("Eseguire creazione database"));
}

TEST_F(ConfigurazioneTest, TheLogoFileReplacesTheStoredOneAndNoFileKeepsIt)
{
    impostazioni({{"Logo", QByteArray("BMvecchio")}});
    const QString file = dir.filePath(QStringLiteral("Programma/tmp.bin"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, 'x'));
    // QFile buffers what it writes; closing puts all 3000 bytes on disk before the save reads the
    // file.
    f.close();
    // The save without a file comes first, while the old logo is still there to be kept; after the
    // other save there would be nothing left to tell.
    ASSERT_EQ(salva(RigaConfigurazioni::vuota(), PasswordInserita::nonModificata(), QString()).esito,
              SalvataggioConfigurazione::Esito::Salvata);
    EXPECT_EQ(campo("Logo").toBytes(), QByteArray("BMvecchio"));
    ASSERT_EQ(salva(RigaConfigurazioni::vuota(), PasswordInserita::nonModificata(), file).esito,
              SalvataggioConfigurazione::Esito::Salvata);
    EXPECT_EQ(campo("Logo").toBytes(), QByteArray(3000, 'x'));
}

} // namespace
