// The room plan when another workstation changed, deleted or added a room of the floor shown
// between its loading and its save: the save asks first; a room added elsewhere is never deleted
// by a save that did not load it.
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "RoomsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::rooms;
using vm::test::Altrove;
using vm::test::CasoAltraPostazione;
using vm::test::Risposta;
using vm::ui::Answer;

namespace {

using vm::rooms::test::Verde;

const QString kSalvare = QStringLiteral("Salvare la configurazione delle Camere?");

class ConfiguraGrigliaAltraPostazione : public vm::rooms::test::RoomsFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.dimensioni(3, 4);
        archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde);
        archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("DOP"));
        centodue = archivio.camera(QStringLiteral("102"), 1, 1, 0, QStringLiteral("DOP"));
        archivio.camera(QStringLiteral("201"), 2, 0, 0, QStringLiteral("DOP"));
    }

    // The editor on floor 1, room 103 typed into the third cell of the first row.
    F_ConfiguraGriglia &apriPrimoPiano(const QString &camera = QStringLiteral("103"), int colonna = 2)
    {
        F_ConfiguraGriglia &f = forms.show<F_ConfiguraGriglia>();
        vm::test::attiva(f);
        QTest::mouseClick(f.PianoPiu, Qt::LeftButton);
        EXPECT_EQ(f.Griglia->textMatrix(0, 1), QStringLiteral("102"));
        f.Griglia->setFocus();
        f.Griglia->setRow(0);
        f.Griglia->setCol(colonna);
        QTest::keyClicks(f.Griglia, camera);
        return f;
    }

    // "Registra" pressed by its key; its own question comes first, answered Yes.
    void salvare() { dialogs.expectMessage(kSalvare).answer(Answer::Yes); }
    static void registra(F_ConfiguraGriglia &f)
    {
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
    }

    void altrove(Altrove cosa) const
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        switch (cosa) {
        case Altrove::Modifica:
            altra.execute(QStringLiteral("UPDATE TabellaStrutturaCamere SET NroCamera = '105' WHERE Indice = ?"), {centodue});
            break;
        case Altrove::Cancella:
            altra.execute(QStringLiteral("DELETE FROM TabellaStrutturaCamere WHERE Indice = ?"), {centodue});
            break;
        case Altrove::Aggiunge:
            vm::rooms::test::RoomsArchive::riga(altra, QStringLiteral("TabellaStrutturaCamere"),
                                     {{"NroCamera", QStringLiteral("104")}, {"NroPiano", 1}, {"X", 3}, {"Y", 1}, {"CodiceTipologia", QString()}});
            break;
        }
    }

    // Floor 1 as stored: "x|y|camera|tipologia".
    QStringList primoPiano() const
    {
        return archivio.righe(QStringLiteral("SELECT X, Y, NroCamera, CodiceTipologia FROM TabellaStrutturaCamere WHERE NroPiano = 1 ORDER BY Y, X"));
    }
    // The grid's rooms: "riga,colonna=testo".
    static QStringList mostrate(const F_ConfiguraGriglia &f)
    {
        QStringList celle;
        for (int r = 0; r < f.Griglia->rows(); ++r)
            for (int c = 0; c < f.Griglia->cols(); ++c)
                if (!f.Griglia->textMatrix(r, c).isEmpty())
                    celle << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(f.Griglia->textMatrix(r, c));
        return celle;
    }

    std::int32_t centodue = 0;
};

TEST_P(ConfiguraGrigliaAltraPostazione, TheSaveAsksAndKeepsWhatItDidNotLoad)
{
    const CasoAltraPostazione &caso = GetParam();
    F_ConfiguraGriglia &f = apriPrimoPiano();
    altrove(caso.altrove);
    const QStringList altraPostazione = primoPiano();
    salvare();
    vm::test::attendiDomanda(dialogs, QStringLiteral("il piano 1"), false, {caso.nome, Altrove::Modifica, caso.risposta});
    registra(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    const QStringList salvato{"0|0|101|DOP", "1|0|102|DOP", "2|0|103|"};
    switch (caso.risposta) {
    case Risposta::Si: // the floor as drawn; a room added elsewhere stays beside it
        EXPECT_EQ(primoPiano(), caso.altrove == Altrove::Aggiunge ? salvato + QStringList{"3|1|104|"} : salvato);
        EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
        break;
    case Risposta::NoRicarica: // the floor as stored
        EXPECT_EQ(primoPiano(), altraPostazione);
        EXPECT_EQ(mostrate(f), caso.altrove == Altrove::Modifica   ? QStringList({"0,0=101", "0,1=105"})
                               : caso.altrove == Altrove::Cancella ? QStringList({"0,0=101"})
                                                                   : QStringList({"0,0=101", "0,1=102", "1,3=104"}));
        break;
    case Risposta::NoResta: // the grid as drawn
        EXPECT_EQ(primoPiano(), altraPostazione);
        EXPECT_EQ(mostrate(f), QStringList({"0,0=101", "0,1=102", "0,2=103"}));
        break;
    }
    // Other floors are never touched.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroPiano = 2")), QStringList{"201"});
}

const CasoAltraPostazione casiPiano[] = {
    {"ModificataSi", Altrove::Modifica, Risposta::Si},          {"ModificataNoRicarica", Altrove::Modifica, Risposta::NoRicarica},
    {"ModificataNoResta", Altrove::Modifica, Risposta::NoResta}, {"CancellataSi", Altrove::Cancella, Risposta::Si},
    {"CancellataNoRicarica", Altrove::Cancella, Risposta::NoRicarica}, {"CancellataNoResta", Altrove::Cancella, Risposta::NoResta},
    {"AggiuntaSi", Altrove::Aggiunge, Risposta::Si},            {"AggiuntaNoRicarica", Altrove::Aggiunge, Risposta::NoRicarica},
    {"AggiuntaNoResta", Altrove::Aggiunge, Risposta::NoResta},
};

INSTANTIATE_TEST_SUITE_P(Casi, ConfiguraGrigliaAltraPostazione, ::testing::ValuesIn(casiPiano), vm::test::nomeCaso);

// A room added elsewhere where the operator drew one takes the drawn room; one with the number the
// operator drew elsewhere makes that number repeated, and nothing is written.
TEST_F(ConfiguraGrigliaAltraPostazione, ARoomAddedElsewhereMeetsTheDrawnOnesAsTheFloorsOwn)
{
    const QString sovrascrivere =
        QStringLiteral("Attenzione, il piano 1 è stato modificato da un'altra postazione dopo la sua apertura. Sovrascriverlo con i dati mostrati?");
    {
        F_ConfiguraGriglia &f = apriPrimoPiano(QStringLiteral("104"), 3);
        altrove(Altrove::Aggiunge); // 104 in the second row
        salvare();
        dialogs.expectMessage(sovrascrivere).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("La Camera N° 104 è ripetuta in più di un posto!"));
        registra(f);
        EXPECT_EQ(primoPiano(), (QStringList{"0|0|101|DOP", "1|0|102|DOP", "3|1|104|"}));
        // The floor refused is still drawn: leaving it drops the drawing.
        dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::No);
        f.Fine->click();
        settle();
    }
    {
        F_ConfiguraGriglia &f = forms.show<F_ConfiguraGriglia>();
        vm::test::attiva(f);
        QTest::mouseClick(f.PianoPiu, Qt::LeftButton);
        f.Griglia->setFocus();
        f.Griglia->setRow(1);
        f.Griglia->setCol(2);
        QTest::keyClicks(f.Griglia, QStringLiteral("106"));
        // Another workstation puts room 107 in the cell where 106 is drawn.
        vm::rooms::test::RoomsArchive::riga(vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio),
                                 QStringLiteral("TabellaStrutturaCamere"),
                                 {{"NroCamera", QStringLiteral("107")}, {"NroPiano", 1}, {"X", 2}, {"Y", 1}, {"CodiceTipologia", QString()}});
        salvare();
        dialogs.expectMessage(sovrascrivere).answer(Answer::Yes);
        registra(f);
        EXPECT_EQ(primoPiano(), (QStringList{"0|0|101|DOP", "1|0|102|DOP", "2|1|106|", "3|1|104|"}));
    }
}

// A floor nobody else touched is saved after the editor's own question alone.
TEST_F(ConfiguraGrigliaAltraPostazione, AFloorNobodyElseTouchedAsksNothingMore)
{
    F_ConfiguraGriglia &f = apriPrimoPiano();
    archivio.camera(QStringLiteral("202"), 2, 1, 0); // another floor
    salvare();
    registra(f);
    EXPECT_EQ(primoPiano(), (QStringList{"0|0|101|DOP", "1|0|102|DOP", "2|0|103|"}));
    EXPECT_EQ(dialogs.prompts().size(), 1);
}

} // namespace
