// Every caption, heading and value of the forms of the reports to the authorities is whole at the
// program's font.
#include "AuthoritiesFormTest.h"

#include "authorities/forms/F_InvioTelematico.h"
#include "authorities/forms/F_StampaIstat.h"
#include "authorities/forms/F_StampaSituazione.h"
#include "authorities/forms/Istat_Sitra.h"

#include "support/TestiInteri.h"

namespace vm::authorities::test {
namespace {

class TestiInteriAutorita : public AuthoritiesFormTest
{
};

TEST_F(TestiInteriAutorita, ThePoliceReportTheRegionalFileAndTheIstatAndRoomPrints)
{
    for (const char *comando : {"F_InvioTelematico", "Istat_Sitra", "F_StampaIstat", "F_StampaSituazione"}) {
        comandi.value(QString::fromLatin1(comando))();
        settle();
    }
    for (QWidget *f : std::initializer_list<QWidget *>{forms.find<F_InvioTelematico>(), forms.find<Istat_Sitra>(),
                                                       forms.find<F_StampaIstat>(), forms.find<F_StampaSituazione>()}) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(vm::test::testiInteri(f));
    }
}

} // namespace
} // namespace vm::authorities::test
