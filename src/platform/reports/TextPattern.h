#pragma once

#include "reports/Selection.h"

#include "db/Value.h"

#include <QList>
#include <QString>

#include <vector>

namespace vm::reports {

// The text of a template element with its placeholders: {Tabella.Campo} (optionally with a format,
// {Righe.Prezzo|money}), {?Parametro}, {#page}, {#pages}, {#date}, {#time}, the sum of a field over
// the rows of the band's group or of the report {#sum Tabella.Campo} (a format too) and their
// number {#count}; "{{" is a brace.
class TextPattern
{
public:
    struct Segment {
        enum class Kind { Literal, Field, Parameter, PageNumber, PageCount, PrintDate, PrintTime, Sum, Count };
        Kind kind = Kind::Literal;
        QString text;   // Literal: the text; Parameter: the name
        FieldRef field; // Field, Sum
        QString format; // Field: "", "money", "int", "date", "time"; Sum: "", "money", "int"
    };

    // Throws ReportError(TemplateError) for a placeholder it does not know.
    static TextPattern parse(const QString &text);
    // A reference alone, as conditions name it: "Tabella.Campo" or "?Parametro".
    static Segment parseReference(const QString &text);

    // A value as a template shows it: numbers with Italian separators, dates as dd/mm/yyyy.
    static QString formatValue(const db::Value &value, const QString &format);

    const std::vector<Segment> &segments() const { return m_segments; }
    // The fields the text shows or sums.
    QList<FieldRef> fields() const;
    bool isEmpty() const { return m_segments.empty(); }
    bool isLiteral() const;

private:
    static Segment placeholder(const QString &inner);
    std::vector<Segment> m_segments;
};

} // namespace vm::reports
