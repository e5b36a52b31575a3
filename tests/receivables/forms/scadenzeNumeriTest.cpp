// The numbers typed in the receivables window: the partial payment, the manual entry's amount and
// its reference number, and the customer code of the list's selection. Each text is taken as the
// number it is, or refused naming its box with nothing marked or written.
#include "ScadenzeFormTest.h"
#include "support/NumeroNelBox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;
using vm::ui::Answer;
using vm::ui::Icon;

// Fixture for typed numbers. Typing and pasting are kept apart because the boxes treat keys
// specially: a "." typed becomes a comma, while a pasted text keeps its points.
class scadenzeNumeri : public ScadenzeFormTest
{
protected:
    // A text typed key by key, or pasted, into a box emptied first.
    static void scrivi(QLineEdit *box, const QString &testo, bool incollato)
    {
        vm::test::scriviOIncolla(box, testo, incollato);
    }
    static QString marca(const scadenze &f, int riga)
    {
        // Without the description, which these tests do not look at; an unmarked row gives "|".
        return testo(f, riga, colonna::ValoreSaldo) + u'|' + testo(f, riga, colonna::Stato);
    }
};

// Runs the payment dialog once per text. Accepted texts close it and mark the row; refused ones
// leave it open, and the row must then be unmarked.
TEST_F(scadenzeNumeri, APartialPaymentIsTheAmountTypedOrRefusedWithTheDialogOpen)
{
    // 5.000,00 is large enough for 1.234,50 to remain a partial payment and small enough for
    // 2147483648 to be cut to it.
    archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 5000.0);
    scadenze &f = apri();
    // The checks on focus and selection need a window that is shown and active.
    f.show();
    f.activateWindow();
    f.SaldaDoc->click();
    ASSERT_EQ(righe(f), 1);
    // Typed, "1.234,50" turns into "1,234,50", two commas and no number; pasted, its point
    // separates thousands and it is 1234,50. "-1" is taken as 1,00. An empty box is no refusal: it
    // simply leaves no mark.
    const struct {
        const char *testo;
        bool incollato;
        const char *marca; // nullptr: refused
    } casi[] = {{"1.234,50", false, nullptr},     {"1.234,50", true, "1.234,50|Parziale"}, {"1e5", false, nullptr},
                {"-1", false, "1,00|Parziale"},   {"", false, "|"},                       {"abc", false, nullptr},
                {"2147483648", false, "5.000,00|Saldato"}};
    for (const auto &c : casi) {
        SCOPED_TRACE((QString::fromLatin1(c.testo) + (c.incollato ? QStringLiteral(" incollato") : QString())).toStdString());
        // Clears the mark of the case before, otherwise a refusal could be confused with an amount
        // left from an earlier pass.
        f.Aggiorna->click(); // no mark
        // The refusal proposes what the box takes by keys: a "." typed there is a comma.
        if (!c.marca)
            dialogs.expectMessage(QStringLiteral("nel campo Valore pagamento non è un numero corretto: scrivere ad esempio 1234,50."))
                .icon(Icon::Critical);
        // Queued before the click because the dialog holds the click's call until it is closed;
        // the timer then fires inside the dialog's own event loop and plays the operator.
        QTimer::singleShot(0, &forms, [this, &c] {
            ImmissioneSaldo *d = forms.find<ImmissioneSaldo>();
            ASSERT_NE(d, nullptr);
            scrivi(d->saldo, QString::fromLatin1(c.testo), c.incollato);
            QTest::mouseClick(d->DataOk, Qt::LeftButton);
            // An accepted amount has closed the dialog, so it must not be touched after this
            // point.
            if (c.marca)
                return;
            // Refused: the dialog stays, the amount selected to be typed again; the operator gives up.
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), d->saldo);
            EXPECT_EQ(d->saldo->selectedText(), d->saldo->text());
            QTest::mouseClick(d->Annulla, Qt::LeftButton);
        });
        // Returns when the dialog is closed, so the row can be checked on the next line.
        clicca(f, 1, colonna::ValoreSaldo);
        EXPECT_EQ(marca(f, 1), QString::fromLatin1(c.marca ? c.marca : "|"));
    }
    // A refusal that was expected but not shown would still be waiting here.
    EXPECT_TRUE(dialogs.pending().isEmpty()) << dialogs.pending().join(u'\n').toStdString();

    // The amount pasted, registered: stored as shown.
    f.Aggiorna->click();
    QTimer::singleShot(0, &forms, [this] {
        ImmissioneSaldo *d = forms.find<ImmissioneSaldo>();
        ASSERT_NE(d, nullptr);
        scrivi(d->saldo, QStringLiteral("1.234,50"), true);
        // Return in the amount box confirms just as DataOk does in the cases above.
        QTest::keyClick(d->saldo, Qt::Key_Return);
    });
    clicca(f, 1, colonna::ValoreSaldo);
    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
    f.SaldaTutto->click();
    // Amounts are stored in hundredths: 1.234,50 becomes 123450. It goes into a new Scadenze row,
    // while the instalment's own row keeps a paid amount of 0.
    EXPECT_EQ(pagamenti("TipoDiPagamento, ImportoSaldo"), (QStringList{"DocumentoNew|0", "Scadenze|123450"}));
}

// Adds the manual entry panel: one customer in the registry, the panel opened, and a helper that
// picks the customer as an operator would.
class scadenzeManualeNumeri : public scadenzeNumeri
{
protected:
    scadenze &apriManuale()
    {
        // The customer is stored before the window is opened, so the name typed later can be
        // matched to a registry code.
        archivio.add("TabellaAnagrafiche", {{"RagSociale", QStringLiteral("ROSSI MARIO")}});
        scadenze &f = apri();
        f.show();
        f.activateWindow();
        f.SelezioneFun->click();
        EXPECT_TRUE(f.FManuale->isVisible());
        return f;
    }
    // The registry's customer chosen by its name.
    static void cliente(scadenze &f)
    {
        // The code is filled when the box is left, not while typing; enter, replace the text,
        // leave is the order it needs. The check on CodCliFor keeps a failed match from passing
        // for a refusal of the amount.
        entra(f.Cliente);
        f.Cliente->lineEdit()->selectAll();
        QTest::keyClicks(f.Cliente->lineEdit(), QStringLiteral("ROSSI MARIO"));
        esce(f.Cliente);
        EXPECT_FALSE(f.CodCliFor->text().isEmpty());
    }
};

// Here a text is judged twice: on leaving the box it is shown as a number or left as typed, and on
// registering it is stored or refused.
TEST_F(scadenzeManualeNumeri, TheAmountIsStoredAsTypedOrRefusedNamingItsBox)
{
    scadenze &f = apriManuale();
    // An empty amount becomes 0,00 and is then refused by a message of its own, since it is a
    // number but no credit. 2147483648 is stored as 214748364800 hundredths: the amount is not
    // held to the 32-bit range that bounds the reference number.
    const struct {
        const char *testo;
        bool incollato;
        const char *messaggio; // a refusal
        const char *mostrato;  // the box's text once left
        const char *memorizzato;
    } casi[] = {{"1.234,50", false, "«1,234,50» nel campo Importo non è un numero corretto: scrivere ad esempio 1234,50.", "1,234,50", nullptr},
                {"1.234,50", true, nullptr, "1.234,50", "123450"},
                {"1e5", false, "«1e5» nel campo Importo non è un numero corretto: scrivere ad esempio 1234,50.", "1e5", nullptr},
                {"-1", false, nullptr, "1,00", "100"},
                {"", false, "Inserire il valore del CREDITO", "0,00", nullptr},
                {"abc", false, "«abc» nel campo Importo non è un numero corretto: scrivere ad esempio 1234,50.", "abc", nullptr},
                {"2147483648", false, nullptr, "2.147.483.648,00", "214748364800"}};
    for (const auto &c : casi) {
        SCOPED_TRACE((QString::fromLatin1(c.testo) + (c.incollato ? QStringLiteral(" incollato") : QString())).toStdString());
        // The table is emptied at each pass, so what it holds afterwards comes from this case.
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti"));
        // Chosen again at each pass, so no case depends on what the registration before it left in
        // the panel.
        cliente(f);
        scrivi(f.NuovoCredito, QString::fromLatin1(c.testo), c.incollato);
        esce(f.NuovoCredito);
        EXPECT_EQ(f.NuovoCredito->text(), QString::fromLatin1(c.mostrato));
        if (c.messaggio) {
            // Queued before the key, because the message appears while the key is being handled.
            dialogs.expectMessage(QString::fromUtf8(c.messaggio)).icon(Icon::Critical);
            QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
            EXPECT_TRUE(pagamenti("ImportoFattura").isEmpty()) << "nothing written";
            // The refusal brings the cursor back to the box to be corrected.
            EXPECT_TRUE(f.NuovoCredito->hasFocus());
            continue;
        }
        dialogs.expectMessage(QStringLiteral("Operazione Terminata")).icon(Icon::Information);
        QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
        EXPECT_EQ(pagamenti("ImportoFattura"), QStringList{QString::fromLatin1(c.memorizzato)});
    }
}

// The reference number is a whole number its Long field holds: one beyond it was stored as another
// reference, and another customer's entry of that reference was deleted in its place.
TEST_F(scadenzeManualeNumeri, TheReferenceNumberIsStoredAsTypedOrRefusedAndDeletesNoOtherEntry)
{
    // VERDI's entry has reference 1 on purpose. 4294967297 is 2^32 + 1, which cut to 32 bits is 1:
    // a truncated number would land on this very entry.
    archivio.pagamento(QStringLiteral("Manuale"), QStringLiteral("Nessuno"), "15/03/2025", 1, giorno("15/03/2025"),
                       {{"ImportoFattura", 500.0}, {"DesCliente", QStringLiteral("VERDI")}, {"Saldato", QStringLiteral("Credito")}});
    scadenze &f = apriManuale();
    // Queries the archive afresh at each call; the copy taken next is what it is compared with
    // after each case.
    const auto verdi = [this] { return archivio.righe(QStringLiteral("NroDoc, DesCliente, ImportoFattura"), QStringLiteral("DesCliente = 'VERDI'")); };
    const QStringList diVerdi = verdi();
    ASSERT_EQ(diVerdi, QStringList{"1|VERDI|50000"});
    // 2147483647 is the largest value a signed 32-bit field holds and the one text accepted here;
    // 2147483648, one more, is already refused. A negative or fractional number is refused too,
    // unlike for the amount.
    const struct {
        const char *testo;
        const char *messaggio; // a refusal
        const char *memorizzato;
    } casi[] = {{"1.234,50", "campo N.ro Rif.", nullptr},   {"1e5", "campo N.ro Rif.", nullptr},  {"-1", "campo N.ro Rif.", nullptr},
                {"", "N.ro Rif. obbligatorio", nullptr},   {"abc", "campo N.ro Rif.", nullptr},  {"2147483648", "campo N.ro Rif.", nullptr},
                {"4294967297", "campo N.ro Rif.", nullptr}, {"99999999999", "campo N.ro Rif.", nullptr}, {"2147483647", nullptr, "2147483647"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        cliente(f);
        // A valid amount set directly, so that a refusal can come from the reference number alone.
        f.NuovoCredito->setText(QStringLiteral("20,00"));
        scrivi(f.NroDoc, QString::fromLatin1(c.testo), false);
        esce(f.NroDoc);
        // Taken before the key: after a refusal the customer's rows must be the same as now,
        // whatever earlier passes stored.
        const QStringList rossi = archivio.righe(QStringLiteral("NroDoc, ImportoFattura"), QStringLiteral("DesCliente = 'ROSSI MARIO'"));
        if (c.messaggio) {
            dialogs.expectMessage(QString::fromLatin1(c.messaggio)).icon(Icon::Critical);
            QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
            EXPECT_EQ(archivio.righe(QStringLiteral("NroDoc, ImportoFattura"), QStringLiteral("DesCliente = 'ROSSI MARIO'")), rossi) << "nothing written";
            EXPECT_TRUE(f.NroDoc->hasFocus());
        } else {
            dialogs.expectMessage(QStringLiteral("Operazione Terminata")).icon(Icon::Information);
            QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
            EXPECT_TRUE(archivio.righe(QStringLiteral("NroDoc"), QStringLiteral("DesCliente = 'ROSSI MARIO'")).contains(QString::fromLatin1(c.memorizzato)));
        }
        EXPECT_EQ(verdi(), diVerdi) << "the other customer's entry untouched";
    }
}

// A name the registry does not hold asks whether to go on: never for an entry whose reference
// number is then refused.
TEST_F(scadenzeManualeNumeri, AReferenceBeyondItsFieldIsRefusedBeforeTheQuestionOnTheName)
{
    scadenze &f = apriManuale();
    // The text is compared as it stands, double space and final space included; a changed wording
    // would make the "no question" check below meaningless.
    const QString domanda = QStringLiteral("Il CLIENTE 'NUOVO'  non esite nell'archivio contatti. Continuare lo stesso? ");
    const auto nuovo = [this] { return archivio.righe(QStringLiteral("NroDoc, ImportoFattura"), QStringLiteral("DesCliente = 'NUOVO'")); };
    // Fills the whole panel but does not register, so each caller queues the messages it expects
    // before pressing the button.
    const auto prepara = [&f](const char *numero) {
        entra(f.Cliente);
        f.Cliente->lineEdit()->selectAll();
        QTest::keyClicks(f.Cliente->lineEdit(), QStringLiteral("NUOVO"));
        esce(f.Cliente);
        // An unknown name leaves the code empty, and that is the condition under which the
        // question is put.
        EXPECT_TRUE(f.CodCliFor->text().isEmpty()) << "no registry code";
        scrivi(f.NuovoCredito, QStringLiteral("20"), false);
        scrivi(f.NroDoc, QString::fromLatin1(numero), false);
        esce(f.NroDoc);
    };
    for (const char *numero : {"2147483648", "4294967297", "-1", "12,5"}) {
        SCOPED_TRACE(numero);
        prepara(numero);
        // One message is queued for one key press: the refusal ends the registration there.
        dialogs.expectMessage(QStringLiteral("nel campo N.ro Rif. non è")).icon(Icon::Critical);
        QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
        EXPECT_FALSE(dialogs.texts().contains(domanda)) << "no question before the refusal";
        EXPECT_TRUE(f.NroDoc->hasFocus());
        EXPECT_TRUE(nuovo().isEmpty()) << "nothing written";
    }
    // A number its field holds: the question, answered both ways.
    prepara("7");
    // No goes back to the name with nothing stored.
    dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
    QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
    // The focus may be on the combo box or on the edit line inside it; either lets the operator
    // type.
    EXPECT_TRUE(f.Cliente->hasFocus() || f.Cliente->lineEdit()->hasFocus());
    EXPECT_TRUE(nuovo().isEmpty());
    // The panel has kept its contents after No, so registering again needs no retyping; now the
    // question is followed by the confirmation.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Operazione Terminata")).icon(Icon::Information);
    QTest::keyClick(f.RegistraCredito, Qt::Key_Return);
    // 20 is stored as 2000 hundredths under reference 7.
    EXPECT_EQ(nuovo(), QStringList{"7|2000"});
}

// The code filters the list when it is refreshed, so the number of rows tells how the text was
// read: 2 means no filter, 0 a code that no customer has.
TEST_F(scadenzeNumeri, TheCustomerCodeOfTheSelectionIsTheNumberTyped)
{
    archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 100.0, QStringLiteral("ROSSI MARIO"));
    // BIANCHI gets code 1, so the single row found for "7" can only be the other customer's.
    archivio.rata(fattura, "10/03/2025", 2, "10/04/2025", 200.0, QStringLiteral("BIANCHI"), {{"CodCliente", QStringLiteral("1")}});
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    // A text with no number sets no code; a number is the code, whole or not.
    const struct {
        // "12abc" gives 2 rows and not 0: it is not read as 12. "1,5" gives 0, so it is not cut to
        // 1, and "-1" gives 0, so its sign is not dropped, or BIANCHI would be listed.
        const char *testo;
        int righe;
    } casi[] = {{"7", 1}, {"1", 1}, {"abc", 2}, {"", 2}, {"1,5", 0}, {"1.234,50", 0}, {"12abc", 2}, {"-1", 0}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        entra(f.Indice);
        f.Indice->lineEdit()->selectAll();
        // The key empties the box even in the case with no text, where typing nothing would leave
        // the previous code in place.
        QTest::keyClick(f.Indice->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(f.Indice->lineEdit(), QString::fromLatin1(c.testo));
        f.Aggiorna->click();
        EXPECT_EQ(righe(f), c.righe);
    }
}

} // namespace

} // namespace vm::receivables::test
