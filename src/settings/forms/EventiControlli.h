#pragma once

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace vm::settings {

// The GotFocus, LostFocus and KeyPress handlers of a form's controls in one event filter, so that
// each control's rule is written where the form connects its other handlers.
class EventiControlli : public QObject
{
    Q_OBJECT

public:
    // The key pressed; true when the key is consumed and the control must not see it.
    using Tasto = std::function<bool(QKeyEvent *evento)>;

    explicit EventiControlli(QObject *parent) : QObject(parent) {}

    void focusIn(QWidget *controllo, std::function<void()> gestore);
    void focusOut(QWidget *controllo, std::function<void()> gestore);
    void tasto(QWidget *controllo, Tasto gestore);
    void rilascioTasto(QWidget *controllo, std::function<void()> gestore);
    void doppioClic(QWidget *controllo, std::function<void()> gestore);

    // The common rules of the settings' fields.
    void selezionaTuttoInEntrata(QLineEdit *campo);                 // the whole text selected on entry
    void cursoreInFondoInEntrata(QLineEdit *campo);                 // the caret after the last character
    void invioPassaA(QWidget *campo, QWidget *successivo);          // Enter gives the focus to the next
    void puntoComeVirgola(QLineEdit *campo);                        // a typed "." is entered as ","
    // Only the list's entries: typed characters are discarded; Backspace deletes one (or, with
    // `backspaceSvuota`, empties the box).
    void soloDallElenco(QComboBox *combo, bool backspaceSvuota);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void aggiungi(QObject *controllo, QEvent::Type tipo, std::function<bool(QEvent *)> gestore);

    QHash<QObject *, QList<std::pair<QEvent::Type, std::function<bool(QEvent *)>>>> m_gestori;
};

} // namespace vm::settings
