/*
 * Checks how one installation prints under the letterhead of several companies. ImpostaDatiAzienda
 * reads a company's row from ConfigurazioneMultiAzienda and keeps its letterhead in the
 * MultiAzienda object, intestazioneStampa hands it out, and RipristinaBackupConfigurazione drops
 * it, so the row in Configurazioni stays as it is throughout. SalvaBackupConfigurazione goes the
 * other way, copying the installation's letterhead into a reserved row of the companies' table. A
 * switch needs no such copy to have been saved before it.
 */
#include "settings/MultiAzienda.h"

#include "settings/SettingsTestSupport.h"

#include "db/Database.h"

#include <gtest/gtest.h>

using vm::db::Value;
using vm::settings::Intestazione;
using vm::settings::MultiAzienda;

namespace {

// The three companies differ on purpose: 01 has a logo, 02 has an Iban and hides the logo but
// stores none, 03 is inactive. Stelle is filled in the settings row as a field that does not
// belong to the letterhead.
class MultiAziendaTest : public vm::settings::test::SettingsArchive
{
protected:
    void SetUp() override
    {
        // The base class goes first: it prepares the archive that the calls below write to.
        SettingsArchive::SetUp();
        impostazioni({{"RagSociale", "Albergo Centrale"},
                      {"Piva", "01234567890"},
                      {"VisualizzaLogo", 1},
                      {"NascondiLogoInStampaDocumenti", 0},
                      {"Logo", QByteArray("BMlogo-installazione")},
                      {"Stelle", "3"}});
        azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare Srl"), {{"Logo", QByteArray("BMlogo-mare")}});
        azienda(QStringLiteral("02"), QStringLiteral("Lido Sole Snc"),
                {{"Iban", "IT60X0542811101000000123456"}, {"NascondiLogoInStampaDocumenti", 1}});
        azienda(QStringLiteral("03"), QStringLiteral("Ristorante Chiuso"), {}, false);
    }

    // The settings row whole, to tell that nothing of it changed.
    QList<Value> rigaImpostazioni() const
    {
        // Collects the values by column position, so columns outside the letterhead are compared
        // too, and two lists are equal only if each value is.
        QList<Value> valori;
        const vm::db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        for (int i = 0; i < rs.fieldCount(); ++i)
            valori << rs.value(i);
        return valori;
    }
    // An empty text stands for no switch in force. The letterhead has to be tested before it is
    // read, since there is none before a switch or after a restore.
    QString ragSociale(const MultiAzienda &m) const
    {
        return m.intestazioneStampa() ? m.intestazioneStampa()->valore(QStringLiteral("RagSociale"))->toString() : QString();
    }
    // Counts rather than looks up, so that a second reserved row added by a later save would show
    // as 2.
    int riservate() const
    {
        return int(scalar(QStringLiteral("SELECT COUNT(*) FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ?"),
                          {QString::fromLatin1(MultiAzienda::CodiceBackup)})
                       .toLong());
    }

    // Built together with the fixture, thus before SetUp writes the settings and the companies;
    // the tests call it only afterwards.
    MultiAzienda multi{stato, errori, avvisi};
};

// The reserved row is found by its code: the first save adds it and the second rewrites it, so the
// count stays 1 while the name changes. It is stored as not active, unlike a company in use.
TEST_F(MultiAziendaTest, TheFirstSaveCreatesOneReservedRowThatLaterSavesUpdate)
{
    EXPECT_EQ(riservate(), 0);
    ASSERT_TRUE(multi.SalvaBackupConfigurazione());
    EXPECT_EQ(riservate(), 1);
    const vm::db::Recordset riga = archivio().openRecordset(
        QStringLiteral("SELECT * FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = 'Backup Configurazione'"));
    EXPECT_EQ(riga.value(QStringLiteral("RagSociale")).toString(), QStringLiteral("Albergo Centrale"));
    EXPECT_EQ(riga.value(QStringLiteral("Logo")).toBytes(), QByteArray("BMlogo-installazione"));
    EXPECT_FALSE(riga.value(QStringLiteral("Attivo")).toBool());

    impostazioni({{"RagSociale", "Albergo Centrale Spa"}});
    ASSERT_TRUE(multi.SalvaBackupConfigurazione());
    EXPECT_EQ(riservate(), 1);
    // The code is written in small letters here and still finds the row, as the archive compares
    // text without regard to case.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RagSociale FROM ConfigurazioneMultiAzienda WHERE CodiceAzienda = ?"),
                     {QStringLiteral("backup configurazione")})
                  .toString(),
              QStringLiteral("Albergo Centrale Spa"));
}

// Company 01 is still in its table, yet without a settings row the switch does not take place and
// the save returns false.
TEST_F(MultiAziendaTest, WithoutASettingsRowNothingIsSwitchedOrSaved)
{
    archivio().execute(QStringLiteral("DELETE FROM Configurazioni"));
    EXPECT_FALSE(multi.SalvaBackupConfigurazione());
    EXPECT_EQ(riservate(), 0);
    multi.ImpostaDatiAzienda(QStringLiteral("01"));
    EXPECT_FALSE(multi.intestazioneStampa());
}

TEST_F(MultiAziendaTest, ASwitchCarriesTheCompanysLetterheadAndNeverWritesTheSettingsRow)
{
    const QList<Value> prima = rigaImpostazioni();
    multi.ImpostaDatiAzienda(QStringLiteral("02"));
    ASSERT_TRUE(multi.intestazioneStampa());
    // Refers to the letterhead of the current switch, so it is read only before the next
    // ImpostaDatiAzienda replaces it.
    const Intestazione &lido = *multi.intestazioneStampa();
    EXPECT_EQ(lido.valore(QStringLiteral("RagSociale"))->toString(), QStringLiteral("Lido Sole Snc"));
    EXPECT_EQ(lido.valore(QStringLiteral("Iban"))->toString(), QStringLiteral("IT60X0542811101000000123456"));
    // The print switches and the logo travel with it: a company without a logo has none.
    EXPECT_EQ(lido.valore(QStringLiteral("NascondiLogoInStampaDocumenti"))->toLong(), 1);
    // The field is there and its value is Null, which keeps the installation's logo from being
    // printed under another company's name. Stelle, two lines below, gives no value at all.
    EXPECT_TRUE(lido.valore(QStringLiteral("Logo"))->isNull());
    // Equal sizes mean that a letterhead carries its whole set of fields, including those the
    // company left empty.
    EXPECT_EQ(lido.valori().size(), Intestazione::campi().size());
    EXPECT_FALSE(lido.valore(QStringLiteral("Stelle"))); // nothing but the letterhead
    EXPECT_EQ(rigaImpostazioni(), prima);

    // A second switch replaces the first; one restore ends both.
    multi.ImpostaDatiAzienda(QStringLiteral("01"));
    EXPECT_EQ(ragSociale(multi), QStringLiteral("Hotel Mare Srl"));
    multi.RipristinaBackupConfigurazione();
    EXPECT_FALSE(multi.intestazioneStampa());
    multi.RipristinaBackupConfigurazione(); // a restore without a switch changes nothing either
    EXPECT_FALSE(multi.intestazioneStampa());
    EXPECT_EQ(rigaImpostazioni(), prima);
    // Neither switching nor restoring has made a reserved row; that is left to
    // SalvaBackupConfigurazione.
    EXPECT_EQ(riservate(), 0);
}

TEST_F(MultiAziendaTest, WhichCodesSwitch)
{
    struct Caso {
        const char *codice;
        const char *ragSociale; // "" when the installation's letterhead stays
    };
    const Caso casi[] = {
        {"01", "Hotel Mare Srl"},
        {"", ""},
        {"   ", ""},
        {"99", ""},
        {"03", "Ristorante Chiuso"}, // an inactive company all the same
        {" 01", ""},                 // leading blanks count
        {"01  ", "Hotel Mare Srl"},  // trailing ones do not, as the archive compares text
    };
    // A new object for each code: with a shared one, a code that does not switch could show the
    // letterhead left by the case before.
    for (const Caso &c : casi) {
        MultiAzienda m(stato, errori, avvisi);
        m.ImpostaDatiAzienda(QString::fromLatin1(c.codice));
        EXPECT_EQ(ragSociale(m), QString::fromLatin1(c.ragSociale)) << '"' << c.codice << '"';
    }
    // Codes are compared without regard to case.
    archivio().execute(QStringLiteral("UPDATE ConfigurazioneMultiAzienda SET CodiceAzienda = 'AB' WHERE CodiceAzienda = '01'"));
    multi.ImpostaDatiAzienda(QStringLiteral("ab"));
    EXPECT_EQ(ragSociale(multi), QStringLiteral("Hotel Mare Srl"));
}

// Room numbers are texts: "7" does not find "07", while "suite a" finds "Suite A". A room with an
// empty or Null company and a room that does not exist give the same empty answer, and none of
// them raises a message.
TEST_F(MultiAziendaTest, TheCompanyOfARoom)
{
    aggiungi(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", "07"}, {"CodiceAzienda", "01"}});
    aggiungi(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", "101"}, {"CodiceAzienda", ""}});
    aggiungi(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", "102"}});
    aggiungi(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", "Suite A"}, {"CodiceAzienda", "02"}});
    const struct {
        const char *camera;
        const char *azienda;
    } casi[] = {{"07", "01"}, {"7", ""}, {"101", ""}, {"102", ""}, {"999", ""}, {"suite a", "02"}};
    for (const auto &c : casi)
        EXPECT_EQ(multi.TrovaAziendaCamera(QString::fromLatin1(c.camera)), QString::fromLatin1(c.azienda)) << c.camera;
    EXPECT_TRUE(avvisi.messaggi.isEmpty());
}

// The switch lives in each object, not in the shared archive. Were it written to the settings row,
// the second workstation would replace the first one's letterhead and its restore would end both.
TEST_F(MultiAziendaTest, TwoWorkstationsSwitchingAtOnceEachKeepTheirOwn)
{
    // Each with its own connection, as two workstations on one archive.
    MultiAzienda prima(stato, errori, avvisi);
    // usaArchivio gives the object a separate connection, so that the two do not work through the
    // same one.
    prima.usaArchivio(vm::db::Database::openSeparate(stato.programma.PercorsoArchivio));
    MultiAzienda seconda(stato, errori, avvisi);
    seconda.usaArchivio(vm::db::Database::openSeparate(stato.programma.PercorsoArchivio));
    prima.ImpostaDatiAzienda(QStringLiteral("01"));
    seconda.ImpostaDatiAzienda(QStringLiteral("02"));
    EXPECT_EQ(ragSociale(prima), QStringLiteral("Hotel Mare Srl"));
    EXPECT_EQ(ragSociale(seconda), QStringLiteral("Lido Sole Snc"));
    seconda.RipristinaBackupConfigurazione();
    EXPECT_EQ(ragSociale(prima), QStringLiteral("Hotel Mare Srl")); // one's restore ends only its own
    EXPECT_EQ(scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString(), QStringLiteral("Albergo Centrale"));
}

// With the companies' table gone the switch cannot read its row. The failure does not reach the
// caller as an exception: the switch leaves no letterhead in force, and the save answers false.
TEST_F(MultiAziendaTest, AReadFailureLeavesTheInstallationsLetterhead)
{
    archivio().execute(QStringLiteral("DROP TABLE ConfigurazioneMultiAzienda"));
    multi.ImpostaDatiAzienda(QStringLiteral("01"));
    EXPECT_FALSE(multi.intestazioneStampa());
    EXPECT_FALSE(multi.SalvaBackupConfigurazione());
    EXPECT_TRUE(avvisi.messaggi.isEmpty()); // silently, as before
}

} // namespace
