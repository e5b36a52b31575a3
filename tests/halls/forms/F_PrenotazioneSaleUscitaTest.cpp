// Leaving a hall booking with changes, as the operator leaves it: "Nuovo", the browse buttons,
// "Esci" and the close button ask whether to save it first, and the entry lines go with the
// booking left, so that nothing typed for one booking goes into the next.
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/PlanningSaleRighe.h"
#include "halls/forms/F_PrenotazioneSale.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;

// Adds to the booking window's fixture the operator's keystrokes and a count of the bookings
// stored. The tests queue each expected question before the press that raises it, then compare
// what the window shows with what the archive holds.
class F_PrenotazioneSaleUscita : public PrenotazioneSaleFormTest
{
protected:
    // The focus is given as if by Tab, on which a line edit selects its text, so the keys replace
    // what a box already holds. Events are settled in between, so that whatever the window does on
    // entering the box or leaving the one before is done before the first key.
    static void tasti(QWidget *campo, const QString &testo)
    {
        campo->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(campo, testo);
    }
    // The entry line of a hall row, typed with the keys.
    static void rigaSala(F_PrenotazioneSale &f)
    {
        // The hall code is set directly, while the six boxes after it are typed.
        f.CodiceTipologia->setEditText(QStringLiteral("SALA1"));
        tasti(f.Dal, QStringLiteral("01/06/2026"));
        tasti(f.Al, QStringLiteral("01/06/2026"));
        tasti(f.DaOra, QStringLiteral("9"));
        tasti(f.AOra, QStringLiteral("12"));
        tasti(f.PrezzoSala, QStringLiteral("300"));
        tasti(f.IvaSala, QStringLiteral("22"));
        // Moves on from the VAT box, so that the last value typed is also left like the others
        // before the test presses a button.
        f.Descrizione->setFocus(Qt::TabFocusReason);
        settle();
    }
    // The ten entry texts in one list, so that a single comparison with ten empty strings proves
    // them all cleared. The 10 in those comparisons has to follow a box added or removed here. The
    // hall code and the description are not among them.
    static QStringList righeInserimento(const F_PrenotazioneSale &f)
    {
        return {f.Dal->text(), f.Al->text(), f.DaOra->text(), f.AOra->text(), f.PrezzoSala->text(), f.IvaSala->text(),
                f.IndiceRigaSale->text(), f.Contatto->text(), f.Qta->text(), f.Prezzo->text()};
    }
    // A count gives one row even on an empty table, so value(0) can be read without testing for
    // the end first.
    int prenotazioni() const { return int(archivio.db().openRecordset(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")).value(0).toLong()); }

    // Built on the base fixture's archive, which is constructed before this member, so bookings
    // can be written before the window opens.
    PrenotazioniSaleDiProva prenotate{archivio};
};

TEST_F(F_PrenotazioneSaleUscita, ANewBookingLeftByTheBrowseButtonIsAskedForAndItsEntryLineGoesWithIt)
{
    // The only stored booking. The new one typed later must not raise the count above 1.
    const std::int32_t bianchi = prenotate.prenotazione(1, "05/03/2026", QStringLiteral("Bianchi"));
    prenotate.sala(bianchi, QStringLiteral("SALA1"), "20/03/2026", "20/03/2026", PrenotazioniSaleDiProva::ora(9),
               PrenotazioniSaleDiProva::ora(12), 200);
    F_PrenotazioneSale &f = apri();

    vm::test::premi(f.Nuovo);
    tasti(f.Cognome, QStringLiteral("Rossi"));
    rigaSala(f);
    vm::test::premi(f.InsSala);
    // The grid counts its heading row, so one hall row reads as 2. The test stops here if the row
    // is missing, since the later steps rely on it.
    ASSERT_EQ(f.Griglia->rows(), 2) << "the row went in";
    // From here the new booking holds changes of three kinds: a row in the grid, a hall row still
    // in the entry line, and a contact. Leaving has to deal with all of them.
    rigaSala(f); // a second row typed, not put in yet
    tasti(f.Contatto, QStringLiteral("Segreteria"));

    // "Annulla": back to the new booking, as it was.
    vm::test::TestPictures::saveWithQuestion(f, vm::test::kSalvareLeModifiche, true, QStringLiteral("prenotazione-sale-indietro-con-modifiche.png"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    vm::test::premi(f.Indietro);
    // A booking not yet stored has no number, so the empty box shows that the window is still on
    // the new one.
    EXPECT_EQ(f.Indice->text(), QString());
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(f.Griglia->rows(), 2);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/06/2026"));

    // "No": the booking before is shown, nothing of the new one stored or left in the entry lines.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.Indietro);
    // Both bookings have one hall row, so the grid count is 2 before and after. It is the number
    // and the name that tell which booking is shown.
    EXPECT_EQ(f.Indice->text(), QString::number(bianchi));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Bianchi"));
    EXPECT_EQ(f.Griglia->rows(), 2) << "Bianchi's one row";
    EXPECT_EQ(righeInserimento(f), QStringList(10, QString()));
    EXPECT_EQ(prenotazioni(), 1);
    vm::test::TestPictures::save(f.grab(), QStringLiteral("prenotazione-sale-dopo-indietro.png"));

    // Nothing changed on it: the browse buttons and "Esci" ask nothing.
    vm::test::premi(f.Avanti);
    vm::test::premi(f.Fine);
    // "Esci" has closed the window, so from here on only the archive is read and f is not used
    // again.
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
    EXPECT_EQ(prenotazioni(), 1);
}

TEST_F(F_PrenotazioneSaleUscita, ARowTakenOutForEditingIsNoRowOfTheNextBooking)
{
    const std::int32_t prima = prenotate.prenotazione(1, "05/03/2026", QStringLiteral("Bianchi"));
    prenotate.sala(prima, QStringLiteral("SALA1"), "20/03/2026", "20/03/2026", PrenotazioniSaleDiProva::ora(9), PrenotazioniSaleDiProva::ora(12),
               200);
    const std::int32_t seconda = prenotate.prenotazione(2, "06/03/2026", QStringLiteral("Verdi"));
    // The window takes the booking to open from this shared state, so it is set before apri().
    archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = prima;
    F_PrenotazioneSale &f = apri();
    ASSERT_EQ(f.Griglia->rows(), 2);

    // A double click on the row: into the entry line, out of the grid.
    for (auto [tipo, tasti] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, std::pair{QEvent::MouseButtonRelease, Qt::NoButton},
                               std::pair{QEvent::MouseButtonDblClick, Qt::LeftButton}, std::pair{QEvent::MouseButtonRelease, Qt::NoButton}})
        mouse(*f.Griglia, tipo, 1, 5, tasti);
    settle();
    // Only the heading row is left: the hall row now exists in the entry line and, still
    // unchanged, in the archive.
    EXPECT_EQ(f.Griglia->rows(), 1);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("20/03/2026"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.Avanti);
    EXPECT_EQ(f.Indice->text(), QString::number(seconda));
    EXPECT_EQ(righeInserimento(f), QStringList(10, QString()));
    // The refusal proves the entry line empty. Had the first booking's row stayed there, this
    // press would have put it into the second.
    dialogs.expectMessage(QStringLiteral("Attenzione selezionare una sala"));
    vm::test::premi(f.InsSala);
    EXPECT_EQ(f.Griglia->rows(), 1) << "nothing to put in";
    // Read from the table by the first booking's number, since the grid now shows another booking.
    // Taking the row out for editing and answering "No" must not delete it.
    EXPECT_EQ(archivio.db()
                  .openRecordset(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {prima})
                  .value(0)
                  .toLong(),
              1)
        << "the first booking keeps its row";
}

// Every way of leaving a changed booking asks; "Sì" stores it before leaving.
enum class ViaSala { Avanti, Indietro, Nuovo, Esci, Chiudi };

// Runs the same test once for each way of leaving, with the way as the parameter.
class UscitaConModifiche : public F_PrenotazioneSaleUscita, public ::testing::WithParamInterface<ViaSala>
{
protected:
    // Leaves by the way under test. The window may be gone on return, so the caller checks that it
    // is still loaded before using f.
    void esci(F_PrenotazioneSale &f)
    {
        switch (GetParam()) {
        case ViaSala::Avanti: vm::test::premi(f.Avanti); break;
        case ViaSala::Indietro: vm::test::premi(f.Indietro); break;
        case ViaSala::Nuovo: vm::test::premi(f.Nuovo); break;
        case ViaSala::Esci: vm::test::premi(f.Fine); break;
        case ViaSala::Chiudi:
            vm::test::premiChiudi(f);
            settle();
            break;
        }
    }
    // Reads the notes from the archive and not from the window, so it also works after the window
    // has closed.
    QString note(std::int32_t indice) const
    {
        return archivio.db()
            .openRecordset(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice})
            .value(0)
            .toString();
    }
};

// Leaves the same changed booking twice, first answering "Annulla", then "Sì". The first pass must
// keep the typed text, because the second stores it.
TEST_P(UscitaConModifiche, TheQuestionIsAskedAndAnsweredEachWay)
{
    // A booking on either side of the one opened gives both browse buttons somewhere to go.
    prenotate.prenotazione(1, "04/03/2026", QStringLiteral("Neri"));
    const std::int32_t indice = prenotate.prenotazione(2, "05/03/2026", QStringLiteral("Bianchi"), QStringLiteral("Proiettore"));
    prenotate.prenotazione(3, "06/03/2026", QStringLiteral("Verdi"));
    archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
    F_PrenotazioneSale &f = apri();

    f.NotePrenotazione->setFocus(Qt::TabFocusReason);
    // The cursor goes to the end so that the keys add to the stored note: "Proiettore" becomes
    // "Proiettore e microfono".
    f.NotePrenotazione->moveCursor(QTextCursor::End);
    QTest::keyClicks(f.NotePrenotazione, QStringLiteral(" e microfono"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    esci(f);
    ASSERT_TRUE(forms.isLoaded<F_PrenotazioneSale>());
    EXPECT_EQ(f.Indice->text(), QString::number(indice));
    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QStringLiteral("Proiettore e microfono"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    // The booking is already stored, so "Sì" to saving brings a second question about updating it.
    // Both answers are queued in the order they are asked.
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    esci(f);
    EXPECT_EQ(note(indice), QStringLiteral("Proiettore e microfono"));
    const bool chiusa = GetParam() == ViaSala::Esci || GetParam() == ViaSala::Chiudi;
    EXPECT_EQ(forms.isLoaded<F_PrenotazioneSale>(), !chiusa);
    // After "Esci" or the close button there is no window left, and f must not be read.
    if (chiusa)
        return;
    // The browse buttons lead to a neighbour with another number, "Nuovo" to an empty one. Either
    // differs from the booking left.
    EXPECT_NE(f.Indice->text(), QString::number(indice)) << "the form went on where it was going";
}

// The enum value is the index into the names, so the two lists must keep the same order and
// length: Nuovo is 2 and gives nomi[2], "Nuovo".
std::string nomeViaSala(const ::testing::TestParamInfo<ViaSala> &via)
{
    static const char *const nomi[] = {"Avanti", "Indietro", "Nuovo", "Esci", "Chiudi"};
    return nomi[int(via.param)];
}

// The ways are listed by hand. One added to the enum runs only when it is added here too.
INSTANTIATE_TEST_SUITE_P(Vie, UscitaConModifiche, ::testing::Values(ViaSala::Avanti, ViaSala::Indietro, ViaSala::Nuovo, ViaSala::Esci, ViaSala::Chiudi),
                         nomeViaSala);

} // namespace

} // namespace vm::halls::test
