/*
 * Turns the texts of INI files, typed boxes and records into numbers, and numbers back into box
 * texts with a decimal comma. The functions keep no state and can be called in any order. Both
 * overloads of TestoInNumero end in the same character loop, and MillimetriUnDecimale writes its
 * result through TestoDiNumero, so box texts share one format.
 */
#include "companion/Letture.h"

#include "companion/Misure.h"

#include "shared/ErroreEsecuzione.h"

#include "core/IniFile.h"
#include "db/TextRules.h"

#include <algorithm>
#include <cmath>

namespace vm::companion {

QString LeggiIni(const QString &file, const QString &sezione, const QString &chiave)
{
    return core::IniFile::readString(file, sezione, chiave).left(LunghezzaMassimaIni);
}

double TestoInNumero(const QString &testo)
{
    QString tenuto;
    bool negativo = false;
    bool virgola = false;
    for (const QChar c : testo) {
        if (c == u'-') {
            negativo = !negativo;
        } else if (c == u',') {
            if (!virgola)
                tenuto += u'.';
            virgola = true;
        } else if (c >= u'0' && c <= u'9') {
            tenuto += c;
        }
    }
    if (tenuto.isEmpty() || tenuto == u".")
        return 0;
    // The sign is applied last because a "-" may stand anywhere in the text, and two of them
    // cancel out.
    const double valore = tenuto.toDouble();
    return negativo ? -valore : valore;
}

double TestoInNumero(const vm::db::Value &valore)
{
    if (valore.isNull())
        throw shared::ErroreEsecuzione(shared::ErroreEsecuzione::UsoNonValidoDiNull, QStringLiteral("Utilizzo non valido di Null"));
    return TestoInNumero(valore.toString());
}

QString SostituisciTesto(const QString &testo, const QString &cercato, const QString &sostituto)
{
    if (cercato.size() > testo.size())
        return testo;
    const qsizetype at = testo.indexOf(cercato, 0, Qt::CaseInsensitive);
    if (at < 0 || cercato.isEmpty())
        return testo;
    return testo.left(at) + sostituto + testo.mid(at + cercato.size());
}

QString SoloIlNome(const QString &percorso, bool dataBaseLocale)
{
    if (!dataBaseLocale)
        return percorso;
    if (percorso.trimmed().isEmpty())
        return QString();
    // Layouts drawn on Windows hold backslashes; ours hold the platform's separator.
    const qsizetype separatore = std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\'));
    // With no separator lastIndexOf gives -1, so mid(0) returns the whole text, which is already a
    // bare file name.
    return percorso.mid(separatore + 1);
}

QString TestoDiNumero(double valore)
{
    QString testo = vm::db::TextRules::textOfNumber(valore);
    // Infinities and NaN leave here too, as the logarithm below has no usable exponent for them.
    if (!testo.contains(u'E') || !std::isfinite(valore))
        return testo;
    // The archive's text of a tiny or huge number has an exponent ("1E-05"): a box shows the
    // Italian number instead, to its fifteen significant digits ("0,00001").
    const int esponente = int(std::floor(std::log10(std::abs(valore))));
    // For 0.000015 the exponent is -5, so 19 decimals are written and the trailing zeros then cut,
    // leaving "0,000015". The clamp stops at 20 decimals, so a still smaller number loses digits
    // or becomes 0.
    testo = QString::number(valore, 'f', std::clamp(14 - esponente, 0, 20));
    if (testo.contains(u'.')) {
        while (testo.endsWith(u'0'))
            testo.chop(1);
        if (testo.endsWith(u'.'))
            testo.chop(1);
    }
    testo.replace(u'.', u',');
    // A tiny negative number whose decimals were all cut would otherwise show as "-0".
    return testo == u"-0" ? QStringLiteral("0") : testo;
}

QString MillimetriUnDecimale(double twips)
{
    // 990 twips are 17.46 mm, so 174.6 tenths, rounded to 175 and shown as "17,5".
    const double decimi = std::nearbyint(twips / TwipsPerMillimetro * 10);
    return TestoDiNumero(decimi / 10);
}

int NumeroIniziale(const QString &testo)
{
    const double valore = std::nearbyint(vm::db::TextRules::val(testo));
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 0 and
    // never reaches the cast to int.
    if (!(std::abs(valore) < 2147483647.0))
        return 0;
    return int(valore);
}

} // namespace vm::companion
