/*
 * Checks the conversion of a loaded document into one of another type, from the panel's input to
 * the rows left in the archive. A test loads or saves the source in motore, queues the dialogs it
 * expects with their answers, and calls Converti with the new key; the source is whatever
 * motore.doc holds at that moment. The results are read both from the archive with SQL and from
 * motore.doc, which shows what the operator would see. The cases cover the invoiced mark and the
 * references, refusals and declined questions, changes by another workstation between reading and
 * writing, and the instalments, so that one sale is not billed twice.
 */
#include "documents/ConversioneDocumento.h"

#include "MotoreTestSupport.h"

#include "shared/ControlloPermessi.h"

#include <gtest/gtest.h>

using vm::documents::ConversioneDocumento;
using vm::documents::EsitoCaricamento;
using vm::documents::MotoreDocumento;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;

namespace {

using Esito = ConversioneDocumento::Esito;

// Every test starts with one delivery note, number 5 with two lines, not yet marked as invoiced.
// Header counts in the tests therefore start from 1.
class DocumentConversion : public MotoreTest
{
protected:
    DocumentConversion()
    {
        registrato(bolla, "10/03/2025", 5, {"Lenzuola", "Asciugamani"});
        archivio.db.execute(QStringLiteral("UPDATE Testate SET RagSociale = 'ROSSI MARIO' WHERE TipoDoc = 'Bolla'"));
    }

    // Puts the source into motore, which converti relies on. A failed ASSERT leaves this helper
    // but not the calling test, which goes on and reports its own failures as well.
    void carica(const QString &tipo, const char *data, const char *numero)
    {
        chiave(tipo, QString::fromLatin1(data), QString::fromLatin1(numero));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    }
    // Takes the key of the new document alone. The outcome names the step that stopped the
    // conversion, or Registrato.
    Esito converti(const char *tipo, const char *data, const char *numero)
    {
        return conversione.Converti(QString::fromUtf8(tipo), QString::fromLatin1(data), QString::fromLatin1(numero));
    }
    // The tests hold a single delivery note, so this is one value: "si" once invoiced, or the text
    // "NULL" while the column is Null.
    QString fatturata() const
    {
        return righe(QStringLiteral("SELECT BoFatturata FROM Testate WHERE TipoDoc = 'Bolla'")).join(u',');
    }
    // One text per invoice with its columns separated by "|", so an expected row checks the key,
    // the customer and the reference together.
    QStringList fatture() const
    {
        return righe(QStringLiteral("SELECT NroDoc, DataDoc, RagSociale, RifTipoDoc, RifDataDoc, RifNroDoc FROM Testate "
                                    "WHERE TipoDoc = 'Fattura' ORDER BY NroDoc"));
    }

    const QString bolla = QStringLiteral("Bolla");
    // Works on the fixture's own motore and dialoghi, so it converts what carica loaded and its
    // questions meet the answers queued there. It is declared last because the members it takes
    // must exist first.
    ConversioneDocumento conversione{archivio.stato, archivio.errori, dialoghi, motore};
};

TEST_F(DocumentConversion, ADeliveryNoteBecomesAnInvoiceThatRefersToItAndIsMarkedInvoiced)
{
    carica(bolla, "10/03/2025", "5");
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    // The leading zeros are dropped: "007" is stored and shown as 7.
    EXPECT_EQ(converti("Fattura", "15/03/2025", "007"), Esito::Registrato);

    // The reference names the source as "D.D.T.", not by its type Bolla, followed by its date and
    // number.
    EXPECT_EQ(fatture(), (QStringList{"7|15/03/2025|ROSSI MARIO|D.D.T.|10/03/2025|5"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE TipoDoc = 'Fattura' ORDER BY RigaDoc")),
              (QStringList{"Lenzuola", "Asciugamani"}));
    EXPECT_EQ(fatturata(), QStringLiteral("si"));
    EXPECT_EQ(motore.doc.TipoDoc, fattura);
    EXPECT_EQ(motore.doc.NroDoc, QStringLiteral("7"));

    // The second conversion asks; No stops before anything is written.
    carica(bolla, "10/03/2025", "5");
    dialoghi.attendi(Tipo::Domanda, ConversioneDocumento::DomandaGiaFatturata(), false);
    EXPECT_EQ(converti("Fattura", "15/03/2025", "8"), Esito::GiaFatturata);
    EXPECT_EQ(fatture().size(), 1);
    // After a No, the delivery note is still the document on screen, under its own key.
    EXPECT_EQ(motore.doc.TipoDoc, bolla);

    // Two dialogs are expected in this order: the question, answered Yes this time, and the notice
    // of success.
    dialoghi.attendi(Tipo::Domanda, ConversioneDocumento::DomandaGiaFatturata(), true)
        .attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(converti("Fattura", "15/03/2025", "8"), Esito::Registrato);
    // The second conversion adds invoice 8 and leaves invoice 7 in place.
    EXPECT_EQ(fatture().size(), 2);
    EXPECT_EQ(fatturata(), QStringLiteral("si"));
}

TEST_F(DocumentConversion, ARefusedInvoiceSaveLeavesTheDeliveryNoteNotInvoiced)
{
    // Number 7 of 2025 belongs to another type of the invoices' numbering group.
    archivio.documento(QStringLiteral("Fattura Differita"), "01/02/2025", 7);
    carica(bolla, "10/03/2025", "5");
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Attenzione! Operazione non possibile"));
    EXPECT_EQ(converti("Fattura", "15/03/2025", "7"), Esito::NonRegistrato);
    // The mark depends on the invoice being saved. If it were written when the save is refused,
    // the note would count as billed with no invoice behind it.
    EXPECT_EQ(fatturata(), QStringLiteral("NULL"));
    EXPECT_TRUE(fatture().isEmpty());
    // The form keeps the re-keyed content, unsaved.
    EXPECT_EQ(motore.doc.TipoDoc, fattura);
    EXPECT_TRUE(motore.doc.DocumentoModificato);

    // The operator declines to overwrite the stored invoice of the key; leaving the re-keyed
    // content first asks whether to save it.
    registrato(fattura, "15/03/2025", 9, {"Altro"});
    // The refused conversion left its content flagged as modified, so loading the note again
    // raises this question. No discards the content.
    dialoghi.attendi(Tipo::Domanda, MotoreDocumento::DomandaSalvare(), false);
    carica(bolla, "10/03/2025", "5");
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("aggiornando un Documento già esistente"), false);
    EXPECT_EQ(converti("Fattura", "15/03/2025", "9"), Esito::NonRegistrato);
    EXPECT_EQ(fatturata(), QStringLiteral("NULL"));
}

TEST_F(DocumentConversion, ANoteInvoicedElsewhereWhileTheOperatorReadsIsNotBilledTwice)
{
    registrato(fattura, "15/03/2025", 9, {"Altro"});
    carica(bolla, "10/03/2025", "5");
    // Run while the question is open, after the note was loaded unmarked and before the invoice is
    // written.
    const auto altraPostazione = [this] {
        archivio.db.execute(QStringLiteral("UPDATE Testate SET BoFatturata = 'si' WHERE TipoDoc = 'Bolla'"));
    };
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("aggiornando un Documento già esistente"), true, altraPostazione);
    // The operator agreed to overwrite, yet nothing is saved: the mark has to be looked at again
    // when writing, because the state seen at loading is out of date by then.
    EXPECT_EQ(converti("Fattura", "15/03/2025", "9"), Esito::NonRegistrato);
    // The refusal reaches the operator through the archive's notices, not through the queued
    // dialogs, and exactly once.
    ASSERT_EQ(archivio.avvisi.texts().size(), 1);
    EXPECT_TRUE(archivio.avvisi.texts().first().contains(QStringLiteral("un'altra postazione ha fatturato la Bolla 10/03/2025 n.ro 5")));
    // Invoice 9 still has its old line, so the agreed overwrite did not take place.
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE TipoDoc = 'Fattura'")), QStringList{"Altro"});
}

TEST_F(DocumentConversion, AReceiptInvoicedElsewhereWhileTheOperatorReadsIsNotBilledTwice)
{
    const QString ricevuta = QStringLiteral("Ricevuta Fiscale");
    registrato(ricevuta, "10/03/2025", 1, {"Soggiorno"});
    registrato(fattura, "15/03/2025", 9, {"Altro"});
    carica(ricevuta, "10/03/2025", "1");
    // Another workstation turns the receipt into invoice 1 while the operator reads the question.
    const auto altraPostazione = [this] {
        // What shows that the receipt is already billed is an invoice referring to it, not a mark
        // on the receipt. The reference holds date and number as texts, while the key's date is a
        // date value. No lines are added, so the last query can find none but those of invoice 9.
        archivio.db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RifTipoDoc, RifDataDoc, RifNroDoc) "
                                           "VALUES ('Fattura', ?, 1, 'Ricevuta Fiscale', '10/03/2025', '1')"),
                            {giorno("15/03/2025")});
    };
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("aggiornando un Documento già esistente"), true, altraPostazione);
    EXPECT_EQ(converti("Fattura", "15/03/2025", "9"), Esito::NonRegistrato);
    ASSERT_EQ(archivio.avvisi.texts().size(), 1);
    const QString avviso = archivio.avvisi.texts().first();
    EXPECT_TRUE(avviso.contains(QStringLiteral("un'altra postazione ha fatturato la Ricevuta Fiscale 10/03/2025 n.ro 1"))) << avviso.toStdString();
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE TipoDoc = 'Fattura'")), QStringList{"Altro"});
}

TEST_F(DocumentConversion, OtherTypesNeitherReadNorWriteTheMarkAndKeepTheirReference)
{
    registrato(QStringLiteral("Preventivo"), "01/03/2025", 2, {"Sala"});
    // A reference of its own, without a date, to see whether the conversion replaces it with one
    // to the quotation.
    archivio.db.execute(QStringLiteral("UPDATE Testate SET RifTipoDoc = 'Ordine', RifNroDoc = '4' WHERE TipoDoc = 'Preventivo'"));
    carica(QStringLiteral("Preventivo"), "01/03/2025", "2");
    // Set in memory on the source, to show below that the new invoice does not inherit it.
    motore.doc.Pagato = true;
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(converti("Fattura", "15/03/2025", "3"), Esito::Registrato);
    // The reference still names the order, with its empty date, and not the quotation just
    // converted.
    EXPECT_EQ(fatture(), (QStringList{"3|15/03/2025||Ordine||4"}));
    EXPECT_FALSE(motore.doc.Pagato);
    // The fixture's delivery note was not the source, so its mark must stay Null although an
    // invoice was saved.
    EXPECT_EQ(fatturata(), QStringLiteral("NULL"));
}

// One filling of the panel, with the outcome and the message that refuse it.
struct CasoNonValido {
    const char *nome;
    const char *tipo, *data, *numero;
    Esito esito;
    const char *messaggio;
};

TEST_F(DocumentConversion, ThePanelsBoxesAreCheckedBeforeAnything)
{
    // A type of blanks counts as missing, and 31 February is no date. Among the numbers,
    // 2147483648 is one more than a 32-bit signed integer holds. "1.234,50" reads as a number but
    // is not whole, so its message gives the range, while "1.5" is refused as badly written
    // because the point separates thousands.
    const CasoNonValido casi[] = {
        {"no type", "  ", "15/03/2025", "1", Esito::TipoMancante, "Selezionare un Tipo di Documento"},
        {"no date", "Fattura", "31/02/2025", "1", Esito::DataNonValida, "Inserire un Data Valida"},
        {"letters only", "Fattura", "15/03/2025", "abc", Esito::NumeroNonValido, "Inserire un Numero Doc Valido"},
        {"zero", "Fattura", "15/03/2025", "0", Esito::NumeroNonValido, "Inserire un Numero Doc Valido"},
        {"negative", "Fattura", "15/03/2025", "-3", Esito::NumeroNonValido, "Inserire un Numero Doc Valido"},
        // A number the box cannot hold as typed is refused by the box's name, never converted as another.
        {"letters after", "Fattura", "15/03/2025", "3xyz", Esito::NumeroNonValido, "«3xyz» nel campo N.ro non è un numero corretto"},
        {"thousands and decimals", "Fattura", "15/03/2025", "1.234,50", Esito::NumeroNonValido,
         "«1.234,50» nel campo N.ro non è ammesso: scrivere un numero intero da 1 a 2.147.483.647."},
        {"decimal point", "Fattura", "15/03/2025", "1.5", Esito::NumeroNonValido, "«1.5» nel campo N.ro non è un numero corretto"},
        {"beyond a Long", "Fattura", "15/03/2025", "2147483648", Esito::NumeroNonValido, "Inserire un Numero Doc Valido"},
    };
    // Loaded once for the whole table: a refusal must leave the source as it was, and the loop
    // checks its type and reference after each case.
    carica(bolla, "10/03/2025", "5");
    for (const CasoNonValido &c : casi) {
        SCOPED_TRACE(c.nome);
        dialoghi.attendi(Tipo::Messaggio, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(converti(c.tipo, c.data, c.numero), c.esito);
        EXPECT_EQ(motore.doc.TipoDoc, bolla);
        EXPECT_EQ(motore.doc.RifTipoDoc, QString());
    }
    EXPECT_EQ(fatturata(), QStringLiteral("NULL"));
    // The one header is the fixture's delivery note, so none of the refused cases stored a
    // document.
    EXPECT_EQ(conta(QStringLiteral("Testate")), 1);

    // A user who may only read documents converts nothing, and the source stays on screen.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("mario");
    archivio.stato.permessi.PermessoDocumentiSoloLettura = true;
    dialoghi.attendi(Tipo::Messaggio, vm::shared::ControlloPermessi::messaggioNegato());
    // The key is valid this time, so the refusal comes from the permission and is reported as
    // NonRegistrato, not as a fault in a box.
    EXPECT_EQ(converti("Fattura", "15/03/2025", "1"), Esito::NonRegistrato);
    EXPECT_EQ(motore.doc.TipoDoc, bolla);
    EXPECT_EQ(fatturata(), QStringLiteral("NULL"));
    EXPECT_EQ(conta(QStringLiteral("Testate")), 1);
}

} // namespace

namespace {

// Which conversions bill the same sale again: where both types have instalments (invoices and
// receipts), the source's open ones are settled by the new document; otherwise what is owed stays
// as it is. In every case the sale of 100,00 is owed once at most.
struct CasoRate {
    // Both expected texts use cents, so 100,00 appears as 10000.
    const char *origine;
    const char *nuovo;
    const char *rateOrigine; // the source's rows after the conversion, "kind|state|settled", ";"-joined
    const char *aperto;      // what is open in all, in cents
};

// Inherits the conversion fixture, so its delivery note 5 is in the archive too. It adds nothing
// to what is owed, which is read from the whole payments table.
class ConversionInstalments : public DocumentConversion, public ::testing::WithParamInterface<CasoRate>
{
protected:
    // The rows come in the order of Indice, and the result is an empty text when the type has no
    // instalments.
    QString rateDi(const QString &tipo) const
    {
        return righe(QStringLiteral("SELECT TipoDiPagamento, Saldato, ImportoSaldo FROM Pagamenti WHERE TipoDoc = ? ORDER BY Indice"), {tipo})
            .join(u';');
    }
};

TEST_P(ConversionInstalments, TheSaleIsOwedOnce)
{
    const CasoRate &caso = GetParam();
    const QString origine = QString::fromUtf8(caso.origine);
    // Number 7 keeps a delivery note created here apart from the fixture's number 5.
    chiave(origine, QStringLiteral("10/03/2025"), QStringLiteral("7"));
    motore.doc.RagSociale = QStringLiteral("Rossi Mario");
    // One piece at 100,00 with VAT included, the amount that must be owed once at the end.
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    ASSERT_TRUE(motore.Registra_Click().registrato);
    // Loads the source again from the archive, so the conversion starts from the stored document
    // as it would for an operator.
    carica(origine, "10/03/2025", "7");
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    ASSERT_EQ(converti(caso.nuovo, "15/03/2025", "8"), Esito::Registrato);
    EXPECT_EQ(rateDi(origine), QString::fromUtf8(caso.rateOrigine));
    // Adds up what is open in the whole table. Settled rows drop out through the filter, and
    // COALESCE turns the Null that SUM gives without rows into 0. For a receipt turned into an
    // invoice, the invoice's row is left: 10000 - 0 = 10000.
    EXPECT_EQ(righe(QStringLiteral("SELECT COALESCE(SUM(ImportoFattura) - SUM(ImportoSaldo), 0) FROM Pagamenti WHERE Saldato = 'Credito'")),
              QStringList{QString::fromUtf8(caso.aperto)});
}

// In the first three cases the source's row is closed and a Scadenze row carries the 10000
// settled, so the new document's instalment is the open one. With Nota Credito and Corrispettivo
// the source's row stays open and nothing is added. Quotations and delivery notes have no rows, so
// the debt begins with the invoice, and a quotation turned into an order leaves none.
const CasoRate CasiRate[] = {
    {"Ricevuta Fiscale", "Fattura", "DocumentoNew|Saldato|0;Scadenze|Saldato|10000", "10000"},
    {"Fattura", "Ricevuta Fiscale", "DocumentoNew|Saldato|0;Scadenze|Saldato|10000", "10000"},
    {"Fattura", "Fattura Differita", "DocumentoNew|Saldato|0;Scadenze|Saldato|10000", "10000"},
    {"Fattura", "Nota Credito", "DocumentoNew|Credito|0", "10000"},
    {"Ricevuta Fiscale", "Corrispettivo", "DocumentoNew|Credito|0", "10000"},
    {"Preventivo", "Fattura", "", "10000"},
    {"Bolla", "Fattura", "", "10000"},
    {"Preventivo", "Ordine da Cliente", "", "0"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ConversionInstalments, ::testing::ValuesIn(CasiRate),
                         [](const ::testing::TestParamInfo<CasoRate> &caso) {
                             std::string nome = std::string(caso.param.origine) + "In" + caso.param.nuovo;
                             // Spaces are not allowed in GoogleTest names, so the first case
                             // becomes RicevutaFiscaleInFattura. A pair of types can appear once
                             // in the table, or two tests would share a name.
                             std::erase(nome, ' ');
                             return nome;
                         });

} // namespace

namespace {

// A receipt another workstation changed after the load: the conversion into an invoice writes
// nothing, neither the invoice nor the settlement of the receipt's instalment.
TEST_F(DocumentConversion, AReceiptChangedElsewhereIsNeitherConvertedNorSettled)
{
    const QString ricevuta = QStringLiteral("Ricevuta Fiscale");
    chiave(ricevuta, QStringLiteral("10/03/2025"), QStringLiteral("1"));
    motore.doc.RagSociale = QStringLiteral("Rossi Mario");
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    ASSERT_TRUE(motore.Registra_Click().registrato);
    // A separate connection plays the other workstation. It changes a line and leaves the header
    // alone, so a comparison of headers would miss the change.
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE Righe SET Descrizione = 'Camera doppia' WHERE TipoDoc = 'Ricevuta Fiscale'"));
    const QString documento = QStringLiteral("il documento Ricevuta Fiscale del 10/03/2025 n.ro 1");
    // Two dialogs follow each other: the refusal, then the offer to reload, declined here so that
    // the document on screen stays.
    dialoghi.attendi(Tipo::Messaggio, documento + QStringLiteral(" è stato modificato da un'altra postazione dopo la sua apertura: "
                                                                 "ricaricarlo prima di trasformarlo."))
        .attendi(Tipo::Domanda, QStringLiteral("Ricaricare ") + documento, false);
    // An outcome of its own, distinct from NonRegistrato, tells that the source had changed.
    EXPECT_EQ(converti("Fattura", "15/03/2025", "8"), Esito::AltraPostazione);
    EXPECT_TRUE(fatture().isEmpty());
    // Reads the table without a filter: the receipt's instalment must be its one row, still open
    // with nothing settled, and with no row for an invoice.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, TipoDoc, ImportoFattura, ImportoSaldo, Saldato FROM Pagamenti")),
              QStringList{"DocumentoNew|Ricevuta Fiscale|10000|0|Credito"});
    // The receipt is shown again as it was loaded, unsaved changes none.
    EXPECT_EQ(motore.doc.TipoDoc, ricevuta);
    EXPECT_EQ(motore.doc.NroDoc, QStringLiteral("1"));
    // Neither the new key nor the reference to the source may remain on the form after the
    // refusal.
    EXPECT_TRUE(motore.doc.RifTipoDoc.isEmpty());
    EXPECT_FALSE(motore.doc.DocumentoModificato);
}

} // namespace
