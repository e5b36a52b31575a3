/*
 * Tests the charging of a beach booking to a room booking, on a fresh archive for each test. The
 * fixture stores one room booking with three room lines and one beach booking. A test picks a room
 * with `in`, puts it into an `Addebito` and charges it: `addebita` reads the beach booking first,
 * `addebitaCome` uses the reading already in the request. The outcome is checked both in the
 * returned result and in the tables: extra lines, room total, reference and settled flag. Steps
 * within a test build on the rows left by earlier ones.
 */
#include "beach/AddebitoPrenotazioneSpiaggia.h"

#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/PrenotazioneSpiaggiaTestArchive.h"

namespace vm::beach::test {

namespace {

using A = AddebitoPrenotazioneSpiaggia;

// The periods overlap on purpose: on 15 and 16 July just room 101 is in house, so
// `in(...).value(0)` is room 101 there, while from 20 July the three rooms come and go on
// different days.
class AddebitoSpiaggia : public SpiaggiaRulesTest
{
protected:
    AddebitoSpiaggia()
    {
        // This rate has to turn up in the Iva column of the line that a charge writes.
        archivio.stato.configurazione.IvaSpiaggia = 22;
        // The index must be kept before the lines and guests are added, since they are tied to the
        // booking through it.
        camere = archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"Totale", 500.0}});
        // Three rooms of one booking, inserted in the order 101, 10, 9, so that a list in the
        // order of insertion would not pass for one sorted by room number.
        riga(camere, QStringLiteral("101"), giornoSpiaggia(14, 7, 2024), giornoSpiaggia(21, 7, 2024));
        riga(camere, QStringLiteral("10"), giornoSpiaggia(20, 7, 2024), giornoSpiaggia(25, 7, 2024));
        riga(camere, QStringLiteral("9"), giornoSpiaggia(21, 7, 2024), giornoSpiaggia(23, 7, 2024));
        // The rooms' price, which the stored total holds.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = 500 WHERE NroCamera = '101'"));
        // Two guests of the same room who differ in the arrived flag: the list must name the first
        // and leave out the second.
        ospite(camere, QStringLiteral("101"), QStringLiteral("Mario Rossi"), 1);
        ospite(camere, QStringLiteral("101"), QStringLiteral("Non Arrivato"), 0);
        spiaggia = archivio.prenotazione(12, giornoSpiaggia(15, 7, 2024));
    }

    // Adds a room line to a booking. `chiusa` sets the closed flag of the line alone; the flag of
    // the booking itself is a separate column that the caller sets. No price is written, which is
    // why the constructor sets Avere afterwards.
    void riga(std::int32_t prenotazione, const QString &camera, const vm::DateTime &dal, const vm::DateTime &al,
              int chiusa = 0) const
    {
        archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                           {"NroCamera", camera},
                                                           {"Dal", dal},
                                                           {"Al", al},
                                                           {"PrenotazioneChiusa", chiusa}});
    }
    // Counts the beach extras of the whole archive, not of one booking, so a line written to the
    // wrong booking is counted too.
    int lineeSpiaggia() const
    {
        return archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'"));
    }
    // A guest is tied to a room line by two values together, the booking's index and the room
    // number.
    void ospite(std::int32_t prenotazione, const QString &camera, const QString &nome, int arrivato) const
    {
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", prenotazione}, {"NroCameraCliente", camera}, {"RagSociale", nome}, {"Arrivato", arrivato}});
    }
    QList<A::Camera> in(const vm::DateTime &giorno) const { return A::camere(archivio.db(), giorno); }
    // The booking as the form loads it.
    shared::RecordLetto letto() const
    {
        const db::Database db = archivio.db();
        return LetturaPrenotazioneSpiaggia(db).caricate(spiaggia).letto;
    }
    // "ADDEBITA" of the booking as `a.letto` holds it.
    A::Risultato addebitaCome(const A::Addebito &a) const { return A(archivio.stato, errori).addebitaLetta(a, giornoSpiaggia(16, 7, 2024)); }
    // The booking loaded, then charged, as the form does.
    A::Risultato addebita(A::Addebito a) const
    {
        // `a` is a copy, so the caller's request keeps its old reading and each call starts from
        // the booking as stored at that moment. A test that needs a stale or foreign reading has
        // to call `addebitaCome` directly, because this line would replace it.
        a.letto = letto();
        return addebitaCome(a);
    }
    // Flattens each room to "text|guest,guest" for comparison; a room with no arrived guest ends
    // in a bare bar.
    static QStringList testi(const QList<A::Camera> &c)
    {
        QStringList out;
        for (const A::Camera &x : c)
            out << x.testo + u'|' + x.ospiti.join(u',');
        return out;
    }

    // Index of the room booking that owns the three lines, not a count of rooms.
    std::int32_t camere = 0;
    std::int32_t spiaggia = 0;
};

TEST_F(AddebitoSpiaggia, TheRoomLinesInHouseOnTheDayByRoomNumberWithTheirArrivedGuests)
{
    // Room 9 starts on the 21st and is not listed yet. Room 101 names Mario Rossi but not the
    // guest who has not arrived.
    EXPECT_EQ(testi(in(giornoSpiaggia(20, 7, 2024))),
              (QStringList{QStringLiteral("Camera N° 10  Dal 20/07/2024 al 25/07/2024|"),
                           QStringLiteral("Camera N° 101  Dal 14/07/2024 al 21/07/2024|Mario Rossi")}));
    // The departure day lists the room; the day after does not. A closed booking takes no charge.
    const std::int32_t chiusa = archivio.riga(QStringLiteral("TabellaPrenotazioni"), {{"PrenotazioneChiusa", 1}});
    // Closed both on the booking and on the line. Its period covers 21 July and number 8 would
    // sort first, so listing it would break both the size of 3 and the first entry below.
    riga(chiusa, QStringLiteral("8"), giornoSpiaggia(19, 7, 2024), giornoSpiaggia(22, 7, 2024), 1);
    EXPECT_EQ(testi(in(giornoSpiaggia(21, 7, 2024))).size(), 3);
    EXPECT_EQ(testi(in(giornoSpiaggia(21, 7, 2024))).value(0), QStringLiteral("Camera N° 9  Dal 21/07/2024 al 23/07/2024|"));
    // Here the order is told apart from a text sort, which would put "10" before "9".
    EXPECT_EQ(testi(in(giornoSpiaggia(22, 7, 2024))),
              (QStringList{QStringLiteral("Camera N° 9  Dal 21/07/2024 al 23/07/2024|"),
                           QStringLiteral("Camera N° 10  Dal 20/07/2024 al 25/07/2024|")}));
}

TEST_F(AddebitoSpiaggia, EachChargeAddsTheLineRaisesTheTotalAndStoresTheReferenceInOneGo)
{
    // The reading is left unset here, since `addebita` fills it in before charging.
    A::Addebito a{spiaggia, QStringLiteral("12"), QStringLiteral("15/07/2024"), in(giornoSpiaggia(15, 7, 2024)).value(0), 1234.5, true};
    ASSERT_EQ(a.camera.nroCamera, QStringLiteral("101"));
    EXPECT_EQ(addebita(a).esito, A::Esito::Addebitato);
    // The line is dated 16/07, the day `addebitaCome` passes as the day of the charge, while the
    // description carries the booking's own date, 15/07. The full amount goes into Avere with
    // quantity 1.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Tipo, TipoAccessorio, Descrizione, Qta, Avere, Iva,"
                                            " NroCamera, Data FROM TabellaMovimenti WHERE Tipo = 'Accessori'")),
              QStringList{QStringLiteral("%1|Accessori|Spiaggia|Prenotazione N° 12 del 15/07/2024|1|1234,5|22|101|16/07/2024").arg(camere)});
    // 500 of the rooms plus 1234.5 of the beach.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("1734,5")});
    // The reference is made of the room's text as it was listed, so it names the period as well as
    // the number. The 1 comes from `saldata` being true in the request.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia")),
              QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2024 al 21/07/2024|1")});

    // Charged again: refused, the stored reference named; nothing written, the flag as it was.
    a.saldata = false;
    // A different amount makes a second charge visible: had it gone through, the total would read
    // 1735.
    a.importo = 0.5;
    A::Risultato riferita;
    EXPECT_EQ((riferita = addebita(a)).esito, A::Esito::GiaRiferita);
    EXPECT_EQ(riferita.riferimento, QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2024 al 21/07/2024"));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")), 1);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("1734,5")});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT Saldato FROM TabellaPrenotazioniSpiaggia")), 1);

    // Billed by a document: refused too. Not billed, a No leaves a settled booking settled.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = 'Fattura del 15/07/2024 n.ro 3'"));
    EXPECT_EQ((riferita = addebita(a)).esito, A::Esito::GiaRiferita);
    EXPECT_EQ(riferita.riferimento, QStringLiteral("Fattura del 15/07/2024 n.ro 3"));
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = ''"));
    EXPECT_EQ(addebita(a).esito, A::Esito::Addebitato);
    // The line of the first charge was not touched when the reference was rewritten, so the new
    // one of 0.5 stands beside it.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")), 2);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT Saldato FROM TabellaPrenotazioniSpiaggia")), 1);

    // A beach booking deleted after the form loaded it: nothing is charged.
    a.letto = letto();
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSpiaggia"));
    // `addebitaCome` keeps the reading taken before the deletion. The missing booking is reported
    // through `altraPostazione`, the field for changes made by another workstation, rather than
    // through `esito`.
    EXPECT_EQ(addebitaCome(a).altraPostazione, shared::AltraPostazione::Stato::Cancellata);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")), 2);
}

// What another workstation did between the pick of the room and "ADDEBITA".
TEST_F(AddebitoSpiaggia, AChargeStandsOnlyWhileItsLineStandsAndGoesOnlyOnAnOpenRoomBooking)
{
    A::Addebito a{spiaggia, QStringLiteral("12"), QStringLiteral("15/07/2024"), in(giornoSpiaggia(15, 7, 2024)).value(0), 80, false};
    ASSERT_EQ(addebita(a).esito, A::Esito::Addebitato);

    // The extra taken off the room booking: the reference stays, the charge may be made again,
    // once.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'"));
    // The stored text is still there, but a reference to a room blocks only while the line it
    // speaks of exists, so the answer is empty.
    EXPECT_EQ(A::riferimentoBloccante(archivio.db(), spiaggia), QString());
    EXPECT_EQ(addebita(a).esito, A::Esito::Addebitato);
    EXPECT_EQ(lineeSpiaggia(), 1);
    EXPECT_EQ(A::riferimentoBloccante(archivio.db(), spiaggia), QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2024 al 21/07/2024"));
    EXPECT_EQ(addebita(a).esito, A::Esito::GiaRiferita);
    EXPECT_EQ(lineeSpiaggia(), 1);
    // Two charges of 80 went through, yet the total is 580 and not 660. The first line was deleted
    // by plain SQL that left the total alone, so the total agrees with the lines that stand
    // instead of adding up past charges.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("580")});

    // The room booking closed, or deleted, before "ADDEBITA": nothing is written.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'"));
    // The beach line was removed just before, so the old reference no longer blocks and the
    // outcomes below come from the state of the room booking.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1"));
    EXPECT_EQ(addebita(a).esito, A::Esito::CameraNonAperta);
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioni"));
    // A deleted room booking gives the same outcome as a closed one.
    EXPECT_EQ(addebita(a).esito, A::Esito::CameraNonAperta);
    EXPECT_EQ(lineeSpiaggia(), 0);
    // This is the text left by the earlier charge: a refused charge does not clear it.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Riferimento FROM TabellaPrenotazioniSpiaggia")),
              QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2024 al 21/07/2024")});
}

// The texts the caller hands in say 15/07, while the booking, loaded after it was moved, is of
// 16/07: the line is named as the booking is stored, so the charge is found again and a second one
// refused, whatever texts it was made from.
TEST_F(AddebitoSpiaggia, TheLineIsNamedAsTheBookingIsStoredSoItIsChargedOnce)
{
    // The move happens before `addebita` loads the booking, so reading and stored row agree and
    // the charge is not turned away as modified.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET DataPrenotazione = ? WHERE Indice = ?"),
                          {giornoSpiaggia(16, 7, 2024), spiaggia});
    A::Addebito a{spiaggia, QStringLiteral("12"), QStringLiteral("15/07/2024"), in(giornoSpiaggia(16, 7, 2024)).value(0), 80, false};
    ASSERT_EQ(addebita(a).esito, A::Esito::Addebitato);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Avere FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")),
              QStringList{QStringLiteral("Prenotazione N° 12 del 16/07/2024|80")});
    A::Risultato riferita;
    EXPECT_EQ((riferita = addebita(a)).esito, A::Esito::GiaRiferita);
    EXPECT_EQ(riferita.riferimento, QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2024 al 21/07/2024"));
    EXPECT_EQ(lineeSpiaggia(), 1);
    // 500,00 + 80,00, once.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("580")});
}

// No reading of the booking, or a reading of another booking, stands for nothing: it charges nothing.
TEST_F(AddebitoSpiaggia, NothingReadOrAnotherBookingReadIsNothingToCharge)
{
    // Present just to supply a valid reading that belongs to the wrong booking.
    const std::int32_t altra = archivio.prenotazione(13, giornoSpiaggia(15, 7, 2024));
    A::Addebito a{spiaggia, QStringLiteral("12"), QStringLiteral("15/07/2024"), in(giornoSpiaggia(15, 7, 2024)).value(0), 80, true};
    const db::Database db = archivio.db();
    for (const shared::RecordLetto &lettura : {shared::RecordLetto(), LetturaPrenotazioneSpiaggia(db).caricate(altra).letto}) {
        a.letto = lettura;
        const A::Risultato r = addebitaCome(a);
        // Modified, not deleted: the booking named in the request still exists, it is the reading
        // that does not match it. `esito` must not say charged either, for a caller that looks at
        // that field alone.
        EXPECT_EQ(r.altraPostazione, shared::AltraPostazione::Stato::Modificata);
        EXPECT_NE(r.esito, A::Esito::Addebitato);
    }
    EXPECT_EQ(lineeSpiaggia(), 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("500")});
    // One row for each of the two beach bookings. COALESCE turns a null reference into empty text,
    // and since the request had `saldata` true, a write would show as 1.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COALESCE(Riferimento, ''), Saldato FROM TabellaPrenotazioniSpiaggia ORDER BY Indice")),
              (QStringList{QStringLiteral("|0"), QStringLiteral("|0")}));
}

} // namespace

} // namespace vm::beach::test
