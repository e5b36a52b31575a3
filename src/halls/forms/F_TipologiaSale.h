#pragma once

#include "halls/TipologieSale.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::halls {

struct HallsContext;

// "Tipologia Sale": the halls that can be booked, listed by name with their code, persons, company
// (in multi-company mode), colour and notes.
class F_TipologiaSale : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_TipologiaSale(HallsContext &ctx, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QLineEdit *CodiceTipologia;
    QLineEdit *NroPersone;
    QLineEdit *NomeTipologia;
    QComboBox *CodiceAzienda;
    QPushButton *SelezionaColore;
    QFrame *Colore; // the swatch
    QPushButton *Command2; // saves
    vm::ui::FlexGrid *RigheArt;
    QLabel *LabelNote;
    QPlainTextEdit *Note;
    QLineEdit *Indice;
    QPushButton *Nuovo;
    QPushButton *Command15; // Cancella
    QPushButton *Fine;

    int coloreSwatch() const { return m_colore; }
    int colonnaColore() const { return m_multi ? 5 : 4; }

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void Command2_Click();
    bool ControllaEsistenzaColore();
    void Command15_Click();
    void SelezionaColore_Click();
    void Nuovo_Click();
    void PulisciCampi();
    void PulisciGriglia();
    void CaricaCombo();
    void Fine_Click();

    // Leaving the type in the boxes with changes (another one picked from the list, Escape,
    // "Nuovo", "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;

private:
    void build();
    void connectKeys();
    void setColore(int colore);
    TipologiaSala salaMostrata() const;

    HallsContext &m_ctx;
    TipologieSale m_sale;
    rooms::TastiCampi *m_tasti = nullptr;
    int m_colore;
    bool m_multi = false;
    bool m_riempimento = false; // the list is being filled: its cell moves load nothing
    vm::ui::RecordMostrato m_record; // the boxes as last loaded from the list or emptied
    shared::RigheCaricate m_elenco;   // the list's rows as read
    shared::RigheCaricate m_caricata; // the hall shown, as the list read it; nothing for a new one
};

} // namespace vm::halls
