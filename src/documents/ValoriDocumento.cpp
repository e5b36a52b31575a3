#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"

#include "db/TextRules.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace vm::documents {

namespace {

// A text of the plain form the cells mostly hold (digits, a leading "-", one "," with digits
// after it), read as the shared reading reads it: the same digits, "," as the decimal point.
// Nothing for any other text, which the shared reading reads.
std::optional<double> numeroSemplice(const QString &testo)
{
    constexpr qsizetype massimo = 24; // never too long for a number
    const qsizetype n = testo.size();
    if (n == 0 || n > massimo)
        return std::nullopt;
    char cifre[massimo];
    qsizetype k = 0;
    qsizetype i = 0;
    const QChar *c = testo.constData();
    if (c[0] == u'-') {
        cifre[k++] = '-';
        ++i;
    }
    bool virgola = false;
    int prima = 0;
    int dopo = 0;
    for (; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u >= u'0' && u <= u'9') {
            cifre[k++] = char(u);
            ++(virgola ? dopo : prima);
        } else if (u == u',' && !virgola && prima > 0) {
            cifre[k++] = '.';
            virgola = true;
        } else {
            return std::nullopt;
        }
    }
    if (prima == 0 || (virgola && dopo == 0))
        return std::nullopt;
    // Up to fifteen digits with up to fifteen after the comma: the digits as a whole number and a
    // power of ten are both exact doubles, so their quotient is the double nearest to the text,
    // which is what the full reading gives.
    if (prima + dopo <= 15 && dopo <= 15) {
        static constexpr double potenze[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::int64_t intero = 0;
        for (qsizetype j = cifre[0] == '-' ? 1 : 0; j < k; ++j)
            if (cifre[j] != '.')
                intero = intero * 10 + (cifre[j] - '0');
        const double valore = double(intero) / potenze[dopo];
        return cifre[0] == '-' ? -valore : valore;
    }
    double valore = 0;
    const auto [fine, errore] = std::from_chars(cifre, cifre + k, valore);
    if (errore != std::errc() || fine != cifre + k)
        return std::nullopt;
    return valore;
}

} // namespace

double Numero(const QString &testo)
{
    if (const std::optional<double> semplice = numeroSemplice(testo))
        return *semplice;
    try {
        return shared::ConvertiInNumero(testo);
    } catch (const shared::ErroreEsecuzione &) {
        return 0;
    }
}

QString TestoNumero(double valore)
{
    return vm::db::TextRules::textOfNumber(valore);
}

namespace {

// A whole number its rule keeps within a Long, read by the shared reading of typed numbers.
std::optional<std::int32_t> interoDelDocumento(const QString &testo, const shared::RegolaNumero &regola)
{
    const shared::NumeroLetto letto = shared::LeggiNumeroCampo(testo, QString(), regola);
    if (!letto)
        return std::nullopt;
    return std::int32_t(*letto.valore);
}

} // namespace

shared::RegolaNumero RegolaNumeroDocumento()
{
    return shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong);
}

std::optional<std::int32_t> NumeroDocumento(const QString &testo)
{
    return interoDelDocumento(testo, RegolaNumeroDocumento());
}

shared::RegolaNumero RegolaCodiceCliente()
{
    return shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong);
}

std::optional<std::int32_t> CodiceClienteDocumento(const QString &testo)
{
    return interoDelDocumento(testo, RegolaCodiceCliente());
}

shared::RegolaNumero RegolaCopie()
{
    return shared::RegolaNumero::quantita(true);
}

std::optional<std::int32_t> NumeroCopie(const QString &testo)
{
    return interoDelDocumento(testo, RegolaCopie());
}

std::optional<vm::DateTime> DataDocumento(const QString &testo)
{
    const std::optional<vm::DateTime> data = vm::DateTime::parse(testo.trimmed());
    if (!data || data->isTimeOnly())
        return std::nullopt;
    return data->dateOnly();
}

QString CodiceAziendaDelTipo(const QString &tipo)
{
    const qsizetype barra = tipo.lastIndexOf(u'\\');
    return barra < 0 ? QString() : tipo.mid(barra + 1);
}

QString TipoSenzaAzienda(const QString &tipo)
{
    const qsizetype barra = tipo.lastIndexOf(u'\\');
    return barra < 0 ? QString() : tipo.left(barra);
}

std::int32_t NumeroIniziale(const QString &testo)
{
    const double numero = std::nearbyint(vm::db::TextRules::val(testo));
    if (!std::isfinite(numero) || std::fabs(numero) > std::numeric_limits<std::int32_t>::max())
        return 0;
    return std::int32_t(numero);
}

} // namespace vm::documents
