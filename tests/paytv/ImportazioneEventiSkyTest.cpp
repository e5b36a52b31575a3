/*
 * Runs the pay-TV event import on throwaway archives and checks what it leaves behind. A test
 * writes bookings, room lines and bought events, calls importa(), then reads the charges back from
 * the main archive and the events' states from the pay-TV archive with plain SQL, so the
 * importer's own counts are checked against stored rows. What one run stores is the input of the
 * next, which is how repeated imports are tested. Unless a test changes them, check-in and
 * check-out are both at 12:00.
 */
#include "paytv/PayTvTestArchive.h"

#include "paytv/ImportazioneEventiSky.h"

namespace vm::paytv::test {

namespace {

class ImportazioneTest : public PayTvRulesTest
{
protected:
    // Each call builds a new importer on the fixture's state and error handler, so no progress is
    // carried over inside the importer object.
    ImportazioneEventiSky::Risultato importa(const ImportazioneEventiSky::Avanzamento &avanzamento = {})
    {
        return ImportazioneEventiSky(archivio.stato, errori).ImportaEventiSky(avanzamento);
    }

    // The charges: booking, day, room and amount.
    QStringList addebiti() const
    {
        // Sorted by Indice so that a test can address a charge by its position, as value(4) does
        // for the fifth.
        return archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Data, NroCamera, Avere FROM TabellaMovimenti"
                                             " WHERE Tipo = 'Accessori' ORDER BY Indice"));
    }
    // A NULL state reads as empty text, so these lists do not tell NULL from an empty state.
    QStringList stati() const { return archivio.righeSky(QStringLiteral("SELECT stato FROM TabellaRigheSky ORDER BY Indice")); }
};

TEST_F(ImportazioneTest, AnEventIsChargedToTheStayThatCoversItsDayAndTime)
{
    // The fixture sets both times to 12:00. Two different ones show which bounds which day: the
    // arrival day counts from 14:00 on, the departure day up to and including 10:00.
    archivio.stato.configurazione.CheckIn = ora(14, 0);
    archivio.stato.configurazione.CheckOut = ora(10, 0);
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(10, 7, 2025), giorno(15, 7, 2025));
    // A closed booking is billed no more: its room's events find no stay.
    const std::int32_t chiusa = archivio.prenotazione(2, giorno(1, 7, 2025), 1);
    archivio.rigaCamera(chiusa, QStringLiteral("14"), giorno(10, 7, 2025), giorno(15, 7, 2025), 0, 1);
    const struct {
        const char *camera;
        vm::DateTime data, ora;
        bool addebitato;
    } casi[] = {
        {"12", giorno(12, 7, 2025), ora(3, 0), true},    // inside the stay, any time
        {"12", giorno(10, 7, 2025), ora(13, 59), false}, // arrival day before the check-in time
        {"12", giorno(10, 7, 2025), ora(14, 0), true},
        {"12", giorno(15, 7, 2025), ora(10, 0), true},
        {"12", giorno(15, 7, 2025), ora(10, 0, 1), false}, // departure day after the check-out time
        {"12", giorno(9, 7, 2025), ora(20, 0), false},
        {"12", giorno(16, 7, 2025), ora(8, 0), false},
        {"13", giorno(12, 7, 2025), ora(20, 0), false},
        {"14", giorno(12, 7, 2025), ora(20, 0), false},
    };
    // Events go in by table order, so the states read back line up with casi one to one.
    for (const auto &c : casi)
        archivio.evento(QString::fromLatin1(c.camera), c.data, c.ora, QStringLiteral("5"));
    const auto esito = importa();
    EXPECT_TRUE(esito.completata);
    // Room 12 on 12/07 at 03:00, on 10/07 at 14:00 and on 15/07 at 10:00. The other six miss: two
    // by the time on the edge days, two by date, room 13 for want of a room line and room 14
    // because its booking is closed.
    EXPECT_EQ(esito.importati, 3);
    EXPECT_EQ(esito.senzaPrenotazione, 6);
    QStringList atteso;
    for (const auto &c : casi)
        atteso << QString::fromLatin1(c.addebitato ? "Importato" : "No Pren.");
    // An event with no stay gets a state of its own and does not make the run incomplete.
    EXPECT_EQ(stati(), atteso);
    // The charge carries the event's day, not that of the import, and its Iva of 22 is the
    // fixture's IvaSky. The final 1 holds only when all four listed columns are NULL.
    EXPECT_EQ(archivio.righe(QStringLiteral(
                  "SELECT IndicePrenotazioneAssociata, Tipo, IndiceAccessorio, Data, TipoAccessorio, Descrizione, Qta, Avere, Iva,"
                  " NroCamera, Dal IS NULL AND Al IS NULL AND IndiceRiga IS NULL AND CheckInSky IS NULL"
                  " FROM TabellaMovimenti WHERE Tipo = 'Accessori' ORDER BY Indice")),
              (QStringList{QStringLiteral("%1|Accessori|0|12/07/2025|Eventi Sky|Acquisto eventi sky|1|5|22|12|1").arg(p),
                           QStringLiteral("%1|Accessori|0|10/07/2025|Eventi Sky|Acquisto eventi sky|1|5|22|12|1").arg(p),
                           QStringLiteral("%1|Accessori|0|15/07/2025|Eventi Sky|Acquisto eventi sky|1|5|22|12|1").arg(p)}));
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(ImportazioneTest, AnEventAtNoonOfAChangeoverDayGoesToTheFirstRoomLineOnce)
{
    // Booking 2 is created first, so its room line comes first although its number is higher and
    // its stay is the later one.
    const std::int32_t arriva = archivio.prenotazione(2, giorno(1, 7, 2025));
    const std::int32_t parte = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(arriva, QStringLiteral("5"), giorno(15, 7, 2025), giorno(18, 7, 2025));
    archivio.rigaCamera(parte, QStringLiteral("5"), giorno(10, 7, 2025), giorno(15, 7, 2025));
    // Both bounds include 12:00, so this event fits the departing and the arriving stay and must
    // still give a single charge. At 11:59 the arriving stay has not begun, and the departing one
    // takes the event.
    archivio.evento(QStringLiteral("5"), giorno(15, 7, 2025), ora(12, 0), QStringLiteral("7,90"));
    archivio.evento(QStringLiteral("5"), giorno(15, 7, 2025), ora(11, 59), QStringLiteral("1"));
    importa();
    EXPECT_EQ(addebiti(), (QStringList{QStringLiteral("%1|15/07/2025|5|7,9").arg(arriva),
                                       QStringLiteral("%1|15/07/2025|5|1").arg(parte)}));
}

TEST_F(ImportazioneTest, PriceCommaApostropheAndStatesDecideWhatIsChargedAndWhenAgain)
{
    // An apostrophe ends a text literal in SQL, so a room name pasted unescaped into a query would
    // break it here.
    const QString suite = QStringLiteral("Suite dell'Ulivo");
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, suite, giorno(10, 7, 2025), giorno(15, 7, 2025));
    // The point groups thousands and the comma marks the decimals: 1.012,50 is charged as 1012,5.
    archivio.evento(suite, giorno(12, 7, 2025), ora(21, 0), QStringLiteral("1.012,50"));
    archivio.evento(suite, giorno(12, 7, 2025), ora(21, 0), QStringLiteral("3"), db::Value());            // no state: not taken
    archivio.evento(suite, giorno(12, 7, 2025), ora(21, 0), QStringLiteral("4"), QStringLiteral("importato")); // taken already
    archivio.evento(QStringLiteral("8"), giorno(12, 7, 2025), ora(21, 0), QStringLiteral("2,5"));

    importa();
    EXPECT_EQ(addebiti(), QStringList{QStringLiteral("%1|12/07/2025|Suite dell'Ulivo|1012,5").arg(p)});
    // The two events not taken keep the state they had, lower-case importato included.
    EXPECT_EQ(stati(), (QStringList{QStringLiteral("Importato"), QString(), QStringLiteral("importato"), QStringLiteral("No Pren.")}));

    // Nothing new: nothing charged. A booking entered later takes the event it now covers.
    const auto secondo = importa();
    EXPECT_EQ(secondo.importati, 0);
    EXPECT_EQ(addebiti().size(), 1);
    // "No Pren." is not final: the event is looked at again on the next run. This booking is dated
    // 13/07, after the event; what counts is its room line, whose 11/07 to 13/07 covers 12/07.
    const std::int32_t tardi = archivio.prenotazione(2, giorno(13, 7, 2025));
    archivio.rigaCamera(tardi, QStringLiteral("8"), giorno(11, 7, 2025), giorno(13, 7, 2025));
    EXPECT_EQ(importa().importati, 1);
    // value() gives empty text when there is no second charge, so a missing one fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(addebiti().value(1), QStringLiteral("%1|12/07/2025|8|2,5").arg(tardi));
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(ImportazioneTest, APriceThatIsNoItalianNumberIsNeitherChargedNorMarkedAndWaits)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(10, 7, 2025), giorno(15, 7, 2025));
    // One table gives the input and the three expectations: a price that reads leads to a charge
    // and the state Importato, one that does not leaves Nuovo and adds an entry to
    // prezziNonLeggibili. 2147483648 is one more than a signed 32-bit integer holds.
    const struct {
        db::Value costo;
        std::optional<double> addebito; // none: left to import
    } casi[] = {
        {QStringLiteral("12,50"), 12.5},
        {QStringLiteral("1.234,50"), 1234.5},
        {QStringLiteral("2147483648"), 2147483648.0},
        {QStringLiteral("0,00"), 0},
        {QStringLiteral("1e5"), std::nullopt},   // no exponent: never 100.000,00
        {QStringLiteral("1,5E+2"), std::nullopt},
        {QStringLiteral("-5"), std::nullopt},    // a price is never a credit
        {QStringLiteral("-0,01"), std::nullopt},
        {QStringLiteral("12.50"), std::nullopt}, // its point is no thousands point: never 1250
        {QStringLiteral("0.15"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},   // never 0
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("  "), std::nullopt},
        {db::Value(), std::nullopt},
    };
    // Written with rigaSky because evento() takes the price as a QString and could not store NULL.
    for (const auto &c : casi)
        archivio.rigaSky(QStringLiteral("TabellaRigheSky"), {{"data", giorno(12, 7, 2025)},
                                                             {"ora", ora(21, 0)},
                                                             {"costo", c.costo},
                                                             {"descr_camera", QStringLiteral("12")},
                                                             {"stato", QStringLiteral("Nuovo")}});
    const auto esito = importa();
    EXPECT_TRUE(esito.completata);
    QStringList addebitiAttesi, statiAttesi, nonLeggibili;
    for (const auto &c : casi) {
        statiAttesi << (c.addebito ? QStringLiteral("Importato") : QStringLiteral("Nuovo"));
        // Asks whether an amount is present, not whether it is other than zero: 0,00 holds 0 and
        // still expects a charge.
        if (c.addebito)
            addebitiAttesi << QStringLiteral("%1|12/07/2025|12|%2").arg(p).arg(db::Value(*c.addebito).toString());
        else
            nonLeggibili << QStringLiteral("camera 12 del 12/07/2025: «") + c.costo.toString() + QStringLiteral("»");
    }
    // Four of the 14 prices read. The other ten are not counted as lacking a booking, since room
    // 12's stay covers them.
    EXPECT_EQ(esito.importati, 4);
    EXPECT_EQ(esito.senzaPrenotazione, 0);
    EXPECT_EQ(stati(), statiAttesi);
    EXPECT_EQ(addebiti(), addebitiAttesi);
    EXPECT_EQ(esito.prezziNonLeggibili, nonLeggibili);
    EXPECT_TRUE(avvisi.testi.isEmpty()) << "the caller tells the operator";
    EXPECT_TRUE(ImportazioneEventiSky::messaggioPrezzi(esito.prezziNonLeggibili)
                    .startsWith(QStringLiteral("Attenzione, il prezzo di questi eventi Sky non è un importo valido")));
    // No entries give an empty text, so a caller can tell from the text itself whether there is
    // something to show.
    EXPECT_TRUE(ImportazioneEventiSky::messaggioPrezzi({}).isEmpty());

    // Tried again at every import; charged once its price reads.
    EXPECT_EQ(importa().prezziNonLeggibili.size(), 10);
    // Corrects a single row, so the unreadable prices go from 10 to 9 and the new charge is the
    // fifth, after the first run's four.
    archivio.sky().execute(QStringLiteral("UPDATE TabellaRigheSky SET costo = '12,50' WHERE costo = '12.50'"));
    const auto dopo = importa();
    EXPECT_EQ(dopo.importati, 1);
    EXPECT_EQ(dopo.prezziNonLeggibili.size(), 9);
    EXPECT_EQ(addebiti().value(4), QStringLiteral("%1|12/07/2025|12|12,5").arg(p));
}

TEST_F(ImportazioneTest, TwoImportsAtOnceChargeAnEventOnce)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("3"), giorno(10, 7, 2025), giorno(15, 7, 2025));
    for (int i = 0; i < 4; ++i)
        archivio.evento(QStringLiteral("3"), giorno(12, 7, 2025), ora(20, i), QStringLiteral("6"));
    // Another workstation imports everything while this one is between its first and second event.
    bool altra = false;
    // The callback runs inside the outer import, which makes the overlap repeatable without
    // threads. At fatti == 1 three events remain for the inner import, which gets no callback and
    // so cannot nest further; altra keeps it to one run.
    const auto esito = importa([&](int fatti, int) {
        if (fatti == 1 && !altra) {
            altra = true;
            EXPECT_EQ(ImportazioneEventiSky(archivio.stato, errori).ImportaEventiSky().importati, 3);
        }
    });
    EXPECT_TRUE(esito.completata);
    // The outer run passes over the three events taken meanwhile without counting them or failing:
    // 1 + 3 = 4 charges for 4 events. Relying on states read at the start would charge those three
    // twice.
    EXPECT_EQ(esito.importati, 1);
    EXPECT_EQ(addebiti().size(), 4);
}

TEST_F(ImportazioneTest, AChargeAndItsMarkAreKeptOrLostTogether)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("4"), giorno(10, 7, 2025), giorno(15, 7, 2025));
    // A room written with trailing blanks matches the room line but does not fit a charge line.
    archivio.evento(QStringLiteral("4") + QString(60, u' '), giorno(12, 7, 2025), ora(20, 0), QStringLiteral("6"));
    // Valid by itself, so its staying Nuovo shows that the run ended at the failure before it.
    archivio.evento(QStringLiteral("4"), giorno(12, 7, 2025), ora(20, 0), QStringLiteral("6"));
    auto esito = importa();
    EXPECT_FALSE(esito.completata);
    EXPECT_TRUE(addebiti().isEmpty());
    EXPECT_EQ(stati(), (QStringList{QStringLiteral("Nuovo"), QStringLiteral("Nuovo")})); // stopped at the first
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("Attenzione, l'evento Sky della camera 4")));

    // The mark cannot be stored: the charge is taken back.
    archivio.sky().execute(QStringLiteral("DELETE FROM TabellaRigheSky WHERE Indice = (SELECT min(Indice) FROM TabellaRigheSky)"));
    // SQLite fires this before an UPDATE of the table and aborts it, while the main archive still
    // accepts the charge. Charge and state live in two database files, so the empty addebiti()
    // below shows that a failed mark leaves no charge behind.
    archivio.sky().execute(QStringLiteral("CREATE TRIGGER nessun_segno BEFORE UPDATE ON TabellaRigheSky"
                                          " BEGIN SELECT RAISE(ABORT, 'archivio in sola lettura'); END"));
    // Cleared so that the single message expected below is the second run's.
    avvisi.testi.clear();
    esito = importa();
    EXPECT_FALSE(esito.completata);
    EXPECT_TRUE(addebiti().isEmpty());
    EXPECT_EQ(stati(), QStringList{QStringLiteral("Nuovo")});
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("Attenzione, l'evento Sky non è stato importato.")));
}

} // namespace

} // namespace vm::paytv::test
