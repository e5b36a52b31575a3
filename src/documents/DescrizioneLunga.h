#pragma once

#include "documents/ModelloDocumento.h"

#include <QString>
#include <QStringList>

namespace vm::documents {

// A long description of a document line: the line's first row carries the article and the start
// of the text, the continuation rows that follow it carry only the rest of the text in their
// description cell. The text is laid out in rows of at most 64 characters, cut after a blank
// where one lies within the next 65 characters; a line break always starts a new row.
class DescrizioneLunga
{
public:
    static constexpr int LunghezzaRiga = 64;

    // The rows' texts of a description; lines are broken by "\n" (a "\r\n" counts as one). A
    // blank at a cut stays at the end of its row; a break at the very end adds no empty row.
    static QStringList Righe(const QString &testo);
    // A body row that only continues the description above it: no article index, code,
    // quantity or net price.
    static bool Continuazione(const RigaFatt &riga);
};

} // namespace vm::documents
