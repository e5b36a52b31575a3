#pragma once

#include "rooms/CellaPianta.h"
#include "rooms/StrutturaCamere.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {

struct RoomsContext;
class TastiCampi;

// "Configurazione Camere": the room plan, floor by floor. The operator types room numbers into the
// cells of the grid and paints the rooms' types (their colours) and, in multi-company mode, their
// companies over rectangles of cells with the mouse; "Registra" saves the floor shown,
// "Ridimensiona" the grid size, "Cancella" deletes the whole plan. The main window opens it for
// the administrator alone.
class F_ConfiguraGriglia : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *NessunaTipologia = "Nessuna tipologia selezionata";
    static constexpr const char *PulisciGrigliaTesto = "Pulisci Griglia";

    explicit F_ConfiguraGriglia(RoomsContext &ctx, QWidget *parent = nullptr);

    vm::ui::FlexGrid *Griglia;
    QLabel *LabelPiano;
    QPushButton *PianoMeno;
    QLineEdit *NroPiano;
    QPushButton *PianoPiu;
    QPushButton *Aggiorna;
    QPushButton *Registra;
    QPushButton *Fine;
    QLabel *LabelNCamere;
    QLineEdit *NCamere;
    QLabel *LabelDimensioni;
    QLineEdit *Righe;
    QLineEdit *Colonne;
    QPushButton *Command22; // Ridimensiona
    QPushButton *Command15; // Cancella
    QGroupBox *FrameTipologie;
    vm::ui::FlexGrid *GrigliaTipologie;
    QLabel *LabelTipologiaSelezionata;
    QLabel *NomeTipologiaSelezionata;
    QFrame *ColoreTipologiaSelezionata;
    QPushButton *Command1;         // Rimuovi Tipologia da Griglia
    QPushButton *AnnullaSelezione; // Annulla
    QPushButton *Command2;         // Definisci Tipologia Camere ...
    QGroupBox *F_MultiAzienda;
    QLabel *LabelDCA;
    QComboBox *CodiceAzienda;
    QPushButton *Command4; // Rimuovi Codice Azienda da Griglia
    QPushButton *Command3; // Annulla
    QPushButton *CaricaGestioneMultiAzienda;
    QProgressBar *ProgressBar;

    int coloreSelezionato() const { return m_coloreSelezionato; }
    // The grid's cells that hold text, row by row.
    std::vector<CellaPianta> celle() const;

    // Loading and sizing (the floor of NroPiano into the grid).
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void PulisciGriglia();
    void CaricaNroCamere();
    void AggiornaGrigliaTipologie_Click();
    void CaricaCombo();
    void PianoMeno_Click();
    void PianoPiu_Click();
    void Fine_Click();

    // Leaving the floor painted with changes (another floor, "Aggiorna", a new size, "Esci", the
    // close button) asks the save's own question first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

    // Typing and painting.
    void Griglia_KeyPress(int keyAscii);
    void Griglia_MouseDown();
    void Griglia_MouseUp();
    void GrigliaTipologie_Click();
    void Command1_Click();
    void AnnullaSelezione_Click();
    void CodiceAzienda_Change();
    void Command4_Click();
    void Command3_Click();
    void Command2_Click();
    void CaricaGestioneMultiAzienda_Click();

    // The commands that write.
    void Registra_Click();
    void Command22_Click();
    void Command15_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void build();
    void buildBrushes();
    void connectControls();
    void setColoreSelezionato(int colore);
    bool multiAzienda() const;
    // The floor typed in NroPiano; nothing, after the refusal naming the box, for a text that is
    // no whole number.
    std::optional<std::int32_t> pianoDigitato();

    RoomsContext &m_ctx;
    StrutturaCamere m_struttura;
    vm::ui::RecordMostrato m_record; // the floor as last loaded or saved
    bool m_salvataggioChiesto = false; // the save's question already answered by the leaving one
    void caricaPiano(); // the floor in NroPiano loaded, without a question
    TastiCampi *m_tasti = nullptr;
    int m_coloreSelezionato;
    int m_larghezzaGriglia = 10815; // twips; the first sizing computes from the design width
    int m_ancoraRiga = 0;
    int m_ancoraColonna = 0;
    // The floor the grid shows and its rows as they were loaded: what its save compares with.
    std::int32_t m_pianoCaricato = 0;
    shared::RigheCaricate m_caricate;
    shared::RigheCaricate m_pianta; // the whole plan as counted: what the whole delete deletes
};

} // namespace vm::rooms
