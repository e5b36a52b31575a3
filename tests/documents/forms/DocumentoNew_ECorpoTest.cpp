// The body grid driven from the keyboard: Enter along the columns and the lines, the limits of
// each column, the marker of the current cell, Delete and Insert, the article list opened with F4
// or the price-list button, the description looked up on Enter, and long descriptions with F12.
#include "DocumentoFormTest.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::documents::test {
namespace {

using vm::ui::Answer;
using vm::ui::Buttons;

// The fixture fills the price list before the form is opened, and the tests then drive the body
// grid by keys, reading cells back with cella() and descrizioni(). Both helpers drop the
// current-cell marker, so a test about the marker itself has to read textMatrix() directly.
class DocumentoNew_ECorpoTest : public DocumentoFormTest
{
protected:
    DocumentoNew_ECorpoTest()
    {
        // The row counts in the article list tests depend on these three articles. All of them
        // begin with "Ca", one begins with "Cap" and one has the type Servizi. With the header row
        // that makes 4, 2 and 2 rows, so another article here changes those numbers.
        for (const auto &[tipo, descrizione, prezzo] : {std::tuple{"Bar", "Caffè", 1.2}, std::tuple{"Bar", "Cappuccino", 1.5},
                                                        std::tuple{"Servizi", "Cassetta di sicurezza", 5.0}})
            archivio.add("TabellaListinoAccessori", {{"Tipo", QString::fromUtf8(tipo)}, {"Descrizione", QString::fromUtf8(descrizione)},
                                                     {"Prezzo", prezzo}, {"Iva", 10.0}});
    }

    DocumentoNew_E &corpo()
    {
        DocumentoNew_E &f = apri();
        f.RigheFatt->setFocus();
        settle();
        return f;
    }
    // Character 171 is the marker « that the form appends to the text of the current cell. One is
    // cut, and only at the end, so "Pranzo«" reads as "Pranzo" and a cell without the marker comes
    // back unchanged.
    static QString cella(const DocumentoNew_E &f, int riga, int colonna)
    {
        QString testo = f.RigheFatt->textMatrix(riga, colonna);
        if (testo.endsWith(QChar(171)))
            testo.chop(1);
        return testo;
    }
    // Starts at row 1 because row 0 holds the headings. Blank lines are kept as empty strings, so
    // the size of the list is the number of body lines and an empty last line shows up in the
    // comparison.
    static QStringList descrizioni(const DocumentoNew_E &f)
    {
        QStringList out;
        for (int r = 1; r < f.RigheFatt->rows(); ++r)
            out << cella(f, r, ColDescrizione);
        return out;
    }
};

// A line priced from its amount (a booking's extra: 20 pieces for 4,50) keeps its unit price as it
// is, 0,225, through the form's load and save: rounded to 0,23 it would bill 4,60.
TEST_F(DocumentoNew_ECorpoTest, AUnitPriceOfMoreDecimalsKeepsTheLinesAmount)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("14/03/2025")}, {"NroDoc", 7},
                             {"RagSociale", QStringLiteral("Congressi Spa")}, {"PrezziIvaInclusa", 1}});
    // Each price tests the rounding in its own way: 20 x 0,225 is 4,50, and 3 x 3,333... is 10,00,
    // where a price cut to 3,33 would give 9,99. With the plain 40,00 the document comes to 54,50.
    const std::tuple<const char *, double, double> righeDocumento[] = {{"Coffee break", 20, 0.225}, {"Acqua", 3, 10.0 / 3}, {"Sala", 1, 40}};
    int riga = 0;
    for (const auto &[descrizione, qta, prezzo] : righeDocumento)
        archivio.add("Righe", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("14/03/2025")}, {"NroDoc", 7}, {"RigaDoc", ++riga},
                               {"Descrizione", QString::fromUtf8(descrizione)}, {"Qta", qta}, {"PrezzoIvaInclusa", prezzo}, {"Iva", 20}});
    // The request is read while the form opens, so every field of it has to be filled before
    // apri(). A reference is taken so that the shared state itself is written, not a copy.
    shared::StatoGlobale::Fattura &richiesta = stato().fattura;
    richiesta.RichiestaApriDocumento = QStringLiteral("Fattura");
    richiesta.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    richiesta.DataDocumentoDaAprire = QStringLiteral("14/03/2025");
    richiesta.NumeroDocumentoDaAprire = QStringLiteral("7");
    richiesta.RegistraDocumentoDaAprire = true; // shown and saved at once, as a booking's document is
    DocumentoNew_E &f = apri();
    EXPECT_EQ(cella(f, 1, ColPrezzoIvaInclusa), QStringLiteral("0,225"));
    EXPECT_EQ(cella(f, 1, ColTotaleIvato), QStringLiteral("4,50"));
    EXPECT_EQ(cella(f, 2, ColTotaleIvato), QStringLiteral("10,00"));
    EXPECT_EQ(cella(f, 3, ColPrezzoIvaInclusa), QStringLiteral("40,00"));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("54,50"));
    // The stored total reads back in hundredths: 54,50 is 5450. The header was added without a
    // total, so this value comes from the save made on opening.
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{QStringLiteral("5450")});

    // Saved again from the form: the same.
    f.RagSociale->setEditText(QStringLiteral("Congressi Srl"));
    // click() on a Qt button does not move the focus. Setting it first makes the form go through
    // leaving the previous field, as it would with a real user.
    f.Registra->setFocus();
    f.Registra->click();
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT RagSociale, Totale FROM Testate")), QStringList{QStringLiteral("Congressi Srl|5450")});
    EXPECT_EQ(cella(f, 1, ColPrezzoIvaInclusa), QStringLiteral("0,225"));
}

TEST_F(DocumentoNew_ECorpoTest, EnterWalksTheEditableColumnsAndOpensTheNextLine)
{
    DocumentoNew_E &f = corpo();
    // The list begins with the column before the first Enter, so five presses give six values.
    // Column 8 is passed over, and the fifth Enter goes from column 11 to column 6 of a new line.
    QList<int> colonne{f.RigheFatt->col()};
    for (int i = 0; i < 5; ++i) {
        invio(f.RigheFatt);
        colonne << f.RigheFatt->col();
    }
    EXPECT_EQ(colonne, (QList<int>{6, 7, 9, 10, 11, 6}));
    // Three rows are the header, the first line and the one just opened. The new line already
    // carries the document's number and type and its own line number, although nothing has been
    // typed in it.
    EXPECT_EQ(f.RigheFatt->rows(), 3);
    EXPECT_EQ(f.RigheFatt->row(), 2);
    EXPECT_EQ(cella(f, 2, ColNroDoc), QStringLiteral("1"));
    EXPECT_EQ(cella(f, 2, ColTipoDoc), QStringLiteral("Fattura"));
    EXPECT_EQ(cella(f, 2, ColRigaDoc), QStringLiteral("2"));
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, EachColumnTakesWhatItMayHold)
{
    DocumentoNew_E &f = corpo();
    // 63 letters and the point fill the description to exactly 64 characters, so both "y" and "z"
    // below come after the limit.
    digita(f.RigheFatt, QString(63, u'x') + u'.');
    EXPECT_TRUE(cella(f, 1, ColDescrizione).endsWith(u'.')) << "in the description a point stays a point";
    digita(f.RigheFatt, QStringLiteral("yz"));
    EXPECT_EQ(cella(f, 1, ColDescrizione).size(), 64) << "a 65th character is ignored";
    invio(f.RigheFatt);
    // Nine characters are typed. The point counts as one of the seven that fit, so "1,51234" stays
    // and the last two digits are dropped.
    digita(f.RigheFatt, QStringLiteral("1.5123456"));
    EXPECT_EQ(cella(f, 1, ColQta), QStringLiteral("1,51234")) << "a point is a comma, and seven characters at most";
    invio(f.RigheFatt);
    digita(f.RigheFatt, QStringLiteral("10"));
    invio(f.RigheFatt);
    // The third digit is refused and the 22 already in the cell stays. The discount below behaves
    // differently: 150 is replaced by 100 instead of losing its last digit.
    digita(f.RigheFatt, QStringLiteral("220"));
    EXPECT_EQ(cella(f, 1, ColIva), QStringLiteral("22"));
    invio(f.RigheFatt);
    digita(f.RigheFatt, QStringLiteral("150"));
    EXPECT_EQ(cella(f, 1, ColScontoArt), QStringLiteral("100")) << "at the key that completes it";
    // Three presses empty "100"; the fourth finds nothing left to remove.
    tasto(f.RigheFatt, Qt::Key_Backspace, QStringLiteral("\b"));
    tasto(f.RigheFatt, Qt::Key_Backspace, QStringLiteral("\b"));
    tasto(f.RigheFatt, Qt::Key_Backspace, QStringLiteral("\b"));
    tasto(f.RigheFatt, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(cella(f, 1, ColScontoArt).isEmpty()) << "backspace in an empty cell changes nothing";
    // A lone minus is kept, since no number can be judged yet. Only the 3 that makes it -3 empties
    // the cell, and the minus goes with it.
    digita(f.RigheFatt, QStringLiteral("-"));
    EXPECT_EQ(cella(f, 1, ColScontoArt), QStringLiteral("-"));
    digita(f.RigheFatt, QStringLiteral("3"));
    EXPECT_TRUE(cella(f, 1, ColScontoArt).isEmpty()) << "a negative discount empties the cell";
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, TheMarkerFollowsTheCurrentCellAndLeavesWithTheFocus)
{
    DocumentoNew_E &f = corpo();
    // Read without cella(), which would remove what is being checked. An empty current cell holds
    // the marker alone.
    EXPECT_EQ(f.RigheFatt->textMatrix(1, ColDescrizione), QString(QChar(171)));
    digita(f.RigheFatt, QStringLiteral("Pranzo"));
    EXPECT_EQ(f.RigheFatt->textMatrix(1, ColDescrizione), QStringLiteral("Pranzo") + QChar(171));
    EXPECT_EQ(f.editor->text(), QStringLiteral("Pranzo")) << "the cell editor shows the cell without its marker";
    invio(f.RigheFatt);
    EXPECT_EQ(f.RigheFatt->textMatrix(1, ColDescrizione), QStringLiteral("Pranzo"));
    EXPECT_EQ(f.RigheFatt->textMatrix(1, ColQta), QString(QChar(171)));
    // Moving the focus to a field outside the grid must take the marker off altogether, not just
    // move it to another cell. The loop looks through the whole line because a marker left behind
    // would become part of the cell's text.
    f.ScontoPerc->setFocus();
    settle();
    for (int c = 1; c < NumeroColonne; ++c)
        EXPECT_FALSE(f.RigheFatt->textMatrix(1, c).contains(QChar(171))) << c;
    EXPECT_TRUE(f.Frame1->title().isEmpty());
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, DeleteAndInsertAskFirst)
{
    DocumentoNew_E &f = corpo();
    // Five Enters after each word go through the rest of the line and open the next one, so three
    // words leave three filled lines and a fourth that is empty.
    for (const char *d : {"uno", "due", "tre"}) {
        digita(f.RigheFatt, QString::fromLatin1(d));
        for (int i = 0; i < 5; ++i)
            invio(f.RigheFatt);
    }
    ASSERT_EQ(descrizioni(f), (QStringList{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("tre"), QString()}));
    // Only the row changes. The last Enter had already brought the cursor back to the description
    // column.
    f.RigheFatt->setRow(2);
    // The answer is prepared before the key is pressed, because the question comes up while the
    // key is being handled.
    dialogs.expectMessage(QStringLiteral("La Nuova riga verrà posizionata nella seguente posizione si/no ? "))
        .buttons(Buttons::YesNo)
        .answer(Answer::No);
    tasto(f.RigheFatt, Qt::Key_Insert);
    EXPECT_EQ(descrizioni(f).size(), 4) << "No leaves the grid as it was";
    EXPECT_EQ(f.RigheFatt->cellBackColor(2, ColDescrizione), vm::ui::Colours::WindowBackground);
    dialogs.expectMessage(QStringLiteral("La Nuova riga verrà posizionata")).answer(Answer::Yes);
    tasto(f.RigheFatt, Qt::Key_Insert);
    // The blank line takes the current position, row 2, and "due" and "tre" move down by one.
    EXPECT_EQ(descrizioni(f), (QStringList{QStringLiteral("uno"), QString(), QStringLiteral("due"), QStringLiteral("tre"), QString()}));
    EXPECT_EQ(f.RigheFatt->row(), 2);
    EXPECT_EQ(f.RigheFatt->col(), int(ColDescrizione));
    // No answer is prepared for this Insert, since on the last line there is no position to
    // confirm. The five lines become six.
    f.RigheFatt->setRow(f.RigheFatt->rows() - 1);
    tasto(f.RigheFatt, Qt::Key_Insert);
    EXPECT_EQ(descrizioni(f).size(), 6) << "on the last line Insert appends without asking";

    // After the insertion above, row 3 holds "due". Deleting it brings "tre" up to row 3, and the
    // two blank lines at the end remain.
    f.RigheFatt->setRow(3);
    dialogs.expectMessage(QStringLiteral("CANCELLARE RIGA ? ")).buttons(Buttons::YesNo).answer(Answer::No);
    tasto(f.RigheFatt, Qt::Key_Delete);
    EXPECT_EQ(f.RigheFatt->cellBackColor(3, ColDescrizione), vm::ui::Colours::WindowBackground);
    dialogs.expectMessage(QStringLiteral("CANCELLARE RIGA ? ")).answer(Answer::Yes);
    tasto(f.RigheFatt, Qt::Key_Delete);
    EXPECT_EQ(descrizioni(f), (QStringList{QStringLiteral("uno"), QString(), QStringLiteral("tre"), QString(), QString()}));
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, DeletingTheOnlyLineLeavesAnEmptyOne)
{
    DocumentoNew_E &f = corpo();
    digita(f.RigheFatt, QStringLiteral("Pranzo"));
    dialogs.expectMessage(QStringLiteral("CANCELLARE RIGA ? ")).answer(Answer::Yes);
    // A right click on a line asks the same question as Delete. Dividing the header's height by 15
    // turns it into pixels, and 5 more put the click just inside the first body line.
    QTest::mouseClick(f.RigheFatt->viewport(), Qt::RightButton, {}, QPoint(20, f.RigheFatt->rowHeight(0) / 15 + 5));
    // The grid does not go down to its header alone: one line remains for typing. The loop starts
    // at column 0 so that nothing of the deleted line survives in any column.
    ASSERT_EQ(f.RigheFatt->rows(), 2);
    for (int c = 0; c < NumeroColonne; ++c)
        EXPECT_TRUE(cella(f, 1, c).isEmpty()) << c;
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, EnterOnAPriceListDescriptionFillsTheLine)
{
    DocumentoNew_E &f = corpo();
    // Lower case and a trailing blank still find "Caffè". The lookup happens on the Enter that
    // leaves the description.
    digita(f.RigheFatt, QStringLiteral("caffè "));
    invio(f.RigheFatt);
    EXPECT_EQ(f.RigheFatt->col(), int(ColQta));
    EXPECT_FALSE(cella(f, 1, ColCodProdotto).isEmpty());
    EXPECT_EQ(cella(f, 1, ColQta), QStringLiteral("1"));
    // This way of filling the line writes the price as "1,2", without padding, while an article
    // taken from the list gets two decimals, as in "1,50". The total is formatted in both cases.
    EXPECT_EQ(cella(f, 1, ColPrezzoIvaInclusa), QStringLiteral("1,2"));
    EXPECT_EQ(cella(f, 1, ColIva), QStringLiteral("10"));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("1,20")) << "the totals at the next key";
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, F4SearchesThePriceListAndEnterTakesTheArticle)
{
    DocumentoNew_E &f = corpo();
    // The two letters match all three articles, which with the header gives the four rows expected
    // below.
    digita(f.RigheFatt, QStringLiteral("Ca"));
    tasto(f.RigheFatt, Qt::Key_F4);
    ASSERT_TRUE(f.helpArt->isVisibleTo(&f));
    ASSERT_EQ(f.helpArt->rows(), 4) << "every description that begins with the letters";
    EXPECT_EQ(f.helpArt->cellBackColor(1, 2), DocumentoNew_E::VerdeChiaro) << "the first is highlighted";
    // Typing on in the list refines the search.
    QTest::keyClick(f.helpArt, Qt::Key_P, Qt::NoModifier);
    // The list has the focus, yet the letter goes into the description cell of the grid, and the
    // search is made again with "Cap". That leaves the header and Cappuccino.
    EXPECT_EQ(cella(f, 1, ColDescrizione), QStringLiteral("Cap"));
    ASSERT_EQ(f.helpArt->rows(), 2);
    QTest::keyClick(f.helpArt, Qt::Key_Return);
    EXPECT_FALSE(f.helpArt->isVisibleTo(&f)) << "a list opened from the grid closes after one article";
    EXPECT_EQ(cella(f, 1, ColDescrizione), QStringLiteral("Cappuccino"));
    // ColCodArt receives the article's type, not a code of its own.
    EXPECT_EQ(cella(f, 1, ColCodArt), QStringLiteral("Bar"));
    EXPECT_EQ(cella(f, 1, ColQta), QStringLiteral("1"));
    EXPECT_EQ(cella(f, 1, ColPrezzoIvaInclusa), QStringLiteral("1,50"));
    EXPECT_EQ(f.RigheFatt->col(), int(ColQta));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("1,50"));
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_ECorpoTest, ThePriceListButtonAppendsLinesAndStaysOpen)
{
    // Opened with apri(), so the grid does not have the focus. The list comes from the button
    // here, and that is why it stays open after each article.
    DocumentoNew_E &f = apri();
    f.ListaArticoli->click();
    ASSERT_EQ(f.helpArt->rows(), 4);
    EXPECT_EQ(f.helpArt->textMatrix(1, 2), QStringLiteral("Caffè")) << "every article, by description";
    // This quantity applies to the double click on row 2, Cappuccino. Row 3, Cassetta di
    // sicurezza, is loaded by CaricaPz1 with a quantity of one.
    f.QtaIns->setText(QStringLiteral("3"));
    f.helpArt->setRow(2);
    emit f.helpArt->dblClick();
    f.helpArt->setRow(3);
    f.CaricaPz1->click();
    EXPECT_TRUE(f.helpArt->isVisibleTo(&f));
    // The first article fills the empty line the form starts with and the second adds its own, so
    // no blank line is left before or after them.
    EXPECT_EQ(descrizioni(f), (QStringList{QStringLiteral("Cappuccino"), QStringLiteral("Cassetta di sicurezza")}));
    EXPECT_EQ(cella(f, 1, ColQta), QStringLiteral("3"));
    EXPECT_EQ(cella(f, 2, ColQta), QStringLiteral("1")) << "the button always takes one";
    // setEditText() does not emit activated(), so the signal is sent by hand to make the form
    // filter the list.
    f.TipoArt->setEditText(QStringLiteral("Servizi"));
    emit f.TipoArt->activated(0);
    EXPECT_EQ(f.helpArt->rows(), 2) << "the articles of the type";
    f.esciList->click();
    EXPECT_FALSE(f.CarArtPz->isVisibleTo(&f));
    chiudiSenzaSalvare(f);
    DocumentoNew_E &g = apri();
    EXPECT_EQ(g.TipoArt->currentText(), QStringLiteral("Servizi")) << "the type is remembered";
}

TEST_F(DocumentoNew_ECorpoTest, F12GathersTheLongDescriptionAndLaysItOutAgain)
{
    DocumentoNew_E &f = corpo();
    digita(f.RigheFatt, QStringLiteral("Soggiorno"));
    tasto(f.RigheFatt, Qt::Key_F12);
    ASSERT_TRUE(f.BoxDescrizioneLunga->isVisibleTo(&f));
    EXPECT_TRUE(f.pmeno->isVisibleTo(&f));
    // Each grid row becomes one line of the box closed by a newline, so even a single row ends
    // with one.
    EXPECT_EQ(f.BoxDescrizioneLunga->toPlainText(), QStringLiteral("Soggiorno\n"));
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("ESC o F12 per Uscire dall'immissione della descrizione"));
    // The first paragraph is longer than a description may be. It breaks after "trattamento ", 64
    // characters and the blank, which stays at the end of the row. The newline before "Bevande
    // escluse" starts a row of its own.
    const QString lungo = QStringLiteral("Soggiorno in camera doppia con vista mare e balcone, trattamento di mezza pensione") +
                          QStringLiteral("\nBevande escluse");
    f.BoxDescrizioneLunga->setPlainText(lungo);
    QTest::keyClick(f.BoxDescrizioneLunga, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(f.BoxDescrizioneLunga->isVisibleTo(&f));
    EXPECT_EQ(descrizioni(f), (QStringList{QStringLiteral("Soggiorno in camera doppia con vista mare e balcone, trattamento "),
                                           QStringLiteral("di mezza pensione"), QStringLiteral("Bevande escluse")}))
        << "rows inserted without asking where";

    // Opening it again on a continuation row gathers the whole block from its first row.
    f.RigheFatt->setFocus();
    // Row 3 is the last of the block, so the form has to go back to row 1 to gather it.
    f.RigheFatt->setRow(3);
    tasto(f.RigheFatt, Qt::Key_F12);
    // The break made by the layout has become a real newline, so the text is not equal to the
    // original one: the first paragraph comes back as two lines.
    EXPECT_EQ(f.BoxDescrizioneLunga->toPlainText(),
              lungo.section(u'\n', 0, 0).left(65) + QStringLiteral("\ndi mezza pensione\nBevande escluse\n"));
    EXPECT_EQ(f.RigheFatt->rows(), 2) << "the continuation rows live in the box meanwhile";
    // The position is one short of the end because of the closing newline. The caret therefore
    // stands right after "escluse".
    EXPECT_EQ(f.BoxDescrizioneLunga->textCursor().position(), f.BoxDescrizioneLunga->toPlainText().size() - 1)
        << "the caret at the end of the row clicked";
    f.BoxDescrizioneLunga->clear();
    QTest::keyClick(f.BoxDescrizioneLunga, Qt::Key_F12);
    settle();
    EXPECT_EQ(descrizioni(f), QStringList{QStringLiteral("Soggiorno in camera doppia con vista mare e balcone, trattamento ")})
        << "an emptied box leaves the first row's text and drops the others";
    chiudiSenzaSalvare(f);
}

} // namespace
} // namespace vm::documents::test
