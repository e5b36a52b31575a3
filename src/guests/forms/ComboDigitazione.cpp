#include "guests/forms/ComboDigitazione.h"

#include "guests/forms/CampiModulo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vm::guests {

ComboDigitazione::ComboDigitazione(QComboBox *box, std::function<void()> ricostruisci, std::function<void(int)> scelta,
                                   bool soloDallaLista)
    : QObject(box), m_box(box), m_ricostruisci(std::move(ricostruisci)), m_scelta(std::move(scelta)),
      m_soloDallaLista(soloDallaLista)
{
    CampiModulo::preparaCombo(box);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &ComboDigitazione::ricostruisci);
    connect(box, &QComboBox::activated, this, [this](int indice) {
        if (m_scelta)
            m_scelta(indice);
    });
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
}

void ComboDigitazione::ricostruisci()
{
    if (m_ricostruisci)
        m_ricostruisci();
}

bool ComboDigitazione::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    // Coming back from its own drop-down list is no new entry into the box.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        ricostruisci();
    // Leaving the box, Qt chooses the entry equal to the text unless it is the current one: it
    // becomes the current one first, quietly.
    if (m_soloDallaLista && m_box && (event->type() == QEvent::FocusOut || CampiModulo::eInvio(event))) {
        const int uguale = m_box->findText(m_box->currentText());
        if (uguale >= 0 && m_box->currentIndex() != uguale) {
            const QSignalBlocker blocco(m_box);
            m_box->setCurrentIndex(uguale);
        }
    }
    return false;
}

} // namespace vm::guests
