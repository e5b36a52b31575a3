#pragma once

#include <QString>

#include <string>

namespace vm::test {

// A readable test name from a case's text, for the names of parameterised tests: ASCII letters
// and digits are kept (an accented letter as its plain letter), every run of anything else becomes
// one underscore; "empty" when nothing is left.
inline std::string caseName(const QString &text)
{
    std::string name;
    bool gap = false;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent of the letter before
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            if (gap && !name.empty())
                name += '_';
            name += char(c.unicode());
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::string("empty") : name;
}

inline std::string caseName(const char *utf8)
{
    return caseName(QString::fromUtf8(utf8));
}

// The name generator of a suite whose cases carry a `name`.
struct NamedCase {
    template <class Info>
    std::string operator()(const Info &info) const
    {
        return caseName(info.param.name);
    }
};

} // namespace vm::test
