// Every caption, heading and value of the settings forms is whole at the program's font.
#include "settings/forms/ConfigurazioniTestSupport.h"

#include "settings/forms/Backup.h"
#include "settings/forms/F_CancellaBackupVecchi.h"
#include "settings/forms/GestioneMultiAzienda.h"

#include "support/TestiInteri.h"

#include <gtest/gtest.h>

namespace {

class TestiInteriImpostazioni : public vm::settings::test::ConfigurazioniForm
{
};

TEST_F(TestiInteriImpostazioni, TheConfigurationOnEveryTabTheBackupsAndTheCompanies)
{
    using namespace vm::settings;
    for (QWidget *f : std::initializer_list<QWidget *>{&apri(), &forms.show<Backup>(), &forms.show<F_CancellaBackupVecchi>(),
                                                       &forms.show<GestioneMultiAzienda>()}) {
        settle();
        EXPECT_TRUE(vm::test::testiInteri(f)) << f->objectName().toStdString();
    }
}

} // namespace
