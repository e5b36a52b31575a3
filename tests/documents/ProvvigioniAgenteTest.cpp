/*
 * Stores instalments and agent payments in a test archive, recomputes the commission states of one
 * document and compares the state written on each payment row. The fixture's two insert helpers
 * build rows for the same invoice and date, and a row of the agent is matched to an instalment by
 * due date and agent. Rows must be stored before the recomputation runs, and the expected lists
 * follow the order in which they were stored. The last test reads single rows directly in SQL,
 * because there the storage type of the state matters as well as its text.
 */
#include "documents/ProvvigioniAgente.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::ProvvigioniAgente;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::fattura;
using vm::documents::test::giorno;

namespace {

// Archive and object under test are built anew for each test, so no rows carry over from one test
// to the next.
class Commissions : public ::testing::Test
{
protected:
    // Stores an instalment with the commission due on it. The default number 5 is the document
    // that stati() recomputes; another number puts the row outside that document.
    std::int64_t rata(const char *scadenza, const vm::db::Value &agente, double provvigione, int numero = 5)
    {
        return archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", numero, giorno(scadenza),
                                  {{"Agente", agente}, {"ValoreProvvigione", provvigione}});
    }
    // Stores what was paid to the agent, as a row of its own type and with the amount in another
    // field than the commission due. It belongs to document 5, like the default instalment.
    std::int64_t pagata(const char *scadenza, const vm::db::Value &agente, double importo)
    {
        return archivio.pagamento(QStringLiteral("Agente"), fattura, "10/03/2025", 5, giorno(scadenza),
                                  {{"Agente", agente}, {"ValoreSaldatoProvvigione", importo}});
    }
    // Recomputes document 5, then reads the state of all stored rows, those of other documents
    // included. EXPECT is used because ASSERT needs a function returning void. It can be called
    // again after a change to the rows.
    QStringList stati()
    {
        EXPECT_TRUE(provvigioni.AggiornaProvvigioniAgente(fattura, giorno("10/03/2025"), 5));
        return archivio.righe(QStringLiteral("StatoProvvigione"));
    }

    // Declared before provvigioni, which is constructed from its members: members are initialised
    // in declaration order.
    DocumentsTestArchive archivio;
    ProvvigioniAgente provvigioni{archivio.stato, archivio.errori};
    // How righe shows a NULL field; in the expected lists it means that no state was written to
    // the row.
    const QString nulla = QStringLiteral("NULL");
    const QString saldato = QStringLiteral("Saldato");
    const QString aperto = QString();
};

// Neither an empty agent, nor a NULL one, nor a row stored without the field gets a state.
TEST_F(Commissions, RowsWithoutAnAgentStayAsTheyAre)
{
    rata("10/04/2025", QString(), 0);
    rata("10/05/2025", vm::db::Value(), 0);
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    EXPECT_EQ(stati(), (QStringList{nulla, nulla, nulla}));
}

// The two due dates are judged apart: 12.50 paid against 12.50 settles both rows, while 12.49 is
// one cent short and leaves both open. The fifth row has the same agent and due date but document
// number 6, so it keeps its NULL.
TEST_F(Commissions, ACommissionPaidInFullSettlesBothSides)
{
    rata("10/04/2025", QStringLiteral("Bianchi"), 12.5);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 12.5);
    rata("10/05/2025", QStringLiteral("Bianchi"), 12.5);
    pagata("10/05/2025", QStringLiteral("Bianchi"), 12.49);
    rata("10/04/2025", QStringLiteral("Bianchi"), 12.5, 6); // another document
    EXPECT_EQ(stati(), (QStringList{saldato, saldato, aperto, aperto, nulla}));
}

// The sum comes to 33.34 in decimal, but binary fractions may leave it a hair away from the
// literal 33.34. A plain comparison of the doubles could then call a commission paid in full open.
TEST_F(Commissions, AmountsAreComparedInCents)
{
    rata("10/04/2025", QStringLiteral("Bianchi"), 33.33 + (100 - 33.33 - 33.33 * 2)); // the last instalment's remainder
    pagata("10/04/2025", QStringLiteral("Bianchi"), 33.34);
    EXPECT_EQ(stati(), (QStringList{saldato, saldato}));
}

// The payments of 5 and 20 are not added up for the agent rows: the first stays open against 20
// and the second is settled. That one match is enough for the instalment. A payment without an
// instalment is written as open, not left NULL.
TEST_F(Commissions, EachAgentRowIsJudgedByItselfAndAnyOfThemSettlesTheInstalment)
{
    rata("10/04/2025", QStringLiteral("Bianchi"), 20);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 5);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 20);
    pagata("10/06/2025", QStringLiteral("Bianchi"), 20); // no instalment of that due date
    EXPECT_EQ(stati(), (QStringList{saldato, aperto, saldato, aperto}));
}

// The two directions differ: the agent row finds its instalment although the case differs, but the
// instalment does not find the agent row and stays open.
TEST_F(Commissions, TheAgentRowMatchesInAnyCaseTheInstalmentExactly)
{
    rata("10/04/2025", QStringLiteral("BIANCHI"), 20);
    pagata("10/04/2025", QStringLiteral("bianchi"), 20);
    EXPECT_EQ(stati(), (QStringList{aperto, saldato}));
}

// A settled state is not final: once the commission rises from 20 to 25, the 20 paid no longer
// covers it and both rows go back to open.
TEST_F(Commissions, AnOpenCommissionIsOpenedAgain)
{
    const std::int64_t indice = rata("10/04/2025", QStringLiteral("Bianchi"), 20);
    pagata("10/04/2025", QStringLiteral("Bianchi"), 20);
    EXPECT_EQ(stati(), (QStringList{saldato, saldato}));
    archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET ValoreProvvigione = 25 WHERE Indice = ?"), {indice});
    EXPECT_EQ(stati(), (QStringList{aperto, aperto}));
}

// Whatever each row held before, it ends holding its state exactly (a text of those bytes), and a
// row of another document with the same Indice is written with it, as the update by Indice writes it.
TEST_F(Commissions, EachRowEndsInItsStateExactlyWhateverItHeld)
{
    struct Caso {
        const char *nome;
        const char *prima; // an SQL literal
        double pagato;     // the commission paid against 20
        const char *dopo;
    };
    const Caso casi[] = {
        {"settled, held as it is", "'Saldato'", 20, "text:Saldato"},
        {"open, held as it is", "''", 5, "text:"},
        {"settled, held in other letters", "'saldato'", 20, "text:Saldato"},
        {"settled, held with a blank after", "'Saldato '", 20, "text:Saldato"},
        {"settled, held as bytes", "CAST('Saldato' AS BLOB)", 20, "text:Saldato"},
        {"open, held settled", "'Saldato'", 5, "text:"},
        {"open, held as nothing", "NULL", 5, "text:"},
        {"open, held as a number", "0", 5, "text:"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti"));
        const std::int64_t instalment = rata("10/04/2025", QStringLiteral("Bianchi"), 20);
        const std::int64_t paid = pagata("10/04/2025", QStringLiteral("Bianchi"), c.pagato);
        // Another document's rows: one sharing the instalment's Indice, holding something else.
        const std::int64_t other = rata("10/04/2025", QStringLiteral("Bianchi"), 20, 6);
        // Stored under document 7 with an Indice of its own, which the next statement replaces
        // with the instalment's, so two rows then share one Indice.
        const std::int64_t twin = rata("10/04/2025", QStringLiteral("Rossi"), 20, 7);
        archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET Indice = ? WHERE Indice = ?"), {instalment, twin});
        // The starting value is spliced into the statement because it is an SQL expression, such
        // as NULL or a CAST, which a bound text could not express. The NroDoc condition keeps the
        // twin out.
        archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET StatoProvvigione = %1 WHERE Indice IN (?, ?) AND NroDoc = 5")
                                .arg(QLatin1String(c.prima)),
                            {instalment, paid});
        archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET StatoProvvigione = 'altro' WHERE NroDoc IN (6, 7)"));
        ASSERT_TRUE(provvigioni.AggiornaProvvigioniAgente(fattura, giorno("10/03/2025"), 5));
        // Puts the storage type before the text, so that a blob or a number with the same
        // characters does not pass for text. A NULL state makes the whole expression NULL, which
        // also differs from the expected strings.
        const auto stato = [&](std::int64_t indice, int numero) {
            return archivio.db
                .scalar(QStringLiteral("SELECT typeof(StatoProvvigione) || ':' || CAST(StatoProvvigione AS TEXT) FROM Pagamenti "
                                       "WHERE Indice = ? AND NroDoc = ?"),
                        {indice, numero})
                .toString();
        };
        const QString scritto = QString::fromLatin1(c.dopo);
        EXPECT_EQ(stato(instalment, 5), scritto);
        EXPECT_EQ(stato(paid, 5), scritto);
        // The twin has another agent and another document number, yet it loses its 'altro' because
        // it shares the Indice.
        EXPECT_EQ(stato(instalment, 7), scritto);
        EXPECT_EQ(stato(other, 6), QStringLiteral("text:altro"));
    }
}

} // namespace
