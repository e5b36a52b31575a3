// The document form driven as the receptionist drives it: the customer chosen from the name list
// by the mouse and by the keys, a line's amount typed with a thousands dot, and the window closed
// by its close button with changes not saved.
#include "DocumentoFormTest.h"

#include "support/Operatore.h"

#include <QPushButton>

namespace vm::documents::test {
namespace {

using vm::test::Con;
using vm::ui::Answer;
using vm::ui::Buttons;

class DocumentoNew_EOperatore : public DocumentoFormTest
{
protected:
    DocumentoNew_E &apriAttivo()
    {
        DocumentoNew_E &f = apri();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
};

class DocumentoNew_ERagSociale : public DocumentoNew_EOperatore, public ::testing::WithParamInterface<Con>
{
};

TEST_P(DocumentoNew_ERagSociale, TheCustomerChosenFromTheNameListBringsItsAddressAndTaxNumbers)
{
    for (const char *nome : {"Alberti Gino", "Rossi Mario", "Zeta srl"})
        archivio.add("TabellaAnagrafiche", {{"RagSociale", QString::fromLatin1(nome)},
                                            {"Indirizzo", QStringLiteral("Via Flaminia 12")},
                                            {"Cap", QStringLiteral("47921")},
                                            {"Comune", QStringLiteral("Rimini")},
                                            {"Provincia", QStringLiteral("RN")},
                                            {"Piva", QStringLiteral("01234567897")},
                                            {"CodiceFiscale", QStringLiteral("RSSMRA80A01H294W")}});
    DocumentoNew_E &f = apriAttivo();
    f.RagSociale->setFocus();
    f.RagSociale->lineEdit()->selectAll();
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("r"));
    vm::test::scegli(f.RagSociale, QStringLiteral("Rossi Mario"), GetParam());
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Flaminia 12"));
    EXPECT_EQ(f.Citta->text(), QStringLiteral("Rimini"));
    EXPECT_EQ(f.Piva->text(), QStringLiteral("01234567897"));
    EXPECT_EQ(f.CodFis->text(), QStringLiteral("RSSMRA80A01H294W"));
    chiudiSenzaSalvare(f);
}

INSTANTIATE_TEST_SUITE_P(ConMouseETastiera, DocumentoNew_ERagSociale, ::testing::Values(Con::Mouse, Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

TEST_F(DocumentoNew_EOperatore, ALineTypedWithAThousandsDotIsRefusedNotSavedAsAnotherAmount)
{
    DocumentoNew_E &f = apriAttivo();
    f.RagSociale->setEditText(QStringLiteral("Rossi Mario"));
    f.RigheFatt->setFocus();
    settle();
    digita(f.RigheFatt, QStringLiteral("Banchetto"));
    invio(f.RigheFatt);
    digita(f.RigheFatt, QStringLiteral("1"));
    invio(f.RigheFatt);
    digita(f.RigheFatt, QStringLiteral("1.234,50")); // the "." becomes ","
    invio(f.RigheFatt);
    digita(f.RigheFatt, QStringLiteral("10"));
    dialogs.expectMessage(QStringLiteral("«1,234,50» nel campo Prezzo Ivato della riga 1 non è un numero corretto"))
        .buttons(Buttons::Ok);
    f.Registra->click();
    EXPECT_TRUE(righe(QStringLiteral("SELECT NroDoc FROM Testate")).isEmpty()) << "nothing stored";
    EXPECT_TRUE(f.doc().DocumentoModificato);

    f.RigheFatt->setTextMatrix(1, ColPrezzoIvaInclusa, QStringLiteral("1.234,50"));
    f.Registra->click();
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione, PrezzoIvaInclusa FROM Righe")), QStringList{QStringLiteral("Banchetto|123450")});
}

TEST_F(DocumentoNew_EOperatore, TheCloseButtonAsksWithAWayBackToTheDocument)
{
    DocumentoNew_E &f = apriAttivo();
    scrivi(f.Indirizzo, QStringLiteral("Via Po 1"));
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).buttons(Buttons::YesNoCancel).answer(Answer::Cancel);
    vm::test::premiChiudi(f);
    ASSERT_TRUE(forms.isLoaded<DocumentoNew_E>());
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Po 1"));
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::No);
    vm::test::premiChiudi(f);
    settle();
    EXPECT_FALSE(forms.isLoaded<DocumentoNew_E>());
    EXPECT_TRUE(righe(QStringLiteral("SELECT NroDoc FROM Testate")).isEmpty());
}

} // namespace
} // namespace vm::documents::test
