/*
 * Builds a small framed notice whose pictures, buttons and input box exist from the start but stay
 * hidden until an AbilitaMsgbox method moves its own set into view. One arrangement is meant for
 * one notice, since none of them hides what another has shown. Scritta and Tempo have to be filled
 * before the form is activated, because Tempo is read at that moment. From then on the timer, the
 * buttons and mouse presses all end in chiudi, which stops the timer and unloads the form.
 */
#include "shared/forms/MessaggioBox.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

namespace vm::shared {

using vm::ui::Twips;

namespace {

// Pictures and buttons wait out of sight until a kind places them.
constexpr int Hidden = -10000;

// The label is both hidden and placed far outside its parent, so show() alone would not bring it
// into view: showPicture has to move it as well. The same holds for the buttons and CampoInput.
QLabel *picture(QWidget *parent, const char *name, QStyle::StandardPixmap icon)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(parent->style()->standardIcon(icon).pixmap(32, 32));
    label->setGeometry(Twips::rect(Hidden, Hidden, 480, 480));
    label->hide();
    return label;
}

QPushButton *hiddenButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(Twips::rect(Hidden, Hidden, 855, 375));
    b->hide();
    return b;
}

} // namespace

MessaggioBox::MessaggioBox(QWidget *parent) : vm::ui::Form(parent)
{
    setObjectName(QStringLiteral("MessaggioBox"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowFlag(Qt::Dialog);
    setFixedSize(Twips::size(3915, 1500));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(Twips::rect(60, 0, 3795, 1440));
    // Lets the frame paint its own Window colour; without it the yellow set by
    // AbilitaMsgboxInformazione would not appear around the text.
    Frame1->setAutoFillBackground(true);

    Shape1 = new QFrame(Frame1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setGeometry(Twips::rect(120, 120, 3555, 60));

    Scritta = new QPlainTextEdit(Frame1);
    Scritta->setObjectName(QStringLiteral("Scritta"));
    Scritta->setPlainText(QString(15, u'.') + u'\n');
    Scritta->setFrameShape(QFrame::NoFrame);
    Scritta->setReadOnly(true);
    Scritta->setGeometry(Twips::rect(720, 240, 2955, 735));

    Tempo = new QLineEdit(this);
    Tempo->setObjectName(QStringLiteral("Tempo"));
    Tempo->hide();

    durata = new QTimer(this);
    durata->setObjectName(QStringLiteral("durata"));
    // In milliseconds; it stays in force unless Form_Activate finds a time from 1 to 65535 in
    // Tempo.
    durata->setInterval(600);
    connect(durata, &QTimer::timeout, this, &MessaggioBox::durata_Timer);

    Immagineok = picture(Frame1, "Immagineok", QStyle::SP_DialogApplyButton);
    ImmagineInformazione = picture(Frame1, "ImmagineInformazione", QStyle::SP_MessageBoxInformation);
    ImmagineErrore = picture(Frame1, "ImmagineErrore", QStyle::SP_MessageBoxCritical);
    ImmagineDomanda = picture(Frame1, "ImmagineDomanda", QStyle::SP_MessageBoxQuestion);
    ImmagineAttenzione = picture(Frame1, "ImmagineAttenzione", QStyle::SP_MessageBoxWarning);

    Si = hiddenButton(Frame1, "Si", QStringLiteral("Si"));
    No = hiddenButton(Frame1, "No", QStringLiteral("No"));
    Annulla = hiddenButton(Frame1, "Annulla", QStringLiteral("Annulla"));
    Ok = hiddenButton(Frame1, "Ok", QStringLiteral("Ok"));
    CampoInput = new QLineEdit(Frame1);
    CampoInput->setObjectName(QStringLiteral("CampoInput"));
    CampoInput->setGeometry(Twips::rect(Hidden, Hidden, 1935, 315));
    CampoInput->hide();

    for (QPushButton *b : {Si, No, Annulla, Ok})
        connect(b, &QPushButton::clicked, this, &MessaggioBox::chiudi);
    // The text is watched through its viewport because a QPlainTextEdit receives mouse presses
    // there, not on the widget itself.
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Scritta->viewport(), Immagineok, ImmagineErrore,
                                                       ImmagineDomanda, ImmagineAttenzione})
        w->installEventFilter(this);
}

void MessaggioBox::Form_Load()
{
    // In the middle of the screen, without the forms' usual lift.
    if (const QScreen *where = QGuiApplication::primaryScreen()) {
        const QRect screen = where->geometry();
        // The screen's own origin is added because it need not be 0,0. A window 260 pixels wide on
        // a screen 1920 wide starts 830 pixels from its left edge.
        move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    }
}

void MessaggioBox::Form_Activate()
{
    bool ok = false;
    const int millisecondi = Tempo->text().trimmed().toInt(&ok);
    // Blank or non-numeric text counts like 0: no countdown runs and the notice waits for a click.
    // "2500" closes it after 2.5 seconds, while "-5" or "70000" still start the timer, with the
    // interval it already has.
    if (!ok || millisecondi == 0) {
        durata->stop();
        return;
    }
    // A time outside the timer's range keeps the designed interval.
    if (millisecondi > 0 && millisecondi <= 65535)
        durata->setInterval(millisecondi);
    // Starting a running timer begins its count again, so a further activation gives the notice
    // its full time anew.
    durata->start();
}

void MessaggioBox::showPicture(QLabel *picture)
{
    picture->move(Twips::point(120, 360));
    picture->show();
}

void MessaggioBox::placeText(int top, int height)
{
    // Only top and height are given in twips; left edge and width are taken over in pixels, so
    // they must not be converted again.
    const QRect now = Scritta->geometry();
    Scritta->setGeometry(now.x(), Twips::toPixels(top), now.width(), Twips::toPixels(height));
}

void MessaggioBox::AbilitaMsgboxConferma()
{
    showPicture(Immagineok);
    placeText(480, 465);
}

void MessaggioBox::AbilitaMsgboxInformazione()
{
    showPicture(ImmagineInformazione);
    placeText(480, 465);
    const QColor lightYellow(255, 255, 192);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Scritta}) {
        QPalette p = w->palette();
        // Both roles are needed: the frame fills itself with Window, the text area with Base.
        p.setColor(QPalette::Window, lightYellow);
        p.setColor(QPalette::Base, lightYellow);
        w->setPalette(p);
    }
}

void MessaggioBox::AbilitaMsgboxErrore()
{
    showPicture(ImmagineErrore);
    // Errors get the taller text area, 735 twips from 240 instead of 465 from 480, which leaves
    // room for longer messages.
    placeText(240, 735);
    QApplication::beep();
}

void MessaggioBox::AbilitaMsgboxDomanda()
{
    showPicture(ImmagineDomanda);
    placeText(480, 465);
    Si->move(Twips::point(480, 960));
    No->move(Twips::point(1440, 960));
    Annulla->move(Twips::point(2400, 960));
    for (QPushButton *b : {Si, No, Annulla})
        b->show();
}

void MessaggioBox::AbilitaMsgboxInputBox()
{
    // This kind shows no picture, so the text also takes the space on the left: it starts at 120
    // instead of 720 and is 3555 wide. placeText cannot do this, as it keeps the left edge and
    // width.
    Scritta->setGeometry(Twips::rect(120, 480, 3555, 465));
    CampoInput->move(Twips::point(390, 960));
    Ok->move(Twips::point(2430, 960));
    CampoInput->show();
    Ok->show();
}

bool MessaggioBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        chiudi();
        // The press is consumed here, so the watched widget does not handle it too, for instance
        // by starting a text selection in a notice that is closing.
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void MessaggioBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    chiudi();
}

void MessaggioBox::durata_Timer()
{
    chiudi();
}

void MessaggioBox::chiudi()
{
    // The timer repeats until stopped, so it is halted before the unload; otherwise a later tick
    // could call chiudi again.
    durata->stop();
    unloadForm();
}

} // namespace vm::shared
