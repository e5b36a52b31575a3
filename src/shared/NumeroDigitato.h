#pragma once

#include <QString>

#include <limits>
#include <optional>

namespace vm::shared {

// A number the operator typed in an amount, quantity, rate or discount box, read with the Italian
// rules: an optional "-", the digits, with "." only between groups of three, then "," and the
// decimals. An empty box is 0. Any other text ("1,234,50", "12.5", "1.2.3", "12 kg", and an
// exponent, "1e1" or "1,5E-07", as the reader of outside numbers refuses it) gives nothing: the
// form refuses it with MessaggioNumeroErrato, so that it is never read as another amount.
std::optional<double> LeggiNumeroDigitato(const QString &testo);
// A number the program (or the old engine) wrote as a text, in a column of text: the typed form
// above, or the exponent form it writes for tiny and huge numbers ("1,5E-07", "1E+20").
std::optional<double> LeggiNumeroScritto(const QString &testo);
bool NumeroDigitatoCorretto(const QString &testo);
// The refusal, naming the box: "Attenzione, «1,234,50» nel campo Prezzo non è un numero
// corretto: scrivere ad esempio 1234,50.".
QString MessaggioNumeroErrato(const QString &campo, const QString &testo);

// The largest whole number of a Long field, and of an Integer one.
inline constexpr double kMassimoLong = 2147483647.0;
inline constexpr double kMassimoInteger = 32767.0;

// What a box's number may be beside its Italian reading: the field it fills decides the range and
// whether a decimal can be stored. The reading never changes the number: it takes it or refuses it.
struct RegolaNumero {
    double minimo = -std::numeric_limits<double>::infinity();
    double massimo = std::numeric_limits<double>::infinity();
    bool minimoEscluso = false; // the number must be above minimo ("above zero")
    bool intero = false;        // the field stores a whole number: a decimal is refused

    // An amount, a price or a discount: any sign, any decimals.
    static RegolaNumero importo();
    // A rate or percentage: from 0 to 100, decimals allowed.
    static RegolaNumero aliquota();
    // A size, a margin, a position or a font size in a layout: from 0, decimals allowed.
    static RegolaNumero misura();
    // A quantity or a count: above 0; whole when the field stores a whole number, up to massimo
    // (a whole one by default up to kMassimoLong).
    static RegolaNumero quantita(bool intero, std::optional<double> massimo = std::nullopt);
    // A whole number from minimo to massimo: the number of a booking, document or reference
    // (1 to kMassimoLong), a year, a number of copies.
    static RegolaNumero numeroIntero(double minimo, double massimo);
};

// A box's reading: the number, or the refusal naming the field and saying what is accepted.
struct NumeroLetto {
    std::optional<double> valore;
    QString messaggio;
    explicit operator bool() const { return valore.has_value(); }
};

// The text read by LeggiNumeroDigitato, then held against the field's rule. An empty text is 0
// and is refused, like any other number, where 0 is outside the rule.
NumeroLetto LeggiNumeroCampo(const QString &testo, const QString &campo, const RegolaNumero &regola);

} // namespace vm::shared
