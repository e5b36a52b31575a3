/*
 * Writes options through Variabili as text, number or boolean, reads them back by name, and
 * queries the Variabili table directly to see what was really stored. The object under test finds
 * its archive through the path in the shared StatoGlobale, so a test can redirect it by changing
 * that path. Failures pass through GestoreErrori to AvvisiRegistrati, whose recorded messages show
 * whether the operator would have been told anything.
 */
#include "shared/Variabili.h"
#include "shared/SharedTestSupport.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;

namespace {

// Declaration order matters here: errori is built from stato and avvisi, and variabili from stato
// and errori, so those must come first. The temporary folder is declared before archivio and so is
// destroyed after it.
class VariabiliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
        archivio = test::creaArchivioConVariabili(stato.programma.PercorsoArchivio);
    }
    // Counts on the fixture's own handle and not through Variabili, so a read that silently
    // inserted a row would be noticed.
    qint64 rows() const { return archivio.scalar(QStringLiteral("SELECT COUNT(*) FROM Variabili")).toLong(); }

    QTemporaryDir dir;
    StatoGlobale stato;
    test::AvvisiRegistrati avvisi;
    GestoreErrori errori{stato, avvisi};
    Variabili variabili{stato, errori};
    Database archivio;
};

TEST_F(VariabiliTest, ANameNeverWrittenGivesTheDefaultAndAddsNoRow)
{
    EXPECT_FALSE(variabili.LeggiVariabileBoolean(QStringLiteral("F_Sky_CheckIn")));
    EXPECT_EQ(variabili.LeggiVariabileStringa(QStringLiteral("F_Prenotazione_TipoTrattamento")), "");
    EXPECT_EQ(variabili.LeggiVariabileNumerica(QStringLiteral("F_Avvio_NroPiano")), 0);
    // The same names with explicit defaults: 3 comes back where 0 did, so the earlier read did not
    // leave its default behind as a stored value.
    EXPECT_TRUE(variabili.LeggiVariabileBoolean(QStringLiteral("F_Sky_CheckIn"), true));
    EXPECT_EQ(variabili.LeggiVariabileNumerica(QStringLiteral("F_Avvio_NroPiano"), 3), 3);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(VariabiliTest, NamesMatchWithoutRegardToCaseAndTakeTheCapitalsOfTheLatestWrite)
{
    variabili.ScriviVariabileNumerica(QStringLiteral("F_Avvio_NroPiano"), 2);
    variabili.ScriviVariabileNumerica(QStringLiteral("f_avvio_nropiano"), 5);
    // The second write found the row of the first in spite of the different capitals, updated its
    // value from 2 to 5 and replaced its name as well.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(archivio.scalar(QStringLiteral("SELECT NomeVar FROM Variabili")).toString(), "f_avvio_nropiano");
    EXPECT_EQ(variabili.LeggiVariabileNumerica(QStringLiteral("F_Avvio_NroPiano")), 5);
    EXPECT_EQ(variabili.LeggiVariabileNumerica(QStringLiteral("F_AVVIO_NROPIANO")), 5);

    variabili.ScriviVariabileNumerica(QStringLiteral("DocumentoNew_VisualizzazioneAvanzata"), 1);
    EXPECT_EQ(variabili.LeggiVariabileNumerica(QStringLiteral("DocumentoNew_visualizzazioneAvanzata")), 1);
}

TEST_F(VariabiliTest, EachKindHasItsOwnSlotAndAnEmptySlotGivesTheDefault)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true; // an empty slot is no failure: no box
    const QString nome = QStringLiteral("Istat_Sitra_MemorizzaPosizione");
    variabili.ScriviVariabileStringa(nome, QStringLiteral("/home/utente/Esportazioni"));
    EXPECT_FALSE(variabili.LeggiVariabileBoolean(nome));
    EXPECT_TRUE(variabili.LeggiVariabileBoolean(nome, true));
    EXPECT_EQ(variabili.LeggiVariabileNumerica(nome, -7), -7);
    // The unused number column has to stay Null. A 0 stored there would be read as a real value,
    // and the default of -7 above would not come back.
    EXPECT_TRUE(archivio.scalar(QStringLiteral("SELECT ValoreNumerico FROM Variabili")).isNull());

    variabili.ScriviVariabileNumerica(nome, 1);
    variabili.ScriviVariabileBoolean(nome, true);
    EXPECT_EQ(variabili.LeggiVariabileStringa(nome), "/home/utente/Esportazioni");
    EXPECT_EQ(variabili.LeggiVariabileNumerica(nome), 1);
    EXPECT_TRUE(variabili.LeggiVariabileBoolean(nome));
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(VariabiliTest, TheEmptyTextIsAValue)
{
    // QString() is a null string in Qt, yet it must count as written: taken for an empty slot, it
    // would read back as "predefinito".
    variabili.ScriviVariabileStringa(QStringLiteral("F_StampaIstat_Telefono"), QString());
    EXPECT_EQ(variabili.LeggiVariabileStringa(QStringLiteral("F_StampaIstat_Telefono"), QStringLiteral("predefinito")), "");
}

TEST_F(VariabiliTest, ANameLongerThanTheFieldIsRefusedAndTheOperatorTold)
{
    // Fifty characters is the longest name accepted, fifty-one the first one refused.
    const QString fifty(50, u'N');
    variabili.ScriviVariabileNumerica(fifty, 1);
    EXPECT_EQ(variabili.LeggiVariabileNumerica(fifty), 1);

    const QString fiftyOne(51, u'N');
    variabili.ScriviVariabileNumerica(fiftyOne, 1);
    // The one row is that of the fifty-character name; the refused write added none.
    EXPECT_EQ(rows(), 1);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_TRUE(avvisi.messaggi[0].testo.startsWith(QStringLiteral("L'opzione %1 non è stata memorizzata.").arg(fiftyOne)));
}

TEST_F(VariabiliTest, WithoutAnArchiveAReadGivesTheDefault)
{
    // The path changes after Variabili was built, so it has to be looked up at the time of the
    // read, not kept from construction.
    stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Manca.mdb"));
    EXPECT_EQ(variabili.LeggiVariabileStringa(QStringLiteral("F_Statistiche_Tipo"), QStringLiteral("Mensile")), "Mensile");
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(VariabiliTest, AWriteInsideAnOperationGoesWithIt)
{
    // The option written by a save that then fails is not kept either.
    EXPECT_FALSE(errori.write(stato.programma.PercorsoArchivio, QStringLiteral("Non salvato."), [&](const Database &) {
        // This write runs while errori.write has its own operation open on the same archive, and
        // must join it instead of being committed separately.
        variabili.ScriviVariabileStringa(QStringLiteral("F_Prenotazione_ListinoCamere"), QStringLiteral("Estate"));
        throw ErroreEsecuzione(5, QStringLiteral("guasto"));
    }));
    EXPECT_EQ(rows(), 0);
    // Writing the option raised no complaint of its own, so the single message belongs to the
    // outer operation that failed.
    EXPECT_EQ(avvisi.messaggi.size(), 1u);
}

} // namespace
