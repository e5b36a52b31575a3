/*
 * Exercises the accessories price list: what the entry fields accept, how search, update and
 * deletion change the list, and how the list is laid out in print. Entries are typed into the form
 * or seeded in TabellaListinoAccessori before it opens, then compared in the table, in the grid
 * RigheArt and in the printed text. Grid row 0 is the heading, so entries start at row 1 and
 * rows() is one more than their number.
 */
#include "rooms/forms/F_ListinoAccessori.h"

#include "RoomsFormsTestSupport.h"

#include "shared/forms/StampaVisualizzati.h"

#include "core/FixedClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::rooms;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class ListinoAccessoriForm : public test::RoomsFormsTest
{
protected:
    F_ListinoAccessori &open() { return forms.show<F_ListinoAccessori>(); }

    // Sets the texts directly, without key events. Behaviour tied to typing, such as the point
    // that turns into a comma in the price, needs real key clicks instead.
    static void fill(F_ListinoAccessori &f, const char *tipo, const char *descrizione, const char *prezzo, const char *iva)
    {
        f.Tipo->setEditText(QString::fromUtf8(tipo));
        f.Descrizione->setText(QString::fromUtf8(descrizione));
        f.Prezzo->setText(QString::fromUtf8(prezzo));
        f.Iva->setText(QString::fromUtf8(iva));
    }

    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT Tipo, Descrizione, Prezzo, Iva FROM TabellaListinoAccessori ORDER BY Indice"));
    }
};

TEST_F(ListinoAccessoriForm, TheRateTypedWithAPointIsReadAsItsDecimals)
{
    archivio.stato.configurazione.DescrizioneImposta = QStringLiteral("Imposta");
    F_ListinoAccessori &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Listino Accessori"));
    // Each case gets one field further than the one before: no description, no price, then a rate
    // of 0 and one of 250, both refused. The focus must land on the field to be corrected.
    const struct {
        const char *descrizione, *prezzo, *iva, *messaggio;
        QWidget *focus;
    } rifiuti[] = {
        {"", "", "", "Attenzione, inserire una descrizione!", f.Descrizione},
        {"Frigobar", "", "", "Attenzione, inserire un prezzo!", f.Prezzo},
        {"Frigobar", "3,5", "0", "Attenzione, inserire Imposta!", f.Iva},
        {"Frigobar", "3,5", "250", "Attenzione, inserire Imposta!", f.Iva},
    };
    for (const auto &r : rifiuti) {
        fill(f, "", r.descrizione, r.prezzo, r.iva);
        dialogs.expectMessage(QString::fromUtf8(r.messaggio)).buttons(Buttons::Ok).icon(Icon::Critical);
        f.Ins->click();
        EXPECT_EQ(f.focusWidget(), r.focus) << r.messaggio;
    }
    // The rate is set with a point and must be stored as 10,5, not as 105. The price is left empty
    // here because it is typed key by key below.
    fill(f, "Bar", "Frigobar", "", "10.5");
    f.Prezzo->setFocus();
    QTest::keyClicks(f.Prezzo, QStringLiteral("3.5"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("3,5"));
    QTest::keyClick(f.Iva, Qt::Key_Return); // Enter in the rate saves
    EXPECT_EQ(righe(), QStringList{"Bar|Frigobar|3,5|10,5"});
    // The grid shows the price with two decimals, 3,50, while the stored value reads 3,5. The rate
    // is shown as it is, 10,5.
    EXPECT_EQ(f.RigheArt->textMatrix(1, 3), QStringLiteral("3,50"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, 4), QStringLiteral("10,5"));
    EXPECT_EQ(f.Tipo->count(), 1);
}

TEST_F(ListinoAccessoriForm, SavingKeepsTheSearchAndDeletingShowsEverything)
{
    for (const auto &[tipo, descrizione] : {std::pair{"Bar", "Caffè"}, std::pair{"Servizi", "Lavanderia"}, std::pair{"Bar", "Acqua"}})
        archivio.riga(QStringLiteral("TabellaListinoAccessori"),
                      {{"Tipo", QString::fromUtf8(tipo)}, {"Descrizione", QString::fromUtf8(descrizione)}, {"Prezzo", 2.0}, {"Iva", 22.0}});
    F_ListinoAccessori &f = open();
    // Two of the three entries share the kind Bar, and the search box lists each kind once.
    ASSERT_EQ(f.TipoRic->count(), 2);
    f.TipoRic->setCurrentIndex(0);
    f.Cerca->click();
    ASSERT_EQ(f.RigheArt->rows(), 3);
    // Acqua was inserted after Caffè but is listed before it, so the grid does not follow
    // insertion order. Caffè is therefore the row 2 clicked next.
    EXPECT_EQ(f.RigheArt->textMatrix(1, 2), QStringLiteral("Acqua"));

    click(*f.RigheArt, 2, 2);
    EXPECT_EQ(f.Descrizione->text(), QStringLiteral("Caffè"));
    screenshot(f, QStringLiteral("listino-accessori.png"));
    f.Prezzo->setText(QStringLiteral("1,20"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?"))
        .defaultButton(Answer::Yes)
        .answer(Answer::Yes);
    f.Ins->click();
    EXPECT_EQ(righe().value(0), QStringLiteral("Bar|Caffè|1,2|22"));
    EXPECT_EQ(f.RigheArt->rows(), 3);           // still the kind searched
    EXPECT_EQ(f.TipoRic->currentText(), QString()); // while the search box is emptied

    // Row 1 is Acqua, as the update did not change the order.
    click(*f.RigheArt, 1, 2);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la riga selezionata?")).defaultButton(Answer::No).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_EQ(righe().size(), 2);
    // Three rows again, but no longer the same ones: the heading plus Caffè and Lavanderia, since
    // deleting drops the search for Bar.
    EXPECT_EQ(f.RigheArt->rows(), 3); // the whole list
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

TEST_F(ListinoAccessoriForm, ThePrintedLinesHoldTheFourColumns)
{
    archivio.riga(QStringLiteral("TabellaListinoAccessori"),
                  {{"Tipo", QStringLiteral("Servizi")},
                   {"Descrizione", QStringLiteral("Trasferimento dall'aeroporto con autista privato e bagagli")},
                   {"Prezzo", 1250.0},
                   {"Iva", 10.0}});
    F_ListinoAccessori &f = open();
    const QStringList lines = vm::shared::StampaVisualizzati::righe(*f.RigheArt, {3, 4}, vm::DateTime::fromDate(2025, 3, 7));
    ASSERT_EQ(lines.size(), 7);
    // The columns are 20, 39, 12 and 5 characters wide, each followed by a bar: 76 plus 4 makes
    // the 80 checked below. The description is cut at 39 characters, so "autista" loses its last
    // letter, and the two numeric columns are aligned to the right.
    EXPECT_EQ(lines[3], QStringLiteral("Tipo                |Descrizione                            |      Prezzo|  Iva|"));
    EXPECT_EQ(lines[5], QStringLiteral("Servizi             |Trasferimento dall'aeroporto con autist|     1250,00|   10|"));
    EXPECT_EQ(lines[5].size(), 80);

    const vm::core::FixedClock oggi(vm::DateTime::fromDateTime(2025, 3, 7, 10, 30));
    f.AbilitaStampaPdf->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command1->click();
    // simplified() reduces each run of spaces to one, so the expected line has single spaces where
    // the print pads its columns.
    const QString text = pdfText(pdfStampato()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Servizi |Trasferimento dall'aeroporto con autist| 1250,00| 10|"))) << text.toStdString();
}

} // namespace
