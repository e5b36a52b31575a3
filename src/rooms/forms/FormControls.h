#pragma once

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace vm::rooms::controls {

// A control of a window, named as designed and placed in twips.
template <class W>
W *make(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(vm::ui::Twips::rect(left, top, width, height));
    return w;
}

template <class W>
W *make(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    W *w = make<W>(parent, name, left, top, width, height);
    w->setText(text);
    return w;
}

inline QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height = 240)
{
    return make<QLabel>(parent, name, text, left, top, width, height);
}

// The background of a control, a box's included, in a colour of the program.
inline void sfondo(QWidget &w, int colore)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, vm::ui::Colours::toQColor(colore));
    p.setColor(QPalette::Base, vm::ui::Colours::toQColor(colore));
    w.setPalette(p);
}

// The focus to the control a refusal names; an empty name leaves the focus where it is.
inline void focusTo(QWidget &form, const QString &campo)
{
    if (campo.isEmpty())
        return;
    if (auto *w = form.findChild<QWidget *>(campo))
        w->setFocus();
}

} // namespace vm::rooms::controls
