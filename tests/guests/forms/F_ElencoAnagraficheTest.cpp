/*
 * Drives the contacts list as an operator would, from opening it through the guest record's search
 * button to sorting, filtering, picking a guest and printing. The form loads its rows from the
 * seeded archive, remembers the chosen order in stored variables and passes a picked guest back to
 * the record. The last test uses enough guests for the list to load in portions, and checks that
 * scrolling and printing still reach every row. Clicks that open or close a form are followed by
 * settle() before the forms are looked up.
 */
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/F_SchedaAnagrafica.h"

#include "shared/Variabili.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::guests;

namespace {

class F_ElencoAnagraficheTest : public test::GuestsFormTest
{
protected:
    void SetUp() override
    {
        // The guests go in out of alphabetical order and mix numeric codes with lettered ones, so
        // a list left in order of entry would fail both sorting checks.
        archivio.anagrafica({{"CodiceAnagrafica", "10"}, {"RagSociale", "Delta"}, {"Comune", "Firenze"}, {"Provincia", "FI"}});
        archivio.anagrafica({{"CodiceAnagrafica", "9"}, {"RagSociale", "Alfa"}, {"Comune", "Prato"}, {"Provincia", "PO"}});
        archivio.anagrafica({{"CodiceAnagrafica", "A1"}, {"RagSociale", "Charlie"}, {"Comune", "Sant'Angelo"}, {"Provincia", "FI"},
                             {"Telefono", "055 1"}});
        bravo = archivio.anagrafica({{"CodiceAnagrafica", "A"}, {"RagSociale", "Bravo"}, {"Comune", "Firenze"}, {"Provincia", "FI"}});
    }

    // The contacts list as the guest record's "Cerca" shows it.
    F_ElencoAnagrafiche &apri()
    {
        F_SchedaAnagrafica &scheda = forms.show<F_SchedaAnagrafica>();
        // The list is opened from the guest record and not directly, because a contact picked
        // later has to land in that record.
        scheda.Command2->click();
        settle();
        return *forms.find<F_ElencoAnagrafiche>();
    }
    // Starts at row 1 because row 0 holds the headings. It sees only the rows loaded so far, so on
    // a long list the result is complete only once tutteCaricate() is true.
    static QStringList colonna(const F_ElencoAnagrafiche &f, int c)
    {
        QStringList valori;
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            valori << f.RigheArt->textMatrix(r, c);
        return valori;
    }
    static void scegliOrdine(F_ElencoAnagrafiche &f, const QString &ordine)
    {
        f.Ordinamento->setCurrentIndex(f.Ordinamento->findText(ordine));
        // Changing the index from code does not send activated in Qt, which is kept for a choice
        // by the user, so the signal is sent by hand to make the form react.
        emit f.Ordinamento->activated(f.Ordinamento->currentIndex());
    }

    std::int32_t bravo = 0;
};

TEST_F(F_ElencoAnagraficheTest, OrdersAreRememberedAndCodesOrderByTheirValue)
{
    F_ElencoAnagrafiche &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Elenco Contatti"));
    EXPECT_TRUE(f.Crescente->isChecked());
    EXPECT_EQ(f.Ordinamento->currentText(), QStringLiteral("Ragione Sociale"));
    EXPECT_EQ(colonna(f, 2), (QStringList{"Alfa", "Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(f.RigheArt->textMatrix(0, 2), QStringLiteral("Ragione Sociale"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("4"));
    fotografa(&f, QStringLiteral("elenco-contatti"));

    scegliOrdine(f, QStringLiteral("Codice"));
    // A and A1 have no leading number and come before 9 and 10. Sorting the codes as plain text
    // would put 10 ahead of 9.
    EXPECT_EQ(colonna(f, 1), (QStringList{"A", "A1", "9", "10"}));
    f.Decrescente->click();
    EXPECT_EQ(colonna(f, 1), (QStringList{"10", "9", "A1", "A"}));

    // Typing in the order box changes nothing.
    QTest::keyClicks(f.Ordinamento, QStringLiteral("Pro"));
    EXPECT_EQ(f.Ordinamento->currentText(), QStringLiteral("Codice"));

    // Reads the stored settings directly, to show that the choice is saved as soon as it is made
    // and not only when the form closes.
    vm::shared::Variabili variabili(archivio.stato, errori);
    EXPECT_TRUE(variabili.LeggiVariabileBoolean(QStringLiteral("F_ElencoAnagrafiche_Decrescente")));
    EXPECT_FALSE(variabili.LeggiVariabileBoolean(QStringLiteral("F_ElencoAnagrafiche_Crescente")));
    EXPECT_EQ(variabili.LeggiVariabileStringa(QStringLiteral("F_ElencoAnagrafiche_Ordinamento")), QStringLiteral("Codice"));
    f.Fine->click();
    // A newly opened list must take up the stored order by itself, without a click.
    F_ElencoAnagrafiche &g = apri();
    EXPECT_TRUE(g.Decrescente->isChecked());
    EXPECT_EQ(colonna(g, 1), (QStringList{"10", "9", "A1", "A"}));
}

TEST_F(F_ElencoAnagraficheTest, FiltersByProvinceAndTown)
{
    F_ElencoAnagrafiche &f = apri();
    EXPECT_EQ(f.Comune->count(), 7);
    EXPECT_EQ(f.Comune->itemText(2), QStringLiteral("Sant'Angelo"));
    EXPECT_EQ(f.Provincia->count(), 7);

    // Typed in small letters while the rows hold FI, so the filter must ignore case.
    f.Provincia->setEditText(QStringLiteral("fi"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("4")) << "a choice refills nothing until Cerca";
    f.Command2->click();
    EXPECT_EQ(colonna(f, 2), (QStringList{"Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("3"));
    f.Comune->setEditText(QStringLiteral("Sant'Angelo"));
    // The province typed earlier is still in force, so both filters apply together. The apostrophe
    // in the town must not break the search.
    f.Command2->click();
    EXPECT_EQ(colonna(f, 2), QStringList{"Charlie"});
    // Clears the filters and refills the list in one go; the total is back to 4 without pressing
    // Command2.
    f.Command3->click();
    EXPECT_EQ(f.Provincia->currentText(), QString());
    EXPECT_EQ(f.Totale->text(), QStringLiteral("4"));
}

TEST_F(F_ElencoAnagraficheTest, AContactPickedOpensInTheGuestRecordAndTheListCloses)
{
    F_ElencoAnagrafiche &f = apri();
    // Row 2 is Bravo, as the list opens sorted by company name with Alfa in row 1.
    f.RigheArt->setRow(2);
    f.RigheArt_Click();
    EXPECT_EQ(f.Indice->text(), QString::number(bravo));
    EXPECT_EQ(f.RigheArt->cellBackColor(2, 1), F_ElencoAnagrafiche::ColoreEvidenza);
    // Escape drops the pick, which empties Indice. Return then has no guest to open, and the list
    // must stay.
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    EXPECT_EQ(f.Indice->text(), QString());
    QTest::keyClick(f.RigheArt, Qt::Key_Return);
    EXPECT_NE(forms.find<F_ElencoAnagrafiche>(), nullptr) << "nothing picked: nothing opens";

    // Picks another row first, to show that the last pick is the one that opens.
    f.RigheArt->setRow(1);
    f.RigheArt_Click();
    f.RigheArt->setRow(2);
    f.RigheArt_Click();
    emit f.RigheArt->dblClick();
    settle();
    EXPECT_EQ(forms.find<F_ElencoAnagrafiche>(), nullptr);
    const F_SchedaAnagrafica *scheda = forms.find<F_SchedaAnagrafica>();
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(scheda->RagSociale->currentText(), QStringLiteral("Bravo"));
    // The key handed to the guest record must be back at 0 once it has been used.
    EXPECT_EQ(archivio.stato.consegne.IndiceAnagraficaDaAprire, 0);
}

TEST_F(F_ElencoAnagraficheTest, ThePrintoutListsTheRowsShownIn146Columns)
{
    F_ElencoAnagrafiche &f = apri();
    ASSERT_FALSE(f.StampaPdf->isHidden()) << "the PDF printer is always there";
    f.Provincia->setEditText(QStringLiteral("FI"));
    f.Command2->click();
    f.Picture1->click();
    EXPECT_TRUE(f.AbilitaStampaPdf->isChecked());
    // The expected message is announced before the click, because the click itself raises it.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command1->click();
    ASSERT_TRUE(f.ultimaStampa().has_value());
    const QString pdf = f.ultimaStampa()->pdfPath;
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();

    // The rows of the work table: this workstation's own.
    QStringList righe;
    for (vm::db::Recordset rs = archivio.db.openRecordset(QStringLiteral("SELECT Descrizione FROM Stampa ORDER BY Indice")); !rs.eof();
         rs.moveNext())
        righe << rs.value(0).toString();
    // Six lines come before the guests, three are guests and three follow. The unfiltered printout
    // below has one line fewer in its frame, as it shows no province.
    ASSERT_EQ(righe.size(), 12);
    EXPECT_EQ(righe[0], QStringLiteral("Data di Stampa: 01/07/2025"));
    EXPECT_EQ(righe[1], QStringLiteral("Provincia: FI"));
    for (int i : {3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(righe[i].size(), 146) << i;
    EXPECT_EQ(righe[3], QString(146, u'-'));
    EXPECT_TRUE(righe[7].startsWith(QStringLiteral("A1     |Charlie")));
    EXPECT_EQ(righe[11], QStringLiteral("Totale Anagrafiche: 3"));

    QProcess pdftotext;
    // Needs the pdftotext program on the machine. The option -layout keeps the columns in place,
    // and the final dash sends the text to standard output, where it is read below.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(QStringLiteral("Totale Anagrafiche: 3"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Sant'Angelo"))) << testo.toStdString();
}

// A registry of many guests: the list opens on its first rows, and the operator's keys bring up
// every other one in order; the last one picked opens in the guest record, and the printout lists
// them all, those never scrolled to too.
TEST_F(F_ElencoAnagraficheTest, AListOfManyGuestsReadsItsRowsAsTheyComeIntoViewAndHoldsEveryOne)
{
    QStringList nomi{QStringLiteral("Alfa"), QStringLiteral("Bravo"), QStringLiteral("Charlie"), QStringLiteral("Delta")};
    std::int32_t ultimo = 0;
    {
        // One transaction around the 250 inserts; they take effect with the commit, before the
        // list is opened.
        vm::db::Transaction insieme(archivio.db);
        for (int i = 0; i < 250; ++i) {
            // 97 and 250 share no factor, so n takes each value from 0 to 249 exactly once: 0, 97,
            // 194, 41 and so on. The last name, 249, comes up at i = 67.
            const int n = (i * 97) % 250; // entered in no order of name
            // Padding to three digits makes the order of the text match the order of the numbers;
            // without it, Ospite 10 would come before Ospite 2.
            const QString nome = QStringLiteral("Ospite %1").arg(n, 3, 10, QLatin1Char('0'));
            const std::int32_t indice = archivio.anagrafica({{"CodiceAnagrafica", QString::number(100 + i)}, {"RagSociale", nome}});
            if (n == 249)
                ultimo = indice;
            nomi << nome;
        }
        insieme.commit();
    }
    nomi.sort(Qt::CaseInsensitive);
    F_ElencoAnagrafiche &f = apri();
    // The total covers the 4 guests from SetUp and these 250, even though fewer rows are loaded at
    // this point.
    EXPECT_EQ(f.Totale->text(), QStringLiteral("254"));
    EXPECT_LT(f.RigheArt->rows() - 1, 254) << "every row read before the list opened";
    EXPECT_FALSE(f.tutteCaricate());

    f.RigheArt->setFocus();
    QTest::keyClick(f.RigheArt, Qt::Key_Down);
    // One press of Down leads to row 2, so the list opens with row 1 current.
    EXPECT_EQ(f.RigheArt->row(), 2);
    // To the last row again and again, as far as the list goes.
    for (int volta = 0; volta < 10 && f.RigheArt->row() < 254; ++volta)
        QTest::keyClick(f.RigheArt, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End only reaches the end of what is loaded and brings in more rows, so it is repeated.
    // The limit of ten presses keeps a list that stops growing from looping forever.
    EXPECT_EQ(f.RigheArt->row(), 254);
    EXPECT_TRUE(f.tutteCaricate());
    EXPECT_EQ(colonna(f, 2), nomi);
    EXPECT_EQ(f.RigheArt->textMatrix(254, 2), QStringLiteral("Ospite 249"));
    f.RigheArt_Click();
    EXPECT_EQ(f.Indice->text(), QString::number(ultimo));
    EXPECT_EQ(f.RigheArt->cellBackColor(254, 1), F_ElencoAnagrafiche::ColoreEvidenza);
    QTest::keyClick(f.RigheArt, Qt::Key_Return);
    settle();
    EXPECT_EQ(forms.find<F_ElencoAnagrafiche>(), nullptr);
    const F_SchedaAnagrafica *scheda = forms.find<F_SchedaAnagrafica>();
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(scheda->RagSociale->currentText(), QStringLiteral("Ospite 249"));

    F_ElencoAnagrafiche &g = apri();
    // The reopened list is partly loaded again, so the printout has to fetch the remaining rows
    // itself.
    ASSERT_FALSE(g.tutteCaricate());
    g.Picture1->click();
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    g.Command1->click();
    QStringList righe;
    for (vm::db::Recordset rs = archivio.db.openRecordset(QStringLiteral("SELECT Descrizione FROM Stampa ORDER BY Indice")); !rs.eof();
         rs.moveNext())
        righe << rs.value(0).toString();
    ASSERT_EQ(righe.size(), 254 + 8);
    EXPECT_TRUE(righe[5].contains(QStringLiteral("|Alfa "))) << righe[5].toStdString();
    EXPECT_TRUE(righe[258].contains(QStringLiteral("|Ospite 249 "))) << righe[258].toStdString();
    EXPECT_EQ(righe.last(), QStringLiteral("Totale Anagrafiche: 254"));
}

} // namespace
