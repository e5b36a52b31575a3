// A hall booking saved after a document was made from it: a save that changes what the document
// billed asks first, naming the document; "No" writes nothing, "Sì" saves it and leaves it not
// settled. A save that changes nothing billed, or a booking whose number only a room booking's
// document carries, asks only the usual question.
#include "halls/forms/PrenotazioneSaleDocumentoFormTest.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vm::halls::test {

namespace {

using vm::ui::Answer;
using D = PrenotazioniSaleDiProva;

enum class DocumentoFatto {
    QuiDallaFinestra, // "CREA DOCUMENTO >>" of this window
    AltraPostazione,  // a receipt made at another workstation after the window loaded the booking
    DiUnaCamera,      // a room booking's invoice that carries the same number as its link
};

enum class Cambio {
    Abbuono, // a discount of 30 typed: billed
    Nota,    // a note typed: not billed
};

struct CasoFatturata {
    const char *nome;
    DocumentoFatto documento;
    Cambio cambio;
    const char *domanda;  // the document the question names; nullptr: only the usual question
    const char *salvata;  // Abbuono|Totale|Stato stored after the save
};

void PrintTo(const CasoFatturata &c, std::ostream *os)
{
    *os << c.nome;
}

// By hand: the hall 1 000 and the extras 230, 1 230 invoiced; less the discount of 30, 1 200.
const CasoFatturata kCasiFatturata[] = {
    {"AbbuonoDopoLaSuaFattura", DocumentoFatto::QuiDallaFinestra, Cambio::Abbuono, "Fattura n.ro 1 del 10/03/2026", "30|1200|"},
    {"AbbuonoDopoUnaRicevutaAltrove", DocumentoFatto::AltraPostazione, Cambio::Abbuono, "Ricevuta Fiscale n.ro 4 del 10/03/2026",
     "30|1200|"},
    {"NotaDopoLaSuaFattura", DocumentoFatto::QuiDallaFinestra, Cambio::Nota, nullptr, "0|1230|Saldato"},
    {"AbbuonoConLaFatturaDiUnaCamera", DocumentoFatto::DiUnaCamera, Cambio::Abbuono, nullptr, "30|1200|Saldato"},
};

const QString kAggiornamento = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

class F_PrenotazioneSaleFatturata : public PrenotazioneSaleDocumentoFormTest, public ::testing::WithParamInterface<CasoFatturata>
{
protected:
    void SetUp() override
    {
        PrenotazioneSaleDocumentoFormTest::SetUp();
        indice = prenotate.prenotazione(1, "05/03/2026", QStringLiteral("Congressi Spa"));
        prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 1000, 20);
        prenotate.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Coffee break"), 10, 230, 10, "12/03/2026");
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 1230, Stato = 'Saldato'"));
    }

    // A document written by another program's window: its header linked to the booking's number,
    // and one line.
    void documentoAltrove(const QString &tipo, int numero, const QString &riga)
    {
        const db::Value giorno = D::giorno("10/03/2026");
        altra.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RagSociale, IndiceDocumentoCollegato, Totale)"
                                     " VALUES (?, ?, ?, 'Congressi Spa', ?, 1230)"),
                      {tipo, giorno, numero, indice});
        altra.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva)"
                                     " VALUES (?, ?, ?, 1, ?, 1, 1230, 20)"),
                      {tipo, giorno, numero, riga});
    }

    void cambia(F_PrenotazioneSale &f, Cambio cambio)
    {
        if (cambio == Cambio::Abbuono) {
            digita(f.Abbuono, QStringLiteral("30"));
            ASSERT_EQ(f.Totale->text(), QStringLiteral("1.200,00"));
        } else {
            f.NotePrenotazione->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(f.NotePrenotazione, QStringLiteral("Fatturata"));
        }
    }

    std::int32_t indice = 0;
};

std::string nomeCasoFatturata(const ::testing::TestParamInfo<CasoFatturata> &caso)
{
    return caso.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Casi, F_PrenotazioneSaleFatturata, ::testing::ValuesIn(kCasiFatturata), nomeCasoFatturata);

TEST_P(F_PrenotazioneSaleFatturata, ASaveThatChangesWhatWasBilledAsksFirst)
{
    const CasoFatturata &c = GetParam();
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    ASSERT_EQ(f.Stato->currentText(), QStringLiteral("Saldato"));
    switch (c.documento) {
    case DocumentoFatto::QuiDallaFinestra:
        creaDocumento(apriPannello(f));
        ASSERT_EQ(documentiAperti, 1);
        break;
    case DocumentoFatto::AltraPostazione:
        documentoAltrove(QStringLiteral("Ricevuta Fiscale"), 4, QStringLiteral("Sala: SALA1 Dal 12/03/2026 Al 13/03/2026"));
        break;
    case DocumentoFatto::DiUnaCamera:
        documentoAltrove(QStringLiteral("Fattura"), 9, QStringLiteral("Camera N°101 DOPPIA Dal 01/03/2026 Al 05/03/2026"));
        break;
    }
    const QStringList documenti = testate();
    const QStringList righeDocumenti = righe();
    const QStringList rate = pagamenti();
    ASSERT_EQ(documenti.size(), 1);
    cambia(f, c.cambio);

    const QString domanda = c.domanda ? QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata con %1: le modifiche non"
                                                       " saranno nel documento. Continuare?")
                                            .arg(QString::fromUtf8(c.domanda))
                                      : QString();
    if (c.domanda) {
        // "No": nothing written, the typing left on the window.
        dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
        dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNo).icon(vm::ui::Icon::Question).answer(Answer::No);
        registra(f);
        EXPECT_EQ(prenotazione(indice), QStringLiteral("0|1230|Saldato"));
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSale")), QStringList{""});
        EXPECT_TRUE(f.hasUnsavedChanges());
        EXPECT_EQ(f.Stato->currentText(), QStringLiteral("Saldato"));
        dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
        dialogs.expectMessage(domanda).answer(Answer::Yes);
    } else {
        dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
    }
    registra(f);
    EXPECT_EQ(prenotazione(indice), QString::fromLatin1(c.salvata));
    EXPECT_EQ(f.Stato->currentText(), QString::fromLatin1(c.salvata).section(u'|', 2)) << "the window shows the state stored";
    EXPECT_FALSE(f.hasUnsavedChanges());
    // The document stays as it was made.
    EXPECT_EQ(testate(), documenti);
    EXPECT_EQ(righe(), righeDocumenti);
    EXPECT_EQ(pagamenti(), rate);
}

// "No" to the usual question asks nothing more and writes nothing.
TEST_F(PrenotazioneSaleDocumentoFormTest, NoToTheUsualQuestionAsksNothingAboutTheDocument)
{
    const std::int32_t indice = prenotate.prenotazione(1, "05/03/2026", QStringLiteral("Congressi Spa"));
    prenotate.sala(indice, QStringLiteral("SALA1"), "12/03/2026", "13/03/2026", D::ora(9), D::ora(13), 1000, 20);
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    creaDocumento(apriPannello(f));
    ASSERT_EQ(documentiAperti, 1);
    digita(f.Abbuono, QStringLiteral("30"));
    dialogs.expectMessage(kAggiornamento).answer(Answer::No);
    registra(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Abbuono FROM TabellaPrenotazioniSale")), QStringList{"0"});
    EXPECT_TRUE(f.hasUnsavedChanges());
}

} // namespace

} // namespace vm::halls::test
