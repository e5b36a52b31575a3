#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace vm::settings::controlli {

// The bold title of a group of controls on a tab of the configuration.
inline QLabel *titolo(const QString &testo, QWidget *parent)
{
    auto *label = new QLabel(testo, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The control, named as designed.
template <class W>
W *nominato(W *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

} // namespace vm::settings::controlli
