// Every caption, heading and value of the registry's forms is whole at the program's font.
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/F_TourOperator.h"

#include "support/TestiInteri.h"

#include <QComboBox>

namespace vm::guests {
namespace {

class TestiInteriAnagrafiche : public test::GuestsFormTest
{
};

TEST_F(TestiInteriAnagrafiche, TheGuestRecordWithAGuestTheListAndTheTourOperators)
{
    archivio.stato.consegne.IndiceAnagraficaDaAprire =
        archivio.anagrafica({{"CodiceAnagrafica", "1234"}, {"RagSociale", "Rossi Mario"}, {"Cognome", "Rossi"}, {"Nome", "Mario"},
                             {"DataNascita", test::giorno("17/12/1980")}, {"DataDocumento", test::giorno("28/12/2020")},
                             {"Cap", "47921"}, {"Provincia", "RN"}});
    for (QWidget *f : std::initializer_list<QWidget *>{&forms.show<F_SchedaAnagrafica>(), &forms.show<F_ElencoAnagrafiche>(),
                                                       &forms.show<F_TourOperator>()}) {
        settle();
        EXPECT_TRUE(vm::test::testiInteri(f)) << f->objectName().toStdString();
    }
}

// The document types of the codes archive, the longest among them, whole in the record's box.
TEST_F(TestiInteriAnagrafiche, TheDocumentTypesInTheGuestRecord)
{
    F_SchedaAnagrafica &f = forms.show<F_SchedaAnagrafica>();
    settle();
    for (const char *tipo : {"CARTA DI IDENTITA'", "PASSAPORTO ORDINARIO", "PASSAPORTO DIPLOMATICO", "CARTA IDENTITA' ELETTRONICA"}) {
        f.TipoDocumento->setEditText(QString::fromUtf8(tipo));
        EXPECT_TRUE(vm::test::testiInteri(&f)) << tipo;
    }
}

} // namespace
} // namespace vm::guests
