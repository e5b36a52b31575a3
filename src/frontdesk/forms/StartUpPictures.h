#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace vm::frontdesk {

// The pictures of the start-up form and of the main window's picture buttons, painted here: the
// form's background with the product's name, the enter, exit, settings and update buttons, and
// the toolbar's command pictures.
class StartUpPictures
{
public:
    static QPixmap background(const QSize &size);
    static QIcon accedi();
    static QIcon esci();
    static QIcon impostazioni();
    static QIcon aggiornamento();
    static QIcon menu();
    // A plain picture for a command: a rounded tile of the colour with a letter or two.
    static QIcon tile(const QString &letters, const QColor &colour);
};

} // namespace vm::frontdesk
