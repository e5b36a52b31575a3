/*
 * Checks the printed room situation on three levels: the text helpers called directly, the rows
 * built from a seeded archive, and the print stored in a work table. The first two tests touch no
 * archive, so a wrong column or count shows there on its own. The archive tests seed rooms, a
 * booking with its room lines and guests, then compare the complete list of lines for a range of
 * days, order and bold included. What a day prints depends on where it falls in a room line: the
 * first day opens it, the last closes it and already frees the room.
 */
#include "authorities/SituazioneCamere.h"

#include "IstatTestArchive.h"

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

using OspiteSituazione = SituazioneCamere::Ospite;

TEST(SituazioneCamere, TheLinesAreWrittenInFixedColumns)
{
    // The heading is 36 dashes, 26 characters of text and date, and 36 dashes again: 98 in all,
    // the length the print test reads back from its first row.
    const QString trattini(36, u'-');
    EXPECT_EQ(SituazioneCamere::intestazioneGiorno(giorno(10, 8, 2025)), trattini + QStringLiteral("SITUAZIONE DEL: 10/08/2025") + trattini);

    // The room is padded to 8 characters, so "101" gets five spaces before the bracket. A longer
    // room is not cut: the ten digits push the rest of the line two columns to the right.
    const struct {
        const char *camera, *riga;
    } camere[] = {
        {"101", " - 101     [DOP]    DAL: 10/08/2025 AL: 12/08/2025"},
        {"12345678", " - 12345678[DOP]    DAL: 10/08/2025 AL: 12/08/2025"},
        {"1234567890", " - 1234567890[DOP]    DAL: 10/08/2025 AL: 12/08/2025"},
    };
    for (const auto &c : camere)
        EXPECT_EQ(SituazioneCamere::rigaCamera({1, QString::fromLatin1(c.camera), giorno(10, 8, 2025), giorno(12, 8, 2025)},
                                               QStringLiteral("DOP")),
                  QString::fromLatin1(c.riga));

    // A name of exactly 40 characters fills its column, so the bracket follows with no space
    // between.
    const QString nome40(40, u'N');
    const OspiteSituazione arrivato{nome40, giorno(10, 8, 2025), giorno(12, 8, 2025), true, 12, QString()};
    EXPECT_EQ(SituazioneCamere::rigaOspite(arrivato),
              QStringLiteral("   ") + nome40 + QStringLiteral("(Arr.:10/08/2025 Part.:12/08/2025)   ARRIVATO (Nro. 12)"));
    // One character over the column: the name is kept whole and a single space separates it from
    // the bracket. A missing arrival date leaves "Arr.:" empty, and a guest not yet arrived gets
    // no "ARRIVATO" part.
    const OspiteSituazione atteso{nome40 + u'N', std::nullopt, giorno(12, 8, 2025), false, 0, QString()};
    EXPECT_EQ(SituazioneCamere::rigaOspite(atteso), QStringLiteral("   ") + nome40 + QStringLiteral("N (Arr.: Part.:12/08/2025)"));
    // The 5 letters of "Rossi" take 35 spaces to fill the column of 40.
    EXPECT_EQ(SituazioneCamere::rigaOspite({QStringLiteral("Rossi"), giorno(1, 8, 2025), giorno(2, 8, 2025), false, 0, QString()}),
              QStringLiteral("   Rossi") + QString(35, u' ') + QStringLiteral("(Arr.:01/08/2025 Part.:02/08/2025)"));
    EXPECT_EQ(SituazioneCamere::rigaTrattamento(QStringLiteral("Mezza Pensione")), QStringLiteral("     * Tipo Trattamento: Mezza Pensione"));

    // Notes are cut every 100 characters with the rest last: 250 gives 100, 100 and 50. The three
    // letters prove that no character is lost or repeated at a cut.
    const QString note = QString(100, u'a') + QString(100, u'b') + QString(50, u'c');
    EXPECT_EQ(SituazioneCamere::pezziNote(note), (QStringList{QString(100, u'a'), QString(100, u'b'), QString(50, u'c')}));
    // An empty note gives no piece at all, not one empty piece that would print a blank line.
    EXPECT_TRUE(SituazioneCamere::pezziNote(QString()).isEmpty());

    // The limit of a row is 250 characters: exactly 250 stays one row, 251 becomes 250 and 1. The
    // continuation keeps the bold flag of the line it comes from.
    const QList<RigaSituazione> lunghe = SituazioneCamere::aCapo({{true, QString(250, u'x')}, {false, QString(251, u'y')}});
    EXPECT_EQ(lunghe, (QList<RigaSituazione>{{true, QString(250, u'x')}, {false, QString(250, u'y')}, {false, QStringLiteral("y")}}));
}

TEST(SituazioneCamere, FreeRoomsWithoutATypeComeFirstAsAltro)
{
    // Types are counted without regard to case, so "dop" of room 104 goes under DOP; the two rooms
    // with an empty type make up Altro.
    const QList<SituazioneCamere::Camera> camere{{QStringLiteral("101"), QStringLiteral("DOP")},
                                                  {QStringLiteral("102"), QString()},
                                                  {QStringLiteral("103"), QStringLiteral("SIN")},
                                                  {QStringLiteral("104"), QStringLiteral("dop")},
                                                  {QStringLiteral("105"), QString()}};
    const QList<SituazioneCamere::RigaCamera> righe{{1, QStringLiteral("101"), giorno(9, 8, 2025), giorno(11, 8, 2025)},
                                                     {2, QStringLiteral("103"), giorno(8, 8, 2025), giorno(10, 8, 2025)}};
    // On the 10th room 101 is taken (9 to 11), while 103 leaves that day and counts as free: DOP
    // is left with 104, SIN with 103.
    EXPECT_EQ(SituazioneCamere::camereLibere(camere, righe, giorno(10, 8, 2025)), QStringLiteral(" (2)Altro (1)DOP (1)SIN"));
    // On the 9th both lines hold their room, the arrival day included. SIN stays in the list with
    // a count of 0 instead of disappearing.
    EXPECT_EQ(SituazioneCamere::camereLibere(camere, righe, giorno(9, 8, 2025)), QStringLiteral(" (2)Altro (1)DOP (0)SIN"));
    EXPECT_EQ(SituazioneCamere::camereLibere({}, righe, giorno(9, 8, 2025)), QString());
}

class SituazioneArchivio : public test::IstatTest
{
protected:
    // Flattens the rows to plain strings with a leading "*" for bold, so one list comparison
    // covers text, order and bold. The treatment line has its own asterisk after five spaces and
    // cannot be mistaken for the mark.
    QStringList testi(const vm::DateTime &dal, const vm::DateTime &al, bool dettagliata, bool note) const
    {
        QStringList out;
        for (const RigaSituazione &r : situazione.righe(archivio.db(), dal, al, dettagliata, note))
            out << (r.grassetto ? QStringLiteral("*") : QString()) + r.testo;
        return out;
    }

    SituazioneCamere situazione{archivio.stato, errori, avvisi};
};

TEST_F(SituazioneArchivio, ALineOpensContinuesAndCloses)
{
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), vm::rooms::test::Verde);
    archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
    // Rooms 102 and 103 lack a type in two ways, a default Value and an empty string; both must
    // land in the same "(2)Altro".
    archivio.camera(QStringLiteral("102"), 0, 1, 0, vm::db::Value());
    archivio.camera(QStringLiteral("103"), 0, 2, 0, QString());
    const auto p = archivio.prenotazione(QString(100, u'n') + QString(100, u'o') + QString(50, u't'), 1);
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(10, 8, 2025), giorno(12, 8, 2025));
    archivio.ospite("ITALIA", giorno(10, 8, 2025), giorno(12, 8, 2025),
                    {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")}, {"RagSociale", QStringLiteral("Rossi Mario")},
                     {"NroArrivo", 12}, {"TipoTrattamento", QStringLiteral("Mezza Pensione")}});
    // This guest belongs to the same booking but to room 102, which has no room line. The name
    // must not turn up under room 101.
    archivio.ospite("ITALIA", giorno(10, 8, 2025), giorno(12, 8, 2025),
                    {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("102")}, {"RagSociale", QStringLiteral("Altrove")}});

    const QString trattini(36, u'-');
    const QString riga = QStringLiteral("* - 101     [DOP]    DAL: 10/08/2025 AL: 12/08/2025");
    const QString ospite = QStringLiteral("   Rossi Mario") + QString(29, u' ')
                           + QStringLiteral("(Arr.:10/08/2025 Part.:12/08/2025)   ARRIVATO (Nro. 12)");
    const QStringList note{QStringLiteral("*Note prenotazione:"), QString(100, u'n'), QString(100, u'o'), QString(50, u't')};
    QStringList attese;
    // The line runs from the 10th to the 12th, so the range asked for has one day too many at
    // either end; those days must leave no heading behind.
    for (int g = 9; g <= 13; ++g) {
        if (g == 9 || g == 13)
            continue; // no line is current: no row at all
        attese << QStringLiteral("*") + trattini + QStringLiteral("SITUAZIONE DEL: %1/08/2025").arg(g) + trattini;
        // On the 12th room 101 is being vacated and counts as free again, hence DOP goes from 0 to
        // 1. The two spaces after the colon are one of the label and one that starts the list of
        // free rooms.
        attese << (g == 12 ? QStringLiteral("DISP. CAMERE:  (2)Altro (1)DOP") : QStringLiteral("DISP. CAMERE:  (2)Altro (0)DOP"));
        attese << (g == 10 ? QStringLiteral("*PRENOTAZIONI IN APERTURA:")
                           : g == 11 ? QStringLiteral("*PRENOTAZIONI IN CORSO:") : QStringLiteral("*PRENOTAZIONI IN CHIUSURA:"));
        attese << riga << ospite << QStringLiteral("     * Tipo Trattamento: Mezza Pensione") << note;
    }
    EXPECT_EQ(testi(giorno(9, 8, 2025), giorno(13, 8, 2025), true, true), attese);

    // Neither option: the headings and the room lines only.
    EXPECT_EQ(testi(giorno(11, 8, 2025), giorno(11, 8, 2025), false, false),
              (QStringList{QStringLiteral("*") + trattini + QStringLiteral("SITUAZIONE DEL: 11/08/2025") + trattini,
                           QStringLiteral("*PRENOTAZIONI IN CORSO:"), riga}));
    // A range whose end comes before its start yields no rows.
    EXPECT_TRUE(testi(giorno(12, 8, 2025), giorno(11, 8, 2025), true, true).isEmpty());
    EXPECT_EQ(situazione.TrovaCamereLibere(archivio.db(), giorno(11, 8, 2025)), QStringLiteral(" (2)Altro (0)DOP"));
}

TEST_F(SituazioneArchivio, ALineOfADayOpensAndClosesAndItsRoomIsFree)
{
    archivio.camera(QStringLiteral("7"), 0, 0, 0, QStringLiteral("SIN"));
    const auto p = archivio.prenotazione();
    // Arrival and departure on the same day: the line is listed both among the openings and among
    // the closings, and since the departure day is free the room never counts as taken.
    archivio.rigaCamera(p, QStringLiteral("7"), giorno(10, 8, 2025), giorno(10, 8, 2025));
    archivio.rigaCamera(p, QStringLiteral("99"), giorno(10, 8, 2025), giorno(11, 8, 2025)); // a room no longer in the plan
    const QStringList righe = testi(giorno(10, 8, 2025), giorno(10, 8, 2025), true, false);
    // The date heading is dropped by mid(1). Room 99 is still printed, with an empty type in the
    // brackets, but adds nothing to the free rooms.
    EXPECT_EQ(righe.mid(1), (QStringList{QStringLiteral("DISP. CAMERE:  (1)SIN"), QStringLiteral("*PRENOTAZIONI IN APERTURA:"),
                                         QStringLiteral("* - 7       [SIN]    DAL: 10/08/2025 AL: 10/08/2025"),
                                         QStringLiteral("* - 99      []    DAL: 10/08/2025 AL: 11/08/2025"),
                                         QStringLiteral("*PRENOTAZIONI IN CHIUSURA:"),
                                         QStringLiteral("* - 7       [SIN]    DAL: 10/08/2025 AL: 10/08/2025")}));
}

TEST_F(SituazioneArchivio, ThePrintGoesIntoThisWorkstationsRows)
{
    archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
    const auto p = archivio.prenotazione();
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(10, 8, 2025), giorno(12, 8, 2025));
    archivio.ospite("ITALIA", giorno(10, 8, 2025), giorno(12, 8, 2025),
                    {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")}, {"RagSociale", QString(240, u'R')}});
    const auto db = archivio.db();
    QList<int> giorni;
    ASSERT_TRUE(situazione.PreparaStampa(db, giorno(10, 8, 2025), giorno(10, 8, 2025), true, false,
                                         [&](int g, int n) { giorni << g << n; }));
    // The progress callback ran once, for the single day of the range, with 1 and 1.
    EXPECT_EQ(giorni, (QList<int>{1, 1}));
    // The lengths identify the lines: 98 heading, 21 free rooms, 25 section title, 50 room line,
    // then the guest's 250 and 40.
    const QStringList righe = archivio.righe(QStringLiteral("SELECT Grassetto, length(Des1), Des2 IS NULL, IndiceRif IS NULL FROM Stampa2"
                                                            " ORDER BY Indice"));
    // The guest's line of 290 characters goes on in a second row.
    EXPECT_EQ(righe, (QStringList{"1|98|1|1", "0|21|1|1", "1|25|1|1", "1|50|1|1", "0|250|1|1", "0|40|1|1"}));
    // Seen through a separate connection, Stampa2 is the table of the shared archive and still has
    // no rows: the print stayed in the session that made it.
    EXPECT_EQ(vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio).scalar(QStringLiteral("SELECT COUNT(*) FROM Stampa2")).toLong(),
              0);
}

} // namespace
