#pragma once

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vm::halls {

// The hall booking window's own handlers of a box: taking and leaving the focus, and, for a box that only
// takes a choice from its list, the keys (Enter moves on, Backspace empties, any other typed key is
// discarded).
class EventiCampo : public QObject
{
public:
    explicit EventiCampo(QObject *parent) : QObject(parent) {}

    // What runs when the box takes and when it leaves the focus (either may be empty).
    void osserva(QWidget *campo, std::function<void()> entrata, std::function<void()> uscita = {})
    {
        Azioni a;
        a.entrata = std::move(entrata);
        a.uscita = std::move(uscita);
        aggiungi(campo, std::move(a));
    }
    // What a double click on the box runs.
    void doppioClic(QWidget *campo, std::function<void()> azione)
    {
        campo->installEventFilter(this);
        m_azioni[campo].doppio = std::move(azione);
    }
    // A list box: filled on entry; Enter and Backspace as given.
    void elenco(QWidget *campo, std::function<void()> entrata, std::function<void()> invio, std::function<void()> cancella)
    {
        Azioni a;
        a.entrata = std::move(entrata);
        a.invio = std::move(invio);
        a.cancella = std::move(cancella);
        a.soloElenco = true;
        aggiungi(campo, std::move(a));
    }

    // A box whose text is selected on entry: the click that brings the focus keeps it so, its
    // release selecting the whole text again (a press and a drag would leave part of it).
    void selezionaAlClic(QLineEdit *campo)
    {
        campo->installEventFilter(this);
        m_selezione.insert(campo, false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (const auto sel = m_selezione.find(watched); sel != m_selezione.end()) {
            if (event->type() == QEvent::FocusIn)
                *sel = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            else if (event->type() == QEvent::MouseButtonRelease && *sel) {
                *sel = false;
                auto *campo = static_cast<QLineEdit *>(watched);
                QTimer::singleShot(0, campo, [campo] { campo->selectAll(); });
            }
        }
        const auto it = m_azioni.constFind(watched);
        if (it == m_azioni.cend())
            return false;
        const Azioni &a = *it;
        if (event->type() == QEvent::FocusIn && a.entrata)
            a.entrata();
        else if (event->type() == QEvent::FocusOut && a.uscita)
            a.uscita();
        else if (event->type() == QEvent::MouseButtonDblClick && a.doppio) {
            a.doppio();
            return true;
        }
        else if (event->type() == QEvent::KeyPress && a.soloElenco) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                a.invio();
                return true;
            }
            if (key->key() == Qt::Key_Backspace) {
                a.cancella();
                return true;
            }
            return !key->text().isEmpty() && key->text().at(0).isPrint();
        }
        return false;
    }

private:
    struct Azioni {
        std::function<void()> entrata, uscita, invio, cancella, doppio;
        bool soloElenco = false;
    };

    void aggiungi(QWidget *campo, Azioni azioni)
    {
        campo->installEventFilter(this);
        m_azioni.insert(campo, std::move(azioni));
    }

    QHash<QObject *, Azioni> m_azioni;
    QHash<QObject *, bool> m_selezione; // a box's focus came by a click not released yet
};

} // namespace vm::halls
