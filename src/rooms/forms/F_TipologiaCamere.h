#pragma once

#include "rooms/TipologieCamere.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {

struct RoomsContext;
class TastiCampi;

// "Tipologia Camere": the room types, listed by name, with their code, persons, colour and note.
// It is reached only from the room plan editor. Saving or deleting a type asks the main window to
// redraw its room board.
class F_TipologiaCamere : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_TipologiaCamere(RoomsContext &ctx, QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLineEdit *CodiceTipologia;
    QLineEdit *NroPersone;
    QLineEdit *NomeTipologia;
    QPushButton *Command2; // saves
    QFrame *Colore;        // the swatch
    QPushButton *SelezionaColore;
    QLabel *LabelNote;
    QPlainTextEdit *Note;
    QLineEdit *Indice;
    vm::ui::FlexGrid *RigheArt;
    QPushButton *Nuovo;
    QPushButton *Command15; // Cancella
    QPushButton *Fine;

    int coloreSwatch() const { return m_colore; }

    void Aggiorna();
    void DimensionaGriglia();
    void PulisciCampi();
    void PulisciGriglia();
    bool ControllaEsistenzaColore();

    void Command2_Click();
    void Command15_Click();
    void SelezionaColore_Click();
    void RigheArt_Click();
    void Nuovo_Click();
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
    TipologiaCamera tipologiaMostrata() const;

    RoomsContext &m_ctx;
    TipologieCamere m_tipologie;
    TastiCampi *m_tasti = nullptr;
    int m_colore;
    bool m_riempimento = false; // the list is being filled: its cell moves load nothing
    vm::ui::RecordMostrato m_record; // the boxes as last loaded from the list or emptied
    shared::RigheCaricate m_elenco;   // the list's rows as read
    shared::RigheCaricate m_caricata; // the type shown, as the list read it; nothing for a new one
};

} // namespace vm::rooms
