// What the save of a loaded booking asks again inside its write, after another workstation wrote
// between the load and the save: whether the rooms are still free over the nights of each line,
// and the totals the header keeps, worked out from the rows stored then.
#include "bookings/BookingsTestArchive.h"

#include "bookings/AddebitoCamera.h"
#include "bookings/TestataDaRegistrare.h"

#include <cstring>

namespace vm::bookings::test {

namespace {

using E = RegistrazionePrenotazione::Esito;

class ControlliInScritturaTest : public BookingsLoadSaveTest
{
protected:
    // A booking of rooms 101 and 102 for 01/08-05/08/2025, its header's totals those of its rows.
    std::int32_t conDueCamere()
    {
        const std::int32_t p = archivio.prenotazione(7, giorno(3, 5, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400, 0, 1);
        archivio.rigaCamera(p, QStringLiteral("102"), giorno(1, 8, 2025), giorno(5, 8, 2025), 300, 0, 2);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 700, TotaleAcconto = 0 WHERE Indice = ?"), {p});
        return p;
    }
    void svuota() const
    {
        for (const char *tabella : {"TabellaMovimenti", "TabellaPrenotazioni", "TabellaAnagraficheAssociatePrenotazioni"})
            archivio.db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabella)));
    }
    // Everything the save may write, as stored.
    QStringList salvato() const
    {
        return archivio.righe(QStringLiteral("SELECT Indice, NumeroPrenotazione, Totale, TotaleAcconto FROM TabellaPrenotazioni"
                                             " ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, NroCamera, Dal, Al, Listino, PrenotazioneChiusa,"
                                               " Avere FROM TabellaMovimenti ORDER BY Indice"));
    }
};

// A room line another workstation stores between the load and the save: the save finds it inside
// its write and stores nothing when it takes one of the booking's rooms over the nights of that
// room's line, whichever way it does, and stores the booking otherwise.
TEST_F(ControlliInScritturaTest, ARoomTakenElsewhereAfterTheLoadStopsTheSave)
{
    struct Caso {
        const char *cosa;
        const char *camera;
        db::Value dal, al;
        int prenotazione; // 0: another booking, -1: no booking, 1: this one
        int chiusa;
        const char *tipo;
        E esito;
        const char *presa; // the room the result names
    };
    const db::Value nulla;
    const std::vector<Caso> casi{
        {"over the last nights of 102", "102", giorno(3, 8, 2025), giorno(7, 8, 2025), 0, 0, "PrenotazioneCamera", E::CameraImpegnata, "102"},
        {"a stay around the whole period of 101", "101", giorno(20, 7, 2025), giorno(20, 8, 2025), 0, 0, "PrenotazioneCamera",
         E::CameraImpegnata, "101"},
        {"101 spelt with a space after it", "101 ", giorno(2, 8, 2025), giorno(3, 8, 2025), 0, 0, "PrenotazioneCamera", E::CameraImpegnata,
         "101"},
        {"a line of no booking in 102", "102", giorno(4, 8, 2025), giorno(9, 8, 2025), -1, 0, "PrenotazioneCamera", E::CameraImpegnata, "102"},
        {"no night in 101 on the day of arrival", "101", giorno(1, 8, 2025), giorno(1, 8, 2025), 0, 0, "PrenotazioneCamera",
         E::CameraImpegnata, "101"},
        {"a line of 102 leaving before it arrives", "102", giorno(10, 8, 2025), giorno(20, 7, 2025), 0, 0, "PrenotazioneCamera",
         E::CameraImpegnata, "102"},
        {"leaving 101 on the day of arrival", "101", giorno(28, 7, 2025), giorno(1, 8, 2025), 0, 0, "PrenotazioneCamera", E::Registrata, ""},
        {"arriving in 102 on the day of departure", "102", giorno(5, 8, 2025), giorno(8, 8, 2025), 0, 0, "PrenotazioneCamera", E::Registrata,
         ""},
        {"a closed booking in 101", "101", giorno(2, 8, 2025), giorno(4, 8, 2025), 0, 1, "PrenotazioneCamera", E::Registrata, ""},
        {"an extra charged to 102", "102", giorno(2, 8, 2025), giorno(4, 8, 2025), 0, 0, "Accessori", E::Registrata, ""},
        {"another room", "103", giorno(1, 8, 2025), giorno(5, 8, 2025), 0, 0, "PrenotazioneCamera", E::Registrata, ""},
        {"a line of this booking in 101", "101", giorno(2, 8, 2025), giorno(4, 8, 2025), 1, 0, "PrenotazioneCamera", E::Registrata, ""},
        {"a line without dates in 101", "101", nulla, nulla, 0, 0, "PrenotazioneCamera", E::Registrata, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        svuota();
        const std::int32_t p = conDueCamere();
        const std::int32_t altra = archivio.prenotazione(8, giorno(1, 7, 2025));
        const SchedaPrenotazione s = lettura().carica(p);
        {
            const db::Database postazione = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
            const db::Value di = c.prenotazione == 0 ? db::Value(altra) : c.prenotazione > 0 ? db::Value(p) : db::Value();
            ArchivioPrenotazioni::riga(postazione, QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", di},
                                                                                          {"Tipo", QString::fromLatin1(c.tipo)},
                                                                                          {"NroCamera", QString::fromLatin1(c.camera)},
                                                                                          {"Dal", c.dal},
                                                                                          {"Al", c.al},
                                                                                          {"PrenotazioneChiusa", c.chiusa},
                                                                                          {"IndiceRiga", 9}});
        }
        const QStringList prima = salvato();
        const RegistrazionePrenotazione::Risultato esito = RegistrazionePrenotazione(archivio.stato, errori, sky).registra(s, false);
        EXPECT_EQ(esito.esito, c.esito);
        EXPECT_EQ(esito.camera, QString::fromLatin1(c.presa));
        if (c.esito != E::Registrata)
            EXPECT_EQ(salvato(), prima);
        else // the booking's two lines, and the one written elsewhere kept
            EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), 3);
    }
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

// The totals an unchanged save leaves on the header, after another workstation wrote rows they
// count between the load and the save: those the rows stored give, as the booking's total and its
// deposits are worked out alone.
TEST_F(ControlliInScritturaTest, TheTotalsOfAnUnchangedSaveAreThoseOfTheRowsStoredThen)
{
    struct Caso {
        const char *cosa;
        std::vector<const char *> scritture; // by another workstation; ? is the booking
        const char *totali;                  // Totale|TotaleAcconto stored
    };
    const std::vector<Caso> casi{
        {"nothing", {}, "700|0"},
        {"a deposit", {"INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare) VALUES (?, 'Acconto', 150.25)"}, "700|150,25"},
        {"deposits spelt otherwise, one without an amount, one of another booking",
         {"INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare) VALUES (?, 'acconto ', 20)",
          "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare) VALUES (?, 'ACCONTO', NULL)",
          "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare) VALUES (? + 1000, 'Acconto', 99)"},
         "700|20"},
        {"a charge with a deposit's Dare that is no deposit",
         {"INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare, Avere) VALUES (?, 'Telefono', 40, 12.5)"}, "712,5|0"},
        {"a guest's board and a discount of cents",
         {"INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale, IndiceRiga,"
          " TotalePrezzoTrattamento) VALUES (?, 'Rossi', 1, 80.1)",
          "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale, IndiceRiga,"
          " TotalePrezzoTrattamento) VALUES (?, 'Bianchi', 2, 0.2)",
          "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Avere) VALUES (?, 'Accessori', 0.1)"},
         "780,4|0"},
        {"amounts stored as texts, one that reads as a number only in part",
         {"INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Avere) VALUES (?, 'Telefono', '10,5')",
          "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare) VALUES (?, 'Acconto', '30')"},
         "710|30"},
        {"no line with an amount", {"UPDATE TabellaMovimenti SET Avere = NULL WHERE IndicePrenotazioneAssociata = ?",
                                    "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale,"
                                    " IndiceRiga, TotalePrezzoTrattamento) VALUES (?, 'Rossi', 1, 80)"},
         "0|0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        svuota();
        const std::int32_t p = conDueCamere();
        const SchedaPrenotazione s = lettura().carica(p);
        {
            const db::Database postazione = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
            for (const char *sql : c.scritture)
                postazione.execute(QString::fromLatin1(sql), {p});
        }
        ASSERT_EQ(registra(s), E::Registrata);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, TotaleAcconto FROM TabellaPrenotazioni WHERE Indice = %1").arg(p)),
                  QStringList{QString::fromLatin1(c.totali)});
        // As each is worked out alone, on the rows stored now.
        const db::Database db = archivio.db();
        const db::Value totale = db.scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {p});
        const db::Value acconti = db.scalar(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioni WHERE Indice = ?"), {p});
        EXPECT_EQ(totale.toDouble(), TestataDaRegistrare::alCentesimo(AddebitoCamera::totale(db, p).value_or(0)));
        EXPECT_EQ(acconti.toDouble(), TestataDaRegistrare::totaleAcconti(db, TestataDaRegistrare::Tabella::Camere, p));
    }
}

// The totals a save that writes none of the booking's rows leaves on the header, however the
// rows were stored before the load and whatever discount the form gives: those the archive works
// out from the rows stored and the discount written, to the cent.
TEST_F(ControlliInScritturaTest, TheTotalsOfASaveWritingNoRowAreThoseTheArchiveWorksOut)
{
    struct Caso {
        const char *cosa;
        std::vector<const char *> prima; // before the load; ? is the booking
        const char *abbuono;             // typed on the form; nullptr: as loaded
        const char *totali;              // Totale|TotaleAcconto stored
        bool altrove = false;            // `prima` written by another workstation after the load
    };
    // Rows added with their keys, as the program adds them.
    const char *acconto = "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, Dare)"
                          " VALUES ((SELECT max(Indice) + 1 FROM TabellaMovimenti), ?, 'Acconto', 10)";
    const char *ospite = "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata, RagSociale, IndiceRiga,"
                         " TotalePrezzoTrattamento) VALUES ((SELECT coalesce(max(Indice), 0) + 1 FROM TabellaAnagraficheAssociatePrenotazioni),"
                         " ?, 'Rossi', 1, 33.33)";
    const char *telefono = "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, Avere)"
                           " VALUES ((SELECT max(Indice) + 1 FROM TabellaMovimenti), ?, 'Telefono', 0.004)";
    const std::vector<Caso> casi{
        {"as stored", {}, nullptr, "700|0"},
        {"a discount stored", {"UPDATE TabellaPrenotazioni SET Abbuono = 50 WHERE Indice = ?"}, nullptr, "650|0"},
        {"a discount of cents typed over one stored", {"UPDATE TabellaPrenotazioni SET Abbuono = 50 WHERE Indice = ?"}, "12,35",
         "687,65|0"},
        {"the discount taken away on the form", {"UPDATE TabellaPrenotazioni SET Abbuono = 50 WHERE Indice = ?"}, "", "700|0"},
        {"deposits spelt otherwise and boards of cents", {acconto, "UPDATE TabellaMovimenti SET Tipo = 'ACCONTO ' WHERE Dare = 10", ospite,
                                                           ospite, ospite},
         nullptr, "799,99|10"},
        {"two deposits without a key", {acconto, acconto, "UPDATE TabellaMovimenti SET Indice = NULL WHERE Tipo = 'Acconto'"}, nullptr,
         "700|20"},
        {"amounts of a tenth of a cent", {telefono, telefono}, nullptr, "700,01|0"},
        {"an amount beyond any booking's", {"UPDATE TabellaMovimenti SET Avere = 123456789.01 WHERE NroCamera = '101'"}, nullptr,
         "123457089,01|0"},
        {"amounts stored as texts and a blob", {"UPDATE TabellaMovimenti SET Avere = '400,5' WHERE NroCamera = '101'",
                                                 acconto, "UPDATE TabellaMovimenti SET Dare = x'3130' WHERE Tipo = 'Acconto'"},
         nullptr, "700|10"},
        {"deposits and boards with their keys, written elsewhere after the load",
         {acconto, "UPDATE TabellaMovimenti SET Tipo = 'acconto' WHERE Dare = 10", ospite}, nullptr, "733,33|10", true},
        {"a room line's price changed elsewhere after the load", {"UPDATE TabellaMovimenti SET Avere = 450.5 WHERE NroCamera = '101'"},
         nullptr, "750,5|0", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        svuota();
        const std::int32_t p = conDueCamere();
        const auto scrivi = [&](const db::Database &postazione) {
            for (const char *sql : c.prima)
                postazione.execute(QString::fromLatin1(sql), std::strchr(sql, '?') ? db::Params{p} : db::Params{});
        };
        if (!c.altrove)
            scrivi(archivio.db());
        SchedaPrenotazione s = lettura().carica(p);
        if (c.altrove)
            scrivi(db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio));
        if (c.abbuono)
            s.testata.abbuono = QString::fromUtf8(c.abbuono);
        ASSERT_EQ(registra(s), E::Registrata);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, TotaleAcconto FROM TabellaPrenotazioni WHERE Indice = %1").arg(p)),
                  QStringList{QString::fromLatin1(c.totali)});
        const db::Database db = archivio.db();
        const auto [totale, acconti] = TestataDaRegistrare::totaliCamera(db, p);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {p}).toDouble(), totale);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioni WHERE Indice = ?"), {p}).toDouble(), acconti);
    }
}

// The pay-TV link of a hotel whose room 101 has pay-TV.
class SkyNella101 : public ServiziSky
{
public:
    bool CameraConSky(const QString &camera) const override { return camera == QLatin1String("101"); }
    void AccodaCheckInSky(const QString &) override {}
};

// What each room line repeats of the header (the rate list, the closed flag) and the pay-TV flags
// its guests give it, after a save of room lines left as loaded, however they were stored at the
// load and whatever another workstation wrote to them since: as the header and the guests give
// them, in the kinds the save writes.
TEST_F(ControlliInScritturaTest, TheRoomLinesLeftAsLoadedRepeatTheHeaderAsStoredThen)
{
    struct Caso {
        const char *cosa;
        std::vector<const char *> prima;   // before the load
        std::vector<const char *> altrove; // by another workstation after it
        bool arrivato;                     // a guest arrived in 101, pay-TV on
        bool cambiata;                     // the price of 102 changed on the form
        QStringList salvate;               // room, rate list, closed flag (with their kinds), pay-TV flags
    };
    const QStringList comeTestata{QStringLiteral("101|Estate|text|0|integer||"), QStringLiteral("102|Estate|text|0|integer||")};
    const std::vector<Caso> casi{
        {"as the header gives them", {}, {}, false, false, comeTestata},
        {"as the header gives them, 102 changed on the form", {}, {}, false, true, comeTestata},
        {"an open flag stored as a text and as a real number",
         {"UPDATE TabellaMovimenti SET PrenotazioneChiusa = '0' WHERE NroCamera = '101'",
          "UPDATE TabellaMovimenti SET PrenotazioneChiusa = 0.0 WHERE NroCamera = '102'"},
         {},
         false,
         false,
         comeTestata},
        {"no rate list and a closed flag at the load", {"UPDATE TabellaMovimenti SET Listino = NULL, PrenotazioneChiusa = 1"}, {}, false,
         false, comeTestata},
        {"another rate list written elsewhere on 101", {}, {"UPDATE TabellaMovimenti SET Listino = 'Inverno' WHERE NroCamera = '101'"},
         false, false, comeTestata},
        {"pay-TV flags and a closed flag written elsewhere",
         {},
         {"UPDATE TabellaMovimenti SET CheckInSky = 1, CheckOutSky = 0, PrenotazioneChiusa = 1"},
         false,
         true,
         comeTestata},
        {"a guest arrived in 101", {}, {}, true, false,
         {QStringLiteral("101|Estate|text|0|integer|1|0"), QStringLiteral("102|Estate|text|0|integer||")}},
        {"a guest arrived in 101, its flags written elsewhere",
         {},
         {"UPDATE TabellaMovimenti SET CheckInSky = 0, CheckOutSky = 1"},
         true,
         true,
         {QStringLiteral("101|Estate|text|0|integer|1|0"), QStringLiteral("102|Estate|text|0|integer||")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.cosa);
        svuota();
        const std::int32_t p = conDueCamere();
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET ListinoCamere = 'Estate' WHERE Indice = ?"), {p});
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Listino = 'Estate', PrenotazioneChiusa = 0"));
        for (const char *sql : c.prima)
            archivio.db().execute(QString::fromLatin1(sql));
        SchedaPrenotazione s = lettura().carica(p);
        s.testata.listinoCamere = QStringLiteral("Estate"); // as the form's list shows it
        if (c.cambiata)
            s.camere.righe().setCella(1, RigheCamere::Prezzo, QStringLiteral("320"));
        if (c.arrivato) {
            s.anagrafiche.aggiungiVuota();
            const int g = s.anagrafiche.conteggio() - 1;
            s.anagrafiche.righe().setCella(g, MappaAnagrafiche::RagSociale, QStringLiteral("Ospite"));
            s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroCameraCliente, QStringLiteral("101"));
            s.anagrafiche.righe().setCella(g, MappaAnagrafiche::NroArrivo, QStringLiteral("3"));
        }
        {
            const db::Database postazione = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
            for (const char *sql : c.altrove)
                postazione.execute(QString::fromLatin1(sql));
        }
        SkyNella101 conSky;
        archivio.stato.configurazione.SkyAbilitato = c.arrivato;
        ASSERT_EQ(RegistrazionePrenotazione(archivio.stato, errori, conSky).registra(s, false).esito, E::Registrata);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroCamera, Listino, typeof(Listino), PrenotazioneChiusa, typeof(PrenotazioneChiusa),"
                                                " CheckInSky, CheckOutSky FROM TabellaMovimenti ORDER BY NroCamera")),
                  c.salvate);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE NroCamera = '102'")),
                  QStringList{c.cambiata ? QStringLiteral("320") : QStringLiteral("300")});
    }
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace

} // namespace vm::bookings::test
