#include "PayTvFormsTestSupport.h"

#include "paytv/forms/F_Sky.h"

#include "support/TestPictures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vm::paytv::test {

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

// The archive, the dialogs and the form registry are members of the base fixture, and gtest builds
// a new fixture for each test. Rows and open windows therefore do not pass from one test to the
// next.
class F_SkyTest : public PayTvFormsTest
{
protected:
    // Shows the window and makes it active, which the focus changes and key strokes of these tests
    // depend on. After an unload, calling it again is how a test looks at a reopened window.
    F_Sky &finestra()
    {
        return attiva<F_Sky>();
    }

    // The events listed: room|state, as shown.
    static QStringList eventi(const F_Sky &f)
    {
        QStringList out;
        // Row 0 holds the titles, so a grid without events gives an empty list.
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            out << f.RigheArt->textMatrix(r, 7) + u'|' + f.RigheArt->textMatrix(r, 8);
        return out;
    }

    // Types over whatever the box holds, since the selection is replaced by the first key. An
    // empty text sends no key at all and leaves the old contents selected but in place, so a
    // caller that wants an empty box must empty it beforehand.
    static void scrivi(QLineEdit *campo, const QString &testo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, testo);
    }

    // Queues the two dialogs of the "delete all shown" command in the order they appear: the
    // warning, accepted, then the request for the confirming word. Whether the deletion goes ahead
    // depends on the word passed here. Call it before the click.
    void confermaCancellazioneVisualizzati(const QString &parola)
    {
        dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà tutti i movimenti visualizzati!"))
            .buttons(Buttons::OkCancel)
            .answer(Answer::Ok);
        dialogs.expectInput(QStringLiteral("Confermare l'operazione di cancellazione digitando: confermo")).answerText(parola);
    }
};

TEST_F(F_SkyTest, TheSearchParametersDecideTheEventsListedAndTheirCount)
{
    // Rooms 101 to 112, one event a day from 1 to 12 July, so a date bound maps directly to a
    // count.
    for (int i = 1; i <= 12; ++i)
        archivio.evento(QStringLiteral("%1").arg(100 + i), giorno(i, 7, 2025), ora(21, 0), QStringLiteral("4,50"));
    // The apostrophe in the room name checks that a typed room cannot break the search. Of these
    // two events one is already imported and the other has a null state.
    archivio.evento(QStringLiteral("1'A"), giorno(20, 7, 2025), ora(21, 0), QStringLiteral("4,50"), QStringLiteral("Importato"));
    archivio.evento(QStringLiteral("1'A"), giorno(21, 7, 2025), ora(21, 0), QStringLiteral("4,50"), db::Value());
    F_Sky &f = finestra();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SKY"));
    EXPECT_EQ(f.NumeroEventi->text(), QStringLiteral("(12)"));
    EXPECT_EQ(eventi(f).first(), QStringLiteral("112|Nuovo")); // newest first; neither imported nor stateless

    // Asking for the imported state is not enough while the box that shows imported events is
    // unticked. An empty result also empties the count label, which does not read "(0)".
    scegli(*f.Stato, QStringLiteral("Importato"));
    f.Cerca->click();
    EXPECT_TRUE(eventi(f).isEmpty());
    EXPECT_EQ(f.NumeroEventi->text(), QString());

    f.VisualizzaImportati->click(); // remembered, and listed again at once
    EXPECT_EQ(eventi(f), QStringList{QStringLiteral("1'A|Importato")});
    // Typed in lower case to show that the room is matched without regard to case. The state is
    // still "Importato", so the stateless event of the same room stays out and the count is 1.
    scrivi(f.Camera, QStringLiteral("1'a"));
    f.Cerca->click();
    EXPECT_EQ(f.NumeroEventi->text(), QStringLiteral("(1)"));

    f.CL->click(); // the parameters emptied, the box kept
    EXPECT_TRUE(f.Camera->text().isEmpty());
    EXPECT_TRUE(f.Stato->currentText().isEmpty());
    EXPECT_TRUE(f.VisualizzaImportati->isChecked());
    // The 12 new events plus the imported one and the stateless one, both let in by the ticked
    // box.
    EXPECT_EQ(f.NumeroEventi->text(), QStringLiteral("(14)"));

    // Bounds are inclusive and the counts are out of 14, the box being still ticked. From 5 July
    // there are 8 events up to the 12th plus those of the 20th and 21st, which makes 10; up to 5
    // July there are 5. Digits without slashes are accepted as a date, and a reversed range finds
    // nothing.
    const struct {
        const char *dal, *al, *conta;
        bool errata;
    } casi[] = {{"05/07/2025", "", "(10)", false},
                {"", "05072025", "(5)", false},
                {"", "5/7/25 x", "(14)", true}, // no date: no bound
                {"10/07/2025", "05/07/2025", "", false}};
    for (const auto &c : casi) {
        f.CL->click();
        scrivi(f.Dal, QString::fromLatin1(c.dal));
        scrivi(f.Al, QString::fromLatin1(c.al));
        if (c.errata)
            dialogs.expectMessage(QStringLiteral("La data non è corretta"));
        // The explicit focus change is needed because click() called from code does not move the
        // focus, so the date box would not be left. The error message for a wrong date has to be
        // queued before this point.
        f.Cerca->setFocus(); // leaving the date box normalises it
        f.Cerca->click();
        EXPECT_EQ(f.NumeroEventi->text(), QString::fromLatin1(c.conta)) << c.dal << " " << c.al;
    }
    EXPECT_EQ(f.Al->text(), QStringLiteral("05/07/2025"));
    forms.unload(&f);

    // The box is remembered, the parameters are not.
    F_Sky &g = finestra();
    EXPECT_TRUE(g.VisualizzaImportati->isChecked());
    EXPECT_TRUE(g.Dal->text().isEmpty());
    EXPECT_EQ(g.NumeroEventi->text(), QStringLiteral("(14)"));
    click(*g.RigheArt, 2);
    vm::test::TestPictures::save(g.grab(), QStringLiteral("F_Sky_eventi.png"));
}

TEST_F(F_SkyTest, TheExchangeTakesTheChosenOperationAndTheListsAreReadAgainWhateverItDid)
{
    // The exchange row and the client's script are both in place before the window opens; the
    // script adds one event and one room state at each run.
    archivio.rigaScambio(QStringLiteral("Verde"));
    client({QStringLiteral("evento=Finale|15/07/2025 21:00|15/07/2025|21:00:00|Sport|9,90|12|Nuovo"),
            QStringLiteral("stato_camera=12|15/07/2025|10:00:00|Attiva"), QStringLiteral("libera=Verde")});
    F_Sky &f = finestra();
    // Without a chosen operation the client must not be started, which the empty trace confirms.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare l'operazione da effettuare")).icon(Icon::Critical);
    f.Command1->click();
    EXPECT_TRUE(traccia().isEmpty());

    // "<Tutte>" reaches the client as an empty operation, while "Cerca Eventi Acquistati" reaches
    // it as "Get Events"; the trace below shows one line for each run.
    scegli(*f.OperazioneDaEffettuare, QStringLiteral("<Tutte>"));
    f.Command1->click();
    scegli(*f.OperazioneDaEffettuare, QStringLiteral("Cerca Eventi Acquistati"));
    f.Command1->click();
    EXPECT_EQ(traccia(), (QStringList{archivio.dir.path() + QStringLiteral("|0|"),
                                      archivio.dir.path() + QStringLiteral("|0|Get Events")}));
    // The same script ran twice, so its event and its room state are each there twice.
    EXPECT_EQ(f.NumeroEventi->text(), QStringLiteral("(2)"));
    EXPECT_EQ(colonna(*f.GrigliaStatoCamere, 1), (QStringList{QStringLiteral("12"), QStringLiteral("12")}));
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT stato FROM TabellaRigheSky")).size(), 2); // nothing imported

    // A refused exchange: the lists are read again all the same.
    archivio.sky().execute(QStringLiteral("UPDATE TabellaConfigurazioniSky SET StatoApplicazione = 'Rosso', Ora = ?"),
                           {ora(9, 59)});
    // These rows go straight into the archive while the window is open, so they can appear in the
    // grids only if the lists are read again.
    archivio.evento(QStringLiteral("14"), giorno(16, 7, 2025), ora(21, 0), QStringLiteral("1"));
    archivio.rigaSky(QStringLiteral("TabellaCheckInSky"), {{"camera", QStringLiteral("14")}});
    archivio.rigaSky(QStringLiteral("TabellaStatoCamereSky"), {{"camera", QStringLiteral("14")}});
    // The exchange row was set to "Rosso" at 9:59, one minute before the fixture's fixed clock,
    // and the exchange is refused as already in use.
    dialogs.expectMessage(QStringLiteral("Attenzione, applicazione in uso attendere..."));
    f.Command1->click();
    EXPECT_EQ(f.NumeroEventi->text(), QStringLiteral("(3)"));
    EXPECT_EQ(colonna(*f.GrigliaCheck, 1), QStringList{QStringLiteral("14")});
    // The title row, the two states of room 12 and the new one of room 14.
    EXPECT_EQ(f.GrigliaStatoCamere->rows(), 4);
    // The row still carries the operation of the previous run and the "Rosso" set above: the
    // refused exchange did not free it.
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("Get Events|Rosso")});

    // The choice is remembered.
    forms.unload(&f);
    EXPECT_EQ(finestra().OperazioneDaEffettuare->currentText(), QStringLiteral("Cerca Eventi Acquistati"));
}

TEST_F(F_SkyTest, TheImportChargesTheEventsAndTheListFollows)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    // The stay from 14 to 16 July covers the event of the 15th in room 12. Room 30 has no booking.
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("9,90"));
    archivio.evento(QStringLiteral("30"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("4,50"));
    F_Sky &f = finestra();
    dialogs.expectMessage(QStringLiteral("Procedura Terminata")).icon(Icon::Information);
    f.Command4->click();
    // The charged event became "Importato" and left the list, the box being unticked. The other
    // stays listed with the reason it could not be charged.
    EXPECT_EQ(eventi(f), QStringList{QStringLiteral("30|No Pren.")});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 1);
    // A second import still ends with the same message, but the count of charges must stay at 1:
    // an event already imported is not charged twice.
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    f.Command4->click(); // nothing more to charge
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 1);
}

TEST_F(F_SkyTest, AnEventWhosePriceIsNoNumberIsLeftToImportAndTheOperatorToldWhich)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
    // A decimal point is refused as well as plain text; the price must use the comma. The third
    // event is valid and shows that the bad ones do not stop the import.
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("12.50"));
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(22, 0), QStringLiteral("abc"));
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(23, 0), QStringLiteral("9,90"));
    F_Sky &f = finestra();
    // Both refused events come in a single warning, one per line, ahead of the closing message.
    // The text given here is just a part of the warning, whose beginning is checked at the end of
    // the test.
    dialogs.expectMessage(QStringLiteral("camera 12 del 15/07/2025: «12.50»\ncamera 12 del 15/07/2025: «abc»"))
        .icon(Icon::Exclamation);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata")).icon(Icon::Information);
    f.Command4->click();
    // The charge of 9,90 reads back from the archive as "9,9", without the trailing zero.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE Tipo = 'Accessori'")),
              QStringList{QStringLiteral("9,9")});
    EXPECT_EQ(eventi(f), (QStringList{QStringLiteral("12|Nuovo"), QStringLiteral("12|Nuovo")}));
    EXPECT_TRUE(dialogs.texts().value(0).startsWith(QStringLiteral("Attenzione, il prezzo di questi eventi Sky non è un importo valido")));
}

TEST_F(F_SkyTest, DeletesActOnWhatTheCurrentTabShowsAndPicked)
{
    // The latest of the three dates, so this event is listed in row 1; its key is what the click
    // on that row must put in the selection box.
    const std::int32_t a = archivio.evento(QStringLiteral("10"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("1"));
    archivio.evento(QStringLiteral("11"), giorno(14, 7, 2025), ora(21, 0), QStringLiteral("1"));
    archivio.evento(QStringLiteral("12"), giorno(13, 7, 2025), ora(21, 0), QStringLiteral("1"));
    F_Sky &f = finestra();
    dialogs.expectMessage(QStringLiteral("Selezionare il movimento da cancellare!")).icon(Icon::Critical);
    f.Command2->click();

    click(*f.RigheArt, 1);
    EXPECT_EQ(f.Indice->text(), QString::number(a));
    // Answering No keeps the selection as well as the event, so the next press asks again without
    // another click on the row.
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::No);
    f.Command2->click();
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!")).icon(Icon::Information);
    f.Command2->click();
    EXPECT_EQ(eventi(f), (QStringList{QStringLiteral("11|Nuovo"), QStringLiteral("12|Nuovo")}));

    // A room typed without a search: the events listed are deleted, not the room's.
    scrivi(f.Camera, QStringLiteral("11"));
    // The confirming word is compared without trimming, so the blank spoils it, but without regard
    // to case, so "CONFERMO" below is accepted.
    confermaCancellazioneVisualizzati(QStringLiteral("confermo ")); // a trailing blank: nothing, silently
    f.Command15->click();
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT count(*) FROM TabellaRigheSky")), QStringList{QStringLiteral("2")});
    archivio.evento(QStringLiteral("13"), giorno(16, 7, 2025), ora(21, 0), QStringLiteral("1")); // arrived, not listed
    // Rooms 11 and 12 were listed and are both deleted although 11 is typed in the box. Room 13
    // arrived after the list was read, so it is kept and named in the closing message.
    confermaCancellazioneVisualizzati(QStringLiteral("CONFERMO"));
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
    dialogs.expectMessage(QString::fromUtf8(ElenchiSky::NonCancellati) + QStringLiteral("\n- l'evento Evento della camera 13"));
    f.Command15->click();
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT descr_camera FROM TabellaRigheSky")), QStringList{QStringLiteral("13")});

    // Tab 1 on the check-outs: both deletes act there only.
    for (const char *tabella : {"TabellaCheckInSky", "TabellaCheckOutSky"})
        for (const char *camera : {"1", "2"})
            archivio.rigaSky(QString::fromLatin1(tabella), {{"camera", QString::fromLatin1(camera)}});
    f.CL->click();
    click(*f.RigheArt, 1);
    EXPECT_FALSE(f.Indice->text().isEmpty());
    f.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(f.Indice->text().isEmpty()); // a tab change empties every key
    f.CheckOut->click();
    click(*f.GrigliaCheck, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare il movimento selezionato?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
    f.Command2->click();
    // The key is emptied once its row is deleted, so another press cannot refer to a row that is
    // gone.
    EXPECT_TRUE(f.IndiceCheck->text().isEmpty());
    // Row 1 of the grid was room 2, the last one inserted. Both tables were seeded with the same
    // two rooms, so a deletion in the wrong table would show in the counts that follow.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera FROM TabellaCheckOutSky")), QStringList{QStringLiteral("1")});
    confermaCancellazioneVisualizzati(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!"));
    f.Command15->click();
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT count(*) FROM TabellaCheckOutSky")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT count(*) FROM TabellaCheckInSky")), QStringList{QStringLiteral("2")});

    // A key picked on one tab is never deleted from another.
    f.CheckIn->click();
    click(*f.GrigliaCheck, 1);
    f.SSTab1->setCurrentIndex(2);
    // The check-in picked on the previous tab no longer counts as a selection, so the command asks
    // for one and deletes nothing.
    dialogs.expectMessage(QStringLiteral("Selezionare il movimento da cancellare!"));
    f.Command2->click();
    EXPECT_FALSE(f.FrameParametriDiRicerca->isVisible());
}

TEST_F(F_SkyTest, TheMainWindowsButtonOpensTheWindowAndItsUnattendedExchangeClosesIt)
{
    ASSERT_TRUE(commands.open(QStringLiteral("F_Sky")));
    ASSERT_TRUE(forms.isLoaded<F_Sky>());
    archivio.rigaScambio();
    client({QStringLiteral("libera=Verde")});
    // Both arguments are empty here, as in the other unattended exchanges of these tests.
    services.EseguiOperazioneSky(QString(), QString());
    EXPECT_FALSE(forms.isLoaded<F_Sky>());
}

TEST_F(F_SkyTest, TheUnattendedExchangeKeepsTheWindowWhileTheOperatorHasTypedWhatIsNotSaved)
{
    archivio.rigaScambio();
    // Each case names a tab, a box to type in and the button pressed afterwards. The last two are
    // pointers to members, because every pass opens a new window and applies them to that one.
    const struct {
        int tab;
        QLineEdit *F_Sky::*box;
        QPushButton *F_Sky::*poi; // what the operator does next: saves, or clears the boxes
        bool svuota;              // clears them, after "No" to the question about them
    } casi[] = {{1, &F_Sky::CameraCheck, &F_Sky::InsCheck, false},
                {1, &F_Sky::EsitoCheck, &F_Sky::Command3, true},
                {3, &F_Sky::NroCamera, &F_Sky::Command5, true},
                {3, &F_Sky::NoteCamera, &F_Sky::Command5, true}};
    // Gives each pass its own room, 41 to 44, so the event looked for in the list cannot be one
    // left by an earlier pass.
    int evento = 0;
    for (const auto &c : casi) {
        ASSERT_TRUE(commands.open(QStringLiteral("F_Sky")));
        F_Sky &f = finestra();
        f.SSTab1->setCurrentIndex(c.tab);
        QLineEdit *box = f.*c.box;
        SCOPED_TRACE(box->objectName().toStdString());
        scrivi(box, QStringLiteral("7"));
        const QString camera = QString::number(++evento + 40);
        client({QStringLiteral("evento=Film|15/07/2025 22:00|15/07/2025|22:00:00|Film|4,50|%1|Nuovo").arg(camera),
                QStringLiteral("libera=Verde")});
        services.EseguiOperazioneSky(QString(), QString());
        // An assertion that stops the test, because the window is used through this reference
        // afterwards and must still be the one that was typed in.
        ASSERT_EQ(forms.find<F_Sky>(), &f);
        EXPECT_EQ(box->text(), QStringLiteral("7"));
        EXPECT_TRUE(eventi(f).contains(camera + QStringLiteral("|No Pren."))) << "the lists read again around it";

        // Saved, or cleared: nothing of the operator's is left, and the next exchange closes it.
        if (c.svuota)
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        (f.*c.poi)->click();
        // Replaces the script of the first exchange, so this run brings no event and just frees
        // the row.
        client({QStringLiteral("libera=Verde")});
        services.EseguiOperazioneSky(QString(), QString());
        EXPECT_FALSE(forms.isLoaded<F_Sky>());
    }
    // Of the four passes only the first saved: a check-in for room 7 with an empty outcome. The
    // "7" typed as an outcome in the second pass was discarded, and so were the two texts typed on
    // tab 3.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera, esito FROM TabellaCheckInSky ORDER BY Indice")),
              (QStringList{QStringLiteral("7|")}));
    EXPECT_TRUE(archivio.righeSky(QStringLiteral("SELECT camera FROM TabellaCamereSky")).isEmpty());
}

TEST_F(F_SkyTest, TheUnattendedExchangeTellsOnlyOfTheEventsItLeftForTheirPrice)
{
    archivio.rigaScambio();
    client({QStringLiteral("evento=Film|15/07/2025 22:00|15/07/2025|22:00:00|Film|4.50|12|Nuovo"), QStringLiteral("libera=Verde")});
    // The one dialog queued: unlike the import button, the unattended run has no "Procedura
    // Terminata" to expect.
    dialogs.expectMessage(QStringLiteral("camera 12 del 15/07/2025: «4.50»")).icon(Icon::Exclamation);
    services.EseguiOperazioneSky(QString(), QString());
    // No room is booked in this test, yet the event stays "Nuovo" and does not become "No Pren.":
    // a price that is not valid leaves the state alone.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT stato FROM TabellaRigheSky")), QStringList{QStringLiteral("Nuovo")});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
}

TEST_F(F_SkyTest, APriceInExponentFormOrBelowZeroFromTheClientIsNeitherChargedNorMarked)
{
    archivio.rigaScambio();
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
    // "1e5" and "-5" are numbers to an ordinary floating-point conversion, so being convertible is
    // not enough for a price to be charged. The valid 9,90 beside them must still go through.
    client({QStringLiteral("evento=Finale|15/07/2025 21:00|15/07/2025|21:00:00|Sport|1e5|12|Nuovo"),
            QStringLiteral("evento=Film|15/07/2025 22:00|15/07/2025|22:00:00|Film|-5|12|Nuovo"),
            QStringLiteral("evento=Serie|15/07/2025 23:00|15/07/2025|23:00:00|Film|9,90|12|Nuovo"), QStringLiteral("libera=Verde")});
    dialogs.expectMessage(QStringLiteral("camera 12 del 15/07/2025: «1e5»\ncamera 12 del 15/07/2025: «-5»")).icon(Icon::Exclamation);
    services.EseguiOperazioneSky(QString(), QString());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE Tipo = 'Accessori'")),
              QStringList{QStringLiteral("9,9")});
    // In the order the client brought them: the refused prices stay as received and to be
    // imported, and the valid one alone is marked.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT costo, stato FROM TabellaRigheSky ORDER BY Indice")),
              (QStringList{QStringLiteral("1e5|Nuovo"), QStringLiteral("-5|Nuovo"), QStringLiteral("9,90|Importato")}));
    // What the operator can do, with the commands there are: no command of the window corrects a price.
    const QString messaggio = dialogs.texts().value(0);
    EXPECT_FALSE(messaggio.contains(QStringLiteral("correggerli"))) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(QStringLiteral("a mano tra gli accessori della prenotazione"))) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(QStringLiteral("«Cancella Selezionato»"))) << messaggio.toStdString();

    // Left to import, they are told again at the next import and never charged.
    F_Sky &f = finestra();
    // Import again from the window: the warning comes back for the events left behind, and the
    // count of charges stays at the one made for 9,90.
    dialogs.expectMessage(QStringLiteral("«1e5»")).icon(Icon::Exclamation);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata")).icon(Icon::Information);
    f.Command4->click();
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 1);
}

} // namespace

} // namespace vm::paytv::test
