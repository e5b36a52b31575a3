// Every caption, heading and value of the receivables window is whole at the program's font, on
// both faces, with the longest document type in the boxes that show it.
#include "ScadenzeFormTest.h"

#include "support/TestiInteri.h"

namespace vm::receivables::test {

namespace {

class TestiInteriScadenze : public ScadenzeFormTest
{
};

TEST_F(TestiInteriScadenze, BothFacesAndTheSettlementMode)
{
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("A01");
    archivio.rata(QStringLiteral("Ricevuta Fiscale\\A01"), "10/03/2025", 1, "10/04/2025", 1234567.5);
    archivio.testata(QStringLiteral("Ricevuta Fiscale\\A01"), "10/03/2025", 1, QStringLiteral("RN"), QStringLiteral("A01"));
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.SaldaDoc->click();
    ASSERT_EQ(righe(f), 1);
    EXPECT_TRUE(vm::test::testiInteri(&f));
    fotografa(&f, QStringLiteral("scadenze-Saldo"));
    f.SelezioneFun->click();
    f.TipoDoc->setEditText(QStringLiteral("Rif. Nota Credito"));
    EXPECT_TRUE(vm::test::testiInteri(&f));
    fotografa(&f, QStringLiteral("scadenze-Manuale"));
}

} // namespace

} // namespace vm::receivables::test
