// The beach booking form on the paths where it lost, cleared or doubled data: the customers kept
// by a save that stops, the booking stored without customers, the charge to a room with changes
// not saved, twice, or after a document, the settled flag after a No, the season of next year.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "bookings/AccontiPrenotazione.h"
#include "bookings/AddebitoCamera.h"

namespace vm::beach::test {

namespace {

using ui::Answer;

// A save that stops changes nothing on the form: the customer selected before a No to the update
// question is still the one "Modifica" rewrites, and the other customers are kept.
TEST_F(OperatorePrenotazioneSpiaggia, ACustomerSelectedBeforeANoIsTheOneModifiedAndNoneIsLost)
{
    consegnaPosti({kPostoOperatore});
    F_PrenotazioneSpiaggia &f = apri();
    dialogs.expectMessage(kSenzaClienti).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    const std::int32_t chiave = f.Indice->currentText().toInt();
    ASSERT_GT(chiave, 0);
    ASSERT_EQ(mostrati(f), QStringList{QStringLiteral("|")}); // the empty customer row stored in place of customers

    inserisci(f, QStringLiteral("Verdi"), QStringLiteral("Anna"), QStringLiteral("111"));
    inserisci(f, QStringLiteral("Neri"), QStringLiteral("Bruno"), QStringLiteral("222"));
    ASSERT_EQ(mostrati(f), (QStringList{QStringLiteral("|"), QStringLiteral("Verdi Anna|111"), QStringLiteral("Neri Bruno|222")}));
    clicca(f, 2);
    ASSERT_EQ(f.RigaClienteSelezionato->text(), QStringLiteral("2"));

    dialogs.expectMessage(kAggiornando).answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(mostrati(f), (QStringList{QStringLiteral("|"), QStringLiteral("Verdi Anna|111"), QStringLiteral("Neri Bruno|222")}));
    EXPECT_EQ(f.RigaClienteSelezionato->text(), QStringLiteral("2"));
    EXPECT_EQ(registrati(chiave), QStringList{QStringLiteral("1||")});

    digita(f.Telefono, QStringLiteral("333"));
    ASSERT_EQ(f.Command4->text(), QStringLiteral("Modifica"));
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_EQ(mostrati(f), (QStringList{QStringLiteral("|"), QStringLiteral("Verdi Anna|333"), QStringLiteral("Neri Bruno|222")}));

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(registrati(chiave), (QStringList{QStringLiteral("1|Verdi Anna|333"), QStringLiteral("2|Neri Bruno|222")}));
    EXPECT_EQ(mostrati(f), (QStringList{QStringLiteral("Verdi Anna|333"), QStringLiteral("Neri Bruno|222")}));
}

// A customer selected when the save goes through stays selected on its own row, though the
// nameless row above it is no longer stored.
TEST_F(OperatorePrenotazioneSpiaggia, TheSelectedCustomerFollowsItsRowThroughASave)
{
    consegnaPosti({kPostoOperatore});
    F_PrenotazioneSpiaggia &f = apri();
    dialogs.expectMessage(kSenzaClienti).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    inserisci(f, QStringLiteral("Verdi"), QStringLiteral("Anna"), QStringLiteral("111"));
    inserisci(f, QStringLiteral("Neri"), QStringLiteral("Bruno"), QStringLiteral("222"));
    clicca(f, 3);
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    ASSERT_EQ(mostrati(f), (QStringList{QStringLiteral("Verdi Anna|111"), QStringLiteral("Neri Bruno|222")}));
    EXPECT_EQ(f.RigaClienteSelezionato->text(), QStringLiteral("2"));
    digita(f.Telefono, QStringLiteral("444"));
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_EQ(mostrati(f), (QStringList{QStringLiteral("Verdi Anna|111"), QStringLiteral("Neri Bruno|444")}));
}

// A booking stored without customers keeps its one empty customer row through every later save, so
// the booking history, which lists bookings through their customer rows, still lists it. No to the
// question stores nothing.
TEST_F(OperatorePrenotazioneSpiaggia, ABookingWithoutCustomersKeepsItsRowWhenSavedAgain)
{
    consegnaPosti({kPostoOperatore});
    F_PrenotazioneSpiaggia &f = apri();
    dialogs.expectMessage(kSenzaClienti).answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    dialogs.expectMessage(kSenzaClienti).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    const std::int32_t chiave = f.Indice->currentText().toInt();
    ASSERT_GT(chiave, 0);
    EXPECT_EQ(registrati(chiave), QStringList{QStringLiteral("1||")});

    // Opened again from the history and saved unchanged.
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = chiave;
    F_PrenotazioneSpiaggia &riaperta = apri();
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(riaperta.Registra, Qt::LeftButton);
    EXPECT_EQ(registrati(chiave), QStringList{QStringLiteral("1||")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia p INNER JOIN"
                                   " TabellaAnagraficheAssociatePrenotazioniSpiaggia s ON s.IndicePrenotazioneAssociata = p.Indice"
                                   " WHERE p.Indice = ?"),
                    {chiave}),
              1);
    // A real customer takes the empty row's place.
    inserisci(riaperta, QStringLiteral("Verdi"), QStringLiteral("Anna"), QStringLiteral("111"));
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(riaperta.Registra, Qt::LeftButton);
    EXPECT_EQ(registrati(chiave), QStringList{QStringLiteral("1|Verdi Anna|111")});
}

// The charge reloads the booking: with changes not saved it is refused, and nothing is charged or
// lost; once saved, the frame proposes the new total and the charge goes through.
TEST_F(OperatorePrenotazioneSpiaggia, AChargeWithChangesNotSavedIsRefusedAndLosesNothing)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    QTest::mouseClick(f.Command9, Qt::LeftButton);
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("150,00"));
    digita(f.NotePrenotazione, QStringLiteral("ombrellone in prima fila"));
    digita(f.Abbuono, QStringLiteral("20"));
    QTest::keyClick(f.Abbuono, Qt::Key_Tab);
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("20,00"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("130,00"));
    scegliCamera(f);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di addebitarla alla camera."));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(addebiti(), 0);
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("ombrellone in prima fila"));
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("20,00"));

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("130,00"));
    dialogs.expectMessage(domandaAddebito()).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Avere FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")), QStringList{"130"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione, Abbuono FROM TabellaPrenotazioniSpiaggia")),
              QStringList{QStringLiteral("ombrellone in prima fila|20")});
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("ombrellone in prima fila"));
}

// A document reloads the booking as the charge does: with changes not saved it is refused and nothing
// is lost; once saved, the document carries them and the booking keeps them.
TEST_F(OperatorePrenotazioneSpiaggia, ADocumentWithChangesNotSavedIsRefusedAndLosesNothing)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    digita(f.NotePrenotazione, QStringLiteral("ombrellone in prima fila"));
    digita(f.Abbuono, QStringLiteral("20"));
    QTest::keyClick(f.Abbuono, Qt::Key_Tab);
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento."));
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"0"});
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("ombrellone in prima fila"));
    EXPECT_EQ(f.Abbuono->text(), QStringLiteral("20,00"));

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"1"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione, Abbuono FROM TabellaPrenotazioniSpiaggia")),
              QStringList{QStringLiteral("ombrellone in prima fila|20")});
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("ombrellone in prima fila"));
}

// No to "saldata?" leaves the settled flag as it was, after a charge and after a document; Yes
// settles a booking that was not.
TEST_F(OperatorePrenotazioneSpiaggia, NoToSettledLeavesTheFlagAsItWas)
{
    F_PrenotazioneSpiaggia &f = apriSalvata(QStringLiteral("150"), true);
    ASSERT_TRUE(f.Saldato->isChecked());
    addebita(f);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025|1")});
    EXPECT_TRUE(f.Saldato->isChecked());

    // A document of a settled booking, No: still settled.
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    F_PrenotazioneSpiaggia &g = apriSalvata(QStringLiteral("80"), true, 13,
                                            postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("10/07/2025"),
                                                                      QStringLiteral("20/07/2025")));
    QTest::mouseClick(g.Command8, Qt::LeftButton);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    QTest::mouseClick(g.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Fattura del 15/07/2025 n.ro 1|1")});
    EXPECT_TRUE(g.Saldato->isChecked());
}

// The charge bills the configured beach rate. Where the booking's lines stand at another one (a new
// archive, "Iva Spiaggia" left empty, lines at 22 %), it asks first naming both rates: No charges
// nothing, Yes charges at the configured rate, on the room's line and the guest's invoice alike.
TEST_F(OperatorePrenotazioneSpiaggia, AChargeAtARateOtherThanTheLinesIsAskedAboutNamingBoth)
{
    archivio.stato.configurazione.IvaSpiaggia = 0;
    F_PrenotazioneSpiaggia &f = apriSalvata(QStringLiteral("125"));
    const QString aliquote = QStringLiteral("Attenzione, l'aliquota Iva Spiaggia della configurazione (0 %) è diversa da quella delle"
                                            " righe della prenotazione (22 %): addebitare il conto alla camera con l'aliquota della"
                                            " configurazione?");
    scegliCamera(f);
    dialogs.expectMessage(aliquote).answer(Answer::No);
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(addebiti(), 0) << "No charges nothing";
    EXPECT_EQ(testata(), QStringList{QStringLiteral("|0")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(camere)), QStringList{"100"});

    dialogs.expectMessage(aliquote).answer(Answer::Yes);
    dialogs.expectMessage(domandaAddebito()).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Avere, Iva FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")),
              QStringList{QStringLiteral("125|0")});
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025|0")});
}

// A booking charged, then given another number (or day) and saved: its charge line follows it, so
// a second charge is still refused and the room is billed once.
TEST_F(OperatorePrenotazioneSpiaggia, ABookingRenumberedAfterItsChargeIsNotChargedAgain)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    addebita(f);
    ASSERT_EQ(addebiti(), 1);
    for (const QString &numero : {QStringLiteral("13"), QStringLiteral("14")}) {
        f.NumeroPrenotazione->setFocus();
        f.NumeroPrenotazione->selectAll();
        QTest::keyClicks(f.NumeroPrenotazione, numero);
        dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        ASSERT_TRUE(dialogs.pending().isEmpty());

        scegliCamera(f);
        dialogs.expectMessage(QStringLiteral("è già stata addebitata (Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025)"));
        QTest::mouseClick(f.Addebita, Qt::LeftButton);
        EXPECT_EQ(addebiti(), 1);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")),
                  QStringList{QStringLiteral("Prenotazione N° ") + numero + QStringLiteral(" del 15/07/2025")});
    }
}

// A booking is charged to a room once: a second charge is refused naming the room, a charge after a
// document is refused naming the document; a document after a charge asks first, both ways.
TEST_F(OperatorePrenotazioneSpiaggia, ABookingChargedOrBilledIsNotChargedAgainNorBilledWithoutAWord)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    addebita(f);
    ASSERT_EQ(addebiti(), 1);

    scegliCamera(f);
    dialogs.expectMessage(QStringLiteral("è già stata addebitata (Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025)"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(addebiti(), 1);

    // A document for a booking charged: asked; No writes nothing, Yes makes it and names it.
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("risulta già: Addebitato a Camera N° 101")).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025|0")});
    dialogs.expectMessage(QStringLiteral("risulta già: Addebitato a Camera N° 101")).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 1);
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Fattura del 15/07/2025 n.ro 1|0")});

    // Billed: the charge is refused naming the document.
    scegliCamera(f);
    dialogs.expectMessage(QStringLiteral("è già stato emesso il documento Fattura del 15/07/2025 n.ro 1"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(addebiti(), 1);
}

// A line of next summer's season, entered this summer, is priced with next season's row.
TEST_F(OperatorePrenotazioneSpiaggia, ASeasonOfNextYearIsPricedWithItsSeasonRow)
{
    archivio.listino(QStringLiteral("01"), QStringLiteral("Articolo"), giornoSpiaggia(1, 6, 2026), giornoSpiaggia(15, 9, 2026),
                     QStringLiteral("Stag."), 900);
    archivio.listino(QStringLiteral("01"), QStringLiteral("Articolo"), giornoSpiaggia(1, 6, 2025), giornoSpiaggia(15, 9, 2025),
                     QStringLiteral("Stag."), 800);
    consegnaPosti({postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("01/06/2026"),
                                             QStringLiteral("15/09/2026"))});
    F_PrenotazioneSpiaggia &f = apri();
    rigaDigitata(f, QStringLiteral("01"));
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigaSpiaggia::PrezzoUnitario), QStringLiteral("900"));
    EXPECT_TRUE(f.Frame9->title().isEmpty()) << f.Frame9->title().toStdString();
    // This year's season keeps this year's row.
    f.TabArticoli->setCurrentIndex(1);
    f.AggiungiCodiceArticolo->setText(QStringLiteral("01"));
    f.AggiungiDescrizioneArticolo->setEditText(QStringLiteral("Ombrellone"));
    f.AggiungiNumeroArticolo->setText(QStringLiteral("8"));
    f.AggiungiDal->setText(QStringLiteral("01/06/2025"));
    f.AggiungiAl->setText(QStringLiteral("15/09/2025"));
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    f.TabArticoli->setCurrentIndex(1);
    rigaDigitata(f, QStringLiteral("01"));
    EXPECT_EQ(f.RigheArt->textMatrix(2, RigaSpiaggia::PrezzoUnitario), QStringLiteral("800"));
}

// Another booking loaded with the charge frame open takes the frame with it: its own amount, the
// rooms in house on its own date, no room picked; the charge is the booking's shown.
TEST_F(OperatorePrenotazioneSpiaggia, TheChargeFrameFollowsTheBookingLoaded)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    const PostoPrenotazioneSpiaggia otto =
        postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
    salvata(QStringLiteral("80"), false, 13, otto);
    salvata(QStringLiteral("60"), false, 14,
            postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("22/07/2025"), QStringLiteral("24/07/2025")),
            QStringLiteral("25/07/2025"));
    scegliCamera(f);
    ASSERT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("150,00"));

    QTest::mouseClick(f.Avanti, Qt::LeftButton);
    ASSERT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("13"));
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("80,00"));
    EXPECT_FALSE(f.Addebita->isEnabled());
    EXPECT_TRUE(f.NroCameraDaAddebitare->text().isEmpty());
    EXPECT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);

    QTest::mouseClick(f.Avanti, Qt::LeftButton);
    ASSERT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("14"));
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("60,00"));
    EXPECT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 0) << "no room in house on 25/07/2025";

    QTest::mouseClick(f.Indietro, Qt::LeftButton);
    addebita(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Avere FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")),
              QStringList{QStringLiteral("Prenotazione N° 13 del 15/07/2025|80")});
}

// A deposit's new total, shown again on the form by the deposits window when it closes, is no change
// of the operator's: the document and the charge are not refused as a booking changed.
TEST_F(OperatorePrenotazioneSpiaggia, ADepositShownAgainIsNoChangeOfTheOperators)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    // The deposits window: a deposit stored, the total written into the booking, the form called back.
    ctx.apriAcconti = [this, &f] {
        bookings::AccontiPrenotazione acconti(archivio.stato, errori);
        const std::int32_t prenotazione = archivio.stato.consegne.IndicePrenotazioneDaAprire;
        ASSERT_TRUE(acconti.registra(prenotazione, 0, {QStringLiteral("15/07/2025"), QStringLiteral("Acconto"), QStringLiteral("50"), false}, {}));
        ASSERT_TRUE(acconti.RegistraTotaleAcconto(prenotazione));
        f.calcolaAcconto();
    };
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    ASSERT_EQ(f.TotaleAcconto->text(), QStringLiteral("50,00"));
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    QTest::mouseClick(f.TrasformaIn, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 1);

    QTest::mouseClick(f.Command6, Qt::LeftButton);
    ASSERT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00"));
    scegliCamera(f);
    dialogs.expectMessage(QStringLiteral("è già stato emesso il documento Fattura del 15/07/2025 n.ro 1"));
    QTest::mouseClick(f.Addebita, Qt::LeftButton);
    EXPECT_EQ(addebiti(), 0);
}

// What another workstation did to the room booking between the pick of the room and "ADDEBITA":
// closed or deleted, it takes no charge; the beach extra taken off it, the charge may be made again.
struct CasoAddebitoAltraPostazione {
    const char *nome;
    const char *sql;
    bool giaAddebitata; // charged before from this form, the line then taken off elsewhere
};

const CasoAddebitoAltraPostazione kCasiAddebito[] = {
    {"Chiusa", "UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1 WHERE Indice = ?", false},
    {"Cancellata", "DELETE FROM TabellaPrenotazioni WHERE Indice = ?", false},
    {"AddebitoTolto", "DELETE FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia' AND IndicePrenotazioneAssociata = ?", true},
};

class AddebitoAltraPostazione : public OperatorePrenotazioneSpiaggia,
                                public ::testing::WithParamInterface<CasoAddebitoAltraPostazione>
{
};

TEST_P(AddebitoAltraPostazione, AChargeFindsWhatAnotherWorkstationDidToTheRoomBooking)
{
    const CasoAddebitoAltraPostazione &c = GetParam();
    F_PrenotazioneSpiaggia &f = apriSalvata();
    if (c.giaAddebitata) {
        addebita(f);
        ASSERT_EQ(addebiti(), 1);
    }
    scegliCamera(f);
    db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio).execute(QString::fromLatin1(c.sql), {camere});
    dialogs.expectMessage(domandaAddebito()).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    if (c.giaAddebitata)
        dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    else
        dialogs.expectMessage(bookings::AddebitoCamera::messaggioNonAperta()).icon(ui::Icon::Critical);
    f.Addebita->setFocus();
    QTest::keyClick(f.Addebita, Qt::Key_Space);
    EXPECT_EQ(addebiti(), c.giaAddebitata ? 1 : 0);
    EXPECT_EQ(testata(), QStringList{c.giaAddebitata ? QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025|0")
                                                     : QStringLiteral("|0")});
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, AddebitoAltraPostazione, ::testing::ValuesIn(kCasiAddebito),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace

} // namespace vm::beach::test
