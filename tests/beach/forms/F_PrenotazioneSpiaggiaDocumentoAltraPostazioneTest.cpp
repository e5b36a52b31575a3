// "Crea Documento" of a beach booking that another workstation wrote to after this form loaded it:
// the document, the booking's reference and its settled flag are made only from the booking as
// stored, once the form shows it.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

namespace vm::beach::test {

namespace {

using ui::Answer;

const QString kModificataDocumento = QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua"
                                                    " apertura: ricaricarla prima di creare il documento.");
const QString kCancellataDocumento = QStringLiteral("Attenzione, la prenotazione N° 12 è stata cancellata da un'altra postazione dopo la sua"
                                                    " apertura: ricaricarla prima di creare il documento.");
const QString kRicaricaDocumento = QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse.");
const QString kFatturaUno = QStringLiteral("Fattura del 15/07/2025 n.ro 1");

class DocumentoAltraPostazioneSpiaggia : public OperatorePrenotazioneSpiaggia
{
protected:
    DocumentoAltraPostazioneSpiaggia()
    {
        // What the test has the other workstation do while the next prompt is up.
        dialogs.setWhileShown([this] {
            if (alProssimo) {
                const auto fa = std::move(alProssimo);
                alProssimo = nullptr;
                fa();
            }
        });
    }
    ~DocumentoAltraPostazioneSpiaggia() override { dialogs.setWhileShown({}); }

    F_PrenotazioneSpiaggia &apriConPannello()
    {
        F_PrenotazioneSpiaggia &f = apriSalvata();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.Command8, Qt::LeftButton);
        EXPECT_TRUE(f.FrameCreaDoc->isVisible());
        EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
        return f;
    }

    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    // The other workstation stores the booking's line at `importo`, and the total it makes.
    void lineaAltrove(double importo) const
    {
        const db::Database a = altra();
        a.execute(QStringLiteral("UPDATE TabellaMovimentiSpiaggia SET PrezzoUnitario = ?, Avere = ? WHERE IndicePrenotazioneAssociata = ?"
                                 " AND Tipo = 'Attrezzature'"),
                  {importo, importo, indice});
        a.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Totale = ? WHERE Indice = ?"), {importo, indice});
    }

    // What a document made from the booking stores: its header, lines and instalments.
    QStringList documenti() const
    {
        return archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, totale FROM Testate ORDER BY NroDoc"))
               + archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa FROM Righe ORDER BY RigaDoc"))
               + archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, ImportoFattura FROM Pagamenti ORDER BY Indice"));
    }

    static void crea(F_PrenotazioneSpiaggia &f)
    {
        f.TrasformaIn->setFocus();
        QTest::keyClick(f.TrasformaIn, Qt::Key_Space);
    }

    // The form holds what is stored: nothing to save, and a save goes through without a clash.
    void tieneLoStored(F_PrenotazioneSpiaggia &f)
    {
        EXPECT_FALSE(f.modificata());
        dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        EXPECT_TRUE(dialogs.pending().isEmpty());
    }

    std::function<void()> alProssimo;
};

// What the other workstation writes after the load, and what the document then bills.
struct ScritturaPrimaDelDocumento {
    const char *nome;
    void (*fa)(const db::Database &altra, std::int32_t spiaggia);
    const char *riferimento;  // the booking's reference as that write leaves it
    const char *saldato;      // and its settled flag
    QStringList documento;    // what the document stores once the form shows the booking as stored
};

void PrintTo(const ScritturaPrimaDelDocumento &caso, std::ostream *os)
{
    *os << caso.nome;
}

// The booking as stored before: one line of 150 under its place, Mario Rossi the holder.
const ScritturaPrimaDelDocumento kScrittePrimaDelDocumento[] = {
    {"LaLineaA200",
     [](const db::Database &a, std::int32_t spiaggia) {
         a.execute(QStringLiteral("UPDATE TabellaMovimentiSpiaggia SET PrezzoUnitario = 200, Avere = 200"
                                  " WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Attrezzature'"),
                   {spiaggia});
         a.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Totale = 200 WHERE Indice = ?"), {spiaggia});
     },
     "", "0",
     {"Fattura|1|Mario Rossi|200", "1|Dal 10/07/2025 al 20/07/2025 01|1|200", "2||0|0", "Fattura|1|200"}},
    {"UnAcconto",
     [](const db::Database &a, std::int32_t spiaggia) {
         a.execute(QStringLiteral("INSERT INTO TabellaMovimentiSpiaggia (IndicePrenotazioneAssociata, Tipo, Data, Descrizione, Dare,"
                                  " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', ?, 'Acconto', 50, 0)"),
                   {spiaggia, giornoSpiaggia(15, 7, 2025)});
         a.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET TotaleAcconto = 50 WHERE Indice = ?"), {spiaggia});
     },
     "", "0",
     // The deposits do not enter a beach document.
     {"Fattura|1|Mario Rossi|150", "1|Dal 10/07/2025 al 20/07/2025 01|1|150", "2||0|0", "Fattura|1|150"}},
    {"UnAltroIntestatario",
     [](const db::Database &a, std::int32_t spiaggia) {
         a.execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioniSpiaggia (IndicePrenotazioneAssociata, IndiceRiga,"
                                  " RagSociale, IndiceCliente, ClienteIntestatario) VALUES (?, 2, 'Anna Bianchi', 0, 1)"),
                   {spiaggia});
     },
     "", "0",
     // The last holder of the list.
     {"Fattura|1|Anna Bianchi|150", "1|Dal 10/07/2025 al 20/07/2025 01|1|150", "2||0|0", "Fattura|1|150"}},
    {"SaldataAltrove",
     [](const db::Database &a, std::int32_t spiaggia) {
         a.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Saldato = 1 WHERE Indice = ?"), {spiaggia});
     },
     "", "1",
     {"Fattura|1|Mario Rossi|150", "1|Dal 10/07/2025 al 20/07/2025 01|1|150", "2||0|0", "Fattura|1|150"}},
};

class ScrittaPrimaDelDocumento : public DocumentoAltraPostazioneSpiaggia,
                                 public ::testing::WithParamInterface<ScritturaPrimaDelDocumento>
{
};

// Another workstation writes to the booking between the load and the button: the button is refused
// before anything is asked, and nothing is stored (no document, no reference, no settled flag);
// No to the reload leaves the form as loaded, Yes shows the booking as stored, and the document then
// bills that, with both questions.
TEST_P(ScrittaPrimaDelDocumento, TheDocumentWaitsForTheReloadAndThenBillsWhatIsStored)
{
    const ScritturaPrimaDelDocumento &caso = GetParam();
    F_PrenotazioneSpiaggia &f = apriConPannello();
    caso.fa(altra(), indice);
    const QString comeAltrove = QString::fromLatin1(caso.riferimento) + u'|' + QString::fromLatin1(caso.saldato);

    dialogs.expectMessage(kModificataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::No);
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
    EXPECT_EQ(testata(), QStringList{comeAltrove});
    EXPECT_EQ(f.Totale->text(), QStringLiteral("150,00")) << "the form as loaded";
    EXPECT_TRUE(f.FrameCreaDoc->isVisible());

    dialogs.expectMessage(kModificataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::Yes);
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
    EXPECT_EQ(testata(), QStringList{comeAltrove});

    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    crea(f);
    QStringList atteso;
    for (const QString &riga : caso.documento)
        atteso << riga;
    EXPECT_EQ(documenti(), atteso);
    EXPECT_EQ(testata(), QStringList{kFatturaUno + QStringLiteral("|1")});
    EXPECT_EQ(f.Riferimento->text(), kFatturaUno);
    EXPECT_TRUE(f.Saldato->isChecked());
    tieneLoStored(f);
}

INSTANTIATE_TEST_SUITE_P(Casi, ScrittaPrimaDelDocumento, ::testing::ValuesIn(kScrittePrimaDelDocumento),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A booking deleted elsewhere gets no document; reloaded, the form is left on a new booking, of
// which none is made.
TEST_F(DocumentoAltraPostazioneSpiaggia, ABookingDeletedElsewhereGetsNoDocument)
{
    F_PrenotazioneSpiaggia &f = apriConPannello();
    const db::Database a = altra();
    a.execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {indice});
    a.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {indice});
    a.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice});
    dialogs.expectMessage(kCancellataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::No);
    crea(f);
    dialogs.expectMessage(kCancellataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::Yes);
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    EXPECT_EQ(f.Indice->currentText(), QString());
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    if (!f.FrameCreaDoc->isVisible())
        QTest::mouseClick(f.Command8, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("Selezionare una prenotazione"));
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
}

// Another workstation writes while this one is asked. During the question on the booking's
// reference: the settled question is not asked, nothing is stored. During the settled question:
// the write itself refuses, after the answer, and stores nothing. Reloaded, the document bills
// the booking as stored and leaves the flag as answered.
TEST_F(DocumentoAltraPostazioneSpiaggia, AWriteWhileTheOperatorIsAskedRefusesTheDocument)
{
    indice = salvata();
    altra().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = 'Preventivo' WHERE Indice = ?"), {indice});
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
    F_PrenotazioneSpiaggia &f = apri();
    f.activateWindow();
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    const QString giaRiferita = QStringLiteral("risulta già: Preventivo. Creare comunque il documento?");

    alProssimo = [this] { lineaAltrove(180); };
    dialogs.expectMessage(giaRiferita).answer(Answer::Yes);
    dialogs.expectMessage(kModificataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::Yes);
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Preventivo|0")});
    EXPECT_EQ(f.Totale->text(), QStringLiteral("180,00"));

    // Armed at the reference question, done at the settled one.
    alProssimo = [this] { alProssimo = [this] { lineaAltrove(200); }; };
    dialogs.expectMessage(giaRiferita).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::Yes);
    dialogs.expectMessage(kModificataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::No);
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
    EXPECT_EQ(testata(), QStringList{QStringLiteral("Preventivo|0")});
    EXPECT_EQ(f.Totale->text(), QStringLiteral("180,00")) << "the form as it was";

    // Nothing asked before the reload.
    dialogs.expectMessage(kModificataDocumento);
    dialogs.expectMessage(kRicaricaDocumento).answer(Answer::Yes);
    crea(f);
    EXPECT_EQ(f.Totale->text(), QStringLiteral("200,00"));
    dialogs.expectMessage(giaRiferita).answer(Answer::No);
    crea(f);
    EXPECT_EQ(documenti(), QStringList());
    dialogs.expectMessage(giaRiferita).answer(Answer::Yes);
    dialogs.expectMessage(kSaldata).answer(Answer::No);
    crea(f);
    EXPECT_EQ(documenti(), (QStringList{"Fattura|1|Mario Rossi|200", "1|Dal 10/07/2025 al 20/07/2025 01|1|200", "2||0|0", "Fattura|1|200"}));
    EXPECT_EQ(testata(), QStringList{kFatturaUno + QStringLiteral("|0")});
    tieneLoStored(f);
}

} // namespace

} // namespace vm::beach::test
