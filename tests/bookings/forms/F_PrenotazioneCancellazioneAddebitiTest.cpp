// The room booking form's "Elimina" over the charges other areas made to the booking: the dinner,
// the beach booking and the call charged to it show as not charged once it is gone, whichever
// workstation charged them and when; those charged to another booking stay as they are.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "support/CancellazionePrenotazione.h"

#include "db/Database.h"

#include <QPushButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

class CancellazioneAddebiti : public OspitiFormsTest
{
protected:
    void SetUp() override
    {
        OspitiFormsTest::SetUp();
        p = prenotazione(); // N° 3, room 101 from 01/08 to 04/08/2025
        altraPrenotazione = archivio.prenotazione(8, giorno(2, 7, 2025));
        archivio.rigaCamera(altraPrenotazione, QStringLiteral("102"), giorno(1, 8, 2025), giorno(4, 8, 2025), 300);
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // A charge line of another area on a booking, as AddebitoCamera writes it.
    std::int32_t linea(const db::Database &db, std::int32_t prenotazione, const char *tipo, const QString &descrizione,
                       const char *camera) const
    {
        return rooms::test::RoomsArchive::riga(db, QStringLiteral("TabellaMovimenti"),
                                              {{"IndicePrenotazioneAssociata", prenotazione},
                                               {"Tipo", QStringLiteral("Accessori")},
                                               {"TipoAccessorio", QString::fromLatin1(tipo)},
                                               {"Descrizione", descrizione},
                                               {"NroCamera", QString::fromLatin1(camera)},
                                               {"Qta", 1},
                                               {"Avere", 25},
                                               {"Iva", 10}});
    }
    // A dinner charged to a room booking: the restaurant's link to the booking and to its line.
    std::int32_t cena(const db::Database &db, std::int32_t prenotazione, const char *camera, const char *cliente) const
    {
        const std::int32_t l = linea(db, prenotazione, "Ristorante", QStringLiteral("Cena"), camera);
        return rooms::test::RoomsArchive::riga(db, QStringLiteral("TabellaPrenotazioniRistorante"),
                                              {{"Data", giorno(2, 8, 2025)},
                                               {"RagSociale", QString::fromLatin1(cliente)},
                                               {"Tipo", QStringLiteral("Cena")},
                                               {"NroPersone", 2},
                                               {"NroCameraDaAddebitare", QString::fromLatin1(camera)},
                                               {"IndicePrenotazioneDaAddebitare", prenotazione},
                                               {"IndiceMovimentoCreato", l}});
    }
    // A beach booking charged to a room: its reference, and the line naming it on the room's bill.
    std::int32_t spiaggia(const db::Database &db, std::int32_t prenotazione, int numero, const char *camera) const
    {
        linea(db, prenotazione, "Spiaggia", QStringLiteral("Prenotazione N° %1 del 02/08/2025").arg(numero), camera);
        return rooms::test::RoomsArchive::riga(
            db, QStringLiteral("TabellaPrenotazioniSpiaggia"),
            {{"NumeroPrenotazione", numero},
             {"DataPrenotazione", giorno(2, 8, 2025)},
             {"Riferimento", QStringLiteral("Addebitato a Camera N° %1  Dal 01/08/2025 al 04/08/2025").arg(QString::fromLatin1(camera))},
             {"Saldato", 1}});
    }
    std::int32_t chiamata(const db::Database &db, std::int32_t prenotazione, const char *camera) const
    {
        linea(db, prenotazione, "Telefono", QStringLiteral("Telefonata"), camera);
        return rooms::test::RoomsArchive::riga(db, QStringLiteral("TabellaMovimentiCentralino"),
                                              {{"NroCamera", QString::fromLatin1(camera)},
                                               {"Data", giorno(2, 8, 2025)},
                                               {"Importo", 1.5},
                                               {"Stato", QStringLiteral("Addebitato")},
                                               {"AddebitatoA", QStringLiteral("Prenotazione N° 3")},
                                               {"IndicePrenotazioneAssociata", prenotazione}});
    }
    // A call charged to a booking, and its line, as the switchboard's charge writes them.
    std::int32_t chiamataAllOra(const db::Database &db, std::int32_t prenotazione, const char *camera, int giornoAgosto, int ora,
                                int minuti) const
    {
        rooms::test::RoomsArchive::riga(db, QStringLiteral("TabellaMovimenti"),
                                        {{"IndicePrenotazioneAssociata", prenotazione},
                                         {"Tipo", QStringLiteral("Accessori")},
                                         {"TipoAccessorio", QStringLiteral("Telefono")},
                                         {"Data", giorno(giornoAgosto, 8, 2025)},
                                         {"Descrizione", QStringLiteral("Ora %1:%2:00 - Durata: 00:03:00")
                                                             .arg(ora, 2, 10, QLatin1Char('0'))
                                                             .arg(minuti, 2, 10, QLatin1Char('0'))},
                                         {"NroCamera", QString::fromLatin1(camera)},
                                         {"Qta", 1},
                                         {"Avere", 1.5},
                                         {"Iva", 22}});
        return rooms::test::RoomsArchive::riga(db, QStringLiteral("TabellaMovimentiCentralino"),
                                              {{"NroCamera", QString::fromLatin1(camera)},
                                               {"Data", giorno(giornoAgosto, 8, 2025)},
                                               {"Ora", DateTime::fromTime(ora, minuti)},
                                               {"Durata", DateTime::fromTime(0, 3)},
                                               {"Importo", 1.5},
                                               {"Stato", QStringLiteral("Addebitato")},
                                               {"AddebitatoA", QStringLiteral("Prenotazione N° 3")},
                                               {"IndicePrenotazioneAssociata", prenotazione}});
    }

    // The first row a query reads, its values joined by "|"; "" for none.
    QString letta(const QString &sql, std::int32_t indice) const
    {
        db::Recordset rs = archivio.db().openRecordset(sql, {indice});
        QStringList valori;
        for (int c = 0; !rs.eof() && c < rs.fieldCount(); ++c)
            valori << rs.value(c).toString();
        return valori.join(u'|');
    }
    QString cenaLetta(std::int32_t indice) const
    {
        return letta(QStringLiteral("SELECT IndicePrenotazioneDaAddebitare, NroCameraDaAddebitare, IndiceMovimentoCreato"
                                    " FROM TabellaPrenotazioniRistorante WHERE Indice = ?"),
                     indice);
    }
    QString spiaggiaLetta(std::int32_t indice) const
    {
        return letta(QStringLiteral("SELECT Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), indice);
    }
    QString chiamataLetta(std::int32_t indice) const
    {
        return letta(QStringLiteral("SELECT Stato, AddebitatoA, IndicePrenotazioneAssociata FROM TabellaMovimentiCentralino"
                                    " WHERE Indice = ?"),
                     indice);
    }

    static void premi(QPushButton *b)
    {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        settle();
    }

    void eliminaConfermando(F_Prenotazione &f)
    {
        dialogs.expectMessage(
                   QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?"))
            .answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
        premi(f.Cancella);
        EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    }

    std::int32_t p = 0;
    std::int32_t altraPrenotazione = 0;
    db::Database altra;
};

TEST_F(CancellazioneAddebiti, TheChargesToADeletedBookingShowAsNotCharged)
{
    const std::int32_t cenaQui = cena(archivio.db(), p, "101", "Rossi Anna");
    const std::int32_t spiaggiaQui = spiaggia(archivio.db(), p, 4, "101");
    const std::int32_t chiamataQui = chiamata(archivio.db(), p, "101");
    // Charged to the other booking: they stay charged. The beach booking N° 5 names room 101 too,
    // but its line is on the other booking's bill.
    const std::int32_t cenaAltrove = cena(archivio.db(), altraPrenotazione, "102", "Verdi Carla");
    const std::int32_t spiaggiaAltrove = spiaggia(archivio.db(), altraPrenotazione, 5, "101");
    const std::int32_t chiamataAltrove = chiamata(archivio.db(), altraPrenotazione, "102");
    const QStringList altroveCome = {cenaLetta(cenaAltrove), spiaggiaLetta(spiaggiaAltrove), chiamataLetta(chiamataAltrove)};

    F_Prenotazione &f = attiva(apri(p));
    eliminaConfermando(f);

    EXPECT_EQ(letta(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni WHERE Indice = ?"), p), QString());
    EXPECT_EQ(cenaLetta(cenaQui), QStringLiteral("0||0"));
    EXPECT_EQ(spiaggiaLetta(spiaggiaQui), QStringLiteral("|1")) << "not charged; settled as the operator said";
    EXPECT_EQ(chiamataLetta(chiamataQui), QStringLiteral("||0")) << "to be charged again, as imported";
    EXPECT_EQ((QStringList{cenaLetta(cenaAltrove), spiaggiaLetta(spiaggiaAltrove), chiamataLetta(chiamataAltrove)}), altroveCome);
}

// A dinner charged at another workstation after the load: the delete is refused; reloaded, the
// delete takes the charge line with the booking and leaves the dinner not charged.
TEST_F(CancellazioneAddebiti, ADinnerChargedElsewhereSinceTheLoadIsLeftNotChargedAfterTheReload)
{
    F_Prenotazione &f = attiva(apri(p));
    const std::int32_t cenaAltrove = cena(altra, p, "101", "Rossi Anna");
    ASSERT_NE(cenaLetta(cenaAltrove), QStringLiteral("0||0"));

    vm::test::attendiCancellazioneRifiutata(dialogs, 3, Answer::Yes);
    premi(f.Cancella);
    EXPECT_NE(cenaLetta(cenaAltrove), QStringLiteral("0||0")) << "nothing deleted, nothing cleared";
    EXPECT_EQ(letta(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni WHERE Indice = ?"), p), QString::number(p));

    eliminaConfermando(f);
    EXPECT_EQ(letta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"), p), QStringLiteral("0"));
    EXPECT_EQ(cenaLetta(cenaAltrove), QStringLiteral("0||0"));
}

// The charge lines of a dinner and of a beach booking taken out of the booking's extras and the
// booking saved without them: the dinner and the beach booking are left not charged, to be
// charged again; the other charges stay.
TEST_F(CancellazioneAddebiti, AChargeLineDeletedByTheBookingsSaveLeavesItsChargeNotCharged)
{
    const std::int32_t cenaQui = cena(archivio.db(), p, "101", "Rossi Anna");
    const std::int32_t spiaggiaQui = spiaggia(archivio.db(), p, 4, "101");
    const std::int32_t chiamataQui = chiamata(archivio.db(), p, "101");
    const QString chiamataCome = chiamataLetta(chiamataQui);

    F_Prenotazione &f = attiva(apri(p));
    for (const QString &descrizione : {QStringLiteral("Cena"), QStringLiteral("Prenotazione N° 4 del 02/08/2025")}) {
        f.SSTab2->setCurrentIndex(1);
        const QStringList righe = colonna(*f.RigheArt, RigheAccessori::Descrizione);
        const int riga = int(righe.indexOf(descrizione));
        ASSERT_GE(riga, 0) << descrizione.toStdString();
        doppioClick(*f.RigheArt, riga + 1, RigheAccessori::Descrizione);
        ASSERT_EQ(f.Descrizione->currentText(), descrizione);
        // Saved with the line out in its entry row: the booking is stored without it.
        if (descrizione == QLatin1String("Cena")) // asked once for the form's booking
            dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
        premi(f.Registra);
        ASSERT_TRUE(f.RegistrazioneCompletata);
    }

    EXPECT_EQ(letta(QStringLiteral("SELECT group_concat(TipoAccessorio) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"
                                   " AND Tipo = 'Accessori'"),
                    p),
              QStringLiteral("Telefono"));
    EXPECT_EQ(cenaLetta(cenaQui), QStringLiteral("0||0"));
    EXPECT_EQ(spiaggiaLetta(spiaggiaQui), QStringLiteral("|1"));
    EXPECT_EQ(chiamataLetta(chiamataQui), chiamataCome);
}

// A call's charge line taken out of the booking's extras and the booking saved without it: that
// call is left not charged, to be charged again; the booking's other calls, the one alike on
// another day and the one alike charged to another booking, stay charged.
TEST_F(CancellazioneAddebiti, ACallsChargeLineDeletedByTheBookingsSaveLeavesTheCallNotCharged)
{
    const std::int32_t tolta = chiamataAllOra(archivio.db(), p, "101", 2, 10, 15);
    const std::int32_t altraOra = chiamataAllOra(archivio.db(), p, "101", 2, 11, 0);
    const std::int32_t altroGiorno = chiamataAllOra(archivio.db(), p, "101", 3, 10, 15);
    const std::int32_t altraPrenotazioneUguale = chiamataAllOra(archivio.db(), altraPrenotazione, "101", 2, 10, 15);
    const QString addebitata = chiamataLetta(altraOra);
    ASSERT_EQ(addebitata, QStringLiteral("Addebitato|Prenotazione N° 3|%1").arg(p));
    const QString altroveCome = chiamataLetta(altraPrenotazioneUguale);

    F_Prenotazione &f = attiva(apri(p));
    f.SSTab2->setCurrentIndex(1);
    const QString descrizione = QStringLiteral("Ora 10:15:00 - Durata: 00:03:00");
    const QStringList descrizioni = colonna(*f.RigheArt, RigheAccessori::Descrizione);
    const QStringList date = colonna(*f.RigheArt, RigheAccessori::Data);
    int riga = -1;
    for (int i = 0; i < descrizioni.size() && riga < 0; ++i)
        if (descrizioni[i] == descrizione && date.value(i) == QStringLiteral("02/08/2025"))
            riga = i;
    ASSERT_GE(riga, 0) << descrizioni.join(u',').toStdString() << " / " << date.join(u',').toStdString();
    doppioClick(*f.RigheArt, riga + 1, RigheAccessori::Descrizione);
    ASSERT_EQ(f.Descrizione->currentText(), descrizione);
    // Saved with the line out in its entry row: the booking is stored without it.
    dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    premi(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);

    // Left on the bill by day: the 11:00 call of the 2nd, the 10:15 call of the 3rd.
    EXPECT_EQ(letta(QStringLiteral("SELECT group_concat(Descrizione, ',') FROM (SELECT Descrizione FROM TabellaMovimenti"
                                   " WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Accessori' ORDER BY Data)"),
                    p),
              QStringLiteral("Ora 11:00:00 - Durata: 00:03:00,Ora 10:15:00 - Durata: 00:03:00"));
    EXPECT_EQ(chiamataLetta(tolta), QStringLiteral("||0")) << "to be charged again, as imported";
    EXPECT_EQ(chiamataLetta(altraOra), addebitata);
    EXPECT_EQ(chiamataLetta(altroGiorno), addebitata);
    EXPECT_EQ(chiamataLetta(altraPrenotazioneUguale), altroveCome);
}

} // namespace

} // namespace vm::bookings::test
