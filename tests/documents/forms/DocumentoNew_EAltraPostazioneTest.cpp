// The document form when another workstation changed or deleted the document shown between its
// loading and its save: the save asks first, names the document, and writes nothing on No.
#include "DocumentoFormTest.h"

#include "support/CasiAltraPostazione.h"

#include <QPushButton>

namespace vm::documents::test {
namespace {


class DocumentoNew_EAltraPostazione : public DocumentoFormTest, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
protected:
    // Invoice 1 of 02/01/2025 with one line, loaded into the active form.
    DocumentoNew_E &apriDocumento()
    {
        DocumentoNew_E &f = apriFatturaUno();
        testata = fatturaUno;
        return f;
    }

    // What the other workstation does to the document, as the document form there would.
    void altrove(vm::test::Altrove cosa) const
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        if (cosa == vm::test::Altrove::Modifica) {
            altra.execute(QStringLiteral("UPDATE Testate SET Indirizzo = 'Altrove' WHERE Indice = ?"), {testata});
        } else {
            altra.execute(QStringLiteral("DELETE FROM Testate"));
            altra.execute(QStringLiteral("DELETE FROM Righe"));
        }
    }

    QStringList indirizzi() const { return righe(QStringLiteral("SELECT Indirizzo FROM Testate")); }

    std::int64_t testata = 0;
};

TEST_P(DocumentoNew_EAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    DocumentoNew_E &f = apriDocumento();
    vm::test::digitaSopra(f.Indirizzo, QStringLiteral("Via Nuova"));
    altrove(caso.altrove);
    if (caso.altrove == vm::test::Altrove::Modifica) // still stored: the form's own question comes first
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(vm::ui::Answer::Yes);
    vm::test::attendiDomanda(dialogs, QStringLiteral("il documento Fattura del 02/01/2025 n.ro 1"), false, caso);
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());

    vm::test::controllaEsito(caso, indirizzi(), f.Indirizzo,
                             {{"Via Nuova"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"Altrove"} : QStringList{},
                              QStringLiteral("Altrove"), QStringLiteral("Via Nuova")});
    const QStringList riga = righe(QStringLiteral("SELECT Descrizione FROM Righe"));
    if (caso.risposta == vm::test::Risposta::Si) {
        EXPECT_EQ(riga, QStringList{QStringLiteral("Camera")}) << "the lines shown, written with the header";
        EXPECT_FALSE(f.hasUnsavedChanges());
    } else {
        EXPECT_EQ(riga, caso.altrove == vm::test::Altrove::Modifica ? QStringList{QStringLiteral("Camera")} : QStringList{}) << "nothing written";
        EXPECT_EQ(f.hasUnsavedChanges(), caso.risposta == vm::test::Risposta::NoResta);
    }
    if (caso.risposta == vm::test::Risposta::NoRicarica) {
        // Read again, the document saves as shown, with no question.
        vm::test::digitaSopra(f.Indirizzo, QStringLiteral("Via Terza"));
        if (caso.altrove == vm::test::Altrove::Modifica)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(vm::ui::Answer::Yes);
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
        EXPECT_EQ(indirizzi(), QStringList{QStringLiteral("Via Terza")});
    }
    if (f.hasUnsavedChanges())
        chiudiSenzaSalvare(f);
}

INSTANTIATE_TEST_SUITE_P(Casi, DocumentoNew_EAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A document nobody else touched saves with the form's own question alone.
TEST_F(DocumentoNew_EAltraPostazione, ADocumentNobodyElseTouchedSavesWithoutTheQuestion)
{
    DocumentoNew_E &f = apriDocumento();
    vm::test::digitaSopra(f.Indirizzo, QStringLiteral("Via Nuova"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(vm::ui::Answer::Yes);
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(indirizzi(), QStringList{QStringLiteral("Via Nuova")});
}

} // namespace
} // namespace vm::documents::test
