#include "ui/DatePicker.h"

#include "ui/Dialogs.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

namespace vm::ui {

namespace {

QString testoDellaData(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

DatePicker::DatePicker(Dialogs &dialogs, QWidget *parent)
    : QLineEdit(parent), m_dialogs(dialogs), m_date(QDate::currentDate())
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    setLocale(italian);
    m_popup = new QWidget(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("calendario"));
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setLocale(italian);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    layout->addWidget(m_calendar);
    m_popup->installEventFilter(this);
    // A day clicked, or chosen with Enter, is the box's date; the calendar closes.
    const auto scelto = [this](QDate giorno) {
        setDate(giorno);
        m_popup->hide();
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, scelto);
    connect(m_calendar, &QCalendarWidget::activated, this, scelto);
    connect(this, &QLineEdit::textEdited, this, &DatePicker::typed);
    showDate();
}

vm::DateTime DatePicker::value() const
{
    return vm::DateTime::fromQDate(m_date);
}

void DatePicker::setValue(const vm::DateTime &value)
{
    setDate(value.toQDate());
}

void DatePicker::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    const bool diverso = date != m_date;
    m_date = date;
    showDate();
    if (diverso)
        emit changed();
}

std::optional<QDate> DatePicker::readTyped(const QString &text)
{
    QString t = text.trimmed();
    static const QRegularExpression soloCifre(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    if (const QRegularExpressionMatch m = soloCifre.match(t); m.hasMatch())
        t = m.captured(1) + u'/' + m.captured(2) + u'/' + m.captured(3);
    const std::optional<vm::DateTime> letto = vm::DateTime::parse(t);
    // A time of day is no date, and years before 100 are not on the calendar the program keeps.
    if (!letto || letto->isTimeOnly() || letto->hasTime() || t.contains(u':') || letto->year() < 100)
        return std::nullopt;
    return letto->toQDate();
}

void DatePicker::showDate()
{
    setText(testoDellaData(m_date));
}

void DatePicker::typed(const QString &text)
{
    // A date typed in full is the box's date at once, so that what the box shows is what the
    // form reads even when nothing moves the focus (a tool button clicked).
    static const QRegularExpression intera(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    if (!intera.match(text).hasMatch())
        return;
    if (const std::optional<QDate> d = readTyped(text); d && *d != m_date) {
        m_date = *d;
        emit changed();
    }
}

bool DatePicker::confirmTyped()
{
    if (text() == testoDellaData(m_date))
        return true;
    if (const std::optional<QDate> d = readTyped(text())) {
        setDate(*d); // shown as dd/mm/yyyy, however it was typed
        return true;
    }
    // Told once: the focus the message takes away is no second leaving of the box.
    m_refusing = true;
    m_dialogs.message(QStringLiteral("La data non è corretta"), Buttons::Ok, Icon::Critical, QStringLiteral("DATA"));
    m_refusing = false;
    showDate();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void DatePicker::dropDown()
{
    m_selectOnRelease = false;
    if (m_popup->isVisible())
        return;
    m_calendar->setSelectedDate(m_date);
    m_popup->adjustSize();
    QPoint sotto = mapToGlobal(QPoint(0, height()));
    if (const QScreen *schermo = screen()) {
        const QRect area = schermo->availableGeometry();
        if (sotto.y() + m_popup->height() > area.bottom())
            sotto.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        sotto.setX(qBound(area.left(), sotto.x(), qMax(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(sotto);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup && event->type() == QEvent::Hide)
        emit closeUp();
    return QLineEdit::eventFilter(watched, event);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The focus coming back from the box's own calendar is no new visit: the date remembered at
    // the visit's start stays for the close-up to compare.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // The whole text selected on entry; entered by a click, once the click has placed the caret.
    if (event->reason() == Qt::MouseFocusReason)
        m_selectOnRelease = true;
    else
        selectAll();
    emit gotFocus();
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    // The calendar opening, or another window taken, leaves the typing as it is.
    QLineEdit::focusOutEvent(event);
    const bool lasciata = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (lasciata && !m_refusing)
        confirmTyped();
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    // F4 and Alt+Down open the calendar, as on the old control.
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier))) {
        dropDown();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!confirmTyped()) {
            event->accept();
            return;
        }
        selectAll();
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && event->modifiers() == Qt::NoModifier) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DatePicker::step(int amount)
{
    // Up and Down change the part of the date under the caret: day, month or year.
    if (!confirmTyped())
        return;
    const int cursore = cursorPosition();
    const QDate d = cursore <= 2 ? m_date.addDays(amount) : cursore <= 5 ? m_date.addMonths(amount) : m_date.addYears(amount);
    setDate(d);
    const int inizio = cursore <= 2 ? 0 : cursore <= 5 ? 3 : 6;
    setSelection(inizio, inizio == 6 ? 4 : 2);
}

QRect DatePicker::arrowRect() const
{
    const int larghezza = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QRect(width() - larghezza - 2, 2, larghezza, height() - 4);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    if (arrowRect().contains(event->position().toPoint()) && event->button() == Qt::LeftButton) {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        dropDown();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void DatePicker::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease) {
        m_selectOnRelease = false;
        selectAll();
    }
}

void DatePicker::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(arrowRect().contains(event->position().toPoint()) ? Qt::ArrowCursor : Qt::IBeamCursor);
    QLineEdit::mouseMoveEvent(event);
}

void DatePicker::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    QStyleOptionButton pulsante;
    pulsante.initFrom(this);
    pulsante.rect = arrowRect();
    pulsante.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &pulsante, &p, this);
    QStyleOption freccia;
    freccia.initFrom(this);
    freccia.rect = arrowRect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &freccia, &p, this);
}

void DatePicker::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    setTextMargins(0, 0, arrowRect().width() + 2, 0);
}

} // namespace vm::ui
