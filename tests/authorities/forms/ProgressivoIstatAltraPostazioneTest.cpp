// "Stampa Istat": the progressive number proposed at opening (the year's highest plus one) given by
// another workstation to another day before this desk prints today's form with it. The proposal is
// checked in the association's write: refused naming that day, the next number proposed, nothing
// printed; printed with the new proposal. A number typed by hand is the operator's own, as before.
#include "authorities/forms/F_StampaIstat.h"

#include "StampeAutoritaTest.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class ProgressivoIstatAltraPostazione : public test::StampeAutoritaTest
{
protected:
    // 2025's highest is 10; the desk opens on 15/07 with 11 proposed; the other desk then prints
    // 14/07 with its own proposal, 11.
    F_StampaIstat &apriEPrendiAltrove()
    {
        archivio.riga(QStringLiteral("TabellaNumerazioneIstat"), {{"Numero", QStringLiteral("10")}, {"Data", giorno(13, 7, 2025)}});
        archivio.ospite("ITALIA", giorno(15, 7, 2025), giorno(18, 7, 2025), {{"Provincia", QStringLiteral("RM")}});
        F_StampaIstat &f = forms.show<F_StampaIstat>();
        f.activateWindow();
        EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("15/07/2025"));
        EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("11"));
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("INSERT INTO TabellaNumerazioneIstat (Numero, Data) VALUES ('11', ?)"), {giorno(14, 7, 2025)});
        if (!f.AbilitaStampaPdf->isChecked())
            f.AbilitaStampaPdf->click();
        return f;
    }
    QStringList numeri() const
    {
        return archivio.righe(QStringLiteral("SELECT Numero, Data FROM TabellaNumerazioneIstat ORDER BY Data, Indice"));
    }
    void domanda(const char *numero)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione, associare il numero progressivo: ") + QString::fromLatin1(numero)
                              + QStringLiteral(" a questa data: 15/07/2025 ?"))
            .buttons(Buttons::YesNo)
            .answer(Answer::Yes);
    }
};

TEST_F(ProgressivoIstatAltraPostazione, AProposedNumberTakenElsewhereForAnotherDayIsRefusedAndTheNextProposed)
{
    F_StampaIstat &f = apriEPrendiAltrove();
    domanda("11");
    dialogs.expectMessage(QStringLiteral("Attenzione, il numero progressivo 11 è stato associato da un'altra postazione alla data 14/07/2025:"
                                         " ora è proposto il numero 12."))
        .icon(Icon::Exclamation);
    f.Command1->setFocus();
    QTest::keyClick(f.Command1, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(numeri(), (QStringList{"10|13/07/2025", "11|14/07/2025"})) << "11 not given to a second day";
    EXPECT_TRUE(pdfStampato().isEmpty()) << "nothing printed";
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("12"));

    domanda("12");
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    QTest::keyClick(f.Command1, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(numeri(), (QStringList{"10|13/07/2025", "11|14/07/2025", "12|15/07/2025"}));
    EXPECT_TRUE(pdfText(pdfStampato()).contains(QStringLiteral("N. progressivo 12")));
}

// Typed by hand over the proposal, a number another day holds is the operator's choice: stored.
TEST_F(ProgressivoIstatAltraPostazione, ANumberTypedByHandIsAssociatedAsTyped)
{
    F_StampaIstat &f = apriEPrendiAltrove();
    f.ProgressivoStampa->setFocus();
    f.ProgressivoStampa->selectAll();
    QTest::keyClicks(f.ProgressivoStampa, QStringLiteral("10"));
    domanda("10");
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command1->setFocus();
    QTest::keyClick(f.Command1, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(numeri(), (QStringList{"10|13/07/2025", "11|14/07/2025", "10|15/07/2025"}));
}

} // namespace
