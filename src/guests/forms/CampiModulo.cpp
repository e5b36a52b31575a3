/*
 * Static helpers that let a form control the text, list, caret and focus of its entry boxes
 * without the side effects of the Qt widgets. Changes made by the program to a combo box block its
 * signals, so that they are not taken for the operator's input. The caret helpers reach line edits
 * and combo boxes alike through editOf, and do nothing for a box without an editor.
 */
#include "guests/forms/CampiModulo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vm::guests {

namespace {

QLineEdit *editOf(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

void CampiModulo::preparaCombo(QComboBox *box)
{
    box->setEditable(true);
    // Must follow setEditable, which creates the line edit and gives it a default completer.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
}

QList<ElencoCodici::Voce> CampiModulo::mostraVoci(QComboBox *box, const ElencoCodici &elenco,
                                                  std::optional<ElencoCodici::Tabella> tabella, bool riempi)
{
    // Without a table the list is emptied but the typed text stays. The returned entries have the
    // order of the box's list, so an index in one fits the other.
    const QList<ElencoCodici::Voce> voci = tabella ? elenco.Voci(*tabella, box->currentText(), riempi) : QList<ElencoCodici::Voce>();
    QStringList testi;
    for (const auto &v : voci)
        testi << v.testo;
    sostituisciVoci(box, testi);
    return voci;
}

void CampiModulo::sostituisciVoci(QComboBox *box, const QStringList &voci)
{
    const QSignalBlocker blocco(box);
    QLineEdit *edit = box->lineEdit();
    const QString testo = box->currentText();
    // An entry the operator is choosing from the list (a change handler refills the list while the
    // list delivers the choice) stays current, so that the choice reaches its click handler.
    const bool scelta = box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == testo;
    const int cursore = edit ? edit->cursorPosition() : 0;
    box->clear();
    box->addItems(voci);
    // Filling an empty combo box makes its first entry current and overwrites the text, so the
    // index is set first, then the text and last the caret. A chosen entry missing from the new
    // list gives -1.
    box->setCurrentIndex(scelta ? int(voci.indexOf(testo)) : -1);
    box->setEditText(testo);
    if (edit)
        edit->setCursorPosition(cursore);
}

void CampiModulo::impostaTesto(QComboBox *box, const QString &testo)
{
    const QSignalBlocker blocco(box);
    // The index goes first, because setting it to -1 clears the edit text.
    box->setCurrentIndex(-1);
    box->setEditText(testo);
}

void CampiModulo::togliSpaziEsterni(QComboBox *box)
{
    const QString testo = box->currentText();
    if (const QString pulito = testo.trimmed(); pulito != testo)
        impostaTesto(box, pulito);
}

bool CampiModulo::eInvio(const QEvent *event)
{
    return eTasto(event, Qt::Key_Return) || eTasto(event, Qt::Key_Enter);
}

bool CampiModulo::eTasto(const QEvent *event, int tasto)
{
    // The type is tested first, since the cast is valid just for key events.
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent *>(event)->key() == tasto;
}

void CampiModulo::avanti(QWidget *prossimo)
{
    if (prossimo && prossimo->isVisible() && prossimo->isEnabled())
        prossimo->setFocus(Qt::OtherFocusReason);
}

void CampiModulo::cursoreInFondo(QWidget *box)
{
    if (QLineEdit *edit = editOf(box)) {
        edit->deselect();
        edit->end(false);
    }
}

void CampiModulo::selezionaTutto(QWidget *box)
{
    if (QLineEdit *edit = editOf(box))
        edit->selectAll();
}

bool CampiModulo::focusConCursoreInFondo(QObject *box, QEvent *focusIn)
{
    // Calling event directly does not pass through the event filters again. The box's own handling
    // may select the text, so the caret is moved afterwards, and returning true prevents a second
    // delivery.
    box->event(focusIn);
    if (auto *w = qobject_cast<QWidget *>(box))
        cursoreInFondo(w);
    return true;
}

bool CampiModulo::focusSelezionaTutto(QObject *box, QEvent *focusIn)
{
    box->event(focusIn);
    if (auto *w = qobject_cast<QWidget *>(box))
        selezionaTutto(w);
    return true;
}

QString CampiModulo::testo(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return QString();
}

} // namespace vm::guests
