#pragma once

#include "reports/Selection.h"

#include <QString>

namespace vm::reports {

// Reads the old control's selection formula: comparisons of {Tabella.Campo} with numbers,
// 'text' or "text" literals (a doubled quote stands for one), datevalue('dd/mm/yyyy'),
// date(yyyy, mm, dd), true and false, joined by and / or / not and parentheses. Keywords are
// matched without regard to case. A recursive descent over a small token list; every failure is
// ReportError(FormulaError) naming the position. Parentheses and not nest at most kMaxNesting
// deep (the descent uses the stack for each level), and a formula holds at most kMaxComparisons
// comparisons (each value is a bound parameter of the archive's query).
// Given a table, a bare name (DataDoc, nrodoc) is a field of that table, as in a condition written
// for one table; without one a bare name is refused.
class FormulaParser
{
public:
    static constexpr int kMaxNesting = 100;
    static constexpr int kMaxComparisons = 10000;

    explicit FormulaParser(const QString &text, const QString &defaultTable = QString());

    Selection parse();

private:
    struct Token {
        enum class Type { End, Field, Text, Number, Word, LParen, RParen, Comma, Op };
        Type type = Type::End;
        QString text;     // field "table.field", literal text, word in lower case, operator
        QString raw;      // a word as written
        db::Value number; // Number tokens
        int position = 0; // 1-based, for messages
    };

    void tokenize();
    Token readQuoted(int &i) const;
    Token readNumber(int &i) const;

    Selection orExpression();
    Selection andExpression();
    Selection unary();
    Selection comparison();
    Selection::Operand operand();
    db::Value dateCall(const QString &function);
    int integerArgument();

    const Token &peek() const { return m_tokens[m_pos]; }
    Token next() { return m_tokens[m_pos < int(m_tokens.size()) - 1 ? m_pos++ : m_pos]; }
    bool acceptWord(const char *word);
    void expect(Token::Type type, const char *what);
    [[noreturn]] void fail(int position, const QString &what) const;

    QString m_text;
    QString m_defaultTable;
    std::vector<Token> m_tokens;
    int m_pos = 0;
    int m_nesting = 0;
    int m_comparisons = 0;
};

} // namespace vm::reports
