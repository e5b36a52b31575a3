#pragma once

#include "guests/ElencoCodici.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QEvent;
class QObject;
class QWidget;

namespace vm::guests {

// What the data-entry boxes of the registry forms share: the lists of editable combo boxes that
// follow the typing, Enter as "next box", and where the caret goes when a box receives the focus.
class CampiModulo
{
public:
    // An editable combo box as the registry forms use it: free text, nothing completed or added
    // by the box itself.
    static void preparaCombo(QComboBox *box);
    // Replaces the list and leaves the text and the caret as they were, raising no signal; no entry
    // is current after it, unless the box shows the entry that was (a choice being delivered).
    static void sostituisciVoci(QComboBox *box, const QStringList &voci);
    // The entries of a code table from the text typed in the box, shown as its list; no table: an
    // empty list. Returns the entries, for the choice that follows.
    static QList<ElencoCodici::Voce> mostraVoci(QComboBox *box, const ElencoCodici &elenco,
                                                std::optional<ElencoCodici::Tabella> tabella, bool riempi);
    // Puts a text in the box as the program does, with no entry current.
    static void impostaTesto(QComboBox *box, const QString &testo);
    // A surname or first name left: the blanks at either end of the text go (a name pasted with
    // a blank before it), as the program puts a text.
    static void togliSpaziEsterni(QComboBox *box);

    // Whether the event is Enter typed (either key).
    static bool eInvio(const QEvent *event);
    static bool eTasto(const QEvent *event, int tasto);
    // Gives the focus to the box when it is shown, as Enter does.
    static void avanti(QWidget *prossimo);
    // The caret after the last character, nothing selected (a line edit or an editable combo).
    static void cursoreInFondo(QWidget *box);
    static void selezionaTutto(QWidget *box);
    // For an event filter: lets the box take the focus its own way, then puts the caret after the
    // last character, or selects the whole text. Returns true (the event is done).
    static bool focusConCursoreInFondo(QObject *box, QEvent *focusIn);
    static bool focusSelezionaTutto(QObject *box, QEvent *focusIn);
    // The text of a line edit or of a combo box.
    static QString testo(const QWidget *box);
};

} // namespace vm::guests
