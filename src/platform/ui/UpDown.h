#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace vm::ui {

// The up/down arrow pair beside a box. Each arrow steps the value by the increment within
// minimum..maximum (wrapping round when asked) and then reports its click; the forms mostly use
// only the clicks. A buddy box shows the value and is read back before each step.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setRange(int minimum, int maximum);
    int increment() const { return m_increment; }
    void setIncrement(int increment) { m_increment = increment; }
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    void setBuddy(QLineEdit *buddy);
    QLineEdit *buddy() const { return m_buddy; }

    QToolButton *upButton() const { return m_upButton; }
    QToolButton *downButton() const { return m_downButton; }

public slots:
    void stepUp();   // as a click on the up arrow
    void stepDown(); // as a click on the down arrow

signals:
    void upClick();
    void downClick();
    void changed();

private:
    void step(int delta);
    void syncFromBuddy();

    QToolButton *m_upButton;
    QToolButton *m_downButton;
    QPointer<QLineEdit> m_buddy;
    int m_value = 0;
    int m_min = 0;
    int m_max = 10;
    int m_increment = 1;
    bool m_wrap = false;
};

} // namespace vm::ui
