/*
 * Checks how a booking's deposits or its stay become a stored document: which input is refused,
 * what is written, and what is handed to the document form. The fixture keeps one booking twice,
 * as rows in the archive and as form texts in scheda, while pannello holds the document's type,
 * date and number. A test adjusts these, calls crea with a reading of the booking, then compares
 * the result, the recorded messages and the rows in the archive. A reading must be taken before
 * any change meant to come from another workstation, since the clash shows against that reading.
 */
#include "bookings/DocumentoPrenotazione.h"

#include "BookingsTestArchive.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RecordPrenotazione.h"

#include "documents/AliquoteIva.h"
#include "documents/DialoghiDocumento.h"

#include <gtest/gtest.h>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;
using Genere = DocumentoPrenotazione::Genere;
using Icona = shared::Avvisi::Icona;

// Records every message; a question is not expected of a document made from a booking.
class DialoghiRegistrati : public documents::DialoghiDocumento
{
public:
    // Text and icon are appended together, so testi and icone match by position; the third
    // argument is dropped. Nothing empties the lists between calls, so a test that loops has to
    // clear them itself before each crea.
    void messaggio(const QString &testo, Icona icona, const QString & = QString()) override
    {
        testi << testo;
        icone << icona;
    }
    // A question marks the test as failed without stopping it, and the false lets the code under
    // test go on as if the operator had answered no.
    bool conferma(const QString &testo, Icona, const QString & = QString()) override
    {
        ADD_FAILURE() << "unexpected question: " << testo.toStdString();
        return false;
    }
    // Goes through conferma, so both kinds of question are reported alike and both get the answer
    // no.
    bool domanda(const QString &testo, Icona icona) override { return conferma(testo, icona); }
    void notifica(const QString &testo) override { ADD_FAILURE() << "unexpected notice: " << testo.toStdString(); }
    // Neither recorded nor treated as a failure, so no test here can tell whether it was called.
    void occupato() override {}

    QStringList testi;
    QList<Icona> icone;
};

// GoogleTest builds a new fixture for each TEST_F, so changes to pannello, scheda and dialoghi do
// not reach the next test. They do carry over between the rounds of a loop inside one test, which
// is why the loops reset what they touch.
class DocumentoDaPrenotazione : public BookingsRulesTest
{
protected:
    // The archive gets the booking and its room line; the four guests go into scheda alone, and
    // deposits are added by the tests that need them. The rate of 10 is the one the deposit line
    // is expected to carry.
    DocumentoDaPrenotazione()
    {
        archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
        archivio.stato.configurazione.IvaPrenotazioni = 10;
        archivio.stato.configurazione.IvaAbbuono = 20;
        // This is the key of the stored row, not the number 12 the operator sees. The two travel
        // separately, as scheda.indice and scheda.numeroPrenotazione.
        indice = archivio.prenotazione(12, giorno(1, 6, 2025));
        archivio.rigaCamera(indice, QStringLiteral("101"), giorno(1, 7, 2025), giorno(4, 7, 2025), 300);

        pannello.tipo = QStringLiteral("Fattura");
        pannello.data = QStringLiteral("15/07/2025");
        pannello.numero = QStringLiteral("7");
        scheda.indice = indice;
        scheda.numeroPrenotazione = QStringLiteral("12");
        scheda.dataPrenotazione = QStringLiteral("01/06/2025");
        // The room line stored above by rigaCamera, now in the texts a form holds: day first in
        // the dates, a decimal comma in the price. Room, dates and price have to agree with the
        // stored line.
        scheda.camere.inserisci(0, {QString(), QStringLiteral("101"), QStringLiteral("DBL"), QStringLiteral("01/07/2025"),
                                    QStringLiteral("04/07/2025"), QStringLiteral("300,00"), QStringLiteral("10")});
        // The order matters: later tests reach Rossi as row 0 and Verdi as row 2, so a guest put
        // in above them would shift both.
        ospite("Rossi Mario", "Via Roma 1", "0");
        ospite("Bianchi Anna", "Via Po 2", "1");
        ospite("Verdi Paolo", "Corso Italia 3", "1"); // marked too, and lower: the document is in his name
        ospite("Neri Ugo", "Via Tevere 4", "0");
    }

    // Appends an empty row and fills it through the last index, so guests keep the order of the
    // calls. The mark is the text "1" or "0", as a grid cell holds it.
    void ospite(const char *nome, const char *indirizzo, const char *intestatario)
    {
        RigheTesto &g = scheda.ospiti.righe();
        g.aggiungi();
        const int r = g.righe() - 1;
        g.setCella(r, M::RagSociale, QString::fromUtf8(nome));
        // Columns 9 and 11 come out as Indirizzo and Citta in the document's header: Verdi's give
        // Corso Italia 3 and Rimini in the deposit test.
        g.setCella(r, 9, QString::fromUtf8(indirizzo));
        g.setCella(r, 11, QStringLiteral("Rimini"));
        g.setCella(r, M::NroCameraCliente, QStringLiteral("101"));
        g.setCella(r, M::ClienteIntestatario, QString::fromUtf8(intestatario));
    }

    // Stores a deposit in the archive only; scheda is not told of it. With fatturato true the
    // deposit counts as already billed, so a deposit document leaves its amount out.
    std::int32_t acconto(const vm::DateTime &data, double dare, bool fatturato) const
    {
        return archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", indice},
                                                                   {"Tipo", QStringLiteral("Acconto")},
                                                                   {"Data", data},
                                                                   {"Descrizione", QStringLiteral("Versamento")},
                                                                   {"Dare", dare},
                                                                   {"EffettuataFatturaRicevuta", fatturato}});
    }

    // The booking as a form loads it now.
    shared::RecordLetto letto() const { return shared::RecordLetto::leggi(archivio.db(), RecordPrenotazione::dichiarato(), indice); }

    // Builds a new DocumentoPrenotazione for each call, so nothing is kept from one document to
    // the next except through the archive, the shared state and the fixture's fields. The caller
    // chooses the reading, which lets a test pass one that is out of date.
    DocumentoPrenotazione::Esito crea(Genere genere, const shared::RecordLetto &caricato)
    {
        return DocumentoPrenotazione(archivio.stato, errori, dialoghi, false).crea(genere, pannello, scheda, caricato);
    }
    // Reads the booking at the moment of the call, so the reading agrees with the archive and no
    // clash is expected.
    DocumentoPrenotazione::Esito crea(Genere genere) { return crea(genere, letto()); }

    // One text for each deposit, amount and billed mark, such as "100|Falso". Ordering by Indice
    // makes the result follow the order in which the tests stored them, not the deposit dates.
    QStringList fatturati() const
    {
        return archivio.righe(QStringLiteral("SELECT Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'"
                                             " ORDER BY Indice"));
    }
    // Takes every booking in the table without a filter, so the expected texts hold only while the
    // archive has a single one. A booking with no document yet gives "||", three empty columns.
    QString riferimento() const
    {
        return archivio.righe(QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero, RiferimentoData FROM TabellaPrenotazioni"))
            .join(u';');
    }

    // Kept equal to scheda.indice: acconto and letto use this one, while the document is made from
    // the one in scheda. A test that stores the booking again must set both.
    std::int32_t indice = 0;
    DocumentoPrenotazione::Pannello pannello;
    DocumentoPrenotazione::Scheda scheda;
    DialoghiRegistrati dialoghi;
};

TEST_F(DocumentoDaPrenotazione, ThePanelIsCheckedBeforeAnythingIsWritten)
{
    // One wrong input at a time on top of the fixture's good values. The field campo names the
    // panel box at fault, and is empty when the fault lies in the booking and not in a box.
    struct Caso {
        const char *nome;
        std::int32_t indice; // -1: the booking's
        bool camere;
        const char *data;
        const char *numero;
        const char *tipo;
        const char *messaggio;
        const char *campo;
    };
    // The bounds are tested from both sides: 0 and -3 fall below 1, and 2147483648 is one more
    // than the largest 32-bit signed value, 2147483647. February 2024 has 29 days, so the 31st is
    // refused though the text has the right shape. The longer messages quote the number as typed,
    // with one wording for text that is no proper number ("15bis", "12.5") and another for a
    // number that is not allowed ("1.234,50").
    const Caso casi[] = {
        {"booking not saved", 0, true, "15/07/2025", "7", "Fattura", "Selezionare una prenotazione", ""},
        {"no room line", -1, false, "15/07/2025", "7", "Fattura", "Attenzione nessuna camera inserita", ""},
        {"no such day", -1, true, "31/02/2024", "7", "Fattura", "Data non Corretta", "NewData"},
        {"number while the date is wrong", -1, true, "15/07/2025", "?", "Fattura", "Numero non valido", "NewNroDoc"},
        {"number empty", -1, true, "15/07/2025", "", "Fattura", "Numero non valido", "NewNroDoc"},
        {"number 0", -1, true, "15/07/2025", "0", "Fattura", "Numero non valido", "NewNroDoc"},
        {"number below 1", -1, true, "15/07/2025", "-3", "Fattura", "Numero non valido", "NewNroDoc"},
        {"number beyond a Long", -1, true, "15/07/2025", "2147483648", "Fattura",
         "Attenzione, «2147483648» nel campo N.ro non è ammesso: scrivere un numero intero da 1 a 2.147.483.647.", "NewNroDoc"},
        // A number the box cannot hold as typed is refused by name, never read as another number.
        {"number and letters", -1, true, "15/07/2025", "15bis", "Fattura",
         "Attenzione, «15bis» nel campo N.ro non è un numero corretto: scrivere un numero intero da 1 a 2.147.483.647.", "NewNroDoc"},
        {"number with decimals", -1, true, "15/07/2025", "1.234,50", "Fattura",
         "Attenzione, «1.234,50» nel campo N.ro non è ammesso: scrivere un numero intero da 1 a 2.147.483.647.", "NewNroDoc"},
        {"number with a point", -1, true, "15/07/2025", "12.5", "Fattura",
         "Attenzione, «12.5» nel campo N.ro non è un numero corretto: scrivere un numero intero da 1 a 2.147.483.647.", "NewNroDoc"},
        {"type of blanks", -1, true, "15/07/2025", "7", "   ", "Documento di arrivo non valido", "NewDocumento"},
    };
    // An unbilled deposit must exist, or the deposit document could be refused for having nothing
    // to bill. It also serves as a witness: its mark must still be Falso at the end.
    acconto(giorno(2, 6, 2025), 100, false);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        for (const Genere genere : {Genere::Acconto, Genere::PrezziACamera, Genere::PrezziAPersona}) {
            // Each round works on copies, so a wrong value from one case cannot leak into the
            // next.
            DocumentoPrenotazione::Scheda s = scheda;
            // Only the first case replaces the key, with 0 for a booking never saved; -1 leaves
            // the fixture's key in place.
            if (c.indice >= 0)
                s.indice = c.indice;
            if (!c.camere)
                s.camere = RigheCamere();
            DocumentoPrenotazione::Pannello p = pannello;
            p.data = QString::fromUtf8(c.data);
            p.numero = QString::fromUtf8(c.numero);
            p.tipo = QString::fromUtf8(c.tipo);
            dialoghi.testi.clear();
            dialoghi.icone.clear();
            const DocumentoPrenotazione::Esito esito = DocumentoPrenotazione(archivio.stato, errori, dialoghi, false).crea(genere, p, s, letto());
            EXPECT_FALSE(esito.registrato);
            // An ASSERT and not an EXPECT, because the next line looks inside the optional. It
            // ends the whole test, so the cases after a failing one are not run.
            ASSERT_TRUE(esito.rifiuto);
            EXPECT_EQ(esito.rifiuto->campo, QString::fromUtf8(c.campo));
            EXPECT_EQ(dialoghi.testi, QStringList{QString::fromUtf8(c.messaggio)});
            EXPECT_EQ(dialoghi.icone, QList<Icona>{Icona::Errore});
        }
    }
    // Counted once after all the rounds: a row written by any refused case would stay and show up
    // here.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Righe")), 0);
    EXPECT_EQ(fatturati(), QStringList{QStringLiteral("100|Falso")});
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

TEST_F(DocumentoDaPrenotazione, TheDepositDocumentIsStoredWithItsTotalsTheDepositsMarkedAndTheReference)
{
    // Stored out of date order, with the billed one in the middle. Only 50 and 100 are still open,
    // so the document must come to 150 and not 230.
    acconto(giorno(3, 6, 2025), 50, false);
    acconto(giorno(1, 6, 2025), 80, true); // on an earlier document
    acconto(giorno(2, 6, 2025), 100, false);
    pannello.numero = QStringLiteral("15");

    const DocumentoPrenotazione::Esito esito = crea(Genere::Acconto);
    ASSERT_TRUE(esito.registrato);
    EXPECT_TRUE(dialoghi.testi.isEmpty()) << dialoghi.testi.join(u'\n').toStdString();
    EXPECT_EQ(esito.numero, QStringLiteral("15"));
    // The header is in the name of Verdi, the last guest marked, and IndiceDocumentoCollegato
    // carries the key of the booking, not its number.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Indirizzo, Citta, PrezziIvaInclusa,"
                                            " IndiceDocumentoCollegato, Totale FROM Testate")),
              QStringList{QStringLiteral("Fattura|15|Verdi Paolo|Corso Italia 3|Rimini|1|") + QString::number(indice) + QStringLiteral("|150")});
    // Both deposits are summed in a single line. PrezzoIvaInclusa keeps the 150 with tax, while
    // Totale is the amount without it: 150 / 1.10 = 136,36.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva, Totale FROM Righe"
                                            " ORDER BY RigaDoc")),
              QStringList{QStringLiteral("Fattura|1|Acconto Prenotazione N° 12 del 01/06/2025|1|150|10|136,36")});
    EXPECT_GT(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Pagamenti")), 0) << "its instalments";
    // In the order they were stored. The 80 was Vero from the start; the 50 and the 100 were
    // turned by this document.
    EXPECT_EQ(fatturati(), (QStringList{QStringLiteral("50|Vero"), QStringLiteral("80|Vero"), QStringLiteral("100|Vero")}));
    EXPECT_EQ(riferimento(), QStringLiteral("Fattura|15|15/07/2025"));
    EXPECT_TRUE(esito.riferimento);

    // Handed over to the document form, which shows it as stored.
    const auto &consegna = archivio.stato.fattura;
    EXPECT_EQ(consegna.RichiestaApriDocumento, QStringLiteral("Fattura"));
    EXPECT_EQ(consegna.TipoDocumentoDaAprire, QStringLiteral("Fattura"));
    EXPECT_EQ(consegna.DataDocumentoDaAprire, QStringLiteral("15/07/2025"));
    EXPECT_EQ(consegna.NumeroDocumentoDaAprire, QStringLiteral("15"));
    EXPECT_FALSE(consegna.ChiudiDocumentoDopoRegistrazione);
}

// The deposits billed meanwhile on another workstation, between the panel's check and the
// document: nothing is left to bill, and no empty document is numbered or named by the booking.
TEST_F(DocumentoDaPrenotazione, ADepositDocumentWithNothingLeftToBillIsRefused)
{
    acconto(giorno(2, 6, 2025), 100, true);
    // Deposits can be billed one by one or as one total; both ways must find the list empty and
    // refuse.
    for (const bool dettaglio : {false, true}) {
        SCOPED_TRACE(dettaglio ? "in detail" : "as a total");
        pannello.opzioni.dettaglioAcconti = dettaglio;
        dialoghi.testi.clear();
        const DocumentoPrenotazione::Esito esito = crea(Genere::Acconto);
        EXPECT_FALSE(esito.registrato);
        EXPECT_EQ(dialoghi.testi, QStringList{QStringLiteral("Attenzione, non ci sono acconti da fatturare: il documento non è stato registrato.")});
    }
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Righe")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Pagamenti")), 0);
    EXPECT_EQ(riferimento(), QStringLiteral("||"));
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

// The booking changed, added to, closed or deleted at another workstation after the form loaded it:
// nothing is written, and the clash comes back for the form to tell (the rules say nothing).
TEST_F(DocumentoDaPrenotazione, ABookingChangedSinceTheLoadGetsNoDocument)
{
    // The change is made by plain SQL behind the back of the reading. A "?" in the statement
    // stands for the booking's key, which is new in every round.
    struct Caso {
        const char *nome;
        const char *sql; // "?" the booking
        shared::AltraPostazione::Stato stato;
    };
    using Stato = shared::AltraPostazione::Stato;
    const Caso casi[] = {
        {"the stay extended", "UPDATE TabellaMovimenti SET Al = Al + 1, Avere = 400 WHERE Tipo = 'PrenotazioneCamera'", Stato::Modificata},
        {"a guest added",
         "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (IndicePrenotazioneAssociata, RagSociale, IndiceRiga) VALUES (?, 'Gialli Ada', 2)",
         Stato::Modificata},
        {"an extra charged", "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, TipoAccessorio, Qta, Avere) VALUES (?, 'Accessori', 'Bar', 1, 5)",
         Stato::Modificata},
        {"the deposit invoiced", "UPDATE TabellaMovimenti SET EffettuataFatturaRicevuta = -1 WHERE Tipo = 'Acconto'", Stato::Modificata},
        {"closed", "UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1", Stato::Modificata},
        {"deleted", "DELETE FROM TabellaPrenotazioni", Stato::Cancellata},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        for (const Genere genere : {Genere::Acconto, Genere::PrezziACamera, Genere::PrezziAPersona}) {
            // The booking of the fixture again, with a deposit to bill.
            const vm::db::Database db = archivio.db();
            // Starts each round from an empty booking, since the previous change is still stored.
            // The guests' table is emptied too, because one case adds a row there.
            for (const char *t : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"})
                db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            scheda.indice = indice = archivio.prenotazione(12, giorno(1, 6, 2025));
            archivio.rigaCamera(indice, QStringLiteral("101"), giorno(1, 7, 2025), giorno(4, 7, 2025), 300);
            acconto(giorno(2, 6, 2025), 100, false);

            // Taken before the change, as the form would have it; read after, it would match the
            // archive and no clash would be found.
            const shared::RecordLetto caricato = letto();
            const QString sql = QString::fromLatin1(c.sql);
            // The parameter is passed only when the statement has a place for it, so that their
            // numbers agree.
            db.execute(sql, sql.contains(u'?') ? vm::db::Params{indice} : vm::db::Params{});
            // Copied after the other workstation's change and before crea, so the comparison below
            // shows what crea itself wrote and leaves the change out. For the deleted booking the
            // first part is simply empty.
            const QStringList scritto = archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioni"))
                                        + archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimenti ORDER BY Indice"));
            dialoghi.testi.clear();
            const DocumentoPrenotazione::Esito esito = crea(genere, caricato);
            EXPECT_FALSE(esito.registrato);
            ASSERT_TRUE(esito.conflitto);
            EXPECT_EQ(esito.conflitto->stato, c.stato);
            EXPECT_EQ(esito.conflitto->record.nome, QStringLiteral("la prenotazione N° 12"));
            EXPECT_TRUE(dialoghi.testi.isEmpty()) << dialoghi.testi.join(u'\n').toStdString();
            EXPECT_EQ(archivio.righe(QStringLiteral("SELECT * FROM TabellaPrenotazioni"))
                          + archivio.righe(QStringLiteral("SELECT * FROM TabellaMovimenti ORDER BY Indice")),
                      scritto)
                << "nothing written";
            EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
            EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Righe")), 0);
            EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Pagamenti")), 0);
            EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
        }
    }
}

// A booking the form shows with changes not saved, and one loaded closed: refused before anything is
// read or written.
TEST_F(DocumentoDaPrenotazione, ABookingWithTypingNotSavedOrClosedGetsNoDocument)
{
    acconto(giorno(2, 6, 2025), 100, false);
    // The mark alone is enough for the refusal: the booking in the archive and the reading still
    // agree.
    scheda.modificata = true;
    for (const Genere genere : {Genere::Acconto, Genere::PrezziACamera, Genere::PrezziAPersona}) {
        dialoghi.testi.clear();
        EXPECT_FALSE(crea(genere).registrato);
        EXPECT_EQ(dialoghi.testi, QStringList{QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il "
                                                             "documento.")});
    }
    // Cleared first, or the message about typing not saved would come up again. The booking is
    // closed before crea reads it, so reading and archive agree and the refusal is a message;
    // closing it after the reading gives a clash instead, as tested above.
    scheda.modificata = false;
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1"));
    for (const Genere genere : {Genere::Acconto, Genere::PrezziACamera, Genere::PrezziAPersona}) {
        dialoghi.testi.clear();
        EXPECT_FALSE(crea(genere).registrato);
        EXPECT_EQ(dialoghi.testi, QStringList{QStringLiteral("Il documento non è stato registrato: la prenotazione non esiste più o "
                                                             "è stata chiusa.")});
    }
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM Righe")), 0);
    EXPECT_EQ(fatturati(), QStringList{QStringLiteral("100|Falso")});
}

// The booking read again inside the document's own write: what the form keeps from then on stands
// as stored, for the next document.
TEST_F(DocumentoDaPrenotazione, TheReadingAfterTheDocumentIsTheBookingAsStored)
{
    acconto(giorno(2, 6, 2025), 100, false);
    const DocumentoPrenotazione::Esito acconti = crea(Genere::Acconto);
    ASSERT_TRUE(acconti.registrato);
    ASSERT_TRUE(acconti.letto.letto());
    EXPECT_EQ(acconti.letto.testata()[QStringLiteral("RiferimentoNumero")].toString(), QStringLiteral("7"));
    // Number 7 of the same type and day was taken by the deposit document, and a stored document
    // is not replaced.
    pannello.numero = QStringLiteral("8");
    // Passes on the reading returned by the first document. That document marked the deposit and
    // wrote the reference, so a reading from before it would count as out of date and end in a
    // clash.
    const DocumentoPrenotazione::Esito chiusura = crea(Genere::PrezziACamera, acconti.letto);
    EXPECT_TRUE(chiusura.registrato);
    EXPECT_FALSE(chiusura.conflitto);
    // The booking holds one reference, so the closing document's 8 takes the place of the 7.
    EXPECT_EQ(riferimento(), QStringLiteral("Fattura|8|15/07/2025"));
}

TEST_F(DocumentoDaPrenotazione, AStoredDocumentIsNeverOverwritten)
{
    acconto(giorno(2, 6, 2025), 100, false);
    const vm::db::Database db = archivio.db();
    // Same type, day and number as the panel asks for, but another customer's, so an overwrite
    // would show in the name or in the line.
    db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RagSociale) VALUES ('Fattura', ?, 7, 'Altro Cliente')"),
               {giorno(15, 7, 2025)});
    db.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione) VALUES ('Fattura', ?, 7, 1, 'Pranzo')"),
               {giorno(15, 7, 2025)});

    for (const Genere genere : {Genere::Acconto, Genere::PrezziACamera}) {
        dialoghi.testi.clear();
        const DocumentoPrenotazione::Esito esito = crea(genere);
        EXPECT_FALSE(esito.registrato);
        // No box is at fault here: the document is turned down by a message alone, without a
        // rifiuto.
        EXPECT_FALSE(esito.rifiuto);
        ASSERT_EQ(dialoghi.testi.size(), 1);
        EXPECT_TRUE(dialoghi.testi.front().contains(QStringLiteral("esiste già il documento"))) << dialoghi.testi.front().toStdString();
    }
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM Testate")), QStringList{QStringLiteral("Altro Cliente")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione FROM Righe")), QStringList{QStringLiteral("Pranzo")});
    EXPECT_EQ(fatturati(), QStringList{QStringLiteral("100|Falso")}) << "the deposits stay to be billed";
    EXPECT_EQ(riferimento(), QStringLiteral("||"));
    EXPECT_TRUE(archivio.stato.fattura.RichiestaApriDocumento.isEmpty());
}

TEST_F(DocumentoDaPrenotazione, TextsTooLongForTheDocumentAreCutAndTheOperatorIsTold)
{
    // Row 2 is Verdi, in whose name the document is made. The address has 60 characters against 50
    // allowed, and the name 6 + 240 = 246 against 200.
    scheda.ospiti.righe().setCella(2, 9, QString(60, u'x'));
    scheda.ospiti.righe().setCella(2, M::RagSociale, QStringLiteral("Verdi ") + QString(240, u'p'));
    scheda.ospiti.righe().setCella(0, M::RagSociale, QString(210, u'r')); // named on a line of the closing invoice
    pannello.opzioni.conAnagrafiche = true;

    ASSERT_TRUE(crea(Genere::PrezziACamera).registrato);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT length(RagSociale), Indirizzo FROM Testate")),
              QStringList{QStringLiteral("200|") + QString(50, u'x')});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT length(Descrizione) FROM Righe WHERE RigaDoc = 2")), QStringList{QStringLiteral("200")});
    EXPECT_EQ(dialoghi.testi, QStringList{QStringLiteral("Attenzione! Alcuni testi erano troppo lunghi per il documento e sono stati "
                                                         "accorciati:\rRagione Sociale (200 caratteri)\rIndirizzo (50 caratteri)\r"
                                                         "Descrizione della riga 2 (200 caratteri)\rDescrizione della riga 4 (200 caratteri)")});
    EXPECT_EQ(dialoghi.icone, QList<Icona>{Icona::Attenzione});
}

} // namespace

} // namespace vm::bookings::test
