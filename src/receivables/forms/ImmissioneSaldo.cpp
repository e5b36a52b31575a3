#include "receivables/forms/ImmissioneSaldo.h"

#include "documents/forms/CostruzioneControlli.h"

#include "shared/forms/DialoghiCondivisi.h"

#include "ui/Colours.h"

#include <QKeyEvent>
#include <QTimer>

namespace vm::receivables {

using namespace vm::documents::costruzione;

ImmissioneSaldo::ImmissioneSaldo(const ReceivablesContext &contesto, QWidget *parent)
    : vm::ui::Form(parent), m_consegna(contesto.consegnaSaldo), m_dialogs(contesto.dialogs)
{
    setObjectName(QStringLiteral("ImmissioneSaldo"));
    setWindowTitle(QStringLiteral("Immissione Saldo"));
    setFixedSize(vm::ui::Twips::size(6600, 1740));
    etichetta(this, "Label1", QStringLiteral("Nota pagamento"), t(120, 120, 4200, 255));
    etichetta(this, "Label2", QStringLiteral("Valore pagamento"), t(4440, 120, 1920, 255));
    // The note becomes a payment description, which holds 50 characters.
    nota = casella(this, "nota", t(120, 390, 4200, 315), 50);
    saldo = casella(this, "saldo", t(4440, 390, 1920, 315));
    for (QLineEdit *box : {nota, saldo}) {
        box->setStyleSheet(vm::ui::Colours::backgroundStyle(vm::ui::Colours::rgb(192, 255, 192)));
        box->installEventFilter(this);
    }
    Annulla = bottone(this, "Annulla", QStringLiteral("Annulla"), t(120, 900, 4200, 495));
    DataOk = bottone(this, "DataOk", QStringLiteral("Confermo"), t(4440, 900, 1920, 495));
    shared::PuntoInVirgola(saldo);
    setTabOrder(nota, saldo);
    setTabOrder(saldo, DataOk);
    setTabOrder(DataOk, Annulla);
    connect(DataOk, &QPushButton::clicked, this, &ImmissioneSaldo::DataOk_Click);
    connect(Annulla, &QPushButton::clicked, this, &ImmissioneSaldo::Annulla_Click);
}

void ImmissioneSaldo::Form_Load()
{
    centreOnScreen();
    nota->setText(m_consegna->NotaPagamento);
    saldo->setText(m_consegna->ValorePagamento);
    nota->setFocus();
}

void ImmissioneSaldo::DataOk_Click()
{
    // The amount is read here, as the operator confirms it: one that is no amount is refused
    // naming its box, and the dialog stays open on it. Empty is 0: the row stays unmarked.
    const std::optional<double> importo =
        shared::LeggiNumeroBox(saldo, QStringLiteral("Valore pagamento"), shared::RegolaNumero::importo(), m_dialogs);
    if (!importo)
        return;
    m_consegna->NotaPagamento = nota->text();
    m_consegna->ValorePagamento = saldo->text();
    m_consegna->Importo = *importo;
    unloadForm();
}

void ImmissioneSaldo::Annulla_Click()
{
    unloadForm();
}

bool ImmissioneSaldo::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // After the focus has settled, or the click that brought it would undo the selection.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box && event->type() == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(event);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            if (box == nota)
                saldo->setFocus(Qt::TabFocusReason);
            else
                DataOk_Click();
            return true;
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::receivables
