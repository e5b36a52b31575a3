/*
 * Checks that the presence chart notices what another connection writes to the same archive file,
 * and that it does so without needless work. Each test opens the chart, writes through a second
 * connection, refreshes and looks at the colour of one bar, which depends on the open room lines
 * that come before it. The first test looks at the colours alone; the other two also count the SQL
 * reads of the stored counts, so the counter has to exist before the connections it watches are
 * opened. The cases of a table run in order on the same data, each starting from what the previous
 * one left.
 */
#include "planning/forms/PlanningChartFormTest.h"

#include "support/IstruzioniContate.h"

#include <cstring>

namespace vm::planning::test {

namespace {

// How many times the connections opened while it lives read the counts of the open room lines
// that the archive keeps (the count index's table), and how many of those reads were of every
// room's counts (not through the index by room).
class LettureConteggi
{
public:
    // The callback captures nothing and keeps its figures in static members, which the constructor
    // sets back to zero for each test. Two of these objects alive together would share the same
    // figures.
    LettureConteggi()
        : m_viste([](const char *sql) {
              // The statement must begin with SELECT: the writes that keep the count table up to
              // date name it too and must not pass for reads.
              if (std::strncmp(sql, "SELECT", 6) == 0 && std::strstr(sql, "FROM \"_vm_ci_")) {
                  ++s_letture;
                  // A read that does not name the index by room is taken as one over all the
                  // rooms, and adds to both figures.
                  if (!std::strstr(sql, "INDEXED BY \"_vm_cx_"))
                      ++s_intere;
              }
          })
    {
        s_letture = 0;
        s_intere = 0;
    }

    static int letture() { return s_letture; }
    static int intere() { return s_intere; }

private:
    vm::test::IstruzioniViste m_viste;
    static inline int s_letture = 0;
    static inline int s_intere = 0;
};

// Keeps one bar in view, room 14 from 11 to 14 June 2024. With no open room line before it the bar
// has colour 255, with one it has 174, and with two 255 again, so a single line missed or counted
// twice changes the colour.
class PlanningChartAltraPostazione : public PlanningChartFormTest
{
protected:
    // Room 14's bar in the period: its colour follows every open room line before it.
    void SetUp() override
    {
        PlanningChartFormTest::SetUp();
        archivio.soggiorno(1, {"14"}, giorno(11, 6, 2024), giorno(14, 6, 2024));
    }

    // Each call presses the refresh button before reading the cell, so calling it twice means two
    // refreshes.
    int coloreBarra(F_GraficoPresenze &f) const
    {
        f.Aggiorna->click();
        return f.Griglia->cellBackColor(riga(f, QStringLiteral("14")), 5);
    }

    // Another workstation, on a connection of its own.
    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }
    // A booking taken long ago, written there.
    static std::int32_t prenotazioneLontana(const db::Database &postazione)
    {
        // Writes the booking's heading alone and returns its key. The room lines are added by the
        // tests, so the colour is unchanged until then.
        return bookings::test::ArchivioPrenotazioni::riga(postazione, QStringLiteral("TabellaPrenotazioni"),
                                                          {{"NumeroPrenotazione", 2}, {"DataPrenotazione", giorno(1, 1, 2020)}});
    }
};

TEST_F(PlanningChartAltraPostazione, AnotherWorkstationsWriteToTheOpenRoomLinesShowsOnTheNextRefresh)
{
    // The archive held open, as the program holds it from its start: what the chart keeps lives
    // with its connection.
    const db::Database programma = archivio.db();
    F_GraficoPresenze &f = apri();
    // The starting point, with no line before the bar. It also makes the chart do its first count,
    // so that the cases below test a refresh and not a first load.
    ASSERT_EQ(coloreBarra(f), 255);
    const db::Database postazione = altra();
    const std::int32_t vecchia = prenotazioneLontana(postazione);
    struct Caso {
        const char *cosa;
        const char *sql;
        int colore;
    };
    // The dates are day numbers: 43831 to 43833 lie before the charted period, 46000 to 46002
    // after it. The line counts only while it is open and comes before the bar, either in an
    // earlier room such as 12 or in room 14 itself with an earlier arrival. Room 15 comes after,
    // so moving the line there brings back 255.
    const Caso casi[] = {
        {"a stay long ago in an earlier room", "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al,"
                                               " PrenotazioneChiusa) VALUES (?, 'PrenotazioneCamera', '12', 43831, 43833, 0)",
         174},
        {"its booking closed", "UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 WHERE IndicePrenotazioneAssociata = ?", 255},
        {"opened again", "UPDATE TabellaMovimenti SET PrenotazioneChiusa = 0 WHERE IndicePrenotazioneAssociata = ?", 174},
        {"moved to a later room", "UPDATE TabellaMovimenti SET NroCamera = '15' WHERE IndicePrenotazioneAssociata = ?", 255},
        {"back in its room, arriving after the period", "UPDATE TabellaMovimenti SET NroCamera = '14', Dal = 46000, Al = 46002"
                                                        " WHERE IndicePrenotazioneAssociata = ?",
         255},
        {"arriving before it again", "UPDATE TabellaMovimenti SET Dal = 43831, Al = 43833 WHERE IndicePrenotazioneAssociata = ?", 174},
        {"deleted", "DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?", 255},
    };
    for (const Caso &c : casi) {
        // Exactly one row must change. A statement that matched nothing would leave the colour as
        // it was, and a case that expects the same colour would pass without testing anything.
        ASSERT_EQ(postazione.execute(QString::fromLatin1(c.sql), {vecchia}), 1) << c.cosa;
        EXPECT_EQ(coloreBarra(f), c.colore) << c.cosa;
        // The second refresh finds nothing new written. It must give the same colour, which would
        // differ if the change were added to the kept counts once more.
        EXPECT_EQ(coloreBarra(f), c.colore) << c.cosa << ", refreshed again";
    }
}

TEST_F(PlanningChartAltraPostazione, AWriteElsewhereThatChangesNoOpenRoomLineLeavesTheCountsUnread)
{
    const LettureConteggi tracciate; // for the connections opened from now on: the chart's and the other workstation's
    // The archive held open, as the program holds it from its start: what the chart keeps lives
    // with its connection.
    const db::Database programma = archivio.db();
    F_GraficoPresenze &f = apri();
    ASSERT_EQ(coloreBarra(f), 255);
    // The figure after the first drawing, against which the later reads are measured.
    const int primaLettura = LettureConteggi::letture();
    ASSERT_GE(primaLettura, 1) << "the chart counts the lines before its period";
    const db::Database postazione = altra();
    // Room 15 comes after room 14, so the bar keeps its colour, yet an open room line was written
    // and the counts have to be read again.
    const std::int32_t prenotazione = archivio.soggiorno(2, {"15"}, giorno(20, 6, 2024), giorno(22, 6, 2024));
    // The comma operator works from left to right: the chart is refreshed first, and the number of
    // reads is taken after it.
    const int dopoLaRiga = (coloreBarra(f), LettureConteggi::letture());
    EXPECT_EQ(dopoLaRiga, primaLettura + 1) << "a room line written: counted again";

    struct Caso {
        const char *cosa;
        const char *sql;
    };
    // None of these changes the room, dates or open state of a room line, even where the table
    // written is the one that holds the room lines. The order matters: the second and the last
    // case work on the extra that the first one adds.
    const Caso casi[] = {
        {"an extra charged to the booking", "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Descrizione, Qta, Avere)"
                                            " VALUES (?, 'Accessori', 'Minibar', 1, 5)"},
        {"the extra's quantity", "UPDATE TabellaMovimenti SET Qta = 2 WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori'"},
        {"a room line's price", "UPDATE TabellaMovimenti SET Avere = 80 WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'PrenotazioneCamera'"},
        {"the booking's note", "UPDATE TabellaPrenotazioni SET NotePrenotazione = 'cena' WHERE Indice = ?"},
        {"a guest of the booking", "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale)"
                                   " VALUES (?, 'Rossi')"},
        {"the extra taken back", "DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori'"},
    };
    for (const Caso &c : casi) {
        ASSERT_EQ(postazione.execute(QString::fromLatin1(c.sql), {prenotazione}), 1) << c.cosa;
        EXPECT_EQ(coloreBarra(f), 255) << c.cosa;
        // Compared with the figure taken before the loop and not with the previous case, so a read
        // in any of the refreshes makes the test fail.
        EXPECT_EQ(LettureConteggi::letture(), dopoLaRiga) << c.cosa << ": the counts were read again";
    }
}

TEST_F(PlanningChartAltraPostazione, ACountedWriteElsewhereLongBeforeThePeriodCountsAgainTheRoomsWrittenAlone)
{
    const LettureConteggi tracciate; // for the connections opened from now on: the chart's and the other workstation's
    const db::Database programma = archivio.db();
    // Room 12 has had a stay, long closed: the counts know the room, and count no line of it.
    const std::int32_t chiusa = archivio.soggiorno(3, {"12"}, giorno(1, 3, 2021), giorno(4, 3, 2021));
    // Closed before the chart opens, so the first count already finds room 12 without an open
    // line.
    programma.execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 WHERE IndicePrenotazioneAssociata = ?"), {chiusa});
    F_GraficoPresenze &f = apri();
    ASSERT_EQ(coloreBarra(f), 255);
    // The first drawing may read the counts of all the rooms. From here on this figure must stand
    // still.
    const int intere = LettureConteggi::intere();
    ASSERT_GE(intere, 1) << "the chart counts the lines before its period";
    const db::Database postazione = altra();
    const std::int32_t vecchia = prenotazioneLontana(postazione);
    struct Caso {
        const char *cosa;
        const char *sql;
        std::int32_t prenotazione;
        int colore;
    };
    // Followed through: no line gives 255; the stay in room 12 gives 174; closed 255; reopened
    // 174; moved to room 14 it still comes before the bar, so 174; the second booking reopened
    // makes two lines, 255; with the first deleted one is left, 174.
    const Caso casi[] = {
        {"a stay four years before the period in an earlier room", "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo,"
                                                                 " NroCamera, Dal, Al, PrenotazioneChiusa) VALUES (?, 'PrenotazioneCamera',"
                                                                 " '12', 43831, 43833, 0)",
         vecchia, 174},
        {"its booking closed", "UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 WHERE IndicePrenotazioneAssociata = ?", vecchia, 255},
        {"opened again", "UPDATE TabellaMovimenti SET PrenotazioneChiusa = 0 WHERE IndicePrenotazioneAssociata = ?", vecchia, 174},
        {"moved to the bar's own room, as long before", "UPDATE TabellaMovimenti SET NroCamera = '14' WHERE IndicePrenotazioneAssociata = ?",
         vecchia, 174},
        {"the closed stay of room 12 opened again", "UPDATE TabellaMovimenti SET PrenotazioneChiusa = 0 WHERE IndicePrenotazioneAssociata = ?",
         chiusa, 255},
        {"the stay long ago deleted", "DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?", vecchia, 174},
    };
    for (const Caso &c : casi) {
        ASSERT_EQ(postazione.execute(QString::fromLatin1(c.sql), {c.prenotazione}), 1) << c.cosa;
        // Taken after the write and just before the refresh, so the difference belongs to that
        // refresh alone. This matters for the move to room 14, where the colour does not change
        // and only the reads show that the chart noticed.
        const int lette = LettureConteggi::letture();
        EXPECT_EQ(coloreBarra(f), c.colore) << c.cosa;
        EXPECT_GT(LettureConteggi::letture(), lette) << c.cosa << ": the rooms written were counted again";
        EXPECT_EQ(coloreBarra(f), c.colore) << c.cosa << ", refreshed again";
        // The refreshes must have read the counts through the index by room: the figure is still
        // the one from before the loop, after both refreshes of the case.
        EXPECT_EQ(LettureConteggi::intere(), intere) << c.cosa << ": every room's counts were read again";
    }
}

} // namespace

} // namespace vm::planning::test
