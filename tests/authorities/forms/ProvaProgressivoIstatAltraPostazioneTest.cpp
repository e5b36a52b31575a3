// "Stampa Istat": the progressive number proposed at opening (the year's highest plus one), taken
// by another workstation for another day before this desk prints today's form with it.
#include "authorities/forms/F_StampaIstat.h"

#include "StampeAutoritaTest.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Answer;

namespace {

class ProvaProgressivoIstat : public test::StampeAutoritaTest
{
};

// 2025's highest is 10; this desk opens on 15/07 with 11 proposed. The other desk prints the day
// before, forgotten, with its own proposal 11 and stores it. This desk prints today: 11 twice.
TEST_F(ProvaProgressivoIstat, ANumberTakenElsewhereForAnotherDaySinceTheProposalIsNotGivenTwice)
{
    archivio.riga(QStringLiteral("TabellaNumerazioneIstat"), {{"Numero", QStringLiteral("10")}, {"Data", giorno(13, 7, 2025)}});
    archivio.ospite("ITALIA", giorno(15, 7, 2025), giorno(18, 7, 2025), {{"Provincia", QStringLiteral("RM")}});
    F_StampaIstat &f = forms.show<F_StampaIstat>();
    f.activateWindow();
    ASSERT_EQ(f.DataRiferimento->text(), QStringLiteral("15/07/2025"));
    ASSERT_EQ(f.ProgressivoStampa->text(), QStringLiteral("11"));
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("INSERT INTO TabellaNumerazioneIstat (Numero, Data) VALUES ('11', ?)"), {giorno(14, 7, 2025)});
    }

    if (!f.AbilitaStampaPdf->isChecked())
        f.AbilitaStampaPdf->click();
    dialogs.setUnexpectedHandler([](const QString &) {}); // what the mended form says is recorded
    dialogs.expectMessage(QStringLiteral("Attenzione, associare il numero progressivo: 11 a questa data: 15/07/2025 ?")).answer(Answer::Yes);
    f.Command1->click();
    const QStringList numeri =
        archivio.righe(QStringLiteral("SELECT Numero, Data FROM TabellaNumerazioneIstat WHERE Numero = '11' ORDER BY Indice"));
    EXPECT_EQ(numeri.size(), 1) << "11 given to two days: " << numeri.join(u',').toStdString()
                                << "; told: " << dialogs.texts().join(u'|').toStdString();
}

} // namespace
