#include "authorities/TestoRecord.h"

#include "core/Cp1252.h"

#include <QByteArray>

namespace vm::authorities {

namespace {

bool carattereDiControllo(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

} // namespace

QString TestoRecord::testo(const QString &valore, int larghezza)
{
    QByteArray byte = vm::core::Cp1252::encode(valore).left(larghezza);
    for (char &c : byte) {
        if (carattereDiControllo(c))
            c = ' ';
    }
    return vm::core::Cp1252::decode(byte);
}

bool TestoRecord::haCaratteriDiControllo(const QString &valore)
{
    const QByteArray byte = vm::core::Cp1252::encode(valore);
    for (const char c : byte) {
        if (carattereDiControllo(c))
            return true;
    }
    return false;
}

} // namespace vm::authorities
