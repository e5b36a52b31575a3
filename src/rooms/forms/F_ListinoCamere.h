#pragma once

#include "rooms/ListinoCamere.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {

struct RoomsContext;
class TastiCampi;

// "Listino Camere": the room price lists per room (by room type) or per person (by board), one
// kind at a time. An entry row above the list edits one row; the search area filters the list;
// "Stampa Visualizzati" prints the rows shown.
class F_ListinoCamere : public vm::ui::Form
{
    Q_OBJECT

public:
    // The kind shown last, remembered in Variabili.
    static constexpr const char *OpzioneACamera = "F_ListinoCamere_PrezzoACamera";
    static constexpr const char *OpzioneAPersona = "F_ListinoCamere_PrezzoAPersona";

    explicit F_ListinoCamere(RoomsContext &ctx, QWidget *parent = nullptr);

    QLabel *Label4;
    QRadioButton *PrezzoACamera;
    QRadioButton *PrezzoAPersona;
    QComboBox *Listino;
    QComboBox *CodiceTipologia;
    QLineEdit *Dal;
    QLineEdit *Al;
    QLineEdit *Prezzo;
    QLineEdit *Iva;
    QLineEdit *Giorni;
    QPushButton *Ins;
    QLineEdit *Indice;
    vm::ui::FlexGrid *RigheArt;
    QGroupBox *FrameRicerca;
    QLabel *Label1;
    QComboBox *ListinoRic;
    QLabel *Label2;
    QComboBox *CodiceTipologiaRic;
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

    TipoListino tipo() const;

    void PulisciCampi();
    void PulisciGriglia();
    void SettaOggetti();
    void SettaPermessiUtente();
    void Aggiorna();
    void DimensionaGriglia();
    void CaricaListini();
    void CaricaTipologie();
    void CaricaTrattamenti();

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
    void CodiceTipologia_Change();
    void CodiceTipologiaRic_Change();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectControls();
    void sceltaTipo(bool daOperatore);
    void coloraTipologia(QComboBox &box);
    RigaListinoCamere rigaMostrata() const;
    // The grid's row `r` highlighted and shown in the entry row.
    void mostraRiga(int r);
    void ricarica(std::int32_t indice); // the row read again from the list

    RoomsContext &m_ctx;
    ListinoCamere m_listino;
    TastiCampi *m_tasti = nullptr;
    bool m_caricamento = false;
    vm::ui::RecordMostrato m_record; // the entry row as last loaded from the list or emptied
    shared::RigheCaricate m_elenco;   // the grid's rows as read
    shared::RigheCaricate m_caricata; // the row shown, as the grid read it; nothing for a new row
};

} // namespace vm::rooms
