#pragma once

// Internal to the data-access layer: where the texts of the rows read by a recordset live.

#include <QString>
#include <QStringDecoder>

namespace vm::db {

// The texts of a recordset's rows share blocks of a few thousand characters instead of taking one
// allocation each: reading 100 000 rows of a list took a million small allocations, and as many
// frees when the recordset closed. Each text is an ordinary QString over its own part of a block,
// followed by its terminating zero; the block lives for as long as any of its texts, and a text
// that is changed first gets a copy of its own, as shared QString data always does.
class TextBlocks
{
public:
    QString add(const char *utf8, qsizetype bytes);
    // A copy of a text of the program's, in the blocks.
    QString add(QStringView text);

private:
    void newBlock(qsizetype atLeast);

    QString::DataPointer m_block;
    char16_t *m_next = nullptr;
    qsizetype m_free = 0;
    qsizetype m_blockSize = 0; // of the last block made
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

} // namespace vm::db
