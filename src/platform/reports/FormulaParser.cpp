#include "reports/FormulaParser.h"

#include "reports/ReportError.h"

#include "db/DateTime.h"

#include <limits>

namespace vm::reports {

FormulaParser::FormulaParser(const QString &text, const QString &defaultTable) : m_text(text), m_defaultTable(defaultTable) {}

Selection FormulaParser::parse()
{
    tokenize();
    if (peek().type == Token::Type::End)
        return Selection();
    Selection result = orExpression();
    if (peek().type != Token::Type::End)
        fail(peek().position, QStringLiteral("testo inatteso \"%1\"").arg(peek().text));
    return result;
}

void FormulaParser::fail(int position, const QString &what) const
{
    throw ReportError(ReportError::FormulaError,
                      QStringLiteral("Errore nella formula di selezione, posizione %1: %2")
                          .arg(position)
                          .arg(what));
}

void FormulaParser::tokenize()
{
    const int n = m_text.size();
    int i = 0;
    while (i < n) {
        const QChar c = m_text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.position = i + 1;
        if (c == u'{') {
            const int close = m_text.indexOf(u'}', i + 1);
            if (close < 0)
                fail(t.position, QStringLiteral("manca la parentesi graffa di chiusura"));
            const QString inner = m_text.mid(i + 1, close - i - 1).trimmed();
            const int dot = inner.indexOf(u'.');
            if (dot <= 0 || dot == inner.size() - 1)
                fail(t.position, QStringLiteral("il campo {%1} non è nella forma {Tabella.Campo}").arg(inner));
            t.type = Token::Type::Field;
            t.text = inner;
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            t = readQuoted(i);
        } else if (c.isDigit() || (c == u'-' && i + 1 < n && m_text[i + 1].isDigit())) {
            t = readNumber(i);
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (m_text[j].isLetterOrNumber() || m_text[j] == u'_'))
                ++j;
            t.type = Token::Type::Word;
            t.raw = m_text.mid(i, j - i);
            t.text = t.raw.toLower();
            i = j;
        } else if (c == u'(' || c == u')' || c == u',') {
            t.type = c == u'(' ? Token::Type::LParen : c == u')' ? Token::Type::RParen : Token::Type::Comma;
            t.text = c;
            ++i;
        } else if (c == u'=' || c == u'<' || c == u'>') {
            t.type = Token::Type::Op;
            t.text = c;
            ++i;
            if (c != u'=' && i < n && (m_text[i] == u'=' || (c == u'<' && m_text[i] == u'>'))) {
                t.text += m_text[i];
                ++i;
            }
        } else {
            fail(t.position, QStringLiteral("carattere non ammesso \"%1\"").arg(c));
        }
        m_tokens.push_back(t);
    }
    Token end;
    end.position = n + 1;
    end.text = QStringLiteral("fine della formula");
    m_tokens.push_back(end);
}

FormulaParser::Token FormulaParser::readQuoted(int &i) const
{
    const QChar quote = m_text[i];
    Token t;
    t.type = Token::Type::Text;
    t.position = i + 1;
    ++i;
    while (true) {
        if (i >= m_text.size())
            fail(t.position, QStringLiteral("testo non chiuso"));
        if (m_text[i] == quote) {
            // A doubled quote stands for one quote character inside the text.
            if (i + 1 < m_text.size() && m_text[i + 1] == quote) {
                t.text += quote;
                i += 2;
                continue;
            }
            ++i;
            return t;
        }
        t.text += m_text[i++];
    }
}

FormulaParser::Token FormulaParser::readNumber(int &i) const
{
    Token t;
    t.type = Token::Type::Number;
    t.position = i + 1;
    int j = i + (m_text[i] == u'-' ? 1 : 0);
    while (j < m_text.size() && m_text[j].isDigit())
        ++j;
    bool decimal = false;
    if (j + 1 < m_text.size() && m_text[j] == u'.' && m_text[j + 1].isDigit()) {
        decimal = true;
        ++j;
        while (j < m_text.size() && m_text[j].isDigit())
            ++j;
    }
    if (j < m_text.size() && (m_text[j].isLetter() || m_text[j] == u'_' || m_text[j] == u'.'))
        fail(t.position, QStringLiteral("numero non valido"));
    t.text = m_text.mid(i, j - i);
    bool ok = false;
    const qlonglong whole = decimal ? 0 : t.text.toLongLong(&ok);
    t.number = ok ? db::Value(whole) : db::Value(t.text.toDouble());
    i = j;
    return t;
}

bool FormulaParser::acceptWord(const char *word)
{
    if (peek().type == Token::Type::Word && peek().text == QLatin1String(word)) {
        next();
        return true;
    }
    return false;
}

void FormulaParser::expect(Token::Type type, const char *what)
{
    if (peek().type != type)
        fail(peek().position, QStringLiteral("atteso %1 invece di \"%2\"").arg(QLatin1String(what), peek().text));
    next();
}

Selection FormulaParser::orExpression()
{
    Selection left = andExpression();
    while (acceptWord("or"))
        left = Selection::either(std::move(left), andExpression());
    return left;
}

Selection FormulaParser::andExpression()
{
    Selection left = unary();
    while (acceptWord("and"))
        left = Selection::both(std::move(left), unary());
    return left;
}

Selection FormulaParser::unary()
{
    const bool negated = peek().type == Token::Type::Word && peek().text == u"not";
    if (!negated && peek().type != Token::Type::LParen)
        return comparison();
    if (m_nesting >= kMaxNesting)
        fail(peek().position, QStringLiteral("parentesi e not annidati oltre %1 livelli").arg(kMaxNesting));
    ++m_nesting;
    next();
    Selection result;
    if (negated) {
        result = Selection::negate(unary());
    } else {
        result = orExpression();
        expect(Token::Type::RParen, "\")\"");
    }
    --m_nesting;
    return result;
}

Selection FormulaParser::comparison()
{
    const int position = peek().position;
    if (++m_comparisons > kMaxComparisons)
        fail(position, QStringLiteral("più di %1 confronti").arg(kMaxComparisons));
    Selection::Operand left = operand();
    if (peek().type != Token::Type::Op)
        fail(peek().position, QStringLiteral("atteso un operatore di confronto invece di \"%1\"").arg(peek().text));
    const QString opText = next().text;
    Selection::Operand right = operand();
    if (!std::holds_alternative<FieldRef>(left) && !std::holds_alternative<FieldRef>(right))
        fail(position, QStringLiteral("il confronto non riguarda alcun campo"));
    CompareOp op = CompareOp::Equal;
    if (opText == u"<>")
        op = CompareOp::NotEqual;
    else if (opText == u"<")
        op = CompareOp::Less;
    else if (opText == u">")
        op = CompareOp::Greater;
    else if (opText == u"<=")
        op = CompareOp::LessEqual;
    else if (opText == u">=")
        op = CompareOp::GreaterEqual;
    return Selection::compare(std::move(left), op, std::move(right));
}

Selection::Operand FormulaParser::operand()
{
    const Token t = next();
    switch (t.type) {
    case Token::Type::Field: {
        const int dot = t.text.indexOf(u'.');
        return FieldRef{t.text.left(dot).trimmed(), t.text.mid(dot + 1).trimmed()};
    }
    case Token::Type::Text:
        return db::Value(t.text);
    case Token::Type::Number:
        return t.number;
    case Token::Type::Word:
        if (t.text == u"true" || t.text == u"false")
            return db::Value(t.text == u"true");
        if (t.text == u"datevalue" || t.text == u"date")
            return dateCall(t.text);
        if (!m_defaultTable.isEmpty() && t.text != u"and" && t.text != u"or" && t.text != u"not")
            return FieldRef{m_defaultTable, t.raw};
        fail(t.position, QStringLiteral("parola sconosciuta \"%1\"").arg(t.text));
    default:
        fail(t.position, QStringLiteral("atteso un campo o un valore invece di \"%1\"").arg(t.text));
    }
}

db::Value FormulaParser::dateCall(const QString &function)
{
    const int position = peek().position;
    expect(Token::Type::LParen, "\"(\"");
    std::optional<DateTime> date;
    if (function == u"datevalue" && peek().type == Token::Type::Text) {
        // The program writes datevalue( 'dd/mm/yyyy ') with blanks around the date.
        date = DateTime::parse(next().text.trimmed());
    } else {
        const int y = integerArgument();
        expect(Token::Type::Comma, "\",\"");
        const int m = integerArgument();
        expect(Token::Type::Comma, "\",\"");
        const int d = integerArgument();
        if (DateTime::isValidDate(y, m, d))
            date = DateTime::fromDate(y, m, d);
    }
    expect(Token::Type::RParen, "\")\"");
    if (!date)
        fail(position, QStringLiteral("data non valida in %1").arg(function));
    return db::Value(date->dateOnly());
}

int FormulaParser::integerArgument()
{
    const Token t = next();
    if (t.type != Token::Type::Number || t.number.kind() != db::Value::Kind::Integer
        || t.number.toLong() > std::numeric_limits<int>::max() || t.number.toLong() < 0)
        fail(t.position, QStringLiteral("atteso un numero intero invece di \"%1\"").arg(t.text));
    return int(t.number.toLong());
}

} // namespace vm::reports
