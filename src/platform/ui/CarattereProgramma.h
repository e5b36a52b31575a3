#pragma once

#include <QApplication>
#include <QFont>

namespace vm::ui {

// The program's font: the forms are laid out in twips for an 8-point sans serif of Arial's widths
// (on Linux its metric twin, Liberation Sans), so that every caption, heading and value fits its
// control. The programs and the tests set it alike.
inline void impostaCarattereProgramma(QApplication &app)
{
    QFont carattere(QStringLiteral("Arial"), 8);
    carattere.setStyleHint(QFont::SansSerif);
    app.setFont(carattere);
}

} // namespace vm::ui
