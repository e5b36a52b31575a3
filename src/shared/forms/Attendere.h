#pragma once

#include "shared/StatoGlobale.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace vm::shared {

// The busy notice "Avviso dal Database": up while the shared error routine retries a busy
// archive. Its label shows the routine's counter every 100 ms; it closes and destroys itself
// 222 ms after it was made or after its close timer was last started again. It takes no focus.
class Attendere : public QWidget
{
    Q_OBJECT

public:
    explicit Attendere(const StatoGlobale &stato, QWidget *parent = nullptr);

    // TimerAttesa disabled and enabled again: the 222 ms start anew.
    void riavviaChiusura();
    // Closed by its timer (destroyed soon after): a new notice is needed for the next retry.
    bool chiuso() const { return m_chiuso; }

    QLabel *Label1;
    QTimer *TimerRefresc;
    QTimer *TimerAttesa;

private:
    void TimerRefresc_Timer();
    void TimerAttesa_Timer();

    const StatoGlobale &m_stato;
    bool m_chiuso = false;
};

} // namespace vm::shared
