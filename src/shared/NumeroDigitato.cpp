#include "shared/NumeroDigitato.h"

#include <QRegularExpression>

#include <charconv>
#include <string>

namespace vm::shared {

std::optional<double> LeggiNumeroDigitato(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression forma(
        QStringLiteral(R"(^-?(\d+|\d{1,3}(\.\d{3})+)?(,\d*)?([eE][-+]?\d+)?$)"));
    const QRegularExpressionMatch m = forma.match(t);
    // Some digit before the exponent: "," or "-" alone is no number.
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(3).size() < 2))
        return std::nullopt;
    QString semplice = t;
    semplice.remove(u'.').replace(u',', u'.');
    if (semplice.startsWith(u'.') || semplice.startsWith(QLatin1String("-.")))
        semplice.insert(semplice.indexOf(u'.'), u'0');
    const std::string cifre = semplice.toStdString();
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
