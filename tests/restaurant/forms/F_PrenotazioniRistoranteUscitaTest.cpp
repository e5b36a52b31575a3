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

#include <functional>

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

// A charge made or taken back empties the entry: with changes typed, "Annulla" to the question, or
// "Sì" and a save declined, leaves the charge as stored and the entry as typed; "No" goes on.
TEST_F(F_PrenotazioniRistoranteUscita, AChargeOrItsUndoingWaitsForTheChangesOfTheEntry)
{
    const std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
    archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026),
                         QStringLiteral("Pernottamento"));
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 35.5,
                                    DateTime::fromTime(21, 0));
    F_PrenotazioniRistorante &f = apri();
    const auto righe = [this] {
        return archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"));
    };
    const auto cambia = [&] {
        clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
        f.NroPersone->setFocus();
        f.NroPersone->selectAll();
        QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    };
    const auto addebita = [&] {
        if (!f.CheckAddebitaConto->isChecked())
            QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
        ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
        QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
        f.AlberoPrenotazioni->setCurrentItem(nodo);
        QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
        QTest::mouseClick(f.Addebita, Qt::LeftButton);
        settle();
    };
    const auto togli = [&] {
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        settle();
    };
    struct Passo
    {
        std::function<void()> comando;
        bool addebitataPrima;
    };
    for (const Passo &p : {Passo{addebita, false}, Passo{togli, true}}) {
        const auto chiedi = [&](Answer risposta) {
            if (p.addebitataPrima)
                dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito")).answer(Answer::Yes);
            dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(risposta);
        };
        cambia();
        chiedi(Answer::Cancel);
        p.comando();
        EXPECT_EQ(righe(), p.addebitataPrima ? 1 : 0);
        EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
        EXPECT_EQ(f.MovimentoGiaAddebitato, p.addebitataPrima);

        chiedi(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(Answer::No);
        p.comando();
        EXPECT_EQ(righe(), p.addebitataPrima ? 1 : 0);
        EXPECT_EQ(coperti(), QStringList{"2"});
        EXPECT_EQ(f.MovimentoGiaAddebitato, p.addebitataPrima);

        chiedi(Answer::No);
        p.comando();
        EXPECT_EQ(righe(), p.addebitataPrima ? 0 : 1);
        EXPECT_EQ(coperti(), QStringList{"2"});
        EXPECT_TRUE(f.IndicePrenotazione->text().isEmpty() || f.IndicePrenotazione->text() == QStringLiteral("0"));
        EXPECT_FALSE(f.hasUnsavedChanges());
    }
}

} // namespace

} // namespace vm::restaurant::test
