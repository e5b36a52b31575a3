/*
 * Saves bookings to a test archive and reads the tables back with SQL, to fix what a save writes
 * and when it refuses. A test builds a SchedaPrenotazione with nuova or loads one, passes it to
 * registra and gets an outcome, with the booking's key when it was stored. An empty testata.indice
 * stores a new booking; a filled one writes over the booking with that key. Writes made straight
 * to the tables between a load and a save play the part of another workstation, so the order of
 * load, outside write and save matters in those tests.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/LetturaPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"

namespace vm::bookings::test {

namespace {

using Esito = RegistrazionePrenotazione::Esito;

// The pay-TV link of a hotel whose room 101 has pay-TV.
class SkyDi101 : public ServiziSky
{
public:
    bool CameraConSky(const QString &camera) const override { return camera == QLatin1String("101"); }
    // Keeps the calls in order with their repeats, so a room queued twice would show as two
    // entries.
    void AccodaCheckInSky(const QString &camera) override { accodate << camera; }
    QStringList accodate;
};

// The fixture keeps no booking between calls: a test that saves again must put the key of the
// first result into testata.indice, or the save takes the form for a new booking.
class RegistrazioneTest : public BookingsRulesTest
{
protected:
    // The header gets a number, a day and a price list but no total and no key. The room texts
    // given start at the room number, so an empty cell is put in front of them.
    static SchedaPrenotazione nuova(int numero, std::initializer_list<QStringList> camere)
    {
        SchedaPrenotazione s;
        s.testata.numeroPrenotazione = QString::number(numero);
        s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        s.testata.listinoCamere = QStringLiteral("Estate");
        for (const QStringList &c : camere)
            s.camere.inserisci(0, QStringList{QString()} + c);
        return s;
    }

    // Builds a new RegistrazionePrenotazione for each save, so a change to the configuration or to
    // servizi made between two saves is seen by the second.
    RegistrazionePrenotazione::Risultato registra(const SchedaPrenotazione &s, bool multiAzienda = false)
    {
        return RegistrazionePrenotazione(archivio.stato, errori, *servizi).registra(s, multiAzienda);
    }

    // Fields are joined by a bar and a null looks like an empty text, which is why some queries
    // ask IS NULL or typeof instead of reading the column.
    QStringList righe(const QString &sql) const { return archivio.righe(sql); }

    // A pointer, so that one test can put its own link in place of the fixture's; that link must
    // outlive the saves made with it.
    ServiziSky *servizi = &sky;
};

// Four nights, from 1 to 5 August; the other tests place their clashes against these days.
const QStringList k101 = {QStringLiteral("101"), QStringLiteral("DBL"), QStringLiteral("01/08/2025"), QStringLiteral("05/08/2025"),
                          QStringLiteral("400"), QStringLiteral("10")};
// The price has a thousands point and a decimal comma, and the last cell is blank: they are stored
// as 1234,5 and 0.
const QStringList k102 = {QStringLiteral("102"), QStringLiteral("SGL"), QStringLiteral("03/08/2025"), QStringLiteral("04/08/2025"),
                          QStringLiteral("1.234,50"), QString()};

TEST_F(RegistrazioneTest, ANewBookingWithTwoRoomsAndNoGuestsGetsOneEmptyGuestRow)
{
    SchedaPrenotazione s = nuova(8, {k101, k102});
    // Typed with a thousands point, this is the sum of the two rooms, 400 + 1234,50, and is stored
    // as the number 1634,5.
    s.testata.totale = QStringLiteral("1.634,50");
    // A text that is no date is stored as null and does not stop the save.
    s.testata.riferimentoData = QStringLiteral("non è una data");
    // Ten characters longer than the 50 that get stored: the text is cut, not refused.
    s.testata.codiceAzienda = QString(60, u'A');
    s.anagrafiche.aggiungiVuota();

    const auto esito = registra(s);
    ASSERT_EQ(esito.esito, Esito::Registrata);
    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, NumeroPrenotazione, DataPrenotazione, Totale, RiferimentoData IS NULL,"
                                   " length(CodiceAzienda), PrezziACamera, PrenotazioneChiusa FROM TabellaPrenotazioni")),
              QStringList{QString::number(esito.indice) + QStringLiteral("|8|15/07/2025|1634,5|1|50|Vero|0")});
    // Both lines take the price list of the header, and their IndiceRiga follows the order of the
    // rooms in the form, starting from 1.
    EXPECT_EQ(righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, IndiceRiga, NroCamera, CodiceTipologiaCamera, Dal, Al,"
                                   " Avere, Iva, Listino, PrenotazioneChiusa, CheckInSky IS NULL FROM TabellaMovimenti ORDER BY IndiceRiga")),
              (QStringList{QStringLiteral("%1|1|101|DBL|01/08/2025|05/08/2025|400|10|Estate|0|1").arg(esito.indice),
                           QStringLiteral("%1|2|102|SGL|03/08/2025|04/08/2025|1234,5|0|Estate|0|1").arg(esito.indice)}));
    // A blank guest line still makes a row. Its empty date becomes null, but its empty arrival
    // number becomes 0 and its empty flag Falso.
    EXPECT_EQ(righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, IndiceRiga, RagSociale, DataArrivo IS NULL, NroArrivo,"
                                   " NascitaItalia, PersoneAssociate IS NULL, CodiceAzienda IS NULL"
                                   " FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QString::number(esito.indice) + QStringLiteral("|1||1|0|Falso|1|1")});
}

TEST_F(RegistrazioneTest, EveryGuestColumnReachesItsField)
{
    SchedaPrenotazione s = nuova(1, {k101});
    QStringList riga(MappaAnagrafiche::Colonne);
    // A different text in each column, so a value stored in the wrong field is noticed; the
    // columns with dates, numbers and flags are then overwritten.
    for (int c = 0; c < MappaAnagrafiche::Colonne; ++c)
        riga[c] = QStringLiteral("t%1").arg(c);
    // The day is c % 9 + 1: column 2 gives 03/03/1990, columns 3 and 21 give 04/03/1990.
    for (int c : {2, 3, 21, 25})
        riga[c] = QStringLiteral("0%1/03/1990").arg(c % 9 + 1);
    riga[25] = QString(); // no birth date: NULL
    // The words after the number are ignored when it is stored: "4 persone" gives the arrival
    // number 4, "52 persone" gives 52 rooms.
    for (int c : {4, 22, 27, 38, 48, 52})
        riga[c] = QStringLiteral("%1 persone").arg(c);
    riga[30] = QStringLiteral("1.234,50");
    riga[31] = QStringLiteral("20");
    // The spellings of a flag: vero, -1, si and TRUE count as true whatever their case, while
    // Falso and an empty text count as false.
    riga[40] = QStringLiteral("vero");
    riga[41] = QStringLiteral("-1");
    riga[42] = QStringLiteral("Falso");
    riga[43] = QStringLiteral("si");
    riga[44] = QStringLiteral("TRUE");
    riga[45] = QString();
    // These four texts are longer than their fields: the first two are cut to 200 characters, the
    // last two to 100.
    riga[50] = QString(250, u'e');
    riga[51] = QString(210, u'w');
    riga[53] = QString(150, u'x');
    riga[54] = QString(120, u'y');
    s.anagrafiche.righe().aggiungi(riga);
    // The same line twice: the rows must still be numbered 1 and 2, so IndiceRiga comes from the
    // place in the list and not from the text in the line.
    s.anagrafiche.righe().aggiungi(riga);
    s.testata.codiceAzienda = QStringLiteral("AZ1");
    // With multiAzienda set the guests take the company code of the header; in the test above,
    // saved without it, their CodiceAzienda stays null.
    const auto esito = registra(s, true);
    ASSERT_EQ(esito.esito, Esito::Registrata);

    const auto db = archivio.db();
    db::Recordset g = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga"));
    ASSERT_EQ(g.recordCount(), 2);
    // Reads the row the recordset stands on, so the same lambda reads the second guest after
    // moveNext.
    const auto campo = [&](const char *n) { return g.value(QString::fromLatin1(n)); };
    EXPECT_EQ(campo("DataArrivo").toDate(), giorno(3, 3, 1990));
    EXPECT_EQ(campo("DataDocumento").toDate(), giorno(4, 3, 1990));
    EXPECT_TRUE(campo("DataNascita").isNull());
    EXPECT_EQ(campo("NroArrivo").toLong(), 4);
    EXPECT_EQ(campo("CamereOccupate").toDouble(), 52.0);
    EXPECT_EQ(campo("RagSociale").toString(), QStringLiteral("t6"));
    EXPECT_EQ(campo("NroCameraCliente").toString(), QStringLiteral("t23"));
    EXPECT_EQ(campo("MezzoDiTrasporto").toString().size(), 100);
    EXPECT_EQ(campo("TipoTurismo").toString().size(), 100);
    EXPECT_EQ(campo("Email").toString().size(), 200);
    EXPECT_EQ(campo("Web").toString().size(), 200);
    EXPECT_DOUBLE_EQ(campo("PrezzoTrattamento").toDouble(), 1234.5);
    EXPECT_EQ(campo("IndiceRiga").toLong(), 1);
    EXPECT_EQ(campo("CodiceAzienda").toString(), QStringLiteral("AZ1"));
    EXPECT_TRUE(campo("PersoneAssociate").isNull());
    // In the order of nomi, the results expected from columns 40 to 45.
    const bool flags[] = {true, true, false, true, true, false};
    const char *nomi[] = {"NascitaItalia", "NascitaEstero", "DocumentoItalia", "DocumentoEstero", "ResidenzaItaliana", "ResidenzaEstera"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(campo(nomi[i]).toBool(), flags[i]) << nomi[i];
    g.moveNext();
    EXPECT_EQ(campo("IndiceRiga").toLong(), 2);

    // Read back, each column shows what was stored.
    const RigheAnagrafiche ospiti = LetturaPrenotazione(archivio.stato, errori).anagrafiche(esito.indice);
    ASSERT_EQ(ospiti.conteggio(), 2);
    // What comes back is the stored value written out afresh, not the text typed: "1.234,50"
    // returns as "1234,5" and "vero" as "Vero".
    EXPECT_EQ(ospiti.cella(0, 6), QStringLiteral("t6"));
    EXPECT_EQ(ospiti.cella(0, 2), QStringLiteral("03/03/1990"));
    EXPECT_EQ(ospiti.cella(0, 30), QStringLiteral("1234,5"));
    EXPECT_EQ(ospiti.cella(0, 40), QStringLiteral("Vero"));
    EXPECT_EQ(ospiti.cella(0, 55), QString());
}

TEST_F(RegistrazioneTest, AClosedBookingClosesItsRoomLinesButNotItsExtras)
{
    SchedaPrenotazione s = nuova(1, {k101, k102});
    s.testata.prenotazioneChiusa = true;
    s.accessori.inserisci({QString(), QString(), QString(), QStringLiteral("01/08/2025"), QStringLiteral("Bar"), QStringLiteral("Caffè"),
                           QStringLiteral("2"), QStringLiteral("3"), QString(), QStringLiteral("101")});
    ASSERT_EQ(registra(s).esito, Esito::Registrata);
    // The extra leaves PrenotazioneChiusa empty while both room lines get 1, so a query for closed
    // lines by that column does not find extras.
    EXPECT_EQ(righe(QStringLiteral("SELECT Tipo, PrenotazioneChiusa FROM TabellaMovimenti ORDER BY Tipo, IndiceRiga")),
              (QStringList{QStringLiteral("Accessori|"), QStringLiteral("PrenotazioneCamera|1"), QStringLiteral("PrenotazioneCamera|1")}));
    EXPECT_EQ(righe(QStringLiteral("SELECT PrenotazioneChiusa FROM TabellaPrenotazioni")), QStringList{QStringLiteral("1")});
}

TEST_F(RegistrazioneTest, TheClashAndTheNumberAreCheckedAgainWhenStoring)
{
    const std::int32_t altra = archivio.prenotazione(8, giorno(1, 7, 2025));
    // The room asked for runs from 1 to 5 August and this line from 4 to 6, so they share the
    // night of the 4th.
    archivio.rigaCamera(altra, QStringLiteral("101"), giorno(4, 8, 2025), giorno(6, 8, 2025)); // one night of overlap
    // Room 102 is asked for from 3 August, the day this line ends: a departure and an arrival on
    // one day do not clash.
    archivio.rigaCamera(altra, QStringLiteral("102"), giorno(1, 8, 2025), giorno(3, 8, 2025)); // leaves on the arrival day
    const std::int64_t prima = archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti"));

    // The free room comes first, so the check has to go past it, and the result must name the one
    // that is taken.
    auto esito = registra(nuova(9, {k102, k101}));
    EXPECT_EQ(esito.esito, Esito::CameraImpegnata);
    EXPECT_EQ(esito.camera, QStringLiteral("101"));
    // Room 102 alone is free, which leaves the number 8 as the one reason to refuse.
    esito = registra(nuova(8, {k102}));
    EXPECT_EQ(esito.esito, Esito::NumeroUsato);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 1);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), prima);
    // These refusals are told by the result alone; no message is shown by the save itself.
    EXPECT_TRUE(avvisi.testi.isEmpty());

    // A closed booking never blocks a room.
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1"));
    EXPECT_EQ(registra(nuova(9, {k102, k101})).esito, Esito::Registrata);
}

TEST_F(RegistrazioneTest, ABookingStoredAgainNeverClashesWithItsOwnLines)
{
    const auto primo = registra(nuova(1, {k101}));
    ASSERT_EQ(primo.esito, Esito::Registrata);
    SchedaPrenotazione s = nuova(1, {k101});
    // The key is what makes this the same booking. Without it the number 1 and the nights of room
    // 101 would both be found taken, by the booking itself.
    s.testata.indice = QString::number(primo.indice);
    const auto secondo = registra(s);
    EXPECT_EQ(secondo.esito, Esito::Registrata);
    EXPECT_EQ(secondo.indice, primo.indice);
    // Saving again replaces the room line and does not add a second one.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), 1);
}

TEST_F(RegistrazioneTest, ExtrasKeepTheirStoredRowsAcrossSaves)
{
    const auto primo = registra(nuova(1, {k101}));
    const std::int32_t indice = primo.indice;
    const std::int32_t uno = archivio.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 3, 1);
    const std::int32_t due = archivio.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Acqua"), 2, 2);
    // Left out by the "Bar" filter below, so the form does not know of this row and the save must
    // not delete it for being absent from its list.
    const std::int32_t filtrato = archivio.accessorio(indice, QStringLiteral("Telefono"), QStringLiteral("Ora 10:00"), 1.5, 3);

    SchedaPrenotazione s = nuova(1, {k101});
    s.testata.indice = QString::number(indice);
    s.accessori = LetturaPrenotazione(archivio.stato, errori).accessori(indice, QStringLiteral("Bar"));
    ASSERT_EQ(s.accessori.conteggio(), 2);
    // Meanwhile the restaurant charges the booking and keeps the line's Indice.
    const std::int32_t ristorante = archivio.accessorio(indice, QStringLiteral("Ristorante"), QStringLiteral("Ristorazione: Cena"), 40);

    // The entry taken out carries the key of its stored row, so putting it back updates that row
    // and does not make a new one.
    RigheAccessori::Voce caffe = s.accessori.togli(0); // changed and put back
    caffe.qta = QStringLiteral("4");
    caffe.prezzo = QStringLiteral("12");
    s.accessori.inserisci(caffe);
    // The coffee is back at place 0, so the water is still at place 1.
    s.accessori.togli(1); // the water taken out and not put back
    s.accessori.inserisci({QString(), QString(), QString(), QStringLiteral("02/08/2025"), QStringLiteral("Bar"),
                           QStringLiteral("Succo"), QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("10"), QStringLiteral("101")});
    ASSERT_EQ(registra(s).esito, Esito::Registrata);

    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, IndiceRiga, Descrizione, Qta, Avere FROM TabellaMovimenti WHERE Tipo = 'Accessori'"
                                   " ORDER BY Indice")),
              (QStringList{QStringLiteral("%1|1|Caffè|4|12").arg(uno), QStringLiteral("%1|3|Ora 10:00|1|1,5").arg(filtrato),
                           QStringLiteral("%1||Ristorazione: Cena|1|40").arg(ristorante),
                           QStringLiteral("%1|2|Succo|1|2,5")
                               .arg(archivio.conta(QStringLiteral("SELECT Indice FROM TabellaMovimenti WHERE Descrizione = 'Succo'")))}));
    // The juice gets a key above the latest one stored; it does not take over the key of the
    // water.
    EXPECT_GT(archivio.conta(QStringLiteral("SELECT Indice FROM TabellaMovimenti WHERE Descrizione = 'Succo'")), ristorante);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Indice = ?"), {due}), 0);
}

TEST_F(RegistrazioneTest, TwoLinesNamingOneStoredExtraAreBothStored)
{
    const auto primo = registra(nuova(1, {k101}));
    const std::int32_t uno = archivio.accessorio(primo.indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 3, 1);
    SchedaPrenotazione s = nuova(1, {k101});
    s.testata.indice = QString::number(primo.indice);
    s.accessori = LetturaPrenotazione(archivio.stato, errori).accessori(primo.indice, QString());
    // Both insertions below use this one entry, so two lines of the form name the same stored key.
    RigheAccessori::Voce copia = s.accessori.togli(0);
    s.accessori.inserisci(copia);
    // The copy already inserted keeps its quantity of 1; the one inserted next has 2.
    copia.qta = QStringLiteral("2");
    s.accessori.inserisci(copia); // at the same place: first
    ASSERT_EQ(registra(s).esito, Esito::Registrata);
    // The first line shown keeps the stored row; the other is a new one.
    EXPECT_EQ(righe(QStringLiteral("SELECT Qta FROM TabellaMovimenti WHERE Tipo = 'Accessori' ORDER BY Indice")),
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // The stored row went to the line with quantity 2, the first in the list, and not to the line
    // inserted first.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT Qta FROM TabellaMovimenti WHERE Indice = ?"), {uno}), 2);
}

TEST_F(RegistrazioneTest, AFailureLeavesTheStoredBookingAsItWas)
{
    SchedaPrenotazione s = nuova(1, {k101});
    s.anagrafiche.aggiungiVuota();
    s.anagrafiche.righe().setCella(0, MappaAnagrafiche::RagSociale, QStringLiteral("Rossi Anna"));
    const auto primo = registra(s);
    ASSERT_EQ(primo.esito, Esito::Registrata);
    // The full rows of the three tables, keys included, so a row deleted and written again with a
    // new key would also count as a change.
    const QStringList prima = righe(QStringLiteral("SELECT * FROM TabellaMovimenti")) + righe(QStringLiteral("SELECT * FROM TabellaPrenotazioni"))
                              + righe(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni"));

    // The form was not loaded from the archive, so its guest is inserted when it is saved again,
    // and that insert is made to fail.
    archivio.db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON TabellaAnagraficheAssociatePrenotazioni"
                                         " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    s.testata.indice = QString::number(primo.indice);
    // The note and the second room would be written by a save that succeeds; after the failure
    // neither may be left in the tables.
    s.testata.notePrenotazione = QStringLiteral("cambiata");
    s.camere.inserisci(0, QStringList{QString()} + k102);
    const auto esito = registra(s);
    EXPECT_EQ(esito.esito, Esito::NonEseguita);
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM TabellaMovimenti")) + righe(QStringLiteral("SELECT * FROM TabellaPrenotazioni"))
                  + righe(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni")),
              prima);
    ASSERT_EQ(avvisi.testi.size(), 1);
    // The start of the message is compared and the rest left open.
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("Attenzione, la prenotazione non è stata salvata.")));
}

// A booking stored once and gone since (deleted at another workstation) is never stored again,
// whether its form loaded it or not: nothing is written, and the save names it.
TEST_F(RegistrazioneTest, ABookingDeletedMeanwhileIsNeverStoredAgain)
{
    const auto primo = registra(nuova(7, {k101}));
    ASSERT_EQ(primo.esito, Esito::Registrata);
    SchedaPrenotazione caricata = LetturaPrenotazione(archivio.stato, errori).carica(primo.indice);
    caricata.testata.listinoCamere = QStringLiteral("Estate");
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti"));
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioni"));

    // Built by hand with the key alone, so it holds nothing of what was stored: the missing
    // booking has to be noticed from the key, not by comparing loaded values.
    SchedaPrenotazione nonCaricata = nuova(7, {k101});
    nonCaricata.testata.indice = QString::number(primo.indice);
    for (const SchedaPrenotazione &s : {caricata, nonCaricata}) {
        const auto esito = registra(s);
        EXPECT_EQ(esito.esito, Esito::AltraPostazione);
        // The conflict returned with the result holds enough to name the booking by its number, 7,
        // though its row is gone.
        EXPECT_EQ(shared::AltraPostazione::rifiuto(esito.conflitto),
                  QStringLiteral("Attenzione, la prenotazione N° 7 è stata cancellata da un'altra postazione dopo la sua apertura:"
                                 " ricaricarla prima di registrare."));
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 0);
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), 0);
    }
}

// A guest the police export stamped at another workstation after the form loaded it, changed here
// meanwhile: the change is stored and the stamp stays, so the guest is not reported again.
TEST_F(RegistrazioneTest, AGuestChangedHereKeepsTheStampThePoliceExportGaveItElsewhere)
{
    SchedaPrenotazione s = nuova(3, {k101});
    s.anagrafiche.aggiungiVuota();
    s.anagrafiche.righe().setCella(0, MappaAnagrafiche::RagSociale, QStringLiteral("Rossi Anna"));
    const auto primo = registra(s);
    ASSERT_EQ(primo.esito, Esito::Registrata);
    SchedaPrenotazione caricata = LetturaPrenotazione(archivio.stato, errori).carica(primo.indice);
    // There is one guest in the archive, so no WHERE is needed. The form was loaded before this
    // and still holds an empty stamp.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = 'Creato il 15/07/2025'"));
    caricata.anagrafiche.righe().setCella(0, MappaAnagrafiche::Telefono, QStringLiteral("0612345"));
    ASSERT_EQ(registra(caricata).esito, Esito::Registrata);
    // The telephone typed here and the stamp written elsewhere stand in one row: writing back the
    // whole line as loaded would have emptied the stamp.
    EXPECT_EQ(righe(QStringLiteral("SELECT RagSociale, Telefono, StatoInvioTelematico FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("Rossi Anna|0612345|Creato il 15/07/2025")});
}

// The header of a loaded booking is written over by its key: each of its kinds stored as typed
// (texts emptied, the discount emptied to nought, a day, the flags), what another workstation wrote meanwhile
// to a column the form did not change kept, its change to the header's own columns refused, and a
// fresh load shows what the save stored.
TEST_F(RegistrazioneTest, TheHeaderOfALoadedBookingIsStoredAsTypedBesideWhatAnotherWorkstationWrote)
{
    SchedaPrenotazione s = nuova(5, {k101});
    s.testata.notePrenotazione = QStringLiteral("da chiamare");
    s.testata.abbuono = QStringLiteral("12,50");
    s.testata.tourOperator = QStringLiteral("Viaggi Forlì");
    const auto primo = registra(s);
    ASSERT_EQ(primo.esito, Esito::Registrata);
    const QString colonne = QStringLiteral("SELECT NumeroPrenotazione, DataPrenotazione, NotePrenotazione, ListinoCamere, Abbuono,"
                                           " TourOperator, PrezziACamera, PrezziAPersona, Saldato, typeof(Abbuono),"
                                           " typeof(NotePrenotazione), typeof(DataPrenotazione), Totale FROM TabellaPrenotazioni");
    // A connection of its own to the same archive file, so its writes reach the form's connection
    // as those of another program would.
    const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    LetturaPrenotazione lettura(archivio.stato, errori);

    SchedaPrenotazione caricata = lettura.carica(primo.indice);
    // The loaded form still holds Saldato as false. It is not changed there, so the save must
    // leave this 1 alone.
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1"));
    caricata.testata.listinoCamere = QStringLiteral("Estate"); // as the form's list shows it
    // Emptied fields must overwrite the stored values; leaving them out of the update would keep
    // the old note and the 12,50.
    caricata.testata.notePrenotazione.clear();
    caricata.testata.abbuono.clear();
    caricata.testata.tourOperator.clear();
    caricata.testata.dataPrenotazione = QStringLiteral("16/07/2025");
    caricata.testata.prezziAPersona = true;
    caricata.testata.prezziACamera = false;
    ASSERT_EQ(registra(caricata).esito, Esito::Registrata);
    // The emptied note is an empty text and not null, the emptied discount is the real number 0,
    // and the day is stored as an integer. No total was typed: 400 is the price of the one room
    // line.
    EXPECT_EQ(righe(colonne), QStringList{QStringLiteral("5|16/07/2025||Estate|0||Falso|Vero|1|real|text|integer|400")});
    const SchedaPrenotazione ricaricata = lettura.carica(primo.indice);
    EXPECT_EQ(ricaricata.testata.notePrenotazione, QString());
    // A discount of 0 loads as "0,00", not as the blank that was typed.
    EXPECT_EQ(ricaricata.testata.abbuono, QStringLiteral("0,00"));
    EXPECT_EQ(ricaricata.testata.dataPrenotazione, QStringLiteral("16/07/2025"));
    EXPECT_TRUE(ricaricata.testata.prezziAPersona);
    EXPECT_TRUE(ricaricata.testata.saldato);

    // Its own columns changed elsewhere after this load: refused, and nothing written.
    SchedaPrenotazione dopo = lettura.carica(primo.indice);
    // The form changes another column, TourOperator, and is still refused: for the note a change
    // made elsewhere is a conflict, while for Saldato above it was not.
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET NotePrenotazione = 'scritta altrove'"));
    const QStringList scrittoAltrove = righe(colonne);
    dopo.testata.tourOperator = QStringLiteral("Altro");
    const auto esito = registra(dopo);
    EXPECT_EQ(esito.esito, Esito::AltraPostazione);
    // The note written elsewhere stays and "Altro" is not stored.
    EXPECT_EQ(righe(colonne), scrittoAltrove);

    // The header's write refused inside the operation (a trigger at the other workstation): nothing
    // of the save stored, its room line neither; once the trigger is gone the same save stores it.
    SchedaPrenotazione rifiutata = lettura.carica(primo.indice);
    // Fires on an update that names TourOperator, which is why that field is changed below.
    altra.execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE OF TourOperator ON TabellaPrenotazioni"
                                 " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    rifiutata.testata.tourOperator = QStringLiteral("Altro");
    // A change to the room line goes with that of the header, to show that the two are stored
    // together or not at all.
    rifiutata.camere.righe().setCella(0, RigheCamere::Prezzo, QStringLiteral("450"));
    const QStringList prima = righe(colonne) + righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti"));
    EXPECT_EQ(registra(rifiutata).esito, Esito::NonEseguita);
    EXPECT_EQ(righe(colonne) + righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti")), prima);
    altra.execute(QStringLiteral("DROP TRIGGER guasto"));
    // The same form is saved without loading it again, so a failed save must not spoil what it
    // compares with the archive.
    ASSERT_EQ(registra(rifiutata).esito, Esito::Registrata);
    // The total follows the new price of the room line, from 400 to 450.
    EXPECT_EQ(righe(QStringLiteral("SELECT TourOperator, Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("Altro|450")});
    EXPECT_EQ(righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti")), QStringList{QStringLiteral("450")});
}

TEST_F(RegistrazioneTest, ThePayTvRoomOfAnArrivedGuestIsCheckedInOnce)
{
    SkyDi101 link;
    // Must be set before the first save, since registra passes on whatever link servizi points to
    // at that moment.
    servizi = &link;
    SchedaPrenotazione s = nuova(1, {k101, k102});
    // Two guests share 101, which has pay-TV, and one is in 102, which has not.
    for (const char *camera : {"101", "101", "102"}) {
        s.anagrafiche.aggiungiVuota();
        const int g = s.anagrafiche.conteggio() - 1;
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::RagSociale, QStringLiteral("Ospite"));
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroCameraCliente, QString::fromLatin1(camera));
        // An arrival number is what tells the save that the guest has arrived.
        s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroArrivo, QStringLiteral("3"));
    }
    ASSERT_EQ(registra(s).esito, Esito::Registrata);
    EXPECT_TRUE(link.accodate.isEmpty()); // the link is off

    archivio.stato.configurazione.SkyAbilitato = true;
    // The form still has no key, so this save stores a second booking and needs a number not yet
    // taken.
    s.testata.numeroPrenotazione = QStringLiteral("2");
    // Closes the lines of the first booking; otherwise its rooms would be found taken on the same
    // days.
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1"));
    ASSERT_EQ(registra(s).esito, Esito::Registrata);
    // One entry for the two guests of 101, and none for 102.
    EXPECT_EQ(link.accodate, QStringList{QStringLiteral("101")});
    // The lines still open are those of the second booking. Room 101 is marked as checked in and
    // not checked out, while 102 keeps both fields empty.
    EXPECT_EQ(righe(QStringLiteral("SELECT NroCamera, CheckInSky, CheckOutSky FROM TabellaMovimenti WHERE PrenotazioneChiusa = 0"
                                   " ORDER BY NroCamera")),
              (QStringList{QStringLiteral("101|1|0"), QStringLiteral("102||")}));
}

} // namespace

} // namespace vm::bookings::test
