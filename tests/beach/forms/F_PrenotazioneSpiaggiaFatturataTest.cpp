// A beach booking charged to a room or invoiced, then changed and saved on the same form: the
// room's charge line follows the booking's total inside the save; a change of what the invoice
// billed is asked about first, naming the invoice, and once agreed the booking is not settled.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "restaurant/PrenotazioneFatturata.h"

namespace vm::beach::test {

namespace {

using ui::Answer;

const QString kRiferimentoCamera101 = QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025");
const QString kFatturaN1 = QStringLiteral("Fattura del 15/07/2025 n.ro 1");
const QString kDomandaFatturaN1 = QStringLiteral("Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 1 del 15/07/2025:"
                                                 " le modifiche non saranno nel documento. Continuare?");

class SpiaggiaFatturataForm : public OperatorePrenotazioneSpiaggia
{
protected:
    SpiaggiaFatturataForm()
    {
        // Room 101 is 100,00, the room booking's stored total.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = 100 WHERE IndicePrenotazioneAssociata = ?"), {camere});
    }
    QStringList lineeCamera() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Avere FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia' ORDER BY Indice"));
    }
    QStringList stanza() const
    {
        return archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(camere));
    }
    QStringList documenti() const { return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, totale FROM Testate ORDER BY NroDoc")); }
    QStringList spiaggia() const
    {
        return archivio.righe(QStringLiteral("SELECT Totale, Abbuono, Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia WHERE Indice = %1")
                                  .arg(indice));
    }
    void creaDocumento(F_PrenotazioneSpiaggia &f)
    {
        if (!f.FrameCreaDoc->isVisible())
            QTest::mouseClick(f.Command8, Qt::LeftButton);
        ASSERT_TRUE(f.FrameCreaDoc->isVisible());
        f.TrasformaIn->setFocus();
        QTest::keyClick(f.TrasformaIn, Qt::Key_Space);
        settle();
    }
    // The operator types the discount, leaves the box and presses "Registra", answering Yes to
    // the update question.
    void abbuono(F_PrenotazioneSpiaggia &f, const QString &testo, const QString &totale)
    {
        digita(f.Abbuono, testo);
        QTest::keyClick(f.Abbuono, Qt::Key_Tab);
        ASSERT_EQ(f.Totale->text(), totale);
        dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    }
    void registra(F_PrenotazioneSpiaggia &f)
    {
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        settle();
    }
};

// Charged to room 101 at 150,00; a discount of 20 saved: the room's line is 130,00 and the room
// booking 100 + 130 = 230,00; the discount taken away again: 150,00 and 250,00. The booking keeps
// its charge's reference, so it is not charged twice.
TEST_F(SpiaggiaFatturataForm, ASaveAfterTheChargeMovesTheRoomsLineWithTheTotal)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    addebita(f);
    ASSERT_EQ(lineeCamera(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|150")});
    ASSERT_EQ(stanza(), QStringList{QStringLiteral("250")});

    abbuono(f, QStringLiteral("20"), QStringLiteral("130,00"));
    registra(f);
    EXPECT_EQ(spiaggia(), QStringList{QStringLiteral("130|20|") + kRiferimentoCamera101 + QStringLiteral("|0")});
    EXPECT_EQ(lineeCamera(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|130")});
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("230")});

    abbuono(f, QStringLiteral("0"), QStringLiteral("150,00"));
    registra(f);
    EXPECT_EQ(spiaggia(), QStringList{QStringLiteral("150|0|") + kRiferimentoCamera101 + QStringLiteral("|0")});
    EXPECT_EQ(lineeCamera(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|150")});
    EXPECT_EQ(stanza(), QStringList{QStringLiteral("250")});
}

// Charged to room 101, then the room booking billed in full at 250,00: invoiced, or marked settled
// at the other workstation with no document (paid at the desk); a discount of 20 saved here: the
// line is 130,00, the room booking 230,00, and not settled any more, since the 20,00 taken off is
// on no document of it.
class SpiaggiaDopoLaCameraSaldata : public SpiaggiaFatturataForm, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SpiaggiaDopoLaCameraSaldata, ASaveAfterTheRoomBookingIsBilledInFullLeavesItNotSettled)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    addebita(f);
    if (GetParam())
        bookings::test::fatturaDellaPrenotazione(archivio.db(), camere, 1, giornoSpiaggia(20, 7, 2025), 250);
    else
        db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
            .execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1 WHERE Indice = ?"), {camere});
    const auto stanzaSaldata = [this] {
        return archivio.righe(QStringLiteral("SELECT Totale, Saldato FROM TabellaPrenotazioni WHERE Indice = %1").arg(camere));
    };
    ASSERT_EQ(stanzaSaldata(), QStringList{QStringLiteral("250|1")});

    abbuono(f, QStringLiteral("20"), QStringLiteral("130,00"));
    registra(f);
    EXPECT_EQ(lineeCamera(), QStringList{QStringLiteral("Prenotazione N° 12 del 15/07/2025|130")});
    EXPECT_EQ(stanzaSaldata(), QStringList{QStringLiteral("230|0")});
    EXPECT_EQ(spiaggia(), QStringList{QStringLiteral("130|20|") + kRiferimentoCamera101 + QStringLiteral("|0")});
}

INSTANTIATE_TEST_SUITE_P(Camera, SpiaggiaDopoLaCameraSaldata, ::testing::Bool(),
                         [](const auto &c) { return std::string(c.param ? "Fatturata" : "SaldataSenzaDocumento"); });

// Invoiced (Fattura 1 of 150,00, settled), then a discount of 20 typed and saved: the invoice is
// named first. No stores nothing and keeps the typing; Yes stores 130,00, no longer settled, the
// invoice left as it was.
TEST_F(SpiaggiaFatturataForm, ASaveThatChangesWhatTheInvoiceBilledAsksFirst)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    creaDocumento(f);
    ASSERT_EQ(documenti(), QStringList{QStringLiteral("Fattura|1|150")});
    ASSERT_EQ(spiaggia(), QStringList{QStringLiteral("150|0|") + kFatturaN1 + QStringLiteral("|1")});

    abbuono(f, QStringLiteral("20"), QStringLiteral("130,00"));
    dialogs.expectMessage(kDomandaFatturaN1).answer(Answer::No);
    registra(f);
    EXPECT_EQ(spiaggia(), QStringList{QStringLiteral("150|0|") + kFatturaN1 + QStringLiteral("|1")});
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("20,00"));

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    dialogs.expectMessage(kDomandaFatturaN1).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(spiaggia(), QStringList{QStringLiteral("130|20|") + kFatturaN1 + QStringLiteral("|0")});
    EXPECT_EQ(documenti(), QStringList{QStringLiteral("Fattura|1|150")});
    EXPECT_FALSE(f.Saldato->isChecked());

    // The notes only: nothing the invoice billed, no question.
    f.NotePrenotazione->setFocus();
    QTest::keyClicks(f.NotePrenotazione, QStringLiteral("ombrellone vicino al mare"));
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSpiaggia WHERE Indice = %1").arg(indice)),
              QStringList{QStringLiteral("ombrellone vicino al mare")});
}

} // namespace

} // namespace vm::beach::test
