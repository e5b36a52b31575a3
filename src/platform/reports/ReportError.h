#pragma once

#include <QString>

#include <stdexcept>

namespace vm::reports {

// A failure of the report layer, numbered in the old report control's range. Callers branch on
// TemplateNotFound (a missing customised template falls back to the standard one); the other
// numbers only tell the failures apart in the error box.
class ReportError : public std::runtime_error
{
public:
    static constexpr int TemplateNotFound = 20507; // the control's "invalid file name"
    static constexpr int FormulaError = 20515;     // the control's "error in formula"
    static constexpr int TemplateError = 20525;    // the template cannot be read
    static constexpr int ParameterError = 20553;   // a parameter text that is not "Nome;valore;TRUE"
    static constexpr int PrinterNotFound = 20536;  // no installed printer has that name
    static constexpr int OutputFailed = 20540;     // the PDF file or the print job could not be made

    ReportError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
    {
    }

    int number() const { return m_number; }
    const QString &description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace vm::reports
