/*
 * Drives the switchboard settings form through a close that collides with a change made from a
 * second database connection. Each parameter pairs what happened elsewhere, an update or a
 * deletion, with the operator's answer. The form opens on a cost of 0,10, a new cost is typed, the
 * row is altered behind its back, and then the form is closed. The rows left, the box and the
 * form's presence are compared with the answer.
 */
#include "switchboard/forms/SwitchboardFormTest.h"

#include "switchboard/ImpostazioniCentralino.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "support/CasiAltraPostazione.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vm::switchboard {
namespace {

// The settings shown when the form opened, saved as the form closes, while another workstation
// changed them or deleted the settings row: the close asks first; Yes writes what is shown (the
// row added again), No writes nothing and keeps the form open, reloaded or as it is.
class ImpostazioniCentralinoAltraPostazione : public test::SwitchboardFormTest,
                                              public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
protected:
    // Gives one text per settings row, so an empty list means that the row is gone and two entries
    // would reveal a duplicate.
    QStringList costiAScatto() const
    {
        QStringList costi;
        for (db::Recordset rs = archivio.db().openRecordset(QStringLiteral("SELECT CostoAScattoCentralino FROM Configurazioni"));
             !rs.eof(); rs.moveNext())
            costi << ImpostazioniCentralino::testoCosto(rs.value(0).toDouble());
        return costi;
    }
};

TEST_P(ImpostazioniCentralinoAltraPostazione, TheCloseAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    archivio.db().execute(QStringLiteral("DELETE FROM Configurazioni"));
    // The index is kept so that the other connection can update this very row.
    const std::int32_t indice = archivio.riga(QStringLiteral("Configurazioni"), {{"CostoAScattoCentralino", 0.1},
                                                                                  {"SecondiAggiornamentoCentralino", 60.0}});
    ASSERT_TRUE(comandi.open(QStringLiteral("F_ImportazioneCentralinoTelefonico")));
    settle();
    F_ImportazioneCentralinoTelefonico &f = *forms.find<F_ImportazioneCentralinoTelefonico>();
    vm::test::attiva(f);
    ASSERT_EQ(f.CostoAScattoCentralino->text(), QStringLiteral("0,10"));
    QLineEdit *const costo = f.CostoAScattoCentralino;
    vm::test::digitaSopra(costo, QStringLiteral("2,50"));
    {
        // The second connection lives in this block alone and has ended before the form starts to
        // close.
        const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        if (caso.altrove == vm::test::Altrove::Modifica)
            altra.execute(QStringLiteral("UPDATE Configurazioni SET CostoAScattoCentralino = 3.75 WHERE Indice = ?"), {indice});
        else
            altra.execute(QStringLiteral("DELETE FROM Configurazioni"));
    }
    const QString record = QStringLiteral("la configurazione del centralino");
    // The question is announced before the key press, because it is asked and answered while the
    // close is running.
    vm::test::attendiDomanda(dialogs, record, true, caso);
    f.Fine->setFocus();
    QTest::keyClick(f.Fine, Qt::Key_Space);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    if (caso.risposta == vm::test::Risposta::Si)
        EXPECT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), nullptr);
    else
        ASSERT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), &f) << "No keeps the form open";
    // With Yes the table holds 2,50; otherwise it holds what the other connection left, 3,75 or no
    // row.
    vm::test::controllaEsito(caso, costiAScatto(), costo,
                             {{"2,50"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"3,75"} : QStringList{},
                              QStringLiteral("3,75"), QStringLiteral("2,50")});

    // Reloaded, the close writes what is shown; kept as typed, it asks again.
    if (caso.risposta == vm::test::Risposta::NoResta)
        vm::test::attendiDomanda(dialogs, record, true, {caso.nome, caso.altrove, vm::test::Risposta::Si});
    // After a No the form is still there and is closed once more; a new question is awaited just
    // for NoResta, this time answered Yes.
    if (caso.risposta != vm::test::Risposta::Si) {
        f.close();
        settle();
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ImpostazioniCentralinoAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

} // namespace
} // namespace vm::switchboard
