#pragma once

#include "halls/ListinoSale.h"
#include "rooms/Rifiuto.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::halls {

struct HallsContext;

// "Listino Sale": the price of one day of a hall by list, hall type, event and weekday (the frame
// "LISTINO SALE"), the meal prices of the events by list (the frame "LISTINO PASTI SALE"), the
// search shared by both grids, and the print of the hall prices shown.
class F_ListinoSale : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_ListinoSale(HallsContext &ctx, QWidget *parent = nullptr);

    // LISTINO SALE
    QGroupBox *Frame1;
    QComboBox *Listino;
    QComboBox *CodiceTipologia;
    QComboBox *Evento;
    QComboBox *Giorno;
    QLineEdit *Prezzo;
    QLineEdit *Iva;
    QPushButton *Ins;
    QPushButton *Command3; // deletes
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *Indice;
    // LISTINO PASTI SALE
    QGroupBox *Frame4;
    QLabel *Label5;
    QComboBox *ListinoPasti;
    QComboBox *EventoPasti;
    QLineEdit *Colazione;
    QLineEdit *Pranzo;
    QLineEdit *Cena;
    QPushButton *InsPasti;
    QPushButton *Command2; // deletes a meal row
    vm::ui::FlexGrid *GrigliaPasti;
    QLineEdit *IndicePasti;
    // PARAMETRI DI RICERCA
    QGroupBox *Frame3;
    QComboBox *ListinoRic;
    QComboBox *CodiceTipologiaRic;
    QComboBox *EventoRic;
    QPushButton *Cerca;
    QPushButton *CL;
    // commands
    QPushButton *Command6; // S
    QPushButton *Command1; // Stampa Visualizzati
    QPushButton *Fine;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void CaricaTipologie_Click();
    void CaricaListini_Click();
    void CaricaEventi_Click();
    void PulisciCampi();
    void PulisciGriglia();
    void SettaPermessiUtente();
    void Ins_Click();
    void Command3_Click();
    void RigheArt_Click();
    void Cerca_Click();
    void CL_Click();
    void Command1_Click();
    void Command6_Click();
    void Fine_Click();

    // Leaving a hall price or a meal price in its entry with changes (another row of its list
    // picked, Escape on that list, "CL", "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_sala.modificato() || m_pasti.modificato(); }
    bool confirmClose() override;
    // The meal frame.
    void AggiornaPasti_Click();
    void DimensionaGrigliaPasti_Click();
    void GrigliaPasti_Click();
    void InsPasti_Click();
    void Command2_Click();
    void PulisciCampiPasti();
    void PulisciGrigliaPasti();

    // The lines "Stampa Visualizzati" prints for the grid as it is shown.
    QStringList righeStampa() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectControls();
    void connectPasti();
    void coloraTipologia(QComboBox *box);
    // The read-only price-list right, told by the save and delete handlers of both frames.
    bool scrivibile() const { return m_listino.puoScrivere(); }
    // The question about one entry row only, saved by its own button.
    bool lasciaVoce(const vm::ui::RecordMostrato &voce, void (F_ListinoSale::*registra)());
    // A refused save told, its box given the focus with its text selected.
    void rifiuta(const rooms::Rifiuto &rifiuto);
    // The grid's row `r` highlighted and shown in the entry row, of the prices or of the meals.
    void mostraRiga(int r);
    void mostraRigaPasti(int r);
    // The row read again from its list.
    void ricarica(std::int32_t indice);
    void ricaricaPasti(std::int32_t indice);

    HallsContext &m_ctx;
    ListinoSale m_listino;
    // The two entry rows as last loaded from their lists or emptied.
    vm::ui::RecordMostrato m_sala;
    vm::ui::RecordMostrato m_pasti;
    rooms::TastiCampi *m_tasti = nullptr;
    // Each grid's rows as read, and the row shown from it as read; nothing for a new row.
    shared::RigheCaricate m_elenco, m_caricata;
    shared::RigheCaricate m_elencoPasti, m_caricataPasti;
};

} // namespace vm::halls
