#pragma once

#include "db/Value.h"

#include <QString>

namespace vm::companion {

// How Quirendal reads the hand-over files and the numbers typed in its boxes or taken from its
// records, and how it writes numbers back into a box.

// The key's value in an INI file as the profile reader gives it (section and key in any case, the
// blanks and one pair of quotes around the value dropped), cut at 499 characters; "" when the file,
// the section or the key is missing. Each call reads the file anew.
QString LeggiIni(const QString &file, const QString &sezione, const QString &chiave);
constexpr int LunghezzaMassimaIni = 499;

// A number from a text, character by character: the digits and the first comma stay, every "-"
// turns the sign over, everything else (points, blanks, letters) is dropped; nothing, or a lone
// comma, reads 0. "1.234,56" gives 1234.56, "12-" -12, "12,5,7" 12.57.
double TestoInNumero(const QString &testo);
// A field's value read the same way from its text (a number as "2,5"). NULL throws
// ErroreEsecuzione (UsoNonValidoDiNull), as the conversion of an empty value fails.
double TestoInNumero(const vm::db::Value &valore);

// The text with the first occurrence of `cercato`, found without regard to case, replaced; the
// text unchanged when it does not occur or is longer than the text.
QString SostituisciTesto(const QString &testo, const QString &cercato, const QString &sostituto);

// The data archive's path as a field stores it for the print: with "Daba Base Locale" ticked
// only its file name (the text after its last separator, "" for a blank path), else unchanged.
QString SoloIlNome(const QString &percorso, bool dataBaseLocale);

// A number as a box shows it: regional decimal comma, up to 15 significant digits, no grouping,
// never an exponent ("0,00001", not "1E-05").
QString TestoDiNumero(double valore);
// A length in twips as the selected-field frame shows it: millimetres rounded to one decimal,
// ties to even ("17,5" for 990 twips).
QString MillimetriUnDecimale(double twips);

// The number at the start of a text as the run time's Val reads it (blanks skipped, "." decimal),
// to the nearest whole number, ties to even; 0 when the text does not start with a number.
int NumeroIniziale(const QString &testo);

} // namespace vm::companion
