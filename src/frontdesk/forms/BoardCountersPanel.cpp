/*
 * Stacks two labels without margins or gaps and shows in them whatever texts setTexts is handed.
 * The panel counts nothing itself, so both stay blank until the first call.
 */
#include "frontdesk/forms/BoardCountersPanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vm::frontdesk {

BoardCountersPanel::BoardCountersPanel(QWidget *parent)
    : QWidget(parent), m_camereLibere(new QLabel(this)), m_personePresenti(new QLabel(this))
{
    setObjectName(QStringLiteral("BoardCounters"));
    m_camereLibere->setObjectName(QStringLiteral("LabelCamereLibere"));
    m_personePresenti->setObjectName(QStringLiteral("LabelPersonePresenti"));
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Both labels share this font and text colour; each palette is copied from its own label
    // first, so that its other colour roles stay as they were.
    for (QLabel *label : {m_camereLibere, m_personePresenti}) {
        label->setFont(font);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(25, 25, 25));
        label->setPalette(p);
        column->addWidget(label);
    }
}

void BoardCountersPanel::setTexts(const QString &camereDisponibili, const QString &personePresenti)
{
    m_camereLibere->setText(camereDisponibili);
    m_personePresenti->setText(personePresenti);
}

} // namespace vm::frontdesk
