// The runner's list names "Fattura"; another workstation renames that layout after the list was
// read. "Stampa" on "Fattura" never prints the renamed layout under the old name: a layout stored
// meanwhile as "Fattura" is found and printed; with none, the operator is told, nothing is printed,
// and the name box shows the layout's name now, for the next "Stampa" to print it under it.
#include "companion/forms/FatturaDiProva.h"

#include "db/Database.h"

#include <QComboBox>
#include <QPushButton>

namespace vm::companion::test {
namespace {

class EsecuzioneStampeRinominata : public EsecuzioneStampeTest
{
protected:
    void rinominaFattura() const
    {
        const db::Database altra = db::Database::openSeparate(ambiente.PercorsoDBStampe);
        altra.execute(QStringLiteral("UPDATE TabellaConfigurazioneStampa SET NomeConfigurazione = 'Fattura 2024' WHERE Indice = 1"));
    }
};

TEST_F(EsecuzioneStampeRinominata, StampaOfALayoutRenamedElsewhereIsToldAndPrintsNothing)
{
    EsecuzioneStampe &f = apriSullaFattura();
    rinominaFattura();
    ASSERT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura")) << "the list as read at opening";
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita.\n\nAttenzione, il layout Fattura è stato rinominato da un'altra"
                                         " postazione in Fattura 2024."))
        .buttons(ui::Buttons::Ok);
    premi(f.StampaDiretta);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(filePdf().isEmpty()) << "the renamed layout printed as \"Fattura\"";
    EXPECT_EQ(f.NomeConfigurazione->findText(QStringLiteral("Fattura")), -1) << "the list read again";
    EXPECT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura 2024"));
    EXPECT_EQ(f.Indice->currentText().toInt(), 1);

    // Under its name now, the same layout prints.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file"));
    premi(f.StampaDiretta);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    ASSERT_EQ(filePdf().size(), 1);
    EXPECT_TRUE(testoPdf(dir.filePath(filePdf().first())).contains(QStringLiteral("Riga 1 "))) << "the layout of key 1, its body fields";
}

TEST_F(EsecuzioneStampeRinominata, ALayoutStoredMeanwhileUnderTheOldNameIsTheOnePrinted)
{
    EsecuzioneStampe &f = apriSullaFattura();
    rinominaFattura();
    stampaLaFatturaRegistrataNelFrattempo(f, "the layout now named \"Fattura 2024\" printed as \"Fattura\"");
}

} // namespace
} // namespace vm::companion::test
