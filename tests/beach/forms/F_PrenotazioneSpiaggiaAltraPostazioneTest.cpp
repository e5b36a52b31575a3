// The beach booking form saved after another workstation wrote to the same booking since the form
// loaded it: a charge to a room, a deposit, a change of its own, its deletion. The operator changes
// only the notes and saves by the keys.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "beach/MappaSpiaggia.h"

namespace vm::beach::test {

namespace {

using ui::Answer;

const QString kRicaricaSpiaggia = QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse.");
const QString kAddebitoAltrove = QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2025 al 21/07/2025");
const QString kCancellataSpiaggia = QStringLiteral("Attenzione, la prenotazione N° 12 è stata cancellata da un'altra postazione dopo la sua"
                                                   " apertura: ricaricarla prima di registrare.");
const QString kModificataSpiaggia = QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua"
                                                   " apertura: ricaricarla prima di registrare.");

class AltraPostazioneSpiaggia : public OperatorePrenotazioneSpiaggia
{
protected:
    F_PrenotazioneSpiaggia &apriAttiva()
    {
        F_PrenotazioneSpiaggia &f = apriSalvata();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    static void registra(F_PrenotazioneSpiaggia &f)
    {
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
    }

    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    // The booking deleted at the other workstation, with all its rows.
    void cancellataAltrove() const
    {
        const db::Database a = altra();
        a.execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {indice});
        a.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {indice});
        a.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice});
    }

    QStringList istantanea() const
    {
        return archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioniSpiaggia ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimenti ORDER BY Indice"));
    }
};

// What the other workstation does, as its own window writes it, and what stands stored after this
// workstation's save beside the notes.
struct ScritturaSpiaggia {
    const char *nome;
    void (*fa)(const db::Database &altra, std::int32_t spiaggia, std::int32_t camere);
    const char *lettura;
    QStringList atteso;
    const char *pagamento;     // the map's dot
    const char *altroAddebito; // what a charge to the room answers afterwards; none: not tried
};

void PrintTo(const ScritturaSpiaggia &caso, std::ostream *os)
{
    *os << caso.nome;
}

const ScritturaSpiaggia kScrittureSpiaggia[] = {
    {"AddebitataAUnaCamera",
     [](const db::Database &altra, std::int32_t spiaggia, std::int32_t camere) {
         altra.execute(QStringLiteral("INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Data, Tipo, TipoAccessorio, Descrizione,"
                                      " Qta, Avere, Iva, NroCamera) VALUES (?, ?, 'Accessori', 'Spiaggia',"
                                      " 'Prenotazione N° 12 del 15/07/2025', 1, 150, 22, '101')"),
                       {camere, giornoSpiaggia(15, 7, 2025)});
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = Totale + 150 WHERE Indice = ?"), {camere});
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = ?, Saldato = 1 WHERE Indice = ?"),
                       {kAddebitoAltrove, spiaggia});
     },
     "SELECT Riferimento, Saldato, (SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia')"
     " FROM TabellaPrenotazioniSpiaggia",
     {kAddebitoAltrove + QStringLiteral("|1|1")}, "Saldato", "è già stata addebitata"},
    {"UnAcconto",
     [](const db::Database &altra, std::int32_t spiaggia, std::int32_t) {
         altra.execute(QStringLiteral("INSERT INTO TabellaMovimentiSpiaggia (IndicePrenotazioneAssociata, Tipo, Data, Descrizione, Dare,"
                                      " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', ?, 'Acconto', 50, 0)"),
                       {spiaggia, giornoSpiaggia(15, 7, 2025)});
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET TotaleAcconto = 50 WHERE Indice = ?"), {spiaggia});
     },
     "SELECT TotaleAcconto, Saldato, (SELECT COUNT(*) FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Acconto')"
     " FROM TabellaPrenotazioniSpiaggia",
     {QStringLiteral("50|0|1")}, "Acconto", nullptr},
};

class DopoScritturaSpiaggia : public AltraPostazioneSpiaggia, public ::testing::WithParamInterface<ScritturaSpiaggia>
{
};

TEST_P(DopoScritturaSpiaggia, TheSaveKeepsWhatTheOtherWorkstationWroteAndStoresTheNotes)
{
    F_PrenotazioneSpiaggia &f = apriAttiva();
    digita(f.NotePrenotazione, QStringLiteral("ombrellone in prima fila"));
    const QString sueRighe = QStringLiteral("SELECT Indice FROM TabellaMovimentiSpiaggia WHERE Tipo <> 'Acconto' UNION ALL"
                                            " SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia");
    const QStringList chiavi = archivio.righe(sueRighe);
    GetParam().fa(altra(), indice, camere);
    const QStringList scritto = istantanea();

    dialogs.expectMessage(kAggiornando).answer(Answer::No);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSpiaggia")),
              QStringList{"ombrellone in prima fila"});
    EXPECT_EQ(archivio.righe(QString::fromLatin1(GetParam().lettura)), GetParam().atteso);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, (SELECT SUM(Avere) FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Attrezzature')"
                                            " - Abbuono FROM TabellaPrenotazioniSpiaggia")),
              QStringList{"150|150"});
    const db::Recordset t = archivio.db().openRecordset(QStringLiteral("SELECT Saldato, TotaleAcconto FROM TabellaPrenotazioniSpiaggia"));
    EXPECT_EQ(MappaSpiaggia::statoPagamento(t.value(0), t.value(1)), QString::fromUtf8(GetParam().pagamento));
    EXPECT_EQ(archivio.righe(sueRighe), chiavi) << "the place, the line and the customer keep their stored rows";

    if (GetParam().altroAddebito) {
        scegliCamera(f);
        dialogs.expectMessage(QString::fromUtf8(GetParam().altroAddebito));
        QTest::mouseClick(f.Addebita, Qt::LeftButton);
        EXPECT_EQ(addebiti(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, DopoScritturaSpiaggia, ::testing::ValuesIn(kScrittureSpiaggia),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Another workstation changed what this form writes, then deleted the booking: each save is
// refused, nothing is written and the typing stays; reloaded, the form shows what is stored and a
// save goes through; a booking deleted elsewhere is never stored again.
TEST_F(AltraPostazioneSpiaggia, ABookingChangedOrDeletedElsewhereIsRefusedAndReloadedOnRequest)
{
    F_PrenotazioneSpiaggia &f = apriAttiva();
    const std::int64_t righe = conta(QStringLiteral("SELECT MAX(Indice) FROM TabellaMovimentiSpiaggia"));
    digita(f.NotePrenotazione, QStringLiteral("ombrellone in prima fila"));
    altra().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET NotePrenotazione = 'lettino extra' WHERE Indice = ?"), {indice});
    const QStringList scritto = istantanea();
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    dialogs.expectMessage(kModificataSpiaggia);
    dialogs.expectMessage(kRicaricaSpiaggia).answer(Answer::No);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("ombrellone in prima fila"));

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    dialogs.expectMessage(kModificataSpiaggia);
    dialogs.expectMessage(kRicaricaSpiaggia).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("lettino extra"));
    digita(f.NotePrenotazione, QStringLiteral("lettino extra, ombrellone in prima fila"));
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSpiaggia")),
              QStringList{"lettino extra, ombrellone in prima fila"});
    EXPECT_EQ(conta(QStringLiteral("SELECT MAX(Indice) FROM TabellaMovimentiSpiaggia")), righe) << "no row written anew";

    // Deleted elsewhere: refused, never stored again.
    digita(f.NotePrenotazione, QStringLiteral("da cancellare"));
    cancellataAltrove();
    dialogs.expectMessage(kCancellataSpiaggia);
    dialogs.expectMessage(kRicaricaSpiaggia).answer(Answer::No);
    registra(f);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimentiSpiaggia")), 0);
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("da cancellare"));
}

// Reloaded after the refusal, a booking deleted elsewhere leaves nothing to show: the form starts a
// new booking, as the hall form does, instead of holding the key of a booking that is gone, whose
// every save would be refused again.
TEST_F(AltraPostazioneSpiaggia, ABookingDeletedElsewhereReloadedLeavesANewBooking)
{
    F_PrenotazioneSpiaggia &f = apriAttiva();
    digita(f.NotePrenotazione, QStringLiteral("da cancellare"));
    cancellataAltrove();
    dialogs.expectMessage(kCancellataSpiaggia);
    dialogs.expectMessage(kRicaricaSpiaggia).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_EQ(f.NumeroPrenotazione->text(), QString::number(f.CalcolaNumeroPrenotazione())) << "the number a new booking takes";
    EXPECT_EQ(f.NotePrenotazione->text(), QString());
    const PrenotazioneSpiaggia p = f.prenotazione();
    EXPECT_TRUE(p.posti.isEmpty());
    EXPECT_TRUE(p.righe.isEmpty());
    EXPECT_EQ(mostrati(f), QStringList());
    EXPECT_FALSE(f.modificata());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 0);
}

// The customer frame shows a row of the list the form holds. Read again after a refusal (another
// workstation took that customer out and put another in), or stepped to another booking, the form
// leaves the frame empty: "Modifica" never writes the customer shown over another's row.
TEST_F(AltraPostazioneSpiaggia, AListReadAgainLeavesTheCustomerFrameEmpty)
{
    F_PrenotazioneSpiaggia &f = apriAttiva();
    clicca(f, 1);
    ASSERT_EQ(f.RigaClienteSelezionato->text(), QStringLiteral("1"));
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Mario Rossi"));
    const db::Database a = altra();
    a.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioniSpiaggia SET RagSociale = 'Anna Bianchi', Telefono = '0541'"
                             " WHERE IndicePrenotazioneAssociata = ?"),
              {indice});
    a.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET NotePrenotazione = 'lettino extra' WHERE Indice = ?"), {indice});
    digita(f.NotePrenotazione, QStringLiteral("ombrellone in prima fila"));
    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    dialogs.expectMessage(kModificataSpiaggia);
    dialogs.expectMessage(kRicaricaSpiaggia).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(mostrati(f), QStringList{"Anna Bianchi|0541"});
    EXPECT_EQ(f.RigaClienteSelezionato->text(), QString());
    EXPECT_EQ(f.RagSociale->currentText(), QString());
    EXPECT_EQ(f.Command4->text(), QStringLiteral("Inserisci"));

    // Stepped to another booking, the frame holds nothing of this one's customers.
    const std::int32_t altraPrenotazione =
        salvata(QStringLiteral("90"), false, 13,
                postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025")));
    clicca(f, 1);
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Anna Bianchi"));
    QTest::mouseClick(f.Avanti, Qt::LeftButton);
    ASSERT_EQ(f.Indice->currentText(), QString::number(altraPrenotazione));
    EXPECT_EQ(mostrati(f), QStringList{"Mario Rossi|"});
    EXPECT_EQ(f.RigaClienteSelezionato->text(), QString());
    EXPECT_EQ(f.RagSociale->currentText(), QString());
}

} // namespace

} // namespace vm::beach::test
