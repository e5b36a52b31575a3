/*
 * Lays out two arrow buttons and keeps a clamped value in step with an optional buddy box. A click
 * runs stepUp() or stepDown(), which first takes over what was typed in the buddy, then steps,
 * then reports the click, so a handler of upClick() or downClick() already finds the new value.
 */
#include "ui/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vm::ui {

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_upButton(new QToolButton(this))
    , m_downButton(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_upButton, m_downButton}) {
        button->setAutoRepeat(true); // holding an arrow keeps stepping
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    m_upButton->setObjectName(QStringLiteral("up"));
    m_upButton->setArrowType(Qt::UpArrow);
    m_downButton->setObjectName(QStringLiteral("down"));
    m_downButton->setArrowType(Qt::DownArrow);
    connect(m_upButton, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_downButton, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setValue(int value)
{
    // The bounds are sorted here, so a range given backwards, such as 10..0, still clamps to
    // 0..10.
    value = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    // Written before the equality check: a buddy holding unreadable or out-of-range text is put
    // right even when the value stays the same.
    if (m_buddy)
        m_buddy->setText(QString::number(value));
    if (value == m_value)
        return;
    m_value = value;
    emit changed();
}

void UpDown::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    setValue(m_value);
}

void UpDown::setBuddy(QLineEdit *buddy)
{
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->setText(QString::number(m_value));
}

void UpDown::stepUp()
{
    step(m_increment);
    emit upClick();
}

void UpDown::stepDown()
{
    step(-m_increment);
    emit downClick();
}

void UpDown::syncFromBuddy()
{
    if (!m_buddy)
        return;
    bool ok = false;
    const int typed = m_buddy->text().trimmed().toInt(&ok);
    // Text that is no integer leaves m_value alone; a typed number enters without changed().
    if (ok)
        m_value = std::clamp(typed, std::min(m_min, m_max), std::max(m_min, m_max));
}

void UpDown::step(int delta)
{
    syncFromBuddy();
    const int low = std::min(m_min, m_max);
    const int high = std::max(m_min, m_max);
    // Wider than int, so the sum cannot overflow. Wrapping lands on the opposite bound without
    // carrying the excess: in 0..10, 9 plus 3 gives 0.
    long long next = (long long)m_value + delta;
    if (m_wrap && next > high)
        next = low;
    else if (m_wrap && next < low)
        next = high;
    setValue(int(std::clamp<long long>(next, low, high)));
}

} // namespace vm::ui
