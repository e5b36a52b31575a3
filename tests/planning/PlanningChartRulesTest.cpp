/*
 * Checks the rules behind the room chart without opening a window: the calendar's columns and
 * colours, the order of the rooms, the bars of the stays, the half-day lookups, the selection and
 * the bands of the print. The calendar, selection and print tests work on plain values. The others
 * write bookings into an archive and read them back through the static functions of
 * PlanningCamere, PlanningOccupazione and PlanningRicerche. Dates and colours are linked by simple
 * arithmetic: a day takes two columns from column 2 on, and a bar's colour depends on how many
 * open lines come before it.
 */
#include "planning/PlanningCalendario.h"
#include "planning/PlanningCamere.h"
#include "planning/PlanningOccupazione.h"
#include "planning/PlanningRicerche.h"
#include "planning/PlanningSelezione.h"

#include "db/CountIndex.h"

#include "planning/PlanningChartTestArchive.h"

#include <gtest/gtest.h>

namespace vm::planning::test {

namespace {

// Keeps the order of the rooms, so that one comparison checks both which rooms came back and how
// they are sorted.
QStringList numeri(const std::vector<PlanningCamere::Camera> &camere)
{
    QStringList out;
    for (const auto &c : camere)
        out << c.nroCamera;
    return out;
}

} // namespace

TEST(PlanningChartCalendar, WeeklyPatternFromAMondayAndFromASunday)
{
    // The end date gets no column: from 10 June to 9 August there are 60 days, and 2 + 2 * 60 =
    // 122 columns.
    const PlanningCalendario lunedi(giorno(10, 6, 2024), giorno(9, 8, 2024)); // a Monday
    EXPECT_EQ(lunedi.numeroGiorni(), 60);
    EXPECT_EQ(lunedi.colonne(), 122);
    // Columns 2 to 11 are the first Monday to Friday. They are all white, although from the second
    // week Tuesdays (18-19) and Thursdays (22-23) have a colour of their own.
    for (int c = 2; c <= 11; ++c)
        EXPECT_EQ(lunedi.coloreSettimana(c), PlanningCalendario::Bianco) << c;
    // A column's day is (c - 2) / 2 days after the start. Columns 12-13 are day 5, a Saturday;
    // 14-15 are the Sunday; 16 is the next Monday; and 26 is the Saturday after.
    const std::pair<int, int> attesi[] = {{12, 16699341}, {13, 16699341}, {14, 16691115}, {15, 16691115}, {16, 16777215},
                                          {18, 15658734}, {19, 15658734}, {22, 15658734}, {23, 15658734}, {26, 16699341}};
    for (const auto &[c, colore] : attesi)
        EXPECT_EQ(lunedi.coloreSettimana(c), colore) << c;

    const PlanningCalendario domenica(giorno(9, 6, 2024), giorno(1, 7, 2024));
    // Starting on a Sunday, the first Tuesday (columns 6-7) is already coloured, unlike the first
    // week of a period that starts on a Monday.
    const std::pair<int, int> daDomenica[] = {{2, 16691115}, {3, 16691115}, {4, 16777215}, {6, 15658734}, {7, 15658734},
                                              {10, 15658734}, {11, 15658734}, {14, 16699341}, {15, 16699341}, {16, 16691115}};
    for (const auto &[c, colore] : daDomenica)
        EXPECT_EQ(domenica.coloreSettimana(c), colore) << c;
}

TEST(PlanningChartCalendar, HeadingsSpellTheMonthOverItsFirstDays)
{
    const PlanningCalendario cal(giorno(15, 3, 2024), giorno(14, 5, 2024));
    // 15 March is columns 2-3; 1 April is day 17 of the period, columns 36-37.
    for (int c = 2; c < 36; ++c) {
        // The letter shown goes by the day of the month, not by the day of the period. The 15th is
        // past the end of the name, so the rest of March stays without a heading.
        EXPECT_EQ(cal.testoMese(c), QString()) << c;
        EXPECT_EQ(cal.coloreIntestazione(c), 8421504) << c;
    }
    const QString aprile = QStringLiteral("Aprile");
    for (int i = 0; i < 6; ++i) {
        // Each day shows one letter in its left column and leaves the right one empty: "A" is in
        // 36 for 1 April, "p" in 38 for the 2nd, and the last "e" in 46 for the 6th.
        EXPECT_EQ(cal.testoMese(36 + 2 * i), aprile.mid(i, 1));
        EXPECT_EQ(cal.testoMese(37 + 2 * i), QString());
    }
    EXPECT_EQ(cal.testoMese(48), QString()); // 7 April: the name is spelled
    // April's heading differs in colour from March's, which marks the change of month.
    EXPECT_EQ(cal.coloreIntestazione(36), 12632256);
    // The two digits of the day are split over its two columns, so days below 10 need the leading
    // zero.
    EXPECT_EQ(cal.testoGiorno(2) + cal.testoGiorno(3), QStringLiteral("15"));
    EXPECT_EQ(cal.testoGiorno(36) + cal.testoGiorno(37), QStringLiteral("01"));
    // The right-hand column of a day gives the same date as the left one.
    EXPECT_EQ(cal.giornoColonna(37), giorno(1, 4, 2024));
}

TEST(PlanningChartCalendar, AnEndBeforeOrOnTheStartHasNoDayColumns)
{
    // Only the two columns before the days remain; an end before the start must not give a
    // negative number of columns.
    EXPECT_EQ(PlanningCalendario(giorno(10, 6, 2024), giorno(10, 6, 2024)).colonne(), 2);
    EXPECT_EQ(PlanningCalendario(giorno(10, 6, 2024), giorno(1, 6, 2024)).colonne(), 2);
}

class PlanningChartRulesTest : public ::testing::Test
{
protected:
    ArchivioPlanning archivio;
    // Taken from archivio, which therefore has to be declared first.
    db::Database db = archivio.db();
};

TEST_F(PlanningChartRulesTest, RoomsByFloorThenByTheNumbersValue)
{
    archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
    archivio.camera(QStringLiteral("10"), 1, 1, 1, QStringLiteral("DBL"), QStringLiteral("AZ1"));
    // Type XXX has no row of its own. The room must still be listed, with colour 0.
    archivio.camera(QStringLiteral("9"), 1, 2, 1, QStringLiteral("XXX"), QStringLiteral("AZ2"));
    archivio.camera(QStringLiteral("1A"), 0, 1, 1, QStringLiteral("DBL"), QStringLiteral("AZ1"));
    // A room without a number is stored but never expected in the lists below.
    archivio.camera(QString(), 0, 2, 1);
    const auto tutte = PlanningCamere::elenco(db, {});
    // Floor 0 comes first, then 9 before 10 on floor 1; sorted as text, "10" would come before
    // "9".
    EXPECT_EQ(numeri(tutte), (QStringList{"1A", "9", "10"}));
    EXPECT_EQ(tutte[0].colore, 0x00C0FF);
    EXPECT_EQ(tutte[1].colore, 0); // a type without a row: black
    EXPECT_EQ(numeri(PlanningCamere::elenco(db, {1, QString()})), (QStringList{"9", "10"}));
    EXPECT_EQ(numeri(PlanningCamere::elenco(db, {std::nullopt, QStringLiteral("AZ1")})), (QStringList{"1A", "10"}));
    EXPECT_TRUE(PlanningCamere::elenco(db, {5, QString()}).empty());
    // The search goes from the given floor in one direction, up when the flag is true, and gives
    // no value when no floor is left.
    EXPECT_EQ(PlanningCamere::pianoVicino(db, 0, true, QString()), 1);
    EXPECT_EQ(PlanningCamere::pianoVicino(db, 1, true, QString()), std::nullopt);
    // Room 1A on floor 0 is AZ1, so with the AZ2 filter there is no floor below 1.
    EXPECT_EQ(PlanningCamere::pianoVicino(db, 1, false, QStringLiteral("AZ2")), std::nullopt);
}

TEST_F(PlanningChartRulesTest, LeadingNumberOfARoom)
{
    // Reading stops at the first character that cannot belong to a number: "3.5b" gives 3.5.
    // Leading blanks are skipped, and a text that starts with a letter, or is empty, gives 0 and
    // not an error.
    const std::pair<const char *, double> casi[] = {{"1A", 1}, {"A1", 0}, {" 12", 12}, {"", 0}, {"3.5b", 3.5}, {"-2", -2}};
    for (const auto &[testo, valore] : casi)
        EXPECT_EQ(PlanningCamere::valoreIniziale(QString::fromLatin1(testo)), valore) << testo;
}

TEST_F(PlanningChartRulesTest, BarColoursCountEveryOpenLineInRoomThenArrivalOrder)
{
    // Room 10 has two old stays, which count though far from the period; room 12 has three.
    const std::int32_t uno = archivio.soggiorno(1, {"10"}, giorno(1, 1, 2020), giorno(3, 1, 2020));
    archivio.soggiorno(2, {"10"}, giorno(5, 1, 2020), giorno(7, 1, 2020));
    const std::int32_t tre = archivio.soggiorno(3, {"12"}, giorno(1, 1, 2021), giorno(2, 1, 2021));
    const std::int32_t lascia = archivio.soggiorno(4, {"12"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    const std::int32_t arriva = archivio.soggiorno(5, {"12"}, giorno(13, 6, 2024), giorno(15, 6, 2024));
    archivio.soggiorno(6, {"12"}, giorno(11, 6, 2024), giorno(12, 6, 2024), 1); // closed: not counted
    archivio.soggiorno(7, {"14"}, giorno(1, 6, 2024), giorno(9, 6, 2024));      // ends before the first day
    // In order: 10, 10, 12 (2021), 12 (lascia), 12 (arriva), 14: positions 0..5, from the counts
    // that the archive keeps.
    ASSERT_TRUE(db::CountIndex::exists(db, QStringLiteral("TabellaMovimenti"), QStringLiteral("ApertaCamera_ci")));
    // Only two stays fall in the period, but their positions are counted over all six open lines.
    // An even position gives 255 and an odd one 174, so neighbouring bars of a room alternate.
    const auto barre = PlanningOccupazione::barre(db, giorno(10, 6, 2024), giorno(9, 8, 2024), {"10", "12", "14"});
    ASSERT_EQ(barre.size(), 2u);
    EXPECT_EQ(barre[0].prenotazione, lascia);
    EXPECT_EQ(barre[0].colore, 174); // position 3
    EXPECT_EQ(barre[1].prenotazione, arriva);
    // Position 4, even.
    EXPECT_EQ(barre[1].colore, 255);
    // A period that starts later reads only the second stay, in the same colour.
    const auto dopo = PlanningOccupazione::barre(db, giorno(14, 6, 2024), giorno(20, 6, 2024), {"12"});
    ASSERT_EQ(dopo.size(), 1u);
    // Still position 4: "lascia" is no longer drawn, but it goes on counting, so the bar keeps its
    // colour when the user moves the period.
    EXPECT_EQ(dopo[0].colore, 255);
    // A stay that leaves on the first day shows its last morning.
    const auto partenza = PlanningOccupazione::barre(db, giorno(9, 6, 2024), giorno(20, 6, 2024), {"14"});
    ASSERT_EQ(partenza.size(), 1u);
    EXPECT_EQ(partenza[0].colore, 174); // position 5

    // A day stored as text (written by another program) is read as a date: the same colours.
    ASSERT_EQ(db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Dal = '01/01/2020' WHERE IndicePrenotazioneAssociata = ?"), {uno}), 1);
    // The text holds the same date as before, so the order and both colours must not change.
    const auto conTesto = PlanningOccupazione::barre(db, giorno(10, 6, 2024), giorno(9, 8, 2024), {"10", "12", "14"});
    ASSERT_EQ(conTesto.size(), 2u);
    EXPECT_EQ(conTesto[0].colore, 174);
    EXPECT_EQ(conTesto[1].colore, 255);
    // Room 12's old stay, as text, now after the period: "lascia" is the room's first line.
    ASSERT_EQ(db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Dal = '01/01/2030' WHERE IndicePrenotazioneAssociata = ?"), {tre}), 1);
    // The line moved to 2030 now sorts after "lascia", which drops from position 3 to 2 and so
    // changes from 174 to 255.
    EXPECT_EQ(PlanningOccupazione::barre(db, giorno(10, 6, 2024), giorno(9, 8, 2024), {"10", "12", "14"})[0].colore, 255);
}

TEST_F(PlanningChartRulesTest, BarColoursFollowTheLinesWrittenSinceTheLastRead)
{
    // The counts of the lines before the period are kept between reads: every write, here or at
    // another workstation, must show in the colours of the next one.
    const std::int32_t barra = archivio.soggiorno(1, {"12"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    // The reader is a parameter so that the same question can be put through either connection.
    // With no bar it returns 0, so a failed check does not go on to index an empty list.
    const auto colore = [&](const db::Database &lettore) {
        const auto barre = PlanningOccupazione::barre(lettore, giorno(10, 6, 2024), giorno(20, 6, 2024), {"12"});
        EXPECT_EQ(barre.size(), 1u);
        return barre.empty() ? 0 : barre[0].colore;
    };
    EXPECT_EQ(colore(db), 255);
    // Asked twice with no write in between: the answer from the kept counts must equal the first
    // one.
    EXPECT_EQ(colore(db), 255);
    const std::int32_t vecchia = archivio.soggiorno(2, {"10"}, giorno(1, 1, 2020), giorno(3, 1, 2020));
    // The position goes from 0 to 1. Only room 12 is asked for, yet the line of room 10 counts as
    // well.
    EXPECT_EQ(colore(db), 174); // one more line before it, in an earlier room
    archivio.soggiorno(3, {"12"}, giorno(1, 1, 2021), giorno(2, 1, 2021));
    EXPECT_EQ(colore(db), 255); // and one more in its own room, long before the period

    // Another workstation closes the old booking of room 10.
    const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    // Position 2, seen in the same way from the second connection.
    EXPECT_EQ(colore(altra), 255);
    EXPECT_EQ(altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 WHERE IndicePrenotazioneAssociata = ?"),
                            {vecchia}),
              1);
    // The closed line no longer counts, so the position is back to 1. The write came through the
    // other connection, and this one must notice it.
    EXPECT_EQ(colore(db), 174);
    // Read inside a transaction, a line not yet committed counts, and is not kept once taken back.
    {
        // Never committed, so the end of the block takes the new line back.
        db::Transaction tx(db);
        archivio.soggiorno(4, {"10"}, giorno(1, 1, 2019), giorno(3, 1, 2019));
        // Inside the transaction the added line of room 10 brings the position to 2.
        EXPECT_EQ(colore(db), 255);
    }
    // Back to position 1: a count kept from inside the transaction would still give 255 here.
    EXPECT_EQ(colore(db), 174);
    EXPECT_EQ(colore(altra), 174);
    EXPECT_EQ(PlanningOccupazione::barre(db, giorno(10, 6, 2024), giorno(20, 6, 2024), {"12"})[0].prenotazione, barra);
}

TEST_F(PlanningChartRulesTest, ArrivedGuestsMarkTheirOwnRoomOnly)
{
    const std::int32_t p = archivio.soggiorno(1, {"12", "14"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    archivio.ospiteArrivato(p, QStringLiteral("14"), QStringLiteral("Rossi"));
    // The last argument, 0, makes this guest one who has not arrived.
    archivio.ospiteArrivato(p, QStringLiteral("12"), QStringLiteral("Bianchi"), 0);
    const auto barre = PlanningOccupazione::barre(db, giorno(10, 6, 2024), giorno(20, 6, 2024), {"12", "14"});
    ASSERT_EQ(barre.size(), 2u);
    // Both rooms belong to the same booking, so the mark has to come from the guest's room and not
    // from the booking alone.
    EXPECT_FALSE(barre[0].arrivati);
    EXPECT_TRUE(barre[1].arrivati);
    // The lookup for a single room must agree with the marks on the bars.
    EXPECT_FALSE(PlanningRicerche::PersoneArrivate(db, p, QStringLiteral("12")));
    EXPECT_TRUE(PlanningRicerche::PersoneArrivate(db, p, QStringLiteral("14")));

    // A view of a few of the hotel's rooms: a guest's room matches as the archive compares
    // texts, and the rooms not shown, arrived or not, stay out.
    for (const char *nro : {"12", "14", "16", "18", "20", "a1"})
        archivio.camera(QString::fromLatin1(nro), 1, 1, 1);
    const std::int32_t altra = archivio.soggiorno(2, {"a1", "16"}, giorno(12, 6, 2024), giorno(14, 6, 2024));
    // Written with a capital and a trailing blank, while the stay has "a1": the two must still
    // match.
    archivio.ospiteArrivato(altra, QStringLiteral("A1 "), QStringLiteral("Verdi"));
    archivio.ospiteArrivato(altra, QStringLiteral("16"), QStringLiteral("Neri"));
    const auto poche = PlanningOccupazione::barre(db, giorno(10, 6, 2024), giorno(20, 6, 2024), {"14", "A1"});
    // Rooms 12 and 16 also have stays in the period, and 16 an arrived guest, but they were not
    // asked for.
    ASSERT_EQ(poche.size(), 2u);
    EXPECT_EQ(poche[0].nroCamera, QStringLiteral("14"));
    EXPECT_TRUE(poche[0].arrivati);
    // The bar carries the number as the stay has it, not as the caller spelled it.
    EXPECT_EQ(poche[1].nroCamera, QStringLiteral("a1"));
    EXPECT_TRUE(poche[1].arrivati);
}

TEST_F(PlanningChartRulesTest, HalfDayLookupOnAChangeOverDay)
{
    // Two stays meet on 10 June: the morning belongs to the one that leaves, the afternoon to the
    // one that arrives.
    const std::int32_t lascia = archivio.soggiorno(1, {"12"}, giorno(7, 6, 2024), giorno(10, 6, 2024));
    const std::int32_t arriva = archivio.soggiorno(2, {"12"}, giorno(10, 6, 2024), giorno(12, 6, 2024));
    // This closed stay covers 10 June, so a lookup that ignored the closed flag would find it. The
    // room's name also puts an apostrophe into the search.
    archivio.soggiorno(3, {"O'Hara"}, giorno(1, 6, 2024), giorno(20, 6, 2024), 1);
    const std::int32_t apice = archivio.soggiorno(4, {"O'Hara"}, giorno(21, 6, 2024), giorno(22, 6, 2024));
    using M = PlanningRicerche::Meta;
    EXPECT_EQ(PlanningRicerche::TrovaIndicePrenotazione(db, QStringLiteral("12"), giorno(10, 6, 2024), M::Mattina), lascia);
    EXPECT_EQ(PlanningRicerche::TrovaIndicePrenotazione(db, QStringLiteral("12"), giorno(10, 6, 2024), M::Pomeriggio), arriva);
    // The guest arrives in the afternoon of the 7th, so that morning is free; in the same way the
    // afternoon of the 12th, the day of departure, gives 0.
    EXPECT_EQ(PlanningRicerche::TrovaIndicePrenotazione(db, QStringLiteral("12"), giorno(7, 6, 2024), M::Mattina), 0);
    EXPECT_EQ(PlanningRicerche::TrovaIndicePrenotazione(db, QStringLiteral("12"), giorno(12, 6, 2024), M::Pomeriggio), 0);
    EXPECT_EQ(PlanningRicerche::TrovaIndicePrenotazione(db, QStringLiteral("O'Hara"), giorno(10, 6, 2024), M::Pomeriggio), 0); // closed
    EXPECT_EQ(PlanningRicerche::TrovaIndicePrenotazione(db, QStringLiteral("O'Hara"), giorno(21, 6, 2024), M::Pomeriggio), apice);
    // An unknown booking gives an empty list here and no value on the next line, so callers must
    // check before reading the data.
    EXPECT_EQ(PlanningRicerche::CaricaAltreCamereAssociate(db, 999), QStringList());
    EXPECT_FALSE(PlanningRicerche::CaricaDatiPrenotazione(db, 999).has_value());
    const auto dati = PlanningRicerche::CaricaDatiPrenotazione(db, arriva);
    ASSERT_TRUE(dati.has_value());
    EXPECT_EQ(dati->numero, QStringLiteral("2"));
    // This is not the day of arrival, which for this booking is 10/06/2024.
    EXPECT_EQ(dati->data, QStringLiteral("01/01/2024"));
}

TEST(PlanningChartSelection, OverlapRuleAndHandOver)
{
    PlanningSelezione s;
    s.aggiungi({QStringLiteral("12"), QStringLiteral("10/06/2024"), QStringLiteral("12/06/2024")});
    EXPECT_TRUE(s.CameraGiaSelezionata(QStringLiteral("12"), giorno(11, 6, 2024), giorno(13, 6, 2024)));
    // A stay may begin on the day the selected one ends: 12 June is shared without counting as an
    // overlap.
    EXPECT_FALSE(s.CameraGiaSelezionata(QStringLiteral("12"), giorno(12, 6, 2024), giorno(14, 6, 2024)));
    EXPECT_FALSE(s.CameraGiaSelezionata(QStringLiteral("14"), giorno(10, 6, 2024), giorno(12, 6, 2024)));
    PlanningSelezione::Elenco elenco;
    // A leftover from an earlier selection. The hand-over must empty the places it does not fill,
    // or the old room would be taken as selected.
    elenco[2] = {QStringLiteral("old"), QStringLiteral("x"), QStringLiteral("y")};
    s.consegna(elenco);
    // The selected rooms are handed over from place 1, not 0.
    EXPECT_EQ(elenco[1][0], QStringLiteral("12"));
    EXPECT_EQ(elenco[1][2], QStringLiteral("12/06/2024"));
    EXPECT_TRUE(elenco[2][0].isEmpty());
}

TEST(PlanningChartPrint, BandsOf55Rooms)
{
    struct Caso {
        int righe;
        std::vector<std::pair<int, int>> bande;
    };
    // A single row gives no band. Up to 57 rows fit in the first band, and what is left starts at
    // row 57: 62 rows give 57 + 5, and 112 give 57 + 55.
    const Caso casi[] = {{1, {}},
                         {42, {{0, 42}}},
                         {55, {{0, 55}}},
                         {57, {{0, 57}}},
                         {62, {{0, 57}, {57, 5}}},
                         {112, {{0, 57}, {57, 55}}}};
    for (const Caso &caso : casi) {
        std::vector<std::pair<int, int>> bande;
        for (const PlanningBanda &b : PlanningBande(caso.righe))
            bande.emplace_back(b.primaRiga, b.righe);
        EXPECT_EQ(bande, caso.bande) << caso.righe;
    }
}

} // namespace vm::planning::test
