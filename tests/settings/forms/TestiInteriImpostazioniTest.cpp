// Every caption, heading and value of the settings forms is whole at the program's font.
#include "settings/forms/ConfigurazioniTestSupport.h"

#include "settings/forms/Backup.h"
#include "settings/forms/F_CancellaBackupVecchi.h"
#include "settings/forms/GestioneMultiAzienda.h"
#include "settings/forms/SchedaGenerale.h"
#include "settings/forms/SchedaParametriIva.h"

#include "support/TestiInteri.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Adds nothing to the base and only gives these tests a name of their own.
class TestiInteriImpostazioni : public vm::settings::test::ConfigurazioniForm
{
};

TEST_F(TestiInteriImpostazioni, TheConfigurationOnEveryTabTheBackupsAndTheCompanies)
{
    using namespace vm::settings;
    // The four forms are all opened while the list is built, before the first of them is checked.
    for (QWidget *f : std::initializer_list<QWidget *>{&apri(), &forms.show<Backup>(), &forms.show<F_CancellaBackupVecchi>(),
                                                       &forms.show<GestioneMultiAzienda>()}) {
        // Runs the events still posted, so the controls are checked once the form has settled.
        settle();
        EXPECT_TRUE(vm::test::testiInteri(f)) << f->objectName().toStdString();
        EXPECT_TRUE(vm::test::nessunControlloCoperto(f)) << f->objectName().toStdString();
    }
}

TEST_F(TestiInteriImpostazioni, EveryEntryOfTheConfigurationsListsShowsWhole)
{
    using namespace vm::settings;
    F_Configurazioni &form = apri();
    settle();
    for (QComboBox *lista : {form.generale->Stelle, form.parametri->IntervalloSale}) {
        // With an empty list the loop below would check nothing and the test would pass.
        ASSERT_GT(lista->count(), 0) << lista->objectName().toStdString();
        for (int i = 0; i < lista->count(); ++i) {
            // Only the current entry is shown in the closed box, so each one is made current in
            // turn and the form checked again.
            lista->setCurrentIndex(i);
            EXPECT_TRUE(vm::test::testiInteri(&form)) << lista->itemText(i).toStdString();
        }
    }
}

} // namespace
