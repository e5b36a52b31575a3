// The hall booking window over what another workstation wrote on paths beyond its own rows: the
// customer's registry card, a delete, and extras renumbered elsewhere.
#include "halls/forms/PrenotazioneSaleFormTest.h"
#include "support/CancellazionePrenotazione.h"

#include "halls/PlanningSaleRighe.h"
#include "halls/forms/F_PrenotazioneSale.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;

// Asked by the save of a booking that is already stored, so each test below that presses Registra
// scripts a Yes to it before anything else.
const QString kDomandaAggiornamentoSala = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

// Two connections to one archive: the window works on the fixture's archivio, while altra writes
// as the other workstation. The tests open the window, write through altra and then press a
// button, so the window acts on rows it read before that write.
class ScrittureAltroveSale : public PrenotazioneSaleFormTest
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleFormTest::SetUp();
        cliente = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", QStringLiteral("7")},
                                                                     {"RagSociale", QStringLiteral("Rossi Anna")},
                                                                     {"Indirizzo", QStringLiteral("Via Vecchia 1")},
                                                                     {"Telefono", QStringLiteral("055 1")}});
        // 12 is the number that the refused delete names; the returned indice is the row's key,
        // which the updates and the window's Indice box use.
        indice = righe.prenotazione(12, "05/03/2026", QStringLiteral("Rossi Anna"), QStringLiteral("Convegno"));
        // The booking is tied to the card and given the card's own address, so window and card
        // agree at loading and a later difference comes from the test alone.
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET IndiceCliente = ?, CodiceAnagrafica = '7',"
                                             " Indirizzo = 'Via Vecchia 1' WHERE Indice = ?"),
                              {cliente, indice});
        caffe = righe.accessorio(indice, QStringLiteral("BAR"), QStringLiteral("Caffè"), 1, 10, 10);
        massaggio = righe.accessorio(indice, QStringLiteral("SPA"), QStringLiteral("Massaggio"), 1, 50, 22);
        // Positions are set by hand, 1 for the coffee and 2 for the massage, because the
        // renumbering test starts from this known order.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 1 WHERE Indice = ?"), {caffe});
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 2 WHERE Indice = ?"), {massaggio});
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // The key is handed over in consegne before apri(), as the window takes the booking to load
    // from there. The checks are EXPECT because the ASSERT macros return no value and do not
    // compile in a function that returns a reference.
    F_PrenotazioneSale &apriPrenotazione()
    {
        archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
        F_PrenotazioneSale &f = apri();
        EXPECT_TRUE(f.isActiveWindow());
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
        return f;
    }

    // A box's text typed over, as an operator does: the focus in by Tab, all selected, typed.
    static void scriviSu(QLineEdit *box, const QString &testo)
    {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, testo);
    }
    static void scriviNota(F_PrenotazioneSale &f, const QString &testo)
    {
        f.NotePrenotazione->setFocus(Qt::TabFocusReason);
        // Ctrl+End puts the cursor after the stored note, so the typing is added to it: "Convegno"
        // becomes "Convegno - confermato".
        QTest::keyClick(f.NotePrenotazione, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.NotePrenotazione, testo);
    }
    // The focus goes to the button before the Space, so the box last typed in is left first, as
    // when an operator tabs away.
    static void premi(QPushButton *b)
    {
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        settle();
    }

    // A snapshot of four tables in key order. Two equal snapshots mean that no row of them was
    // added, removed or changed in between, whatever the column.
    QStringList tutto() const
    {
        QStringList out = archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioniSale ORDER BY Indice"));
        out << archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimentiSale ORDER BY Indice"));
        out << archivio.righe(QStringLiteral("SELECT * FROM TabellaRiferimentiPrenotazioneSale ORDER BY Indice"));
        return out << archivio.righe(QStringLiteral("SELECT * FROM TabellaAnagrafiche ORDER BY Indice"));
    }
    // There is no WHERE, so a second card made for the same customer would show up as one entry
    // too many.
    QStringList scheda() const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, Indirizzo, Telefono FROM TabellaAnagrafiche ORDER BY Indice"));
    }

    PrenotazioniSaleDiProva righe{archivio};
    std::int32_t cliente = 0;
    std::int32_t indice = 0;
    std::int32_t caffe = 0;
    std::int32_t massaggio = 0;
    db::Database altra;
};

// The customer's address changed on the window and on the card elsewhere: the save asks as the card
// form asks; No writes nothing and offers to reload the card; Yes writes the window's address.
struct CasoSchedaSala {
    const char *nome;
    const char *altrove;            // the other workstation's change of the card
    bool domanda;                   // the card question is asked
    // Empty where no question is due, one answer for a Yes, two for a No, since the reload is
    // offered only after a No. The test reads at(1) only in that case, as at() needs an index in
    // range.
    QList<Answer> risposte;         // to the card question, then to the reload offer
    const char *indirizzoMostrato;  // the address box once the operator is done
    QStringList schedaDopo;         // the card as stored once the operator is done
};

void PrintTo(const CasoSchedaSala &c, std::ostream *os)
{
    *os << c.nome;
}

class SchedaClienteSala : public ScrittureAltroveSale, public ::testing::WithParamInterface<CasoSchedaSala>
{
};

// The address has three values here: "Via Vecchia 1" as loaded, the one typed in the window and
// the one now on the card. The question is due when the same field has left the loaded value on
// both sides; a field changed on one side raises none.
TEST_P(SchedaClienteSala, AFieldChangedHereAndOnTheCardElsewhereIsAskedAbout)
{
    const CasoSchedaSala &caso = GetParam();
    F_PrenotazioneSale &f = apriPrenotazione();
    ASSERT_EQ(f.Indirizzo->text(), QStringLiteral("Via Vecchia 1"));
    scriviSu(f.Indirizzo, QStringLiteral("Via di A 3"));
    altra.execute(QString::fromUtf8(caso.altrove), {cliente});
    // Taken after the other workstation's write and before the save, so a later difference can
    // only come from this window.
    const QStringList scrittoAltrove = tutto();

    // The answers are queued before the press, since the dialogs come up during it: first the
    // update question, then the card question, then the reload offer.
    dialogs.expectMessage(kDomandaAggiornamentoSala).answer(Answer::Yes);
    if (caso.domanda) {
        dialogs.expectMessage(QStringLiteral("Attenzione, l'anagrafica di Rossi Anna è stata modificata da un'altra postazione dopo la sua"
                                             " apertura. Sovrascriverla con i dati mostrati?"))
            .answer(caso.risposte.at(0));
        if (caso.risposte.at(0) == Answer::No)
            dialogs.expectMessage(QStringLiteral("Ricaricare l'anagrafica di Rossi Anna dall'archivio? Le modifiche non registrate andranno perse."))
                .answer(caso.risposte.at(1));
    }
    premi(f.Registra);
    EXPECT_EQ(f.Indirizzo->text(), QString::fromUtf8(caso.indirizzoMostrato));
    EXPECT_EQ(scheda(), caso.schedaDopo);
    if (caso.domanda && caso.risposte.at(0) == Answer::No) {
        // The update question was answered Yes, yet the booking row is unchanged too: a No about
        // the card stops the whole save, not just the card's part.
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing written";
        EXPECT_EQ(notice(), QString());
        return;
    }
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceCliente, Indirizzo FROM TabellaPrenotazioniSale")),
              QStringList{QString::number(cliente) + QStringLiteral("|Via di A 3")});
}

std::string nomeCasoSchedaSala(const ::testing::TestParamInfo<CasoSchedaSala> &caso)
{
    return caso.param.nome;
}

// With "Via di B 2" written elsewhere, Yes stores "Via di A 3"; No and No leaves B on the card and
// A in the box; No and Yes brings B into the box. In the last case the phone from elsewhere and
// the address typed here both end up on the card.
INSTANTIATE_TEST_SUITE_P(
    Casi, SchedaClienteSala,
    ::testing::Values(
        CasoSchedaSala{"TheSameFieldYes", "UPDATE TabellaAnagrafiche SET Indirizzo = 'Via di B 2' WHERE Indice = ?", true, {Answer::Yes},
                   "Via di A 3", {"Rossi Anna|Via di A 3|055 1"}},
        CasoSchedaSala{"TheSameFieldNoKeepTheTyping", "UPDATE TabellaAnagrafiche SET Indirizzo = 'Via di B 2' WHERE Indice = ?", true,
                   {Answer::No, Answer::No}, "Via di A 3", {"Rossi Anna|Via di B 2|055 1"}},
        CasoSchedaSala{"TheSameFieldNoReload", "UPDATE TabellaAnagrafiche SET Indirizzo = 'Via di B 2' WHERE Indice = ?", true,
                   {Answer::No, Answer::Yes}, "Via di B 2", {"Rossi Anna|Via di B 2|055 1"}},
        // Another field of the card: no question, and the card keeps it.
        CasoSchedaSala{"AnotherField", "UPDATE TabellaAnagrafiche SET Telefono = '055 999' WHERE Indice = ?", false, {}, "Via di A 3",
                   {"Rossi Anna|Via di A 3|055 999"}}),
    nomeCasoSchedaSala);

// "Elimina" after another workstation wrote to the booking: nothing deleted, the booking named,
// the reload offered; after the reload the delete goes through.
struct CasoCancellazioneSala {
    const char *nome;
    const char *altrove; // SQL of the other workstation, its "?" the booking's key
};

void PrintTo(const CasoCancellazioneSala &c, std::ostream *os)
{
    *os << c.nome;
}

class CancellazioneSala : public ScrittureAltroveSale, public ::testing::WithParamInterface<CasoCancellazioneSala>
{
};

TEST_P(CancellazioneSala, NothingIsDeletedThatAnotherWorkstationWroteSinceTheLoad)
{
    F_PrenotazioneSale &f = apriPrenotazione();
    altra.execute(QString::fromUtf8(GetParam().altrove), {indice});
    const QStringList scrittoAltrove = tutto();
    // The No must come first: it leaves the window with its old rows, so the second press is
    // refused as well. The Yes reloads, and the press after the loop is then accepted.
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        vm::test::attendiCancellazioneRifiutata(dialogs, 12, risposta);
        premi(f.Cancella);
        EXPECT_EQ(tutto(), scrittoAltrove) << "nothing deleted";
        EXPECT_EQ(notice(), QString());
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
    }
    // Reloaded: the delete now does what it always did, the other workstation's rows with it.
    dialogs.expectMessage(QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti associati. Continuare?"))
        .answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
    premi(f.Cancella);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioniSale")).isEmpty());
    // The two extras from SetUp and the row written elsewhere have gone with the booking.
    EXPECT_TRUE(archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimentiSale")).isEmpty());
    EXPECT_EQ(f.Indice->text(), QString());
}

std::string nomeCasoCancellazioneSala(const ::testing::TestParamInfo<CasoCancellazioneSala> &caso)
{
    return caso.param.nome;
}

// Both cases add a row to the movements and leave the booking's own row as it was, so a check of
// that row alone would miss them.
INSTANTIATE_TEST_SUITE_P(
    Casi, CancellazioneSala,
    ::testing::Values(CasoCancellazioneSala{"ADeposit", "INSERT INTO TabellaMovimentiSale (IndicePrenotazioneAssociata, Tipo, Dare,"
                                                    " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', 100, 0)"},
                      CasoCancellazioneSala{"AnExtra", "INSERT INTO TabellaMovimentiSale (IndicePrenotazioneAssociata, Tipo, IndiceRiga,"
                                                   " TipoAccessorio, Descrizione, Qta, Avere, Iva) VALUES (?, 'Accessori', 3, 'SPA',"
                                                   " 'Sauna', 1, 30, 22)"}),
    nomeCasoCancellazioneSala);

// Another workstation took an extra out, renumbered the other and added a third: a note saved here
// writes no position over the rows it left alone, so no two extras share a number.
TEST_F(ScrittureAltroveSale, ExtrasRenumberedElsewhereKeepTheirNumbers)
{
    F_PrenotazioneSale &f = apriPrenotazione();
    ASSERT_EQ(f.RigheArt->rows(), 3);
    scriviNota(f, QStringLiteral(" - confermato"));
    altra.execute(QStringLiteral("DELETE FROM TabellaMovimentiSale WHERE Indice = ?"), {caffe});
    // With the coffee gone the massage moves from 2 to 1 and the sauna takes 2. The window still
    // holds the massage at 2; writing that back would put two extras on position 2.
    altra.execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 1 WHERE Indice = ?"), {massaggio});
    rooms::test::RoomsArchive::riga(altra, QStringLiteral("TabellaMovimentiSale"),
                                    {{"IndicePrenotazioneAssociata", indice}, {"Tipo", QStringLiteral("Accessori")}, {"IndiceRiga", 2},
                                     {"Data", PrenotazioniSaleDiProva::giorno("06/03/2026")}, {"TipoAccessorio", QStringLiteral("SPA")},
                                     {"Descrizione", QStringLiteral("Sauna")}, {"Qta", 1.0}, {"Avere", 30.0}, {"Iva", 22.0}});
    dialogs.expectMessage(kDomandaAggiornamentoSala).answer(Answer::Yes);
    premi(f.Registra);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, Descrizione FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'"
                                            " ORDER BY IndiceRiga, Indice")),
              (QStringList{"1|Massaggio", "2|Sauna"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSale")), QStringList{"Convegno - confermato"});
    // The grid shows the sauna without a new opening of the window, so the save has read the
    // extras back from the archive.
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, ColonneAccessori::Descrizione), QStringLiteral("Massaggio"));
    EXPECT_EQ(f.RigheArt->textMatrix(2, ColonneAccessori::Descrizione), QStringLiteral("Sauna"));
}

} // namespace

} // namespace vm::halls::test
