#include "documents/ProvvigioniAgente.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::ProvvigioniAgente;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::fattura;
using vm::documents::test::giorno;

namespace {

class Commissions : public ::testing::Test
{
protected:
    std::int64_t rata(const char *scadenza, const vm::db::Value &agente, double provvigione, int numero = 5)
    {
        return archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", numero, giorno(scadenza),
                                  {{"Agente", agente}, {"ValoreProvvigione", provvigione}});
    }
    std::int64_t pagata(const char *scadenza, const vm::db::Value &agente, double importo)
    {
        return archivio.pagamento(QStringLiteral("Agente"), fattura, "10/03/2025", 5, giorno(scadenza),
                                  {{"Agente", agente}, {"ValoreSaldatoProvvigione", importo}});
    }
    QStringList stati()
    {
        EXPECT_TRUE(provvigioni.AggiornaProvvigioniAgente(fattura, giorno("10/03/2025"), 5));
        return archivio.righe(QStringLiteral("StatoProvvigione"));
    }

    DocumentsTestArchive archivio;
    ProvvigioniAgente provvigioni{archivio.stato, archivio.errori};
    const QString nulla = QStringLiteral("NULL");
    const QString saldato = QStringLiteral("Saldato");
    const QString aperto = QString();
};

TEST_F(Commissions, RowsWithoutAnAgentStayAsTheyAre)
{
    rata("10/04/2025", QString(), 0);
    rata("10/05/2025", vm::db::Value(), 0);
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    EXPECT_EQ(stati(), (QStringList{nulla, nulla, nulla}));
}

TEST_F(Commissions, ACommissionPaidInFullSettlesBothSides)
{
    rata("10/04/2025", QStringLiteral("Bianchi"), 12.5);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 12.5);
    rata("10/05/2025", QStringLiteral("Bianchi"), 12.5);
    pagata("10/05/2025", QStringLiteral("Bianchi"), 12.49);
    rata("10/04/2025", QStringLiteral("Bianchi"), 12.5, 6); // another document
    EXPECT_EQ(stati(), (QStringList{saldato, saldato, aperto, aperto, nulla}));
}

TEST_F(Commissions, AmountsAreComparedInCents)
{
    rata("10/04/2025", QStringLiteral("Bianchi"), 33.33 + (100 - 33.33 - 33.33 * 2)); // the last instalment's remainder
    pagata("10/04/2025", QStringLiteral("Bianchi"), 33.34);
    EXPECT_EQ(stati(), (QStringList{saldato, saldato}));
}

TEST_F(Commissions, EachAgentRowIsJudgedByItselfAndAnyOfThemSettlesTheInstalment)
{
    rata("10/04/2025", QStringLiteral("Bianchi"), 20);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 5);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 20);
    pagata("10/06/2025", QStringLiteral("Bianchi"), 20); // no instalment of that due date
    EXPECT_EQ(stati(), (QStringList{saldato, aperto, saldato, aperto}));
}

TEST_F(Commissions, TheAgentRowMatchesInAnyCaseTheInstalmentExactly)
{
    rata("10/04/2025", QStringLiteral("BIANCHI"), 20);
    pagata("10/04/2025", QStringLiteral("bianchi"), 20);
    EXPECT_EQ(stati(), (QStringList{aperto, saldato}));
}

TEST_F(Commissions, AnOpenCommissionIsOpenedAgain)
{
    const std::int64_t indice = rata("10/04/2025", QStringLiteral("Bianchi"), 20);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 20);
    EXPECT_EQ(stati(), (QStringList{saldato, saldato}));
    archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET ValoreProvvigione = 25 WHERE Indice = ?"), {indice});
    EXPECT_EQ(stati(), (QStringList{aperto, aperto}));
}

} // namespace
