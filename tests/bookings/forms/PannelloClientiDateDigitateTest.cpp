// Per person, a guest's arrival or departure typed in the guest panel and left prices the board for
// the nights the guest stays, as a pick from the dates' list or the calendar does; the booking
// stores that price and its closing invoice bills it.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"

#include "support/Operatore.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::test::Con;

// The question asked when a stored booking is saved again. Both tests have to answer it, as SetUp
// stores the booking before the form opens it.
const QString kAggiornamentoDate = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

// One way of typing a date. What is typed stands apart from the stay expected in the table, since
// the two can differ in form: "02082025" is typed, "02/08/2025" is read back.
struct CasoData {
    const char *nome;
    bool partenza;   // the departure typed, else the arrival
    const char *data;
    bool conInvio;   // left with Enter, else with Tab
    // Each night costs the rate of its own date, and the departure day is not a night: 30/07 to
    // 02/08 is 70 + 70 + 85 = 225.
    const char *prezzo; // the board's price, by hand
    const char *arrivo;
    const char *uscita;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoData. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoData &c, std::ostream *os)
{
    *os << c.nome;
}

// Serves the parameterised test and the plain TEST_F below alike. GetParam() fails in a TEST_F, so
// SetUp and verdiPio must not call it.
class DateDigitate : public OspitiFormsTest, public ::testing::WithParamInterface<CasoData>
{
protected:
    void SetUp() override
    {
        OspitiFormsTest::SetUp();
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        // Does nothing when called: the invoice test reads the document back from the tables.
        ctx.apriDocumento = [] {};
        // Half board 70 a night in July, 85 in August.
        archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("Mezza Pensione"), QStringLiteral("01/07"), QStringLiteral("31/07"), 1, 70,
                        10, true);
        // The rate changes inside the room's stay, so the price shows which nights were counted
        // and not just how many: two nights cost 140 from 30/07 but 170 from 01/08.
        archivio.prezzo(QStringLiteral("Estate"), QStringLiteral("Mezza Pensione"), QStringLiteral("01/08"), QStringLiteral("31/08"), 1, 85,
                        10, true);
        archivio.db().execute(QStringLiteral("INSERT INTO Variabili (NomeVar, ValoreStringa) VALUES (?, ?)"),
                              {QStringLiteral("F_Prenotazione_ListinoTrattamenti"), QStringLiteral("Estate")});
        p = archivio.prenotazione(3, giorno(1, 7, 2025));
        // No WHERE here, nor in the update of the room line below: each has to run after the
        // insert of the row it changes, and before a test opens the form.
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrezziACamera = 0, PrezziAPersona = -1"));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(30, 7, 2025), giorno(3, 8, 2025), 0);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DBL'"));
    }

    // Verdi Pio on half board in room 101 as the operator enters him: the board and the room
    // picked from their lists, which propose the room's stay, 30/07 to 03/08, and its price.
    PannelloClienti &verdiPio(F_Prenotazione &f)
    {
        PannelloClienti &c = *f.Clienti;
        // EXPECT and not ASSERT in this helper: GoogleTest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(f.PrezziAPersona->isChecked());
        EXPECT_EQ(c.ListinoTrattamenti->currentText(), QStringLiteral("Estate"));
        c.TipoDiAlloggiato->setEditText(QStringLiteral("OSPITE SINGOLO"));
        c.Cognome->setEditText(QStringLiteral("Verdi"));
        c.Nome->setEditText(QStringLiteral("Pio"));
        c.ClienteIntestatario->setChecked(true);
        vai(c.TipoTrattamento);
        vm::test::scegli(c.TipoTrattamento, QStringLiteral("Mezza Pensione"), Con::Mouse);
        vai(c.NroCameraCliente);
        vm::test::scegli(c.NroCameraCliente, QStringLiteral("101"), Con::Mouse);
        attiva(f);
        EXPECT_EQ(c.DataArrivo->currentText(), QStringLiteral("30/07/2025"));
        EXPECT_EQ(c.DataPartenza->currentText(), QStringLiteral("03/08/2025"));
        // The starting price differs from that of every case (140, 225, 170), so a price left as
        // it was cannot pass for one worked out again.
        EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("310")) << "2 x 70 + 2 x 85";
        return c;
    }

    std::int32_t p = 0;
};

TEST_P(DateDigitate, ATypedDateLeftPricesTheBoardForTheNightsStayed)
{
    const CasoData &caso = GetParam();
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = verdiPio(f);
    QComboBox *data = caso.partenza ? c.DataPartenza : c.DataArrivo;
    vai(data);
    // Selects the date proposed, so that the typing replaces it instead of adding to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    scrivi(QString::fromLatin1(caso.data));
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("310")) << "typing alone prices nothing";
    caso.conInvio ? invio() : tasto(Qt::Key_Tab);
    // The focus must really have gone, or the price below would not be the result of leaving the
    // box.
    EXPECT_NE(nomeFocus(), data->objectName());
    EXPECT_EQ(c.PrezzoTrattamento->text(), QString::fromLatin1(caso.prezzo));

    vm::test::premi(c.Command4);
    // The heading row and one guest; fatal, because row 1 is read next.
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), 2);
    EXPECT_EQ(c.GrigliaAnagrafiche->textMatrix(1, M::PrezzoTrattamento), QString::fromLatin1(caso.prezzo));
    EXPECT_EQ(c.GrigliaAnagrafiche->textMatrix(1, M::TotalePrezzoTrattamento), QString::fromLatin1(caso.prezzo));
    // Both answers are queued before "Registra" is pressed. The room stays booked to 03/08, so a
    // departure on 01/08 leaves the nights of 1 and 2 August without a guest.
    dialogs.expectMessage(QStringLiteral("ma nessun ospite vi soggiorna")).answer(Answer::Yes); // nights booked without him
    dialogs.expectMessage(kAggiornamentoDate).answer(Answer::Yes);
    attiva(f);
    vm::test::premi(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    // Each row comes back as its fields joined by "|". A list of one also proves that the guest
    // was stored once.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, DataArrivo, DataPartenza, TipoTrattamento, PrezzoTrattamento,"
                                            " TotalePrezzoTrattamento FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("Verdi Pio|") + QLatin1String(caso.arrivo) + u'|' + QLatin1String(caso.uscita)
                          + QStringLiteral("|Mezza Pensione|") + QLatin1String(caso.prezzo) + u'|' + QLatin1String(caso.prezzo)});
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Casi, DateDigitate,
    ::testing::Values(CasoData{"DepartureAndEnter", true, "01/08/2025", true, "140", "30/07/2025", "01/08/2025"},
                      CasoData{"DepartureAndTab", true, "01/08/2025", false, "140", "30/07/2025", "01/08/2025"},
                      CasoData{"DepartureAsDigits", true, "02082025", true, "225", "30/07/2025", "02/08/2025"},
                      CasoData{"ArrivalAndEnter", false, "01/08/2025", true, "170", "01/08/2025", "03/08/2025"}),
    [](const ::testing::TestParamInfo<CasoData> &c) { return std::string(c.param.nome); });

// The closing invoice bills the two nights stayed: 2 x 70 = 140,00, not the room's 310,00.
TEST_F(DateDigitate, TheClosingInvoiceBillsTheNightsStayed)
{
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = verdiPio(f);
    vai(c.DataPartenza);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    scrivi(QStringLiteral("01/08/2025"));
    // The date box has to be left before the guest is entered, as typing alone keeps the 310 of
    // the whole room stay.
    invio();
    vm::test::premi(c.Command4);
    attiva(f);
    // Set before the save; the last query reads it back as the 1 of "Fattura|1|1".
    vm::test::premi(f.Saldato);
    dialogs.expectMessage(QStringLiteral("ma nessun ospite vi soggiorna")).answer(Answer::Yes);
    dialogs.expectMessage(kAggiornamentoDate).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    attiva(f);
    vm::test::premi(f.Command2);
    vm::test::premi(f.FrameCreaDoc->TrasformaIn);
    // The board is billed as one line, quantity 1 at the price of the whole stay, not as two
    // nights at 70. The other two lines carry no text and no amount.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc")),
              (QStringList{"1|Trattamento: Mezza Pensione|1|140", "2||0|0", "3||0|0"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Totale FROM Testate")), QStringList{"Fattura|1|Verdi Pio|140"});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT ImportoFattura FROM Pagamenti")), QStringList{"140"});
    // The booking itself now refers to its invoice, by type and number.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero, Saldato FROM TabellaPrenotazioni")),
              QStringList{"Fattura|1|1"});
}

} // namespace

} // namespace vm::bookings::test
