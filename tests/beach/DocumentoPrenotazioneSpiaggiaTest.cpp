/*
 * Checks the making of a document from a stored beach booking: its lines, total and customer, the
 * questions asked on the way, and the cases where nothing may be written. The fixture saves a
 * booking through the real registration, and each test loads it, queues the expected dialogs and
 * then creates the document. Loading yields both the values and a snapshot of the stored record;
 * the snapshot decides whether the booking is still the one the operator saw. Results are read
 * from the document tables and from the booking's reference and settled flag.
 */
#include "beach/DocumentoPrenotazioneSpiaggia.h"

#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/PrenotazioneSpiaggiaTestArchive.h"
#include "beach/RegistrazionePrenotazioneSpiaggia.h"
#include "documents/MotoreTestSupport.h"

#include "documents/AliquoteIva.h"

namespace vm::beach::test {

namespace {

using documents::test::DialoghiScriptati;
using Tipo = DialoghiScriptati::Tipo;

// The period of this place becomes the "Dal 01/07/2026 al 15/07/2026" that opens the description
// of each equipment line in the document.
const PostoPrenotazioneSpiaggia kOmbrellone =
    postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("01/07/2026"), QStringLiteral("15/07/2026"));

class DocumentoSpiaggia : public SpiaggiaRulesTest
{
protected:
    // The rates and the booking values are set before the save at the end, so every test starts
    // from a stored booking that has neither a reference nor the settled flag.
    DocumentoSpiaggia()
    {
        auto aliquote = documents::AliquoteIva::Predefinite;
        // Changed on a copy of the default rates, then put into the state. With 22 here and 10 for
        // the discount below, a line that took the wrong rate shows up in the expected rows.
        aliquote[1] = 22;
        archivio.stato.fattura.AliquoteIva = aliquote;
        archivio.stato.configurazione.IvaAbbuonoSpiaggia = 10;
        p.testata.numeroPrenotazione = QStringLiteral("12");
        p.testata.dataPrenotazione = QStringLiteral("20/06/2026");
        // Typed as the operator would, with a decimal comma; the document carries it as a line of
        // -5,5.
        p.testata.abbuono = QStringLiteral("5,50");
        p.posti = {kOmbrellone};
        RigaSpiaggia ombrellone = rigaSpiaggia(QStringLiteral("01"), QStringLiteral("150"), 1, kOmbrellone);
        ombrellone[RigaSpiaggia::Descrizione] = QStringLiteral("Ombrellone");
        ombrellone[RigaSpiaggia::Avere] = QStringLiteral("999"); // a total typed by hand
        RigaSpiaggia lettino = rigaSpiaggia(QStringLiteral("LET"), QStringLiteral("12,50"), 1, kOmbrellone);
        lettino[RigaSpiaggia::Descrizione] = QStringLiteral("Lettino");
        lettino[RigaSpiaggia::Qta] = QStringLiteral("2");
        // Agrees with 2 × 12,50, unlike the 999 above, which contradicts 1 × 150. The two lines
        // together show that the document multiplies and doesn't copy this field.
        lettino[RigaSpiaggia::Avere] = QStringLiteral("25");
        RigaSpiaggia omaggio = rigaSpiaggia(QStringLiteral("LET"), QStringLiteral("12,50"), 1, kOmbrellone);
        omaggio[RigaSpiaggia::Descrizione] = QStringLiteral("Omaggio");
        // Quantity 0 with a unit price of 12,50 still in place: the document line must show 0 for
        // both.
        omaggio[RigaSpiaggia::Qta] = QStringLiteral("0");
        omaggio[RigaSpiaggia::Avere] = QStringLiteral("0");
        p.righe = {ombrellone, lettino, omaggio};
        // The holder is second in the list on purpose: code that simply took the first customer
        // would put Altro Ospite on the document.
        ClienteSpiaggia primo, intestatario;
        primo[ClienteSpiaggia::RagSociale] = QStringLiteral("Altro Ospite");
        intestatario[ClienteSpiaggia::RagSociale] = QStringLiteral("Mario Rossi");
        intestatario[ClienteSpiaggia::Comune] = QStringLiteral("Rimini");
        intestatario[ClienteSpiaggia::CodiceFiscale] = QStringLiteral("RSSMRA80A01H294X");
        intestatario[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("1");
        p.clienti = {primo, intestatario};
        indice = RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, giornoSpiaggia(20, 6, 2026)).indice;
        // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in a
        // constructor. After a failure here the test body still runs, and its own failures are
        // then a consequence.
        EXPECT_GT(indice, 0);
    }

    // The booking as the form reads it when it loads it.
    PrenotazioneSpiaggiaCaricata caricata() const
    {
        const db::Database db = archivio.db();
        const LetturaPrenotazioneSpiaggia lettura(db);
        // Brings the snapshot of the stored record, while the next line adds the values the
        // document is made from. A booking no longer stored gives empty values instead of an
        // error.
        PrenotazioneSpiaggiaCaricata c = lettura.caricate(indice);
        c.valori = lettura.leggi(indice).value_or(PrenotazioneSpiaggia());
        return c;
    }

    // Takes the loaded booking as a parameter so that a test can pass an outdated or altered one.
    // Each call builds a new creator on the same state and dialogs.
    DocumentoPrenotazioneSpiaggia::Esito crea(const PrenotazioneSpiaggiaCaricata &c)
    {
        return DocumentoPrenotazioneSpiaggia(archivio.stato, errori, dialoghi).crea(pannello, c);
    }
    // Loads right before creating, so the snapshot matches the table unless something changes it
    // during the dialogs.
    DocumentoPrenotazioneSpiaggia::Esito crea() { return crea(caricata()); }
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva FROM Righe ORDER BY RigaDoc"));
    }
    // One text per booking, "reference|settled"; an untouched booking reads "|0".
    QStringList prenotazione() const
    {
        return archivio.righe(QStringLiteral("SELECT Riferimento, Saldato FROM TabellaPrenotazioniSpiaggia WHERE Indice = %1").arg(indice));
    }

    // Expected dialogs and their answers, queued with attendi() before crea() is called, in the
    // order in which they will appear.
    DialoghiScriptati dialoghi;
    std::int32_t indice = 0;
    PrenotazioneSpiaggia p;
    // Type, date and number of the document. This 12 is the document number and just happens to
    // equal the booking number.
    DocumentoPrenotazioneSpiaggia::Pannello pannello{QStringLiteral("Fattura"), QStringLiteral("16/07/2026"), QStringLiteral("12")};
};

TEST_F(DocumentoSpiaggia, TheLinesTheEmptyLineAndTheDiscountWithTheReferenceAndTheSettledAnswer)
{
    for (const bool saldata : {true, false}) {
        SCOPED_TRACE(saldata);
        // The second round needs a clean start: with the reference of the first still on the
        // booking, the creator would first ask whether to bill it again.
        archivio.db().execute(QStringLiteral("DELETE FROM Righe"));
        archivio.db().execute(QStringLiteral("DELETE FROM Testate"));
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = '', Saldato = 0"));
        // In the second round the document number differs from the booking number 12, so the
        // reference must be taking its number from the panel.
        pannello.numero = saldata ? QStringLiteral("12") : QStringLiteral("13");
        dialoghi.attendi(Tipo::Domanda, DocumentoPrenotazioneSpiaggia::domandaSaldata(), saldata);
        ASSERT_TRUE(crea().registrato);
        // Quantity times unit price, a total typed by hand (999) not reaching the document; a
        // quantity 0 carries the price 0 (the engine clears its rate); the discount at its own rate.
        EXPECT_EQ(righe(), (QStringList{"1|Dal 01/07/2026 al 15/07/2026 Ombrellone|1|150|22",
                                        "2|Dal 01/07/2026 al 15/07/2026 Lettino|2|12,5|22",
                                        "3|Dal 01/07/2026 al 15/07/2026 Omaggio|0|0|0", "4||0|0|0", "5|Abbuono|1|-5,5|10"}));
        // The total is 150 + 2 × 12,50 + 0 - 5,50 = 169,5, tax included. The last but one column
        // ties the document to the booking by its key, not by its number.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, RagSociale, Citta, CodFis, PrezziIvaInclusa, IndiceDocumentoCollegato,"
                                                " Totale FROM Testate")),
                  QStringList{QStringLiteral("Fattura|Mario Rossi|Rimini|RSSMRA80A01H294X|1|%1|169,5").arg(indice)});
        EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("Fattura del 16/07/2026 n.ro %1|%2").arg(pannello.numero).arg(saldata ? 1 : 0)});
        // The number is also left in the state, for whoever opens the new document.
        EXPECT_EQ(archivio.stato.fattura.NumeroDocumentoDaAprire, pannello.numero);
    }
}

// A No to "saldata?" leaves a settled booking settled; a booking already charged or billed is
// asked about first: No makes nothing, Yes the document, which the reference then names.
TEST_F(DocumentoSpiaggia, ABookingChargedIsAskedAboutAndASettledOneStaysSettled)
{
    // Written straight into the table to stand for a booking already charged to a room. The
    // question repeats this text exactly, double space included.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = ?, Saldato = 1"),
                          {QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2026 al 21/07/2026")});
    const QString domanda = QStringLiteral("Attenzione, per la prenotazione della spiaggia risulta già: Addebitato a Camera N° 101"
                                           "  Dal 14/07/2026 al 21/07/2026. Creare comunque il documento?");
    // Just one dialog is queued: after a No the settled question must not follow.
    dialoghi.attendi(Tipo::Domanda, domanda, false);
    EXPECT_FALSE(crea().registrato);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("Addebitato a Camera N° 101  Dal 14/07/2026 al 21/07/2026|1")});
    dialoghi.attendi(Tipo::Domanda, domanda, true);
    // After a Yes the usual question comes second. Its No doesn't lower the flag, which stays 1
    // below, while the new reference replaces the room charge.
    dialoghi.attendi(Tipo::Domanda, DocumentoPrenotazioneSpiaggia::domandaSaldata(), false);
    ASSERT_TRUE(crea().registrato);
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("Fattura del 16/07/2026 n.ro 12|1")});
}

TEST_F(DocumentoSpiaggia, WithoutLinesOnlyTheEmptyLineAndTheDiscount)
{
    // Removes the equipment lines and leaves the rest of the booking. It happens before the
    // loading inside crea(), so the snapshot agrees with the table and there is no clash.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Attrezzature'"));
    dialoghi.attendi(Tipo::Domanda, DocumentoPrenotazioneSpiaggia::domandaSaldata());
    ASSERT_TRUE(crea().registrato);
    // Numbering closes up: the empty line becomes 1 and the discount 2.
    EXPECT_EQ(righe(), (QStringList{"1||0|0|0", "2|Abbuono|1|-5,5|10"}));
}

TEST_F(DocumentoSpiaggia, ThePanelIsCheckedBeforeAnythingIsAskedOrWritten)
{
    struct Caso {
        QString indice, data, numero, tipo;
        const char *messaggio;
        const char *campo;
    };
    const QString i = QString::number(indice);
    // Each case spoils one value and keeps the others valid. 31/02/2026 is well formed but no real
    // day, and a type of blanks counts as none. The last column is the panel field to go back to,
    // empty for the missing booking, which is no panel field.
    const Caso casi[] = {
        {QString(), "16/07/2026", "1", "Fattura", "Selezionare una prenotazione", ""},
        {i, "31/02/2026", "1", "Fattura", "Data non Corretta", "NewData"},
        {i, "16/07/2026", "?", "Fattura", "Numero non valido", "NewNroDoc"},
        {i, "16/07/2026", "1", "  ", "Documento di arrivo non valido", "NewDocumento"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio);
        PrenotazioneSpiaggiaCaricata mostrata = caricata();
        // Replaces the key in the values alone; the snapshot stays that of the stored booking.
        mostrata.valori.testata.indice = c.indice;
        pannello = {c.tipo, c.data, c.numero};
        // The message is the one dialog queued, without the settled question: the panel has to be
        // refused before that is reached.
        dialoghi.attendi(Tipo::Messaggio, QString::fromUtf8(c.messaggio));
        const auto esito = crea(mostrata);
        // Stops the test here if there is no refusal, since the next line dereferences it.
        ASSERT_TRUE(esito.rifiuto);
        EXPECT_EQ(esito.rifiuto->campo, QString::fromLatin1(c.campo));
    }
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("|0")});
}

TEST_F(DocumentoSpiaggia, ANumberUsedInTheYearIsRefusedAndNothingIsWritten)
{
    const db::Database db = archivio.db();
    // Same type, number and year as the panel, but another day and another customer: 2 February
    // against 16 July 2026 is still the same number in the same year.
    db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RagSociale) VALUES ('Fattura', ?, 12, 'Altro Cliente')"),
               {giornoSpiaggia(2, 2, 2026)});
    // The number is found taken after the settled question has been answered, so both dialogs are
    // expected, in this order.
    dialoghi.attendi(Tipo::Domanda, DocumentoPrenotazioneSpiaggia::domandaSaldata())
        .attendi(Tipo::Messaggio, QStringLiteral("esiste già il documento"));
    const auto esito = crea();
    EXPECT_FALSE(esito.registrato);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM Testate")), QStringList{QStringLiteral("Altro Cliente")});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Righe")), 0);
    // The Yes or No already given must leave no trace either: the booking keeps its empty
    // reference and its flag at 0.
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("|0")});
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

// Deleted while the operator is asked: the write refuses, says nothing and hands back the clash.
TEST_F(DocumentoSpiaggia, ABookingDeletedMeanwhileGetsNoDocument)
{
    // The function runs while the question is open, after the booking was loaded and before
    // anything is written, which is just when another workstation could delete it.
    dialoghi.attendi(Tipo::Domanda, DocumentoPrenotazioneSpiaggia::domandaSaldata(), true, [this] {
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice});
    });
    const auto esito = crea();
    EXPECT_FALSE(esito.registrato);
    ASSERT_TRUE(esito.conflitto);
    EXPECT_EQ(esito.conflitto->stato, shared::AltraPostazione::Stato::Cancellata);
    // The creator returns the clash without a message; the text is composed from it and from the
    // action's name. The N° 12 is the booking number.
    EXPECT_EQ(shared::AltraPostazione::rifiutoPrimaDi(*esito.conflitto, DocumentoPrenotazioneSpiaggia::azione()),
              QStringLiteral("Attenzione, la prenotazione N° 12 è stata cancellata da un'altra postazione dopo la sua apertura:"
                             " ricaricarla prima di creare il documento."));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Pagamenti")), 0);
}

// Only the booking as loaded is billed: loaded before another workstation changed it, nothing
// read, or another booking read, it is refused with nothing asked or written; loaded again, what is
// stored is billed.
TEST_F(DocumentoSpiaggia, OnlyTheBookingAsLoadedIsBilled)
{
    // Loaded before the update below, so this snapshot still has the price 150 while the table has
    // 200.
    const PrenotazioneSpiaggiaCaricata prima = caricata();
    archivio.db().execute(QStringLiteral(
        "UPDATE TabellaMovimentiSpiaggia SET PrezzoUnitario = 200, Avere = 200 WHERE Tipo = 'Attrezzature' AND IndiceRiga = 1"));
    const auto rifiutata = crea(prima);
    ASSERT_TRUE(rifiutata.conflitto);
    EXPECT_EQ(rifiutata.conflitto->stato, shared::AltraPostazione::Stato::Modificata);

    const std::int32_t altra = archivio.prenotazione(13, giornoSpiaggia(20, 6, 2026));
    shared::RecordLetto altraLetta;
    {
        const db::Database db = archivio.db();
        altraLetta = LetturaPrenotazioneSpiaggia(db).caricate(altra).letto;
    }
    // An empty snapshot and that of booking 13. Each is put on freshly loaded values, so the
    // snapshot is the one thing wrong and must be enough for a refusal.
    for (const shared::RecordLetto &letto : {shared::RecordLetto(), altraLetta}) {
        PrenotazioneSpiaggiaCaricata c = caricata();
        c.letto = letto;
        const auto esito = crea(c);
        EXPECT_FALSE(esito.registrato);
        ASSERT_TRUE(esito.conflitto);
        // Both count as changed, not as deleted, because booking 12 is still there.
        EXPECT_EQ(esito.conflitto->stato, shared::AltraPostazione::Stato::Modificata);
    }
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(prenotazione(), QStringList{QStringLiteral("|0")});

    // The first question queued in this test: the three refusals above had to come without any.
    dialoghi.attendi(Tipo::Domanda, DocumentoPrenotazioneSpiaggia::domandaSaldata(), false);
    ASSERT_TRUE(crea().registrato);
    // 200 + 2 × 12,50 − 5,50.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT totale FROM Testate")), QStringList{"219,5"});
}

} // namespace

} // namespace vm::beach::test
