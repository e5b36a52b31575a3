/*
 * Drives the booking form's documents panel through its buttons and boxes, then checks the panel's
 * texts against the rows left in Testate, Righe, Pagamenti and the booking's own tables. Every
 * test starts from the single booking seeded by SetUp, adds deposits, guests or extras straight to
 * the archive, and opens the form afterwards so that it loads them. The "Saldato" box decides the
 * path of the create button: unticked it bills the deposits not yet invoiced and marks them,
 * ticked it bills the whole stay less the deposits already invoiced. Messages are announced to
 * dialogs before the click that raises them. The document form is replaced by a counter, so a test
 * sees the handover without a second window.
 */
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

const QString kAggiornamentoDocumento = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

// The booking form's documents panel: what it proposes, what it says it will create, and the
// create button's choice, down to the document stored and handed to the document form.
class F_PrenotazioneDocumentoTest : public BookingsFormsTest
{
protected:
    // Seeds what the expected texts are built from: booking N° 3 of 01/07/2025, room 101 from
    // 01/08 to 05/08 at 400, and one guest, Rossi Mario. The base SetUp runs first because
    // archivio and ctx are used right after it.
    void SetUp() override
    {
        BookingsFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        // Counts the handovers in place of opening the document form: 1 after a document is
        // created, 0 after a refusal.
        ctx.apriDocumento = [this] { ++documentiAperti; };
        prenotazione = archivio.prenotazione(3, giorno(1, 7, 2025));
        archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        // There is no WHERE because the room is the only movement at this point; deposits and
        // extras added later by a test are not touched. The code comes back in the billed line as
        // "Camera N°101 DBL".
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DBL'"));
        archivio.ospite(prenotazione, QStringLiteral("Rossi Mario"), 1, 1);
    }

    // Writes the deposit directly as a movement of the booking, without the deposits window. The
    // tests call it before opening the booking, so that the form finds the deposit when it loads.
    // With fatturato true the deposit counts as already on a document.
    std::int32_t acconto(const vm::DateTime &data, const char *descrizione, double dare, bool fatturato) const
    {
        return archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                   {"Tipo", QStringLiteral("Acconto")},
                                                                   {"Data", data},
                                                                   {"Descrizione", QString::fromUtf8(descrizione)},
                                                                   {"Dare", dare},
                                                                   {"EffettuataFatturaRicevuta", fatturato}});
    }

    // The booking opened and its panel shown.
    F_Prenotazione &pannello()
    {
        // Command2 toggles the panel, and a booking just opened has it hidden, so one click is
        // enough to show it. Called on a form whose panel is already open, the same click would
        // hide it.
        F_Prenotazione &f = apri(prenotazione);
        f.Command2->click();
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions that return void, and this one returns the form.
        EXPECT_TRUE(f.FrameCreaDoc->isVisible());
        return f;
    }

    // The booking settled as the operator settles it before its closing document: "Saldato"
    // ticked, and the booking saved.
    void salda(F_Prenotazione &f)
    {
        // The tick alone changes only the form; the closing document is made from the booking as
        // stored, so the save has to follow before the create button is pressed.
        f.Saldato->click();
        dialogs.expectMessage(kAggiornamentoDocumento).answer(Answer::Yes);
        f.Registra->click();
        // A failure here leaves salda alone, not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(f.RegistrazioneCompletata);
        ASSERT_TRUE(f.Saldato->isChecked());
    }

    // One "amount|mark" entry per deposit, such as "100|Vero" for an invoiced one. The order is
    // that of Indice, so the expected lists follow the order of the acconto calls and not the
    // dates.
    QStringList marche() const
    {
        return archivio.righe(QStringLiteral("SELECT Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'"
                                             " ORDER BY Indice"));
    }

    // The key returned by the archive, which the movement and guest rows carry in
    // IndicePrenotazioneAssociata. The 3 given to archivio.prenotazione is the booking number
    // printed in the document lines.
    std::int32_t prenotazione = 0;
    // GoogleTest builds a new fixture for each test, so the count starts from 0; only a test that
    // loops over cases with documents has to reset it.
    int documentiAperti = 0;
};

TEST_F(F_PrenotazioneDocumentoTest, ThePanelProposesTodayAndTheNextNumberOfTheType)
{
    const vm::db::Database db = archivio.db();
    // The two types are given different last numbers in the same year, 4 and 9, so the proposals 5
    // and 10 show that each type has its own numbering.
    for (const auto &[tipo, numero] : {std::pair{"Fattura", 4}, std::pair{"Ricevuta Fiscale", 9}})
        db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc) VALUES (?, ?, ?)"),
                   {QString::fromLatin1(tipo), giorno(2, 3, 2025), numero});

    F_Prenotazione &f = apri(prenotazione);
    PannelloDocumento &p = *f.FrameCreaDoc;
    EXPECT_FALSE(p.isVisible());
    f.Command2->click();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.NewDocumento->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(p.NewData->text(), QStringLiteral("15/07/2025"));
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("5"));
    EXPECT_EQ(p.TrasformaIn->text(), QStringLiteral("CREA DOCUMENTO FATTURA"));

    p.NewDocumento->setCurrentIndex(p.NewDocumento->findText(QStringLiteral("Ricevuta Fiscale")));
    // In Qt setCurrentIndex does not emit activated, which stands for a choice made by the user,
    // so the signal is sent by hand to have the number and the button text follow the new type.
    emit p.NewDocumento->activated(p.NewDocumento->currentIndex());
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("10"));
    EXPECT_EQ(p.TrasformaIn->text(), QStringLiteral("CREA DOCUMENTO RICEVUTA"));

    // A day that does not exist gives no number; another year starts again from 1.
    p.NewData->setText(QStringLiteral("31/02/2024"));
    // Text set from code raises neither textEdited nor editingFinished in Qt, so the test asks for
    // the number itself after each change of date.
    f.ProponiNumeroDocumento();
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("?"));
    p.NewData->setText(QStringLiteral("02/01/2026"));
    f.ProponiNumeroDocumento();
    EXPECT_EQ(p.NewNroDoc->text(), QStringLiteral("1"));

    // The same button closes and reopens the panel; Command15, on the panel itself, closes it too.
    f.Command2->click();
    EXPECT_FALSE(p.isVisible());
    f.Command2->click();
    p.Command15->click();
    EXPECT_FALSE(p.isVisible());
}

TEST_F(F_PrenotazioneDocumentoTest, TheAmountLineTellsWhatWillBeCreatedAndTheListShowsEveryDeposit)
{
    // One deposit of each state, so that the two amounts differ: the deposit document proposes the
    // 50 not yet invoiced, the closing one 400 - 100 = 300. The 50 is not taken off the closing
    // amount, since no document carries it.
    acconto(giorno(2, 7, 2025), "Caparra", 100, true);
    acconto(giorno(9, 7, 2025), "Bonifico", 50, false);
    F_Prenotazione &f = pannello();
    PannelloDocumento &p = *f.FrameCreaDoc;
    ASSERT_EQ(f.Totale->text(), QStringLiteral("400,00"));

    EXPECT_EQ(p.TipoSaldoDocumento->currentText(), QStringLiteral("Fattura in acconto"));
    EXPECT_EQ(p.ImportoDoc->text(), QStringLiteral("50,00"));
    // Column 3 holds the description and column 4 the amount; row 0 is the heading row, which
    // colonna leaves out. Bonifico, of 09/07, comes before Caparra, of 02/07.
    EXPECT_EQ(colonna(*p.GrigliaAcconti, 3), (QStringList{"Bonifico", "Caparra"})) << "the latest first";
    EXPECT_EQ(colonna(*p.GrigliaAcconti, 4), (QStringList{"50,00", "100,00"}));
    EXPECT_EQ(p.GrigliaAcconti->textMatrix(0, 4), QStringLiteral("Importo"));

    // The type and the amount follow the box at once, before the booking is saved.
    f.Saldato->click();
    EXPECT_EQ(p.TipoSaldoDocumento->currentText(), QStringLiteral("Fattura in saldo"));
    EXPECT_EQ(p.ImportoDoc->text(), QStringLiteral("300,00")) << "the total less the deposits invoiced";
    screenshot(f, QStringLiteral("prenotazione_documento.png"));
}

TEST_F(F_PrenotazioneDocumentoTest, WithNothingToInvoiceTheCreateButtonSaysWhy)
{
    struct Caso {
        const char *nome;
        std::vector<std::pair<double, bool>> acconti;
        const char *messaggio;
    };
    // Each deposit is a pair of amount and invoiced mark. In the last case neither row is marked,
    // yet 100 - 100 = 0 leaves nothing to bill, so the message depends on the sum still open and
    // not only on the marks.
    const Caso casi[] = {
        {"no deposit", {}, "Attenzione!\r\rNon ci sono acconti da fatturare"},
        {"all invoiced", {{100, true}}, "Attenzione! \r\rGli acconti risultano tutti fatturati"},
        {"a refund as large as the deposit", {{100, false}, {-100, false}}, "Attenzione! \r\rGli acconti risultano tutti fatturati"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Clears the previous case's deposits, which would otherwise add to this one's; the room's
        // movement stays, being of another type.
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Tipo = 'Acconto'"));
        for (const auto &[dare, fatturato] : c.acconti)
            acconto(giorno(2, 7, 2025), "Versamento", dare, fatturato);
        F_Prenotazione &f = pannello();
        dialogs.expectMessage(QString::fromUtf8(c.messaggio)).icon(Icon::Critical);
        f.FrameCreaDoc->TrasformaIn->click();
        EXPECT_TRUE(f.FrameCreaDoc->isVisible());
        // The form is unloaded before the next case rewrites the deposits, so every case opens the
        // booking anew; f is not to be used beyond this point.
        forms.unloadAll();
        settle();
    }
    // Checked once after the loop: neither the table nor the counter is reset between cases, so a
    // document from any of them would show here.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(documentiAperti, 0);
}

TEST_F(F_PrenotazioneDocumentoTest, TheDepositDocumentIsHandedOverAndItsDepositsAreMarked)
{
    acconto(giorno(2, 7, 2025), "Caparra", 100, false);
    acconto(giorno(9, 7, 2025), "Bonifico", 50, false);
    F_Prenotazione &f = pannello();
    PannelloDocumento &p = *f.FrameCreaDoc;

    // Refused: nothing is marked and the panel stays for the operator to correct it.
    p.NewNroDoc->setText(QStringLiteral("?"));
    dialogs.expectMessage(QStringLiteral("Numero non valido")).icon(Icon::Critical);
    p.TrasformaIn->click();
    EXPECT_EQ(marche(), (QStringList{"100|Falso", "50|Falso"}));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(documentiAperti, 0);

    // Puts a valid number back in place of the "?"; Testate is still empty, so it is 1, and the
    // same panel can then go through.
    f.ProponiNumeroDocumento();
    p.TrasformaIn->click();
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(marche(), (QStringList{"100|Vero", "50|Vero"}));
    // Both deposits go on one document and on one line, 100 + 50 = 150, which names the booking
    // and its date instead of the single deposits.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Totale FROM Testate")),
              QStringList{"Fattura|1|Rossi Mario|150"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Qta, PrezzoIvaInclusa FROM Righe")),
              QStringList{"Acconto Prenotazione N° 3 del 01/07/2025|1|150"});
    EXPECT_EQ(f.RiferimentoDoc->text(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.RiferimentoNumero->text(), QStringLiteral("1"));
    EXPECT_EQ(f.RiferimentoData->text(), QStringLiteral("15/07/2025"));
    // Each box under its heading.
    for (const auto &[titolo, box] : {std::pair{"Documento", static_cast<QWidget *>(f.RiferimentoDoc)},
                                      std::pair{"N.ro", static_cast<QWidget *>(f.RiferimentoNumero)},
                                      std::pair{"Data", static_cast<QWidget *>(f.RiferimentoData)}}) {
        // A heading matches when it ends at or above the top of the box and shares its left edge.
        // Geometry is relative to the parent widget, so the comparison relies on label and box
        // having the same parent.
        QLabel *sopra = nullptr;
        for (QLabel *l : f.findChildren<QLabel *>())
            if (l->text() == QString::fromLatin1(titolo) && l->geometry().bottom() <= box->geometry().top()
                && l->geometry().left() == box->geometry().left())
                sopra = l;
        EXPECT_NE(sopra, nullptr) << titolo;
    }
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero, RiferimentoData FROM TabellaPrenotazioni")),
              QStringList{"Fattura|1|15/07/2025"});
    // apriDocumento takes no arguments: the document to open is passed through the shared state,
    // which must hold its number by the time of the call.
    EXPECT_EQ(archivio.stato.fattura.NumeroDocumentoDaAprire, QStringLiteral("1"));

    // Nothing left to bill.
    f.Command2->click();
    // The panel closed itself after the document, so the click before this shows it again, on the
    // same form. The amount is already 0,00 without reloading the booking, because both deposits
    // are now marked.
    EXPECT_EQ(p.ImportoDoc->text(), QStringLiteral("0,00"));
    dialogs.expectMessage(QStringLiteral("Attenzione! \r\rGli acconti risultano tutti fatturati")).icon(Icon::Critical);
    p.TrasformaIn->click();
}

TEST_F(F_PrenotazioneDocumentoTest, ASettledBookingGetsItsClosingDocumentPricedAsTheBookingIs)
{
    acconto(giorno(2, 7, 2025), "Caparra", 100, true);
    acconto(giorno(9, 7, 2025), "Bonifico", 50, false); // not on a document: not deducted, not marked
    F_Prenotazione &f = pannello();
    ASSERT_TRUE(f.PrezziACamera->isChecked());
    salda(f);
    f.FrameCreaDoc->TrasformaIn->click();
    EXPECT_EQ(documentiAperti, 1);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc")),
              (QStringList{"1|Camera N°101 DBL Dal 01/08/2025 Al 05/08/2025|1|400", "2||0|0", "3||0|0",
                           "4|Acconto Prenotazione N° 3 del 01/07/2025|1|-100"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{"300"});
    EXPECT_EQ(marche(), (QStringList{"100|Vero", "50|Falso"}));
}

TEST_F(F_PrenotazioneDocumentoTest, ASettledBookingPricedPerPersonIsBilledByTheGuestsBoards)
{
    const vm::db::Database db = archivio.db();
    // The -1 counts as ticked for the form, as the assertion on PrezziAPersona confirms once the
    // booking is open.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrezziACamera = 0, PrezziAPersona = -1"));
    // Runs while Rossi Mario is the only guest; Rossi Lucia is inserted afterwards with her own
    // price, 310 against 350.
    db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TipoTrattamento = 'Mezza Pensione',"
                              " PrezzoTrattamento = 350, TotalePrezzoTrattamento = 350"));
    archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                               {"RagSociale", QStringLiteral("Rossi Lucia")},
                                                                               {"IndiceRiga", 2},
                                                                               {"TipoTrattamento", QStringLiteral("Mezza Pensione")},
                                                                               {"PrezzoTrattamento", 310.0},
                                                                               {"TotalePrezzoTrattamento", 310.0}});
    acconto(giorno(9, 7, 2025), "Bonifico", 50, false);
    F_Prenotazione &f = pannello();
    ASSERT_TRUE(f.PrezziAPersona->isChecked());
    salda(f);
    f.FrameCreaDoc->TrasformaIn->click();
    // Guests on the same board share one line: (350 + 310) / 2 = 330 each, quantity 2, total 660.
    // The room's 400 is not billed, and the deposit of 50, being on no document, is not deducted.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc")),
              (QStringList{"1|Trattamento: Mezza Pensione|2|330", "2||0|0", "3||0|0"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{"660"});
    EXPECT_EQ(marche(), QStringList{"50|Falso"}) << "a closing document marks no deposit";
}

// A charge taken back cancels the extras of its kind: their sum in doubles leaves 5,55e-17, which
// the closing invoice bills as 0,00 (by kind) or line by line (in detail), never as its exponent text.
TEST_F(F_PrenotazioneDocumentoTest, ExtrasThatCancelOutDoNotStopTheClosingInvoice)
{
    // Settled directly in the archive, so each case can create its closing document at once,
    // without the save and its question.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1"));
    for (const auto &[descrizione, avere] : {std::pair{"Soggiorno adulto", 0.10}, std::pair{"Soggiorno bambino", 0.20},
                                             std::pair{"Rimborso", -0.30}})
        archivio.accessorio(prenotazione, QStringLiteral("Tassa di soggiorno"), QString::fromLatin1(descrizione), avere, 1);
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Iva = 0 WHERE Tipo = 'Accessori'"));
    struct Caso {
        const char *nome;
        bool dettagliata;
        QStringList righe;
    };
    const QString camera = QStringLiteral("1|Camera N°101 DBL Dal 01/08/2025 Al 05/08/2025|1|400");
    // By kind, the three extras become one line that counts them in its description but has
    // quantity 1. In detail each has its own line, sorted by description and not by insertion,
    // hence Rimborso first; -0,3 + 0,1 + 0,2 still adds nothing to the 400.
    const Caso casi[] = {
        {"by kind", false, {camera, "2||0|0", "3|Tassa di soggiorno (3 pz)|1|0", "4||0|0"}},
        {"in detail", true,
         {camera, "2||0|0", "3|Tassa di soggiorno: Rimborso|1|-0,3", "4|Tassa di soggiorno: Soggiorno adulto|1|0,1",
          "5|Tassa di soggiorno: Soggiorno bambino|1|0,2", "6||0|0"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Emptying the documents makes the numbering start again, so both cases expect number 1
        // and see only their own rows.
        archivio.db().execute(QStringLiteral("DELETE FROM Testate"));
        archivio.db().execute(QStringLiteral("DELETE FROM Righe"));
        archivio.db().execute(QStringLiteral("DELETE FROM Pagamenti"));
        F_Prenotazione &f = pannello();
        // The options are remembered from one opening to the next, so the box is clicked only when
        // its state differs from the one the case needs.
        if (f.FrameCreaDoc->DocumentoDettagliato->isChecked() != c.dettagliata)
            f.FrameCreaDoc->DocumentoDettagliato->click();
        f.FrameCreaDoc->TrasformaIn->click();
        EXPECT_EQ(documentiAperti, 1);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc")), c.righe);
        // By hand: the room's 400,00; the extras add 0,00.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate")), QStringList{"Fattura|1|400"});
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT ImportoFattura FROM Pagamenti")), QStringList{"400"});
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero FROM TabellaPrenotazioni")),
                  QStringList{"Fattura|1"});
        forms.unloadAll();
        settle();
        // Both cases run in the same fixture object; without the reset the second would count 2
        // where 1 is expected.
        documentiAperti = 0;
    }
}

TEST_F(F_PrenotazioneDocumentoTest, InMultiCompanyModeTheTypeCarriesTheBookingsCompany)
{
    // Set before the booking is opened, so that the form already works with several companies when
    // it loads.
    ctx.multiAzienda = [] { return true; };
    acconto(giorno(2, 7, 2025), "Caparra", 100, false);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET CodiceAzienda = '02'"));
    F_Prenotazione &f = apri(prenotazione);
    ASSERT_EQ(f.CodiceAzienda->text(), QStringLiteral("02"));
    f.Command2->click();
    PannelloDocumento &p = *f.FrameCreaDoc;
    QStringList lista;
    for (int i = 0; i < p.NewDocumento->count(); ++i)
        lista << p.NewDocumento->itemText(i);
    // The doubled backslash is a single one in the text: the entry reads as the type, a backslash
    // and the booking's company code.
    EXPECT_EQ(lista, (QStringList{"Ricevuta Fiscale\\02", "Fattura\\02"}));
    EXPECT_EQ(p.NewDocumento->currentText(), QStringLiteral("Fattura\\02"));
    EXPECT_EQ(p.TipoSaldoDocumento->currentText(), QStringLiteral("Fattura\\02 in acconto"));
    EXPECT_EQ(p.TrasformaIn->text(), QStringLiteral("CREA DOCUMENTO FATTURA"));
    f.Saldato->click();
    // The closing text leaves the company out, while the deposit text above keeps it.
    EXPECT_EQ(p.TipoSaldoDocumento->currentText(), QStringLiteral("Fattura in saldo"));
    // Unticked again so that the create button makes the deposit document, the booking being
    // stored as not settled.
    f.Saldato->click();

    p.TrasformaIn->click();
    EXPECT_EQ(ctx.AziendaSelezionata(), QStringLiteral("02"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, CodiceAzienda FROM Testate")), QStringList{"Fattura\\02|1|02"});
    // DISTINCT with a single result shows that every line of the document carries the type with
    // its company, the same value as in Testate.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT DISTINCT TipoDoc FROM Righe")), QStringList{"Fattura\\02"});
    EXPECT_EQ(f.RiferimentoDoc->text(), QStringLiteral("Fattura\\02"));
    EXPECT_EQ(archivio.stato.fattura.TipoDocumentoDaAprire, QStringLiteral("Fattura\\02"));
}

TEST_F(F_PrenotazioneDocumentoTest, TheOptionsAreRememberedFromOneOpeningToTheNext)
{
    F_Prenotazione &f = pannello();
    f.FrameCreaDoc->DocumentoDettagliatoAcconti->click();
    f.FrameCreaDoc->ConAnagrafiche->click();
    // Nothing is saved and no document is created before the unload, so the choices must have been
    // kept by the clicks or by the closing of the form.
    forms.unloadAll();
    settle();
    F_Prenotazione &g = apri(prenotazione);
    // The box never clicked stays unticked, which shows that the options are remembered one by
    // one.
    EXPECT_FALSE(g.FrameCreaDoc->DocumentoDettagliato->isChecked());
    EXPECT_TRUE(g.FrameCreaDoc->DocumentoDettagliatoAcconti->isChecked());
    EXPECT_TRUE(g.FrameCreaDoc->ConAnagrafiche->isChecked());
}

} // namespace

} // namespace vm::bookings::test
