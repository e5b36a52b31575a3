/*
 * Checks the instalment lines printed for a document, first as a list and then as one text.
 * Payment rows are put in a test archive, some belonging to the document and some differing from
 * it in one respect, and the result must hold one line per due date with the amounts summed.
 */
#include "documents/ScadenzeDocumento.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::ChiaveDocumento;
using vm::documents::ScadenzeDocumento;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::giorno;

namespace {

TEST(DocumentPrintInstalments, OneLinePerDueDateOfTheDocumentsInstalmentsInDateOrder)
{
    DocumentsTestArchive a;
    const QString fattura = QStringLiteral("Fattura");
    // The later due date is stored first, so the expected order can only come from sorting by
    // date.
    a.pagamento(QStringLiteral("DocumentoNew"), fattura, "31/12/2024", 12, giorno("28/02/2025"), {{"ImportoFattura", 1200.5}});
    a.pagamento(QStringLiteral("DocumentoNew"), fattura, "31/12/2024", 12, giorno("31/01/2025"), {{"ImportoFattura", 61.0}});
    // A due date split over two rows is one instalment.
    a.pagamento(QStringLiteral("DocumentoNew"), fattura, "31/12/2024", 12, giorno("31/01/2025"), {{"ImportoFattura", 0.02}});
    // Not instalments of this document: a settlement, an agent's row, another document's instalment.
    a.pagamento(QStringLiteral("Scadenze"), fattura, "31/12/2024", 12, giorno("31/01/2025"), {{"ImportoSaldo", 61.0}});
    a.pagamento(QStringLiteral("Agente"), fattura, "31/12/2024", 12, giorno("31/01/2025"), {{"ImportoFattura", 5.0}});
    a.pagamento(QStringLiteral("DocumentoNew"), fattura, "31/12/2024", 13, giorno("31/01/2025"), {{"ImportoFattura", 9.0}});
    a.pagamento(QStringLiteral("DocumentoNew"), QStringLiteral("Ricevuta Fiscale"), "31/12/2024", 12, giorno("31/01/2025"),
                {{"ImportoFattura", 9.0}});

    const ChiaveDocumento chiave{fattura, giorno("31/12/2024"), 12};
    // 61.00 and 0.02 share a due date and print as 61,02. Amounts are right-aligned in 14
    // characters after the date.
    EXPECT_EQ(ScadenzeDocumento::righe(a.db, chiave),
              QStringList({QStringLiteral("31/01/2025         61,02"), QStringLiteral("28/02/2025      1.200,50")}));
    // Each line, the last included, ends with a line feed followed by a carriage return, in that
    // order.
    EXPECT_EQ(ScadenzeDocumento::testo(a.db, chiave),
              QStringLiteral("31/01/2025         61,02\n\r28/02/2025      1.200,50\n\r"));
    EXPECT_EQ(ScadenzeDocumento::testo(a.db, {fattura, giorno("31/12/2024"), 14}), QString()) << "no instalments";
}

} // namespace
