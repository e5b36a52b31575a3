#pragma once

#include "authorities/forms/ControlloStampa.h"

#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vm::ui {
class DatePicker;
}

namespace vm::authorities {

struct AuthoritiesContext;

// "Stampa Situazione": the rooms' situation day by day over a period, with the free rooms by type,
// the guests of each room line and the notes of its booking when asked for.
class F_StampaSituazione : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *ChiaveDettagliata = "F_StampaSistuazione_StampaDettagliata";
    static constexpr const char *ChiaveNote = "F_StampaSistuazione_StampaNote";
    static constexpr const char *Modello = "StampaSituazioneCamere.rpt";

    explicit F_StampaSituazione(AuthoritiesContext &ctx, QWidget *parent = nullptr);

    QLabel *Label4;
    vm::ui::DatePicker *Dal;
    vm::ui::DatePicker *Al;
    QPushButton *Command2; // today
    QCheckBox *StampaDettagliata;
    QCheckBox *StampaNote;
    QPushButton *Command1; // Stampa
    QPushButton *Command6; // S
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    QLabel *Picture1;
    QProgressBar *ProgressBar;
    QPushButton *Fine;

    ControlloStampa StampaGen;

    // Fills this workstation's Stampa2 with the period's lines; false when nothing was written.
    bool PreparaStampa();

    void Command1_Click();
    void Command2_Click();
    void Command6_Click();
    void Picture1_Click();
    void Fine_Click();
    // The box's value as the mouse leaves it.
    void StampaDettagliata_MouseUp(bool valore);
    void StampaNote_MouseUp(bool valore);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();

    AuthoritiesContext &m_ctx;
};

} // namespace vm::authorities
