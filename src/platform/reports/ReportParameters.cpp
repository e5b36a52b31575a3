/*
 * Keeps a print's parameters in a list searched from the front, names compared without regard to
 * case. setField cuts the old control's text into name and value and hands both to set, so both
 * ways in treat a repeated name alike.
 */
#include "reports/ReportParameters.h"

#include "reports/ReportError.h"

namespace vm::reports {

void ReportParameters::set(const QString &name, const QString &value)
{
    for (auto &entry : m_values) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    m_values.append({name, value});
}

void ReportParameters::setField(const QString &parameterText)
{
    if (parameterText.isEmpty())
        return;
    const int first = parameterText.indexOf(u';');
    const QString name = parameterText.left(first).trimmed();
    // Without a ";" indexOf gives -1 and left(-1) the whole text, so the name looks filled; first
    // <= 0 catches that case and a leading ";" too.
    if (first <= 0 || name.isEmpty())
        throw ReportError(ReportError::ParameterError,
                          QStringLiteral("Parametro di stampa non valido: \"%1\"").arg(parameterText));
    // The value may hold ";" itself: only a closing ";TRUE" or ";FALSE" is cut away.
    QString value = parameterText.mid(first + 1);
    // "Nota;a;b;TRUE" leaves "a;b;TRUE" here and ends as "a;b"; in "Nota;TRUE" no ";" is left, so
    // TRUE itself is the value.
    const int last = value.lastIndexOf(u';');
    if (last >= 0) {
        const QString flag = value.mid(last + 1).trimmed();
        if (flag.compare(u"TRUE", Qt::CaseInsensitive) == 0 || flag.compare(u"FALSE", Qt::CaseInsensitive) == 0)
            value.truncate(last);
    }
    set(name, value);
}

std::optional<QString> ReportParameters::value(const QString &name) const
{
    for (const auto &entry : m_values) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return std::nullopt;
}

} // namespace vm::reports
