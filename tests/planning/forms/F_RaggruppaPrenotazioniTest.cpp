/*
 * Drives the form that merges several bookings into one, from the marking of the rows to the
 * stored result. A test fills the archive with the example, opens the form, marks bookings, picks
 * the main one and presses EseguiComando, with the expected dialogs and their answers queued
 * before the press. Snapshots of the archive taken around the command show that a refusal, a No or
 * a wrong word changes nothing. Other tests write through a second connection after the list is
 * read, so that the form works on outdated rows and has to refuse until it lists again.
 */
#include "planning/forms/F_RaggruppaPrenotazioniTest.h"

#include "support/TestPictures.h"
#include "support/TestiInteri.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::planning::test {
namespace {

using F = F_RaggruppaPrenotazioni;

// The parameter says whether the choices and the dates are entered by mouse or by keys, so both
// ways must lead to the same result. The rows are marked with clickCell in either case.
class ListaRaggruppaTest : public F_RaggruppaPrenotazioniTest, public ::testing::WithParamInterface<vm::test::Con>
{
};

TEST_P(ListaRaggruppaTest, AClickMarksAWholeBookingAndTheMarkedOnesOfferTheirNumbers)
{
    archivio.esempio();
    F &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Raggruppa Prenotazioni"));
    // A booking writes its number on its first row alone: rooms 101 and 102 are both of booking
    // 12, room 103 is of 7.
    EXPECT_EQ(colonna(f, F::CNumero), (QStringList{"12", "", "7"}));
    EXPECT_EQ(colonna(f, F::CCamera), (QStringList{"101", "102", "103"}));
    EXPECT_TRUE(f.RigheArt->cellFontBold(1, F::CNumero));
    EXPECT_TRUE(f.RigheArt->cellFontBold(1, F::CData));
    // The background goes by booking and not by row: both rows of 12 have the colour, the row of 7
    // does not.
    EXPECT_EQ(f.RigheArt->cellBackColor(1, F::CCamera), F::ColoreRiga);
    EXPECT_EQ(f.RigheArt->cellBackColor(2, F::CCamera), F::ColoreRiga);
    EXPECT_NE(f.RigheArt->cellBackColor(3, F::CCamera), F::ColoreRiga);

    // Row 2 has no number of its own, yet a click on it marks both rows of booking 12.
    vm::test::clickCell(*f.RigheArt, 2, F::CCamera);
    EXPECT_EQ(colonna(f, F::CSelezione), (QStringList{"Camera Selezionata", "Camera Selezionata", ""}));
    vm::test::clickCell(*f.RigheArt, 3, F::CDal);
    // The choice of the main booking offers the marked bookings, each number once even when it has
    // two rows.
    EXPECT_EQ(voci(f.NumeroPrenotazione), (QStringList{"12", "7"}));
    vm::test::scegli(f.NumeroPrenotazione, QStringLiteral("7"), GetParam());
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("05/06/2025"));
    // Typing into the panel changes nothing.
    f.NumeroPrenotazione->setFocus();
    QTest::keyClicks(f.NumeroPrenotazione, QStringLiteral("99"));
    EXPECT_EQ(f.NumeroPrenotazione->currentText(), QStringLiteral("7"));

    // A second click unmarks the booking and empties the choice.
    vm::test::clickCell(*f.RigheArt, 1, F::CCamera);
    // Unmarking works from any row of the booking: marked through row 2, it is unmarked through
    // row 1.
    EXPECT_EQ(colonna(f, F::CSelezione), (QStringList{"", "", "Camera Selezionata"}));
    EXPECT_EQ(voci(f.NumeroPrenotazione), QStringList{"7"});
    // The date goes even though booking 7, the one chosen, is still marked: the main booking has
    // to be chosen again after a change of the marks.
    EXPECT_TRUE(f.DataPrenotazione->text().isEmpty());

    // Another period lists again without marks; the panel keeps what it holds.
    vm::test::scegli(f.NumeroPrenotazione, QStringLiteral("7"), GetParam());
    vm::test::scegliGiorno(f.Dal, QDate(2025, 7, 12), GetParam());
    // Three empty cells, not an empty list: on the 12th both bookings are still staying, so their
    // rows come back without marks.
    EXPECT_EQ(colonna(f, F::CSelezione), (QStringList{"", "", ""}));
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("05/06/2025"));
    vm::test::scegliGiorno(f.Dal, QDate(2025, 7, 14), GetParam());
    EXPECT_TRUE(colonna(f, F::CNumero).isEmpty()); // both stays leave on the 14th
    // This button empties the panel too, both the text and the numbers offered, which a change of
    // period leaves alone.
    f.Command1->click();
    EXPECT_TRUE(f.NumeroPrenotazione->currentText().isEmpty());
    EXPECT_EQ(f.NumeroPrenotazione->count(), 0);
}

// A date typed without its year is refused here: the period goes back to 10/07/2025 and the rows
// are left as they were. The same day with its year is taken, and the list is read again for it.
TEST_P(ListaRaggruppaTest, APeriodTypedWholeListsThoseDaysOrIsRefused)
{
    archivio.esempio();
    F &f = apri();
    ASSERT_EQ(colonna(f, F::CCamera), (QStringList{"101", "102", "103"}));
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    vm::test::scriviData(f.Dal, QStringLiteral("14/07"), GetParam());
    // The value is checked as well as the rows, since the same three rooms would be listed for
    // other starting days too.
    EXPECT_EQ(f.Dal->value(), giorno(10, 7, 2025));
    EXPECT_EQ(colonna(f, F::CCamera), (QStringList{"101", "102", "103"}));
    vm::test::scriviData(f.Dal, QStringLiteral("14/07/2025"), GetParam());
    EXPECT_EQ(f.Dal->value(), giorno(14, 7, 2025));
    EXPECT_TRUE(colonna(f, F::CNumero).isEmpty()); // both stays leave on the 14th
}

INSTANTIATE_TEST_SUITE_P(ConMouseETasti, ListaRaggruppaTest, ::testing::Values(vm::test::Con::Mouse, vm::test::Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

TEST_F(F_RaggruppaPrenotazioniTest, TheCommandRefusesChangesNothingUntilConfirmedAndMerges)
{
    archivio.esempio();
    // Booking 20 takes room 103 from 12/07 to 15/07, across the stay of booking 7 in the same
    // room, so that the save finds a clash. The index of its room line is kept to delete it later.
    const std::int32_t altra = archivio.prenotazione(20, giorno(1, 6, 2025));
    const std::int32_t conflitto = archivio.rigaCamera(altra, QStringLiteral("103"), giorno(12, 7, 2025), giorno(15, 7, 2025));
    F &f = apri();
    // Taken before the first command; each attempt up to the refused save has to leave the archive
    // equal to it.
    const QStringList prima = archivio.istantanea();

    // One booking's rooms only; then no main booking.
    vm::test::clickCell(*f.RigheArt, 2, F::CCamera);
    // Booking 12 has two marked rows, so the minimum of 2 is counted on bookings and not on rooms.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare almeno 2 prenotazioni da raggruppare!")).icon(ui::Icon::Information);
    f.EseguiComando->click();
    // The row is looked up by number because the room of booking 20 may shift the rows of the
    // example. The 1 added skips the title row, which colonna() leaves out.
    const int riga7 = int(colonna(f, F::CNumero).indexOf(QStringLiteral("7"))) + 1;
    vm::test::clickCell(*f.RigheArt, riga7, F::CCamera);
    dialogs.expectMessage(QStringLiteral("Attenzione selezionare la prenotazione principale")).icon(ui::Icon::Critical);
    f.EseguiComando->click();

    // No to a question, a wrong word: nothing.
    vm::test::scegli(f.NumeroPrenotazione, QStringLiteral("12"), vm::test::Con::Mouse);
    // Two questions come one after the other, and a No to either ends the command: here to the
    // first, below to the second after a Yes.
    dialogs.expectMessage(QStringLiteral("raggrupperà le camere selezionate")).answer(ui::Answer::No);
    f.EseguiComando->click();
    dialogs.expectMessage(QStringLiteral("raggrupperà le camere selezionate")).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("non può essere annullata")).answer(ui::Answer::No);
    f.EseguiComando->click();
    // "conferma" is not the word asked for. "Confermo" and "confermo" are both accepted further
    // on, so capitals do not matter.
    conferme(QStringLiteral("conferma"));
    f.EseguiComando->click();
    // One comparison covers the five presses above, none of which may write.
    EXPECT_EQ(archivio.istantanea(), prima);

    // Refused by the save's clash check: its message, nothing moved, no final message.
    conferme(QStringLiteral("Confermo"));
    dialogs.expectMessage(QStringLiteral("Attenzione la camera 103 è già impegnata nel periodo selezionato")).icon(ui::Icon::Critical);
    f.EseguiComando->click();
    EXPECT_EQ(archivio.istantanea(), prima);
    // Unlike a No, the refused save leaves the rows unmarked, so the bookings must be marked again
    // before another attempt.
    EXPECT_EQ(colonna(f, F::CSelezione).count(QStringLiteral("Camera Selezionata")), 0);

    // Without guests: No changes nothing; Yes merges.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ?"), {conflitto});
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"));
    // The rows were deleted directly in the archive, so the list is read again to match it before
    // the next command.
    f.Command1->click();
    // A new reference is needed, because the deletions above made the first snapshot outdated.
    const QStringList senzaOspiti = archivio.istantanea();
    segnaEsempio(f);
    conferme(QStringLiteral("Confermo"));
    dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?")).answer(ui::Answer::No);
    f.EseguiComando->click();
    EXPECT_EQ(archivio.istantanea(), senzaOspiti);

    segnaEsempio(f);
    conferme(QStringLiteral("confermo"));
    // A part of the text is enough to match: this is the same question expected in full above.
    dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati")).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Raggruppamento eseguito correttamente!")).icon(ui::Icon::Information);
    f.EseguiComando->click();
    // Of the two headers one is left, the other booking having been emptied and removed.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE NumeroPrenotazione IN (7, 12)")), 1);
    // The five lines are the three rooms, the extra and the deposit, all now on booking 12.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"),
                             {archivio.dodici}),
              5);
    // Still three rows, but one booking: the number stands on the first and room 103 no longer has
    // its own.
    EXPECT_EQ(colonna(f, F::CNumero), (QStringList{"12", "", ""}));
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
}

TEST_F(F_RaggruppaPrenotazioniTest, AUserWithoutTheBookingsPermissionIsToldBeforeAnyQuestion)
{
    archivio.esempio();
    F &f = apri();
    segnaEsempio(f);
    auto &programma = archivio.stato.programma;
    // Set once the list is open and marked, so the missing right is met at the command itself. The
    // user is no administrator, has no verified administrator password and lacks the permission
    // for bookings.
    programma.UtenteCorrente = QStringLiteral("Mario");
    programma.UtenteAmministratore = false;
    programma.PasswordAmministratoreVerificata = false;
    archivio.stato.permessi.PermessoPrenotazioni = false;
    EXPECT_TRUE(vm::test::testiInteri(&f));
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_RaggruppaPrenotazioni.png"));
    const QStringList prima = archivio.istantanea();
    dialogs.expectMessage(QStringLiteral("l'utente non ha il permesso"));
    f.EseguiComando->click();
    EXPECT_EQ(archivio.istantanea(), prima);
    // The refusal is the one dialog shown: no question was put to a user who could not go on.
    EXPECT_EQ(dialogs.prompts().size(), 1);
}

// Each case brings the write made at the other workstation, the refusal and reload texts it must
// cause, whether booking 7 is still listed afterwards, and the question about invoices, if one is
// due.
class RaggruppaDopoAltraPostazione : public F_RaggruppaPrenotazioniTest, public ::testing::WithParamInterface<ScritturaAltrove>
{
protected:
    static QStringList segni(const F &f) { return colonna(f, F::CSelezione); }
    // The refusal and the offer to list again, answered.
    void rifiuto(ui::Answer ricarica)
    {
        // Queued in the order they appear, after the answers of conferme(): the change is told
        // once the operator has confirmed.
        dialogs.expectMessage(QString::fromUtf8(GetParam().rifiuto)).icon(ui::Icon::Exclamation);
        dialogs.expectMessage(QString::fromUtf8(GetParam().ricarica)).icon(ui::Icon::Question).answer(ricarica);
    }
};

// Bookings 12 and 7 listed and marked, then changed at the other workstation before the command:
// nothing is merged whichever booking changed (one of them or both), the changed ones are named,
// and the list is offered again; once listed again, the merge goes through.
TEST_P(RaggruppaDopoAltraPostazione, TheMergeIsRefusedWholeNamingTheChangedBookingsUntilListedAgain)
{
    archivio.esempio();
    // A third booking, handed to the write of the case along with the two to be merged.
    const std::int32_t venti = archivio.prenotazione(20, giorno(2, 6, 2025));
    F &f = apri();
    segnaEsempio(f);
    // A separate connection plays the other workstation. It writes after the rows are listed and
    // marked, so what the form holds is older than the archive.
    GetParam().fa(db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio), archivio.dodici, archivio.sette, venti);
    // The reference is taken after the foreign write: that change must survive, and the refused
    // merge must add nothing to it.
    const QStringList dopo = archivio.istantanea();
    const QStringList riferimenti =
        archivio.righe(QStringLiteral("SELECT Indice, NumeroPrenotazione, Saldato, RiferimentoDoc, RiferimentoNumero FROM TabellaPrenotazioni"
                                      " ORDER BY Indice"));
    const QStringList marcate{"Camera Selezionata", "Camera Selezionata", "Camera Selezionata"};

    // No to a question still merges nothing and says nothing more.
    dialogs.expectMessage(QStringLiteral("raggrupperà le camere selezionate")).answer(ui::Answer::No);
    // No refusal is expected here: a No ends the command before the change is told.
    f.EseguiComando->click();
    conferme(QStringLiteral("Confermo"));
    rifiuto(ui::Answer::No);
    f.EseguiComando->click();
    EXPECT_EQ(archivio.istantanea(), dopo) << "nothing merged";
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, NumeroPrenotazione, Saldato, RiferimentoDoc, RiferimentoNumero"
                                            " FROM TabellaPrenotazioni ORDER BY Indice")),
              riferimenti);
    EXPECT_EQ(segni(f), marcate) << "not listed again: the marks stay";
    EXPECT_EQ(f.NumeroPrenotazione->currentText(), QStringLiteral("12"));
    EXPECT_FALSE(archivio.stato.richieste.AvvioDaAggiornare);

    // Pressed again on the same list: refused again; then listed again.
    conferme(QStringLiteral("confermo"));
    // The earlier No to the reload left the old list in place, so the same refusal must come back.
    // This time the Yes reads the list again and the marks go.
    rifiuto(ui::Answer::Yes);
    f.EseguiComando->click();
    EXPECT_EQ(archivio.istantanea(), dopo);
    EXPECT_FALSE(segni(f).contains(QStringLiteral("Camera Selezionata")));
    EXPECT_FALSE(archivio.stato.richieste.AvvioDaAggiornare);
    // Where the other workstation's write took booking 7 off the list, there is nothing left to
    // merge and the case ends here.
    if (!GetParam().ancoraElencate) {
        EXPECT_FALSE(colonna(f, F::CNumero).contains(QStringLiteral("7")));
        return;
    }

    // What the list shows now is what is merged.
    ASSERT_EQ(colonna(f, F::CNumero), (QStringList{"12", "", "7"}));
    segnaEsempio(f);
    conferme(QStringLiteral("Confermo"));
    // Set for the cases whose write leaves a booking invoiced: after the new listing the merge is
    // allowed, but asks once more.
    if (GetParam().fatturata)
        dialogs.expectMessage(QString::fromUtf8(GetParam().fatturata)).icon(ui::Icon::Question).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Raggruppamento eseguito correttamente!")).icon(ui::Icon::Information);
    f.EseguiComando->click();
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Indice = ?"), {archivio.sette}), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"),
                             {archivio.sette}),
              0);
    // Rooms 101, 102 and 103 are now all on booking 12. Only the room lines are counted, so other
    // kinds of line do not affect the result.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'PrenotazioneCamera'"),
                             {archivio.dodici}),
              3);
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
}

INSTANTIATE_TEST_SUITE_P(Casi, RaggruppaDopoAltraPostazione, ::testing::ValuesIn(kScrittureAltrove),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::planning::test
