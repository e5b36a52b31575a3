#pragma once

#include "rooms/ListinoAccessori.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {

struct RoomsContext;
class TastiCampi;

// "Listino Accessori": the extras that bookings charge, with their kind, description, price and
// VAT rate; filtered by kind, and printed as shown.
class F_ListinoAccessori : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_ListinoAccessori(RoomsContext &ctx, QWidget *parent = nullptr);

    QLabel *Label1;
    QComboBox *Tipo;
    QLineEdit *Descrizione;
    QLineEdit *Prezzo;
    QLineEdit *Iva;
    QPushButton *Ins;
    QLineEdit *Indice;
    vm::ui::FlexGrid *RigheArt;
    QGroupBox *FrameRicerca;
    QLabel *Label2;
    QComboBox *TipoRic;
    QPushButton *Cerca;
    QPushButton *CL;
    QPushButton *Nuovo;
    QPushButton *Command15; // Cancella
    QPushButton *Command1;  // Stampa Visualizzati
    QPushButton *Command6;  // S
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    QLabel *Picture1;
    QPushButton *Fine;

    void CaricaTipo();
    void Aggiorna();
    void DimensionaGriglia();
    void PulisciCampi();
    void PulisciGriglia();
    void SettaPermessiUtente();

    void Ins_Click();
    void Command15_Click();
    void RigheArt_Click();
    void Nuovo_Click();
    void Cerca_Click();
    void CL_Click();
    void Command1_Click();
    void Command6_Click();
    void Picture1_Click();
    void Fine_Click();

    // Leaving the row in the entry with changes (another one picked from the list, Escape on it,
    // "Nuovo", "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectControls();
    // The grid's row `r` highlighted and shown in the entry row.
    void mostraRiga(int r);
    void ricarica(std::int32_t indice); // the row read again from the list

    RoomsContext &m_ctx;
    ListinoAccessori m_listino;
    shared::RigheCaricate m_elenco;   // the grid's rows as read
    shared::RigheCaricate m_caricata; // the row shown, as the grid read it; nothing for a new row
    TastiCampi *m_tasti = nullptr;
    vm::ui::RecordMostrato m_record; // the entry row as last loaded from the list or emptied
};

} // namespace vm::rooms
