// Saving a room booking that a document has billed: a save is refused only where it changes what a
// document made elsewhere since the load billed (a deposits' receipt bills the deposits alone, an
// invoice no guest's telephone); a save that changes what the booking's closing document billed asks
// first, naming the document, and is then stored not settled, so that the change is billed.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/LetturaPrenotazione.h"
#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"
#include "documents/forms/DialoghiDocumentoForm.h"

#include "support/Operatore.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;
using Genere = DocumentoPrenotazione::Genere;

const QString kAggiornamentoFatturato = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");
const QString kGiaFatturata = QStringLiteral("Attenzione, la prenotazione N° 3 è già stata fatturata con Fattura n.ro 1 del 15/07/2025: le"
                                             " modifiche non saranno nel documento. Continuare?");

class Fatturato : public OspitiFormsTest
{
protected:
    void SetUp() override
    {
        OspitiFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        ctx.apriDocumento = [] {};
        p = prenotazione(); // room 101, 01/08 to 04/08, 300
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DBL'"));
        scheda = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", QStringLiteral("7")},
                                                                    {"RagSociale", QStringLiteral("Rossi Anna")},
                                                                    {"Cognome", QStringLiteral("Rossi")},
                                                                    {"Nome", QStringLiteral("Anna")},
                                                                    {"Telefono", QStringLiteral("055 1")}});
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", p},          {"IndiceRiga", 1},
                       {"CodiceAnagrafica", QStringLiteral("7")},   {"RagSociale", QStringLiteral("Rossi Anna")},
                       {"Cognome", QStringLiteral("Rossi")},        {"Nome", QStringLiteral("Anna")},
                       {"Telefono", QStringLiteral("055 1")},       {"IndiceCliente", scheda},
                       {"TipoDiAlloggiato", QStringLiteral("OSPITE SINGOLO")}, {"MaschioFemmina", QStringLiteral("Femmina")},
                       {"DataArrivo", giorno(1, 8, 2025)},          {"DataPartenza", giorno(4, 8, 2025)},
                       {"NroCameraCliente", QStringLiteral("101")}, {"ClienteIntestatario", 1},
                       {"TipoTrattamento", QStringLiteral("Pernottamento")}});
        archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", p},
                                                           {"Tipo", QStringLiteral("Acconto")},
                                                           {"Data", giorno(2, 7, 2025)},
                                                           {"Descrizione", QStringLiteral("Caparra")},
                                                           {"Dare", 100.0},
                                                           {"EffettuataFatturaRicevuta", false}});
    }

    // Another workstation makes a document of the booking as stored, with its own state and
    // connections, as its booking form's create button does.
    void documentoAltrove(Genere genere, const QString &tipo)
    {
        shared::StatoGlobale stato = archivio.stato;
        AvvisiRegistrati avvisiAltrove;
        shared::GestoreErrori erroriAltrove{stato, avvisiAltrove};
        documents::DialoghiDocumentoForm dialoghi(dialogs, forms, stato);
        const SchedaPrenotazione s = LetturaPrenotazione(stato, erroriAltrove).carica(p);
        DocumentoPrenotazione::Pannello pannello;
        pannello.tipo = tipo;
        pannello.data = QStringLiteral("15/07/2025");
        pannello.numero = QStringLiteral("1");
        pannello.opzioni.dettaglioAcconti = true; // the deposits one by one
        DocumentoPrenotazione::Scheda d;
        d.indice = p;
        d.numeroPrenotazione = s.testata.numeroPrenotazione;
        d.dataPrenotazione = s.testata.dataPrenotazione;
        d.totalePrezzoTrattamento = QString::number(s.anagrafiche.totaleTrattamenti());
        d.abbuono = s.testata.abbuono;
        d.camere = s.camere;
        d.ospiti = s.anagrafiche;
        ASSERT_TRUE(DocumentoPrenotazione(stato, erroriAltrove, dialoghi, false).crea(genere, pannello, d, s.caricata.letto).registrato);
    }

    F_Prenotazione &aperta() { return attiva(apri(p)); }

    static void digita(QWidget *box, const QString &testo)
    {
        vai(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        scrivi(testo);
        tasto(Qt::Key_Tab);
    }

    QStringList prenotata() const
    {
        return archivio.righe(QStringLiteral("SELECT COALESCE(Abbuono, 0), Totale, RiferimentoDoc, RiferimentoNumero, RiferimentoData,"
                                             " COALESCE(Saldato, 0) FROM TabellaPrenotazioni"));
    }
    QStringList documenti() const
    {
        return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate ORDER BY NroDoc"))
               + archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc"))
               + archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, ImportoFattura FROM Pagamenti"));
    }

    std::int32_t p = 0;
    std::int32_t scheda = 0;
};

// A deposits' receipt made at the other desk bills the deposits only: the discount typed here is
// saved, with the receipt's reference and the deposit's mark as that desk stored them.
TEST_F(Fatturato, AfterADepositsReceiptMadeElsewhereADiscountTypedHereIsSaved)
{
    F_Prenotazione &f = aperta();
    documentoAltrove(Genere::Acconto, QStringLiteral("Ricevuta Fiscale"));
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta FROM Righe ORDER BY RigaDoc")),
              (QStringList{"1|Acconto Prenotazione N° 3 del 01/07/2025|0", "2| - 02/07/2025 : Caparra|1"}));
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{"100"});
    const QStringList fatto = documenti();
    digita(f.Abbuono, QStringLiteral("10"));
    dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    // By hand: 300 less the discount of 10.
    EXPECT_EQ(prenotata(), QStringList{"10|290|Ricevuta Fiscale|1|15/07/2025|0"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'")),
              QStringList{"Vero"});
    EXPECT_EQ(documenti(), fatto) << "the receipt as made";
    EXPECT_EQ(f.RiferimentoDoc->text(), QStringLiteral("Ricevuta Fiscale"));
}

// An invoice made elsewhere bills no guest's telephone: the number changed in the guest panel is
// saved with the booking, as its registry card took it.
TEST_F(Fatturato, AfterAnInvoiceMadeElsewhereAGuestsTelephoneChangedHereIsSaved)
{
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1"));
    F_Prenotazione &f = aperta();
    documentoAltrove(Genere::PrezziACamera, QStringLiteral("Fattura"));
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, Totale FROM Testate")), QStringList{"Fattura|300"});
    const QStringList fatto = documenti();

    PannelloClienti &c = *f.Clienti;
    clicca(c, 1);
    ASSERT_EQ(c.Telefono->text(), QStringLiteral("055 1"));
    digita(c.Telefono, QStringLiteral("055 2"));
    vm::test::premi(c.Command4);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Telefono FROM TabellaAnagrafiche")), QStringList{"055 2"});
    dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Telefono FROM TabellaAnagraficheAssociatePrenotazioni")), QStringList{"055 2"});
    EXPECT_EQ(prenotata(), QStringList{"0|300|Fattura|1|15/07/2025|1"}) << "still settled: nothing billed changed";
    EXPECT_EQ(documenti(), fatto);
}

// The same invoice made elsewhere, then an extra typed here: that changes what it billed, so the
// save is refused and the reload offered, both ways.
TEST_F(Fatturato, AfterAnInvoiceMadeElsewhereAnExtraTypedHereIsRefused)
{
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1"));
    F_Prenotazione &f = aperta();
    documentoAltrove(Genere::PrezziACamera, QStringLiteral("Fattura"));
    f.SSTab2->setCurrentIndex(1);
    f.Tipo->setEditText(QStringLiteral("Bar"));
    f.Descrizione->setEditText(QStringLiteral("Caffè"));
    f.Qta->setText(QStringLiteral("2"));
    f.Prezzo->setText(QStringLiteral("6,00"));
    vm::test::premi(f.Ins);
    ASSERT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione), QStringList{"Caffè"});
    const QStringList prima = prenotata() + documenti();
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 3 è stata modificata da un'altra postazione dopo la sua"
                                             " apertura: ricaricarla prima di registrare."))
            .icon(Icon::Exclamation);
        dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 3 dall'archivio? Le modifiche non registrate andranno perse."))
            .answer(risposta);
        vm::test::premi(f.Registra);
        EXPECT_FALSE(f.RegistrazioneCompletata);
        EXPECT_EQ(prenotata() + documenti(), prima) << "nothing written";
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
    }
    EXPECT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione), QStringList()) << "reloaded: the extra is gone";
    EXPECT_EQ(f.RiferimentoDoc->text(), QStringLiteral("Fattura"));
}

// The closing invoice made here, then a discount typed: the save asks, naming the invoice; No
// writes nothing, Yes stores the discount and leaves the booking not settled, the invoice as made.
TEST_F(Fatturato, AChangeOfWhatTheClosingInvoiceBilledIsAskedAndLeftNotSettled)
{
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1"));
    F_Prenotazione &f = aperta();
    vm::test::premi(f.Command2);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate")), QStringList{"Fattura|1|300"});
    const QStringList fatto = documenti();

    // A note alone changes nothing billed: no question, still settled.
    vm::test::premi(f.Command5);
    vai(f.NotePrenotazione);
    scrivi(QStringLiteral("Culla"));
    dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(prenotata(), QStringList{"0|300|Fattura|1|15/07/2025|1"});

    if (auto *avviso = forms.find<shared::MessaggioBox>()) // the notice gone, the operator back on the booking
        avviso->unloadForm();
    attiva(f);
    digita(f.Abbuono, QStringLiteral("36"));
    const QStringList prima = prenotata();
    dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
    dialogs.expectMessage(kGiaFatturata).icon(Icon::Question).answer(Answer::No);
    vm::test::premi(f.Registra);
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_EQ(prenotata(), prima) << "nothing written";
    EXPECT_EQ(notice(), QString());
    EXPECT_EQ(CampiScheda::importo(f.Abbuono->text()), 36) << "the typing stays";

    dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
    dialogs.expectMessage(kGiaFatturata).icon(Icon::Question).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_TRUE(f.RegistrazioneCompletata);
    // By hand: 300 less 36; the invoice of 300 stays as it was made, so the booking is billed again.
    EXPECT_EQ(prenotata(), QStringList{"36|264|Fattura|1|15/07/2025|0"});
    EXPECT_FALSE(f.Saldato->isChecked());
    EXPECT_EQ(documenti(), fatto);
}

// A deposits' document is no closing document: the discount typed after it is saved without the
// question, the booking's settled box as the operator left it.
TEST_F(Fatturato, AfterADepositsDocumentADiscountIsSavedWithoutTheQuestion)
{
    F_Prenotazione &f = aperta();
    vm::test::premi(f.Command2);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate")), QStringList{"Fattura|1|100"});
    digita(f.Abbuono, QStringLiteral("36"));
    dialogs.expectMessage(kAggiornamentoFatturato).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(prenotata(), QStringList{"36|264|Fattura|1|15/07/2025|0"});
}

} // namespace

} // namespace vm::bookings::test
