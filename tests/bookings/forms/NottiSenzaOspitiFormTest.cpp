// A guest leaving before the room's last night, as the receptionist types it: the guest keeps the
// dates typed, the next guest of the room is offered them, and a room whose every guest has left
// is asked about before the booking is stored, by "Registra" and by the close button's save.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "support/Operatore.h"

#include <QPushButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

const QString kDomanda = QStringLiteral("Attenzione, la camera 103 è prenotata dal 18/12 al 21/12 ma nessun ospite vi soggiorna la "
                                        "notte del 20/12. Registrare lo stesso?");

class NottiSenzaOspitiForm : public OspitiFormsTest
{
protected:
    // Room 103 handed over by the board for three December nights at 90 a night.
    F_Prenotazione &apriDicembre()
    {
        archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("DBL"), QStringLiteral("01/12"), QStringLiteral("31/12"), 1, 90, 10);
        consegna({{"103", "18/12/2026", "21/12/2026"}});
        F_Prenotazione &f = attiva(apri());
        EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::Prezzo), QStringList{"270,00"});
        return f;
    }

    // A guest typed into the panel with the keys, the departure typed over the one proposed, and
    // put into the list by a click on the insert button.
    void ospite(PannelloClienti &c, const QString &cognome, const QString &partenza)
    {
        vai(c.Cognome);
        scrivi(cognome);
        vai(c.Nome);
        scrivi(QStringLiteral("Anna"));
        vm::test::scegli(c.TipoTrattamento, QStringLiteral("Pernottamento"), vm::test::Con::Tasti);
        c.window()->activateWindow();
        settle();
        vai(c.DataPartenza);
        c.DataPartenza->lineEdit()->selectAll();
        scrivi(partenza);
        QTest::mouseClick(c.Command4, Qt::LeftButton);
        settle();
    }

    int prenotazioni() { return archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")); }
};

TEST_F(NottiSenzaOspitiForm, AGuestLeavingEarlyKeepsTheDatesAndTheRoomsEmptyNightIsAskedAboutBeforeTheSave)
{
    F_Prenotazione &f = apriDicembre();
    PannelloClienti &c = *f.Clienti;
    EXPECT_EQ(c.DataPartenza->currentText(), QStringLiteral("21/12/2026")) << "a new guest is offered the room's stay";

    ospite(c, QStringLiteral("Rossi"), QStringLiteral("20/12/2026"));
    ASSERT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), QStringList{"Rossi Anna"});
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::DataPartenza), QStringList{"20/12/2026"});
    // The next guest of the room is offered the stay just typed, not the room's again.
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("103"));
    EXPECT_EQ(c.DataArrivo->currentText(), QStringLiteral("18/12/2026"));
    EXPECT_EQ(c.DataPartenza->currentText(), QStringLiteral("20/12/2026"));
    EXPECT_EQ(c.Cognome->currentText(), QString());

    // "No": nothing stored, the booking stays on screen as typed.
    vm::test::TestPictures::saveWithQuestion(f, kDomanda, false, QStringLiteral("prenotazione-notte-senza-ospiti.png"));
    dialogs.expectMessage(kDomanda).answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_EQ(prenotazioni(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::DataPartenza), QStringList{"20/12/2026"});

    // The close button's save asks the same; "No" to it leaves the form open, nothing written.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    dialogs.expectMessage(kDomanda).answer(Answer::No);
    vm::test::premiChiudi(f);
    settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(prenotazioni(), 0);

    // "Sì": stored as shown, the guest's two nights beside the room's three.
    dialogs.expectMessage(kDomanda).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroCamera, Dal, Al, Avere FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'")),
              QStringList{QStringLiteral("103|18/12/2026|21/12/2026|270")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, NroCameraCliente, DataArrivo, DataPartenza"
                                            " FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("Rossi Anna|103|18/12/2026|20/12/2026")});
}

TEST_F(NottiSenzaOspitiForm, AFamilyMemberLeavingEarlyIsNoQuestion)
{
    F_Prenotazione &f = apriDicembre();
    PannelloClienti &c = *f.Clienti;
    ospite(c, QStringLiteral("Rossi"), QStringLiteral("21/12/2026"));
    ospite(c, QStringLiteral("Bianchi"), QStringLiteral("20/12/2026"));
    ASSERT_EQ(colonna(*c.GrigliaAnagrafiche, M::DataPartenza), (QStringList{"21/12/2026", "20/12/2026"}));

    QTest::mouseClick(f.Registra, Qt::LeftButton); // no question: the room has a guest every night
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, DataPartenza FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " ORDER BY IndiceRiga")),
              (QStringList{QStringLiteral("Rossi Anna|21/12/2026"), QStringLiteral("Bianchi Anna|20/12/2026")}));
}

// Guests staying longer than their room is booked: the board is priced for nights no room line
// covers. The question names each guest and the nights, by "Registra" and by the close button's
// save; No keeps the form open with nothing stored.
TEST_F(NottiSenzaOspitiForm, GuestsStayingOnNightsNoRoomLineCoversAreAskedAboutBeforeTheSave)
{
    archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("DBL"), QStringLiteral("01/12"), QStringLiteral("31/12"), 1, 120, 10);
    consegna({{"101", "19/12/2026", "20/12/2026"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    ospite(c, QStringLiteral("Rossi"), QStringLiteral("23/12/2026"));
    ospite(c, QStringLiteral("Bianchi"), QStringLiteral("23/12/2026"));
    ospite(c, QStringLiteral("Verdi"), QStringLiteral("22/12/2026"));
    ASSERT_EQ(colonna(*c.GrigliaAnagrafiche, M::DataPartenza), (QStringList{"23/12/2026", "23/12/2026", "22/12/2026"}));
    const QString domanda = QStringLiteral(
        "Attenzione, l'ospite Rossi Anna soggiorna le notti dal 20/12 al 22/12 ma la camera 101 non è prenotata per quelle notti; "
        "l'ospite Bianchi Anna soggiorna le notti dal 20/12 al 22/12 ma la camera 101 non è prenotata per quelle notti; "
        "l'ospite Verdi Anna soggiorna le notti dal 20/12 al 21/12 ma la camera 101 non è prenotata per quelle notti. "
        "Registrare lo stesso?");

    vm::test::TestPictures::saveWithQuestion(f, domanda, false, QStringLiteral("prenotazione-ospiti-oltre-la-camera.png"));
    dialogs.expectMessage(domanda).answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_EQ(prenotazioni(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.hasUnsavedChanges());

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    dialogs.expectMessage(domanda).answer(Answer::No);
    vm::test::premiChiudi(f);
    settle();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(prenotazioni(), 0);

    // The room's stay mended to the guests' longest: no question, stored as shown.
    forms.unloadAll();
    settle();
    consegna({{"101", "19/12/2026", "23/12/2026"}});
    F_Prenotazione &g = attiva(apri());
    ospite(*g.Clienti, QStringLiteral("Gialli"), QStringLiteral("23/12/2026"));
    ospite(*g.Clienti, QStringLiteral("Viola"), QStringLiteral("22/12/2026"));
    QTest::mouseClick(g.Registra, Qt::LeftButton);
    ASSERT_TRUE(g.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroCamera, Dal, Al, Avere FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'")),
              QStringList{QStringLiteral("101|19/12/2026|23/12/2026|480")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, DataPartenza FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " ORDER BY IndiceRiga")),
              (QStringList{QStringLiteral("Gialli Anna|23/12/2026"), QStringLiteral("Viola Anna|22/12/2026")}));

    // Yes to the question stores the booking as shown.
    forms.unloadAll();
    settle();
    consegna({{"102", "19/12/2026", "20/12/2026"}});
    F_Prenotazione &h = attiva(apri());
    ospite(*h.Clienti, QStringLiteral("Neri"), QStringLiteral("21/12/2026"));
    dialogs.expectMessage(QStringLiteral("Attenzione, l'ospite Neri Anna soggiorna la notte del 20/12 ma la camera 102 non è prenotata"
                                         " per quella notte. Registrare lo stesso?"))
        .answer(Answer::Yes);
    QTest::mouseClick(h.Registra, Qt::LeftButton);
    ASSERT_TRUE(h.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, NroCameraCliente, DataArrivo, DataPartenza"
                                            " FROM TabellaAnagraficheAssociatePrenotazioni WHERE RagSociale = 'Neri Anna'")),
              QStringList{QStringLiteral("Neri Anna|102|19/12/2026|21/12/2026")});
}

} // namespace

} // namespace vm::bookings::test
