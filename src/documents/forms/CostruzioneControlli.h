/*
 * Helpers that let a build function lay out a form in one line per control. Each maker creates a
 * Qt widget under its parent, which owns it, and passes it through nominato for its name and
 * geometry. The same pointer comes back, so the caller may keep it or ignore it. Positions count
 * from the parent's corner: a box inside a cornice is placed relative to that frame, not to the
 * form.
 */
#pragma once

// The small makers of the document form's controls: each named, placed in twips, as designed.

#include "documents/forms/ComboDigitabile.h"

#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::documents::costruzione {

// Returns the concrete widget type, so the makers need no cast. Twips become pixels here and
// nowhere else in these helpers.
template <class W>
W *nominato(W *w, const char *nome, const QRect &twips)
{
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(vm::ui::Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return w;
}

inline QRect t(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}

inline QLabel *etichetta(QWidget *parent, const char *nome, const QString &testo, const QRect &twips)
{
    return nominato(new QLabel(testo, parent), nome, twips);
}

inline QLineEdit *casella(QWidget *parent, const char *nome, const QRect &twips, int lunghezza = 0)
{
    auto *box = nominato(new QLineEdit(parent), nome, twips);
    // Zero, the default, leaves Qt's own length limit in place.
    if (lunghezza > 0)
        box->setMaxLength(lunghezza);
    return box;
}

inline QPushButton *bottone(QWidget *parent, const char *nome, const QString &testo, const QRect &twips)
{
    return nominato(new QPushButton(testo, parent), nome, twips);
}

inline QCheckBox *spunta(QWidget *parent, const char *nome, const QString &testo, const QRect &twips)
{
    return nominato(new QCheckBox(testo, parent), nome, twips);
}

inline QRadioButton *opzione(QWidget *parent, const char *nome, const QString &testo, const QRect &twips)
{
    return nominato(new QRadioButton(testo, parent), nome, twips);
}

// A combo the operator may also type into, with its list.
inline QComboBox *combo(QWidget *parent, const char *nome, const QRect &twips, const QStringList &voci = {})
{
    auto *box = nominato(new QComboBox(parent), nome, twips);
    rendiComboDigitabile(*box);
    box->addItems(voci);
    // Adding entries to an empty combo selects the first one, so the index is cleared afterwards
    // to start blank.
    box->setCurrentIndex(-1);
    return box;
}

inline QGroupBox *cornice(QWidget *parent, const char *nome, const QString &titolo, const QRect &twips)
{
    return nominato(new QGroupBox(titolo, parent), nome, twips);
}

} // namespace vm::documents::costruzione
