// The restaurant form's pickers driven as the operator drives them: the room tree's date box
// (double click for the calendar, typed, Esc in the tree) and the customer from the registry list.
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/Operatore.h"

#include "shared/forms/F_Calendario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace vm::restaurant::test {
namespace {

class SceltaRistoranteTest : public RestaurantFormTest
{
protected:
    std::int32_t camera101 = archivio.prenotazione(1, giorno(1, 12, 2026));
    std::int32_t camera102 = archivio.prenotazione(2, giorno(1, 12, 2026));

    void SetUp() override
    {
        archivio.rigaCamera(camera101, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
        archivio.ospitePasti(camera101, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026),
                             giorno(12, 12, 2026), QStringLiteral("Pernottamento"));
        archivio.rigaCamera(camera102, QStringLiteral("102"), giorno(5, 12, 2026), giorno(8, 12, 2026));
        archivio.ospitePasti(camera102, 6, QStringLiteral("Verdi Ugo"), QStringLiteral("102"), giorno(5, 12, 2026),
                             giorno(8, 12, 2026), QStringLiteral("Pernottamento"));
    }

    static QStringList nodi(const QTreeWidget *albero)
    {
        QStringList testi;
        for (int i = 0; i < albero->topLevelItemCount(); ++i)
            testi << albero->topLevelItem(i)->text(0);
        return testi;
    }

    // A double click on the box, and on the calendar that opens the day's button and "CONFERMA"
    // (or "ANNULLA" when `giorno` is 0).
    void scegliDalCalendario(QLineEdit *box, int giorno)
    {
        bool visto = false;
        QTimer::singleShot(0, [this, giorno, &visto] {
            auto *calendario = forms.find<shared::F_Calendario>();
            ASSERT_NE(calendario, nullptr);
            visto = calendario->isVisible();
            if (giorno == 0) {
                QTest::mouseClick(calendario->Command2, Qt::LeftButton);
                return;
            }
            for (int n = 1; n <= 42; ++n)
                if (calendario->giorno[n].text() == QString::number(giorno))
                    QTest::mouseClick(&calendario->giorno[n], Qt::LeftButton);
            QTest::mouseClick(calendario->Command1, Qt::LeftButton);
        });
        QTest::mouseDClick(box, Qt::LeftButton);
        settle();
        EXPECT_TRUE(visto);
        EXPECT_EQ(forms.find<shared::F_Calendario>(), nullptr);
        // The window the calendar came from is active again, as the window system makes it.
        box->window()->activateWindow();
        settle();
    }
};

TEST_F(SceltaRistoranteTest, TheRoomTreeFollowsItsDateBoxAndTheChargeGoesToTheRoomChosen)
{
    const std::int32_t cena = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"),
                                                              2, 35.5, DateTime::fromTime(21, 0));
    F_PrenotazioniRistorante &f = apri();
    const auto apriAddebito = [&] {
        clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
        QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
        ASSERT_FALSE(f.Frame5->isHidden());
    };
    apriAddebito();
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("11/12/2026"));
    EXPECT_EQ(nodi(f.AlberoPrenotazioni), QStringList{"Camera N° 101"});

    // The calendar's day: the rooms in house that day. Coming back to the form from the calendar
    // refreshes the day's meals, which empties the entry: the charge frame closes with it.
    scegliDalCalendario(f.DataRiferimento, 6);
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("06/12/2026"));
    EXPECT_EQ(nodi(f.AlberoPrenotazioni), QStringList{"Camera N° 102"});
    EXPECT_TRUE(f.Frame5->isHidden());
    EXPECT_FALSE(f.CheckAddebitaConto->isChecked());
    EXPECT_TRUE(f.IndicePrenotazione->text().isEmpty());
    // Cancelled: the day stays.
    scegliDalCalendario(f.DataRiferimento, 0);
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("06/12/2026"));

    // Typed and left with Enter: the day written out whole, the tree of that day.
    apriAddebito();
    EXPECT_EQ(nodi(f.AlberoPrenotazioni), QStringList{"Camera N° 102"});
    const auto scrivi = [&](const QString &testo) {
        f.DataRiferimento->setFocus();
        f.DataRiferimento->selectAll();
        QTest::keyClicks(f.DataRiferimento, testo);
        QTest::keyClick(f.DataRiferimento, Qt::Key_Return);
        EXPECT_TRUE(f.AlberoPrenotazioni->hasFocus());
    };
    scrivi(QStringLiteral("111226"));
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("11/12/2026"));
    EXPECT_EQ(nodi(f.AlberoPrenotazioni), QStringList{"Camera N° 101"});

    // A room clicked, then Esc in the tree: the tree loaded again; the room chosen stays chosen.
    QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
    EXPECT_EQ(f.NroCameraDaAddebitare->text(), QStringLiteral("101"));
    EXPECT_TRUE(nodo->isExpanded());
    QTest::keyClick(f.AlberoPrenotazioni, Qt::Key_Escape);
    ASSERT_EQ(nodi(f.AlberoPrenotazioni), QStringList{"Camera N° 101"});
    EXPECT_FALSE(f.AlberoPrenotazioni->topLevelItem(0)->isExpanded());

    // The 6th typed, room 102 chosen and charged: the line is on booking 2, room 102.
    scrivi(QStringLiteral("06122026"));
    ASSERT_EQ(nodi(f.AlberoPrenotazioni), QStringList{"Camera N° 102"});
    nodo = f.AlberoPrenotazioni->topLevelItem(0);
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
    EXPECT_EQ(f.NroCameraDaAddebitare->text(), QStringLiteral("102"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    settle();
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT IndicePrenotazioneAssociata || '|' || NroCamera FROM TabellaMovimenti"
                                          " WHERE TipoAccessorio = 'Ristorante'")),
              QStringList{QStringLiteral("%1|102").arg(camera102)});
    EXPECT_EQ(archivio.campoRistorante(cena, "NroCameraDaAddebitare").toString(), QStringLiteral("102"));
    EXPECT_EQ(archivio.campoRistorante(cena, "IndicePrenotazioneDaAddebitare").toLong(), camera102);
}

class SceltaClienteTest : public RestaurantFormTest, public ::testing::WithParamInterface<vm::test::Con>
{
};

TEST_P(SceltaClienteTest, TheCustomerChosenFromTheRegistryListIsTheOneStored)
{
    archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"RagSociale", QStringLiteral("Bianchi Bruno")}, {"CodiceAnagrafica", QStringLiteral("C2")}});
    const std::int32_t bianco =
        archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"RagSociale", QStringLiteral("Bianco Carlo")}, {"CodiceAnagrafica", QStringLiteral("C3")}});
    archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"RagSociale", QStringLiteral("Biondi Dora")}, {"CodiceAnagrafica", QStringLiteral("C4")}});
    F_PrenotazioniRistorante &f = apri();
    f.RagSociale->setFocus();
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("Bian"));
    EXPECT_EQ(f.RagSociale->itemText(0), QStringLiteral("Bianchi Bruno"));
    vm::test::scegli(f.RagSociale, QStringLiteral("Bianco Carlo"), GetParam());
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Bianco Carlo"));
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("C3"));
    EXPECT_EQ(f.IndiceCliente->currentText(), QString::number(bianco));

    f.RagSociale->setFocus();
    QTest::keyClick(f.RagSociale->lineEdit(), Qt::Key_Return);
    QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    vm::test::scegli(f.Tipo, QStringLiteral("Pranzo"), GetParam());
    f.Registra->click();
    settle();
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT IndiceCliente || '|' || CodiceAnagrafica || '|' || RagSociale || '|' || CAST(NroPersone AS INTEGER)"
                                          " FROM TabellaPrenotazioniRistorante WHERE Tipo = 'Pranzo'")),
              QStringList{QStringLiteral("%1|C3|Bianco Carlo|3").arg(bianco)});

    // The code typed and Enter: the registry's name.
    f.CodiceAnagrafica->setFocus();
    QTest::keyClicks(f.CodiceAnagrafica, QStringLiteral("C4"));
    QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Biondi Dora"));
}

INSTANTIATE_TEST_SUITE_P(ConMouseETasti, SceltaClienteTest, ::testing::Values(vm::test::Con::Mouse, vm::test::Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

} // namespace
} // namespace vm::restaurant::test
