// The focus, key and mouse events of the body grid, its cell editor, the long-description box and
// the article list.
#include "documents/forms/DocumentoNew_E.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vm::documents {

// Finds which control the event came from, then its type, and calls that control's handler. True
// means the event has been dealt with and must go no further; false lets the control act on it as
// well, which is why focus events are handed to a handler here and still end in false.
bool DocumentoNew_E::eventoCorpo(QObject *w, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    const auto *tasto = dynamic_cast<const QKeyEvent *>(e); // null for the other events
    // The type is tested before the pointer is used, so tasto is read only when it is a key event.
    const bool ripetuto = (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) && tasto->isAutoRepeat();
    if (w == RigheFatt) {
        if (tipo == QEvent::FocusIn)
            RigheFatt_GotFocus();
        else if (tipo == QEvent::FocusOut)
            RigheFatt_LostFocus();
        else if (tipo == QEvent::KeyRelease && !ripetuto)
            RigheFatt_KeyUp(tasto->key());
    } else if (w == editor) {
        if (tipo == QEvent::FocusIn) {
            editor_GotFocus();
        } else if (tipo == QEvent::FocusOut) {
            editor_LostFocus();
        } else if (tipo == QEvent::KeyPress && !tasto->text().isEmpty()) {
            int carattere = tasto->text().at(0).unicode();
            const int colonna = RigheFatt->col();
            // In the quantity, price and discount columns a dot (46) is checked as a comma (44);
            // in the other columns it stays a dot.
            const bool virgola = carattere == '.' && (colonna == ColQta || colonna == ColPrezzo || colonna == ColScontoArt);
            if (virgola)
                carattere = ',';
            if (!editor_KeyPress(carattere))
                return true;
            // The event still carries the dot, so the comma is inserted here, over any selected
            // text, and the event stops; let through, it would type the dot too.
            if (virgola) {
                editor->insert(QStringLiteral(","));
                return true;
            }
            // Return (13) is kept from the cell editor; other accepted characters go on and are
            // typed by it.
            return carattere == 13;
        } else if (tipo == QEvent::KeyRelease) {
            editor_KeyUp();
        }
    } else if (w == BoxDescrizioneLunga) {
        if (tipo == QEvent::FocusIn) {
            BoxDescrizioneLunga_GotFocus();
        } else if (tipo == QEvent::FocusOut) {
            BoxDescrizioneLunga_LostFocus();
        } else if (tipo == QEvent::KeyPress && !tasto->text().isEmpty()) {
        } else if (tipo == QEvent::KeyRelease && (tasto->key() == Qt::Key_F12 || tasto->key() == Qt::Key_Escape)) {
            RigheFatt->setFocus();
            BoxDescrizioneLunga_LostFocus(); // when the focus did not move (no window system)
        }
    } else if (w == helpArt) {
        if (tipo == QEvent::KeyPress) {
            if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
                helpArt_DblClick();
                if (helpArt->isVisibleTo(this))
                    helpArt->setFocus();
                return true;
            }
            if (tasto->key() == Qt::Key_Escape) {
                RigheFatt->setFocus();
                esciList_Click();
                return true;
            }
            // A character typed in the list goes on into the cell being searched.
            if (!tasto->text().isEmpty() && tasto->text().at(0).unicode() >= 8) {
                RigheFatt_KeyPress(tasto->text().at(0).unicode());
                return tasto->key() != Qt::Key_Up && tasto->key() != Qt::Key_Down;
            }
        } else if (tipo == QEvent::KeyRelease && !ripetuto && tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter
                   && tasto->key() != Qt::Key_Escape) {
            // The press has already passed the character to the grid, so F4 is replayed after it,
            // once even for a held key. Return and Escape are left out: their press has already
            // picked an article or left the list.
            RigheFatt_KeyDown(Qt::Key_F4);
        }
    } else if (w == TipoArt && tipo == QEvent::FocusOut) {
        TipoArt_LostFocus();
    } else if ((w == QtaIns || w == MatrIns) && tipo == QEvent::FocusIn) {
        static_cast<QLineEdit *>(w)->selectAll();
    }
    return false;
}

} // namespace vm::documents
