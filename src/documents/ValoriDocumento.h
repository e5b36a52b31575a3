#pragma once

#include "shared/NumeroDigitato.h"

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::documents {

// How the document engine reads the texts of the document's boxes and cells, and writes numbers
// back into them.

// The number a box or cell holds, read as the program reads typed numbers (ConvertiInNumero). A
// digit string too long for any number reads as 0: the totals run on every keystroke and must
// not stop on one.
double Numero(const QString &testo);

// A number as plain text: comma decimals, no grouping, no trailing zeros ("3,42", "12", "0").
QString TestoNumero(double valore);

// A document's number as the operator types it: a whole number from 1, as the Long field NroDoc
// holds it.
shared::RegolaNumero RegolaNumeroDocumento();

// The document number of the NroDoc box, read by the shared reading of typed numbers with that
// rule: nothing for an empty box, 0, a negative number, a text that is no number ("12abc",
// "1,234,50"), a fraction or a number too large.
std::optional<std::int32_t> NumeroDocumento(const QString &testo);

// The customer's key in the guests' registry, as the CodCliFor box holds it: a whole number from 0
// (0, or an empty box, for a customer not taken from the registry) that the Long field holds.
shared::RegolaNumero RegolaCodiceCliente();
// That key read by the shared reading of typed numbers with that rule; nothing for any other text
// ("1.5", "1.234,50", "abc", 2147483648).
std::optional<std::int32_t> CodiceClienteDocumento(const QString &testo);

// The copies asked in the NumeroCopie box: a whole number above 0 within a Long, read by the
// shared reading of typed numbers; nothing for any other text ("2 copie", "2,5", "1.234,50").
std::optional<std::int32_t> NumeroCopie(const QString &testo);
shared::RegolaNumero RegolaCopie();

// The date of the DataDoc box, without its time; nothing when the text is no date.
std::optional<vm::DateTime> DataDocumento(const QString &testo);

// The parts of a multi-company document type, split at its last backslash: the company code
// ("Fattura\B2" gives "B2") and the type that goes with it ("Fattura"); both "" for a type
// without a backslash.
QString CodiceAziendaDelTipo(const QString &tipo);
QString TipoSenzaAzienda(const QString &tipo);

// The leading number of a text, as the old run time's Val reads it ("12abc" 12, "abc" 0),
// brought to a Long (0 beyond its range).
std::int32_t NumeroIniziale(const QString &testo);

} // namespace vm::documents
