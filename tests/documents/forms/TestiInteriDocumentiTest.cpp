// Every caption, heading and value of the document forms is whole at the program's font.
#include "DocumentoFormTest.h"

#include "documents/forms/CercaDoc.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"
#include "documents/forms/UtilityDoc.h"

#include "support/TestiInteri.h"

namespace vm::documents::test {
namespace {

class TestiInteriDocumenti : public DocumentoFormTest
{
};

TEST_F(TestiInteriDocumenti, TheDocumentFormWithAStoredInvoice)
{
    // The invoice is stored before the form opens. The date and number typed below repeat its
    // DataDoc and NroDoc, so Aggiorna_Click has a stored row to find and the captions are checked
    // with real values in the boxes.
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("17/12/2024")}, {"NroDoc", 1234},
                             {"RagSociale", QStringLiteral("Rossi Mario")}, {"Totale", 12345.67}});
    DocumentoNew_E &f = apri();
    f.DataDoc->setText(QStringLiteral("17/12/2024"));
    f.NroDoc->setText(QStringLiteral("1234"));
    f.Aggiorna_Click();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

TEST_F(TestiInteriDocumenti, TheSearchTheUtilitiesTheNumberingGroupsAndThePaymentTerms)
{
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("15/03/2024");
    // The braces run all four show calls before the first pass of the loop, so the type and date
    // above have to be set first, and every form is already open when the first one is checked. A
    // form that fails is named by its objectName and the loop goes on to the next.
    for (QWidget *f : std::initializer_list<QWidget *>{&forms.show<CercaDoc>(), &forms.show<UtilityDoc>(),
                                                       &forms.show<TabellaDocumenti>(), &forms.show<TabPagamenti>()}) {
        settle();
        EXPECT_TRUE(vm::test::testiInteri(f)) << f->objectName().toStdString();
    }
}

} // namespace
} // namespace vm::documents::test
