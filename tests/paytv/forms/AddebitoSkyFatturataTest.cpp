// Pay-TV events of a booking already invoiced in full: "IMPORTA EVENTI IN VELMORA" asks the
// operator once for the booking, No leaving its events to import; the unattended exchange has
// nobody to ask, charges them, leaves the booking not settled and tells which at its end.
#include "PayTvFormsTestSupport.h"

#include "restaurant/PrenotazioneFatturata.h"

#include "paytv/forms/F_Sky.h"

#include <QPushButton>

namespace vm::paytv::test {

namespace {

using ui::Answer;

const QString kDomandaN1 = QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: addebitare comunque?");

class AddebitoSkyFatturata : public PayTvFormsTest
{
protected:
    void SetUp() override
    {
        PayTvFormsTest::SetUp();
        // Booking 1, room 12, 300,00 invoiced in full and settled; booking 2, room 30, not invoiced.
        fatturata = archivio.prenotazione(1, giorno(1, 7, 2025));
        archivio.rigaCamera(fatturata, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025), 300);
        bookings::test::fatturaDellaPrenotazione(archivio.db(), fatturata, 1, giorno(16, 7, 2025), 300);
        aperta = archivio.prenotazione(2, giorno(1, 7, 2025));
        archivio.rigaCamera(aperta, QStringLiteral("30"), giorno(14, 7, 2025), giorno(16, 7, 2025), 200);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 300 WHERE Indice = ?"), {fatturata});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 200 WHERE Indice = ?"), {aperta});
    }

    QStringList prenotazioni() const
    {
        return archivio.righe(QStringLiteral("SELECT NumeroPrenotazione, Totale, Saldato FROM TabellaPrenotazioni ORDER BY Indice"));
    }
    QStringList addebiti() const
    {
        return archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Avere FROM TabellaMovimenti"
                                             " WHERE TipoAccessorio = 'Eventi Sky' ORDER BY Indice"));
    }
    QStringList stati() const { return archivio.righeSky(QStringLiteral("SELECT descr_camera, stato FROM TabellaRigheSky ORDER BY Indice")); }

    std::int32_t fatturata = 0;
    std::int32_t aperta = 0;
};

TEST_F(AddebitoSkyFatturata, TheOperatorsImportAsksOnceForTheBookingBothWays)
{
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("9,90"));
    archivio.evento(QStringLiteral("30"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("4,50"));
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(22, 0), QStringLiteral("4,50"));
    F_Sky &f = attiva<F_Sky>();

    // No: room 12's events stay to import, booking 1 as it was; room 30's is charged (200,00 + 4,50).
    dialogs.expectMessage(kDomandaN1).buttons(ui::Buttons::YesNo).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    f.Command4->click();
    EXPECT_EQ(stati(), (QStringList{"12|Nuovo", "30|Importato", "12|Nuovo"}));
    EXPECT_EQ(addebiti(), QStringList{QStringLiteral("%1|4,5").arg(aperta)});
    EXPECT_EQ(prenotazioni(), (QStringList{"1|300|1", "2|204,5|"}));

    // Yes, asked once for both: 300,00 + 9,90 + 4,50, and settled no more.
    dialogs.expectMessage(kDomandaN1).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    f.Command4->click();
    EXPECT_EQ(stati(), (QStringList{"12|Importato", "30|Importato", "12|Importato"}));
    EXPECT_EQ(addebiti(), (QStringList{QStringLiteral("%1|4,5").arg(aperta), QStringLiteral("%1|9,9").arg(fatturata),
                                       QStringLiteral("%1|4,5").arg(fatturata)}));
    EXPECT_EQ(prenotazioni(), (QStringList{"1|314,4|0", "2|204,5|"}));
}

TEST_F(AddebitoSkyFatturata, TheUnattendedExchangeChargesAndTellsWhich)
{
    archivio.rigaScambio();
    client({QStringLiteral("evento=Film|15/07/2025 22:00|15/07/2025|22:00:00|Film|9,90|12|Nuovo"), QStringLiteral("libera=Verde")});
    dialogs
        .expectMessage(QStringLiteral("Attenzione, questi eventi Sky sono stati addebitati a prenotazioni già fatturate a saldo: gli"
                                      " addebiti non sono in alcun documento e le prenotazioni non risultano più saldate.\n"
                                      "camera 12 del 15/07/2025: Prenotazione N° 1"))
        .icon(ui::Icon::Exclamation);
    services.EseguiOperazioneSky(QString(), QString());
    EXPECT_EQ(stati(), QStringList{QStringLiteral("12|Importato")});
    EXPECT_EQ(addebiti(), QStringList{QStringLiteral("%1|9,9").arg(fatturata)});
    // 300,00 + 9,90, and settled no more.
    EXPECT_EQ(prenotazioni(), (QStringList{"1|309,9|0", "2|200|"}));
}

// Booking 2 settled at the desk with no document made: its events are asked about as a booking
// invoiced in full is, and charged only on Yes, leaving it not settled (200,00 + 9,90).
TEST_F(AddebitoSkyFatturata, ABookingSettledWithoutADocumentIsAskedAboutAndLeftNotSettled)
{
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1 WHERE Indice = ?"), {aperta});
    archivio.evento(QStringLiteral("30"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("9,90"));
    F_Sky &f = attiva<F_Sky>();
    const QString domanda = QStringLiteral("Attenzione, la prenotazione N° 2 è già stata fatturata a saldo: addebitare comunque?");

    dialogs.expectMessage(domanda).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    f.Command4->click();
    EXPECT_EQ(addebiti(), QStringList());
    EXPECT_EQ(prenotazioni(), (QStringList{"1|300|1", "2|200|1"}));

    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    f.Command4->click();
    EXPECT_EQ(addebiti(), QStringList{QStringLiteral("%1|9,9").arg(aperta)});
    EXPECT_EQ(prenotazioni(), (QStringList{"1|300|1", "2|209,9|0"}));
}

} // namespace

} // namespace vm::paytv::test
