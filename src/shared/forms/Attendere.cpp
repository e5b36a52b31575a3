/*
 * Builds a small stay-on-top window driven by two repeating timers that start in the constructor.
 * One rewrites the label from the shared error counter, the other closes the window, and
 * restarting that one puts the closing off. Left alone, the label is refreshed at about 100 and
 * 200 ms before the close at 222 ms.
 */
#include "shared/forms/Attendere.h"

#include "ui/Twips.h"

namespace vm::shared {

using vm::ui::Twips;

Attendere::Attendere(const StatoGlobale &stato, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_stato(stato)
{
    setObjectName(QStringLiteral("Attendere"));
    setWindowTitle(QStringLiteral("Avviso dal Database"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating); // the operation that waits keeps the focus
    setFixedSize(Twips::size(4500, 900));

    Label1 = new QLabel(QStringLiteral("Attendere... Database Occupato"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(120, 240, 4260, 420));
    Label1->setAlignment(Qt::AlignCenter);

    TimerRefresc = new QTimer(this);
    TimerRefresc->setObjectName(QStringLiteral("TimerRefresc"));
    TimerRefresc->setInterval(100);
    connect(TimerRefresc, &QTimer::timeout, this, &Attendere::TimerRefresc_Timer);

    TimerAttesa = new QTimer(this);
    TimerAttesa->setObjectName(QStringLiteral("TimerAttesa"));
    TimerAttesa->setInterval(222);
    connect(TimerAttesa, &QTimer::timeout, this, &Attendere::TimerAttesa_Timer);

    // Both run from the moment the notice is made.
    TimerRefresc->start();
    TimerAttesa->start();
}

void Attendere::riavviaChiusura()
{
    TimerAttesa->stop();
    TimerAttesa->start();
}

void Attendere::TimerRefresc_Timer()
{
    Label1->setText(QStringLiteral("Attendere... Database Occupato  //") + QString::number(m_stato.ContatoreErrori)
                    + QStringLiteral("//"));
    // Paints at once instead of waiting for a later paint event.
    repaint();
}

void Attendere::TimerAttesa_Timer()
{
    // Set before close(): the deletion that follows is deferred, so a holder of the pointer can
    // still ask chiuso() meanwhile.
    m_chiuso = true;
    TimerRefresc->stop();
    TimerAttesa->stop();
    close();
}

} // namespace vm::shared
