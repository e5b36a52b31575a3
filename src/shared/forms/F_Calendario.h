#pragma once

#include "shared/StatoGlobale.h"

#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace vm::shared {

// The date picker: one month as a grid of day buttons, moved by month and year; the chosen day
// goes to DataSelezionata as dd/mm/yyyy on "CONFERMA", and "" on "ANNULLA" or the close box.
// Callers show it modally and then read DataSelezionata. It always opens on the current month
// with today selected.
class F_Calendario : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_Calendario(StatoGlobale &stato = statoGlobale(), QWidget *parent = nullptr);

    QPushButton *prec;
    QPushButton *oggi;
    QPushButton *succ;
    QComboBox *Mese;
    QComboBox *anno;
    QLabel *LunMarMer;
    vm::ui::ControlArray<QPushButton> giorno; // 1 to 42
    QLabel *Datasel;
    QPushButton *Command2; // ANNULLA
    QPushButton *Command1; // CONFERMA
    QTimer *Timer1;

    // The day buttons' colours.
    static QColor coloreVuoto(int pulsante);
    static QColor coloreGiorno(int pulsante);
    static QColor coloreSelezionato() { return QColor(255, 255, 0); }

    void Mese_Click();
    void anno_Click();
    void oggi_Click();
    void prec_Click();
    void succ_Click();
    void giorno_Click(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;

private:
    void Timer1_Timer();
    void PreparaCalandario();
    void CompilaCalendario();
    // The displayed month moved by -1 or +1; nothing when Mese names no month.
    void spostaMese(int verso);
    void fillEmptyBoxes();
    int displayedYear() const;

    StatoGlobale &m_stato;
};

} // namespace vm::shared
