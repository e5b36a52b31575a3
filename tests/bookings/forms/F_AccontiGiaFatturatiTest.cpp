// The deposits window and the deposits a document billed: a change or a delete of one asks a
// second question that says it is invoiced; "Setta tutti" shows the entry's deposit as it left it,
// so that saving the entry afterwards keeps the mark.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_Acconti.h"

#include "support/Operatore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

const QString kAggiornamentoAcconto = QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?");
const QString kCancellazioneAcconto = QStringLiteral("Attenzione, cancellare il movimento selezionato?");

// Holds one booking without deposits. A test calls acconto first and finestra second, because the
// window has to find the deposit when it loads its list; clicca then brings it into the entry.
class AccontiGiaFatturati : public BookingsFormsTest
{
protected:
    void SetUp() override
    {
        BookingsFormsTest::SetUp();
        p = archivio.prenotazione(3, giorno(1, 7, 2025));
    }
    // Only the invoiced mark varies; the date, description and amount of 100 are the ones the
    // tests expect to read back. The Tipo written here is what depositi filters on.
    void acconto(bool fatturato) const
    {
        archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", p},
                                                           {"Tipo", QStringLiteral("Acconto")},
                                                           {"Data", giorno(2, 7, 2025)},
                                                           {"Descrizione", QStringLiteral("Caparra")},
                                                           {"Dare", 100.0},
                                                           {"EffettuataFatturaRicevuta", fatturato}});
    }
    F_Acconti &finestra()
    {
        // Key and kind of booking are both handed over before show, as the window takes its
        // booking from them.
        archivio.stato.consegne.IndicePrenotazioneDaAprire = p;
        archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
        F_Acconti &a = forms.show<F_Acconti>();
        a.activateWindow();
        // Waits for activation because focus and typed keys need an active window. It is an EXPECT
        // because the fatal ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
        return a;
    }
    // A single click, press and release, in contrast to doppioClick of the base fixture.
    static void clicca(ui::FlexGrid &grid, int row, int col)
    {
        const QPointF at = cellCentre(grid, row, col);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    }
    // Gives one text per deposit, such as "Caparra|100|Vero". It neither sorts nor filters by
    // booking, which is enough while a test keeps at most one deposit.
    QStringList depositi() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'"));
    }

    std::int32_t p = 0;
};

// One way of touching an invoiced deposit together with the answer to the second question; the
// four cases cover both ways with both answers.
struct CasoFatturato {
    const char *nome;
    bool cancella;          // "Cancella", or the amount typed 150 and Enter
    Answer risposta;        // to the question that the deposit is invoiced
    QStringList dopo;       // the deposits stored then
};

// GoogleTest finds this through the namespace of the type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const CasoFatturato &c, std::ostream *os)
{
    *os << c.nome;
}

// Adds the parameter in a derived class, so that the plain TEST_F tests below can go on using the
// base fixture, which has none.
class AccontoGiaFatturato : public AccontiGiaFatturati, public ::testing::WithParamInterface<CasoFatturato>
{
};

TEST_P(AccontoGiaFatturato, AnInvoicedDepositIsChangedOrDeletedOnlyAfterBeingToldSo)
{
    const CasoFatturato &caso = GetParam();
    acconto(true);
    F_Acconti &a = finestra();
    // Row 1 is the first deposit under the heading. The two ASSERTs that follow make sure the
    // click really loaded it, mark included, before anything is changed.
    clicca(*a.RigheArt, 1, 3);
    ASSERT_EQ(a.Importo->text(), QStringLiteral("100,00"));
    ASSERT_TRUE(a.EffettuataFatturaRicevuta->isChecked());
    if (caso.cancella) {
        // The answers are scripted before the button is pressed, since the questions come up while
        // the press is being handled. Their order is the order expected: the usual question, then
        // the one about the invoice.
        dialogs.expectMessage(kCancellazioneAcconto).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, l'acconto è già stato fatturato: cancellarlo comunque?")).answer(caso.risposta);
        vm::test::premi(a.Cancella);
    } else {
        a.Importo->setFocus();
        // Without the selection the typed 150 would be added to the "100,00" already in the box.
        a.Importo->selectAll();
        QTest::keyClicks(a.Importo, QStringLiteral("150"));
        dialogs.expectMessage(kAggiornamentoAcconto).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, l'acconto è già stato fatturato: modificarlo comunque?")).answer(caso.risposta);
        QTest::keyClick(a.Importo, Qt::Key_Return);
    }
    EXPECT_EQ(depositi(), caso.dopo);
    if (caso.risposta == Answer::No) {
        // A key still in Indice means that the deposit is still picked after the No.
        EXPECT_FALSE(a.Indice->text().isEmpty()) << "the entry stays as it was";
    }
    settle();
}

// No leaves 100 stored in both ways. Yes stores 150 with the mark still Vero, or leaves no deposit
// at all.
INSTANTIATE_TEST_SUITE_P(Casi, AccontoGiaFatturato,
                         ::testing::Values(CasoFatturato{"CambiatoNo", false, Answer::No, {"Caparra|100|Vero"}},
                                           CasoFatturato{"CambiatoSi", false, Answer::Yes, {"Caparra|150|Vero"}},
                                           CasoFatturato{"CancellatoNo", true, Answer::No, {"Caparra|100|Vero"}},
                                           CasoFatturato{"CancellatoSi", true, Answer::Yes, {}}),
                         [](const auto &c) { return std::string(c.param.nome); });

// A deposit not invoiced asks the usual question alone.
TEST_F(AccontiGiaFatturati, ADepositNotInvoicedAsksTheUsualQuestionAlone)
{
    acconto(false);
    F_Acconti &a = finestra();
    clicca(*a.RigheArt, 1, 3);
    a.Importo->setText(QStringLiteral("150"));
    // Only the usual question is scripted here; the one about the invoice has no answer prepared.
    dialogs.expectMessage(kAggiornamentoAcconto).answer(Answer::Yes);
    vm::test::premi(a.Ins);
    EXPECT_EQ(depositi(), QStringList{"Caparra|150|Falso"});
}

// The deposit in the entry, "Setta tutti come Eseguita Fattura/R." answered Yes: the entry shows
// it invoiced; the description corrected and saved keeps the mark.
TEST_F(AccontiGiaFatturati, SettaTuttiShowsTheEntrysDepositInvoicedAndItsSaveKeepsTheMark)
{
    acconto(false);
    F_Acconti &a = finestra();
    clicca(*a.RigheArt, 1, 3);
    ASSERT_FALSE(a.EffettuataFatturaRicevuta->isChecked());
    dialogs.expectMessage(QStringLiteral("Attenzione settare tutti i movimenti come Fatturati?")).answer(Answer::Yes);
    vm::test::premi(a.Command6);
    EXPECT_TRUE(a.EffettuataFatturaRicevuta->isChecked());
    EXPECT_EQ(a.Descrizione->text(), QStringLiteral("Caparra"));
    // The mark set by the button counts as stored, not as typing, so the entry has nothing to save
    // at this point.
    EXPECT_FALSE(a.hasUnsavedChanges());

    a.Descrizione->setText(QStringLiteral("Caparra bonifico"));
    dialogs.expectMessage(kAggiornamentoAcconto).answer(Answer::Yes);
    // The second question appears although the deposit was not invoiced when it was picked: the
    // entry now goes by the mark just set.
    dialogs.expectMessage(QStringLiteral("Attenzione, l'acconto è già stato fatturato: modificarlo comunque?")).answer(Answer::Yes);
    vm::test::premi(a.Ins);
    EXPECT_EQ(depositi(), QStringList{"Caparra bonifico|100|Vero"});
}

// Typing in the entry when "Setta tutti" runs: asked first. Sì saves it, then marks; No drops it
// and shows the deposit as marked; Annulla marks nothing and keeps the typing.
TEST_F(AccontiGiaFatturati, SettaTuttiAsksAboutTheEntrysTypingFirst)
{
    // Each row gives the answer to the question about saving and what must follow. After Yes the
    // entry is empty and unticked, because the save has cleared it, while the stored deposit has
    // both the new text and the mark.
    const struct {
        Answer risposta;
        QStringList dopo;
        QString descrizione; // the entry's afterwards
        bool spuntato;
    } casi[] = {
        {Answer::Yes, {"Caparra bonifico|100|Vero"}, QString(), false},
        {Answer::No, {"Caparra|100|Vero"}, QStringLiteral("Caparra"), true},
        {Answer::Cancel, {"Caparra|100|Falso"}, QStringLiteral("Caparra bonifico"), false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(int(c.risposta));
        // The archive lasts through the whole loop, so each round removes the previous deposit and
        // starts from a single one not invoiced.
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti"));
        acconto(false);
        F_Acconti &a = finestra();
        clicca(*a.RigheArt, 1, 3);
        a.Descrizione->setText(QStringLiteral("Caparra bonifico"));
        dialogs.expectMessage(QStringLiteral("Attenzione settare tutti i movimenti come Fatturati?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(c.risposta);
        // Saving brings the usual update question but not the one about the invoice, because the
        // entry is saved before the mark is set.
        if (c.risposta == Answer::Yes)
            dialogs.expectMessage(kAggiornamentoAcconto).answer(Answer::Yes);
        vm::test::premi(a.Command6);
        EXPECT_EQ(depositi(), c.dopo);
        EXPECT_EQ(a.Descrizione->text(), c.descrizione);
        EXPECT_EQ(a.EffettuataFatturaRicevuta->isChecked(), c.spuntato);
        if (c.risposta == Answer::Cancel) {
            // Puts the stored text back, so that the window has no unsaved typing when Fine is
            // pressed.
            a.Descrizione->setText(QStringLiteral("Caparra"));
            ASSERT_FALSE(a.hasUnsavedChanges());
        }
        vm::test::premi(a.Fine);
        settle();
        // The window has to be gone before the next round, which must open a new one that loads
        // the new deposit.
        ASSERT_FALSE(forms.isLoaded<F_Acconti>());
    }
}

} // namespace

} // namespace vm::bookings::test
