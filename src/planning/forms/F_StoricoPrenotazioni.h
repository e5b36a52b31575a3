#pragma once

#include "planning/StoricoElenchi.h"
#include "planning/StoricoFiltri.h"

#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::planning {

struct PlanningContext;

// "Storico Prenotazioni": the room, hall and beach bookings taken in a period, on three tabs, with
// the amounts to collect, collected and in total; a double click opens a booking in its own form,
// "Stampa Visualizzati" prints the list of the tab shown.
class F_StoricoPrenotazioni : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_StoricoPrenotazioni(PlanningContext &ctx, QWidget *parent = nullptr);

    QLabel *Label5;
    QTabWidget *SSTab1;
    QGroupBox *Frame1, *Frame5, *Frame6;
    vm::ui::FlexGrid *RigheArt, *GrigliaSale, *GrigliaSpiaggia;
    // Hidden: the key of the row clicked last in each grid.
    QLineEdit *IndicePrenotazione, *IndicePrenotazioneSala, *IndicePrenotazioneSpiaggia;
    QGroupBox *Frame3;
    QLineEdit *Dal, *Al;
    QComboBox *Stato;
    QGroupBox *Frame7;
    QRadioButton *SoloAperte, *SoloChiuse, *Tutte;
    QPushButton *Command2, *Command1, *Command5, *Command17;
    QGroupBox *Frame4;
    QLabel *Label1;
    QLineEdit *DaIncassare, *Incassato, *Totale;
    QGroupBox *Frame2, *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda, *Fine;

    void Aggiorna_Click();
    void AggiornaSale_Click();
    void AggiornaSpiaggia_Click();
    void SSTab1_MouseUp();
    void Command2_Click();
    void Command1_Click();
    void Command5_Click();
    void Command17_Click();
    void CodiceAzienda_Click();
    void CAzienda_Click();
    void RigheArt_Click();
    void GrigliaSale_Click();
    void GrigliaSpiaggia_Click();
    void RigheArt_DblClick();
    void GrigliaSale_DblClick();
    void GrigliaSpiaggia_DblClick();
    void PulisciGriglia();
    void PulisciGrigliaSale();
    void PulisciGrigliaSpiaggia();
    void CaricaStato();
    void CaricaComboMultiAzienda();
    void Fine_Click();

    static QString messaggioSchedaAperta();
    // The lines "Stampa Visualizzati" prints of a tab's list, as its grid shows it now.
    QStringList righeStampa(TipoStorico tipo) const;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void collega();
    FiltriStorico filtri() const;
    vm::ui::FlexGrid *griglia(TipoStorico tipo) const;
    void aggiorna(TipoStorico tipo);
    void evidenzia(vm::ui::FlexGrid *grid, QLineEdit *chiave);
    void apri(TipoStorico tipo, QLineEdit *chiave);

    PlanningContext &m_ctx;
    int ColoreRigaPrecedente = 0; // 0: the grid's background
};

} // namespace vm::planning
