#pragma once

#include "frontdesk/CalendarStripFill.h"
#include "frontdesk/CalendarStripLayout.h"
#include "frontdesk/OccupancyPeriod.h"
#include "frontdesk/RoomBoardStyle.h"
#include "frontdesk/forms/CalendarStripButton.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "ui/ControlArray.h"

#include <QFrame>
#include <QLabel>

#include <optional>

namespace vm::frontdesk {

// The calendar strip `calendario` under the toolbar: about a month of days round the board's
// period, with the month bands (Mese), the day buttons (Giorno), under each day its two halves
// (StatoPM the morning, StatoAM the afternoon and night) showing one room's bookings, and the
// green bar of the period. Two clicks on days choose a new period for the board. The window
// gives it its place and width (its height is CalendarStripLayout::Height twips) and builds it
// at every board refresh while "CAL." is ticked.
class CalendarStrip : public QFrame
{
    Q_OBJECT

public:
    static inline const QString SelezionaAPrompt = QStringLiteral("Seleziona A Data ...");

    CalendarStrip(shared::StatoGlobale &stato, shared::GestoreErrori &errori, QWidget *parent = nullptr);

    // Builds the strip for the board's period and style on its present width, then fills it.
    void CreaCalendario_Click(const OccupancyPeriod &period, RoomBoardStyle style);
    // Fills the half days for the room of NumCameraSel (setRoom).
    void CompilaCampiCalendario_Click();
    // The room the pointer last came onto on the board; refills the half days.
    void setRoom(const QString &nroCamera);
    QString room() const { return m_room; }

    // A click on day k: the first chooses the first night, the second the other end.
    void Giorno_Click(int k);
    // Forgets a first day chosen (the window empties and hides its two boxes).
    void NascondiSelezionaData() { m_primoGiorno.reset(); }
    std::optional<vm::DateTime> primoGiorno() const { return m_primoGiorno; }

    const CalendarStripLayout &stripLayout() const { return m_layout; }
    const CalendarStripFill &stripFill() const { return m_fill; }

    ui::ControlArray<QLabel> Mese;
    ui::ControlArray<CalendarStripButton> Giorno;
    ui::ControlArray<CalendarStripButton> StatoPM;
    ui::ControlArray<CalendarStripButton> StatoAM;
    QFrame *TestoLungo;
    QFrame *IntervalloSelezionato;

signals:
    // The first day is chosen: the window shows SelezionaDal with `dal` and SelezionaAl with the prompt.
    void selezioneIniziata(const QString &dal, const QString &prompt);
    // The period is chosen, the earlier day first: the window hides the boxes, sets its pickers
    // and refreshes the board.
    void periodoSelezionato(const vm::DateTime &dal, const vm::DateTime &al);
    // Clicks on the strip hand the focus back to the button "OGGI".
    void focusOggi();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CalendarStripButton *button(ui::ControlArray<CalendarStripButton> &array, int index, const QString &name);
    QLabel *monthBand(int index);

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    RoomBoardStyle m_style = RoomBoardStyle::PorteModerne;
    CalendarStripLayout m_layout;
    CalendarStripFill m_fill;
    QString m_room;
    std::optional<vm::DateTime> m_primoGiorno;
};

} // namespace vm::frontdesk
