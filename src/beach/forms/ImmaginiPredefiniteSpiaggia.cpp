/*
 * Draws ten 32 by 32 pictures in code and writes those a folder lacks as GIF or JPEG files.
 * installa goes through the names in kVoci, has disegna paint each one, and encodes it, with gif()
 * for the GIF names and with Qt for the JPEG ones. The palette links the steps: the drawing takes
 * its colours from it and the encoder turns pixels into positions in it.
 */
#include "beach/forms/ImmaginiPredefiniteSpiaggia.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

namespace vm::beach {

namespace {

constexpr int Lato = 32;

// The palette of the drawn pictures: eight colours, so a GIF needs no more than 3 bits.
const QList<QRgb> &tavolozza()
{
    // The order matters, since disegna picks colours by position: 1 and 3 are the backgrounds of
    // free and occupied places. A ninth colour would not fit the 3-bit pixels of gif().
    static const QList<QRgb> colori{qRgb(255, 255, 255), qRgb(238, 214, 160), qRgb(30, 90, 200), qRgb(210, 40, 40),
                                    qRgb(140, 90, 40),   qRgb(128, 128, 128), qRgb(40, 150, 60), qRgb(0, 0, 0)};
    return colori;
}

struct Voce {
    const char *nome;
    char forma; // 'o' umbrella, 'h' Hawaiian umbrella, 'c' cabin, 'p' walkway, 's' building
    // Selects the background colour for every shape; the umbrella 'o' and the cabin roof change
    // colour with it too.
    bool occupato;
};

constexpr Voce kVoci[] = {
    {"01libero.gif", 'o', false},   {"01occupato.gif", 'o', true},  {"02libero.gif", 'h', false}, {"02occupato.gif", 'h', true},
    {"03libero.jpg", 'c', false},   {"03occupato.jpg", 'c', true},  {"Passlibero.gif", 'p', false},
    {"Passoccupato.gif", 'p', true}, {"Stablibero.gif", 's', false}, {"Staboccupato.gif", 's', true},
};

// Bits of the LZW stream, least significant first, in sub-blocks of up to 255 bytes.
class ScritturaBit
{
public:
    // The code must fit in the given number of bits, as it is not masked. Writing 8 and then 1
    // with 4 bits each gives 8 + (1 << 4) = 0x18, one full byte; at most 7 bits wait for the next
    // call.
    void scrivi(int codice, int bit)
    {
        m_accumulo |= std::uint32_t(codice) << m_bit;
        m_bit += bit;
        while (m_bit >= 8) {
            m_byte.append(char(m_accumulo & 0xFF));
            m_accumulo >>= 8;
            m_bit -= 8;
        }
    }
    // Meant to be called once, after the last code: the waiting bits are padded with zeros to a
    // byte but not reset. The empty block at the end closes the data.
    QByteArray blocchi()
    {
        if (m_bit > 0)
            m_byte.append(char(m_accumulo & 0xFF));
        QByteArray out;
        for (int i = 0; i < m_byte.size(); i += 255) {
            const QByteArray parte = m_byte.mid(i, 255);
            out.append(char(parte.size()));
            out.append(parte);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray m_byte;
    std::uint32_t m_accumulo = 0;
    int m_bit = 0;
};

// GIF stores its 16-bit numbers low byte first, so 32 becomes 0x20 0x00.
void parola(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

} // namespace

QStringList ImmaginiPredefiniteSpiaggia::nomi()
{
    QStringList elenco;
    for (const Voce &v : kVoci)
        elenco << QString::fromLatin1(v.nome);
    return elenco;
}

QImage ImmaginiPredefiniteSpiaggia::disegna(const QString &nome)
{
    const Voce *voce = nullptr;
    for (const Voce &v : kVoci)
        if (nome == QLatin1String(v.nome))
            voce = &v;
    if (!voce)
        return QImage();
    const QList<QRgb> &c = tavolozza();
    QImage img(Lato, Lato, QImage::Format_RGB32);
    img.fill(voce->occupato ? c.at(3) : c.at(1));
    QPainter p(&img);
    // Antialiasing stays off, as is the painter's default, so edges get no mixed colours and every
    // pixel is one of the palette's.
    p.setPen(QPen(QColor(c.at(7)), 1));
    switch (voce->forma) {
    case 'o': // an umbrella from above: a round canopy and its pole
        p.setBrush(QColor(voce->occupato ? c.at(0) : c.at(2)));
        p.drawEllipse(QRect(3, 3, 26, 26));
        p.setBrush(QColor(c.at(7)));
        p.drawEllipse(QRect(14, 14, 4, 4));
        break;
    case 'h': // a straw umbrella: a canopy with rays
        p.setBrush(QColor(c.at(4)));
        p.drawEllipse(QRect(2, 2, 28, 28));
        for (int i = 0; i < 8; ++i) {
            // Saving and restoring keeps each ray's shift and turn from adding to the one before;
            // the eight rays lie 45 degrees apart.
            p.save();
            p.translate(16, 16);
            p.rotate(45.0 * i);
            p.drawLine(0, 0, 0, 13);
            p.restore();
        }
        break;
    case 'c': // a cabin: walls, roof and door
        p.setBrush(QColor(c.at(0)));
        p.drawRect(QRect(6, 12, 20, 17));
        p.setBrush(QColor(voce->occupato ? c.at(7) : c.at(2)));
        p.drawPolygon(QPolygon({QPoint(4, 12), QPoint(16, 3), QPoint(28, 12)}));
        p.setBrush(QColor(c.at(4)));
        p.drawRect(QRect(13, 18, 6, 11));
        break;
    case 'p': // a walkway: planks
        p.setBrush(QColor(c.at(4)));
        for (int y = 2; y < Lato; y += 6)
            p.drawRect(QRect(2, y, 27, 4));
        break;
    default: // the establishment: a building with windows
        p.setBrush(QColor(c.at(0)));
        p.drawRect(QRect(3, 6, 25, 23));
        p.setBrush(QColor(c.at(6)));
        for (int x = 6; x < 26; x += 8)
            p.drawRect(QRect(x, 10, 5, 5));
        p.setBrush(QColor(c.at(2)));
        p.drawRect(QRect(13, 20, 6, 9));
        break;
    }
    p.end();
    return img;
}

QByteArray ImmaginiPredefiniteSpiaggia::gif(const QImage &immagine)
{
    const QList<QRgb> &colori = tavolozza();
    const QImage indici = immagine.convertToFormat(QImage::Format_Indexed8, colori, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray out("GIF89a");
    parola(out, indici.width());
    parola(out, indici.height());
    // The low three bits hold 2, which stands for 2^(2+1) = 8 entries, so the loop below must
    // write eight triples; a shorter table is filled up with black.
    out.append(char(0xF2)); // a global table of 8 colours
    out.append('\0');
    out.append('\0');
    const QList<QRgb> tabella = indici.colorTable();
    for (int i = 0; i < 8; ++i) {
        const QRgb c = tabella.value(i, qRgb(0, 0, 0));
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    parola(out, 0);
    parola(out, 0);
    parola(out, indici.width());
    parola(out, indici.height());
    out.append('\0');
    // Codes of 4 bits, each pixel its own code, and a clear code before the table would need a
    // fifth bit: plain, uncompressed LZW that every reader takes.
    constexpr int MinimoBit = 3, Pulisci = 8, Fine = 9, PerBlocco = 5;
    out.append(char(MinimoBit));
    ScritturaBit bit;
    int dalPulisci = 0;
    bit.scrivi(Pulisci, 4);
    for (int y = 0; y < indici.height(); ++y) {
        const uchar *riga = indici.constScanLine(y);
        for (int x = 0; x < indici.width(); ++x) {
            if (dalPulisci == PerBlocco) {
                bit.scrivi(Pulisci, 4);
                dalPulisci = 0;
            }
            // The mask keeps pixels within 0 to 7, apart from the clear code 8 and the end code 9.
            bit.scrivi(riga[x] & 7, 4);
            ++dalPulisci;
        }
    }
    bit.scrivi(Fine, 4);
    // A 32 by 32 picture takes 1024 pixel codes, 205 clear codes and one end code: 1230 codes of 4
    // bits, or 615 bytes, in blocks of 255, 255 and 105.
    out.append(bit.blocchi());
    out.append(';');
    return out;
}

// An empty result can mean that the folder could not be made, that no picture was missing or that
// no write succeeded.
QStringList ImmaginiPredefiniteSpiaggia::installa(const QString &cartella)
{
    QStringList scritti;
    if (cartella.isEmpty() || !QDir().mkpath(cartella))
        return scritti;
    const QDir dir(cartella);
    for (const QString &nome : nomi()) {
        const QString percorso = dir.filePath(nome);
        if (QFileInfo::exists(percorso))
            continue;
        QByteArray dati;
        const QImage img = disegna(nome);
        // Qt reads GIF but does not write it, hence the encoder here.
        if (nome.endsWith(QLatin1String(".gif"))) {
            dati = gif(img);
        } else {
            QBuffer buffer(&dati);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "JPG", 90);
        }
        // QSaveFile puts the file in place only on commit, so a failed write leaves no partial
        // picture that the next run would take for an existing one. A picture that fails is
        // skipped and the others are still tried.
        QSaveFile file(percorso);
        if (dati.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit())
            continue;
        scritti << nome;
    }
    return scritti;
}

} // namespace vm::beach
