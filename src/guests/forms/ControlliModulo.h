#pragma once

#include "ui/Twips.h"

#include <QString>
#include <QWidget>

namespace vm::guests::controlli {

// A control of a registry form, named as designed and placed in twips; a box is 315 high.
template <class W>
W *crea(QWidget *parent, const char *nome, int x, int y, int larghezza, int altezza = 315)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(vm::ui::Twips::rect(x, y, larghezza, altezza));
    return w;
}

} // namespace vm::guests::controlli
