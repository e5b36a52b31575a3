// Leaving the restaurant booking in the entry with changes: another booking picked from the list,
// Escape on it, "Nuovo" and "Esci" ask whether to save it first; a refresh of the list keeps it.
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace vm::restaurant::test {

namespace {

using vm::ui::Answer;

class F_PrenotazioniRistoranteUscita : public RestaurantFormTest
{
protected:
    // A booking typed in the entry and saved, as the operator does.
    void registra(F_PrenotazioniRistorante &f, const QString &nome, const QString &persone)
    {
        f.RagSociale->setFocus();
        QTest::keyClicks(f.RagSociale->lineEdit(), nome);
        f.NroPersone->setFocus();
        QTest::keyClicks(f.NroPersone, persone);
        vm::test::scegli(f.Tipo, QStringLiteral("Cena"), vm::test::Con::Tasti);
        f.activateWindow();
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        settle();
    }
    QStringList coperti() const
    {
        return righeTabella(QStringLiteral("SELECT NroPersone FROM TabellaPrenotazioniRistorante ORDER BY Indice"));
    }
};

TEST_F(F_PrenotazioniRistoranteUscita, ABookingChangedIsAskedAboutByEveryWayOutAndKeptByARefresh)
{
    F_PrenotazioniRistorante &f = apri();
    registra(f, QStringLiteral("Bianchi"), QStringLiteral("4"));
    registra(f, QStringLiteral("Verdi"), QStringLiteral("2"));
    ASSERT_EQ(coperti(), (QStringList{"4", "2"}));
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Bianchi")));
    f.NroPersone->setFocus();
    f.NroPersone->selectAll();
    QTest::keyClicks(f.NroPersone, QStringLiteral("6"));

    // A refresh of the list (the day's search) keeps what is typed.
    QTest::mouseClick(f.Cerca, Qt::LeftButton);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("6"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Verdi")));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Bianchi"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(f.Nuovo, Qt::LeftButton);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("6"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Verdi")));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi"));
    EXPECT_EQ(coperti(), (QStringList{"4", "2"}));

    f.NroPersone->setFocus();
    f.NroPersone->selectAll();
    QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioniRistorante>());
    EXPECT_EQ(coperti(), (QStringList{"4", "3"}));
}

// A booking charged to a room with changes typed: the question after the charge answered "Annulla"
// keeps the booking in the entry, marked charged as stored, so that it is not charged again.
TEST_F(F_PrenotazioniRistoranteUscita, ABookingKeptAfterItsChargeIsMarkedCharged)
{
    const std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
    archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026),
                         QStringLiteral("Pernottamento"));
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 35.5,
                                    DateTime::fromTime(21, 0));
    F_PrenotazioniRistorante &f = apri();
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    f.NroPersone->setFocus();
    f.NroPersone->selectAll();
    QTest::keyClicks(f.NroPersone, QStringLiteral("3"));

    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    ASSERT_TRUE(f.CheckAddebitaConto->isChecked());
    ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
    QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
    f.AlberoPrenotazioni->setCurrentItem(nodo);
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    settle();
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Esterno"));
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT NroCamera FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'")),
              QStringList{"101"});

    dialogs.expectMessage(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"));
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    EXPECT_FALSE(f.CheckAddebitaConto->isChecked());
    EXPECT_TRUE(f.Frame5->isHidden());

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioniRistorante>());
    EXPECT_EQ(coperti(), QStringList{"2"});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'")), 1);
}

} // namespace

} // namespace vm::restaurant::test
