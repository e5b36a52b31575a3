#pragma once

#include "reports/Selection.h"

#include "db/Value.h"

#include <QList>
#include <QString>

#include <vector>

namespace vm::reports {

// The text of a template element with its placeholders: {Tabella.Campo} (optionally with a format,
// {Righe.Prezzo|money}), {?Parametro}, {#page}, {#pages}, {#date}, {#time}; "{{" is a brace.
class TextPattern
{
public:
    struct Segment {
        enum class Kind { Literal, Field, Parameter, PageNumber, PageCount, PrintDate, PrintTime };
        Kind kind = Kind::Literal;
        QString text;   // Literal: the text; Parameter: the name
        FieldRef field; // Field
        QString format; // Field: "", "money", "int", "date", "time"
    };

    // Throws ReportError(TemplateError) for a placeholder it does not know.
    static TextPattern parse(const QString &text);
    // A reference alone, as conditions name it: "Tabella.Campo" or "?Parametro".
    static Segment parseReference(const QString &text);

    // A value as a template shows it: numbers with Italian separators, dates as dd/mm/yyyy.
    static QString formatValue(const db::Value &value, const QString &format);

    const std::vector<Segment> &segments() const { return m_segments; }
    QList<FieldRef> fields() const;
    bool isEmpty() const { return m_segments.empty(); }
    bool isLiteral() const;

private:
    static Segment placeholder(const QString &inner);
    std::vector<Segment> m_segments;
};

} // namespace vm::reports
