// A call charged to a booking already invoiced in full, or settled at the desk with no document
// made: no operator is there to ask (the cycle runs
// by itself, and the same from "Importa Movimenti da Centralino"), so the call is charged, the
// booking left not settled to be billed again, and the call's "Addebitato a:" says so.
#include "switchboard/forms/SwitchboardFormTest.h"

#include "restaurant/PrenotazioneFatturata.h"

#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include <QBuffer>
#include <QPushButton>

namespace vm::switchboard::test {
namespace {

// true: its closing invoice made; false: marked settled with no document.
class AddebitoChiamateFatturata : public SwitchboardFormTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(AddebitoChiamateFatturata, ACallToABookingInvoicedInFullIsChargedAndTheBookingLeftToBill)
{
    const std::int32_t prenotazione = archivio.prenotazione(3, giorno(1, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026), 300);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 300, Saldato = 1 WHERE Indice = ?"), {prenotazione});
    if (GetParam())
        bookings::test::fatturaDellaPrenotazione(archivio.db(), prenotazione, 1, giorno(17, 12, 2026), 300);
    QBuffer linea;
    linea.setData(test::Record().riga()); // 16/12 at 14:00 from room 101, 1,25
    ASSERT_TRUE(linea.open(QIODevice::ReadOnly));
    ctx.lineaCentralino = [&linea] { return &linea; };
    ctx.importazione.setAttesaLettura(0.01);

    // As the main window's switchboard button opens it.
    ASSERT_TRUE(comandi.open(QStringLiteral("F_ImportazioneCentralinoTelefonico")));
    auto *f = forms.find<F_ImportazioneCentralinoTelefonico>();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    settle();
    f->Command2->click(); // no question: the charging asks nobody
    settle();
    EXPECT_EQ(colonna(f->RigheArt, 12), QStringList{QStringLiteral("Addebitato")});
    EXPECT_EQ(colonna(f->RigheArt, 10),
              QStringList{QStringLiteral("Prenotazione N° 3 del: 01/12/2026 (già fatturata a saldo: addebito da fatturare)")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Avere, NroCamera, IndicePrenotazioneAssociata FROM TabellaMovimenti"
                                            " WHERE TipoAccessorio = 'Telefono'")),
              QStringList{QStringLiteral("Ora 14:00:00 - Durata: 00:02:00|1,25|101|%1").arg(prenotazione)});
    // 300,00 + 1,25, and settled no more.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, Saldato FROM TabellaPrenotazioni WHERE Indice = %1").arg(prenotazione)),
              QStringList{QStringLiteral("301,25|0")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Stato, IndicePrenotazioneAssociata FROM TabellaMovimentiCentralino")),
              QStringList{QStringLiteral("Addebitato|%1").arg(prenotazione)});
}

INSTANTIATE_TEST_SUITE_P(Casi, AddebitoChiamateFatturata, ::testing::Bool(),
                         [](const auto &c) { return c.param ? std::string("FatturaASaldo") : std::string("SaldataSenzaDocumento"); });

} // namespace
} // namespace vm::switchboard::test
