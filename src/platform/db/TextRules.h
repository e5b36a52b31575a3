#pragma once

#include <QString>

#include <optional>

namespace vm::db {

// The archives' rules for text: how texts compare and match, and how numbers read and print.
namespace TextRules {

// The archive collation: letter case ignored (accented capitals too), accents kept, trailing
// blanks ignored; ordered alphabetically, an accented letter right after its plain letter.
int compare(const char *a, int lengthA, const char *b, int lengthB);
int compare(const QString &a, const QString &b);
// A form of the text that two texts share exactly when they compare equal (trailing blanks
// dropped, letters folded), for hashing and grouping texts as the archive matches them.
QString key(const QString &text);

// LIKE with % and _ under the same case rule; `escape` (0 for none) makes the next character literal.
bool likeMatch(const QString &pattern, const QString &text, QChar escape);
// The same on texts as the engine holds them (UTF-8).
bool likeMatchUtf8(const char *pattern, qsizetype patternBytes, const char *text, qsizetype textBytes, QChar escape);

// The numeric value of a text as the old run time's Val reads it: blanks skipped, "." decimal,
// the leading number only, 0 when there is none.
double val(const QString &text);

// A text read as a number with the Italian rules: "." groups thousands, "," is the decimal point;
// the leading number only, 0 when there is none.
double numberOfText(const QString &text);

// A number as text, Italian style and without grouping: 1.5 -> "1,5", 3 -> "3".
QString textOfNumber(double value);
// The value in cents when it is a whole number of cents under 10^13 in size: then its shortest
// decimal form has two decimals at most, and these are its digits. Nothing otherwise.
std::optional<long long> exactCents(double value);

// Whether a text means true: "Vero", "True", "Si", "-1", or a number other than 0.
bool boolOfText(const QString &text);

} // namespace TextRules

} // namespace vm::db
