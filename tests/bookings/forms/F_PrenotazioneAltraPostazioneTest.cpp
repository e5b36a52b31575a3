// The booking form saved after another workstation wrote to the same booking since the form
// loaded it: a deposit, a document, a guest added or removed, a restaurant charge taken back, the
// booking closed or deleted. The operator changes only the notes and saves by the keys; what the
// other workstation wrote is neither lost, nor doubled, nor revived.
#include "bookings/forms/BookingsFormsTestSupport.h"
#include "bookings/forms/PannelloClienti.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::bookings::test {

namespace {

using ui::Answer;

const QString kAggiornandoCamere = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");
const QString kRicaricaCamere = QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse.");
const QString kCancellataCamere = QStringLiteral("Attenzione, la prenotazione N° 12 è stata cancellata da un'altra postazione dopo la sua"
                                                 " apertura: ricaricarla prima di registrare.");

// The booking N° 12 as stored when the form opens it: room 101 for 400, two guests, a dinner charged
// by the restaurant for 40.
struct Prenotata {
    std::int32_t indice = 0;
    std::int32_t camera = 0;
    std::int32_t bianchi = 0;
    std::int32_t cena = 0;
};

class F_PrenotazioneAltraPostazione : public BookingsFormsTest
{
protected:
    F_Prenotazione &apriPrenotata()
    {
        p.indice = archivio.prenotazione(12, giorno(2, 3, 2025));
        p.camera = archivio.rigaCamera(p.indice, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        archivio.ospite(p.indice, QStringLiteral("Rossi Anna"), 1, 1);
        p.bianchi = archivio.ospite(p.indice, QStringLiteral("Bianchi Luca"), 2);
        p.cena = archivio.accessorio(p.indice, QStringLiteral("Ristorante"), QStringLiteral("Ristorazione: Cena"), 40);
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 440, TotaleAcconto = 0 WHERE Indice = ?"), {p.indice});
        F_Prenotazione &f = apri(p.indice);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // The operator opens the notes (the button shows them with the caret at the end) and types.
    static void scriviNote(F_Prenotazione &f, const QString &testo)
    {
        if (!f.FrameNote->isHidden())
            QTest::mouseClick(f.Command5, Qt::LeftButton);
        QTest::mouseClick(f.Command5, Qt::LeftButton);
        ASSERT_TRUE(f.NotePrenotazione->hasFocus());
        QTest::keyClicks(f.NotePrenotazione, testo);
    }

    // "Registra", reached with the focus and pressed with the space bar.
    static void registra(F_Prenotazione &f)
    {
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
    }

    // "Registra" on a booking deleted elsewhere: refused, and the reload offered answered.
    void registraCancellata(F_Prenotazione &f, Answer ricarica)
    {
        dialogs.expectMessage(kCancellataCamere);
        dialogs.expectMessage(kRicaricaCamere).answer(ricarica);
        registra(f);
    }

    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    // The booking deleted at the other workstation, with all its rows.
    void cancellataAltrove() const
    {
        const db::Database a = altra();
        for (const char *tabella : {"TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"})
            a.execute(QStringLiteral("DELETE FROM %1 WHERE IndicePrenotazioneAssociata = ?").arg(QLatin1String(tabella)), {p.indice});
        a.execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {p.indice});
    }

    QStringList istantanea() const
    {
        return archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioni ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimenti ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY Indice"));
    }

    // The stored total against its lines: rooms and extras, less the discount, plus the boards.
    QStringList totaleERighe() const
    {
        return archivio.righe(QStringLiteral(
            "SELECT Totale, COALESCE((SELECT SUM(Avere) FROM TabellaMovimenti m WHERE m.IndicePrenotazioneAssociata = h.Indice), 0)"
            " - COALESCE(Abbuono, 0) + COALESCE((SELECT SUM(TotalePrezzoTrattamento) FROM TabellaAnagraficheAssociatePrenotazioni a"
            " WHERE a.IndicePrenotazioneAssociata = h.Indice), 0) FROM TabellaPrenotazioni h"));
    }

    Prenotata p;
};

// What the other workstation does, as its own window writes it, and what stands stored after this
// workstation's save beside the notes.
struct AltraScrittura {
    const char *nome;
    void (*fa)(const db::Database &altra, const Prenotata &p);
    const char *lettura;
    QStringList atteso;
};

void PrintTo(const AltraScrittura &caso, std::ostream *os)
{
    *os << caso.nome;
}

const AltraScrittura kAltreScritture[] = {
    {"UnAcconto",
     [](const db::Database &altra, const Prenotata &p) {
         altra.execute(QStringLiteral("INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Data, Descrizione, Dare,"
                                      " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', ?, 'Acconto', 100, 0)"),
                       {p.indice, giorno(15, 7, 2025)});
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET TotaleAcconto = 100 WHERE Indice = ?"), {p.indice});
     },
     "SELECT TotaleAcconto, (SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Acconto') FROM TabellaPrenotazioni",
     {QStringLiteral("100|1")}},
    {"UnDocumento",
     [](const db::Database &altra, const Prenotata &p) {
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = 'Fattura', RiferimentoNumero = '7',"
                                      " RiferimentoData = ?, Saldato = 1 WHERE Indice = ?"),
                       {giorno(15, 7, 2025), p.indice});
     },
     "SELECT Saldato, RiferimentoDoc, RiferimentoNumero, RiferimentoData FROM TabellaPrenotazioni",
     {QStringLiteral("1|Fattura|7|15/07/2025")}},
    {"UnOspiteAggiunto",
     [](const db::Database &altra, const Prenotata &p) {
         altra.execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale,"
                                      " IndiceRiga) VALUES (?, 'Verdi Carla', 3)"),
                       {p.indice});
     },
     "SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga",
     {QStringLiteral("Rossi Anna"), QStringLiteral("Bianchi Luca"), QStringLiteral("Verdi Carla")}},
    {"UnOspiteTolto",
     [](const db::Database &altra, const Prenotata &p) {
         altra.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {p.bianchi});
     },
     "SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga",
     {QStringLiteral("Rossi Anna")}},
    {"AddebitoRistoranteCancellato",
     [](const db::Database &altra, const Prenotata &p) {
         altra.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ?"), {p.cena});
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 400 WHERE Indice = ?"), {p.indice});
     },
     "SELECT COUNT(*), (SELECT Totale FROM TabellaPrenotazioni) FROM TabellaMovimenti WHERE Tipo = 'Accessori'",
     {QStringLiteral("0|400")}},
    {"Chiusa",
     [](const db::Database &altra, const Prenotata &p) {
         altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1 WHERE Indice = ?"), {p.indice});
         altra.execute(QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 WHERE Indice = ?"), {p.camera});
     },
     "SELECT h.PrenotazioneChiusa, m.PrenotazioneChiusa FROM TabellaPrenotazioni h JOIN TabellaMovimenti m"
     " ON m.IndicePrenotazioneAssociata = h.Indice WHERE m.Tipo = 'PrenotazioneCamera'",
     {QStringLiteral("1|1")}},
};

class DopoAltraScrittura : public F_PrenotazioneAltraPostazione, public ::testing::WithParamInterface<AltraScrittura>
{
};

TEST_P(DopoAltraScrittura, TheSaveKeepsWhatTheOtherWorkstationWroteAndStoresTheNotes)
{
    F_Prenotazione &f = apriPrenotata();
    scriviNote(f, QStringLiteral("arrivo tardi"));
    GetParam().fa(altra(), p);
    const QStringList scritto = istantanea();

    // No writes nothing and leaves the booking changed on the form.
    dialogs.expectMessage(kAggiornandoCamere).answer(Answer::No);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);
    EXPECT_TRUE(f.hasUnsavedChanges());

    dialogs.expectMessage(kAggiornandoCamere).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioni")), QStringList{"arrivo tardi"});
    EXPECT_EQ(archivio.righe(QString::fromLatin1(GetParam().lettura)), GetParam().atteso);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'")),
              QStringList{QString::number(p.camera)})
        << "the room line keeps its stored row";
    const QStringList totale = totaleERighe();
    ASSERT_EQ(totale.size(), 1);
    const QStringList parti = totale.front().split(u'|');
    EXPECT_EQ(parti[0], parti[1]) << "the stored total is its lines";
}

INSTANTIATE_TEST_SUITE_P(Casi, DopoAltraScrittura, ::testing::ValuesIn(kAltreScritture),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A booking deleted elsewhere is never stored again: the save is refused naming it, nothing is
// written, the typing stays unless the operator reloads.
TEST_F(F_PrenotazioneAltraPostazione, ABookingDeletedElsewhereIsRefusedNotStoredAgain)
{
    F_Prenotazione &f = apriPrenotata();
    scriviNote(f, QStringLiteral("arrivo tardi"));
    cancellataAltrove();

    registraCancellata(f, Answer::No);
    EXPECT_TRUE(istantanea().isEmpty());
    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QStringLiteral("arrivo tardi"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_EQ(notice(), QString());

    registraCancellata(f, Answer::Yes);
    EXPECT_TRUE(istantanea().isEmpty());
    EXPECT_EQ(f.scheda().camere.soggiorni(), 0) << "reloaded: nothing of it is stored";
    EXPECT_EQ(notice(), QString());
}

// Reloaded after the refusal, a booking deleted elsewhere leaves nothing to show: the form starts a
// new booking, as after its own deletion the hall form does, instead of holding the key and the
// number of a booking that is gone, whose every save would be refused again.
TEST_F(F_PrenotazioneAltraPostazione, ABookingDeletedElsewhereReloadedLeavesANewBooking)
{
    F_Prenotazione &f = apriPrenotata();
    scriviNote(f, QStringLiteral("arrivo tardi"));
    cancellataAltrove();
    registraCancellata(f, Answer::Yes);
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_EQ(f.NumeroPrenotazione->text(), QString::number(f.CalcolaNumeroPrenotazione())) << "the number a new booking takes";
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("15/07/2025"));
    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QString());
    EXPECT_EQ(f.scheda().camere.soggiorni(), 0);
    EXPECT_EQ(f.Clienti->righe().conteggio(), 0);
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_TRUE(istantanea().isEmpty());
}

// Another workstation changed what this form writes (the notes): the save is refused, nothing is
// written and the typing stays; reloaded, the form shows what is stored and saves again.
TEST_F(F_PrenotazioneAltraPostazione, AHeaderChangedElsewhereIsRefusedThenReloadedAndSaved)
{
    F_Prenotazione &f = apriPrenotata();
    scriviNote(f, QStringLiteral("arrivo tardi"));
    altra().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET NotePrenotazione = 'culla in camera' WHERE Indice = ?"), {p.indice});
    const QStringList scritto = istantanea();

    const QString rifiuto = QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua"
                                           " apertura: ricaricarla prima di registrare.");
    dialogs.expectMessage(kAggiornandoCamere).answer(Answer::Yes);
    dialogs.expectMessage(rifiuto);
    dialogs.expectMessage(kRicaricaCamere).answer(Answer::No);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);
    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QStringLiteral("arrivo tardi"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(notice(), QString());

    dialogs.expectMessage(kAggiornandoCamere).answer(Answer::Yes);
    dialogs.expectMessage(rifiuto);
    dialogs.expectMessage(kRicaricaCamere).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(istantanea(), scritto);
    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QStringLiteral("culla in camera"));
    EXPECT_FALSE(f.hasUnsavedChanges());

    scriviNote(f, QStringLiteral(", arrivo tardi"));
    dialogs.expectMessage(kAggiornandoCamere).answer(Answer::Yes);
    registra(f);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioni")),
              QStringList{"culla in camera, arrivo tardi"});
}

} // namespace

} // namespace vm::bookings::test
