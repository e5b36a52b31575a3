// A beach booking charged to room 101 and then deleted: its charge line leaves the room's bill in
// the delete's write, and the room booking's total follows. A room booking billed in full (its
// closing invoice, or settled with no document) is asked about first: No deletes nothing, Yes
// also leaves it not settled.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "restaurant/PrenotazioneFatturata.h"

namespace vm::beach::test {

namespace {

using ui::Answer;

enum class CameraAddebitata {
    Aperta,    // neither invoiced nor settled
    Fatturata, // its closing invoice made
    Saldata,   // settled at the other workstation with no document
};

struct CasoCancellazione {
    const char *nome;
    CameraAddebitata camera;
    Answer risposta; // to the question, where it is asked
};

void PrintTo(const CasoCancellazione &c, std::ostream *os)
{
    *os << c.nome;
}

class CancellazioneDopoAddebito : public OperatorePrenotazioneSpiaggia, public ::testing::WithParamInterface<CasoCancellazione>
{
protected:
    CancellazioneDopoAddebito()
    {
        // Room 101 is 100,00, the room booking's stored total; the room booking N° 1.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = 100 WHERE IndicePrenotazioneAssociata = ?"), {camere});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET NumeroPrenotazione = 1 WHERE Indice = ?"), {camere});
    }
    QStringList lineeSpiaggia() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Avere, NroCamera FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'"
                                             " ORDER BY Indice"));
    }
    QString stanza() const
    {
        return archivio.righe(QStringLiteral("SELECT Totale, Saldato FROM TabellaPrenotazioni WHERE Indice = %1").arg(camere)).value(0);
    }
};

TEST_P(CancellazioneDopoAddebito, TheDeleteTakesTheChargeLineOffTheRoomBooking)
{
    const CasoCancellazione &caso = GetParam();
    F_PrenotazioneSpiaggia &f = apriSalvata();
    addebita(f);
    settle();
    // 100,00 + 150,00.
    ASSERT_EQ(lineeSpiaggia(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|150|101")});
    if (caso.camera == CameraAddebitata::Fatturata)
        bookings::test::fatturaDellaPrenotazione(archivio.db(), camere, 1, giornoSpiaggia(20, 7, 2025), 250);
    if (caso.camera == CameraAddebitata::Saldata)
        db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
            .execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1 WHERE Indice = ?"), {camere});
    const QString prima = stanza();
    ASSERT_EQ(prima, caso.camera == CameraAddebitata::Aperta ? QStringLiteral("250|") : QStringLiteral("250|1"));

    dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?"))
        .answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
    if (caso.camera != CameraAddebitata::Aperta)
        dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: togliere comunque l'addebito?"))
            .buttons(ui::Buttons::YesNo)
            .defaultButton(Answer::No)
            .answer(caso.risposta);
    f.Cancella->setFocus();
    QTest::keyClick(f.Cancella, Qt::Key_Space);
    settle();

    if (caso.risposta == Answer::No) {
        // Nothing deleted: the booking, its line and the room booking as they were.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 1);
        EXPECT_EQ(lineeSpiaggia(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|150|101")});
        EXPECT_EQ(stanza(), prima);
        return;
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    // The room bills its own 100,00 only, to be billed again where it was billed in full.
    EXPECT_TRUE(lineeSpiaggia().isEmpty());
    EXPECT_EQ(stanza(), caso.camera == CameraAddebitata::Aperta ? QStringLiteral("100|") : QStringLiteral("100|0"));
}

const CasoCancellazione kCasiCancellazione[] = {
    {"CameraAperta", CameraAddebitata::Aperta, Answer::Yes},
    {"FatturataNo", CameraAddebitata::Fatturata, Answer::No},
    {"FatturataSi", CameraAddebitata::Fatturata, Answer::Yes},
    {"SaldataNo", CameraAddebitata::Saldata, Answer::No},
    {"SaldataSi", CameraAddebitata::Saldata, Answer::Yes},
};

INSTANTIATE_TEST_SUITE_P(Camere, CancellazioneDopoAddebito, ::testing::ValuesIn(kCasiCancellazione),
                         [](const auto &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::beach::test
