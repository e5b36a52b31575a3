/*
 * Puts the shared checks and notices in front of the operator through the dialog service and the
 * form registry. Number boxes of both kinds go through one helper, which reads the text against a
 * rule and, on refusal, shows the message and leads the operator back to the box. An event filter
 * changes a typed point into a comma before the box sees it. The remaining functions work out a
 * line amount, choose a folder and show the timed notice.
 */
#include "shared/forms/DialoghiCondivisi.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/forms/AvvisiForm.h"
#include "shared/forms/MessaggioBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vm::shared {

QString NormalizzaData(QString &testo, vm::ui::Dialogs &dialogs)
{
    AvvisiForm avvisi(dialogs, statoGlobale());
    return NormalizzaData(testo, static_cast<Avvisi &>(avvisi));
}

bool NumeroCorretto(QLineEdit *box, const QString &campo, vm::ui::Dialogs &dialogs)
{
    if (NumeroDigitatoCorretto(box->text()))
        return true;
    dialogs.message(MessaggioNumeroErrato(campo, box->text()), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    box->setFocus();
    box->selectAll();
    return false;
}

bool NumeroCorretto(QLineEdit *box, const QString &campo, const RegolaNumero &regola, vm::ui::Dialogs &dialogs)
{
    // Tests for presence, not value, so an accepted 0 counts as correct.
    return LeggiNumeroBox(box, campo, regola, dialogs).has_value();
}

namespace {

// Common part of the two LeggiNumeroBox. The focus goes to the widget itself but the selection to
// its text line, which for a list is a separate object and is null when the list is not editable.
// Focus is set after the message, once the dialog no longer holds it.
std::optional<double> leggiNumeroWidget(QWidget *box, const QString &testo, const QString &campo,
                                        const RegolaNumero &regola, vm::ui::Dialogs &dialogs,
                                        QLineEdit *testoDaSelezionare)
{
    NumeroLetto letto = LeggiNumeroCampo(testo, campo, regola);
    if (letto)
        return letto.valore;
    dialogs.message(letto.messaggio, vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    box->setFocus();
    if (testoDaSelezionare)
        testoDaSelezionare->selectAll();
    return std::nullopt;
}

// Turns a "." typed in the box it watches into a ",".
class FiltroPuntoVirgola : public QObject
{
public:
    using QObject::QObject;

protected:
    // Answering false lets the event go on to the box, true swallows it. With "12" in the box and
    // the cursor at its end, a typed "." is swallowed and "12," results.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->text() != QLatin1String("."))
            return false;
        auto *riga = qobject_cast<QLineEdit *>(watched);
        if (auto *lista = qobject_cast<QComboBox *>(watched))
            riga = lista->lineEdit();
        if (!riga)
            return false;
        // insert() also replaces selected text, as typing would. A read-only box gets nothing,
        // though its "." is still swallowed.
        if (!riga->isReadOnly())
            riga->insert(QStringLiteral(","));
        return true;
    }
};

} // namespace

std::optional<double> LeggiNumeroBox(QLineEdit *box, const QString &campo, const RegolaNumero &regola,
                                     vm::ui::Dialogs &dialogs)
{
    return leggiNumeroWidget(box, box->text(), campo, regola, dialogs, box);
}

std::optional<double> LeggiNumeroBox(QComboBox *box, const QString &campo, const RegolaNumero &regola,
                                     vm::ui::Dialogs &dialogs)
{
    return leggiNumeroWidget(box, box->currentText(), campo, regola, dialogs, box->lineEdit());
}

void MostraImportoRiga(const QLineEdit *qta, const QLineEdit *unitario, QLineEdit *importo)
{
    const std::optional<double> quantita = LeggiNumeroDigitato(qta->text());
    const std::optional<double> prezzo = LeggiNumeroDigitato(unitario->text());
    // Presence is tested, not value: 3 by 2.5 gives 7.5 to format, and a quantity of 0 still shows
    // a zero amount rather than an empty box.
    importo->setText(quantita && prezzo ? FormattaValuta(*quantita * *prezzo) : QString());
}

void PuntoInVirgola(QLineEdit *box)
{
    // The filter is a child of the box and is destroyed with it.
    box->installEventFilter(new FiltroPuntoVirgola(box));
}

void PuntoInVirgola(QComboBox *box)
{
    // An editable list has the focus and hands its keys to its line straight, past the line's filters.
    box->installEventFilter(new FiltroPuntoVirgola(box));
}

QString ScegliCartella(const QString &cartellaIniziale, vm::ui::Dialogs &dialogs)
{
    return dialogs.chooseFolder(QStringLiteral("Seleziona una cartella:"), cartellaIniziale);
}

QString SfogliaCartella(vm::ui::Dialogs &dialogs)
{
    QString cartella = ScegliCartella(QString(), dialogs);
    // An empty answer must stay empty: with a separator added, a cancelled choice would read as
    // the root folder "/".
    if (!cartella.isEmpty() && !cartella.endsWith(u'/'))
        cartella += u'/';
    return cartella;
}

void MostraMessaggio(vm::ui::FormRegistry &forms, const QString &tipo, const QString &testo, int millisecondi,
                     int modale)
{
    // Everything is filled in before the form is shown, because the modal call comes back just
    // when the notice has closed.
    MessaggioBox &box = forms.load<MessaggioBox>();
    box.Scritta->setPlainText(testo);
    box.Tempo->setText(QString::number(millisecondi));
    if (tipo == u"Conferma")
        box.AbilitaMsgboxConferma();
    else if (tipo == u"Informazione")
        box.AbilitaMsgboxInformazione();
    else if (tipo == u"Errore")
        box.AbilitaMsgboxErrore();
    else if (tipo == u"Domanda")
        box.AbilitaMsgboxDomanda();
    else if (tipo == u"InputBox")
        box.AbilitaMsgboxInputBox();
    if (modale == 1)
        forms.showModal<MessaggioBox>();
    else
        forms.show<MessaggioBox>();
}

} // namespace vm::shared
