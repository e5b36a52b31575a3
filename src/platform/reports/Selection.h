#pragma once

#include "db/Value.h"

#include <QString>

#include <variant>
#include <vector>

namespace vm::reports {

enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

// A field as a selection names it: {Tabella.Campo}. Names are matched without regard to case.
struct FieldRef {
    QString table;
    QString field;
    bool operator==(const FieldRef &) const = default;
};

// One term of a structured filter: field, operator, value; the terms of a filter are all required.
struct FilterTerm {
    FieldRef field;
    CompareOp op = CompareOp::Equal;
    db::Value value;
};

// Which rows a report prints: a tree of comparisons joined by and / or / not, made from the old
// selection formula or from a structured filter. Values stay values: they are bound, never written
// into SQL text. A chain of terms joined by the same word is one node with a child per term, so
// that the tree is no deeper than the formula's nesting however long the chain.
class Selection
{
public:
    enum class Kind { All, Compare, And, Or, Not };
    using Operand = std::variant<FieldRef, db::Value>;

    Selection() = default; // every row

    static Selection compare(Operand left, CompareOp op, Operand right);
    static Selection both(Selection left, Selection right);
    static Selection either(Selection left, Selection right);
    static Selection negate(Selection inner);
    static Selection fromFilter(const std::vector<FilterTerm> &terms);
    // The old control's formula text; an empty or blank text selects every row. With a table,
    // bare names are fields of that table. Throws ReportError(FormulaError) on a text it cannot read.
    static Selection fromFormula(const QString &formula, const QString &defaultTable = QString());

    Kind kind() const { return m_kind; }
    bool selectsAll() const { return m_kind == Kind::All; }
    const Operand &left() const { return m_left; }
    const Operand &right() const { return m_right; }
    CompareOp op() const { return m_op; }
    const std::vector<Selection> &children() const { return m_children; }

private:
    static Selection join(Kind kind, Selection left, Selection right);

    Kind m_kind = Kind::All;
    Operand m_left;
    Operand m_right;
    CompareOp m_op = CompareOp::Equal;
    std::vector<Selection> m_children;
};

} // namespace vm::reports
