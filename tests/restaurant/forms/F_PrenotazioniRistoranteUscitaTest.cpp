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

// Stores no room or guest of its own, so a form opened on it starts without automatic meals and
// the table holds just the bookings a test makes. The parameterised fixture further down reuses
// its query helpers.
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
    // Each row of the query, its columns joined by "|".
    QStringList campi(const QString &sql) const
    {
        QStringList righe;
        // A null or empty column still takes its place between the bars: a booking with no room
        // charged reads "Colazione|11/12/2026|".
        for (db::Recordset rs = archivio.db().openRecordset(sql); !rs.eof(); rs.moveNext()) {
            QStringList valori;
            for (int c = 0; c < rs.fieldCount(); ++c)
                valori << rs.value(c).toString();
            righe << valori.join(u'|');
        }
        return righe;
    }
    QStringList coperti() const
    {
        // Ordered by Indice, so the values follow the order in which the bookings were stored,
        // whatever the form's list shows. This reads the table and not the entry, which is how the
        // tests tell typed values from saved ones.
        return righeTabella(QStringLiteral("SELECT NroPersone FROM TabellaPrenotazioniRistorante ORDER BY Indice"));
    }
};

TEST_F(F_PrenotazioniRistoranteUscita, ABookingChangedIsAskedAboutByEveryWayOutAndKeptByARefresh)
{
    F_PrenotazioniRistorante &f = apri();
    registra(f, QStringLiteral("Bianchi"), QStringLiteral("4"));
    registra(f, QStringLiteral("Verdi"), QStringLiteral("2"));
    // Bianchi with 4 people comes first and Verdi with 2 second; the later checks rely on this
    // order.
    ASSERT_EQ(coperti(), (QStringList{"4", "2"}));
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Bianchi")));
    f.NroPersone->setFocus();
    // Selecting the old value makes the typed 6 replace the 4 instead of being added to it.
    f.NroPersone->selectAll();
    QTest::keyClicks(f.NroPersone, QStringLiteral("6"));

    // A refresh of the list (the day's search) keeps what is typed.
    QTest::mouseClick(f.Cerca, Qt::LeftButton);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("6"));

    // Cancel is given to three ways out in turn: another row, Escape in the list and Nuovo. The
    // changes must outlive all three, so the 6 is typed only once.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Verdi")));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Bianchi"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(f.Nuovo, Qt::LeftButton);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("6"));

    // No drops the typed 6 and lets the selection move to Verdi, while the table keeps 4 for
    // Bianchi.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Verdi")));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi"));
    EXPECT_EQ(coperti(), (QStringList{"4", "2"}));

    f.NroPersone->setFocus();
    f.NroPersone->selectAll();
    QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    // Saving on the way out raises two boxes in this order: whether to save the changes, then the
    // confirmation that a stored booking is being updated.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    // The form is no longer loaded at this point, so the outcome is read from the table and not
    // through f.
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioniRistorante>());
    EXPECT_EQ(coperti(), (QStringList{"4", "3"}));
}

// A charge made or taken back empties the entry: with changes typed, "Annulla" to the question, or
// "Sì" and a save declined, leaves the charge as stored and the entry as typed; "No" goes on.
TEST_F(F_PrenotazioniRistoranteUscita, AChargeOrItsUndoingWaitsForTheChangesOfTheEntry)
{
    const std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
    // This board gives the guest no restaurant meals, so "Esterno" is the only booking and
    // coperti() returns a single value.
    archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026),
                         QStringLiteral("Pernottamento"));
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2, 35.5,
                                    DateTime::fromTime(21, 0));
    F_PrenotazioniRistorante &f = apri();
    const auto righe = [this] {
        return archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"));
    };
    // Leaves the entry with 3 people typed against 2 stored. The list click must not find unsaved
    // changes, because no question is announced for it.
    const auto cambia = [&] {
        clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
        f.NroPersone->setFocus();
        f.NroPersone->selectAll();
        QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    };
    const auto addebita = [&] {
        // After a charge that was held back the box is still checked, and another click would
        // uncheck it. It is therefore clicked only the first time.
        if (!f.CheckAddebitaConto->isChecked())
            QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
        // A failed ASSERT inside a lambda leaves the lambda only, so the test itself would carry
        // on after it.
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
        // The two commands are lambdas of different types; std::function lets one loop run both.
        std::function<void()> comando;
        // Whether the booking is already charged when the step begins. It also decides which
        // counts are expected and whether the undo's own question comes first.
        bool addebitataPrima;
    };
    // The order matters: the charge written at the end of the first pass is the one the second
    // pass takes back.
    for (const Passo &p : {Passo{addebita, false}, Passo{togli, true}}) {
        // Announces the boxes in the order they appear. Taking a charge back first asks for
        // confirmation of the undo and only then about the changes, while making a charge asks
        // about the changes alone.
        const auto chiedi = [&](Answer risposta) {
            if (p.addebitataPrima)
                dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito")).answer(Answer::Yes);
            dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(risposta);
        };
        // Called once per pass. Cancel and the declined save both keep the 3 in the entry, so the
        // next two attempts start from the same unsaved change.
        cambia();
        chiedi(Answer::Cancel);
        p.comando();
        EXPECT_EQ(righe(), p.addebitataPrima ? 1 : 0);
        EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
        EXPECT_EQ(f.MovimentoGiaAddebitato, p.addebitataPrima);

        chiedi(Answer::Yes);
        // Yes to saving followed by No to the update counts as not saved: the table keeps 2 and
        // the command does not go ahead.
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(Answer::No);
        p.comando();
        EXPECT_EQ(righe(), p.addebitataPrima ? 1 : 0);
        EXPECT_EQ(coperti(), QStringList{"2"});
        EXPECT_EQ(f.MovimentoGiaAddebitato, p.addebitataPrima);

        chiedi(Answer::No);
        p.comando();
        // Only now does the count change, from 0 to 1 for the charge and from 1 to 0 for the undo.
        // The 2 people stored show that the typed 3 was dropped.
        EXPECT_EQ(righe(), p.addebitataPrima ? 0 : 1);
        EXPECT_EQ(coperti(), QStringList{"2"});
        EXPECT_TRUE(f.IndicePrenotazione->text().isEmpty() || f.IndicePrenotazione->text() == QStringLiteral("0"));
        // An entry left clean lets the next pass select the row without being asked anything.
        EXPECT_FALSE(f.hasUnsavedChanges());
    }
}

// A stored booking's meal, day and price changed in the entry, then the charge to a room with "No"
// to the question: the charge carries the booking as stored, and one stored at 0,00 is refused as
// its check box refuses it; "Sì" stores the changes and charges them.
struct AddebitoDopoDomanda {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char *nome;
    const char *tipo;     // the meal stored
    double prezzo;        // the price stored
    Answer risposta;
    // A null pointer also makes the test announce the refusal box and expect a booking with no
    // room charged.
    const char *linea;    // the charge line written; none: refused
};

class F_PrenotazioniRistoranteAddebitoComeRegistrata : public F_PrenotazioniRistoranteUscita,
                                                       public ::testing::WithParamInterface<AddebitoDopoDomanda>
{
};

TEST_P(F_PrenotazioniRistoranteAddebitoComeRegistrata, AfterNoTheChargeIsTheBookingAsStored)
{
    const AddebitoDopoDomanda &caso = GetParam();
    const std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
    archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026),
                         QStringLiteral("Pernottamento"));
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QString::fromLatin1(caso.tipo), 2, caso.prezzo,
                                    DateTime::fromTime(21, 0));
    F_PrenotazioniRistorante &f = apri();
    // The period covers the whole month, so the booking is inside it on its stored day, the 11th,
    // as well as on the typed 12th. Both days also fall within the guest's stay.
    f.Dal->setText(QStringLiteral("01/12/2026"));
    f.Al->setText(QStringLiteral("31/12/2026"));
    QTest::mouseClick(f.Cerca, Qt::LeftButton);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    vm::test::scegli(f.Tipo, QStringLiteral("Pranzo"), vm::test::Con::Tasti);
    f.Data->setFocus(Qt::TabFocusReason);
    f.Data->selectAll();
    QTest::keyClicks(f.Data, QStringLiteral("12/12/2026"));
    f.Prezzo->setFocus(Qt::TabFocusReason);
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("25"));
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    // The check box goes by the price in the entry. The booking stored at 0 passes here because 25
    // has been typed, so its refusal can only come later, from the charge button.
    ASSERT_TRUE(f.CheckAddebitaConto->isChecked());
    ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
    QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
    f.AlberoPrenotazioni->setCurrentItem(nodo);
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
    // The frame shows the price as typed, even in the cases where the charge will carry the stored
    // one.
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("25"));

    // The boxes are announced in order: the question about the changes, then the update
    // confirmation after Yes, or the refusal when the stored price is 0.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(Answer::Yes);
    if (!caso.linea)
        dialogs.expectMessage(QStringLiteral("Attenzione, impossibile addebitare una prenotazione con prezzo pari a zero"))
            .icon(vm::ui::Icon::Critical);
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    settle();
    EXPECT_EQ(campi(QStringLiteral("SELECT Descrizione, Data, Avere, NroCamera FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'")),
              caso.linea ? QStringList{QString::fromUtf8(caso.linea)} : QStringList());
    // Three outcomes: Yes gives "Pranzo|12/12/2026|101", No with a price gives
    // "Cena|11/12/2026|101", and No with a stored price of 0 gives "Colazione|11/12/2026|", with
    // the room left empty.
    EXPECT_EQ(campi(QStringLiteral("SELECT Tipo, Data, NroCameraDaAddebitare FROM TabellaPrenotazioniRistorante")),
              QStringList{caso.risposta == Answer::Yes ? QStringLiteral("Pranzo|12/12/2026|101")
                                                       : QString::fromLatin1(caso.tipo) + (caso.linea ? "|11/12/2026|101" : "|11/12/2026|")});
}

// In each case the entry holds lunch on the 12th at 25. The first two answer No and so depend on
// the stored values, 35,5 or 0; the third answers Yes and is charged at the typed 25.
const AddebitoDopoDomanda kAddebitiDopoDomanda[] = {
    {"NoComeRegistrata", "Cena", 35.5, Answer::No, "Ristorazione: Cena|11/12/2026|35,5|101"},
    {"NoPrezzoZero", "Colazione", 0, Answer::No, nullptr},
    {"SiComeMostrata", "Cena", 35.5, Answer::Yes, "Ristorazione: Pranzo|12/12/2026|25|101"},
};

INSTANTIATE_TEST_SUITE_P(Risposte, F_PrenotazioniRistoranteAddebitoComeRegistrata, ::testing::ValuesIn(kAddebitiDopoDomanda),
                         [](const ::testing::TestParamInfo<AddebitoDopoDomanda> &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::restaurant::test
