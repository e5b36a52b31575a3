#pragma once

// The controls of the guests tab as its builders make them: boxes, typed and chosen combos,
// option pairs, small command buttons and the insert button's two pictures. Geometry in twips.

#include "guests/forms/CampiModulo.h"
#include "rooms/forms/FormControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::controlli {

using rooms::controls::label;
using rooms::controls::make;

constexpr int kAltezza = 315;

inline QLineEdit *casella(QWidget *parent, const char *name, int left, int top, int width, int lunghezza = 250)
{
    auto *e = make<QLineEdit>(parent, name, left, top, width, kAltezza);
    e->setMaxLength(lunghezza);
    return e;
}

// A combo whose text is typed, its list following the typing.
inline QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *c = make<QComboBox>(parent, name, left, top, width, kAltezza);
    guests::CampiModulo::preparaCombo(c);
    c->lineEdit()->setMaxLength(250);
    return c;
}

// A combo whose text is chosen from its list only; the program may still show any text in it.
inline QComboBox *scelta(QWidget *parent, const char *name, int left, int top, int width)
{
    QComboBox *c = combo(parent, name, left, top, width);
    c->lineEdit()->setReadOnly(true);
    return c;
}

// A box or a typed combo under its caption: the caption named "Label" and the box's name, as wide
// as the box and 220 twips above it.
constexpr int kSottoTitolo = 220;

inline QLabel *titolo(QWidget *parent, const char *name, const QString &testo, int left, int top, int width)
{
    return label(parent, (QByteArrayLiteral("Label") + name).constData(), testo, left, top, width);
}

inline QLineEdit *casellaTitolata(QWidget *parent, const char *name, const QString &testo, int left, int top, int width,
                                  int lunghezza = 250)
{
    titolo(parent, name, testo, left, top, width);
    return casella(parent, name, left, top + kSottoTitolo, width, lunghezza);
}

inline QComboBox *comboTitolata(QWidget *parent, const char *name, const QString &testo, int left, int top, int width)
{
    titolo(parent, name, testo, left, top, width);
    return combo(parent, name, left, top + kSottoTitolo, width);
}

inline QComboBox *sceltaTitolata(QWidget *parent, const char *name, const QString &testo, int left, int top, int width)
{
    titolo(parent, name, testo, left, top, width);
    return scelta(parent, name, left, top + kSottoTitolo, width);
}

inline QRadioButton *opzione(QWidget *parent, const char *name, const QString &testo, int left, int top, int width)
{
    return make<QRadioButton>(parent, name, testo, left, top, width, 260);
}

// The two options form one group of their own.
inline void coppia(QWidget *parent, QRadioButton *a, QRadioButton *b)
{
    auto *gruppo = new QButtonGroup(parent);
    gruppo->addButton(a);
    gruppo->addButton(b);
}

inline QPushButton *bottone(QWidget *parent, const char *name, const QString &testo, const QString &suggerimento, int left,
                     int top, int width = 300)
{
    auto *b = make<QPushButton>(parent, name, testo, left, top, width, 340);
    b->setToolTip(suggerimento);
    return b;
}

// The insert button's two looks: a plus for a new guest, a circling arrow for a guest replaced.
inline QIcon icona(bool sostituisci)
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(sostituisci ? QColor(192, 0, 0) : QColor(0, 128, 0), 3));
    if (sostituisci) {
        pittore.drawArc(QRectF(3, 3, 14, 14), 30 * 16, 300 * 16);
        pittore.drawLine(QPointF(15, 2), QPointF(16, 7));
        pittore.drawLine(QPointF(16, 7), QPointF(11, 7));
    } else {
        pittore.drawLine(QPointF(10, 3), QPointF(10, 17));
        pittore.drawLine(QPointF(3, 10), QPointF(17, 10));
    }
    return QIcon(p);
}


} // namespace vm::bookings::controlli
