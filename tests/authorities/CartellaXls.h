/*
 * Composes an .xls file in memory and writes it in one go. scrivi() hands the sheets to
 * workbook(), which has foglio() turn each into records and puts the records common to the whole
 * workbook in front; composto() then cuts that stream into 512-byte sectors and adds the header,
 * sector table and directory. Everything is built by appending, so the order of the calls is the
 * file's layout and a field added or dropped shifts all that follows. Integers go through u16 and
 * u32, low byte first.
 */
#pragma once

// Small Excel 97-2003 workbooks (.xls) made by the tests: a compound file holding one "Workbook"
// stream of BIFF8 records, each sheet's cells written as texts (LABEL), numbers (NUMBER) or dates
// (NUMBER in a date format). Enough for the program's reader; nothing else is written.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <cstring>

namespace vm::authorities::test {

class CartellaXls
{
public:
    // A sheet: its name and its rows of cells; a null QVariant is an empty cell, a QString a text,
    // a QDate a date, a number a number.
    struct Foglio {
        // Its length is written in a single byte, so a name must stay within 255 characters.
        QString nome;
        QList<QList<QVariant>> righe;
    };

    // Truncate lets a test write one workbook after another to the same path. The result is false
    // when the file cannot be opened or the write reports an error.
    static bool scrivi(const QString &percorso, const QList<Foglio> &fogli)
    {
        QFile f(percorso);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(composto(workbook(fogli))) >= 0;
    }

private:
    // Only the low 16 bits are kept: 0x0809 is written as the bytes 09 08.
    static void u16(QByteArray &b, unsigned v)
    {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    }
    static void u32(QByteArray &b, std::uint32_t v)
    {
        u16(b, v & 0xffff);
        u16(b, v >> 16);
    }
    // Type and length take two bytes each, so a record is 4 bytes longer than its data. workbook()
    // counts on that when it works out positions.
    static void record(QByteArray &s, unsigned tipo, const QByteArray &dati)
    {
        u16(s, tipo);
        u16(s, unsigned(dati.size()));
        s += dati;
    }
    // The same opening serves the workbook's common part and each sheet; only tipo differs, 0x0005
    // for the first and 0x0010 for the second.
    static QByteArray bof(unsigned tipo)
    {
        QByteArray d;
        u16(d, 0x0600);
        u16(d, tipo);
        u16(d, 0x0DBB);
        u16(d, 0x07CC);
        u32(d, 0);
        u32(d, 6);
        return d;
    }
    static QByteArray utf16(const QString &testo)
    {
        QByteArray d;
        for (const QChar c : testo)
            u16(d, c.unicode());
        return d;
    }

    static QByteArray foglio(const Foglio &f)
    {
        QByteArray s;
        record(s, 0x0809, bof(0x0010));
        // Rows may differ in length, so the longest one sets the sheet's width.
        int colonne = 0;
        for (const auto &r : f.righe)
            colonne = std::max(colonne, int(r.size()));
        QByteArray dim;
        // First row and row count, then first column and column count: a sheet of 4 rows by 4
        // columns gives 0, 4, 0, 4.
        u32(dim, 0);
        u32(dim, std::uint32_t(f.righe.size()));
        u16(dim, 0);
        u16(dim, unsigned(colonne));
        u16(dim, 0);
        record(s, 0x0200, dim);
        for (int r = 0; r < f.righe.size(); ++r) {
            for (int c = 0; c < f.righe[r].size(); ++c) {
                const QVariant &v = f.righe[r][c];
                QByteArray d;
                u16(d, unsigned(r));
                u16(d, unsigned(c));
                // An empty cell gets no record and what was put in d is dropped. The other cells
                // keep their places because each record carries its own row and column.
                if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                    continue;
                if (v.typeId() == QMetaType::QString) {
                    u16(d, 0);
                    // The length counts UTF-16 units, not bytes: "ROMA" is 4, with 8 bytes of text
                    // after it.
                    u16(d, unsigned(v.toString().size()));
                    d.append(char(1)); // UTF-16
                    d += utf16(v.toString());
                    record(s, 0x0204, d);
                } else {
                    const bool data = v.typeId() == QMetaType::QDate;
                    // This is the position of the cell's format among the two XF records that
                    // globali() writes, so the two places must agree.
                    u16(d, data ? 1 : 0);
                    // A date is stored as the days since 30 December 1899; 31 December 2009
                    // becomes 40178.
                    const double numero = data ? double(QDate(1899, 12, 30).daysTo(v.toDate())) : v.toDouble();
                    char bytes[8];
                    // The double is copied in the machine's own byte order, which the file needs
                    // to be little-endian.
                    std::memcpy(bytes, &numero, 8);
                    d.append(bytes, 8);
                    record(s, 0x0203, d);
                }
            }
        }
        record(s, 0x000A, {});
        return s;
    }

    static QByteArray workbook(const QList<Foglio> &fogli)
    {
        QList<QByteArray> corpi;
        for (const Foglio &f : fogli)
            corpi << foglio(f);
        // Called twice. The first call has no positions and no filler and serves only to measure;
        // value(i) then yields 0 for a missing position, and the size is the same whatever the
        // positions are.
        auto globali = [&](const QList<std::uint32_t> &posizioni, int riempimento) {
            QByteArray g;
            record(g, 0x0809, bof(0x0005));
            QByteArray cp;
            u16(cp, 0x04B0);
            record(g, 0x0042, cp);
            QByteArray dm;
            u16(dm, 0);
            record(g, 0x0022, dm);
            for (unsigned formato : {0u, 14u}) { // XF 0 general, XF 1 a date
                QByteArray xf(20, '\0');
                xf[2] = char(formato);
                record(g, 0x00E0, xf);
            }
            for (int i = 0; i < fogli.size(); ++i) {
                QByteArray b;
                u32(b, posizioni.value(i));
                b.append(char(0));
                b.append(char(0));
                b.append(char(fogli[i].nome.size()));
                b.append(char(1));
                b += utf16(fogli[i].nome);
                record(g, 0x0085, b);
            }
            // A stream of 4 096 bytes or less would go to the mini stream: a record nobody reads.
            if (riempimento > 0)
                record(g, 0x00E1, QByteArray(riempimento, '\0'));
            record(g, 0x000A, {});
            return g;
        };
        const int senza = int(globali({}, 0).size());
        int corpo = 0;
        for (const QByteArray &c : corpi)
            corpo += int(c.size());
        // Brings a short stream up to 4200 bytes, the last 4 subtracted being the filler record's
        // own header. With 200 bytes of common records and 300 of sheets the filler holds 3696,
        // and 200 + 3700 + 300 is 4200. A stream of 4196 bytes or more gets none.
        const int riempimento = std::max(0, 4200 - senza - corpo - 4);
        const int lunghezzaGlobali = senza + (riempimento > 0 ? riempimento + 4 : 0);
        QList<std::uint32_t> posizioni;
        // A sheet's position is its distance from the start of the stream, so the first sheet
        // begins where the common records end.
        std::uint32_t p = std::uint32_t(lunghezzaGlobali);
        for (const QByteArray &c : corpi) {
            posizioni << p;
            p += std::uint32_t(c.size());
        }
        QByteArray stream = globali(posizioni, riempimento);
        for (const QByteArray &c : corpi)
            stream += c;
        return stream;
    }

    // One FAT sector, one directory sector, then the stream's sectors.
    static QByteArray composto(const QByteArray &stream)
    {
        // Rounded up to whole sectors: 4200 bytes take 9.
        const int settori = int((stream.size() + 511) / 512);
        QByteArray h;
        h += QByteArray::fromHex("D0CF11E0A1B11AE1");
        h += QByteArray(16, '\0');
        u16(h, 0x003E);
        u16(h, 3);
        u16(h, 0xFFFE);
        u16(h, 9);
        u16(h, 6);
        h += QByteArray(6, '\0');
        u32(h, 0);          // directory sectors
        u32(h, 1);          // FAT sectors
        u32(h, 1);          // first directory sector
        u32(h, 0);          // transaction
        u32(h, 4096);       // mini stream cutoff
        u32(h, 0xFFFFFFFE); // mini FAT start
        u32(h, 0);
        u32(h, 0xFFFFFFFE); // DIFAT start
        u32(h, 0);
        u32(h, 0); // the FAT in sector 0
        // With the entry above these make 109, which brings the header to exactly 512 bytes.
        // Sector 0 starts right after it.
        for (int i = 1; i < 109; ++i)
            u32(h, 0xFFFFFFFF);
        QByteArray fat;
        // Entry n of the table tells which sector follows sector n. The first two entries are the
        // table's own sector and the directory's, which ends at once.
        u32(fat, 0xFFFFFFFD);
        u32(fat, 0xFFFFFFFE);
        // The stream starts at sector 2, so its first entry points to 3. With 9 sectors it fills 2
        // to 10, and the entry of sector 10 marks the end.
        for (int i = 0; i < settori; ++i)
            u32(fat, i + 1 < settori ? std::uint32_t(i + 3) : 0xFFFFFFFEu);
        // One sector holds 128 entries and two are taken, so the stream may have at most 126
        // sectors, or 64512 bytes.
        while (fat.size() < 512)
            u32(fat, 0xFFFFFFFF);
        // Makes one directory entry of exactly 128 bytes. The name's length is taken before the
        // padding to 64 bytes and includes the closing zero: 18 for "Workbook".
        auto voce = [&](const QString &nome, int tipo, std::uint32_t figlio, std::uint32_t inizio, std::uint32_t lunghezza) {
            QByteArray e = utf16(nome);
            u16(e, 0);
            const int lunghezzaNome = int(e.size());
            e.resize(64, '\0');
            u16(e, unsigned(lunghezzaNome));
            e.append(char(tipo));
            e.append(char(1));
            u32(e, 0xFFFFFFFF);
            u32(e, 0xFFFFFFFF);
            u32(e, figlio);
            e += QByteArray(16 + 4 + 16, '\0');
            u32(e, inizio);
            u32(e, lunghezza);
            u32(e, 0);
            return e;
        };
        // The root's child is entry 1, the Workbook entry added next, whose stream starts at
        // sector 2. Changing the order of entries or sectors means changing these numbers.
        QByteArray dir = voce(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
        dir += voce(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, std::uint32_t(stream.size()));
        // Two unused entries fill the sector. The 12 bytes from offset 68 are an entry's three
        // links, set to "none" because zero would point to the root.
        while (dir.size() < 512) {
            QByteArray vuota(128, '\0');
            std::memset(vuota.data() + 68, 0xFF, 12);
            dir += vuota;
        }
        QByteArray dati = stream;
        // The last sector is padded with zeros, while the directory keeps the true length, so a
        // reader knows where the data stops.
        dati.resize(settori * 512, '\0');
        return h + fat + dir + dati;
    }
};

} // namespace vm::authorities::test
