/*
 * Shows a run of days as rows of buttons with one room's bookings beneath, and lets two clicks
 * pick a period. CreaCalendario_Click computes the layout, places the controls and then fills
 * them; setRoom only repeats the filling, on the layout already there. Controls are made the first
 * time an index is needed and kept in their arrays, so a rebuild moves, shows or hides them rather
 * than making new ones. The first day picked is held as a date, which a rebuild between the two
 * clicks does not change.
 */
#include "frontdesk/forms/CalendarStrip.h"

#include "core/ItalianFormat.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QtMath>

namespace vm::frontdesk {

namespace {

// Lengths of the strip in twips, fractions of a twip included, to the nearest pixel.
int stripPixels(double twips)
{
    return qRound(ui::Twips::toPixelsF(twips));
}

QRect stripRect(double left, double top, double width, double height)
{
    // Position and size are rounded separately, so the right edge may lie a pixel away from the
    // rounded value of left + width.
    return QRect(stripPixels(left), stripPixels(top), stripPixels(width), stripPixels(height));
}

QFont stripFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

CalendarStrip::CalendarStrip(shared::StatoGlobale &stato, shared::GestoreErrori &errori, QWidget *parent)
    : QFrame(parent), TestoLungo(new QFrame(this)), IntervalloSelezionato(new QFrame(this)), m_stato(stato), m_errori(errori)
{
    setObjectName(QStringLiteral("calendario"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(width(), stripPixels(CalendarStripLayout::Height));

    TestoLungo->setObjectName(QStringLiteral("TestoLungo"));
    TestoLungo->setAutoFillBackground(true);
    TestoLungo->setPalette(white);
    IntervalloSelezionato->setObjectName(QStringLiteral("IntervalloSelezionato"));
    IntervalloSelezionato->setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(58, 232, 0));
    IntervalloSelezionato->setPalette(green);
    // The halves of day 0 keep their place at the left, behind the first days.
    button(StatoPM, 0, QStringLiteral("StatoPM"))->setGeometry(stripRect(0, CalendarStripLayout::HalfTop, 290, 220));
    button(StatoAM, 0, QStringLiteral("StatoAM"))->setGeometry(stripRect(0, CalendarStripLayout::HalfTop, 260, 220));
    hide();
}

// Returns the button at this index, or makes it hidden and stores it. Font and click connection
// are set only on making, so however often the strip is rebuilt a click is handled once. Callers
// must place and show a new button themselves.
CalendarStripButton *CalendarStrip::button(ui::ControlArray<CalendarStripButton> &array, int index, const QString &name)
{
    if (CalendarStripButton *b = array.value(index))
        return b;
    auto *b = new CalendarStripButton(this);
    b->setObjectName(name);
    b->hide();
    array.set(index, b);
    // The array's address tells the kinds apart: a day button reports its index to Giorno_Click,
    // while a half day only gives the focus back.
    if (&array == &Giorno) {
        b->setFont(stripFont(QStringLiteral("Arial"), 8.25, true));
        connect(b, &QAbstractButton::clicked, this, [this, index] { Giorno_Click(index); });
    } else {
        b->setFont(stripFont(QStringLiteral("MS Reference Sans Serif"), 8.25, false));
        connect(b, &QAbstractButton::clicked, this, &CalendarStrip::focusOggi);
    }
    return b;
}

QLabel *CalendarStrip::monthBand(int index)
{
    if (QLabel *band = Mese.value(index))
        return band;
    auto *band = new QLabel(this);
    band->setObjectName(QStringLiteral("Mese"));
    band->setAlignment(Qt::AlignCenter);
    band->setFont(stripFont(QStringLiteral("Arial"), 9, true));
    band->setAutoFillBackground(true);
    QPalette p = band->palette();
    p.setColor(QPalette::Window, QColor(84, 84, 86));
    p.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(p);
    band->installEventFilter(this);
    Mese.set(index, band);
    return band;
}

bool CalendarStrip::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a month band only hands the focus back to "OGGI".
    if (event->type() == QEvent::MouseButtonRelease && Mese.indexOf(watched) >= 0)
        emit focusOggi();
    // The event still goes on to the band; the filter only listens.
    return QFrame::eventFilter(watched, event);
}

void CalendarStrip::CreaCalendario_Click(const OccupancyPeriod &period, RoomBoardStyle style)
{
    // Hidden while its parts move, the strip appears again only once it is placed and filled.
    hide();
    m_style = style;
    m_layout = CalendarStripLayout::compute(period, ui::Twips::fromPixels(width()), style, m_stato.programma.NomiMesi);
    const int n = m_layout.giorni;

    // The new layout may have fewer months than the last: going from three bands to two, the band
    // at index 2 must not stay visible.
    for (int i : Mese.indexes())
        Mese[i].hide();
    for (size_t m = 0; m < m_layout.months.size(); ++m) {
        const CalendarStripLayout::MonthBand &band = m_layout.months[m];
        QLabel *label = monthBand(int(m));
        label->setGeometry(stripRect(band.left, CalendarStripLayout::MonthTop, band.width, CalendarStripLayout::MonthHeight));
        label->setText(band.text);
        label->raise();
        label->show();
    }

    // Day 0 has no day button, so with n = 31 the buttons 1 to 30 are shown.
    for (int k = 1; k < n; ++k) {
        const CalendarStripLayout::Day &day = m_layout.days[size_t(k)];
        CalendarStripButton *g = button(Giorno, k, QStringLiteral("Giorno"));
        g->setGeometry(stripRect(day.left, CalendarStripLayout::DayTop, CalendarStripLayout::DayWidth, CalendarStripLayout::DayHeight));
        g->setText(day.caption);
        g->setBackColour(day.colour);
        g->raise();
        g->show();
    }
    // Buttons left over from a longer layout are hidden: going from 32 days to 31, button 31 goes.
    for (int k : Giorno.indexes())
        if (k >= n || k == 0)
            Giorno[k].hide();

    for (int k = 1; k < n; ++k) {
        const double left = m_layout.days[size_t(k)].left;
        CalendarStripButton *pm = button(StatoPM, k, QStringLiteral("StatoPM"));
        pm->setGeometry(stripRect(left, CalendarStripLayout::HalfTop, CalendarStripLayout::PmWidth, CalendarStripLayout::HalfHeight));
        // Raising each pair in turn leaves the halves of day 0, which are not raised here, behind
        // the others.
        pm->raise();
        pm->show();
        CalendarStripButton *am = button(StatoAM, k, QStringLiteral("StatoAM"));
        am->setGeometry(stripRect(left + CalendarStripLayout::AmWidth, CalendarStripLayout::HalfTop, CalendarStripLayout::AmWidth,
                              CalendarStripLayout::HalfHeight));
        am->raise();
        am->show();
    }
    // The filling runs up to index n inclusive, one past the last visible day, so this pair must
    // exist; the loop below keeps it hidden.
    button(StatoPM, n, QStringLiteral("StatoPM"));
    button(StatoAM, n, QStringLiteral("StatoAM"));
    // The two arrays are filled in pairs, so the indexes of StatoAM serve for StatoPM as well.
    for (int k : StatoAM.indexes()) {
        if (k >= n) {
            StatoAM[k].hide();
            StatoPM[k].hide();
        }
    }

    TestoLungo->setGeometry(stripRect(m_layout.baseLeft, CalendarStripLayout::BaseTop, m_layout.baseWidth,
                                  CalendarStripLayout::BaseHeight));
    TestoLungo->raise();
    IntervalloSelezionato->setGeometry(stripRect(m_layout.barLeft, CalendarStripLayout::BarTop, m_layout.barWidth,
                                             CalendarStripLayout::BarHeight));
    IntervalloSelezionato->raise();

    CompilaCampiCalendario_Click();
    show();
}

void CalendarStrip::setRoom(const QString &nroCamera)
{
    m_room = nroCamera;
    CompilaCampiCalendario_Click();
}

void CalendarStrip::CompilaCampiCalendario_Click()
{
    // A room may be set before any days are laid out. It is kept in m_room, and the next
    // CreaCalendario_Click fills the halves for it.
    const int n = m_layout.giorni;
    if (n <= 0)
        return;
    std::vector<CalendarStripFill::Line> lines;
    // With no room, or an archive that does not open, the list stays empty and the halves are
    // computed from no bookings, which also wipes the previous room's.
    if (!m_room.isEmpty()) {
        if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio))
            m_errori.step([&] { lines = CalendarStripFill::read(*db, m_room, m_layout.inizio, n); });
    }
    m_fill = CalendarStripFill::compute(m_layout.inizio, n, lines, m_style);

    const auto apply = [](CalendarStripButton *b, const CalendarStripFill::HalfDay &half) {
        b->setText(half.caption);
        b->setBackColour(half.colour);
        b->setFont(stripFont(QStringLiteral("MS Reference Sans Serif"), half.bold ? 8 : 5, half.bold));
    };
    // Both lists of m_fill must hold n + 1 entries. With n = 31 the entries 0 to 31 are written
    // but only 0 to 30 are shown, day 0 included.
    for (int k = 0; k <= n; ++k) {
        apply(button(StatoPM, k, QStringLiteral("StatoPM")), m_fill.pm[size_t(k)]);
        apply(button(StatoAM, k, QStringLiteral("StatoAM")), m_fill.am[size_t(k)]);
        if (k < n) {
            StatoPM[k].show();
            StatoAM[k].show();
        }
    }
}

// Day k is counted from the layout's first day: with a start on 1 March, k = 5 is 6 March. A click
// on 10 May and then one on 3 May give 3 to 10 May; the same day twice gives a period whose two
// ends are equal.
void CalendarStrip::Giorno_Click(int k)
{
    const vm::DateTime day = m_layout.inizio.addDays(k);
    if (!m_primoGiorno) {
        m_primoGiorno = day;
        emit selezioneIniziata(core::ItalianFormat::formatDate(day), SelezionaAPrompt);
    } else {
        vm::DateTime dal = *m_primoGiorno;
        vm::DateTime al = day;
        if (dal > al)
            std::swap(dal, al);
        // Cleared before the signal goes out, so that a slot that rebuilds the strip or asks for
        // primoGiorno already finds no choice pending.
        m_primoGiorno.reset();
        emit periodoSelezionato(dal, al);
    }
    emit focusOggi();
}

} // namespace vm::frontdesk
