// A user who may only read documents, or who has no right to them at all: every save and delete
// of the document engine is refused, whatever reaches it, before anything is written.
#include "MotoreTestSupport.h"

#include "shared/ControlloPermessi.h"

#include <string_view>

namespace vm::documents::test {
namespace {

// The rights of a user who may not write documents.
struct Diritti {
    // More than a label: the fixture also compares it to decide PermessoSale, so renaming the
    // third entry changes what that case tests.
    const char *nome;
    bool documenti;
    bool soloLettura;
};

// Both rights matter: the first user may open documents but only read them, the other two have no
// right to documents. The last two differ in PermessoSale alone, which must not open the way to
// writing.
const Diritti kSenzaScrittura[] = {
    {"SoloLettura", true, true},
    {"SenzaDiritto", false, false},
    {"SaleSenzaDocumenti", false, false},
};

// MotoreTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class ReadOnlyDocuments : public MotoreTest, public ::testing::WithParamInterface<Diritti>
{
protected:
    ReadOnlyDocuments()
    {
        // The name has to be an ordinary one, since the administrator may write whatever these
        // flags say.
        archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
        archivio.stato.permessi.PermessoDocumenti = GetParam().documenti;
        archivio.stato.permessi.PermessoDocumentiSoloLettura = GetParam().soloLettura;
        archivio.stato.permessi.PermessoSale = std::string_view(GetParam().nome) == "SaleSenzaDocumenti";
    }
    QStringList stored() const { return righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale FROM Testate ORDER BY NroDoc")); }
};

INSTANTIATE_TEST_SUITE_P(Utenti, ReadOnlyDocuments, ::testing::ValuesIn(kSenzaScrittura),
                         [](const auto &entry) { return std::string(entry.param.nome); });

TEST_P(ReadOnlyDocuments, SavesAndDeletesAreRefusedWhateverReachedThem)
{
    registrato(fattura, "10/03/2025", 1, {"Pranzo"});
    const QString negato = shared::ControlloPermessi::messaggioNegato();
    const QStringList prima = stored();

    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("1"));
    // Loading works for all three users; the refusals below concern writing alone.
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RagSociale = QStringLiteral("Rossi");
    // Marks the document as changed, so that leaving it below raises the question about saving.
    motore.doc.DocumentoModificato = true;
    // Dialogs are queued before the call that shows them; here the refusal message is the one
    // expected.
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::PermessoNegato);

    // The question on leaving the document: Yes saves silently, and is refused all the same.
    dialoghi.attendi(Tipo::Domanda, MotoreDocumento::DomandaSalvare(), true).attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.ModificareDoc());
    EXPECT_TRUE(motore.doc.DocumentoModificato) << "the refused document stays unsaved";

    // No question is queued ahead of the message: the refusal comes before any request to confirm
    // the deletion.
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.Cancella_Click());

    // The refused save left the flag set; it is cleared before trying the entry points meant for
    // other parts of the program.
    motore.doc.DocumentoModificato = false;
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_EQ(motore.RegistraDocDaEsterno().motivo, MotivoRifiuto::PermessoNegato);
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.CancellaDocDaEsterno());

    // Silent mode does not silence the refusal: the message is still expected.
    archivio.stato.fattura.ModalitaSilenziosa = true;
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.Cancella_Click()) << "the bulk deletion's silent mode too";
    archivio.stato.fattura.ModalitaSilenziosa = false;
    // The headers are as they were, so Rossi was never written, and the single line of the
    // document is still there.
    EXPECT_EQ(stored(), prima);
    EXPECT_EQ(conta(QStringLiteral("Righe")), 1);
}

TEST_P(ReadOnlyDocuments, ABookingHandOverIsRefusedAndTold)
{
    registrato(fattura, "10/03/2025", 1, {"Soggiorno"});
    shared::StatoGlobale::Fattura &richiesta = archivio.stato.fattura;
    // The request travels through the global state: these fields name the document to open, and
    // RegistraDocumentoDaAprire asks for it to be saved as well.
    richiesta.RichiestaApriDocumento = fattura;
    richiesta.TipoDocumentoDaAprire = fattura;
    richiesta.DataDocumentoDaAprire = QStringLiteral("10/03/2025");
    richiesta.NumeroDocumentoDaAprire = QStringLiteral("1");
    richiesta.RegistraDocumentoDaAprire = true;
    dialoghi.attendi(Tipo::Messaggio, shared::ControlloPermessi::messaggioNegato());
    const auto esito = motore.ServiRichiestaApriDocumento();
    // ASSERT stops the test here, because the next line dereferences the result.
    ASSERT_TRUE(esito.registrazione);
    EXPECT_EQ(esito.registrazione->motivo, MotivoRifiuto::PermessoNegato);
    EXPECT_EQ(conta(QStringLiteral("Pagamenti")), 0) << "no instalments were generated";
    EXPECT_FALSE(MotoreDocumento::ScritturaConsentita(archivio.stato)) << "a sender asks before it writes the rows itself";
}

TEST_P(ReadOnlyDocuments, TheAdministratorInAnyCaseAndOtherUsersMayWrite)
{
    // The flags of the refused user are still in place, so the name alone gives the right, in
    // either letter case.
    for (const char *utente : {"Amministratore", "AMMINISTRATORE"}) {
        archivio.stato.programma.UtenteCorrente = QString::fromLatin1(utente);
        EXPECT_TRUE(MotoreDocumento::ScritturaConsentita(archivio.stato)) << utente;
    }
    // Back to the ordinary user, this time with the right to documents and without the read-only
    // limit. The check reads the state at each call, so changing the fields is enough.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.permessi.PermessoDocumenti = true;
    archivio.stato.permessi.PermessoDocumentiSoloLettura = false;
    EXPECT_TRUE(MotoreDocumento::ScritturaConsentita(archivio.stato));
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("1"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Pranzo"), QStringLiteral("1"), QStringLiteral("12,20"), QStringLiteral("20"))};
    motore.doc.ConMessaggi = false;
    // A real save confirms what ScritturaConsentita promised.
    EXPECT_TRUE(motore.Registra_Click().registrato);
}

} // namespace
} // namespace vm::documents::test
