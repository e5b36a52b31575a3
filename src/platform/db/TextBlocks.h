#pragma once

// Internal to the data-access layer: where the texts of the rows read by a recordset live.

#include <QString>
#include <QStringDecoder>

namespace vm::db {

// The texts of a recordset's rows share blocks of a few thousand characters instead of taking one
// allocation each: reading 100 000 rows of a list took a million small allocations, and as many
// frees when the recordset closed. Each text is an ordinary QString over its own part of a block,
// followed by its terminating zero; the block lives for as long as any of its texts, and a text
// that is changed first gets a copy of its own, as shared QString data always does. A block's
// holders are counted ahead, as many as it has places, and those not given out are taken back when
// the next block is made or these blocks end: one count for a block rather than one for each text.
class TextBlocks
{
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks &) = delete;
    TextBlocks &operator=(const TextBlocks &) = delete;
    ~TextBlocks() { retire(); }

    QString add(const char *utf8, qsizetype bytes)
    {
        if (bytes <= 0)
            return empty();
        // A text never has more UTF-16 units than its UTF-8 bytes; one more for the terminating zero.
        if (m_free < bytes + 1)
            newBlock(bytes + 1);
        char16_t *begin = m_next;
        // Most texts of an archive are plain ASCII: each byte is its character.
        char16_t *end = begin;
        const auto *p = reinterpret_cast<const unsigned char *>(utf8);
        qsizetype i = 0;
        while (i < bytes && p[i] < 0x80)
            *end++ = char16_t(p[i++]);
        if (i < bytes)
            end = decode(end, utf8 + i, bytes - i);
        return made(begin, end);
    }
    // A copy of a text of the program's, in the blocks.
    QString add(QStringView text);
    // The empty text (not NULL), ending in its zero as every text does; it takes no block.
    static QString empty()
    {
        static const char16_t nothing[1] = {u'\0'};
        return QString(QString::DataPointer::fromRawData(nothing, 0));
    }

private:
    void newBlock(qsizetype atLeast);
    // Takes back the holders counted ahead for the last block and not given out.
    void retire() noexcept;
    char16_t *decode(char16_t *to, const char *utf8, qsizetype bytes);
    // The text from `begin` to `end` in the last block, its zero written after it.
    QString made(char16_t *begin, char16_t *end)
    {
        *end = u'\0';
        const qsizetype length = end - begin;
        m_next = end + 1;
        m_free -= length + 1;
        --m_aheadLeft; // a holder counted ahead, now the text's
        return QString(QString::DataPointer(m_block.d_ptr(), begin, length));
    }

    QString::DataPointer m_block;
    char16_t *m_next = nullptr;
    qsizetype m_free = 0;
    qsizetype m_blockSize = 0; // of the last block made
    int m_aheadLeft = 0;       // holders of the last block counted ahead and not given out yet
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

} // namespace vm::db
