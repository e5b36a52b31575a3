// The document form driven as the receptionist drives it: the customer chosen from the name list
// by the mouse and by the keys, a line's amount typed with a thousands dot, the window closed by
// its close button with changes not saved, and another type picked while the changes cannot be saved.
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
    EXPECT_TRUE(f.hasUnsavedChanges());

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

// Another type picked from the list: the changes of the document shown are offered for saving
// first. Where that save is refused (a failing archive on entering the box; a number of the new
// type stored on another day), the form stays on the document with its changes, and they are
// still offered before it is left: never dropped without a question.
TEST_F(DocumentoNew_EOperatore, AnotherTypeWhoseSaveIsRefusedKeepsTheChangesToBeOfferedAgain)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("ALFA")}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("15/03/2025")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("BETA")}});
    const QString stored = QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc, RagSociale, Indirizzo FROM Testate ORDER BY TipoDoc");
    const QStringList prima = righe(stored);
    DocumentoNew_E &f = apriAttivo();
    f.DataDoc->setText(QStringLiteral("02/01/2025"));
    f.NroDoc->setText(QStringLiteral("1"));
    f.LeggiDaNro->click();
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("ALFA"));
    f.Indirizzo->setFocus();
    QTest::keyClicks(f.Indirizzo, QStringLiteral("Via Po 1"));

    archivio.db.execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON Testate BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Il documento non è stato registrato."));
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si sarebbe sostituito un documento già esistente (Bolla del 15/03/2025 n.ro 1)"));
    vm::test::scegli(f.TipoDoc, QStringLiteral("Bolla"), Con::Tasti);
    archivio.db.execute(QStringLiteral("DROP TRIGGER guasto"));
    EXPECT_EQ(righe(stored), prima) << "nothing written";
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Po 1"));
    EXPECT_TRUE(f.hasUnsavedChanges()) << "the changes not saved are still marked";

    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::No);
    f.giu->click();
    EXPECT_EQ(righe(stored), prima);
}

} // namespace
} // namespace vm::documents::test
