#pragma once

#include "shared/Avvisi.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <optional>

namespace vm::shared {

// The conversions of what an operator types, a grid cell shows and a field holds into numbers,
// dates, times and texts, and back, under the program's Italian rules (dd/mm/yyyy, "," decimal,
// "." thousands) whatever the system's locale.

// A number from a value of any kind: "" and NULL give 0, a boolean -1 or 0, a date its serial day
// number. A text that is no plain Italian number is read character by character: its digits, its
// first comma, and a sign that every "-" flips ("12 kg" 12, "1,5,3" 1.53, "--5" 5, "abc" 0).
// A "." is never a decimal point ("12.5" gives 125). The exponent form that the program writes for
// very large and very small numbers reads as that number ("1E+15" 10^15, "5,55111512312578E-17"
// 5.55e-17, "1e3" 1000): every number text the program writes reads back as its number. A digit
// string too large for a double throws ErroreEsecuzione (Overflow).
double ConvertiInNumero(const QString &testo);
double ConvertiInNumero(const char *testo);
double ConvertiInNumero(const vm::db::Value &valore);

// The direct reading of ConvertiInNumero: a plain Italian number ("1.234,56", "-12,5", "7") or one
// in exponent form ("1E+15"); nothing for a text that only the character reading makes a number of
// ("abc", "12 kg"). Throws ErroreEsecuzione (Overflow) for an exponent beyond a double's range.
std::optional<double> LeggiNumero(const QString &testo);

// An amount, "###,###,###,##0.00" in Italian form: 1234567.891 gives "1.234.567,89".
QString FormattaValuta(double importo);
// The value with 0 to 8 decimals, thousands grouped; "" for any other number of decimals.
QString FormattaDecimali(double valore, int decimali);
// The value read character by character (as ConvertiInNumero's fallback, with no direct reading
// first), brought to `decimali` as floor(v * 10^n + 0.51) / 10^n and shown with that many
// decimals (0 to 9; ten for any other n). NULL throws ErroreEsecuzione (UsoNonValidoDiNull).
QString FormattaNumeroDecimali(const QString &testo, int decimali);
QString FormattaNumeroDecimali(const char *testo, int decimali);
QString FormattaNumeroDecimali(const vm::db::Value &valore, int decimali);

// Every apostrophe doubled; every apostrophe removed.
QString RaddoppiaApici(const QString &testo);
QString TogliApici(const QString &testo);

// The program's reading of a date written as text: day first ("15/03/2024", "1/3/24", "15-03-2024",
// "15.03.24"), with or without a time of day, years 100 to 9999 (two digits read as 1930-2029).
// A time alone names no day.
std::optional<vm::DateTime> LeggiData(const QString &testo);

// A date text, or 6 or 8 typed digits ("150324", "15032024"), as dd/mm/yyyy. A text that is still
// no date stays as the digits made it ("999999" gives "99/99/99") and the operator is shown "La data
// non è corretta". The empty text passes without a message. The caller's text takes the result.
QString NormalizzaData(QString &testo, Avvisi &avvisi);
// As NormalizzaData, without a message, and "" for a text that is no date.
QString NormalizzaDataSilenziosa(QString &testo);
// As NormalizzaData for a date of birth: a day after today is no birth date, and is told the same
// way ("La data non è corretta"); the text stays as typed.
QString NormalizzaDataNascita(QString &testo, Avvisi &avvisi);
// The rule of NormalizzaDataNascita for every command that stores a date of birth, so that what
// the box tells as no date is never stored: no text (blanks alike: no birth date), or a day that
// LeggiData reads (a year from 100: "01/01/0080" is no date) and not after today.
bool DataNascitaAmmessa(const QString &testo);
// Whether the text reads as a day after today.
bool DataFutura(const QString &testo);
// A time of day written hours "." or ":" minutes, with optional seconds ("7.30", "07:30",
// "7.30.15"), on day 0; nothing for any other text (a date is no time of day).
std::optional<vm::DateTime> LeggiOra(const QString &testo);
// A typed time as hours "." minutes ("9" gives "9.00", "9.3" and "0930" give "09.30"), or "" when
// it is no time. A text of 6 characters or more answers "" and stays as it was; otherwise the
// caller's text keeps the rewriting.
QString NormalizzaOra(QString &testo);

// "gennaio".."dicembre" in any case give 1..12; anything else 0 (blanks count).
int NumeroMese(const QString &nome);
// 1..12 give "gennaio".."dicembre"; any other number "".
QString NomeMese(int mese);
// True for "TRUE", "VERO", "SI" and "-1" in any case.
bool TestoVero(const QString &testo);

} // namespace vm::shared
