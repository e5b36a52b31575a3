#include "guests/forms/ComboDigitazione.h"

#include "guests/forms/CampiModulo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace vm::guests {

ComboDigitazione::ComboDigitazione(QComboBox *box, std::function<void()> ricostruisci, std::function<void(int)> scelta)
    : QObject(box), m_box(box), m_ricostruisci(std::move(ricostruisci)), m_scelta(std::move(scelta))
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
    return false;
}

} // namespace vm::guests
