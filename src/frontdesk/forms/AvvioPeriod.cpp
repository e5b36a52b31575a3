// The board's refresh and what moves it: the floor box and its arrows, the period pickers and
// their one-day buttons, "OGGI", the company combo; and the mouse and keys on the window.
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/MainWindowPeriod.h"
#include "frontdesk/UserPermissions.h"
#include "frontdesk/forms/CalendarStrip.h"

#include "core/Clock.h"
#include "core/ItalianFormat.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "ui/DatePicker.h"
#include "ui/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace vm::frontdesk {

void Avvio::connectPeriodRow()
{
    connect(UpDown1, &ui::UpDown::upClick, this, [this] { pianoSuccessivo(true); });
    connect(UpDown1, &ui::UpDown::downClick, this, [this] { pianoSuccessivo(false); });
    connect(Command6, &QPushButton::clicked, this, [this] {
        const MainWindowPeriod p = MainWindowPeriod::oggi(core::Clock::today());
        impostaPeriodo(p.dal, p.al);
        Aggiorna_Click();
        ChiudiMenu();
    });
    const auto step = [this](void (MainWindowPeriod::*move)()) {
        TimerAggiorna->stop();
        MainWindowPeriod p{Dal->value(), Al->value()};
        (p.*move)();
        impostaPeriodo(p.dal, p.al);
        TimerAggiorna->start();
    };
    connect(MenoArrivo, &QToolButton::clicked, this, [step] { step(&MainWindowPeriod::MenoArrivo); });
    connect(PiuArrivo, &QToolButton::clicked, this, [step] { step(&MainWindowPeriod::PiuArrivo); });
    connect(MenoPartenza, &QToolButton::clicked, this, [step] { step(&MainWindowPeriod::MenoPartenza); });
    connect(PiuPartenza, &QToolButton::clicked, this, [step] { step(&MainWindowPeriod::PiuPartenza); });
    connect(Dal, &ui::DatePicker::changed, this, [this] { periodoCambiato(true); });
    connect(Al, &ui::DatePicker::changed, this, [this] { periodoCambiato(false); });
    connect(Dal, &ui::DatePicker::gotFocus, this, [this] { m_dataPrecedentePeriodo = Dal->value(); });
    connect(Al, &ui::DatePicker::gotFocus, this, [this] { m_dataPrecedentePeriodo = Al->value(); });
    const auto closeUp = [this](ui::DatePicker *picker) {
        if (picker->value() == m_dataPrecedentePeriodo)
            return;
        m_dataPrecedentePeriodo = picker->value();
        TimerAggiorna->stop();
        Aggiorna_Click();
    };
    connect(Dal, &ui::DatePicker::closeUp, this, [this, closeUp] { closeUp(Dal); });
    connect(Al, &ui::DatePicker::closeUp, this, [this, closeUp] { closeUp(Al); });
    // A date typed and confirmed (Enter, or the box left) is the board's period at once, as a day
    // picked on the calendar is: a room clicked next is booked for the period shown.
    connect(Dal, &QLineEdit::editingFinished, this, [this, closeUp] { closeUp(Dal); });
    connect(Al, &QLineEdit::editingFinished, this, [this, closeUp] { closeUp(Al); });
}

void Avvio::impostaPeriodo(const vm::DateTime &dal, const vm::DateTime &al)
{
    // Set by a procedure: the pickers' own change rules are not run.
    const QSignalBlocker a(Dal);
    const QSignalBlocker b(Al);
    Dal->setValue(dal.dateOnly());
    Al->setValue(al.dateOnly());
}

void Avvio::periodoCambiato(bool dal)
{
    MainWindowPeriod p{Dal->value(), Al->value()};
    if (dal)
        p.dalCambiato();
    else
        p.alCambiato();
    impostaPeriodo(p.dal, p.al);
}

bool Avvio::TrovaPiano(const QString &tipo)
{
    const std::optional<int> letto = MainWindowPeriod::numeroPiano(NroPiano->text());
    if (!letto) {
        // A floor typed that is no whole number: refused by the box's name, never another floor.
        shared::NumeroCorretto(NroPiano, QStringLiteral("Piano"),
                               shared::RegolaNumero::numeroIntero(-shared::kMassimoLong - 1, shared::kMassimoLong), m_ctx.dialogs);
        return false;
    }
    const int piano = *letto;
    const std::optional<db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    const bool su = tipo == QLatin1String("Piu");
    std::optional<qint64> trovato;
    m_ctx.errori.step([&] {
        const db::Recordset rs = db->openRecordset(
            su ? QStringLiteral("SELECT NroPiano FROM TabellaStrutturaCamere WHERE NroPiano > ? ORDER BY NroPiano")
               : QStringLiteral("SELECT NroPiano FROM TabellaStrutturaCamere WHERE NroPiano < ? ORDER BY NroPiano DESC"),
            {piano});
        if (!rs.eof())
            trovato = rs.value(0).toLong();
    });
    if (!trovato)
        return false; // no wrap-around at the highest or lowest floor
    NroPiano->setText(QString::number(*trovato));
    return true;
}

void Avvio::pianoSuccessivo(bool su)
{
    if (TrovaPiano(su ? QStringLiteral("Piu") : QStringLiteral("Meno"))) {
        m_ctx.stato.richieste.GrigliaDaRicreare = true;
        Aggiorna_Click();
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileNumerica(QStringLiteral("F_Avvio_NroPiano"), MainWindowPeriod::numeroPiano(NroPiano->text()).value_or(0));
    }
    ChiudiMenu();
}

void Avvio::NascondiSelezionaData()
{
    calendario->NascondiSelezionaData();
    SelezionaDal->clear();
    SelezionaAl->clear();
    SelezionaDal->hide();
    SelezionaAl->hide();
}

void Avvio::avviaAggiornamentoRitardato()
{
    TimerAggiorna->stop();
    TimerAggiorna->start();
}

bool Avvio::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == Client) {
        if (type == QEvent::MouseButtonPress)
            Form_Click();
        else if (type == QEvent::MouseMove)
            clearHover();
    } else if (watched == Frame1) {
        // Moving onto the toolbar leaves the information panel where it is.
        if (type == QEvent::MouseButtonPress)
            Frame1_Click();
    } else if (watched == Menu && type == QEvent::MouseButtonRelease) {
        // The toggle changes on release; the panel follows right after.
        QTimer::singleShot(0, this, &Avvio::Menu_MouseUp);
    } else if (watched == PrenotazioneMultipla && type == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, this, &Avvio::PrenotazioneMultipla_MouseUp); // only the mouse does this
    } else if (watched == NroPiano && type == QEvent::KeyPress) {
        // F8 shows the purge of old data, to the administrator alone; the key goes on.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F8 && isAdministrator())
            mOttimizzazioneDatabase->setVisible(true);
    } else if ((watched == CodiceAzienda || watched == CodiceAzienda->lineEdit())) {
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Typed characters are dropped: a company is chosen from the list.
            if (!static_cast<QKeyEvent *>(event)->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab)
                return true;
        } else if (type == QEvent::KeyRelease) {
            Aggiorna_Click();
        }
    } else if ((watched == SelezionaDal || watched == SelezionaAl) && type == QEvent::MouseButtonPress) {
        NascondiSelezionaData();
    } else if (watched == LabelAggiornamenti && type == QEvent::MouseButtonRelease) {
        if (AggiornamentoOnLine->isEnabled())
            AggiornamentoOnLine_Click();
    }
    return Form::eventFilter(watched, event);
}

} // namespace vm::frontdesk
