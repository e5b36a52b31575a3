#pragma once

#include <QString>

namespace vm::shared {

// What the shared rules need of the screen: message boxes and the busy notice. The rules link no
// widgets, so the forms library supplies this over the program's dialog service (AvvisiForm) and
// the tests a recording one.
class Avvisi
{
public:
    enum class Icona { Nessuna, Informazione, Domanda, Attenzione, Errore };

    virtual ~Avvisi() = default;

    // A modal box with an OK button. An empty title stands for the program's own.
    virtual void messaggio(const QString &testo, Icona icona, const QString &titolo = QString()) = 0;
    // A modal box with OK and Annulla: true when the operator presses OK, false however else it
    // closes.
    virtual bool conferma(const QString &testo, Icona icona, const QString &titolo = QString()) = 0;
    // The busy notice Attendere: made when there is none, its close timer started again, shown
    // when hidden. It closes itself shortly after the last call.
    virtual void occupato() = 0;
};

} // namespace vm::shared
