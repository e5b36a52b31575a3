/*
 * Turns a stored hall booking into a document and checks its lines, its header, the messages to
 * the operator and the hand-over to the document form. The fixture stores a booking with two halls
 * and three extras and fills a matching sheet and panel; a test typically alters one of these,
 * calls crea() and reads Testate and Righe back. Halls and discount come from the sheet, extras
 * from the stored record that lettura() reads, so a test has to change the right one of the two. A
 * document that is refused must leave both tables and the request to open a document untouched.
 */
#include "halls/DocumentoPrenotazioneSale.h"

#include "halls/RecordPrenotazioneSala.h"

#include "PlanningSaleRighe.h"
#include "documents/MotoreTestSupport.h"

#include "documents/NumerazioneDocumenti.h"

using namespace vm::halls;
using bookings_RigaDocumento = vm::bookings::RigaDocumento;
using vm::documents::test::DialoghiScriptati;

namespace {

using D = test::PrenotazioniSaleDiProva;
using Tipo = DialoghiScriptati::Tipo;

// Starts from a booking, a sheet and a panel that crea() accepts as they stand. Tests of a failure
// spoil the values they need in this valid state.
class DocumentoSale : public ::testing::Test
{
protected:
    DocumentoSale()
    {
        archivio.stato.fattura.AliquoteIva = vm::documents::AliquoteIva::Predefinite;
        // The discount line is expected with this rate: 7|Abbuono|1|-50|20.
        archivio.stato.configurazione.IvaAbbuono = 20;
        // The returned key ties the hall and extra rows to the booking, while 3 is the booking
        // number, which turns up in the name of a clash. The stored discount stays 0, so the 50 on
        // the document can come from the sheet alone.
        indice = prenotazioni.prenotazione(3, "01/03/2025", QStringLiteral("Congressi Spa"));
        prenotazioni.sala(indice, QStringLiteral("SALA1"), "12/03/2025", "13/03/2025", D::ora(9), D::ora(13), 800, 20);
        prenotazioni.sala(indice, QStringLiteral("SALA2"), "12/03/2025", "12/03/2025", D::ora(14), D::ora(18), 300, 20);
        // Bar here and bar two lines below count as one kind in the summary: 15 + 8 gives a single
        // line of 23 at 10%. The amounts are totals of the row, not unit prices.
        prenotazioni.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Caffè"), 10, 15, 10);
        prenotazioni.accessorio(indice, QStringLiteral("Audio"), QStringLiteral("Microfoni"), 2, 60, 20);
        prenotazioni.accessorio(indice, QStringLiteral("bar"), QStringLiteral("Acqua"), 4, 8, 10);

        pannello = {QStringLiteral("Fattura\\A01"), QStringLiteral("20/03/2025"), QStringLiteral("1"), false};
        scheda.indice = indice;
        scheda.ragSociale = QStringLiteral("Congressi Spa");
        scheda.indirizzo = QStringLiteral("Via Roma 1");
        scheda.citta = QStringLiteral("Rimini");
        scheda.codiceFiscale = QStringLiteral("01234567890");
        scheda.abbuono = QStringLiteral("50");
        // The sheet holds texts: 9.00 has to come out as 09.00 in the description and 800,00 as
        // the number 800.
        scheda.sale = {{QStringLiteral("SALA1"), {}, QStringLiteral("12/03/2025"), QStringLiteral("13/03/2025"), QStringLiteral("9.00"),
                        QStringLiteral("13.00"), QStringLiteral("40"), QStringLiteral("800,00"), QStringLiteral("20")},
                       {QStringLiteral("SALA2"), {}, QStringLiteral("12/03/2025"), QStringLiteral("12/03/2025"), QStringLiteral("14.00"),
                        QStringLiteral("18.00"), QStringLiteral("20"), QStringLiteral("300,00"), QStringLiteral("20")}};
    }

    // The booking as a window loads it.
    vm::shared::RecordLetto lettura() const
    {
        // Reads the record afresh at each call, so rows added or deleted earlier in a test are
        // seen. To provoke a clash, a test keeps an older reading and hands it to crea(letto).
        return vm::shared::RecordLetto::leggi(archivio.db(), RecordPrenotazioneSala::dichiarato(), indice);
    }
    DocumentoPrenotazioneSale::Esito crea(const vm::shared::RecordLetto &letto)
    {
        return DocumentoPrenotazioneSale(archivio.stato, errori, dialoghi, true).crea(pannello, scheda, letto);
    }
    DocumentoPrenotazioneSale::Esito crea() { return crea(lettura()); }
    int conta(const char *tabella) const
    {
        // The table name goes into the SQL text because a bound parameter cannot stand for a
        // table; callers pass fixed names.
        return archivio.righe(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabella))).value(0).toInt();
    }
    QStringList righe() const
    {
        // Sorting by RigaDoc makes the comparison independent of the storage order. A blank
        // separator line reads as 3||0|0|0.
        return archivio.righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva FROM Righe ORDER BY RigaDoc"));
    }

    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 20, 10, 0)};
    // Declared ahead of prenotazioni, which keeps a reference to it, and of errori, which is built
    // on its state: members are constructed in the order of declaration.
    vm::rooms::test::RoomsArchive archivio;
    D prenotazioni{archivio};
    vm::rooms::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
    DialoghiScriptati dialoghi;
    std::int32_t indice = 0;
    DocumentoPrenotazioneSale::Pannello pannello;
    SchedaPrenotazioneSale scheda;
};

// Summary form: the halls in sheet order, a blank line, the extras added up by kind with quantity
// 1, another blank line, then the discount as a negative amount. Audio precedes Bar although the
// coffee was stored first. The header total is 800 + 300 + 60 + 23 - 50 = 1133.
TEST_F(DocumentoSale, TwoHallsAndTheExtrasByKindWithTheDiscount)
{
    const DocumentoPrenotazioneSale::Esito esito = crea();
    ASSERT_TRUE(esito.registrato);
    // Stored as the document form stores its lines (without the kind of each).
    EXPECT_EQ(righe(), (QStringList{
                           "1|Sala: SALA1 Dal 12/03/2025 Al 13/03/2025 Dalle 09.00 Alle 13.00|1|800|20",
                           "2|Sala: SALA2 Dal 12/03/2025 Al 12/03/2025 Dalle 14.00 Alle 18.00|1|300|20",
                           "3||0|0|0",
                           "4|Audio|1|60|20",
                           "5|Bar|1|23|10",
                           "6||0|0|0",
                           "7|Abbuono|1|-50|20",
                       }));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Indirizzo, Citta, CodFis, PrezziIvaInclusa,"
                                            " IndiceDocumentoCollegato, Totale FROM Testate")),
              QStringList{QStringLiteral("Fattura\\A01|1|Congressi Spa|Via Roma 1|Rimini|01234567890|1|%1|1133").arg(indice)});
    // After a successful registration the shared state carries the type, date and number of the
    // document to open.
    const auto &consegna = archivio.stato.fattura;
    EXPECT_EQ(consegna.RichiestaApriDocumento, QStringLiteral("Fattura\\A01"));
    EXPECT_EQ(consegna.DataDocumentoDaAprire, QStringLiteral("20/03/2025"));
    EXPECT_EQ(consegna.NumeroDocumentoDaAprire, QStringLiteral("1"));
    EXPECT_FALSE(consegna.ChiudiDocumentoDopoRegistrazione);

    // The company's invoices are numbered on their own: the next one is 2, a plain invoice 1.
    vm::documents::NumerazioneDocumenti numeri(archivio.stato, errori);
    EXPECT_EQ(numeri.UltimoNumeroDocumento(QStringLiteral("Fattura\\A01"), D::giorno("01/12/2025")), 1);
    EXPECT_EQ(numeri.UltimoNumeroDocumento(QStringLiteral("Fattura"), D::giorno("01/12/2025")), 0);
}

// Here each stored extra keeps its own line, in stored order and with Bar and bar unmerged, at the
// amount divided by the quantity: 15 / 10 = 1.5, 60 / 2 = 30, 8 / 4 = 2. righe() is called
// directly, so the kind of each line, which the archive does not keep, can be compared too.
TEST_F(DocumentoSale, DetailedTheStoredExtrasOneByOne)
{
    // Without a discount the list still ends with a blank line, but no Abbuono line follows it.
    scheda.abbuono.clear();
    // A missing time drops its own part of the description, Dalle or Alle, and a bare 18 is
    // written as 18.00.
    scheda.sale[1].daOra.clear();
    scheda.sale[1].aOra = QStringLiteral("18");
    scheda.sale[0].aOra.clear();
    // Quantity 0 cannot divide the amount of 5, so this line is expected with price 0 and quantity
    // 0.
    prenotazioni.accessorio(indice, QStringLiteral("Audio"), QStringLiteral("Prova"), 0, 5, 20);
    const auto detailed = DocumentoPrenotazioneSale::righe(scheda, DocumentoPrenotazioneSale::accessori(lettura()), true, 20);
    const QList<bookings_RigaDocumento> attese{
        {"PrenotazioneSala", "Sala: SALA1 Dal 12/03/2025 Al 13/03/2025 Dalle 09.00", 800, 20, 1},
        {"PrenotazioneSala", "Sala: SALA2 Dal 12/03/2025 Al 12/03/2025 Alle 18.00", 300, 20, 1},
        {},
        {"Accessori", "Bar: Caffè", 1.5, 10, 10},
        {"Accessori", "Audio: Microfoni", 30, 20, 2},
        {"Accessori", "bar: Acqua", 2, 10, 4},
        {"Accessori", "Audio: Prova", 0, 20, 0},
        {},
    };
    EXPECT_EQ(detailed, attese);
}

// The cases follow the order of the checks: booking, halls, date, number, document type. The third
// has a bad date and a bad number and must report the date, since the first failure ends the
// checks. campo names the panel field to correct and is empty when the trouble lies in the
// booking.
TEST_F(DocumentoSale, ThePanelIsCheckedBeforeAnythingIsWritten)
{
    struct Caso {
        std::int32_t indice; // -1: the booking's
        bool sale;
        const char *data;
        const char *numero;
        const char *tipo;
        const char *messaggio;
        const char *campo;
    };
    // 31/02/2025 has the shape of a date but is not in the calendar, 0 is numeric but refused as a
    // number, and a type made of spaces counts as missing.
    const Caso casi[] = {
        {0, true, "20/03/2025", "1", "Fattura", "Selezionare una prenotazione", ""},
        {-1, false, "20/03/2025", "1", "Fattura", "Attenzione nessuna sala inserita", ""},
        {-1, true, "31/02/2025", "?", "Fattura", "Data non Corretta", "NewData"},
        {-1, true, "20/03/2025", "?", "Fattura", "Numero non valido", "NewNroDoc"},
        {-1, true, "20/03/2025", "0", "Fattura", "Numero non valido", "NewNroDoc"},
        {-1, true, "20/03/2025", "4", "  ", "Documento di arrivo non valido", "NewDocumento"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio);
        SchedaPrenotazioneSale s = scheda;
        if (c.indice >= 0)
            s.indice = c.indice;
        if (!c.sale)
            s.sale.clear();
        const DocumentoPrenotazioneSale::Pannello p{QString::fromUtf8(c.tipo), QString::fromUtf8(c.data), QString::fromUtf8(c.numero), false};
        dialoghi.attendi(Tipo::Messaggio, QString::fromUtf8(c.messaggio));
        const auto esito = DocumentoPrenotazioneSale(archivio.stato, errori, dialoghi, false).crea(p, s, lettura());
        EXPECT_FALSE(esito.registrato);
        ASSERT_TRUE(esito.rifiuto);
        EXPECT_EQ(esito.rifiuto->campo, QString::fromUtf8(c.campo));
    }
    // Counted once after the loop: a row written by any of the cases would show here.
    EXPECT_EQ(conta("Testate"), 0);
    EXPECT_EQ(conta("Righe"), 0);
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

// Type, date and number are already taken. The result is neither registrato nor rifiuto: the
// message alone tells the operator, and no panel field is named. The other customer's header and
// line must stay as they were.
TEST_F(DocumentoSale, AnExistingNumberIsRefusedWithNothingWritten)
{
    const vm::db::Database db = archivio.db();
    db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RagSociale) VALUES ('Fattura\\A01', ?, 1, 'Altro Cliente')"),
               {D::giorno("20/03/2025")});
    db.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione) VALUES ('Fattura\\A01', ?, 1, 1, 'Pranzo')"),
               {D::giorno("20/03/2025")});
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("esiste già il documento"));
    const auto esito = crea();
    EXPECT_FALSE(esito.registrato);
    EXPECT_FALSE(esito.rifiuto);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM Testate")), QStringList{QStringLiteral("Altro Cliente")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione FROM Righe")), QStringList{QStringLiteral("Pranzo")});
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

// The booking deleted at another workstation after the form showed it: no document is made, and
// the clash comes back for the form to tell.
TEST_F(DocumentoSale, ABookingDeletedMeanwhileGetsNoDocument)
{
    // Taken before the deletion, so the reading still holds a booking that the archive has lost by
    // the time crea() runs.
    const vm::shared::RecordLetto letto = lettura();
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
    const auto esito = crea(letto);
    EXPECT_FALSE(esito.registrato);
    ASSERT_TRUE(esito.conflitto);
    EXPECT_EQ(esito.conflitto->stato, vm::shared::AltraPostazione::Stato::Cancellata);
    EXPECT_EQ(esito.conflitto->record.nome, QStringLiteral("la prenotazione N° 3"));
    EXPECT_EQ(conta("Testate"), 0);
    EXPECT_EQ(conta("Righe"), 0);
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

// Cutting does not stop the registration. The address goes from 60 to 50 characters; the first
// line, whose hall code alone has 200, is cut to 200 with its prefix and dates. One message lists
// both, parted by a carriage return.
TEST_F(DocumentoSale, TextsTooLongAreCutAndTheOperatorIsTold)
{
    scheda.indirizzo = QString(60, u'x');
    scheda.sale[0].codice = QString(200, u's');
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Indirizzo (50 caratteri)\rDescrizione della riga 1 (200 caratteri)"));
    ASSERT_TRUE(crea().registrato);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indirizzo FROM Testate")), QStringList{QString(50, u'x')});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT length(Descrizione) FROM Righe WHERE RigaDoc = 1")), QStringList{QStringLiteral("200")});
}

// A company code is appended to both types after a backslash. Without a code the flag decides:
// false gives the plain names, true keeps the bare backslash at the end.
TEST(DocumentoSaleTipi, TheTypesFollowTheCompany)
{
    EXPECT_EQ(DocumentoPrenotazioneSale::tipi(QString(), false), (QStringList{"Ricevuta Fiscale", "Fattura"}));
    EXPECT_EQ(DocumentoPrenotazioneSale::tipi(QStringLiteral("A01"), false), (QStringList{"Ricevuta Fiscale\\A01", "Fattura\\A01"}));
    EXPECT_EQ(DocumentoPrenotazioneSale::tipi(QString(), true), (QStringList{"Ricevuta Fiscale\\", "Fattura\\"}));
}

} // namespace
