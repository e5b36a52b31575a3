// The main window's timers: the delayed board refresh, the switchboard poll and its serial line,
// the automatic pay-TV exchange, and the two outside checks (clock and update).
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/DaytimeCheck.h"
#include "frontdesk/MainTimers.h"
#include "frontdesk/UpdateCheck.h"

#include "core/Clock.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace vm::frontdesk {

using ui::Buttons;
using ui::Icon;

void Avvio::ControllaImpostazioniCentralino()
{
    const auto &config = m_ctx.stato.configurazione;
    if (config.AbilitaGestioneCentralinoTelefonico) {
        // An interval of 0 polls nothing (the switchboard form's import still reads the line).
        const int intervallo = MainTimers::switchboardIntervalMs(config.SecondiAggiornamentoCentralino);
        if (intervallo == 0) {
            TimerCentralino->stop();
        } else {
            TimerCentralino->setInterval(intervallo);
            if (!TimerCentralino->isActive())
                TimerCentralino->start();
        }
        // Already open from an earlier activation: it stays open. A line that cannot be opened is
        // not reported; the poll still runs.
        if (!m_linea && m_ctx.openSerialLine && !m_ctx.serialDevice.isEmpty())
            m_linea = m_ctx.openSerialLine(m_ctx.serialDevice);
    } else {
        TimerCentralino->stop();
        m_linea.reset();
    }
}

void Avvio::TimerCentralino_Timer()
{
    // The import writes: while a save waits on a lock it comes at the next tick, never inside it.
    if (shared::GestoreErrori::operazioneInCorso())
        return;
    if (m_ctx.services.ImportaDaComEsegui)
        m_ctx.services.ImportaDaComEsegui(m_linea.get());
}

void Avvio::TimerAggiorna_Timer()
{
    Aggiorna_Click();
    TimerAggiorna->stop();
    TimerAggiorna->setInterval(MainTimers::TimerAggiornaNext);
}

void Avvio::TimerSky_Timer()
{
    if (shared::GestoreErrori::operazioneInCorso())
        return; // as the switchboard import: at the next tick
    const QString folder = m_ctx.programFolder;
    const vm::DateTime now = core::Clock::now();
    const auto stored = MainTimers::readTimerSky(folder);
    if (!stored) {
        MainTimers::writeTimerSky(folder, now);
        return;
    }
    if (!MainTimers::skyExchangeDue(*stored, now, m_ctx.stato.configurazione.IntervalloAggiornamentoAutomaticoSky))
        return;
    PulsanteAggiornaSky_Click(); // does nothing unless the administrator is in and no exchange runs
    MainTimers::writeTimerSky(folder, core::Clock::now());
}

void Avvio::avviaControlloOra()
{
    if (m_ctx.timeServer.isEmpty())
        return;
    m_daytime = new DaytimeCheck(this);
    connect(m_daytime, &DaytimeCheck::checked, this, [this](const DaytimeCheck::Outcome &outcome) {
        // The program never sets the clock: it tells the operator how far off it is.
        for (const QString &text : DaytimeCheck::messages(outcome))
            m_ctx.dialogs.message(text, Buttons::Ok, Icon::Exclamation);
    });
    m_daytime->DataEOraAttuali(m_ctx.timeServer, m_ctx.timePort);
}

void Avvio::TimerControllaAggiornamentiOnLine_Timer()
{
    TimerControllaAggiornamentiOnLine->stop();
    if (m_ctx.updateServer.isEmpty() || m_update)
        return;
    m_update = new UpdateCheck(this);
    connect(m_update, &UpdateCheck::newerVersion, this, [this](const QString &, const QString &notice) {
        LabelAggiornamenti->setText(notice);
        adattaTesto(LabelAggiornamenti);
        LabelAggiornamenti->show();
        AggiornamentoOnLine->show();
    });
    m_update->ControllaAggiornamentiOnLine(m_ctx.updateServer, m_ctx.stato.programma.VersioneProgramma);
}

} // namespace vm::frontdesk
