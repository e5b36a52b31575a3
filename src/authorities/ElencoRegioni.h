#pragma once

#include <QString>
#include <QStringList>

namespace vm::authorities {

// The twenty Italian regions by their ISTAT code (1 Piemonte ... 20 Sardegna), named as the
// statistics window lists them: each name followed by one blank, "Veneto" by two. Names compare
// equal with or without those blanks (the archives ignore trailing blanks).
class ElencoRegioni
{
public:
    static constexpr int NumeroRegioni = 20;

    // The region of an ISTAT code, "" outside 1..20.
    static QString nome(int codiceIstat);
    // The region of a town's police code ("4", the 2-digit region code, the 6-digit town code):
    // "" when the code has no region in it.
    static QString regioneDelComune(const QString &codiceComune);
    // Every name in alphabetical order, as the window's list holds them.
    static QStringList nomi();
};

} // namespace vm::authorities
