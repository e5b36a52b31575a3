/*
 * Checks the bytes of a guest file against a fixed layout of 168 characters a record and stops at
 * the first rule broken, so a file with several errors reports just one. The bytes are decoded
 * from Windows-1252, split at CR LF and measured as a whole, and then each record is tested on its
 * own, numbered from 1 in the message. The one thing carried between records is the type of the
 * last head, which decides the members allowed after it. A second function takes the same bytes
 * apart without checking them.
 */
#pragma once

// The public rules of the police guest-report file, as the portal applies them to a file it is
// sent, written from the decree's record layout and not from the program's code: what a file
// breaks, or "" when it keeps them all.

#include "core/Cp1252.h"
#include "db/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vm::authorities::test {

inline QString regolePubblicheSchede(const QByteArray &byte, const vm::DateTime &giornoFile)
{
    if (byte.isEmpty())
        return QStringLiteral("empty file");
    // Tested before the split, which would otherwise give one more, empty record after the final
    // CR LF.
    if (byte.endsWith("\r\n"))
        return QStringLiteral("line break after the last record");
    const QStringList records = vm::core::Cp1252::decode(byte).split(QStringLiteral("\r\n"));
    // Two records need 2 * 168 + 2 = 338 bytes. A short record made up for by a long one passes
    // this sum and is caught by the size test in the loop.
    if (byte.size() != 168 * records.size() + 2 * (records.size() - 1))
        return QStringLiteral("length");
    // First and last position of each field, counted from 1 and both included. Position 95, the
    // sex, is left out because it has a test of its own.
    static const int campi[][2] = {{1, 2},     {3, 12},    {13, 14},   {15, 64},   {65, 94},   {96, 105}, {106, 114},
                                   {115, 116}, {117, 125}, {126, 134}, {135, 139}, {140, 159}, {160, 168}};
    const auto campo = [](const QString &r, int da, int a) { return r.mid(da - 1, a - da + 1); };
    QString capo; // the lodging type of the head the records run under
    for (int i = 0; i < records.size(); ++i) {
        const QString &r = records[i];
        const QString n = QStringLiteral("record %1: ").arg(i + 1);
        if (r.size() != 168 || r.contains(u'\r') || r.contains(u'\n'))
            return n + QStringLiteral("not 168 characters of one line");
        // A field of blanks alone passes here; the tests below decide which fields may be empty.
        for (const auto &[da, a] : campi) {
            const QString c = campo(r, da, a);
            if (c.front() == u' ' && !c.trimmed().isEmpty())
                return n + QStringLiteral("field at %1 not left-aligned").arg(da);
        }
        const QString tipo = r.left(2);
        const bool membro = tipo == u"19" || tipo == u"20";
        if (!membro && tipo != u"16" && tipo != u"17" && tipo != u"18")
            return n + QStringLiteral("lodging type");
        if (membro) {
            // Members leave capo as it is, so 17, 19, 19 passes, while a 19 after a 16 or as the
            // first record fails.
            if (capo != (tipo == u"19" ? u"17" : u"18"))
                return n + QStringLiteral("member not right after its head or a fellow member");
            if (!campo(r, 135, 168).trimmed().isEmpty())
                return n + QStringLiteral("member with document data");
        } else {
            capo = tipo;
            if (campo(r, 135, 139).trimmed().isEmpty() || campo(r, 140, 159).trimmed().isEmpty() || campo(r, 160, 168).trimmed().isEmpty())
                return n + QStringLiteral("head without its document");
        }
        if (campo(r, 15, 64).trimmed().isEmpty() || campo(r, 65, 94).trimmed().isEmpty())
            return n + QStringLiteral("name");
        if (r.at(94) != u'1' && r.at(94) != u'2')
            return n + QStringLiteral("sex");
        const auto arrivo = vm::DateTime::parse(campo(r, 3, 12));
        const auto nascita = vm::DateTime::parse(campo(r, 96, 105));
        if (!arrivo || campo(r, 3, 12).size() != 10)
            return n + QStringLiteral("arrival");
        if (!nascita || campo(r, 96, 105).size() != 10)
            return n + QStringLiteral("birth");
        // Day numbers make the day before hold across months: a file of 01/08 takes arrivals of
        // 31/07.
        if (arrivo->dayNumber() != giornoFile.dayNumber() && arrivo->dayNumber() != giornoFile.dayNumber() - 1)
            return n + QStringLiteral("arrival neither the file's day nor the day before");
        if (nascita->dayNumber() > arrivo->dayNumber())
            return n + QStringLiteral("birth after arrival");
        const bool italia = campo(r, 117, 125) == u"100000100";
        if (campo(r, 117, 125).trimmed().isEmpty() || campo(r, 126, 134).trimmed().isEmpty())
            return n + QStringLiteral("state of birth or citizenship");
        // The double negation reads "filled": born in Italy needs both town and province, born
        // elsewhere needs both blank.
        if (italia != !campo(r, 106, 114).trimmed().isEmpty() || italia != !campo(r, 115, 116).trimmed().isEmpty())
            return n + QStringLiteral("town and province of birth against the state");
    }
    return QString();
}

// The lodging type and name of each record ("17 Rossi Mario").
inline QStringList tipiENomiSchede(const QByteArray &byte)
{
    QStringList r;
    if (byte.isEmpty())
        return r;
    // Offsets here count from 0, so mid(14, 50) is positions 15 to 64. The outer trim drops the
    // blank left by a missing name.
    for (const QString &record : vm::core::Cp1252::decode(byte).split(QStringLiteral("\r\n")))
        r << (record.left(2) + u' ' + record.mid(14, 50).trimmed() + u' ' + record.mid(64, 30).trimmed()).trimmed();
    return r;
}

} // namespace vm::authorities::test
