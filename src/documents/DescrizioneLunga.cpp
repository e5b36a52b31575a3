#include "documents/DescrizioneLunga.h"

namespace vm::documents {

QStringList DescrizioneLunga::Righe(const QString &testo)
{
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList righe;
    const qsizetype lunghezza = t.size();
    qsizetype p = 0;
    while (p < lunghezza) {
        // The cut: the last place within 65 characters that is a break, a blank or past the end;
        // a row with none (or only its first character) is cut after 64 characters.
        qsizetype n = LunghezzaRiga;
        for (qsizetype k = LunghezzaRiga + 1; k >= 2; --k) {
            const qsizetype i = p + k - 1;
            if (i >= lunghezza || t.at(i) == u'\n' || t.at(i) == u' ') {
                n = k;
                break;
            }
        }
        QString riga;
        while (riga.size() < n && p < lunghezza && t.at(p) != u'\n')
            riga += t.at(p++);
        if (p < lunghezza && t.at(p) == u'\n')
            ++p;
        righe << riga;
    }
    return righe;
}

bool DescrizioneLunga::Continuazione(const RigaFatt &riga)
{
    return riga[ColCodProdotto].isEmpty() && riga[ColCodArt].isEmpty() && riga[ColQta].isEmpty() && riga[ColPrezzo].isEmpty();
}

} // namespace vm::documents
