/*
 * Shows the maker's contacts and opens the mail or web link that is clicked. The texts are painted
 * by paintEvent; over the mail and web lines lie two labels each, a highlight and above it a
 * see-through link that takes the mouse. eventFilter turns the links' mouse events into the
 * handlers that light a line or open it through apri, and a move over the bare form puts both
 * lights out. The constructor's order of creation sets which label lies on top.
 */
#include "frontdesk/forms/info.h"

#include "frontdesk/forms/StartUpPictures.h"

#include "ui/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace vm::frontdesk {

using ui::Twips;

namespace {

constexpr int Larghezza = 6300;
constexpr int Altezza = 4050;
// The contact lines of the picture, in twips: telephone, mail, web.
const QRect kTelefono(600, 1380, 5100, 390);
// The painted text, the highlight and the link of a line all use the same rectangle, so a line is
// moved here and nowhere else. The three lines stand 480 twips apart and keep 120 twips from the
// top and bottom of the Shape1 frame.
const QRect kEmail(600, 1860, 5100, 390);
const QRect kWeb(600, 2340, 5100, 390);

QLabel *area(QWidget *parent, const char *name, const QRect &twips)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return label;
}

} // namespace

info::info(ContattiAssistenza contatti, core::Processes::Launcher avvia, QWidget *parent)
    : ui::Form(parent), m_contatti(std::move(contatti)), m_avvia(std::move(avvia))
{
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QStringLiteral("Info"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::size(Larghezza, Altezza));
    // Without tracking, moves arrive only while a button is held, and the highlights would stay
    // lit after the pointer left a link.
    setMouseTracking(true);

    // Decoration: a thin line under the logo's band, and a frame around the contacts.
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(Twips::rect(0, 1020, Larghezza, 45));
    Shape2->setStyleSheet(QStringLiteral("QFrame#Shape2 { background-color: rgb(120, 160, 210); }"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(Twips::rect(420, 1260, 5460, 1590));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid rgb(120, 160, 210); border-radius: 6px; }"));
    // Shape1 covers the area round the links; if it took the mouse, the form would not see the
    // moves that put the lights out.
    for (QFrame *shape : {Shape1, Shape2})
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QString luce = QStringLiteral("background-color: rgba(255, 220, 120, 110); border: 1px solid rgb(200, 150, 40);"
                                        " border-radius: 4px;");
    // Made before the links, the highlights lie beneath them. Their background is partly
    // transparent, so the text painted on the form stays readable when they are lit.
    info_email = area(this, "info_email", kEmail);
    EvidenziaWWW = area(this, "EvidenziaWWW", kWeb);
    for (QLabel *highlight : {info_email, EvidenziaWWW}) {
        highlight->setStyleSheet(luce);
        highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
        highlight->hide();
    }

    VisibileInfo = area(this, "VisibileInfo", kEmail);
    VisibileWWW = area(this, "VisibileWWW", kWeb);
    for (QLabel *link : {VisibileInfo, VisibileWWW}) {
        link->setAttribute(Qt::WA_TranslucentBackground);
        link->setCursor(Qt::PointingHandCursor);
        // A label needs tracking of its own: the form's setting does not pass to its children.
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    // A contact that is not given has nothing to click.
    VisibileInfo->setVisible(!m_contatti.mailto().isEmpty());
    // This governs the click area only; paintEvent decides by itself whether the line's text is
    // drawn.
    VisibileWWW->setVisible(!m_contatti.web().isEmpty());
    VisibileInfo->setToolTip(m_contatti.email);
    VisibileWWW->setToolTip(m_contatti.web());

    annulla = new QPushButton(this);
    annulla->setObjectName(QStringLiteral("annulla"));
    // The button's square of 660 twips starts at (5400, 3000), leaving 240 twips to the right edge
    // and 390 to the bottom.
    annulla->setGeometry(Twips::rect(Larghezza - 900, Altezza - 1050, 660, 660));
    annulla->setIcon(StartUpPictures::esci());
    annulla->setIconSize(annulla->size() - QSize(8, 8));
    annulla->setToolTip(QStringLiteral("CHIUDI"));
    connect(annulla, &QPushButton::clicked, this, &info::annulla_Click);
}

void info::Form_Load()
{
    centreOnScreen();
}

void info::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sfondo(0, 0, 0, height());
    sfondo.setColorAt(0, QColor(232, 240, 250));
    sfondo.setColorAt(1, QColor(196, 214, 238));
    // The background goes first over the whole form, then the band, then the texts; each covers
    // what was painted before it.
    p.fillRect(rect(), sfondo);

    // The maker's logo on its band.
    const QRect banda = Twips::rect(0, 0, Larghezza, 1020);
    QLinearGradient blu(0, 0, 0, banda.height());
    blu.setColorAt(0, QColor(46, 96, 180));
    blu.setColorAt(1, QColor(30, 64, 120));
    p.fillRect(banda, blu);
    QFont marchio(QStringLiteral("Arial"));
    marchio.setPixelSize(30);
    marchio.setBold(true);
    p.setFont(marchio);
    p.setPen(Qt::white);
    p.drawText(Twips::rect(600, 90, 5100, 570), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"));
    QFont produttore(QStringLiteral("Arial"));
    produttore.setPixelSize(13);
    p.setFont(produttore);
    p.setPen(QColor(205, 222, 242));
    p.drawText(Twips::rect(600, 630, 5100, 300), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora Software"));

    QFont riga(QStringLiteral("Arial"));
    riga.setPixelSize(14);
    p.setFont(riga);
    p.setPen(QColor(0, 7, 57));
    // The text starts 60 twips inside its rectangle, clear of the highlight's border.
    const auto scrivi = [&p](const QRect &twips, const QString &testo) {
        p.drawText(Twips::rect(twips.x() + 60, twips.y(), twips.width() - 60, twips.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   testo);
    };
    // An empty contact leaves its line blank; the others keep their places, as the link labels are
    // fixed there.
    if (!m_contatti.telefono.isEmpty())
        scrivi(kTelefono, QStringLiteral("Tel. ") + m_contatti.telefono);
    if (!m_contatti.email.isEmpty())
        scrivi(kEmail, QStringLiteral("E-mail: ") + m_contatti.email);
    if (!m_contatti.sitoWeb.isEmpty())
        scrivi(kWeb, QStringLiteral("Web: ") + m_contatti.sitoWeb);
}

void info::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over the links are swallowed by eventFilter, so one that gets here is off both of
    // them.
    Form_MouseMove();
    Form::mouseMoveEvent(event);
}

bool info::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == VisibileInfo || watched == VisibileWWW) {
        // Enter lights the line as soon as the pointer arrives, before any move, but is still
        // passed on to the label; only the move is held back.
        if (type == QEvent::MouseMove || type == QEvent::Enter) {
            if (watched == VisibileInfo)
                VisibileInfo_MouseMove();
            else
                VisibileWWW_MouseMove();
            return type == QEvent::MouseMove; // not on to the background, which would put the light out
        }
        // A link opens when the button is released, not when it goes down, and the event ends
        // here.
        if (type == QEvent::MouseButtonRelease) {
            if (watched == VisibileInfo)
                VisibileInfo_Click();
            else
                VisibileWWW_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void info::VisibileInfo_MouseMove()
{
    // Each handler also hides the other highlight, because the pointer can pass from one link to
    // the other without a move over the form between them.
    info_email->show();
    EvidenziaWWW->hide();
}

void info::VisibileWWW_MouseMove()
{
    EvidenziaWWW->show();
    info_email->hide();
}

void info::Form_MouseMove()
{
    info_email->hide();
    EvidenziaWWW->hide();
}

void info::VisibileInfo_Click()
{
    apri(m_contatti.mailto());
}

void info::VisibileWWW_Click()
{
    apri(m_contatti.web());
}

void info::apri(const QString &url) const
{
    // The click handlers are public and can run while their link is hidden for want of an address,
    // so an empty one is dropped here. A launcher given to the constructor is handed to openUrl;
    // without one, openUrl is called with the address alone.
    if (url.isEmpty())
        return;
    // Nothing is said when no mail program or browser answers.
    if (m_avvia)
        core::Processes::openUrl(url, m_avvia);
    else
        core::Processes::openUrl(url);
}

void info::annulla_Click()
{
    unloadForm();
}

} // namespace vm::frontdesk
