// Leaving a hall type or a row of the hall price list with changes, as the operator leaves it:
// every way out asks whether to save first. The price list holds two entry rows: each list's
// click asks about its own row only.
#include "halls/forms/HallsFormsTestSupport.h"

#include "halls/forms/F_ListinoSale.h"
#include "halls/forms/F_TipologiaSale.h"

#include "support/CasiAltraPostazione.h"
#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;

class UscitaElenchiSale : public HallsFormsTest
{
protected:
    template <class F>
    F &attiva(const char *nome)
    {
        EXPECT_TRUE(commands.open(QString::fromLatin1(nome)));
        vm::test::attiva(*forms.find<F>());
        return *forms.find<F>();
    }
    static void clicca(ui::FlexGrid &g, int riga) { click(g, riga, 1); }
};

TEST_F(UscitaElenchiSale, AHallTypeChangedIsAskedAboutAndSavedOnSi)
{
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), 0x2020D0);
    dati.sala(QStringLiteral("RIUN"), QStringLiteral("Riunioni"), 0x20D020);
    auto &f = attiva<F_TipologiaSale>("F_TipologiaSale");
    vm::test::provaUscitaElenco(dialogs,
                                {f.RigheArt, f.NomeTipologia, QStringLiteral(" grande"), f.Nuovo, f.Fine, Answer::Yes,
                                 QStringLiteral("si stà aggiornando una tipologia di sala già esistente")},
                                clicca);
    EXPECT_FALSE(forms.isLoaded<F_TipologiaSale>());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieSale ORDER BY Indice")),
              (QStringList{"Convegni grande", "Riunioni"}));
}

TEST_F(UscitaElenchiSale, EachEntryRowOfThePriceListIsAskedAboutByItsOwnList)
{
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), 0x2020D0);
    dati.prezzo(QStringLiteral("STD"), QStringLiteral("CONV"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 250, 10);
    dati.prezzo(QStringLiteral("STD"), QStringLiteral("CONV"), QStringLiteral("Cena"), QStringLiteral("<Tutti>"), 300, 10);
    dati.pasti(QStringLiteral("STD"), QStringLiteral("Convegno"), 5, 15, 25);
    dati.pasti(QStringLiteral("STD"), QStringLiteral("Cena"), 6, 16, 26);
    auto &f = attiva<F_ListinoSale>("F_ListinoSale");

    // A meal price typed: the halls' list picks without a question, the meals' list asks.
    clicca(*f.GrigliaPasti, 1);
    f.Pranzo->setFocus(Qt::TabFocusReason);
    f.Pranzo->selectAll();
    QTest::keyClicks(f.Pranzo, QStringLiteral("17"));
    clicca(*f.RigheArt, 1);
    EXPECT_EQ(f.Pranzo->text(), QStringLiteral("17"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    clicca(*f.GrigliaPasti, 2);
    EXPECT_EQ(f.Pranzo->text(), QStringLiteral("17"));

    // The hall price typed too: "Sì" to "Esci" saves both rows.
    f.Prezzo->setFocus(Qt::TabFocusReason);
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("260"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_ListinoSale>());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoSale ORDER BY Indice")), (QStringList{"260", "300"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Pranzo FROM TabellaPastiSale ORDER BY Indice")), (QStringList{"17", "16"}));
}

// A meal price typed while a hall row is shown, then the hall row emptied by its save or by Escape
// in its list: the meal row stays as typed, and the exit's question stores it so or drops it. A
// meal row shown unchanged goes with the hall row whole, so that no price is written under it empty.
struct SvuotaSala {
    const char *nome;
    bool conSalvataggio; // "INSERISCI" of the hall row, or Escape in the halls' list
    Answer risposta;     // to the exit's question
};

class MealRowKept : public UscitaElenchiSale, public ::testing::WithParamInterface<SvuotaSala>
{
};

TEST_P(MealRowKept, AMealRowTypedIsNeverEmptiedByTheHallRowsClearing)
{
    const SvuotaSala &caso = GetParam();
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), 0x2020D0);
    dati.prezzo(QStringLiteral("STD"), QStringLiteral("CONV"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 250, 10);
    dati.pasti(QStringLiteral("STD"), QStringLiteral("Convegno"), 5, 15, 25);
    auto &f = attiva<F_ListinoSale>("F_ListinoSale");
    const auto svuotaSala = [&] {
        if (caso.conSalvataggio) {
            dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
            QTest::mouseClick(f.Ins, Qt::LeftButton);
        } else {
            f.RigheArt->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.RigheArt, Qt::Key_Escape);
        }
        settle();
        EXPECT_TRUE(f.Indice->text().isEmpty());
    };

    // Unchanged, the meal row goes with the hall row.
    clicca(*f.GrigliaPasti, 1);
    clicca(*f.RigheArt, 1);
    svuotaSala();
    for (QLineEdit *box : {f.IndicePasti, f.Colazione, f.Pranzo, f.Cena})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(f.EventoPasti->currentText().isEmpty());

    // Typed, it stays.
    clicca(*f.GrigliaPasti, 1);
    clicca(*f.RigheArt, 1);
    f.Pranzo->setFocus(Qt::TabFocusReason);
    f.Pranzo->selectAll();
    QTest::keyClicks(f.Pranzo, QStringLiteral("17"));
    svuotaSala();
    EXPECT_EQ(f.Colazione->text(), QStringLiteral("5,00"));
    EXPECT_EQ(f.Pranzo->text(), QStringLiteral("17"));
    EXPECT_EQ(f.Cena->text(), QStringLiteral("25,00"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    ASSERT_TRUE(forms.isLoaded<F_ListinoSale>());
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    vm::test::premiChiudi(f);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_ListinoSale>());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Colazione, Pranzo, Cena FROM TabellaPastiSale ORDER BY Indice")),
              QStringList{caso.risposta == Answer::Yes ? QStringLiteral("5|17|25") : QStringLiteral("5|15|25")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoSale")), QStringList{"250"});
}

const SvuotaSala kSvuotaSala[] = {
    {"InserisciSi", true, Answer::Yes},
    {"InserisciNo", true, Answer::No},
    {"EscapeSi", false, Answer::Yes},
    {"EscapeNo", false, Answer::No},
};

INSTANTIATE_TEST_SUITE_P(Svuotamenti, MealRowKept, ::testing::ValuesIn(kSvuotaSala),
                         [](const ::testing::TestParamInfo<SvuotaSala> &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::halls::test
