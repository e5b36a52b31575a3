#pragma once

// Support of the hall windows' tests: the rooms windows' test services (archive copy, scripted
// dialogs, registry, PDF printers, mouse on grid cells) with the hall windows registered.

#include "halls/HallsTestArchive.h"
#include "rooms/forms/RoomsFormsTestSupport.h"

#include "halls/forms/HallsContext.h"
#include "halls/forms/HallsForms.h"

namespace vm::halls::test {

class HallsFormsTest : public rooms::test::RoomsFormsTest
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        sale.multiAzienda = [this] { return multiAzienda; };
        sale.printers = ctx.printers;
        sale.templates = ctx.templates;
        HallsForms::registerIn(sale, commands);
    }

    HallsContext sale{forms, dialogs, archivio.stato, errori, avvisi};
    RigheSale dati{archivio};
};

} // namespace vm::halls::test
