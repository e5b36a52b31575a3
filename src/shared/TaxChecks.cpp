#include "shared/TaxChecks.h"

#include "shared/Avvisi.h"
#include "shared/Conversioni.h"

#include "core/Clock.h"

namespace vm::shared {

namespace {

using vm::DateTime;

// The values of the odd positions of the tax code, digits and letters A to Z.
constexpr int kOddDigit[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
constexpr int kOddLetter[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

int oddValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return kOddDigit[c - U'0'];
    if (c >= U'A' && c <= U'Z')
        return kOddLetter[c - U'A'];
    return 0;
}

int evenValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    return int(c) - int(U'A');
}

// Blanks, not any white space: a tab or a line break is part of the text.
QStringView withoutBlanks(const QString &text)
{
    QStringView v(text);
    while (!v.isEmpty() && v.front() == u' ')
        v = v.mid(1);
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    return v;
}

std::optional<DateTime> readDate(const QString &text)
{
    const auto d = LeggiData(text.trimmed());
    if (!d)
        return std::nullopt;
    return d->dateOnly();
}

// The same day and month `years` later; 29 February in a common year gives 1 March.
DateTime anniversary(const DateTime &date, int years)
{
    const int year = date.year() + years;
    if (DateTime::isValidDate(year, date.month(), date.day()))
        return DateTime::fromDate(year, date.month(), date.day());
    return DateTime::fromDate(year, 3, 1);
}

// The first birthday of the holder falling on or after `day`.
DateTime birthdayFrom(const DateTime &birth, const DateTime &day)
{
    DateTime b = anniversary(birth, day.year() - birth.year());
    if (b < day)
        b = anniversary(birth, day.year() + 1 - birth.year());
    return b;
}

const DateTime kCartaDieciAnni = DateTime::fromDate(2008, 6, 26);
const DateTime kScadenzaAlCompleanno = DateTime::fromDate(2012, 2, 10);

int cartaIdentitaAnni(const DateTime &rilascio, const std::optional<DateTime> &nascita)
{
    if (rilascio < kCartaDieciAnni)
        return 5;
    if (!nascita)
        return 10;
    const int eta = TaxChecks::CalcolaEta(*nascita, rilascio);
    return eta < 3 ? 3 : eta < 18 ? 5 : 10;
}

// The short name whose rule a document type follows: the short names as written, and the names
// of the police document table in any letter case.
QString regolaDocumento(const QString &tipo)
{
    static const struct {
        const char *polizia;
        const char *breve;
    } kNomiPolizia[] = {
        {"CARTA DI IDENTITA'", "C.I."},
        {"PATENTE DI GUIDA", "Patente"},
        {"PASSAPORTO ORDINARIO", "Passaporto"},
    };
    for (const auto &n : kNomiPolizia)
        if (tipo.compare(QLatin1String(n.polizia), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(n.breve);
    return tipo;
}

} // namespace

bool TaxChecks::ControllaPartitaIva(const QString &partitaIva)
{
    const QStringView p = withoutBlanks(partitaIva);
    if (p.isEmpty())
        return true;
    if (p.size() != 11)
        return false;
    for (QChar c : p) {
        if (c < u'0' || c > u'9')
            return false;
    }
    int total = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = p[i].unicode() - u'0';
        if (i % 2 == 0) {
            total += digit;
        } else {
            const int twice = 2 * digit;
            total += twice > 9 ? twice - 9 : twice;
        }
    }
    return p[10].unicode() - u'0' == (10 - total % 10) % 10;
}

QString TaxChecks::ControllaCodiceFiscale(const QString &codiceFiscale)
{
    if (codiceFiscale.isEmpty())
        return QString();
    // Characters, not UTF-16 units; each one upper-cased on its own, so that none turns into two
    // ("ß" stays one character).
    QList<uint> cf = codiceFiscale.toUcs4();
    if (cf.size() != 16)
        return QString::fromUtf8(MessaggioLunghezzaCodiceFiscale);
    for (uint &c : cf)
        c = QChar::toUpper(c);
    int total = 0;
    for (int i = 0; i < 15; ++i)
        total += i % 2 == 0 ? oddValue(cf[i]) : evenValue(cf[i]);
    // The remainder keeps the sign of the total, as the check was first written.
    const char32_t expected = char32_t(int(U'A') + total % 26);
    return char32_t(cf[15]) == expected ? QString() : QString::fromUtf8(MessaggioCodiceFiscaleErrato);
}

std::int32_t TaxChecks::CalcolaEta(const DateTime &da, const DateTime &a)
{
    std::int32_t years = a.year() - da.year() - 1;
    if (a.month() > da.month() || (a.month() == da.month() && a.day() >= da.day()))
        ++years;
    return years;
}

std::optional<DateTime> TaxChecks::scadenzaDocumento(const QString &tipo, const QString &dataRilascio,
                                                     const QString &dataNascita)
{
    const auto rilascio = readDate(dataRilascio);
    if (!rilascio)
        return std::nullopt;
    const auto nascita = readDate(dataNascita);
    const QString regola = regolaDocumento(tipo);
    if (regola == QLatin1String("C.I.")) {
        const DateTime scadenza = anniversary(*rilascio, cartaIdentitaAnni(*rilascio, nascita));
        if (nascita && *rilascio >= kScadenzaAlCompleanno)
            return birthdayFrom(*nascita, scadenza);
        return scadenza;
    }
    if (regola == QLatin1String("Patente")) {
        if (!nascita)
            return std::nullopt;
        const int eta = CalcolaEta(*nascita, *rilascio);
        return anniversary(*rilascio, eta <= 50 ? 10 : eta <= 70 ? 5 : 3);
    }
    if (regola == QLatin1String("Passaporto"))
        return anniversary(*rilascio, 10);
    return std::nullopt;
}

bool TaxChecks::DocumentoValido(const QString &tipo, const QString &dataRilascio, const QString &dataNascita,
                                Avvisi &avvisi)
{
    const auto scadenza = scadenzaDocumento(tipo, dataRilascio, dataNascita);
    if (!scadenza || *scadenza >= vm::core::Clock::today())
        return true;
    avvisi.messaggio(QString::fromUtf8(MessaggioDocumentoScaduto), Avvisi::Icona::Errore);
    return false;
}

} // namespace vm::shared
