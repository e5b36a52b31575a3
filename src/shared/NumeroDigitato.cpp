#include "shared/NumeroDigitato.h"

#include "core/ItalianFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vm::shared {

namespace {

std::optional<double> numeroItaliano(const QString &testo, bool conEsponente)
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
    // Some digit before any exponent: "," or "-" alone is no number.
    if (primeCifre == 0 && decimali == 0)
        return std::nullopt;
    if (conEsponente && i < n && (t[i] == u'e' || t[i] == u'E')) {
        cifre += 'e';
        ++i;
        if (i < n && (t[i] == u'-' || t[i] == u'+'))
            cifre += char(t[i++].unicode());
        if (copiaCifre() == 0)
            return std::nullopt;
    }
    // Nothing may follow: typed, an exponent ("1e1") is no plain number, as in the files read
    // from outside.
    if (i != n)
        return std::nullopt;
    double valore = 0;
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
    if (errore != std::errc() || fine != cifre.data() + cifre.size())
        return std::nullopt;
    return valore;
}

} // namespace

std::optional<double> LeggiNumeroDigitato(const QString &testo)
{
    return numeroItaliano(testo, false);
}

std::optional<double> LeggiNumeroScritto(const QString &testo)
{
    return numeroItaliano(testo, true);
}

bool NumeroDigitatoCorretto(const QString &testo)
{
    return LeggiNumeroDigitato(testo).has_value();
}

namespace {

QString nonCorretto(const QString &campo, const QString &testo)
{
    return QStringLiteral("Attenzione, «") + testo.trimmed() + QStringLiteral("» nel campo ") + campo
           + QStringLiteral(" non è un numero corretto: scrivere ");
}

// The example a refusal gives. Written without the thousands' ".": where a typed "." becomes ","
// the box cannot take "1.234,50" by keys, and every amount box takes "1234,50".
constexpr const char *kEsempioImporto = "ad esempio 1234,50";
constexpr double kValoreEsempio = 1234.5;

} // namespace

QString MessaggioNumeroErrato(const QString &campo, const QString &testo)
{
    return nonCorretto(campo, testo) + QString::fromUtf8(kEsempioImporto) + u'.';
}

RegolaNumero RegolaNumero::importo()
{
    return {};
}

RegolaNumero RegolaNumero::aliquota()
{
    RegolaNumero r;
    r.minimo = 0;
    r.massimo = 100;
    return r;
}

RegolaNumero RegolaNumero::misura()
{
    RegolaNumero r;
    r.minimo = 0;
    return r;
}

RegolaNumero RegolaNumero::quantita(bool intero, std::optional<double> massimo)
{
    RegolaNumero r;
    r.minimo = 0;
    r.minimoEscluso = true;
    r.intero = intero;
    if (massimo)
        r.massimo = *massimo;
    else if (intero)
        r.massimo = kMassimoLong;
    return r;
}

RegolaNumero RegolaNumero::numeroIntero(double minimo, double massimo)
{
    RegolaNumero r;
    r.minimo = minimo;
    r.massimo = massimo;
    r.intero = true;
    return r;
}

namespace {

bool prende(const RegolaNumero &r, double v)
{
    const bool sotto = r.minimoEscluso ? !(v > r.minimo) : v < r.minimo;
    return !sotto && v <= r.massimo && !(r.intero && v != std::floor(v));
}

QString limiteNumero(double v)
{
    return vm::core::ItalianFormat::formatNumber(v, v == std::floor(v) ? 0 : 2);
}

// What the field takes, as the refusal says it: "un numero intero da 1 a 2.147.483.647".
QString numeroAmmesso(const RegolaNumero &r)
{
    QString testo = r.intero ? QStringLiteral("un numero intero") : QStringLiteral("un numero");
    const bool conMinimo = std::isfinite(r.minimo);
    const bool conMassimo = std::isfinite(r.massimo);
    if (conMinimo && r.minimoEscluso) {
        testo += QStringLiteral(" maggiore di ") + (r.minimo == 0 ? QStringLiteral("zero") : limiteNumero(r.minimo));
        if (conMassimo)
            testo += QStringLiteral(" e non oltre ") + limiteNumero(r.massimo);
    } else if (conMinimo && conMassimo) {
        testo += QStringLiteral(" da ") + limiteNumero(r.minimo) + QStringLiteral(" a ") + limiteNumero(r.massimo);
    } else if (conMinimo) {
        testo += QStringLiteral(" da ") + limiteNumero(r.minimo) + QStringLiteral(" in su");
    } else if (conMassimo) {
        testo += QStringLiteral(" fino a ") + limiteNumero(r.massimo);
    }
    return testo;
}

} // namespace

NumeroLetto LeggiNumeroCampo(const QString &testo, const QString &campo, const RegolaNumero &regola)
{
    const std::optional<double> letto = LeggiNumeroDigitato(testo);
    if (!letto) {
        // The example is one the field takes; where "1234,50" is none (a whole number, a rate up
        // to 100) the field's range is told instead.
        if (prende(regola, kValoreEsempio))
            return {std::nullopt, MessaggioNumeroErrato(campo, testo)};
        return {std::nullopt, nonCorretto(campo, testo) + numeroAmmesso(regola) + u'.'};
    }
    const double v = *letto;
    if (prende(regola, v))
        return {v, QString()};
    const QString t = testo.trimmed();
    const QString inizio = t.isEmpty() ? QStringLiteral("Attenzione, il campo ") + campo + QStringLiteral(" è vuoto")
                                       : QStringLiteral("Attenzione, «") + t + QStringLiteral("» nel campo ") + campo
                                             + QStringLiteral(" non è ammesso");
    return {std::nullopt, inizio + QStringLiteral(": scrivere ") + numeroAmmesso(regola) + u'.'};
}

} // namespace vm::shared
