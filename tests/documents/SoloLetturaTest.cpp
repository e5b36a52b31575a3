// A user who may only read documents: every save and delete of the document engine is refused,
// whatever reaches it, before anything is written.
#include "MotoreTestSupport.h"

namespace vm::documents::test {
namespace {

class ReadOnlyDocuments : public MotoreTest
{
protected:
    ReadOnlyDocuments()
    {
        archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
        archivio.stato.permessi.PermessoDocumenti = true;
        archivio.stato.permessi.PermessoDocumentiSoloLettura = true;
    }
    QStringList stored() const { return righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale FROM Testate ORDER BY NroDoc")); }
};

TEST_F(ReadOnlyDocuments, SavesAndDeletesAreRefusedWhateverReachedThem)
{
    registrato(fattura, "10/03/2025", 1, {"Pranzo"});
    const QStringList prima = stored();
    const QString negato = MotoreDocumento::MessaggioSoloLettura();

    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("1"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RagSociale = QStringLiteral("Rossi");
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::SoloLettura);

    // The question on leaving the document: Yes saves silently, and is refused all the same.
    dialoghi.attendi(Tipo::Domanda, MotoreDocumento::DomandaSalvare(), true).attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.ModificareDoc());
    EXPECT_TRUE(motore.doc.DocumentoModificato) << "the refused document stays unsaved";

    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.Cancella_Click());

    motore.doc.DocumentoModificato = false;
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_EQ(motore.RegistraDocDaEsterno().motivo, MotivoRifiuto::SoloLettura);
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.CancellaDocDaEsterno());

    archivio.stato.fattura.ModalitaSilenziosa = true;
    dialoghi.attendi(Tipo::Messaggio, negato);
    EXPECT_FALSE(motore.Cancella_Click()) << "the bulk deletion's silent mode too";
    archivio.stato.fattura.ModalitaSilenziosa = false;
    EXPECT_EQ(stored(), prima);
    EXPECT_EQ(conta(QStringLiteral("Righe")), 1);
}

TEST_F(ReadOnlyDocuments, ABookingHandOverIsRefusedAndTold)
{
    registrato(fattura, "10/03/2025", 1, {"Soggiorno"});
    shared::StatoGlobale::Fattura &richiesta = archivio.stato.fattura;
    richiesta.RichiestaApriDocumento = fattura;
    richiesta.TipoDocumentoDaAprire = fattura;
    richiesta.DataDocumentoDaAprire = QStringLiteral("10/03/2025");
    richiesta.NumeroDocumentoDaAprire = QStringLiteral("1");
    richiesta.RegistraDocumentoDaAprire = true;
    dialoghi.attendi(Tipo::Messaggio, MotoreDocumento::MessaggioSoloLettura());
    const auto esito = motore.ServiRichiestaApriDocumento();
    ASSERT_TRUE(esito.registrazione);
    EXPECT_EQ(esito.registrazione->motivo, MotivoRifiuto::SoloLettura);
    EXPECT_EQ(conta(QStringLiteral("Pagamenti")), 0) << "no instalments were generated";
    EXPECT_TRUE(MotoreDocumento::SoloLettura(archivio.stato)) << "a sender asks before it writes the rows itself";
}

TEST_F(ReadOnlyDocuments, TheAdministratorInAnyCaseAndOtherUsersMayWrite)
{
    for (const char *utente : {"Amministratore", "AMMINISTRATORE"}) {
        archivio.stato.programma.UtenteCorrente = QString::fromLatin1(utente);
        EXPECT_FALSE(MotoreDocumento::SoloLettura(archivio.stato)) << utente;
    }
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.permessi.PermessoDocumentiSoloLettura = false;
    EXPECT_FALSE(MotoreDocumento::SoloLettura(archivio.stato));
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("1"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Pranzo"), QStringLiteral("1"), QStringLiteral("12,20"), QStringLiteral("20"))};
    motore.doc.ConMessaggi = false;
    EXPECT_TRUE(motore.Registra_Click().registrato);
}

} // namespace
} // namespace vm::documents::test
