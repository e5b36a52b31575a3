// The document form's save when another workstation changed the lines of the document shown
// between its loading and the save (a line changed, added or taken out), the operator having
// changed only the header: the document is the form's whole, so the save asks first, naming it;
// Yes stores the document as shown, lines included; No writes nothing.
#include "DocumentoFormTest.h"

#include <QPushButton>

namespace vm::documents::test {
namespace {

struct CasoRighe {
    const char *nome;
    const char *altrove; // what the other workstation did to the lines, as SQL
    vm::test::Risposta risposta;
};

class DocumentoNew_ERigheAltraPostazione : public DocumentoFormTest, public ::testing::WithParamInterface<CasoRighe>
{
protected:
    QStringList documento() const
    {
        return righe(QStringLiteral("SELECT 'T', Indirizzo FROM Testate UNION ALL SELECT 'R', Descrizione FROM Righe ORDER BY 1, 2"));
    }
};

TEST_P(DocumentoNew_ERigheAltraPostazione, TheSaveAsksAndYesStoresTheDocumentAsShown)
{
    const CasoRighe &caso = GetParam();
    DocumentoNew_E &f = apriFatturaUno();
    vm::test::digitaSopra(f.Indirizzo, QStringLiteral("Via Nuova"));
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QString::fromLatin1(caso.altrove));
    }
    const QStringList scrittoAltrove = documento();
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(vm::ui::Answer::Yes);
    vm::test::attendiDomanda(dialogs, QStringLiteral("il documento Fattura del 02/01/2025 n.ro 1"), false,
                             {caso.nome, vm::test::Altrove::Modifica, caso.risposta});
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());

    switch (caso.risposta) {
    case vm::test::Risposta::Si:
        EXPECT_EQ(documento(), (QStringList{QStringLiteral("R|Camera"), QStringLiteral("T|Via Nuova")}));
        EXPECT_FALSE(f.hasUnsavedChanges());
        break;
    case vm::test::Risposta::NoRicarica:
        EXPECT_EQ(documento(), scrittoAltrove) << "nothing written";
        EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Prima")) << "the stored document shown";
        EXPECT_FALSE(f.hasUnsavedChanges());
        break;
    case vm::test::Risposta::NoResta:
        EXPECT_EQ(documento(), scrittoAltrove) << "nothing written";
        EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Nuova")) << "the typing stays";
        chiudiSenzaSalvare(f);
        break;
    }
}

const char *const kRigaCambiata = "UPDATE Righe SET Descrizione = 'Colazione'";
const char *const kRigaAggiunta = "INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione) "
                                  "SELECT IndiceRiga + 100, TipoDoc, DataDoc, NroDoc, 2, 'Cena' FROM Righe";
const char *const kRigaTolta = "DELETE FROM Righe";

INSTANTIATE_TEST_SUITE_P(Casi, DocumentoNew_ERigheAltraPostazione,
                         ::testing::Values(CasoRighe{"ALineChangedYes", kRigaCambiata, vm::test::Risposta::Si},
                                           CasoRighe{"ALineChangedNoReload", kRigaCambiata, vm::test::Risposta::NoRicarica},
                                           CasoRighe{"ALineAddedYes", kRigaAggiunta, vm::test::Risposta::Si},
                                           CasoRighe{"ALineAddedNoStay", kRigaAggiunta, vm::test::Risposta::NoResta},
                                           CasoRighe{"TheLineTakenOutYes", kRigaTolta, vm::test::Risposta::Si},
                                           CasoRighe{"TheLineTakenOutNoReload", kRigaTolta, vm::test::Risposta::NoRicarica}),
                         [](const ::testing::TestParamInfo<CasoRighe> &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::documents::test
