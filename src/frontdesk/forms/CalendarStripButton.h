#pragma once

#include <QAbstractButton>
#include <QColor>

namespace vm::frontdesk {

// A flat button of the calendar strip that shows its back colour (a day, a half day): a raised
// edge, its caption centred.
class CalendarStripButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CalendarStripButton(QWidget *parent = nullptr);

    void setBackColour(int rgb);
    int backColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_colour = 0xFFFFFF;
};

} // namespace vm::frontdesk
