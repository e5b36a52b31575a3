/*
 * Checks stepping from one document to the previous or next one. The fixture puts two document
 * types in one group, and the tests store documents and compare the key found, written as type,
 * date and number. Numbers run across the types of the group and start again each year, so a step
 * may change the type, the year or both.
 */
#include "documents/ScorrimentoDocumenti.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::ScorrimentoDocumenti;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::giorno;

namespace {

class SteppingDocuments : public ::testing::Test
{
protected:
    SteppingDocuments()
    {
        archivio.gruppo(QStringLiteral("Fatturazione"), 0, fattura);
        archivio.gruppo(QStringLiteral("Fatturazione"), 1, differita);
    }
    // Flattens a key to text so that one comparison covers all three parts; an empty result
    // becomes "beep".
    static QString chiave(const std::optional<ScorrimentoDocumenti::Chiave> &c)
    {
        return c ? c->TipoDoc + u'|' + c->DataDoc + u'|' + QString::number(c->NroDoc) : QStringLiteral("beep");
    }
    QString precedente(const QString &tipo, const char *data, int numero) const
    {
        return chiave(scorrimento.Precedente(tipo, giorno(data), numero));
    }
    QString successivo(const QString &tipo, const char *data, int numero) const
    {
        return chiave(scorrimento.Successivo(tipo, giorno(data), numero));
    }

    const QString fattura = QStringLiteral("Fattura");
    const QString differita = QStringLiteral("Fattura Differita");
    // Must stay above scorrimento: members are initialised in declaration order, and scorrimento
    // is built from archivio's stato and errori.
    DocumentsTestArchive archivio;
    ScorrimentoDocumenti scorrimento{archivio.stato, archivio.errori};
};

TEST_F(SteppingDocuments, AcrossTheYearBoundaryAndTheTypesOfTheGroup)
{
    archivio.documento(fattura, "10/11/2024", 1);
    archivio.documento(differita, "30/12/2024", 2);
    archivio.documento(fattura, "02/01/2025", 1);
    archivio.documento(fattura, "03/01/2025", 2);
    EXPECT_EQ(precedente(fattura, "02/01/2025", 1), QStringLiteral("Fattura Differita|30/12/2024|2"))
        << "from number 1 to the last of the previous year, of whichever type of the group";
    EXPECT_EQ(precedente(differita, "30/12/2024", 2), QStringLiteral("Fattura|10/11/2024|1"));
    EXPECT_EQ(precedente(fattura, "10/11/2024", 1), QStringLiteral("beep")) << "no document in 2023";
    EXPECT_EQ(successivo(differita, "30/12/2024", 2), QStringLiteral("Fattura|02/01/2025|1"));
    EXPECT_EQ(successivo(fattura, "02/01/2025", 1), QStringLiteral("Fattura|03/01/2025|2"));
    EXPECT_EQ(successivo(fattura, "03/01/2025", 2), QStringLiteral("beep")) << "nothing in 2026";
}

TEST_F(SteppingDocuments, AGapKeepsTheTypeAndTheDate)
{
    archivio.documento(fattura, "02/01/2025", 1);
    archivio.documento(fattura, "20/01/2025", 3);
    // No document number 2 exists, yet a key is returned: the next number joined to the type and
    // date of the starting document. The step back from 3 does the same with its own date,
    // 20/01/2025.
    EXPECT_EQ(successivo(fattura, "02/01/2025", 1), QStringLiteral("Fattura|02/01/2025|2"));
    EXPECT_EQ(precedente(fattura, "20/01/2025", 3), QStringLiteral("Fattura|20/01/2025|2"));
}

} // namespace
