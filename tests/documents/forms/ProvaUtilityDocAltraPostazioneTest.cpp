// The document utilities' "Cancella" with a document stored at another workstation, within the
// selection, after the count was shown.
#include "documents/forms/UtilityDoc.h"

#include "DocumentoFormTest.h"

#include "db/Database.h"

#include <QPushButton>

namespace vm::documents::test {

namespace {

class ProvaUtilityDocAltraPostazione : public DocumentoFormTest
{
protected:
    ProvaUtilityDocAltraPostazione()
    {
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("10/05/2024")}, {"NroDoc", 12},
                                 {"RagSociale", QStringLiteral("ROSSI MARIO")}});
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("11/05/2024")}, {"NroDoc", 13},
                                 {"RagSociale", QStringLiteral("VERDI")}});
    }
    UtilityDoc &daDocumento()
    {
        stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
        stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
        stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/05/2024");
        stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("12");
        DocumentoNew_E &documento = apri();
        documento.Utility->click();
        settle();
        UtilityDoc *f = forms.find<UtilityDoc>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

// "Documenti Selezionati: 2" shown, confirmed with "SI": the invoice another desk stored since,
// within the same dates, was never counted and must stay.
TEST_F(ProvaUtilityDocAltraPostazione, ADocumentStoredElsewhereAfterTheCountIsNotDeleted)
{
    UtilityDoc &f = daDocumento();
    f.aNro->clear();
    ASSERT_EQ(f.NroDocSel->text(), QStringLiteral("Documenti Selezionati: 2"));
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(stato().programma.PercorsoArchivio);
        altra.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RagSociale) VALUES ('Fattura', ?, 14, 'BIANCHI')"),
                      {giorno("12/05/2024")});
    }

    dialogs.setUnexpectedHandler([](const QString &) {}); // what the mended form says is recorded
    dialogs.expectInput(QStringLiteral("Confermare scrivendo SI ")).answerText(QStringLiteral("SI"));
    f.Command1->click();
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc FROM Testate ORDER BY NroDoc")), QStringList{"14"})
        << "the two counted go; invoice 14, stored elsewhere after the count, was deleted unseen. Told: "
        << dialogs.texts().join(u'|').toStdString();
}

} // namespace

} // namespace vm::documents::test
