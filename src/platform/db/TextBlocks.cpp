#include "db/TextBlocks.h"

#include <algorithm>

namespace vm::db {

namespace {

// The first block is small, for the few texts of a lookup; each next one twice the one before, up
// to the largest.
constexpr qsizetype kFirstBlockCharacters = 128;
constexpr qsizetype kBlockCharacters = 4096;

} // namespace

void TextBlocks::retire() noexcept
{
    // Never the last holder: the block itself is one.
    if (m_block.d_ptr() && m_aheadLeft > 0)
        m_block.d_ptr()->ref_.fetchAndSubRelaxed(m_aheadLeft);
    m_aheadLeft = 0;
}

void TextBlocks::newBlock(qsizetype atLeast)
{
    retire();
    m_blockSize = m_blockSize == 0 ? kFirstBlockCharacters : std::min(m_blockSize * 2, kBlockCharacters);
    QString block(std::max(atLeast, m_blockSize), Qt::Uninitialized);
    m_block = std::move(block.data_ptr());
    m_next = m_block.data();
    m_free = m_block.size;
    // Each text takes at least its one character and its zero.
    m_aheadLeft = int(m_free / 2 + 1);
    m_block.d_ptr()->ref_.fetchAndAddRelaxed(m_aheadLeft);
}

char16_t *TextBlocks::decode(char16_t *to, const char *utf8, qsizetype bytes)
{
    return reinterpret_cast<char16_t *>(m_decoder.appendToBuffer(reinterpret_cast<QChar *>(to), QByteArrayView(utf8, bytes)));
}

QString TextBlocks::add(QStringView text)
{
    const qsizetype length = text.size();
    if (length == 0)
        return empty();
    if (m_free < length + 1)
        newBlock(length + 1);
    char16_t *begin = m_next;
    std::copy_n(text.utf16(), length, begin);
    begin[length] = u'\0';
    m_next = begin + length + 1;
    m_free -= length + 1;
    --m_aheadLeft;
    return QString(QString::DataPointer(m_block.d_ptr(), begin, length));
}

} // namespace vm::db
