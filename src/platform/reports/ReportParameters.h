#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace vm::reports {

// The named parameters of a print, given as name and value or as the old control's parameter
// text "Nome;valore;TRUE". Names are matched without regard to case; a later value replaces an
// earlier one. A template shows a parameter as {?Nome}; one that was never given shows as "".
class ReportParameters
{
public:
    void set(const QString &name, const QString &value);
    // "Nome;valore;TRUE" (or ";FALSE"); an empty text is an unused slot and sets nothing.
    // Throws ReportError(ParameterError) for a text without a name.
    void setField(const QString &parameterText);

    std::optional<QString> value(const QString &name) const;
    bool isEmpty() const { return m_values.isEmpty(); }
    const QList<QPair<QString, QString>> &values() const { return m_values; }

private:
    QList<QPair<QString, QString>> m_values;
};

} // namespace vm::reports
