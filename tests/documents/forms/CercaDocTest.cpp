/*
 * Drives the document search form against a small archive of document headers and checks what its
 * grid lists, what a picked row does and how amounts are shown. The tests add headers first, then
 * open the form through apriRicerca, which leaves the type and date to start from in the global
 * state. From there they type, click and read the grid back as text, so the filters, the order and
 * the formatting are checked together. Filters add up within a test: each step starts from the
 * ones set before it.
 */
#include "documents/forms/CercaDoc.h"

#include "DocumentoFormTest.h"

#include "shared/Variabili.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>

namespace vm::documents::test {

namespace {

class CercaDocTest : public DocumentoFormTest
{
protected:
    // Each header gets the same amounts, so a check on the total, such as "122,00", holds
    // whichever row comes first.
    void testata(const char *tipo, const char *data, int numero, const char *nome) const
    {
        archivio.add("Testate", {{"TipoDoc", QString::fromUtf8(tipo)}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"RagSociale", QString::fromUtf8(nome)}, {"Imponibile", 100.0}, {"Totale", 122.0}});
    }
    // Each header tests one limit. With the opening range of 01/01/2024 to 15/03/2025, the invoice
    // of 31/12/2023 is one day too early; the "Bolla" differs by type; "DEL ROSSO ANNA" contains
    // "ROS" but does not start with it.
    void seme() const
    {
        testata("Fattura", "15/03/2024", 4, "ROSSI MARIO");
        testata("Fattura", "15/03/2024", 7, "DEL ROSSO ANNA");
        testata("Fattura", "20/01/2025", 1, "BIANCHI");
        testata("Fattura", "31/12/2023", 40, "ROSSI MARIO");
        testata("Bolla", "20/03/2024", 2, "ROSSI MARIO");
    }
    // "type date number" of each row of the grid.
    static QStringList elenco(const CercaDoc &f)
    {
        // Starts from row 1 because row 0 holds the column headings.
        QStringList out;
        for (int r = 1; r < f.TestateFatt->rows(); ++r)
            out << f.TestateFatt->textMatrix(r, 0) + u' ' + f.TestateFatt->textMatrix(r, 1) + u' ' + f.TestateFatt->textMatrix(r, 2);
        return out;
    }
    // The operator clicks a row of the list.
    static void clicca(CercaDoc &f, int riga)
    {
        // Adds up the heights of the rows above, heading included, then clicks 5 pixels inside the
        // wanted one. Heights are divided by 15 to get pixels. For riga 2 that is rows 0 and 1. It
        // works only while the grid is not scrolled.
        int y = 0;
        for (int r = 0; r < riga; ++r)
            y += f.TestateFatt->rowHeight(r) / 15;
        QTest::mouseClick(f.TestateFatt->viewport(), Qt::LeftButton, {}, QPoint(20, y + 5));
    }
    CercaDoc &apriRicerca()
    {
        // Set before the form is shown, because it takes its starting type and dates from here and
        // then empties the type.
        stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
        stato().fattura.DataDocumentoDaAprire = QStringLiteral("15/03/2024");
        CercaDoc &f = forms.show<CercaDoc>();
        settle();
        return f;
    }
};

TEST_F(CercaDocTest, OpensOnTheShownTypeAndYearAndFiltersByNameAndType)
{
    seme();
    CercaDoc &f = apriRicerca();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Cerca Documento"));
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.daDataDoc->text(), QStringLiteral("01/01/2024"));
    // The upper limit is the fixture's fixed today, while the lower one is the first day of the
    // year of the date handed over.
    EXPECT_EQ(f.aDataDoc->text(), QStringLiteral("15/03/2025"));
    EXPECT_TRUE(stato().fattura.TipoDocumentoDaAprire.isEmpty());
    // Newest date first and, on the same date, the higher number first: 7 comes before 4.
    EXPECT_EQ(elenco(f), (QStringList{"Fattura 20/01/2025 1", "Fattura 15/03/2024 7", "Fattura 15/03/2024 4"}));
    EXPECT_EQ(f.TestateFatt->textMatrix(0, 8), QStringLiteral("Totale"));
    EXPECT_EQ(f.TestateFatt->textMatrix(1, 8), QStringLiteral("122,00"));

    // The list follows the typing with no press of Aggiorna. The plain search matches the start of
    // the name, so "DEL ROSSO ANNA" drops out.
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("ROS"));
    EXPECT_EQ(elenco(f), (QStringList{"Fattura 15/03/2024 4"}));
    EXPECT_EQ(f.RagSociale->itemText(0), QStringLiteral("ROSSI MARIO")) << "the names from ROS onwards";

    // The advanced search finds the text anywhere in the name, which brings invoice 7 back.
    f.RicAvanzata->click();
    EXPECT_EQ(elenco(f), (QStringList{"Fattura 15/03/2024 7", "Fattura 15/03/2024 4"}));
    EXPECT_EQ(shared::Variabili(stato(), errori).LeggiVariabileNumerica(QStringLiteral("CercaDocumento_RicAvanzata")), 1);

    // Dropping the type lets the "Bolla" in, first because its date is the latest. The name filter
    // still holds, so "BIANCHI" stays out.
    f.Tutti->click();
    EXPECT_EQ(elenco(f), (QStringList{"Bolla 20/03/2024 2", "Fattura 15/03/2024 7", "Fattura 15/03/2024 4"}));
    // Without dates the invoice of 31/12/2023 joins the three already listed.
    f.Command1->click();
    EXPECT_EQ(elenco(f).size(), 4) << "no date limit";
    EXPECT_EQ(f.TipoDoc->findText(QStringLiteral("Bolla")), 0);
}

TEST_F(CercaDocTest, ThePickedDocumentOpensInTheDocumentForm)
{
    seme();
    CercaDoc &f = apriRicerca();
    EXPECT_FALSE(f.Trovato->isVisibleTo(&f));
    // No row has been picked yet, so the double click must bring up this message. The expectation
    // has to be in place before the signal is emitted.
    dialogs.expectMessage(QStringLiteral("selezionare documento da caricare"));
    emit f.TestateFatt->dblClick();

    // Row 1 is the 2025 invoice, so row 2 is number 7.
    clicca(f, 2);
    EXPECT_EQ(f.tipo->text(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.data->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(f.numero->text(), QStringLiteral("7"));
    EXPECT_EQ(f.TestateFatt->cellBackColor(2, 3), CercaDoc::VerdeChiaro);
    EXPECT_TRUE(f.Trovato->isVisibleTo(&f));
    fotografa(&f, QStringLiteral("CercaDoc"));

    f.Trovato->click();
    settle();
    EXPECT_FALSE(forms.isLoaded<CercaDoc>());
    DocumentoNew_E *documento = forms.find<DocumentoNew_E>();
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->NroDoc->text(), QStringLiteral("7"));
    EXPECT_EQ(documento->DataDoc->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(documento->RagSociale->currentText(), QStringLiteral("DEL ROSSO ANNA"));
}

// Amounts in the list as everywhere: two decimals, "," and "." between thousands, whole in their
// columns.
TEST_F(CercaDocTest, TheAmountsShowWithTheThousandsPointAndWhole)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("15/03/2024")}, {"NroDoc", 9},
                             {"RagSociale", QStringLiteral("VERDI")}, {"Imponibile", 819.67}, {"Totale", 1000.0}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("14/03/2024")}, {"NroDoc", 8},
                             {"RagSociale", QStringLiteral("VERDI")}, {"Imponibile", 101188.52}, {"Totale", 123450.0}});
    CercaDoc &f = apriRicerca();
    f.activateWindow();
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("VER"));
    QTest::mouseClick(f.Aggiorna, Qt::LeftButton);
    ASSERT_EQ(elenco(f), (QStringList{"Fattura 15/03/2024 9", "Fattura 14/03/2024 8"}));
    const auto importi = [&f](int riga) { return f.TestateFatt->textMatrix(riga, 7) + u'|' + f.TestateFatt->textMatrix(riga, 8); };
    EXPECT_EQ(importi(1), QStringLiteral("819,67|1.000,00"));
    EXPECT_EQ(importi(2), QStringLiteral("101.188,52|123.450,00"));
    const QFontMetrics fm(f.TestateFatt->font());
    // Row 2 holds the longer amounts. The text width is in pixels, so the column width is divided
    // by 15 before comparing.
    for (int colonna : {7, 8})
        EXPECT_LT(fm.horizontalAdvance(f.TestateFatt->textMatrix(2, colonna)), f.TestateFatt->colWidth(colonna) / 15)
            << "column " << colonna;
    fotografa(&f, QStringLiteral("CercaDoc-importi"));
}

} // namespace

} // namespace vm::documents::test
