/*
 * Fits text to a fixed-width field and tells beforehand whether it would change: testo blanks the
 * controls and cuts the encoded bytes, while haCaratteriNonValidi puts each composed code point to
 * the same control test and to a trial encoding.
 */
#include "authorities/TestoRecord.h"

#include "core/Cp1252.h"

#include <QByteArray>

namespace vm::authorities {

namespace {

bool carattereDiControllo(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString TestoRecord::testo(const QString &valore, int larghezza)
{
    QString pulito = valore;
    for (QChar &c : pulito) {
        if (carattereDiControllo(c.unicode()))
            c = u' ';
    }
    return vm::core::Cp1252::decode(vm::core::Cp1252::encode(pulito).left(larghezza));
}

bool TestoRecord::haCaratteriNonValidi(const QString &valore)
{
    // Composed first, as the file's encoding composes "e" and a combining accent into "é".
    for (const char32_t c : valore.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (carattereDiControllo(c))
            return true;
        // Characters with a byte of their own skip the trial, so a question mark typed in the
        // value passes.
        if (!vm::core::Cp1252::byteOf(c) && vm::core::Cp1252::encode(QString::fromUcs4(&c, 1)).contains('?'))
            return true;
    }
    return false;
}

} // namespace vm::authorities
