/*
 * Turns a Selection tree into SQL text with ? marks and the list of values that belong to them.
 * bind() starts build(), which walks the tree: comparison() writes the leaves and chain() the and
 * / or nodes. Both the text and m_params grow in the same left-to-right walk, and this is what
 * keeps the n-th value with the n-th mark. Names and types are checked on the way, so an
 * unsuitable selection throws before any SQL is returned.
 */
#include "reports/SqlCondition.h"

#include "reports/ReportError.h"

namespace vm::reports {

namespace {

QString opText(CompareOp op)
{
    switch (op) {
    case CompareOp::Equal: return QStringLiteral("=");
    case CompareOp::NotEqual: return QStringLiteral("<>");
    case CompareOp::Less: return QStringLiteral("<");
    case CompareOp::Greater: return QStringLiteral(">");
    case CompareOp::LessEqual: return QStringLiteral("<=");
    case CompareOp::GreaterEqual: return QStringLiteral(">=");
    }
    return QStringLiteral("=");
}

// The same comparison read from the other side: 5 < {f} is {f} > 5.
CompareOp mirrored(CompareOp op)
{
    switch (op) {
    case CompareOp::Less: return CompareOp::Greater;
    case CompareOp::Greater: return CompareOp::Less;
    case CompareOp::LessEqual: return CompareOp::GreaterEqual;
    case CompareOp::GreaterEqual: return CompareOp::LessEqual;
    // Equal and NotEqual read the same from both sides.
    default: return op;
    }
}

// Field types that may be compared with one another share a family: a Long with a Double, a Text
// with a Memo.
enum class Family { Text, Number, Boolean, Date, Binary };

Family familyOf(db::FieldType t)
{
    switch (t) {
    case db::FieldType::Text:
    case db::FieldType::Memo: return Family::Text;
    case db::FieldType::Long:
    case db::FieldType::Integer:
    case db::FieldType::Double: return Family::Number;
    case db::FieldType::Boolean: return Family::Boolean;
    case db::FieldType::Date: return Family::Date;
    case db::FieldType::LongBinary: return Family::Binary;
    }
    return Family::Binary;
}

// A Boolean field also takes an integer. NULL suits no family here, so comparison() deals with it
// before asking.
bool suits(Family field, const db::Value &v)
{
    using K = db::Value::Kind;
    switch (field) {
    case Family::Text: return v.kind() == K::Text;
    case Family::Number: return v.kind() == K::Integer || v.kind() == K::Double;
    case Family::Boolean: return v.kind() == K::Boolean || v.kind() == K::Integer;
    case Family::Date: return v.kind() == K::Date;
    case Family::Binary: return false;
    }
    return false;
}

[[noreturn]] void fail(const QString &what)
{
    throw ReportError(ReportError::FormulaError, QStringLiteral("Errore nella formula di selezione: %1").arg(what));
}

QString display(const FieldRef &f)
{
    return QStringLiteral("{%1.%2}").arg(f.table, f.field);
}

} // namespace

SqlCondition SqlCondition::bind(const Selection &selection, const Catalogue &catalogue)
{
    SqlCondition c;
    // A selection of every row leaves the text empty, which is what isEmpty() reports.
    if (!selection.selectsAll())
        c.m_sql = c.build(selection, catalogue);
    return c;
}

QString SqlCondition::qualifiedName(const FieldRef &field, const Catalogue &catalogue)
{
    const QString table = catalogue.tableName(field.table);
    if (table.isEmpty())
        fail(QStringLiteral("la tabella del campo %1 non è tra quelle del report").arg(display(field)));
    const db::FieldInfo *info = catalogue.field(table, field.field);
    if (!info)
        fail(QStringLiteral("campo sconosciuto %1").arg(display(field)));
    // The name is quoted as the catalogue spells it, not as the formula wrote it.
    return Catalogue::quote(table) + u'.' + Catalogue::quote(info->name);
}

QString SqlCondition::build(const Selection &s, const Catalogue &catalogue)
{
    switch (s.kind()) {
    case Selection::Kind::All:
        // Reached under a Not, since bind() stops at a top-level All and the and / or chains drop
        // theirs: negating "every row" gives NOT (1 = 1), which selects none.
        return QStringLiteral("1 = 1");
    case Selection::Kind::Compare:
        return comparison(s, catalogue);
    case Selection::Kind::Not:
        return QStringLiteral("NOT (") + build(s.children().front(), catalogue) + u')';
    case Selection::Kind::And:
    case Selection::Kind::Or:
        return chain(s, 0, s.children().size(), catalogue);
    }
    return QString();
}

// The terms from..to of a chain, halved again and again: the engine's expression stays a few levels
// deep however many terms there are. The terms are written, and their values bound, in order.
QString SqlCondition::chain(const Selection &s, std::size_t from, std::size_t to, const Catalogue &catalogue)
{
    // The range is not empty at the start, because Selection::join gives a chain at least two
    // terms, and halving two or more leaves a term on each side.
    if (to - from == 1)
        return build(s.children()[from], catalogue);
    // Five terms split at 2, then the last three at 3: ((t0 AND t1) AND (t2 AND (t3 AND t4))). A
    // thousand terms nest about ten deep.
    const std::size_t middle = from + (to - from) / 2;
    // Built in its own statement before the right half: within one expression the order of two
    // calls would be open, and the values could be bound out of step with their marks.
    const QString left = chain(s, from, middle, catalogue);
    const QString joint = s.kind() == Selection::Kind::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    return u'(' + left + joint + chain(s, middle, to, catalogue) + u')';
}

QString SqlCondition::comparison(const Selection &s, const Catalogue &catalogue)
{
    // The field is brought to the left, with the operator mirrored if the sides change places, so
    // that the rest handles one form. At least one side must be a field.
    const bool fieldLeft = std::holds_alternative<FieldRef>(s.left());
    const Selection::Operand &first = fieldLeft ? s.left() : s.right();
    const Selection::Operand &second = fieldLeft ? s.right() : s.left();
    const CompareOp op = fieldLeft ? s.op() : mirrored(s.op());

    const FieldRef &field = std::get<FieldRef>(first);
    const QString name = qualifiedName(field, catalogue);
    const Family family = familyOf(catalogue.field(field.table, field.field)->type);

    if (const FieldRef *other = std::get_if<FieldRef>(&second)) {
        const QString otherName = qualifiedName(*other, catalogue);
        // Two fields must be of one family, and binary fields are refused even against each other.
        if (familyOf(catalogue.field(other->table, other->field)->type) != family || family == Family::Binary)
            fail(QStringLiteral("i campi %1 e %2 non sono confrontabili").arg(display(field), display(*other)));
        return name + u' ' + opText(op) + u' ' + otherName;
    }

    const db::Value &value = std::get<db::Value>(second);
    // Tested before the type check, and written without a mark: in SQL, = NULL is true for no row,
    // so a bound NULL would find nothing.
    if (value.isNull()) {
        // A structured filter asks for missing values with a NULL value.
        if (op == CompareOp::Equal)
            return name + QStringLiteral(" IS NULL");
        if (op == CompareOp::NotEqual)
            return name + QStringLiteral(" IS NOT NULL");
        fail(QStringLiteral("un valore mancante si confronta solo con = o <>"));
    }
    if (!suits(family, value))
        fail(QStringLiteral("il valore confrontato con %1 non è del tipo del campo").arg(display(field)));
    // Bound in the same step that writes its ? mark.
    m_params.push_back(value);
    return name + u' ' + opText(op) + QStringLiteral(" ?");
}

} // namespace vm::reports
