#include "shared/NumeroDigitato.h"

#include <charconv>
#include <string>

namespace vm::shared {

std::optional<double> LeggiNumeroDigitato(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0.0;
    // Read a character at a time into the plain form ("-1234.5e-7") that the conversion takes.
    const qsizetype n = t.size();
    qsizetype i = 0;
    std::string cifre;
    cifre.reserve(std::size_t(n) + 1);
    const auto cifra = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    const auto copiaCifre = [&] {
        const qsizetype inizio = i;
        while (cifra(i))
            cifre += char(t[i++].unicode());
        return i - inizio;
    };
    if (t[i] == u'-') {
        cifre += '-';
        ++i;
    }
    const qsizetype primeCifre = copiaCifre();
    if (i < n && t[i] == u'.') {
        // The thousands: one to three digits, then groups of exactly three after each ".".
        if (primeCifre < 1 || primeCifre > 3)
            return std::nullopt;
        while (i < n && t[i] == u'.') {
            ++i;
            if (copiaCifre() != 3)
                return std::nullopt;
        }
    }
    qsizetype decimali = 0;
    if (i < n && t[i] == u',') {
        ++i;
        if (primeCifre == 0)
            cifre += '0';
        cifre += '.';
        decimali = copiaCifre();
    }
    // Some digit before the exponent: "," or "-" alone is no number.
    if (primeCifre == 0 && decimali == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        cifre += 'e';
        ++i;
        if (i < n && (t[i] == u'-' || t[i] == u'+'))
            cifre += char(t[i++].unicode());
        if (copiaCifre() == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    double valore = 0;
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    if (errore != std::errc() || fine != cifre.data() + cifre.size())
        return std::nullopt;
    return valore;
}

bool NumeroDigitatoCorretto(const QString &testo)
{
    return LeggiNumeroDigitato(testo).has_value();
}

QString MessaggioNumeroErrato(const QString &campo, const QString &testo)
{
    return QStringLiteral("Attenzione, «") + testo.trimmed() + QStringLiteral("» nel campo ") + campo
           + QStringLiteral(" non è un numero corretto: scrivere ad esempio 1234,50 oppure 1.234,50.");
}

} // namespace vm::shared
