#pragma once

#include "bookings/PrenotazioniCamera.h"

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::bookings {

struct BookingsContext;

// "Lista Prenotazioni": the bookings of one room in the room board's period, one row per guest,
// grouped by booking; a double click opens the booking in the booking form.
class F_ListaPrenotazioni : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_ListaPrenotazioni(BookingsContext &ctx, QWidget *parent = nullptr);

    QLabel *Text1;
    QLineEdit *NroCamera;
    QLineEdit *Dal;
    QLineEdit *Al;
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *IndicePrenotazione; // hidden: the booking of the row selected
    QPushButton *Fine;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void RigheArt_DblClick();
    void Fine_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BookingsContext &m_ctx;
    QList<PrenotazioniCamera::Riga> m_righe;
};

} // namespace vm::bookings
