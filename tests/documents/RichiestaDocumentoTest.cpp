/*
 * Drives the engine through requests left in the shared state: open a stored document, perhaps
 * save it at once, or start a new one. A test stores the booking's rows, leaves the request, then
 * calls ServiRichiestaApriDocumento(), which reports the load and, if one was asked for, the save.
 * Expected dialogs are announced with attendi() before the call that raises them. Results are
 * checked in the returned outcome, in motore.doc and in the tables.
 */
#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::MotivoRifiuto;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

// Neither helper calls the engine, so a test can still change the form or the mode before serving.
// Both use the key 14/03/2025 number 2, and must be given the same type for the request to find
// the document.
class OpenRequest : public MotoreTest
{
protected:
    // What a booking writes before it hands its document over: the header with the booking's
    // index, the lines with their stamp (a room, an extra and a blank separator), no totals.
    void documentoPrenotazione(const char *ivaCamera = "10", const QString &tipo = QStringLiteral("Fattura")) const
    {
        // Totale is not written and reads back as NULL until a save fills it, which is how later
        // tests recognise an unsaved document.
        archivio.add("Testate", {{"TipoDoc", tipo}, {"DataDoc", giorno("14/03/2025")}, {"NroDoc", 2},
                                 {"IndiceDocumentoCollegato", 12}, {"PrezziIvaInclusa", 1},
                                 {"RagSociale", QStringLiteral("Verdi Anna")}, {"RifTipoDoc", QString()}});
        // Prices include VAT: 300,00 for the room at ivaCamera and 2 x 12,50 for the extra at 20,
        // so 325,00 in all.
        const struct {
            const char *codArt;
            const char *descrizione;
            double prezzo;
            double iva;
            double qta;
        } linee[] = {{"PrenotazioneCamera", "Camera N° 101 Doppia Dal 11/03/2025 Al 14/03/2025", 300, QString::fromLatin1(ivaCamera).toDouble(), 1},
                     {"Accessori", "Minibar", 12.5, 20, 2},
                     {"", "", 0, 0, 0}};
        int r = 0;
        for (const auto &l : linee)
            archivio.add("Righe", {{"TipoDoc", tipo}, {"DataDoc", giorno("14/03/2025")}, {"NroDoc", 2}, {"RigaDoc", ++r},
                                   {"ChiMovimenta", tipo}, {"ScontoArt", 0.0}, {"Gruppo", QString()}, {"Reparto", QString()},
                                   {"Matricola", QString()}, {"CodArt", QString::fromUtf8(l.codArt)},
                                   {"Descrizione", QString::fromUtf8(l.descrizione)}, {"PrezzoIvaInclusa", l.prezzo},
                                   {"Iva", l.iva}, {"Qta", l.qta}});
    }
    void richiesta(bool registra, const QString &tipo = QStringLiteral("Fattura"))
    {
        auto &f = archivio.stato.fattura;
        // Type, date and number name a stored document; a request that sets RichiestaApriDocumento
        // alone starts a new one.
        f.RichiestaApriDocumento = tipo;
        f.TipoDocumentoDaAprire = tipo;
        f.DataDocumentoDaAprire = QStringLiteral("14/03/2025");
        f.NumeroDocumentoDaAprire = QStringLiteral("2");
        f.RegistraDocumentoDaAprire = registra;
    }
};

TEST_F(OpenRequest, ABookingsDocumentIsShownAndSavedOnceWithoutAWord)
{
    documentoPrenotazione();
    richiesta(true);
    const auto esito = motore.ServiRichiestaApriDocumento();
    EXPECT_TRUE(esito.servita);
    EXPECT_EQ(esito.caricamento, EsitoCaricamento::Caricato);
    ASSERT_TRUE(esito.registrazione);
    EXPECT_TRUE(esito.registrazione->registrato);
    EXPECT_TRUE(dialoghi.testi.isEmpty());

    // Amounts read back in cents. The room gives 300,00 / 1,10 = 272,73 net and 27,27 VAT, the
    // extra 25,00 / 1,20 = 20,83 net and 4,17 VAT, so Imponibile is 293,56. Iva1 holds the 20
    // rate, Iva2 the 10 rate.
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale, Imponibile, Iva1, Iva2, IndiceDocumentoCollegato, Nome FROM Testate")),
              QStringList{QStringLiteral("32500|29356|417|2727|12| ")});
    // The extra's line has 20,84 net, not the 20,83 counted in the header: 12,50 / 1,20 rounds to
    // 10,42 for one piece, and twice that is 20,84. The lines' sum can thus differ from Imponibile
    // by a cent.
    EXPECT_EQ(righe(QStringLiteral("SELECT RigaDoc, CodArt, Totale, TotaleIvato FROM Righe ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("1||27273|30000"), QStringLiteral("2||2084|2500"), QStringLiteral("3||0|0")}));
    EXPECT_EQ(archivio.righe(QStringLiteral("ImportoFattura,Saldato")), QStringList{QStringLiteral("32500|Credito")});
    EXPECT_EQ(motore.doc.txtTotale, QStringLiteral("325,00"));
    EXPECT_FALSE(motore.doc.DocumentoModificato);
    // Messages must be on after the silent save, or the operator's next save would give no notice.
    EXPECT_TRUE(motore.doc.ConMessaggi);

    const auto &f = archivio.stato.fattura;
    // Clearing the request keeps the next activation from serving it twice. Date and number stay,
    // but nothing asks for them any more.
    EXPECT_EQ(f.RichiestaApriDocumento, QString());
    EXPECT_EQ(f.TipoDocumentoDaAprire, QString());
    EXPECT_FALSE(f.RegistraDocumentoDaAprire);
    EXPECT_EQ(f.DataDocumentoDaAprire, QStringLiteral("14/03/2025"));
    EXPECT_EQ(f.NumeroDocumentoDaAprire, QStringLiteral("2"));

    // An activation without a request leaves the document as it is.
    motore.doc.MarcaCella.clear();
    // MarcaCella was emptied first, so its return to the « sign shows that even an unserved call
    // sets it.
    EXPECT_FALSE(motore.ServiRichiestaApriDocumento().servita);
    EXPECT_EQ(motore.doc.MarcaCella, QString(QChar(171)));
    EXPECT_EQ(motore.doc.txtTotale, QStringLiteral("325,00"));
}

TEST_F(OpenRequest, TheOperatorsFirstSaveOfAHandedOverDocumentAsksNoUpdateQuestion)
{
    documentoPrenotazione();
    richiesta(true);
    ASSERT_TRUE(motore.ServiRichiestaApriDocumento().registrazione->registrato);
    // The document shown is the stored one: nothing else is about to be overwritten.
    motore.doc.RagSociale = QStringLiteral("Verdi Anna Maria");
    motore.doc.DocumentoModificato = true;
    // Announces the closing notice alone: after a save on request, the operator's first save skips
    // the overwrite question. That one save uses up the exemption, as the next call shows.
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    EXPECT_TRUE(motore.Registra_Click().registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT RagSociale FROM Testate")), QStringList{QStringLiteral("Verdi Anna Maria")});

    // Saved again, it asks as any stored document does.
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?"), false);
    EXPECT_FALSE(motore.Registra_Click().registrato);

    // A document only opened by a request (not saved by its sender) asks the first time too.
    motore.doc.DocumentoModificato = false;
    // The modified flag is cleared first; left on, serving the request would begin with the
    // question about saving changes.
    richiesta(false);
    motore.ServiRichiestaApriDocumento();
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?"), false);
    EXPECT_FALSE(motore.Registra_Click().registrato);
}

// In multi-company mode the company travels in the type: the document saved on request is the
// requested type's company's, whatever company the form showed before.
TEST_F(OpenRequest, AHandedOverDocumentIsSavedWithItsTypesCompany)
{
    const QString tipo = QStringLiteral("Fattura\\B2");
    documentoPrenotazione("10", tipo);
    motore.setMultiAzienda(true);
    motore.doc.TipoDoc = QStringLiteral("Fattura\\A1"); // what the form showed
    motore.doc.CodiceAzienda = QStringLiteral("A1");
    richiesta(true, tipo);
    const auto esito = motore.ServiRichiestaApriDocumento();
    ASSERT_TRUE(esito.registrazione);
    EXPECT_TRUE(esito.registrazione->registrato);
    // The stored type keeps its suffix, and the part after the backslash becomes CodiceAzienda.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, CodiceAzienda FROM Testate")), QStringList{tipo + QStringLiteral("|B2")});

    // A request for a new document of a type takes its company too.
    archivio.stato.fattura.RichiestaApriDocumento = QStringLiteral("Ricevuta Fiscale\\C3");
    motore.ServiRichiestaApriDocumento();
    EXPECT_EQ(motore.doc.CodiceAzienda, QStringLiteral("C3"));
}

TEST_F(OpenRequest, AHandedOverDocumentThatCannotBeSavedStaysOpenAndUnsaved)
{
    documentoPrenotazione("7"); // no VAT slot holds 7
    richiesta(true);
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Il documento non è stato registrato: Ci sono dei valori Iva inesatti"));
    const auto esito = motore.ServiRichiestaApriDocumento();
    ASSERT_TRUE(esito.registrazione);
    EXPECT_EQ(esito.registrazione->motivo, MotivoRifiuto::IvaNonValida);
    // The load succeeded and the save did not, so the document stays on the form as modified while
    // its row keeps the NULL total.
    EXPECT_TRUE(motore.doc.DocumentoModificato) << "leaving it asks first";
    EXPECT_EQ(motore.doc.RagSociale, QStringLiteral("Verdi Anna"));
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{QStringLiteral("NULL")});
    EXPECT_EQ(conta(QStringLiteral("Pagamenti")), 0);
    // The request is used up even when the save is refused, so the next activation does not try
    // again.
    EXPECT_EQ(archivio.stato.fattura.RichiestaApriDocumento, QString());
}

TEST_F(OpenRequest, ARequestForATypeStartsANewDocument)
{
    archivio.documento(QStringLiteral("Ricevuta Fiscale"), "02/01/2025", 4);
    archivio.stato.fattura.RichiestaApriDocumento = QStringLiteral("Ricevuta Fiscale");
    const auto esito = motore.ServiRichiestaApriDocumento();
    // NonRegistrato is the normal outcome for a new document, not an error. Its number follows the
    // stored 4 of the same type, giving 5, while the date is not copied from that document.
    EXPECT_EQ(esito.caricamento, EsitoCaricamento::NonRegistrato);
    EXPECT_EQ(motore.doc.TipoDoc, QStringLiteral("Ricevuta Fiscale"));
    EXPECT_EQ(motore.doc.DataDoc, QStringLiteral("15/03/2025"));
    EXPECT_EQ(motore.doc.NroDoc, QStringLiteral("5"));
    EXPECT_EQ(motore.doc.NumeroNuovoDocumento, 5);
    EXPECT_EQ(archivio.stato.fattura.RichiestaApriDocumento, QString());
}

TEST_F(OpenRequest, UnsavedChangesComeFirst)
{
    documentoPrenotazione();
    chiave(QStringLiteral("Corrispettivo"), QStringLiteral("13/03/2025"), QStringLiteral("1"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Bar"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"))};
    motore.doc.DocumentoModificato = true;
    richiesta(false);
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Salvare Modifiche Documento?"), false);
    const auto esito = motore.ServiRichiestaApriDocumento();
    EXPECT_EQ(esito.caricamento, EsitoCaricamento::Caricato);
    EXPECT_FALSE(esito.registrazione);
    EXPECT_EQ(motore.doc.RagSociale, QStringLiteral("Verdi Anna"));
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{QStringLiteral("NULL")}) << "not saved: not asked to";
    // The one header is the booking's: answering no dropped the Corrispettivo.
    EXPECT_EQ(conta(QStringLiteral("Testate")), 1);
}

TEST_F(OpenRequest, AnOutsideCallerSavesByNumberWithoutQuestions)
{
    documentoPrenotazione();
    // Number and year agree with the stored invoice, type and day do not. The call finds it all
    // the same and puts the stored key on the form.
    chiave(QStringLiteral("Fattura Differita"), QStringLiteral("01/01/2025"), QStringLiteral("2"));
    const auto esito = motore.RegistraDocDaEsterno();
    EXPECT_TRUE(esito.registrato);
    EXPECT_EQ(motore.doc.TipoDoc, fattura);
    EXPECT_EQ(motore.doc.DataDoc, QStringLiteral("14/03/2025"));
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{QStringLiteral("32500")});
    EXPECT_TRUE(motore.doc.ConMessaggi);
    EXPECT_TRUE(dialoghi.testi.isEmpty());

    // A number no document has: nothing is made of it.
    chiave(fattura, QStringLiteral("01/01/2025"), QStringLiteral("9"));
    EXPECT_EQ(motore.RegistraDocDaEsterno().motivo, MotivoRifiuto::DocumentoNonTrovato);
    EXPECT_EQ(conta(QStringLiteral("Testate")), 1);
}

} // namespace
