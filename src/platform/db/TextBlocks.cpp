#include "db/TextBlocks.h"

#include <algorithm>

namespace vm::db {

namespace {

// The first block is small, for the few texts of a lookup; each next one twice the one before, up
// to the largest.
constexpr qsizetype kFirstBlockCharacters = 128;
constexpr qsizetype kBlockCharacters = 4096;

} // namespace

void TextBlocks::newBlock(qsizetype atLeast)
{
    m_blockSize = m_blockSize == 0 ? kFirstBlockCharacters : std::min(m_blockSize * 2, kBlockCharacters);
    QString block(std::max(atLeast, m_blockSize), Qt::Uninitialized);
    m_block = std::move(block.data_ptr());
    m_next = m_block.data();
    m_free = m_block.size;
}

QString TextBlocks::add(const char *utf8, qsizetype bytes)
{
    if (bytes <= 0)
        return QString::fromUtf8(utf8 ? utf8 : "", 0);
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
        end = reinterpret_cast<char16_t *>(m_decoder.appendToBuffer(reinterpret_cast<QChar *>(end), QByteArrayView(utf8 + i, bytes - i)));
    *end = u'\0';
    const qsizetype length = end - begin;
    m_next = end + 1;
    m_free -= length + 1;
    QString::DataPointer part = m_block; // one more holder of the block
    part.ptr = begin;
    part.size = length;
    return QString(std::move(part));
}

QString TextBlocks::add(QStringView text)
{
    const qsizetype length = text.size();
    if (length == 0)
        return QString::fromUtf8("", 0);
    if (m_free < length + 1)
        newBlock(length + 1);
    char16_t *begin = m_next;
    std::copy_n(text.utf16(), length, begin);
    begin[length] = u'\0';
    m_next = begin + length + 1;
    m_free -= length + 1;
    QString::DataPointer part = m_block;
    part.ptr = begin;
    part.size = length;
    return QString(std::move(part));
}

} // namespace vm::db
