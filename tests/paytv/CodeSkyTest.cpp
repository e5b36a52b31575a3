/*
 * Tests the queues of pay-TV check-in and check-out notices, kept in an archive apart from the
 * bookings. A booking save or a direct call queues a room's check-in, while the automatic
 * check-out goes through the booking lines, queues the rooms whose stay has ended and marks those
 * lines. The tests compare the queues through coda() and the marks on the lines through flag(),
 * because a line may be marked only when its notice is waiting in the queue. Time matters: the
 * clock starts at 10:00 on 15/07/2025 and the check-out tests move it forward.
 */
#include "paytv/PayTvTestArchive.h"

#include "paytv/CodeSky.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RegistrazionePrenotazione.h"

namespace vm::paytv::test {

namespace {

using bookings::MappaAnagrafiche;
using bookings::RegistrazionePrenotazione;

class CodeSkyTest : public PayTvRulesTest
{
protected:
    // Gives "room|outcome" for each notice in order of queueing. A notice with no outcome yet
    // reads "101|".
    QStringList coda(const char *tabella) const
    {
        return archivio.righeSky(QStringLiteral("SELECT camera, esito FROM %1 ORDER BY Indice").arg(QString::fromLatin1(tabella)));
    }

    // An announced stay of a room: its line carries CheckInSky = 1 and CheckOutSky = 0.
    std::int32_t soggiorno(const QString &camera, const vm::DateTime &al, int checkIn = 1) const
    {
        // Each stay gets a booking number of its own from the counter, which is mutable because
        // this helper is const.
        const std::int32_t p = archivio.prenotazione(++m_numero, giorno(1, 7, 2025));
        const std::int32_t riga = archivio.rigaCamera(p, camera, giorno(10, 7, 2025), al);
        // Passing 0 for checkIn makes a stay whose arrival was never announced to the pay-TV.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CheckInSky = ?, CheckOutSky = 0 WHERE Indice = ?"),
                              {checkIn, riga});
        return riga;
    }

    // The order is pasted into the SQL as it stands, so it must be a column name. A flag never
    // written is null and reads as empty, as in "103||".
    QStringList flag(const char *ordine = "Indice") const
    {
        return archivio.righe(QStringLiteral("SELECT NroCamera, CheckInSky, CheckOutSky FROM TabellaMovimenti ORDER BY ")
                              + QString::fromLatin1(ordine));
    }

    // Follows later changes to archivio.stato: two tests point the path of the pay-TV archive
    // elsewhere after this object is built, and its next call uses the new path.
    CodeSky code{archivio.stato, errori};

private:
    mutable int m_numero = 0;
};

TEST_F(CodeSkyTest, TheBookingSaveQueuesTheCheckInOfAnArrivedGuestsPayTvRoom)
{
    // Three cases in one booking: 101 has pay-TV and no reported state, 102 has pay-TV and a
    // state, and 103 is not in the pay-TV list.
    archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QStringLiteral("101")}});
    archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QStringLiteral("102")}});
    archivio.rigaSky(QStringLiteral("TabellaStatoCamereSky"), {{"camera", QStringLiteral("102")}, {"Stato", QStringLiteral("Attiva")}});

    bookings::SchedaPrenotazione s;
    s.testata.numeroPrenotazione = QStringLiteral("5");
    s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
    for (const char *camera : {"101", "102", "103"})
        s.camere.inserisci(0, {QString(), QString::fromLatin1(camera), QStringLiteral("DBL"), QStringLiteral("15/07/2025"),
                               QStringLiteral("18/07/2025"), QStringLiteral("300"), QStringLiteral("10")});
    for (const char *camera : {"101", "102", "103"}) {
        s.anagrafiche.aggiungiVuota();
        // The empty guest just added is the last row, so its index is the count less one.
        const int g = s.anagrafiche.conteggio() - 1;
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::RagSociale, QStringLiteral("Ospite"));
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroCameraCliente, QString::fromLatin1(camera));
        // Marks the guest as arrived, which the check-in notice depends on.
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroArrivo, QStringLiteral("1"));
    }
    ASSERT_EQ(RegistrazionePrenotazione(archivio.stato, errori, code).registra(s, false).esito,
              RegistrazionePrenotazione::Esito::Registrata);
    // 102 is among the room states the service reports; 103 has no pay-TV.
    EXPECT_EQ(coda("TabellaCheckInSky"), QStringList{QStringLiteral("101|")});
    // Room 102 is marked as announced although nothing was queued for it, while 103 keeps its
    // flags unset. Ordering by room keeps the check independent of the order in which the lines
    // were stored.
    EXPECT_EQ(flag("NroCamera"), (QStringList{QStringLiteral("101|1|0"), QStringLiteral("102|1|0"), QStringLiteral("103||")}));

    // Saved again: the waiting notice is not doubled.
    ASSERT_EQ(RegistrazionePrenotazione(archivio.stato, errori, code).registra(s, false).esito,
              RegistrazionePrenotazione::Esito::NumeroUsato);
    // The second save is refused because number 5 is already used, so the repeated notice is tried
    // with a direct call.
    code.AccodaCheckInSky(QStringLiteral("101"));
    EXPECT_EQ(coda("TabellaCheckInSky"), QStringList{QStringLiteral("101|")});
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(CodeSkyTest, RoomsAreFoundAndQueuedOnceWithTheirApostrophes)
{
    // An apostrophe would end a quoted SQL text early. The shorter name tried below is the part
    // before it, and it must not be taken for this room.
    const QString camera = QStringLiteral("Suite dell'Ulivo");
    EXPECT_FALSE(code.CameraConSky(camera));
    // Adding a room twice succeeds both times but leaves one row, as the check on TabellaCamereSky
    // below shows.
    EXPECT_TRUE(code.AggiungiCameraSky(camera));
    EXPECT_TRUE(code.AggiungiCameraSky(camera));
    EXPECT_TRUE(code.CameraConSky(camera));
    EXPECT_FALSE(code.CameraConSky(QStringLiteral("Suite dell")));

    code.AccodaCheckInSky(camera);
    code.AccodaCheckInSky(camera);
    // A check-out does not look at the room states.
    archivio.rigaSky(QStringLiteral("TabellaStatoCamereSky"), {{"camera", camera}});
    EXPECT_TRUE(code.AccodaCheckOutSky(camera));
    EXPECT_TRUE(code.AccodaCheckOutSky(camera));
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera, NoteCamera FROM TabellaCamereSky")), QStringList{camera + u'|'});
    EXPECT_EQ(coda("TabellaCheckInSky"), QStringList{camera + u'|'});
    EXPECT_EQ(coda("TabellaCheckOutSky"), QStringList{camera + u'|'});
}

TEST_F(CodeSkyTest, EndedStaysAreCheckedOutOnceTheirCheckOutTimeHasPassed)
{
    soggiorno(QStringLiteral("1"), giorno(14, 7, 2025));       // left yesterday
    soggiorno(QStringLiteral("2"), giorno(15, 7, 2025));       // leaves today
    // Two lines of one room give a single notice, and yet both lines must end up marked.
    soggiorno(QStringLiteral("2"), giorno(15, 7, 2025));       // another line of the same room
    soggiorno(QStringLiteral("3"), giorno(14, 7, 2025), 0);    // never announced
    soggiorno(QStringLiteral("4"), giorno(16, 7, 2025));       // leaves tomorrow

    // At this hour only room 1 is due. Room 3 left on the same day but was never announced, so it
    // is passed over.
    code.CheckOutAutomaticoSky(); // 10:00
    EXPECT_EQ(coda("TabellaCheckOutSky"), QStringList{QStringLiteral("1|")});
    orologio.set(vm::DateTime::fromDateTime(2025, 7, 15, 12, 0)); // not yet: strictly after 12:00
    code.CheckOutAutomaticoSky();
    EXPECT_EQ(coda("TabellaCheckOutSky"), QStringList{QStringLiteral("1|")});
    // One second after noon is enough: room 2 is now due on its day of leaving.
    orologio.set(vm::DateTime::fromDateTime(2025, 7, 15, 12, 0, 1));
    code.CheckOutAutomaticoSky();
    EXPECT_EQ(coda("TabellaCheckOutSky"), (QStringList{QStringLiteral("1|"), QStringLiteral("2|")}));
    EXPECT_EQ(flag(), (QStringList{QStringLiteral("1|1|1"), QStringLiteral("2|1|1"), QStringLiteral("2|1|1"),
                                   QStringLiteral("3|0|0"), QStringLiteral("4|1|0")}));

    // A line checked out is never taken again, even once its notice has been sent.
    archivio.sky().execute(QStringLiteral("DELETE FROM TabellaCheckOutSky"));
    // Room 4, which left on the 16th, is now due. Rooms 1 and 2 stay out although their notices
    // are gone from the queue, so it is the mark on the line that holds them back.
    orologio.set(vm::DateTime::fromDateTime(2025, 7, 20, 9, 0));
    code.CheckOutAutomaticoSky();
    EXPECT_EQ(coda("TabellaCheckOutSky"), QStringList{QStringLiteral("4|")});
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(CodeSkyTest, AStayWhoseNoticeCouldNotBeQueuedIsTriedAgain)
{
    soggiorno(QStringLiteral("7"), giorno(14, 7, 2025));
    const QString sky = archivio.stato.programma.PercorsoArchivioSky;
    // The folder "manca" does not exist, so the pay-TV archive cannot be opened there.
    archivio.stato.programma.PercorsoArchivioSky = archivio.dir.filePath(QStringLiteral("manca/ArchivioSky.mdb"));
    code.CheckOutAutomaticoSky();
    // The line stays unmarked when its notice fails. Marking it first would lose the check-out,
    // since a marked line is not taken again.
    EXPECT_EQ(flag(), QStringList{QStringLiteral("7|1|0")});
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("Attenzione, i check out Sky non sono stati accodati.")));

    // The notice found waiting marks the line without a second one.
    archivio.stato.programma.PercorsoArchivioSky = sky;
    // The outcome text makes this notice recognisable: a second notice, or one written over it,
    // would show in the last check.
    archivio.rigaSky(QStringLiteral("TabellaCheckOutSky"), {{"camera", QStringLiteral("7")}, {"esito", QStringLiteral("in coda")}});
    code.CheckOutAutomaticoSky();
    EXPECT_EQ(flag(), QStringList{QStringLiteral("7|1|1")});
    EXPECT_EQ(coda("TabellaCheckOutSky"), QStringList{QStringLiteral("7|in coda")});
}

TEST_F(CodeSkyTest, EveryRoomOfThePlanIsAddedOnceAndKeepsItsNote)
{
    int x = 0;
    for (const char *numero : {"2", "10", "A1"})
        archivio.camera(QString::fromLatin1(numero), 1, ++x, 1);
    // A place in the plan without a room number must add no pay-TV room.
    archivio.riga(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", db::Value()}, {"NroPiano", 1}});
    // Room 99 is not in the plan. It must stay with its note, since the call adds rooms and
    // removes none.
    archivio.rigaSky(QStringLiteral("TabellaCamereSky"), {{"camera", QStringLiteral("99")}, {"NoteCamera", QStringLiteral("tolta")}});

    EXPECT_TRUE(code.InserisciTutteLeCamere());
    // Changed between the two runs, so that the second run would be caught if it wrote the row
    // again.
    archivio.sky().execute(QStringLiteral("UPDATE TabellaCamereSky SET NoteCamera = 'decoder nuovo' WHERE camera = '10'"));
    EXPECT_TRUE(code.InserisciTutteLeCamere());
    // Ordered by Indice, which gives the order of adding: 99 was there first, then the rooms of
    // the plan. Sorted as text, 10 would come before 2.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT camera, NoteCamera FROM TabellaCamereSky ORDER BY Indice")),
              (QStringList{QStringLiteral("99|tolta"), QStringLiteral("2|"), QStringLiteral("10|decoder nuovo"),
                           QStringLiteral("A1|")}));

    // With the archive out of reach the call returns false and gives one warning, the first of
    // this test.
    archivio.stato.programma.PercorsoArchivioSky = archivio.dir.filePath(QStringLiteral("manca/ArchivioSky.mdb"));
    EXPECT_FALSE(code.InserisciTutteLeCamere());
    EXPECT_EQ(avvisi.testi.size(), 1);
}

} // namespace

} // namespace vm::paytv::test
