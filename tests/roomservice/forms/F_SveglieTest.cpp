/*
 * Drives the wake-up call form through its boxes, buttons and list, and compares the rows of
 * TabellaSveglie with what the form shows. A test seeds the archive or types an entry with scrivi,
 * scripts the dialogs it expects, then clicks; the script comes first because the dialog is
 * answered while the click is still running. sveglie reads back the stored rows, colonna the
 * listed ones. Later tests add a second writer on the same archive, or open the form from a
 * booking, so that the entry, the list and the stored row can differ.
 */
#include "roomservice/forms/F_Sveglie.h"
#include "roomservice/forms/RigheStampaSveglie.h"

#include "RoomServiceFormsTest.h"

#include "support/CasiAltraPostazione.h"

#include "roomservice/Sveglie.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"

#include "shared/forms/EvidenziaRiga.h"

#include "support/UscitaElenco.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::roomservice;
using vm::roomservice::test::giorno;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Holds the wake-up form's helpers. The rooms 101, 102, 103 and 201 and the fixed day 11/08/2024
// come from the base fixture, and most dates used below lie around that day.
class SveglieForm : public test::RoomServiceFormsTest
{
protected:
    F_Sveglie &apri()
    {
        // Set before the form opens, since the form uses this hand-over to place the focus and
        // then empties it.
        archivio.stato.consegne.CampoFocusSveglie = QStringLiteral("NumeroCamera");
        // The base's template is named in full because the apri of this class hides it; a plain
        // apri<F_Sveglie> would not compile.
        return RoomServiceFormsTest::apri<F_Sveglie>("F_Sveglie");
    }

    // The operator types the entry box by box, leaving each with Enter.
    static void scrivi(F_Sveglie &f, const QString &camera, const QString &dal, const QString &al, const QString &ora,
                       const QString &note = QString())
    {
        QLineEdit *const voce[] = {f.NumeroCamera, f.Dal, f.Al, f.Ora};
        const QString testi[] = {camera, dal, al, ora};
        for (int i = 0; i < 4; ++i) {
            voce[i]->setText(testi[i]);
            // esce only sends the focus-out event: the box can reformat or empty its text, but the
            // keyboard focus does not move. A test that checks hasFocus therefore sees where the
            // form itself put it.
            esce(voce[i]);
        }
        f.Note->setText(note);
    }

    QStringList sveglie() const
    {
        // Gives one string per row with the fields joined by bars, as in
        // 101|10/08/2024|12/08/2024|07:30:00|Giornale; an empty note leaves the bar at the end.
        // Sorting by Indice keeps the order of insertion, so value(0) is the call stored first and
        // value(1) the next.
        return archivio.righe(QStringLiteral("SELECT NumeroCamera, Dal, Al, Ora, Note FROM TabellaSveglie ORDER BY Indice"));
    }

    // The booking forms, for the test that opens the wake-up calls from a booking.
    vm::bookings::BookingsContext prenotazioni{forms, dialogs, archivio.stato, errori, avvisi};
};

TEST_F(SveglieForm, TheChecksRefuseAnEntryAndNameTheBox)
{
    F_Sveglie &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sveglie"));
    EXPECT_TRUE(f.NumeroCamera->hasFocus());
    EXPECT_TRUE(archivio.stato.consegne.CampoFocusSveglie.isEmpty()) << "the hand-over works once";

    // Dal is a day after Al, and this is the entry's only fault, so the message can come only from
    // the date check. The 7 typed as the time becomes 7.00 on leaving the box.
    scrivi(f, QStringLiteral("101"), QStringLiteral("13/08/2024"), QStringLiteral("12/08/2024"), QStringLiteral("7"));
    EXPECT_EQ(f.Ora->text(), QStringLiteral("7.00"));
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare correttamente le date")).icon(Icon::Critical);
    f.Command2->click();
    EXPECT_TRUE(f.Dal->hasFocus());

    // The dates are put right first, 10/08 to 12/08, so that room 999, which the fixture does not
    // create, is what stops the save.
    f.Dal->setText(QStringLiteral("10/08/2024"));
    f.NumeroCamera->setText(QStringLiteral("999"));
    dialogs.expectMessage(QStringLiteral("Attenzione, numero camera inesistente")).icon(Icon::Critical);
    f.Command2->click();
    EXPECT_TRUE(f.NumeroCamera->hasFocus());

    // A time of six characters or more is emptied as the box is left, and then refused.
    f.NumeroCamera->setText(QStringLiteral("101"));
    f.Ora->setText(QStringLiteral("123456"));
    esce(f.Ora);
    EXPECT_EQ(f.Ora->text(), QString());
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare correttamente l'ora")).icon(Icon::Critical);
    f.Command2->click();
    EXPECT_TRUE(f.Ora->hasFocus());
    EXPECT_TRUE(sveglie().isEmpty()) << "a refused entry writes nothing";
    EXPECT_EQ(f.NumeroCamera->text(), QStringLiteral("101")) << "and keeps the entry";
}

// The archive takes "101 " for room 101: the room typed is stored without the blanks around it.
TEST_F(SveglieForm, ARoomTypedWithBlanksIsStoredWithout)
{
    F_Sveglie &f = apri();
    QTest::keyClicks(f.NumeroCamera, QStringLiteral("101 "));
    scrivi(f, f.NumeroCamera->text(), QStringLiteral("10/08/2024"), QStringLiteral("12/08/2024"), QStringLiteral("0730"));
    // The box still shows the blank: only the value on its way to the archive is trimmed, and the
    // list then shows the stored form.
    EXPECT_EQ(f.NumeroCamera->text(), QStringLiteral("101 "));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_EQ(sveglie(), QStringList{"101|10/08/2024|12/08/2024|07:30:00|"});
    EXPECT_EQ(colonna(*f.RigheArt, Sveglie::NumeroCamera), QStringList{"101"});
}

TEST_F(SveglieForm, CallsAreSavedCorrectedListedByDayAndDeleted)
{
    F_Sveglie &f = apri();
    // Short forms are accepted for both: 100824 is read as 10/08/2024 and 0730 as 07.30. The
    // archive holds the same time as 07:30:00, so the box and the row are compared with different
    // texts.
    scrivi(f, QStringLiteral("101"), QStringLiteral("100824"), QStringLiteral("12/08/2024"), QStringLiteral("0730"), QStringLiteral("Giornale"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("10/08/2024"));
    EXPECT_EQ(f.Ora->text(), QStringLiteral("07.30"));
    f.Note->setFocus();
    QTest::keyClick(f.Note, Qt::Key_Return); // Enter in the note saves
    EXPECT_EQ(sveglie(), QStringList{"101|10/08/2024|12/08/2024|07:30:00|Giornale"});
    EXPECT_TRUE(f.NumeroCamera->text().isEmpty());
    EXPECT_TRUE(f.NumeroCamera->hasFocus());
    scrivi(f, QStringLiteral("102"), QStringLiteral("11/08/2024"), QStringLiteral("11/08/2024"), QStringLiteral("6"));
    f.Command2->click();
    EXPECT_EQ(colonna(*f.RigheArt, Sveglie::NumeroCamera), (QStringList{"101", "102"}));

    // The day of the list.
    f.Data->setText(QStringLiteral("12/08/2024"));
    esce(f.Data);
    EXPECT_EQ(colonna(*f.RigheArt, Sveglie::NumeroCamera), QStringList{"101"});
    f.Data->setText(QStringLiteral("09/08/2024"));
    esce(f.Data);
    // Row 0 holds the headings, so one row means an empty list, and three rows after Command4
    // clears the day mean both calls.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    f.Command4->click();
    EXPECT_TRUE(f.Data->text().isEmpty());
    EXPECT_EQ(f.RigheArt->rows(), 3);

    // A call chosen from the list is corrected after the question; No keeps the entry.
    clicca(*f.RigheArt, 1, Sveglie::NumeroCamera);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, Sveglie::Note), vm::shared::ColoreRigaEvidenziata);
    EXPECT_EQ(f.Ora->text(), QStringLiteral("07.30"));
    EXPECT_EQ(f.Note->text(), QStringLiteral("Giornale"));
    f.Al->setText(QStringLiteral("14/08/2024"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una sveglia già esistente. Continuare?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .answer(Answer::No);
    f.Command2->click();
    EXPECT_EQ(f.Al->text(), QStringLiteral("14/08/2024"));
    EXPECT_EQ(sveglie().value(0), QStringLiteral("101|10/08/2024|12/08/2024|07:30:00|Giornale"));
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    f.Command2->click();
    EXPECT_EQ(sveglie().value(0), QStringLiteral("101|10/08/2024|14/08/2024|07:30:00|Giornale"));
    EXPECT_EQ(sveglie().size(), 2);

    // Deleting: nothing chosen, then answered both ways.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare la sveglia da cancellare")).icon(Icon::Critical);
    f.Command3->click();
    clicca(*f.RigheArt, 2, Sveglie::NumeroCamera);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la sveglia selezionata?")).answer(Answer::No);
    f.Command3->click();
    EXPECT_EQ(sveglie().size(), 2);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la sveglia selezionata?")).answer(Answer::Yes);
    f.Command3->click();
    EXPECT_EQ(sveglie().size(), 1);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_TRUE(f.Indice->text().isEmpty());

    // Esc in the list leaves the call being edited.
    clicca(*f.RigheArt, 1, Sveglie::NumeroCamera);
    f.RigheArt->setFocus();
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    EXPECT_TRUE(f.Indice->text().isEmpty());
    EXPECT_NE(f.RigheArt->cellBackColor(1, 1), vm::shared::ColoreRigaEvidenziata);
}

TEST_F(SveglieForm, OpenedFromABookingWithTheRoomAndTheDaysOfTheStay)
{
    prenotazioni.printers = ctx.printers;
    vm::bookings::BookingsForms::registerIn(prenotazioni, commands);
    // As the program wires the booking form's wake-up button.
    prenotazioni.apriSveglie = [this](const QString &camera, const QString &dal, const QString &al) {
        RoomServiceForms::apriSveglie(ctx, camera, dal, al);
    };
    const auto p = archivio.prenotazione(7, giorno(1, 8, 2024));
    // Room 102 is booked from 10/08 to 15/08. The calls proposed start on the first morning after
    // arrival, so Dal becomes 11/08 and Al stays 15/08, the day of departure.
    archivio.linea(p, QStringLiteral("102"), giorno(10, 8, 2024), giorno(15, 8, 2024));
    archivio.sveglia(QStringLiteral("103"), giorno(1, 8, 2024), giorno(30, 8, 2024), vm::DateTime::fromTime(8, 0));
    archivio.stato.consegne.IndicePrenotazioneDaAprire = p;
    vm::bookings::F_Prenotazione &scheda = forms.show<vm::bookings::F_Prenotazione>();
    ASSERT_TRUE(scheda.CSveglie->isEnabled());
    scheda.CSveglie->click();

    F_Sveglie *f = forms.find<F_Sveglie>();
    ASSERT_NE(f, nullptr);
    attiva(*f);
    EXPECT_EQ(f->NumeroCamera->text(), QStringLiteral("102"));
    EXPECT_EQ(f->Dal->text(), QStringLiteral("11/08/2024"));
    EXPECT_EQ(f->Al->text(), QStringLiteral("15/08/2024"));
    EXPECT_TRUE(f->Ora->hasFocus());
    EXPECT_EQ(colonna(*f->RigheArt, Sveglie::NumeroCamera), QStringList{"103"});
    // A lone digit after the dot counts as tens of minutes: 7.3 is stored as 07:30:00. The new
    // call is value(1), since 103's was stored before it.
    scrivi(*f, f->NumeroCamera->text(), f->Dal->text(), f->Al->text(), QStringLiteral("7.3"));
    f->Command2->click();
    EXPECT_EQ(sveglie().value(1), QStringLiteral("102|11/08/2024|15/08/2024|07:30:00|"));
}

TEST_F(SveglieForm, ThePrintoutIsTheListAsItShows)
{
    // The note is longer than its column: only its first 33 characters, up to "per la", are
    // printed.
    archivio.sveglia(QStringLiteral("101"), giorno(10, 8, 2024), giorno(12, 8, 2024), vm::DateTime::fromTime(7, 30),
                     QStringLiteral("Quaranta caratteri di nota per la camera"));
    archivio.sveglia(QStringLiteral("102"), giorno(11, 8, 2024), giorno(11, 8, 2024), vm::DateTime::fromTime(6, 0));
    archivio.sveglia(QStringLiteral("103"), giorno(1, 9, 2024), giorno(2, 9, 2024), vm::DateTime::fromTime(6, 0));
    F_Sveglie &f = apri();
    f.Data->setText(QStringLiteral("11/08/2024"));
    esce(f.Data);
    const QString trattini(141, u'-');
    const QStringList righe = RigheStampaSveglie::righe(f.Data->text(), *f.RigheArt);
    // With a day chosen the lines are title, blank, ruler, headings, ruler, one line per call and
    // a closing ruler: eight for two calls.
    const QStringList attese{QStringLiteral("Sveglie del: 11/08/2024"),
                             QString(),
                             trattini,
                             QStringLiteral("N° Camera |Dal        |Al         |Ora   |Note                             |"),
                             trattini,
                             QStringLiteral("101       |10/08/2024 |12/08/2024 |07.30 |Quaranta caratteri di nota per la|"),
                             QStringLiteral("102       |11/08/2024 |11/08/2024 |06.00 |                                 |"),
                             trattini};
    EXPECT_EQ(righe, attese);
    // Headings and calls share one width: columns of 10, 11, 11, 6 and 33 characters, each with
    // its bar, make 71 + 5 = 76. The degree sign counts as one character in a QString.
    for (int r : {3, 5, 6})
        EXPECT_EQ(righe.at(r).size(), 76) << r;

    // The PDF printer, while its frame shows and the box is ticked.
    ASSERT_TRUE(f.StampaPdf->isVisibleTo(&f));
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    EXPECT_TRUE(f.AbilitaStampaPdf->isChecked());
    // pdfStampato works from the texts of the dialogs shown, so it can find the file only after
    // this message.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command1->click();
    const QString pdf = pdfText(pdfStampato());
    // The PDF's text keeps the words, not every blank between the columns.
    for (const char *testo : {"Sveglie del: 11/08/2024", "|10/08/2024 |12/08/2024 |07.30 |Quaranta caratteri di nota per la|"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(testo))) << testo << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("103")));

    // Every call, without a title.
    f.Command4->click();
    // Without a day the title and the blank line fall away: three rulers, the headings and three
    // calls make seven lines.
    const QStringList tutte = RigheStampaSveglie::righe(f.Data->text(), *f.RigheArt);
    EXPECT_EQ(tutte.value(0), trattini);
    EXPECT_EQ(tutte.size(), 7);
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    EXPECT_FALSE(f.AbilitaStampaPdf->isChecked());
}

// A call picked from the list and changed, while another workstation changed its note or deleted
// it: the save asks first; Yes writes the entry (a call deleted is added again), No writes nothing.
class SveglieFormAltraPostazione : public SveglieForm, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

TEST_P(SveglieFormAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    const std::int32_t indice = archivio.sveglia(QStringLiteral("101"), giorno(10, 8, 2024), giorno(12, 8, 2024),
                                                 vm::DateTime::fromTime(7, 30), QStringLiteral("Prima"));
    F_Sveglie &f = apri();
    vm::test::attiva(f);
    clicca(*f.RigheArt, 1, Sveglie::NumeroCamera);
    vm::test::digitaSopra(f.Note, QStringLiteral("Nuova"));
    vm::test::scriveAltrove(caso, {archivio.stato.programma.PercorsoArchivio, QStringLiteral("TabellaSveglie"), indice,
                                   QStringLiteral("Note"), QStringLiteral("Altrove")},
                            dialogs, QString::fromUtf8(F_Sveglie::DomandaAggiorna), QStringLiteral("la sveglia della camera 101"));
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // Section 4 is everything after the fourth bar, the note:
    // 101|10/08/2024|12/08/2024|07:30:00|Altrove gives Altrove. A deleted call adds no entry.
    QStringList note;
    for (const QString &riga : sveglie())
        note << riga.section(u'|', 4);
    // The stored note expected is Nuova once the entry is written. If it is not, Altrove stays
    // after a change elsewhere, and nothing after a deletion.
    vm::test::controllaEsito(caso, note, f.Note,
                             {{"Nuova"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"Altrove"} : QStringList{},
                              QStringLiteral("Altrove"), QStringLiteral("Nuova")});
}

INSTANTIATE_TEST_SUITE_P(Casi, SveglieFormAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A call picked from the list, then its note changed at another workstation: its delete deletes
// nothing and offers to reload.
class SveglieFormCancellazione : public SveglieForm, public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

TEST_P(SveglieFormCancellazione, TheDeleteOfACallChangedElsewhereIsRefused)
{
    archivio.sveglia(QStringLiteral("101"), giorno(10, 8, 2024), giorno(12, 8, 2024), vm::DateTime::fromTime(7, 30), QStringLiteral("Prima"));
    F_Sveglie &f = apri();
    vm::test::attiva(f);
    clicca(*f.RigheArt, 1, Sveglie::NumeroCamera);
    // The update needs no WHERE because this call is the only one. archiviate is a callback so
    // that the notes are read when the helper asks for them, not while its arguments are being
    // built.
    vm::test::cancellaDopoAltraPostazione(GetParam(), dialogs,
                                          {.archivio = archivio.stato.programma.PercorsoArchivio,
                                           .modifica = QStringLiteral("UPDATE TabellaSveglie SET Note = 'Altrove'"),
                                           .domanda = QStringLiteral("Attenzione, cancellare la sveglia selezionata?"),
                                           .record = QStringLiteral("la sveglia della camera 101"),
                                           .femminile = true,
                                           .bottone = f.Command3,
                                           .casella = f.Note,
                                           .caricato = QStringLiteral("Prima"),
                                           .archiviate = [this] {
                                               QStringList note;
                                               for (const QString &riga : sveglie())
                                                   note << riga.section(u'|', 4);
                                               return note;
                                           }});
    if (GetParam().ricarica) {
        EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, SveglieFormCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

// A call changed is asked about by each way out; "Sì" stores it.
TEST_F(SveglieForm, ACallChangedIsAskedAboutByEveryWayOut)
{
    archivio.sveglia(QStringLiteral("101"), giorno(10, 8, 2024), giorno(12, 8, 2024), vm::DateTime::fromTime(7, 30), QStringLiteral("Giornale"));
    archivio.sveglia(QStringLiteral("102"), giorno(11, 8, 2024), giorno(11, 8, 2024), vm::DateTime::fromTime(6, 0));
    F_Sveglie &f = apri();
    // The lambda lets the shared helper pick a row without knowing this form's columns. The text
    // is added to the note, so Giornale ends as Giornale e colazione.
    vm::test::provaUscitaElenco(dialogs,
                                {f.RigheArt, f.Note, QStringLiteral(" e colazione"), f.Nuovo, f.Fine, Answer::Yes,
                                 QStringLiteral("si stà aggiornando una sveglia già esistente")},
                                [](vm::ui::FlexGrid &g, int riga) { clicca(g, riga, Sveglie::NumeroCamera); });
    // The last way out has removed the form from the registry, so f must not be used from here on;
    // what remains to check is in the archive.
    EXPECT_EQ(forms.find<F_Sveglie>(), nullptr);
    EXPECT_EQ(sveglie().value(0), QStringLiteral("101|10/08/2024|12/08/2024|07:30:00|Giornale e colazione"));
}

// A call picked and changed (its note, or its room typed over), then the booking form's wake-up
// button: the question first; "Annulla" keeps the call as typed and hands nothing over, "No" and
// "Sì" (which stores the call) leave the entry to a new call of the booking's room and days.
struct ConsegnaSveglia {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char *nome;
    bool camera; // the room typed over, else the note
    Answer risposta;
};

class SveglieConsegna : public SveglieForm, public ::testing::WithParamInterface<ConsegnaSveglia>
{
};

TEST_P(SveglieConsegna, TheBookingsHandOverAsksFirstAndStartsANewCall)
{
    const ConsegnaSveglia &caso = GetParam();
    prenotazioni.printers = ctx.printers;
    vm::bookings::BookingsForms::registerIn(prenotazioni, commands);
    prenotazioni.apriSveglie = [this](const QString &camera, const QString &dal, const QString &al) {
        RoomServiceForms::apriSveglie(ctx, camera, dal, al);
    };
    const auto p = archivio.prenotazione(7, giorno(1, 8, 2024));
    archivio.linea(p, QStringLiteral("103"), giorno(10, 8, 2024), giorno(15, 8, 2024));
    archivio.sveglia(QStringLiteral("101"), giorno(1, 8, 2024), giorno(30, 8, 2024), vm::DateTime::fromTime(8, 0), QStringLiteral("Giornale"));
    F_Sveglie &f = apri();
    clicca(*f.RigheArt, 1, Sveglie::NumeroCamera);
    if (caso.camera)
        vm::test::digitaSopra(f.NumeroCamera, QStringLiteral("102"));
    else
        vm::test::digitaSopra(f.Note, QStringLiteral("Espresso"));
    // The row the archive must hold if the operator answers Yes: the one edited box changes and
    // the rest stays as seeded.
    const QString digitato = caso.camera ? QStringLiteral("102|01/08/2024|30/08/2024|08:00:00|Giornale")
                                         : QStringLiteral("101|01/08/2024|30/08/2024|08:00:00|Espresso");

    archivio.stato.consegne.IndicePrenotazioneDaAprire = p;
    vm::bookings::F_Prenotazione &scheda = forms.show<vm::bookings::F_Prenotazione>();
    attiva(scheda);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(caso.risposta);
    // Yes leads to a second question, because the call being saved already exists. It is scripted
    // only then: for No and Cancel it must not appear.
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("si stà aggiornando una sveglia già esistente")).answer(Answer::Yes);
    QTest::mouseClick(scheda.CSveglie, Qt::LeftButton);
    settle();
    // Whatever the answer, there is still one row: the booking's new call is only proposed in the
    // boxes, not stored.
    EXPECT_EQ(sveglie(), QStringList{caso.risposta == Answer::Yes ? digitato : QStringLiteral("101|01/08/2024|30/08/2024|08:00:00|Giornale")});
    if (caso.risposta == Answer::Cancel) {
        EXPECT_EQ(f.Indice->text(), QStringLiteral("1"));
        EXPECT_EQ(QStringList({f.NumeroCamera->text(), f.Dal->text(), f.Al->text()}).join(u'|') + u'|' + f.Note->text(),
                  caso.camera ? QStringLiteral("102|01/08/2024|30/08/2024|Giornale") : QStringLiteral("101|01/08/2024|30/08/2024|Espresso"));
        return;
    }
    // An empty Indice is what makes the next save add a call. Were the old key left there, the
    // booking's room and days would overwrite the call picked before.
    for (QLineEdit *vuoto : {f.Indice, f.Ora, f.Note})
        EXPECT_TRUE(vuoto->text().isEmpty()) << vuoto->objectName().toStdString();
    EXPECT_EQ(f.NumeroCamera->text(), QStringLiteral("103"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("11/08/2024"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("15/08/2024"));
    attiva(f);
    scrivi(f, f.NumeroCamera->text(), f.Dal->text(), f.Al->text(), QStringLiteral("7"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_EQ(sveglie().value(1), QStringLiteral("103|11/08/2024|15/08/2024|07:00:00|")) << "a call of its own";
    EXPECT_EQ(sveglie().size(), 2);
}

const ConsegnaSveglia kConsegne[] = {
    {"NotaAnnulla", false, Answer::Cancel}, {"NotaNo", false, Answer::No}, {"NotaSi", false, Answer::Yes},
    {"CameraAnnulla", true, Answer::Cancel}, {"CameraNo", true, Answer::No}, {"CameraSi", true, Answer::Yes},
};

INSTANTIATE_TEST_SUITE_P(Risposte, SveglieConsegna, ::testing::ValuesIn(kConsegne),
                         [](const ::testing::TestParamInfo<ConsegnaSveglia> &c) { return std::string(c.param.nome); });

} // namespace
