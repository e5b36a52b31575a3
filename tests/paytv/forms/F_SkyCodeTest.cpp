/*
 * Drives the pay-TV window through its own widgets and checks both what the window shows and what
 * the pay-TV archive then holds. The tests store rows first, open the window on a tab, announce
 * the dialogs they expect and only then press a key or button, since the dialog comes up during
 * that press. Saving, clearing, ordering and failing writes are covered on the queue, room state
 * and rooms tabs. A parameterized test at the end changes a picked entry and leaves it in several
 * ways, first cancelled and then carried through.
 */
#include "PayTvFormsTestSupport.h"

#include "paytv/forms/F_Sky.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::paytv::test {

namespace {

using ui::Answer;
using ui::Icon;

class F_SkyCodeTest : public PayTvFormsTest
{
protected:
    // The tabs used here are 1 for the queues, 2 for the room states and 3 for the rooms. Store
    // the rows a test needs before calling this, as the lists are expected to be filled once it
    // returns.
    F_Sky &finestra(int tab)
    {
        F_Sky &f = attiva<F_Sky>();
        f.SSTab1->setCurrentIndex(tab);
        return f;
    }

    // Types over whatever the box holds: the selected text is replaced by the first key. Real key
    // events are used instead of setText, which would also fill a read-only box.
    static void scrivi(QLineEdit *campo, const QString &testo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, testo);
    }

    // Saves nothing itself: it only announces the question asked when a picked row is about to be
    // rewritten, so it must come before the press that saves. With false it does nothing.
    void aggiorna(bool rispondi, Answer risposta = Answer::Yes)
    {
        if (rispondi)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?"))
                .icon(Icon::Question)
                .answer(risposta);
    }
};

TEST_F(F_SkyCodeTest, TheQueueTabAddsAndCorrectsNoticesOfTheChosenQueue)
{
    // Stored with a date and a time so that the rewrite further down can be seen to leave both
    // alone.
    archivio.rigaSky(QStringLiteral("TabellaCheckInSky"),
                     {{"camera", QStringLiteral("5")}, {"data", giorno(14, 7, 2025)}, {"ora", ora(8, 30)}, {"esito", QStringLiteral("OK")}});
    F_Sky &f = finestra(1);
    EXPECT_EQ(f.Label8->text(), QStringLiteral("LISTA CHECK IN"));
    EXPECT_EQ(colonna(*f.GrigliaCheck, 3), QStringList{QStringLiteral("08:30:00")});
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire una camera!")).icon(Icon::Critical);
    QTest::keyClick(f.CameraCheck, Qt::Key_Return);
    EXPECT_TRUE(f.CameraCheck->hasFocus());

    // A new notice, also for a room with one waiting; the date typed is not stored.
    scrivi(f.CameraCheck, QStringLiteral("5"));
    // The box is read-only, so these keys have no effect and the new row is stored with an empty
    // date.
    scrivi(f.DataCheck, QStringLiteral("01012025"));
    scrivi(f.EsitoCheck, QStringLiteral("manuale"));
    QTest::keyClick(f.EsitoCheck, Qt::Key_Return);
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera, data, esito FROM TabellaCheckInSky ORDER BY Indice")),
              (QStringList{QStringLiteral("5|14/07/2025|OK"), QStringLiteral("5||manuale")}));
    EXPECT_TRUE(f.DataCheck->text().isEmpty());

    // A picked notice: No writes nothing and keeps the boxes, Yes rewrites room and outcome only.
    click(*f.GrigliaCheck, 2);
    // Grid row 0 is the header, and row 2 turns out to be the notice stored first: the rewrite
    // below lands on the one of 14/07/2025. The list is therefore not in key order.
    scrivi(f.CameraCheck, QStringLiteral("6"));
    aggiorna(true, Answer::No);
    f.InsCheck->click();
    EXPECT_EQ(f.CameraCheck->text(), QStringLiteral("6"));
    aggiorna(true);
    f.InsCheck->click();
    // Only the room went from 5 to 6, in one row; the No before it left no trace.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera, data, ora, esito FROM TabellaCheckInSky ORDER BY Indice")),
              (QStringList{QStringLiteral("6|14/07/2025|08:30:00|OK"), QStringLiteral("5|||manuale")}));

    // The check-out queue: listed, written and remembered.
    f.CheckOut->click();
    EXPECT_EQ(f.Label8->text(), QStringLiteral("LISTA CHECK OUT"));
    // One row is the header alone, so the check-out queue starts empty and the notice on screen
    // before has gone from the list.
    EXPECT_EQ(f.GrigliaCheck->rows(), 1);
    scrivi(f.CameraCheck, QStringLiteral("7"));
    f.InsCheck->click();
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera FROM TabellaCheckOutSky")), QStringList{QStringLiteral("7")});
    // The window is closed and opened again, so the chosen queue has to come from something that
    // outlives it. From here on the test uses g, not f.
    forms.unload(&f);
    F_Sky &g = finestra(1);
    EXPECT_TRUE(g.CheckOut->isChecked());
    EXPECT_EQ(colonna(*g.GrigliaCheck, 1), QStringList{QStringLiteral("7")});

    // "C" and Esc let go of a picked notice.
    click(*g.GrigliaCheck, 1);
    // IndiceCheck holds the key of the picked notice. While it is filled a save rewrites that row
    // after a question; once emptied, a save adds a new one.
    EXPECT_FALSE(g.IndiceCheck->text().isEmpty());
    g.Command3->click();
    EXPECT_TRUE(g.IndiceCheck->text().isEmpty());
    click(*g.GrigliaCheck, 1);
    QTest::keyClick(g.GrigliaCheck, Qt::Key_Escape);
    EXPECT_TRUE(g.CameraCheck->text().isEmpty());
}

TEST_F(F_SkyCodeTest, TheDateAndTimeOfANoticeAreTheClientsShownAndNeverTyped)
{
    archivio.rigaSky(QStringLiteral("TabellaCheckInSky"),
                     {{"camera", QStringLiteral("5")}, {"data", giorno(14, 7, 2025)}, {"ora", ora(8, 30)}, {"esito", QStringLiteral("OK")}});
    F_Sky &f = finestra(1);
    for (QLineEdit *box : {f.DataCheck, f.OraCheck}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isReadOnly());
        scrivi(box, QStringLiteral("01012025"));
        QTest::keyClick(box, Qt::Key_Tab); // left: no date to put right, no message
        EXPECT_TRUE(box->text().isEmpty());
    }
    // A picked notice shows what the client wrote; "C" empties it again.
    click(*f.GrigliaCheck, 1);
    // Compared with the list's own text, so the test does not fix how the date is written.
    EXPECT_EQ(f.DataCheck->text(), f.GrigliaCheck->textMatrix(1, 2));
    EXPECT_EQ(f.OraCheck->text(), QStringLiteral("08:30:00"));
    f.Command3->click();
    EXPECT_TRUE(f.DataCheck->text().isEmpty());
    EXPECT_TRUE(f.OraCheck->text().isEmpty());
}

TEST_F(F_SkyCodeTest, RoomStatesAndRoomsAreListedByTheirNumber)
{
    // Stored out of order, with numbers that sort differently as text: "10", "101", "2" against
    // the expected 2, 10, 101.
    for (const char *camera : {"101", "2", "10"})
        archivio.rigaSky(QStringLiteral("TabellaStatoCamereSky"), {{"camera", QString::fromLatin1(camera)}});
    for (const char *camera : {"10", "A1", "2"})
        archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QString::fromLatin1(camera)}});
    F_Sky &f = finestra(2);
    EXPECT_EQ(colonna(*f.GrigliaStatoCamere, 1), (QStringList{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("101")}));
    EXPECT_EQ(f.GrigliaStatoCamere->textMatrix(0, 1), QStringLiteral("N° Camera"));
    // The rooms list is already filled although tab 2 is the one showing. "A1", which does not
    // start with a number, comes before 2.
    EXPECT_EQ(colonna(*f.GrigliaCamere, 1), (QStringList{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("10")}));
}

TEST_F(F_SkyCodeTest, TheRoomsTabSavesOneRoomOrEveryRoomOfThePlan)
{
    int x = 0;
    for (const char *camera : {"1", "2"})
        archivio.camera(QString::fromLatin1(camera), 1, ++x, 1);
    F_Sky &f = finestra(3);
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire una camera!")).icon(Icon::Critical);
    f.Command6->click();
    EXPECT_TRUE(f.NroCamera->hasFocus());

    scrivi(f.NroCamera, QStringLiteral("2"));
    QTest::keyClick(f.NroCamera, Qt::Key_Return); // on to the note
    EXPECT_TRUE(f.NoteCamera->hasFocus());
    QTest::keyClicks(f.NoteCamera, QStringLiteral("suite"));
    QTest::keyClick(f.NoteCamera, Qt::Key_Return); // saves
    EXPECT_EQ(colonna(*f.GrigliaCamere, 2), QStringList{QStringLiteral("suite")});

    // The first press adds only room 1, because room 2 is already listed, and keeps the note
    // "suite". The second finds nothing to add, makes no duplicates and still reports success.
    for (int volta = 0; volta < 2; ++volta) {
        dialogs.expectMessage(QStringLiteral("Inserimento Effettuato!")).icon(Icon::Information);
        f.Command7->click();
    }
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT Camera, NoteCamera FROM TabellaCamereSky ORDER BY Indice")),
              (QStringList{QStringLiteral("2|suite"), QStringLiteral("1|")}));

    // A clicked room, edited: No leaves it, Yes rewrites it under its key; "C" makes the next one new.
    click(*f.GrigliaCamere, 2);
    // The list is in room order, so row 2 is room 2 even though it was stored first.
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("2"));
    scrivi(f.NoteCamera, QStringLiteral("vista mare"));
    aggiorna(true, Answer::No);
    f.Command6->click();
    EXPECT_EQ(f.NoteCamera->text(), QStringLiteral("vista mare"));
    aggiorna(true);
    f.Command6->click();
    click(*f.GrigliaCamere, 1);
    f.Command5->click();
    // With the picked key cleared, typing 1 again is a new entry: no question is asked and a
    // second row for room 1 is stored beside the first.
    scrivi(f.NroCamera, QStringLiteral("1"));
    f.Command6->click();
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT Camera, NoteCamera FROM TabellaCamereSky ORDER BY Indice")),
              (QStringList{QStringLiteral("2|vista mare"), QStringLiteral("1|"), QStringLiteral("1|")}));

    // Deleting every room empties the fields too.
    click(*f.GrigliaCamere, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà tutti i movimenti visualizzati!"))
        .answer(Answer::Ok);
    dialogs.expectInput(QStringLiteral("digitando: confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
    f.Command15->click();
    EXPECT_TRUE(f.NroCamera->text().isEmpty());
    EXPECT_EQ(f.GrigliaCamere->rows(), 1);
}

TEST_F(F_SkyCodeTest, AWriteThatFailsIsToldAndNeverReportedDone)
{
    // Room 1 is both in the plan and in the pay-TV list, so the insertion further down has no room
    // to add and must still tell that the archive could not be reached.
    archivio.camera(QStringLiteral("1"), 1, 1, 1);
    archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QStringLiteral("1")}});
    F_Sky &f = finestra(3);
    click(*f.GrigliaCamere, 1);
    // The pay-TV archive out of reach from here on.
    const QString percorso = archivio.stato.programma.PercorsoArchivioSky;
    // Points into a subfolder this test does not create. It is changed only after the window has
    // loaded its list and a room is picked, so the failure falls on the writes and not on opening.
    archivio.stato.programma.PercorsoArchivioSky = archivio.dir.filePath(QStringLiteral("manca/ArchivioSky.mdb"));
    // The confirmation still comes first; the failure message then takes the place of the one that
    // reports the deletion.
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, il movimento non è stato cancellato."));
    f.Command2->click();
    dialogs.expectMessage(QStringLiteral("Attenzione, le camere non sono state inserite."));
    f.Command7->click();
    // The path is put back before the stored rows are read, to check that the room survived.
    archivio.stato.programma.PercorsoArchivioSky = percorso;
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera FROM TabellaCamereSky")), QStringList{QStringLiteral("1")});
}

// A queue notice or a room picked and changed, then each way of leaving its entry: the question,
// "Annulla" staying as typed, "No" going on without it, "Sì" storing it first.
enum class ViaSky { AltraRiga, AltraCoda, AltraScheda, Escape, Pulisci, Esci, Chiudi };

// One way out of one list. The answer is the one given at the second attempt; the first is
// cancelled in all cases. A tab other than 1 is treated as the rooms.
struct UscitaSky {
    const char *nome;
    int scheda; // 1: the queue, 3: the rooms
    ViaSky via;
    Answer risposta;
};

class F_SkyUscita : public F_SkyCodeTest, public ::testing::WithParamInterface<UscitaSky>
{
};

TEST_P(F_SkyUscita, AnEntryChangedIsAskedAboutBeforeItIsLeft)
{
    const UscitaSky &caso = GetParam();
    const bool coda = caso.scheda == 1;
    // Both tables get the same two rooms whichever list is tested, room 5 first, so in key order
    // the first result is room 5's.
    for (const char *camera : {"5", "6"}) {
        archivio.rigaSky(QStringLiteral("TabellaCheckInSky"), {{"camera", QString::fromLatin1(camera)}, {"esito", QStringLiteral("OK")}});
        archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QString::fromLatin1(camera)}, {"NoteCamera", QStringLiteral("OK")}});
    }
    F_Sky &f = finestra(caso.scheda);
    vm::ui::FlexGrid &elenco = coda ? *f.GrigliaCheck : *f.GrigliaCamere;
    QLineEdit *nota = coda ? f.EsitoCheck : f.NoteCamera;
    // Looks the row up by room, since the list need not follow the order of storing. A room not
    // found gives 0, the header row.
    const auto riga = [&elenco](const char *camera) {
        for (int r = 1; r < elenco.rows(); ++r)
            if (elenco.textMatrix(r, 1) == QLatin1String(camera))
                return r;
        return 0;
    };
    click(elenco, riga("5"));
    scrivi(nota, QStringLiteral("KO"));
    const auto esci = [&] {
        switch (caso.via) {
        case ViaSky::AltraRiga: click(elenco, riga("6")); break;
        // Clicks near the left edge because a radio button reacts only on its indicator and label,
        // and the centre of a wide one may miss both.
        case ViaSky::AltraCoda: QTest::mouseClick(f.CheckOut, Qt::LeftButton, {}, QPoint(8, f.CheckOut->height() / 2)); break;
        case ViaSky::AltraScheda: f.SSTab1->setCurrentIndex(0); break;
        case ViaSky::Escape:
            elenco.setFocus();
            QTest::keyClick(&elenco, Qt::Key_Escape);
            break;
        case ViaSky::Pulisci: QTest::mouseClick(coda ? f.Command3 : f.Command5, Qt::LeftButton); break;
        case ViaSky::Esci: QTest::mouseClick(f.Fine, Qt::LeftButton); break;
        case ViaSky::Chiudi: vm::test::premiChiudi(f); break;
        }
        // A window closed with a deferred delete is destroyed only when that event is delivered,
        // and processEvents alone may not do it here. Without this the later search for the window
        // could still find it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    esci();
    // Stops the test if the window closed despite the cancel, because the lines below go on using
    // f and its boxes.
    ASSERT_EQ(forms.find<F_Sky>(), &f);
    EXPECT_EQ(nota->text(), QStringLiteral("KO"));
    EXPECT_EQ(f.SSTab1->currentIndex(), caso.scheda);
    // Matters when the way out is the other queue: the cancelled click must leave check-in chosen.
    EXPECT_TRUE(f.CheckIn->isChecked());

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(caso.risposta);
    // Yes stores a row that already exists, so the rewrite question follows the first one; No
    // writes nothing and brings no second question.
    aggiorna(caso.risposta == Answer::Yes);
    esci();
    const QString tabella = coda ? QStringLiteral("SELECT esito FROM TabellaCheckInSky ORDER BY Indice")
                                 : QStringLiteral("SELECT NoteCamera FROM TabellaCamereSky ORDER BY Indice");
    // Yes gives KO, OK and No gives OK, OK: room 6 stays as stored either way.
    EXPECT_EQ(archivio.righeSky(tabella), (QStringList{caso.risposta == Answer::Yes ? QStringLiteral("KO") : QStringLiteral("OK"),
                                                       QStringLiteral("OK")}))
        << "the first stored is room 5's";
    // These two ways close the window, so the test ends here before touching nota or f again.
    if (caso.via == ViaSky::Esci || caso.via == ViaSky::Chiudi) {
        EXPECT_EQ(forms.find<F_Sky>(), nullptr);
        return;
    }
    // Moving to room 6 loads its stored OK; the other ways leave the box empty.
    EXPECT_EQ(nota->text(), caso.via == ViaSky::AltraRiga ? QStringLiteral("OK") : QString());
    EXPECT_FALSE(f.hasUnsavedChanges());
}

// The queue goes through all seven ways; the rooms leave out the change of queue, which they do
// not have, as well as Escape and closing the window.
const UscitaSky kUsciteSky[] = {
    {"CodaAltraRigaSi", 1, ViaSky::AltraRiga, Answer::Yes},   {"CodaAltraCodaNo", 1, ViaSky::AltraCoda, Answer::No},
    {"CodaAltraCodaSi", 1, ViaSky::AltraCoda, Answer::Yes},   {"CodaAltraSchedaNo", 1, ViaSky::AltraScheda, Answer::No},
    {"CodaEscapeNo", 1, ViaSky::Escape, Answer::No},          {"CodaPulisciSi", 1, ViaSky::Pulisci, Answer::Yes},
    {"CodaEsciNo", 1, ViaSky::Esci, Answer::No},              {"CodaChiudiSi", 1, ViaSky::Chiudi, Answer::Yes},
    {"CamereAltraRigaNo", 3, ViaSky::AltraRiga, Answer::No},  {"CamereAltraSchedaSi", 3, ViaSky::AltraScheda, Answer::Yes},
    {"CamerePulisciNo", 3, ViaSky::Pulisci, Answer::No},      {"CamereEsciSi", 3, ViaSky::Esci, Answer::Yes},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Vie, F_SkyUscita, ::testing::ValuesIn(kUsciteSky),
                         [](const ::testing::TestParamInfo<UscitaSky> &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::paytv::test
