#pragma once

#include <QString>

#include <ostream>

// GoogleTest prints Qt texts readably in its failure messages (QStringList too, element by element).
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
