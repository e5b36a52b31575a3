// The room booking form over what another workstation wrote on paths beyond the booking's own
// save: the guest's registry card written back from the guest panel, the delete, and a save after
// a document was made from the booking.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "bookings/CampiScheda.h"

#include "support/Operatore.h"
#include "support/CancellazionePrenotazione.h"

#include "db/Database.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <optional>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

const QString kAggiornamentoCamere = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");
const QString kRicaricaAnna = QStringLiteral("Ricaricare l'anagrafica di Rossi Anna dall'archivio? Le modifiche non registrate andranno perse.");
// The number is written into the text, so the booking made by prenotazione() has to keep number 3;
// the refused delete below counts on it as well.
const QString kRicaricaPrenotazione =
    QStringLiteral("Ricaricare la prenotazione N° 3 dall'archivio? Le modifiche non registrate andranno perse.");

// Gives each test two sides of one archive: the form, working through the fixture's own
// connection, and a second connection that writes behind its back. The stored guest is held twice,
// as a registry card and as the booking's copy, with the copy pointing to the card.
class ScrittureAltroveCamere : public OspitiFormsTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the archive it prepares is used by all the lines below.
        OspitiFormsTest::SetUp();
        p = prenotazione();
        // The card's key is kept, because the cases address the card by it and the guest's copy
        // stores it in IndiceCliente.
        scheda = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", QStringLiteral("7")},
                                                                    {"RagSociale", QStringLiteral("Rossi Anna")},
                                                                    {"Cognome", QStringLiteral("Rossi")},
                                                                    {"Nome", QStringLiteral("Anna")},
                                                                    {"Telefono", QStringLiteral("055 1")},
                                                                    {"NroDocumento", QStringLiteral("AA111")}});
        // The booking's copy of the guest, as it was entered.
        ospite = archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                               {{"IndicePrenotazioneAssociata", p},     {"IndiceRiga", 1},
                                {"CodiceAnagrafica", QStringLiteral("7")}, {"RagSociale", QStringLiteral("Rossi Anna")},
                                {"Cognome", QStringLiteral("Rossi")},      {"Nome", QStringLiteral("Anna")},
                                {"Telefono", QStringLiteral("055 1")},     {"NroDocumento", QStringLiteral("AA111")},
                                {"IndiceCliente", scheda},                 {"TipoDiAlloggiato", QStringLiteral("OSPITE SINGOLO")},
                                {"MaschioFemmina", QStringLiteral("Femmina")}, {"TipoTrattamento", QStringLiteral("Mezza Pensione")},
                                {"DataArrivo", giorno(1, 8, 2025)},        {"DataPartenza", giorno(4, 8, 2025)},
                                {"NroCameraCliente", QStringLiteral("101")}});
        // A separate connection to the same archive plays the other workstation: what it writes is
        // in the database, but the open form has not been told.
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // Presses a button from the keyboard. The focus is moved first, so the box being left finishes
    // its own handling before the button acts, and settle() lets the resulting events run before
    // the caller checks anything.
    static void premi(QPushButton *b)
    {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        settle();
    }
    // A box's text typed over: its page shown, the focus in, everything selected, the keys.
    static void scriviSu(QWidget *box, const QString &testo)
    {
        // Climbs from the box to the window and brings forward every tab page on the way, nested
        // ones included. A page's parent is the tab widget's inner stack and the tab widget is one
        // level higher, hence the two parentWidget() steps; the cast yields null for anything
        // else.
        for (QWidget *w = box; w && w->parentWidget(); w = w->parentWidget())
            if (auto *pagine = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()))
                pagine->setCurrentWidget(w);
        // This ASSERT leaves only the helper, not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        vai(box);
        // Select-all is sent to whichever widget really holds the focus, as a compound box may
        // pass it to an inner editor. The keys that follow then replace the old text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        scrivi(testo);
    }

    // One string per card, its fields joined by "|", for example "055 1" and "AA111" after the
    // name. The expected results of the cases are written in this form.
    QStringList schede() const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, Telefono, NroDocumento FROM TabellaAnagrafiche ORDER BY Indice"));
    }
    QStringList tutto() const
    {
        // A snapshot of every column of four tables, one after the other. Two equal snapshots mean
        // that no row was added, removed or altered in any of them, which is how the tests prove
        // that a refusal wrote nothing.
        QStringList out;
        for (const char *t : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni", "TabellaAnagrafiche"})
            out << archivio.righe(QStringLiteral("SELECT * FROM ") + QLatin1String(t) + QStringLiteral(" ORDER BY Indice"));
        return out;
    }

    // Keys of the rows made in SetUp: the booking, the guest's registry card and the booking's
    // copy of the guest.
    std::int32_t p = 0;
    std::int32_t scheda = 0;
    std::int32_t ospite = 0;
    // Opened at the end of SetUp, once the rows exist.
    db::Database altra;
};

// The guest panel's "Inserisci" ("Modifica" on a guest of the list) after another workstation
// wrote the guest's card: only the fields changed in the panel go back; one changed there too, or
// the card deleted, is asked about as the card's own form asks.
struct CasoScheda {
    // Becomes part of the test's name, so it has to be unique and free of spaces and punctuation.
    const char *nome;
    const char *altrove;                      // SQL of the other workstation, "?" the card's key
    const char *telefonoQui;                  // typed into the panel (nullptr: only the board changed)
    // Without a value no question is queued and the write is expected to pass silently.
    std::optional<const char *> domanda;      // the card question's middle: "modificata…", "cancellata…"
    // Empty when there is no question, one answer after Yes, two after No, because only No leads
    // on to the reload offer. The test reads the second entry for every case with inLista false.
    QList<Answer> risposte;                   // to it, then to the reload offer
    // In the format of schede(); an empty list means the card stays deleted.
    QStringList schedeDopo;                   // the cards stored once the operator is done
    bool inLista;                             // the guest's line of the list took the panel
};

// Found by GoogleTest through the argument's namespace, so that a failing case is reported by its
// name and not as raw bytes.
void PrintTo(const CasoScheda &c, std::ostream *os)
{
    *os << c.nome;
}

class SchedaOspite : public ScrittureAltroveCamere, public ::testing::WithParamInterface<CasoScheda>
{
};

// The order is what matters: the panel loads the card, the operator edits, the other workstation
// writes, and only then is the button pressed. The outcome splits in two: either the panel went
// into the list and the booking is saved too, or everything stays as the other workstation left
// it.
TEST_P(SchedaOspite, TheCardIsWrittenBackOnlyWhereTheGuestPanelChangedIt)
{
    const CasoScheda &caso = GetParam();
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = *f.Clienti;
    // Takes the guest on row 1 of the list into the panel, which fixes the values that later
    // changes are measured against.
    clicca(c, 1);
    ASSERT_EQ(c.Telefono->text(), QStringLiteral("055 1"));
    // The board chosen from its list, with the keys.
    vai(c.TipoTrattamento);
    vm::test::scegli(c.TipoTrattamento, QStringLiteral("Pensione Completa"), vm::test::Con::Tasti);
    // The form is made active again after the list was used, before further keys are sent to it.
    f.activateWindow();
    settle();
    ASSERT_EQ(c.TipoTrattamento->currentText(), QStringLiteral("Pensione Completa"));
    if (caso.telefonoQui)
        scriviSu(c.Telefono, QString::fromUtf8(caso.telefonoQui));
    // The card's key fills the "?" of the case's SQL.
    altra.execute(QString::fromUtf8(caso.altrove), {scheda});
    // Taken after the other workstation's write, so any later difference can only come from the
    // form.
    const QStringList scrittoAltrove = tutto();

    if (caso.domanda) {
        const QString accaduto = QString::fromUtf8(*caso.domanda);
        // The full question is this opening plus the case's own middle part. The reload offer is
        // queued only after No, since Yes writes the card and asks nothing more.
        dialogs.expectMessage(QStringLiteral("Attenzione, l'anagrafica di Rossi Anna è stata ") + accaduto).answer(caso.risposte.at(0));
        if (caso.risposte.at(0) == Answer::No)
            dialogs.expectMessage(kRicaricaAnna).answer(caso.risposte.at(1));
    }
    premi(c.Command4);
    EXPECT_EQ(schede(), caso.schedeDopo);
    // The list on screen is the first sign of the result: "Pensione Completa" only if the panel's
    // data was accepted, otherwise the board it was loaded with.
    const QString boardInLista = c.GrigliaAnagrafiche->textMatrix(1, M::TipoTrattamento);
    EXPECT_EQ(boardInLista, caso.inLista ? QStringLiteral("Pensione Completa") : QStringLiteral("Mezza Pensione"));
    if (!caso.inLista) {
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing written";
        // Compares two conditions: the name is empty exactly when the reload was accepted. This
        // holds because the only case that accepts the reload has its card deleted; a case
        // reloading a card that still exists would need a different check.
        EXPECT_EQ(caso.risposte.at(1) == Answer::Yes, c.RagSociale->currentText().isEmpty()) << "reloaded: the card is gone";
        return;
    }
    // The booking saved: its guest line linked to the card as stored.
    dialogs.expectMessage(kAggiornamentoCamere).answer(Answer::Yes);
    // Saving the booking is a second step: until now only the card and the list on screen have
    // changed, not the booking's stored guest line.
    premi(f.Registra);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoTrattamento FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{"Pensione Completa"});
    // One guest line and one card give a single joined row, "1" if the link matches. It is
    // compared with the key now stored and not with scheda, because a card registered again after
    // its deletion may have received a new key.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT a.IndiceCliente = s.Indice FROM TabellaAnagraficheAssociatePrenotazioni a,"
                                            " TabellaAnagrafiche s")),
              QStringList{"1"});
    // Checked again because the booking's save must not put older guest data back onto the card.
    EXPECT_EQ(schede(), caso.schedeDopo);
}

std::string nomeCasoSchedaOspite(const ::testing::TestParamInfo<CasoScheda> &caso)
{
    return caso.param.nome;
}

// In the first case the phone becomes 055 999 and the document CC333 elsewhere while only the
// board changes here, so the panel's older 055 1 and AA111 must not go back. In the second, 055 1
// became 055 999 there and 055 2 here: the same field on both sides, hence the question, and Yes
// stores 055 2 while AA111 stays.
INSTANTIATE_TEST_SUITE_P(
    Casi, SchedaOspite,
    ::testing::Values(
        CasoScheda{"TheCardSavedElsewhereOnlyTheBoardHere", "UPDATE TabellaAnagrafiche SET Telefono = '055 999', NroDocumento = 'CC333'"
                                                        " WHERE Indice = ?",
                   nullptr, std::nullopt, {}, {"Rossi Anna|055 999|CC333"}, true},
        CasoScheda{"TheSameFieldYes", "UPDATE TabellaAnagrafiche SET Telefono = '055 999' WHERE Indice = ?", "055 2",
                   "modificata da un'altra postazione dopo la sua apertura. Sovrascriverla con i dati mostrati?", {Answer::Yes},
                   {"Rossi Anna|055 2|AA111"}, true},
        CasoScheda{"TheSameFieldNo", "UPDATE TabellaAnagrafiche SET Telefono = '055 999' WHERE Indice = ?", "055 2",
                   "modificata da un'altra postazione dopo la sua apertura. Sovrascriverla con i dati mostrati?", {Answer::No, Answer::No},
                   {"Rossi Anna|055 999|AA111"}, false},
        CasoScheda{"TheCardDeletedYes", "DELETE FROM TabellaAnagrafiche WHERE Indice = ?", nullptr,
                   "cancellata da un'altra postazione dopo la sua apertura. Registrarla di nuovo?", {Answer::Yes},
                   {"Rossi Anna|055 1|AA111"}, true},
        CasoScheda{"TheCardDeletedNo", "DELETE FROM TabellaAnagrafiche WHERE Indice = ?", nullptr,
                   "cancellata da un'altra postazione dopo la sua apertura. Registrarla di nuovo?", {Answer::No, Answer::No}, {}, false},
        CasoScheda{"TheCardDeletedNoReload", "DELETE FROM TabellaAnagrafiche WHERE Indice = ?", nullptr,
                   "cancellata da un'altra postazione dopo la sua apertura. Registrarla di nuovo?", {Answer::No, Answer::Yes}, {}, false}),
    nomeCasoSchedaOspite);

// "Elimina" after another workstation wrote to the booking: nothing deleted, the booking named,
// the reload offered; reloaded, the delete goes through with everything that hangs on it.
struct CasoCancellazioneCamere {
    const char *nome;
    // Receives the second connection and the booking's key, and does the other workstation's
    // writing.
    std::function<void(const db::Database &, std::int32_t)> altrove;
};

// Prints only the name, as the function held beside it has no readable form.
void PrintTo(const CasoCancellazioneCamere &c, std::ostream *os)
{
    *os << c.nome;
}

class CancellazioneCamere : public ScrittureAltroveCamere, public ::testing::WithParamInterface<CasoCancellazioneCamere>
{
};

// Three presses of the same button: refused with the reload declined, refused with the reload
// accepted, then carried out.
TEST_P(CancellazioneCamere, NothingIsDeletedThatAnotherWorkstationWroteSinceTheLoad)
{
    F_Prenotazione &f = attiva(apri(p));
    // Runs after the form has loaded the booking; done earlier, the form would already know of the
    // rows and have nothing to refuse.
    GetParam().altrove(altra, p);
    const QStringList scrittoAltrove = tutto();
    const QString domanda = QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?");
    const QString conferma = QStringLiteral("Attenzione cancellare la prenotazione?");
    // No keeps the outdated load, so the next press must be refused again; Yes reloads, which is
    // what lets the third press through.
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        vm::test::attendiCancellazioneRifiutata(dialogs, 3, risposta);
        premi(f.Cancella);
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing deleted";
        EXPECT_EQ(notice(), QString());
        // The form has to stay open, since the next round presses its button again.
        ASSERT_TRUE(f.isVisible());
    }
    // Reloaded: deleted as always, with what the other workstation wrote; the registry stays.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    // Two confirmations are queued, in the order in which the delete asks them.
    dialogs.expectMessage(conferma).answer(Answer::Yes);
    premi(f.Cancella);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    // Whole tables can be expected empty because the archive holds just this one booking.
    for (const char *t : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"})
        EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT * FROM ") + QLatin1String(t)).isEmpty()) << t;
    EXPECT_EQ(schede(), QStringList{"Rossi Anna|055 1|AA111"});
}

std::string nomeCasoCancellazioneCamere(const ::testing::TestParamInfo<CasoCancellazioneCamere> &caso)
{
    return caso.param.nome;
}

// Each case adds rows that hang on the booking and leaves the booking's own row untouched, so a
// comparison of that row alone would not notice them.
INSTANTIATE_TEST_SUITE_P(
    Casi, CancellazioneCamere,
    ::testing::Values(
        CasoCancellazioneCamere{"ADeposit",
                                [](const db::Database &a, std::int32_t p) {
                                    // A deposit is a movement of type 'Acconto' with its sum in
                                    // Dare, whereas the charges of the next case are 'Accessori'
                                    // with theirs in Avere.
                                    a.execute(QStringLiteral("INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Data, Dare,"
                                                             " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', ?, 100, 0)"),
                                              {p, giorno(2, 7, 2025)});
                                }},
        CasoCancellazioneCamere{"AMealAndABeachBookingCharged",
                                [](const db::Database &a, std::int32_t p) {
                                    // Two charges are written, one for each kind, differing only
                                    // in TipoAccessorio.
                                    for (const char *tipo : {"Ristorante", "Spiaggia"})
                                        a.execute(QStringLiteral("INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo,"
                                                                 " TipoAccessorio, Descrizione, Qta, Avere, Iva) VALUES (?, 'Accessori',"
                                                                 " ?, 'Addebito', 1, 25, 10)"),
                                                  {p, QString::fromLatin1(tipo)});
                                }},
        CasoCancellazioneCamere{"AGuest",
                                [](const db::Database &a, std::int32_t p) {
                                    a.execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni"
                                                             " (IndicePrenotazioneAssociata, RagSociale, IndiceRiga) VALUES (?, 'Verdi Carla', 2)"),
                                              {p});
                                }}),
    nomeCasoCancellazioneCamere);

// The booking's invoice made at another workstation since the load: a discount typed here would
// change what it billed, so the save is refused and the reload offered; a note alone goes through.
TEST_F(ScrittureAltroveCamere, ASaveChangingWhatADocumentMadeElsewhereBilledIsRefused)
{
    // Loaded before the invoice exists, so the form starts without any reference to it.
    F_Prenotazione &f = attiva(apri(p));
    // The invoice stored with its room line, and the booking's reference to it.
    altra.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, Totale) VALUES ('Fattura', ?, 1, 300)"), {giorno(5, 8, 2025)});
    // The line belongs to the invoice through the same type, date and number.
    altra.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione) VALUES ('Fattura', ?, 1, 1,"
                                 " 'Camera N°101 Dal 01/08/2025 Al 04/08/2025')"),
                  {giorno(5, 8, 2025)});
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = 'Fattura', RiferimentoNumero = '1', RiferimentoData = ?"
                                 " WHERE Indice = ?"),
                  {giorno(5, 8, 2025), p});
    // Typing changes the form only; the snapshot taken next still shows just what the other
    // workstation wrote.
    scriviSu(f.Abbuono, QStringLiteral("10"));
    const QStringList scrittoAltrove = tutto();
    // After No the typed discount is still in the form and the second save meets the same refusal;
    // after Yes the reload drops it.
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        // The usual confirmation comes first and is accepted; the refusal and the reload offer
        // follow, so the three must be queued in this order.
        dialogs.expectMessage(kAggiornamentoCamere).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 3 è stata modificata da un'altra postazione dopo la sua"
                                             " apertura: ricaricarla prima di registrare."))
            .icon(ui::Icon::Exclamation);
        dialogs.expectMessage(kRicaricaPrenotazione).answer(risposta);
        premi(f.Registra);
        // Tells that the save did not go through, which the empty notice below confirms.
        EXPECT_FALSE(f.RegistrazioneCompletata);
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing written";
        EXPECT_EQ(notice(), QString());
    }
    // Reloaded: the form shows the document, and the booking as stored.
    EXPECT_EQ(f.RiferimentoDoc->text(), QStringLiteral("Fattura"));
    // Compared as an amount, so it does not matter how the form writes a discount of zero.
    EXPECT_EQ(CampiScheda::importo(f.Abbuono->text()), 0);
    // The button is pressed only when the frame is not showing, because scriviSu() needs the notes
    // box to be visible.
    if (!f.FrameNote->isVisible())
        premi(f.Command5); // the notes' frame
    scriviSu(f.NotePrenotazione, QStringLiteral("Fatturata"));
    dialogs.expectMessage(kAggiornamentoCamere).answer(Answer::Yes);
    premi(f.Registra);
    EXPECT_TRUE(f.RegistrazioneCompletata);
    // The reference to the invoice must survive the save along with the new note. COALESCE makes a
    // null discount and a zero one read alike.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione, RiferimentoDoc, RiferimentoNumero, COALESCE(Abbuono, 0)"
                                            " FROM TabellaPrenotazioni")),
              QStringList{"Fatturata|Fattura|1|0"});
}

} // namespace

} // namespace vm::bookings::test
