#include "shared/Conversioni.h"

#include "shared/ErroreEsecuzione.h"

#include "core/Clock.h"
#include "core/ItalianFormat.h"
#include "db/DateTime.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace vm::shared {

using vm::core::ItalianFormat;

namespace {

// A decimal digit string ("123.45", the point optional) times ten to `esponente`, read exactly as
// a double. Too large for a double is an overflow for the caller; too small reads as 0.
double decimalNumber(std::string cifre, long long esponente, bool negative)
{
    if (cifre.front() == '.')
        cifre.insert(cifre.begin(), '0');
    if (cifre.back() == '.')
        cifre += '0';
    const std::size_t point = std::min(cifre.find('.'), cifre.size());
    const std::size_t first = cifre.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    // The power of ten of the first significant digit: below 0 the number is less than 1.
    const long long potenza = (first < point ? (long long)(point - first) - 1 : -(long long)(first - point)) + esponente;
    std::string testo = cifre;
    if (esponente != 0)
        testo += 'e' + std::to_string(esponente);
    double valore = 0;
    const auto [end, error] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (error == std::errc::result_out_of_range && potenza < 0)
        return 0; // too small for a double, not too large
    if (error != std::errc() || end != testo.data() + testo.size() || !std::isfinite(valore))
        throw ErroreEsecuzione(ErroreEsecuzione::Overflow, QStringLiteral("Overflow"));
    return negative ? -valore : valore;
}

// The exponent of a number written "E+15", "e-17", "E3": its sign and digits from `pos` (just
// past the letter), or nothing when no digit follows. `pos` moves past what was read.
std::optional<long long> exponentAt(QStringView testo, qsizetype &pos)
{
    qsizetype i = pos;
    bool negative = false;
    if (i < testo.size() && (testo[i] == u'+' || testo[i] == u'-'))
        negative = testo[i++] == u'-';
    if (i >= testo.size() || !(testo[i] >= u'0' && testo[i] <= u'9'))
        return std::nullopt;
    long long esponente = 0;
    for (; i < testo.size() && testo[i] >= u'0' && testo[i] <= u'9'; ++i) {
        // Past a million, only the sign tells: every such number is out of a double's range.
        esponente = std::min(esponente * 10 + (testo[i].unicode() - u'0'), 1000000LL);
    }
    pos = i;
    return negative ? -esponente : esponente;
}

// The exponent form as the program writes very large and very small numbers and the regional
// reading accepts it: a plain Italian number, "E" or "e", an optional sign and the exponent's
// digits ("5,55111512312578E-17", "1E+15", "-1,5e3"). Nothing for any other text.
std::optional<double> readExponentForm(QStringView testo)
{
    testo = testo.trimmed();
    const qsizetype lettera = std::max(testo.lastIndexOf(u'e'), testo.lastIndexOf(u'E'));
    if (lettera <= 0)
        return std::nullopt;
    qsizetype pos = lettera + 1;
    const std::optional<long long> esponente = exponentAt(testo, pos);
    const QStringView mantissa = testo.left(lettera);
    if (!esponente || pos != testo.size() || mantissa.trimmed().size() != mantissa.size()
        || !ItalianFormat::parseNumber(mantissa))
        return std::nullopt;
    std::string cifre;
    bool negative = false;
    for (const QChar c : mantissa) {
        if (c >= u'0' && c <= u'9')
            cifre += char(c.unicode());
        else if (c == u',')
            cifre += '.';
        else if (c == u'-')
            negative = true;
    }
    return decimalNumber(cifre, *esponente, negative);
}

// The character reading: digits, the first comma as the decimal point, a sign that every "-"
// flips; everything else is skipped. An exponent written right after a digit ("1E+15 €") ends the
// number and scales it: its digits are never taken as the number's own.
double readCharacters(const QString &testo)
{
    std::string cifre;
    bool comma = false;
    bool negative = false;
    long long esponente = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c >= u'0' && c <= u'9') {
            cifre += char(c.unicode());
        } else if (c == u',') {
            if (!comma)
                cifre += '.';
            comma = true;
        } else if (c == u'-') {
            negative = !negative;
        } else if ((c == u'e' || c == u'E') && i > 0 && testo[i - 1] >= u'0' && testo[i - 1] <= u'9') {
            qsizetype pos = i + 1;
            if (const std::optional<long long> letto = exponentAt(testo, pos)) {
                esponente = *letto;
                break;
            }
        }
    }
    if (cifre.empty() || cifre == ".")
        return 0;
    return decimalNumber(cifre, esponente, negative);
}

// A whole number laid out by a numeric pattern of "#" and literals, as "##/##/##": digits fill
// the placeholders from the right, literals always show, leading zeros are dropped.
QString layOut(double numero, QStringView schema)
{
    const long long intero = std::llround(numero);
    QString cifre = intero == 0 ? QString() : QString::number(std::llabs(intero));
    QString risultato;
    qsizetype prossima = cifre.size() - 1;
    for (qsizetype i = schema.size() - 1; i >= 0; --i) {
        if (schema[i] == u'#') {
            if (prossima >= 0)
                risultato.prepend(cifre[prossima--]);
        } else {
            risultato.prepend(schema[i]);
        }
    }
    if (prossima >= 0) // more digits than placeholders: they go before the first one
        risultato.prepend(cifre.left(prossima + 1));
    if (intero < 0)
        risultato.prepend(u'-');
    return risultato;
}

// Steps 1 and 2 of the date normalisation: the text as the digits and the recognition leave it,
// and whether it is now a date.
bool normalise(QString &testo)
{
    if (!LeggiData(testo)) {
        const QStringView schema = testo.size() == 6   ? QStringView(u"##/##/##")
                                   : testo.size() == 8 ? QStringView(u"##/##/####")
                                                       : QStringView();
        if (!schema.isEmpty()) {
            if (const auto numero = ItalianFormat::parseNumber(testo))
                testo = layOut(*numero, schema);
        }
    }
    if (const auto data = LeggiData(testo)) {
        testo = data->toDateText();
        return true;
    }
    return false;
}

QString decimalsOf(double valore, int decimali, int nessuno)
{
    return decimali >= 0 && decimali <= nessuno ? ItalianFormat::formatNumber(valore, decimali) : QString();
}

} // namespace

std::optional<vm::DateTime> LeggiData(const QString &testo)
{
    static const QRegularExpression timeAlone(QStringLiteral("^\\s*\\d+:"));
    if (timeAlone.match(testo).hasMatch())
        return std::nullopt;
    const auto data = vm::DateTime::parse(testo);
    // Years before 100 are no date of the calendar the program keeps ("1/1/0024").
    if (!data || data->year() < 100)
        return std::nullopt;
    return data;
}

std::optional<double> LeggiNumero(const QString &testo)
{
    if (const auto numero = ItalianFormat::parseNumber(testo))
        return *numero;
    return readExponentForm(testo);
}

double ConvertiInNumero(const QString &testo)
{
    if (testo.isEmpty())
        return 0;
    if (const auto numero = LeggiNumero(testo))
        return *numero;
    return readCharacters(testo);
}

double ConvertiInNumero(const char *testo) { return ConvertiInNumero(QString::fromUtf8(testo)); }

double ConvertiInNumero(const vm::db::Value &valore)
{
    using Kind = vm::db::Value::Kind;
    switch (valore.kind()) {
    case Kind::Null: return 0;
    case Kind::Text:
    case Kind::Binary: return ConvertiInNumero(valore.toString());
    default: return valore.toDouble();
    }
}

QString FormattaValuta(double importo) { return ItalianFormat::formatNumber(importo, 2); }

QString FormattaDecimali(double valore, int decimali) { return decimalsOf(valore, decimali, 8); }

QString FormattaNumeroDecimali(const QString &testo, int decimali)
{
    const double valore = readCharacters(testo);
    const double scala = std::pow(10.0, decimali);
    const double arrotondato = std::floor(valore * scala + 0.51) / scala;
    const int mostrati = decimali >= 0 && decimali <= 9 ? decimali : 10;
    return ItalianFormat::formatNumber(arrotondato, mostrati);
}

QString FormattaNumeroDecimali(const char *testo, int decimali)
{
    return FormattaNumeroDecimali(QString::fromUtf8(testo), decimali);
}

QString FormattaNumeroDecimali(const vm::db::Value &valore, int decimali)
{
    if (valore.isNull())
        throw ErroreEsecuzione(ErroreEsecuzione::UsoNonValidoDiNull, QStringLiteral("Utilizzo non valido di Null"));
    return FormattaNumeroDecimali(valore.toString(), decimali);
}

QString RaddoppiaApici(const QString &testo)
{
    QString doppio = testo;
    return doppio.replace(u'\'', QStringLiteral("''"));
}

QString TogliApici(const QString &testo)
{
    QString senza = testo;
    return senza.remove(u'\'');
}

QString NormalizzaData(QString &testo, Avvisi &avvisi)
{
    QString risultato = testo;
    if (!normalise(risultato) && !risultato.isEmpty())
        avvisi.messaggio(QStringLiteral("La data non è corretta"), Avvisi::Icona::Errore, QStringLiteral("DATA"));
    testo = risultato;
    return risultato;
}

QString NormalizzaDataNascita(QString &testo, Avvisi &avvisi)
{
    NormalizzaData(testo, avvisi);
    if (DataFutura(testo))
        avvisi.messaggio(QStringLiteral("La data non è corretta"), Avvisi::Icona::Errore, QStringLiteral("DATA"));
    return testo;
}

bool DataNascitaAmmessa(const QString &testo)
{
    const QString giorno = testo.trimmed();
    return giorno.isEmpty() || (LeggiData(giorno) && !DataFutura(giorno));
}

bool DataFutura(const QString &testo)
{
    const auto giorno = LeggiData(testo);
    return giorno && giorno->dayNumber() > vm::core::Clock::today().dayNumber();
}

QString NormalizzaDataSilenziosa(QString &testo)
{
    QString risultato = testo;
    if (!normalise(risultato))
        risultato.clear();
    testo = risultato;
    return risultato;
}

std::optional<vm::DateTime> LeggiOra(const QString &testo)
{
    static const QRegularExpression ora(QStringLiteral("^(\\d{1,2})[.:](\\d{1,2})(?:[.:](\\d{1,2}))?$"));
    const auto match = ora.match(testo);
    if (!match.hasMatch())
        return std::nullopt;
    const int ore = match.captured(1).toInt(), minuti = match.captured(2).toInt();
    const int secondi = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    if (ore >= 24 || minuti >= 60 || secondi >= 60)
        return std::nullopt;
    return vm::DateTime::fromTime(ore, minuti, secondi);
}

QString NormalizzaOra(QString &testo)
{
    if (testo.size() >= 6)
        return QString();
    if (testo.size() == 1 || testo.size() == 2) {
        testo += QStringLiteral(".00");
    } else {
        static const QRegularExpression dPuntoDd(QStringLiteral("^\\d\\.\\d\\d$"));
        static const QRegularExpression dPuntoD(QStringLiteral("^\\d\\.\\d$"));
        if (dPuntoDd.match(testo).hasMatch())
            testo.prepend(u'0');
        if (dPuntoD.match(testo).hasMatch())
            testo = u'0' + testo + u'0';
        if (testo.size() == 4)
            testo = testo.left(2) + u'.' + testo.right(2);
    }
    return LeggiOra(testo) ? testo : QString();
}

int NumeroMese(const QString &nome)
{
    const QString minuscolo = nome.toLower();
    for (int mese = 1; mese <= 12; ++mese) {
        if (minuscolo == NomeMese(mese))
            return mese;
    }
    return 0;
}

QString NomeMese(int mese) { return ItalianFormat::monthName(mese).toLower(); }

bool TestoVero(const QString &testo)
{
    const QString maiuscolo = testo.toUpper();
    return maiuscolo == u"TRUE" || maiuscolo == u"VERO" || maiuscolo == u"SI" || maiuscolo == u"-1";
}

} // namespace vm::shared
