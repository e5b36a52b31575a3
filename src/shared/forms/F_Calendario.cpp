/*
 * Builds and runs a month calendar whose state lives in its own controls: Mese and anno hold the
 * month on show, Datasel the chosen date. Each way of changing month or day first writes to those
 * controls and then calls CompilaCalendario, which reads them back and redraws all the day
 * buttons. The date reaches the shared DataSelezionata only when the form closes through Command1.
 * Because typing in the boxes draws nothing, the grid can lag behind their text until the next
 * redraw.
 */
#include "shared/forms/F_Calendario.h"

#include "shared/CalendarioMese.h"
#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"

#include "core/Clock.h"
#include "core/ItalianFormat.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace vm::shared {

using vm::core::Clock;
using vm::ui::Twips;

namespace {

// Sets every attribute that differs between a plain, an empty and a selected day, so a button can
// be repainted without a trace of its former state.
void paint(QPushButton &button, const QColor &colour, bool bold)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, colour);
    button.setPalette(palette);
    button.setAutoFillBackground(true);
    QFont font = button.font();
    font.setPointSizeF(9);
    font.setBold(bold);
    font.setUnderline(false);
    button.setFont(font);
}

// The designed fonts were measured on Windows: where this system's font is wider, the text
// shrinks until it fits its control.
void fitText(QWidget &control, const QString &text, double pointSize)
{
    // A label has no frame to measure, so a flat 4 pixels are kept free.
    int room = control.width() - 4;
    if (auto *button = qobject_cast<QPushButton *>(&control)) {
        // A button keeps its frame and margins round the text.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        QStyle *style = button->style();
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
               - style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    }
    QFont font = control.font();
    font.setPointSizeF(pointSize);
    // Goes down in half-point steps, 9 then 8.5 then 8, and stops at 5 even if the text is still
    // too wide, so the loop ends for a control of any width.
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    control.setFont(font);
}

} // namespace

F_Calendario::F_Calendario(StatoGlobale &stato, QWidget *parent) : vm::ui::Form(parent), m_stato(stato)
{
    setObjectName(QStringLiteral("F_Calendario"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(3345, 3645));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(back);
    setAutoFillBackground(true);

    prec = new QPushButton(QStringLiteral("◀"), this);
    prec->setObjectName(QStringLiteral("prec"));
    prec->setGeometry(Twips::rect(120, 450, 255, 345));
    oggi = new QPushButton(this);
    oggi->setObjectName(QStringLiteral("oggi"));
    oggi->setGeometry(Twips::rect(360, 450, 375, 345));
    oggi->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    succ = new QPushButton(QStringLiteral("▶"), this);
    succ->setObjectName(QStringLiteral("succ"));
    succ->setGeometry(Twips::rect(720, 450, 255, 345));

    Mese = new QComboBox(this);
    Mese->setObjectName(QStringLiteral("Mese"));
    Mese->setEditable(true);
    Mese->setInsertPolicy(QComboBox::NoInsert);
    Mese->setGeometry(Twips::rect(990, 450, 1305, 345));
    anno = new QComboBox(this);
    anno->setObjectName(QStringLiteral("anno"));
    anno->setEditable(true);
    anno->setInsertPolicy(QComboBox::NoInsert);
    anno->setGeometry(Twips::rect(2280, 450, 855, 345));

    LunMarMer = new QLabel(QStringLiteral("  Lun  Mar  Mer Gio  Ven  Sab  Dom "), this);
    LunMarMer->setObjectName(QStringLiteral("LunMarMer"));
    LunMarMer->setGeometry(Twips::rect(180, 870, 2895, 240));
    fitText(*LunMarMer, LunMarMer->text(), 9);

    // Buttons count from 1, left to right in rows of seven. Button 7 gives row 0 and column 6, the
    // wider last column; button 8 gives row 1 and column 0, at 240 and 1410 twips.
    for (int n = 1; n <= CalendarioMese::Pulsanti; ++n) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("giorno(%1)").arg(n));
        const int row = (n - 1) / 7;
        const int column = (n - 1) % 7;
        button->setGeometry(Twips::rect(240 + 390 * column, 1110 + 300 * row, column == 6 ? 495 : 400, 310));
        giorno.set(n, button);
    }

    Datasel = new QLabel(this);
    Datasel->setObjectName(QStringLiteral("Datasel"));
    // The date between the two buttons gives them the room their captions need at this font.
    Datasel->setGeometry(Twips::rect(1020, 3060, 1245, 435));
    Datasel->setAlignment(Qt::AlignCenter);
    QFont large(QStringLiteral("Arial"));
    large.setBold(true);
    Datasel->setFont(large);
    // Datasel is still empty here, so a sample as long as a real date is measured.
    fitText(*Datasel, QStringLiteral("00/00/0000"), 14.25);

    Command2 = new QPushButton(QStringLiteral("ANNULLA"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips::rect(240, 3030, 765, 465));
    Command1 = new QPushButton(QStringLiteral("CONFERMA"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(2310, 3030, 765, 465));
    fitText(*Command2, Command2->text(), 8);
    fitText(*Command1, Command1->text(), 8);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One millisecond makes the first tick come at once, so the title gets its clock without a
    // second's wait; Timer1_Timer then slows the interval down.
    Timer1->setInterval(1);

    connect(prec, &QPushButton::clicked, this, &F_Calendario::prec_Click);
    connect(oggi, &QPushButton::clicked, this, &F_Calendario::oggi_Click);
    connect(succ, &QPushButton::clicked, this, &F_Calendario::succ_Click);
    // A choice from the list draws the month; typing alone does not.
    connect(Mese, &QComboBox::activated, this, &F_Calendario::Mese_Click);
    connect(anno, &QComboBox::activated, this, &F_Calendario::anno_Click);
    // One handler serves all the day buttons, with the button's number as its argument.
    giorno.connectEach(&QPushButton::clicked, this, [this](int n) { giorno_Click(n); });
    connect(Command1, &QPushButton::clicked, this, &F_Calendario::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Calendario::Command2_Click);
    connect(Timer1, &QTimer::timeout, this, &F_Calendario::Timer1_Timer);
}

// Background of a button that holds no day; the column that domenica picks out has a tint of its
// own.
QColor F_Calendario::coloreVuoto(int pulsante)
{
    return CalendarioMese::domenica(pulsante) ? QColor(254, 222, 231) : QColor(215, 215, 236);
}

QColor F_Calendario::coloreGiorno(int pulsante)
{
    return CalendarioMese::domenica(pulsante) ? QColor(255, 113, 113) : QColor(176, 181, 223);
}

void F_Calendario::Form_Load()
{
    centreOnScreen();
    // Datasel must hold today before the drawing, which reads the selected day back from it.
    Datasel->setText(Clock::today().toDateText());
    // The lists must be filled before the first drawing, because the current month is chosen by
    // its index in Mese.
    PreparaCalandario();
    CompilaCalendario();
    Timer1->start();
}

void F_Calendario::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    Q_UNUSED(cancel);
    // Other ways of unloading must leave DataSelezionata alone: Command1_Click has just stored the
    // date there, and clearing it in every mode would lose it.
    if (mode == UnloadMode::ControlMenu) // the close box answers as ANNULLA
        m_stato.consegne.DataSelezionata.clear();
}

void F_Calendario::Timer1_Timer()
{
    Timer1->setInterval(1000);
    setWindowTitle(QString(22, u' ') + Clock::now().toTimeText());
}

void F_Calendario::PreparaCalandario()
{
    const int year = Clock::today().year();
    // Newest year first, five in all: in 2024 the list runs from 2027 down to 2023. Other years
    // can still be typed.
    for (int y = year + 3; y >= year - 1; --y)
        anno->addItem(QString::number(y));
    for (int m = 1; m <= 12; ++m)
        Mese->addItem(vm::core::ItalianFormat::monthName(m));
    // The lists start without a choice: the drawing puts the current month in them.
    anno->setCurrentIndex(-1);
    Mese->setCurrentIndex(-1);
}

// Only an empty box gets today's value; a text that is already there stays, even one that names no
// month or year.
void F_Calendario::fillEmptyBoxes()
{
    const vm::DateTime today = Clock::today();
    if (anno->currentText().isEmpty())
        anno->setEditText(QString::number(today.year()));
    // Months are listed from January at index 0, so the index is the month number less one.
    if (Mese->currentText().isEmpty())
        Mese->setCurrentIndex(today.month() - 1);
}

int F_Calendario::displayedYear() const
{
    // The year typed, a whole number of a date's years; 0 (nothing drawn) for any other text.
    const NumeroLetto year = LeggiNumeroCampo(anno->currentText(), QString(), RegolaNumero::numeroIntero(1, 9999));
    return year ? int(*year.valore) : 0;
}

// Redraws in two passes: every button is first emptied, then those with a day are filled. The
// emptying comes before the check on month and year, so a text that cannot be read leaves a blank
// grid and not the days of the month shown before.
void F_Calendario::CompilaCalendario()
{
    oggi->setText(QString::number(Clock::today().day()));
    fillEmptyBoxes();
    const int month = NumeroMese(Mese->currentText());
    const int year = displayedYear();
    for (int n = 1; n <= CalendarioMese::Pulsanti; ++n) {
        giorno[n].setText(QString());
        paint(giorno[n], coloreVuoto(n), false);
    }
    if (month == 0 || year <= 0)
        return;
    // The result is indexed by button number, not by day, and holds 0 for a button without a day
    // in this month.
    const auto days = CalendarioMese::giorni(year, month);
    // The selection may belong to another month, or not parse at all; then no button is
    // highlighted, and Datasel keeps its text.
    const auto selected = vm::DateTime::parse(Datasel->text());
    for (int n = 1; n <= CalendarioMese::Pulsanti; ++n) {
        if (days[size_t(n)] == 0)
            continue;
        giorno[n].setText(QString::number(days[size_t(n)]));
        const bool isSelected = selected && selected->year() == year && selected->month() == month
                                && selected->day() == days[size_t(n)];
        paint(giorno[n], isSelected ? coloreSelezionato() : coloreGiorno(n), isSelected);
    }
}

void F_Calendario::Mese_Click() { CompilaCalendario(); }

void F_Calendario::anno_Click() { CompilaCalendario(); }

void F_Calendario::oggi_Click()
{
    const vm::DateTime today = Clock::today();
    anno->setEditText(QString::number(today.year()));
    Mese->setCurrentIndex(today.month() - 1);
    // Changing the boxes from code does not emit activated, so the redraw has to be asked for.
    CompilaCalendario();
}

void F_Calendario::spostaMese(int verso)
{
    fillEmptyBoxes();
    int month = NumeroMese(Mese->currentText());
    if (month == 0)
        return; // no month to move from: the grid stays as it is
    // Stepping past either end of the year wraps the month and carries the year the same way:
    // December 2024 moved by +1 gives 13, so January 2025; January 2024 moved by -1 gives 0, so
    // December 2023.
    month += verso;
    if (month == 0 || month == 13) {
        month = month == 0 ? 12 : 1;
        anno->setEditText(QString::number(displayedYear() + verso));
    }
    // Year and month are both in place before the single redraw, so no mixed month is drawn in
    // between.
    Mese->setCurrentIndex(month - 1);
    CompilaCalendario();
}

void F_Calendario::prec_Click() { spostaMese(-1); }

void F_Calendario::succ_Click() { spostaMese(+1); }

void F_Calendario::giorno_Click(int index)
{
    const QString day = giorno[index].text();
    if (day.isEmpty()) {
        // A button without a day works as a month step: numbers from 20 up go forward and lower
        // ones back, so button 2 leads to the month before and button 40 to the one after. The
        // selected date does not change.
        spostaMese(index >= 20 ? +1 : -1);
        return;
    }
    const int month = NumeroMese(Mese->currentText());
    // Day and month are padded to two digits: day 5 of March 2024 becomes 05/03/2024, which
    // CompilaCalendario parses back.
    Datasel->setText(QStringLiteral("%1/%2/%3")
                         .arg(day.toInt(), 2, 10, QLatin1Char('0'))
                         .arg(month, 2, 10, QLatin1Char('0'))
                         .arg(anno->currentText()));
    // The redraw moves the highlight from the old day to the new one.
    CompilaCalendario();
}

void F_Calendario::Command1_Click()
{
    // Stored before the form unloads, since the caller reads it once the form has closed.
    m_stato.consegne.DataSelezionata = Datasel->text();
    unloadForm();
}

void F_Calendario::Command2_Click()
{
    m_stato.consegne.DataSelezionata.clear();
    unloadForm();
}

} // namespace vm::shared
