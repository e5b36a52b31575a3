/*
 * Builds the tree that says which rows a report prints, through static functions that take their
 * operands by value and move them into the result. both() and either() first deal with a side that
 * selects every row, then leave it to join() to keep a chain flat. fromFilter() folds its terms
 * through both(), while fromFormula() hands the text to FormulaParser.
 */
#include "reports/Selection.h"

#include "reports/FormulaParser.h"

namespace vm::reports {

Selection Selection::compare(Operand left, CompareOp op, Operand right)
{
    Selection s;
    s.m_kind = Kind::Compare;
    s.m_left = std::move(left);
    s.m_op = op;
    s.m_right = std::move(right);
    return s;
}

// Terms of the same kind are lifted into one node in written order: (a and b) joined by And with
// (c and d) has the children a, b, c, d.
Selection Selection::join(Kind kind, Selection left, Selection right)
{
    Selection s;
    if (left.m_kind == kind) {
        s = std::move(left); // a chain grows in place
    } else {
        s.m_kind = kind;
        s.m_children.push_back(std::move(left));
    }
    if (right.m_kind == kind) {
        for (Selection &term : right.m_children)
            s.m_children.push_back(std::move(term));
    } else {
        s.m_children.push_back(std::move(right));
    }
    return s;
}

Selection Selection::both(Selection left, Selection right)
{
    // "Every row and X" is X: a filter built term by term starts from All.
    if (left.selectsAll())
        return right;
    if (right.selectsAll())
        return left;
    return join(Kind::And, std::move(left), std::move(right));
}

Selection Selection::either(Selection left, Selection right)
{
    // An alternative that takes every row makes the other one irrelevant.
    if (left.selectsAll() || right.selectsAll())
        return Selection();
    return join(Kind::Or, std::move(left), std::move(right));
}

Selection Selection::negate(Selection inner)
{
    Selection s;
    s.m_kind = Kind::Not;
    s.m_children.push_back(std::move(inner));
    return s;
}

Selection Selection::fromFilter(const std::vector<FilterTerm> &terms)
{
    Selection result;
    for (const FilterTerm &t : terms)
        result = both(std::move(result), compare(t.field, t.op, t.value));
    return result;
}

Selection Selection::fromFormula(const QString &formula, const QString &defaultTable)
{
    return FormulaParser(formula, defaultTable).parse();
}

} // namespace vm::reports
