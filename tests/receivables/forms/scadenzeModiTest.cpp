// The receivables window's ways of working with its rows: the modes, the settlement and deletion
// marks, the description edit and the read-only user.
#include "ScadenzeFormTest.h"

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;
using vm::ui::Answer;

// Fixture for the modes of the window. Its tests seed the archive first and open the form
// afterwards, so the list is filled from the stored rows; rows of the grid are numbered from 1,
// row 0 being the header.
class scadenzeModi : public ScadenzeFormTest
{
protected:
    // Three open instalments: 100,00 with 40,00 paid, 100,00, and a debit of -50,00; and one of 0.
    void semina()
    {
        // With the 40,00 below, this instalment has a residual of 100,00 - 40,00 = 60,00, the
        // figure the settlement test marks.
        archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 100.0);
        // The payment is a stored row of its own: four instalments and one payment make five rows
        // in the archive, but four lines in the grouped list.
        archivio.saldo(fattura, "10/03/2025", 1, "10/04/2025", 40.0);
        archivio.rata(fattura, "10/03/2025", 2, "10/04/2025", 100.0);
        // The negative amount is there to show that a payment typed without a sign takes the sign
        // of its instalment.
        archivio.rata(fattura, "10/03/2025", 3, "10/04/2025", -50.0, QStringLiteral("FORNITORE SRL"));
        archivio.rata(fattura, "10/03/2025", 4, "10/04/2025", 0.0);
    }
    // The marks of a row: amount, state, note.
    static QString marca(const scadenze &f, int riga)
    {
        // Joined by bars so that one comparison covers the three cells: "||Rimessa Diretta" is a
        // row with no amount and no state, still carrying its stored description.
        return testo(f, riga, colonna::ValoreSaldo) + u'|' + testo(f, riga, colonna::Stato) + u'|' + testo(f, riga, colonna::Descrizione);
    }
};

// Walks one window through its modes in sequence, so each block also checks that the mode before
// it has been undone. A mode decides four things together: the column widths, the message, the two
// filter boxes and the button that acts on the marks.
TEST_F(scadenzeModi, EachModeSetsItsColumnsBoxesAndButtons)
{
    semina();
    scadenze &f = apri();
    EXPECT_TRUE(f.SoloVisualizzazione->isChecked());
    EXPECT_FALSE(f.messaggio->isVisibleTo(&f));
    // The two zero widths are columns folded away; settlement mode narrows the first to 1500 and
    // opens the others to 900 and 750.
    EXPECT_EQ(larghezze(f), (QList<int>{1600, 0, 0}));
    EXPECT_FALSE(f.SaldaTutto->isEnabled());
    EXPECT_FALSE(f.CancellaSel->isEnabled());

    f.SaldaDoc->click();
    EXPECT_EQ(larghezze(f), (QList<int>{1500, 900, 750}));
    // Row 0 holds the captions, and this one is written on entering settlement mode and emptied on
    // leaving it.
    EXPECT_EQ(testo(f, 0, colonna::ValoreSaldo), QStringLiteral("Val.Saldo"));
    EXPECT_FALSE(f.SoloVisualizzazione->isChecked());
    EXPECT_TRUE(f.messaggio->isVisibleTo(&f));
    EXPECT_TRUE(f.messaggio->text().startsWith(QStringLiteral("X SALDO PARZIALE: CLICCARE SULLA BANDA GRIGIA")));
    // Settlement mode sets both filter boxes itself and locks them, so the list stays grouped by
    // instalment while amounts are being marked.
    EXPECT_FALSE(f.CTutti->isChecked());
    EXPECT_FALSE(f.CTutti->isEnabled());
    EXPECT_TRUE(f.CSaldati->isChecked());
    EXPECT_FALSE(f.CSaldati->isEnabled());
    EXPECT_TRUE(f.SaldaTutto->isEnabled());
    EXPECT_FALSE(f.CancellaSel->isEnabled());

    // The modes exclude one another: choosing this one unticks SaldaDoc without a click on it.
    f.ModificaNote->click();
    EXPECT_FALSE(f.SaldaDoc->isChecked());
    EXPECT_EQ(larghezze(f), (QList<int>{1600, 0, 0}));
    EXPECT_EQ(testo(f, 0, colonna::ValoreSaldo), QString());
    EXPECT_TRUE(f.CTutti->isChecked()) << "one row per stored row";
    EXPECT_TRUE(f.CTutti->isEnabled());
    EXPECT_TRUE(f.CSaldati->isEnabled());
    EXPECT_FALSE(f.SaldaTutto->isEnabled());
    // Ungrouped, the payment of 40,00 has its own line: 4 instalments + 1 payment = 5.
    EXPECT_EQ(righe(f), 5);

    f.CencellazionePagamenti->click();
    EXPECT_FALSE(f.ModificaNote->isChecked());
    EXPECT_EQ(larghezze(f), (QList<int>{1600, 0, 0}));
    EXPECT_TRUE(f.CTutti->isChecked());
    // Deletion also needs the ungrouped rows, but unlike the description edit it locks the box
    // that ungroups them.
    EXPECT_FALSE(f.CTutti->isEnabled());
    EXPECT_TRUE(f.CancellaSel->isEnabled());
    EXPECT_EQ(f.messaggio->text(), QStringLiteral("SELEZIONARE LE RIGHE DA CANCELLARE"));

    // A second click on the active mode falls back to plain viewing, which frees the filter box
    // and disables the deletion button.
    f.CencellazionePagamenti->click();
    EXPECT_TRUE(f.SoloVisualizzazione->isChecked());
    EXPECT_FALSE(f.CancellaSel->isEnabled());
    EXPECT_TRUE(f.CTutti->isEnabled());
    EXPECT_FALSE(f.messaggio->isVisibleTo(&f));

    f.ModificaNote->click();
    // The box is ticked by the mode and left free, so this click groups the list again and thereby
    // ends the mode.
    f.CTutti->click();
    EXPECT_FALSE(f.ModificaNote->isChecked()) << "the grouped list edits no description";
    EXPECT_TRUE(f.SoloVisualizzazione->isChecked());
}

// Two ways to mark a row: a click off the grey band takes the residual, a click on it opens the
// amount dialog. The dialog's answer is prepared with rispondiSaldo before the click that opens
// it.
TEST_F(scadenzeModi, SettlementMarksFollowTheResidual)
{
    semina();
    scadenze &f = apri();
    f.SaldaDoc->click();
    ASSERT_EQ(righe(f), 4);
    ASSERT_EQ(testo(f, 1, colonna::Residuo), QStringLiteral("60,00"));

    clicca(f, 1, colonna::RagSociale); // anywhere off the grey band: the whole residual
    EXPECT_EQ(marca(f, 1), QStringLiteral("60,00|Saldato|Saldo"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, colonna::ValoreSaldo), scadenze::Verde);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, colonna::TipoDoc), scadenze::AzzurroMarcato);
    // The caption tells the user that a refresh now also discards marks; it returns to "Aggiorna"
    // once they are gone.
    EXPECT_EQ(f.Aggiorna->text(), QStringLiteral("Aggiorna / Annulla Selezioni"));

    // 150 against a residual of 100,00 is cut to 100,00, and the row therefore counts as Saldato
    // and not Parziale.
    rispondiSaldo(QStringLiteral("150"));
    clicca(f, 2, colonna::ValoreSaldo);
    EXPECT_EQ(marca(f, 2), QStringLiteral("100,00|Saldato|Saldo")) << "above the residual: the residual";

    // 20.5 is below the 50,00 due, hence Parziale; the debit of -50,00 turns it into -20,50. The
    // third argument is the note that replaces the description.
    rispondiSaldo(QStringLiteral("20.5"), true, QStringLiteral("acconto"));
    clicca(f, 3, colonna::ValoreSaldo);
    EXPECT_EQ(marca(f, 3), QStringLiteral("-20,50|Parziale|acconto")) << "the debit's sign";
    EXPECT_EQ(f.RigheArt->cellBackColor(3, colonna::ValoreSaldo), scadenze::GialloChiaro);
    EXPECT_EQ(f.RigheArt->col(), colonna::ValoreSaldo);

    // The second argument false closes the dialog with Annulla, so the 99 must not reach the row.
    rispondiSaldo(QStringLiteral("99"), false);
    clicca(f, 3, colonna::ValoreSaldo);
    EXPECT_EQ(marca(f, 3), QStringLiteral("-20,50|Parziale|acconto")) << "Annulla leaves the mark";

    clicca(f, 4, colonna::ImportoDoc); // a residual of 0: nothing to settle
    EXPECT_EQ(marca(f, 4), QStringLiteral("||Rimessa Diretta"));
    EXPECT_EQ(f.RigheArt->cellBackColor(4, colonna::TipoDoc), scadenze::Bianco);
    // With nothing due there is no bound to cut to: 7 stays 7,00 and is Parziale. No note is
    // given, so the description stays as stored.
    rispondiSaldo(QStringLiteral("7"));
    clicca(f, 4, colonna::ValoreSaldo);
    EXPECT_EQ(marca(f, 4), QStringLiteral("7,00|Parziale|Rimessa Diretta")) << "not bounded by a residual of 0";

    // The marks live in the grid alone, so reading the list again loses them.
    f.Aggiorna->click();
    EXPECT_EQ(marca(f, 1), QStringLiteral("||Rimessa Diretta")) << "a refresh drops the marks";
    EXPECT_EQ(f.Aggiorna->text(), QStringLiteral("Aggiorna"));
    EXPECT_EQ(pagamenti("COUNT(*)"), QStringList{"5"}) << "marks write nothing";
}

// The keyboard path must reach the same two branches as the mouse: the whole residual off the grey
// band, the dialog on it.
TEST_F(scadenzeModi, EnterOnACellDoesWhatAClickDoes)
{
    semina();
    scadenze &f = apri();
    f.SaldaDoc->click();
    // Enter works on the current cell, so row and column are placed by hand before the key is
    // sent.
    f.RigheArt->setRow(2);
    f.RigheArt->setCol(colonna::ImportoDoc);
    invio(f.RigheArt);
    EXPECT_EQ(marca(f, 2), QStringLiteral("100,00|Saldato|Saldo"));
    // The new amount replaces the 100,00 marked before, while the note "Saldo" survives because
    // this answer brings none.
    rispondiSaldo(QStringLiteral("30"));
    invio(f.RigheArt); // the mark left the current cell on the grey band
    EXPECT_EQ(marca(f, 2), QStringLiteral("30,00|Parziale|Saldo"));
}

// Deletion marks are toggles. On a row that comes from a document the question is put both when
// marking and when unmarking, so three clicks need three answers queued beforehand.
TEST_F(scadenzeModi, RowsWithAnAmountDueAskAtEveryDeletionClick)
{
    semina();
    scadenze &f = apri();
    f.CencellazionePagamenti->click();
    ASSERT_EQ(righe(f), 5);
    // Fixes which row is which: row 1 is the instalment made by the invoice, row 2 its payment,
    // whose document amount is 0.
    ASSERT_EQ(testo(f, 2, colonna::ImportoDoc), QStringLiteral("0,00")) << "the settlement sits after its instalment";
    const QString domanda = QStringLiteral("ATTENZIONE! Questi movimenti sono stati generati da documenti.");

    dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNo).icon(vm::ui::Icon::Critical).answer(Answer::Yes);
    clicca(f, 1, colonna::RagSociale);
    EXPECT_EQ(testo(f, 1, colonna::Stato), QStringLiteral("X"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, colonna::NroDoc), scadenze::Rosso);
    // No means "do not toggle": on a row already marked it leaves the X.
    dialogs.expectMessage(domanda).answer(Answer::No);
    clicca(f, 1, colonna::RagSociale);
    EXPECT_EQ(testo(f, 1, colonna::Stato), QStringLiteral("X")) << "No keeps the mark";
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    clicca(f, 1, colonna::NroDoc);
    EXPECT_EQ(testo(f, 1, colonna::Stato), QString());
    EXPECT_EQ(f.RigheArt->cellBackColor(1, colonna::NroDoc), vm::ui::Colours::WindowBackground);

    // The payment toggles on a plain click and takes Rosa where the document's row took Rosso.
    clicca(f, 2, colonna::RagSociale); // a registered payment: no question
    EXPECT_EQ(testo(f, 2, colonna::Stato), QStringLiteral("X"));
    EXPECT_EQ(f.RigheArt->cellBackColor(2, colonna::RagSociale), scadenze::Rosa);
    EXPECT_EQ(f.RigheArt->col(), colonna::Stato);
    clicca(f, 2, colonna::RagSociale);
    EXPECT_EQ(testo(f, 2, colonna::Stato), QString());
}

// The edit is written on leaving the input box, with no separate save, so the stored field is
// checked after each answer as well as the cell.
TEST_F(scadenzeModi, TheDescriptionIsEditedInPlaceAndStoredAtOnce)
{
    // The key is kept to show at the end that the same record was updated, not replaced by a new
    // one.
    const std::int64_t indice = archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 100.0);
    scadenze &f = apri();
    f.ModificaNote->click();
    EXPECT_EQ(f.messaggio->text(), QStringLiteral("CLICCARE SULLA RIGA 'DESCR. PAGAMENTO' PER MODIFICARLA"));
    const QString prompt = QStringLiteral("PREMERE SU ANNULLA PER CANCELLARE DESCRIZIONE PAGAMENTO");
    clicca(f, 1, colonna::RagSociale); // any other column: nothing

    dialogs.expectInput(prompt).title(QStringLiteral("Modifica Descrizione Pagamento")).answerText(QStringLiteral("Bonifico 30 gg"));
    clicca(f, 1, colonna::Descrizione);
    EXPECT_EQ(testo(f, 1, colonna::Descrizione), QStringLiteral("Bonifico 30 gg"));
    EXPECT_EQ(pagamenti("DescrizionePagamento"), QStringList{"Bonifico 30 gg"});
    // The box opens on the text stored before the edit, so the user corrects it instead of typing
    // it anew.
    ASSERT_EQ(dialogs.prompts().last().defaultText, QStringLiteral("Rimessa Diretta"));

    // 51 characters do not fit: the write fails, cell and record both keep the earlier text, and
    // the reason goes to the warnings.
    dialogs.expectInput(prompt).answerText(QString(51, u'x'));
    clicca(f, 1, colonna::Descrizione);
    EXPECT_EQ(pagamenti("DescrizionePagamento"), QStringList{"Bonifico 30 gg"}) << "too long for its field";
    EXPECT_EQ(testo(f, 1, colonna::Descrizione), QStringLiteral("Bonifico 30 gg"));
    ASSERT_FALSE(archivio.avvisi.texts().isEmpty());
    EXPECT_TRUE(archivio.avvisi.texts().last().startsWith(QStringLiteral("La descrizione del pagamento non è stata modificata.")));

    // Cancelling is not neutral here: it empties the description, the reverse of the payment
    // dialog, where Annulla leaves the mark alone.
    dialogs.expectInput(prompt).cancel();
    clicca(f, 1, colonna::Descrizione);
    EXPECT_EQ(pagamenti("DescrizionePagamento"), QStringList{""}) << "Annulla clears it";
    EXPECT_EQ(archivio.righe(QStringLiteral("Indice")), QStringList{QString::number(indice)});
}

TEST_F(scadenzeModi, AReadOnlyUserChangesNothingAndTheAdministratorIsNeverReadOnly)
{
    archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 100.0);
    // User and permissions are set before the window opens. The two permission flags stay set to
    // the end, so in the second half the user's name alone makes the difference.
    stato().programma.UtenteCorrente = QStringLiteral("Mario");
    stato().permessi.PermessoCreditiDebiti = true;
    stato().permessi.PermessoCreditiDebitiSoloLettura = true;
    {
        scadenze &f = apri();
        for (QPushButton *b : {f.CancellaSel, f.SaldaTutto, f.TabPag, f.SelezioneFun})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.Aggiorna->isEnabled());
        // The modes can still be chosen, but they no longer enable the button that would act on
        // the marks.
        f.SaldaDoc->click();
        EXPECT_FALSE(f.SaldaTutto->isEnabled());
        f.CencellazionePagamenti->click();
        EXPECT_FALSE(f.CancellaSel->isEnabled());

        f.ModificaNote->click();
        // The refusal comes at the click on the cell, not on entering the mode, and the stored
        // description is unchanged.
        dialogs.expectMessage(QStringLiteral("l'utente non ha il permesso")).icon(vm::ui::Icon::Critical);
        clicca(f, 1, colonna::Descrizione);
        EXPECT_EQ(pagamenti("DescrizionePagamento"), QStringList{"Rimessa Diretta"});
        f.Command1->click();
        settle();
    }
    // Same flags, other name: the administrator gets the buttons although the read-only permission
    // is still set.
    stato().programma.UtenteCorrente = QStringLiteral("amministratore");
    scadenze &f = apri();
    for (QPushButton *b : {f.TabPag, f.SelezioneFun})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    f.SaldaDoc->click();
    EXPECT_TRUE(f.SaldaTutto->isEnabled());
}

// The buttons move the date a day at a time from 15/03/2025: one forward gives the 16th, two back
// the 14th.
TEST_F(scadenzeModi, TheRegistrationDateIsAlwaysADate)
{
    scadenze &f = apri();
    f.Command4->click();
    EXPECT_EQ(f.DataSaldo->text(), QStringLiteral("16/03/2025"));
    f.Command3->click();
    f.Command3->click();
    EXPECT_EQ(f.DataSaldo->text(), QStringLiteral("14/03/2025"));
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    // An impossible day is replaced on leaving the box with 15/03/2025, the date the window
    // started from, and not with the 14th it showed last.
    f.DataSaldo->setText(QStringLiteral("31/02"));
    esce(f.DataSaldo);
    EXPECT_EQ(f.DataSaldo->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(f.DataSaldo->styleSheet(), vm::ui::Colours::backgroundStyle(scadenze::RossoData));
}

} // namespace

} // namespace vm::receivables::test
