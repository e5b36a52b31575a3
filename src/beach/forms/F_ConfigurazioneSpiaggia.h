#pragma once

#include "beach/StrutturaSpiaggia.h"

#include "shared/Lookups.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QAction;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::beach {

struct MappaContext;

// "Configurazione Spiaggia": the beach layout as a grid of cells with two layers shown one at a
// time, the places ("ARTICOLI": cells painted with an article type's colour and numbered) and the
// sectors ("SETTORI": cells painted with a sector's colour). The brush is picked from the list of
// the catalogue's entries; "Registra" saves the layer shown, "Ridimensiona" the grid size,
// "Cancella" the whole layout. The beach map opens it for the administrator.
class F_ConfigurazioneSpiaggia : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr int NessunPennello = 0xC8D0D4; // &HC8D0D4
    static constexpr const char *Gomma = "Pulisci Griglia";

    explicit F_ConfigurazioneSpiaggia(MappaContext &ctx, QWidget *parent = nullptr);

    QMenuBar *menuBar;
    QMenu *mConfigurazioni;
    QAction *DefinisciSettori, *mDefinisciArticoli, *mDefinisciAttrezzature, *mDefinisciPacchetti;
    vm::ui::FlexGrid *Griglia;
    QProgressBar *ProgressBar;
    QGroupBox *FrameInserimento;
    QRadioButton *Articoli;
    QRadioButton *Settori;
    vm::ui::FlexGrid *GrigliaSettori;
    QFrame *ColoreSettoreSelezionato;
    QLabel *NomeSettoreSelezionato;
    QLabel *CodiceSettore;
    QPushButton *AnnullaSelezione;
    QPushButton *Command3; // Pulisci Griglia
    QLabel *LabelDimensioni;
    QLineEdit *Righe;
    QLineEdit *Colonne;
    QPushButton *Command22; // Ridimensiona
    QPushButton *Registra;
    QPushButton *Aggiorna;
    QPushButton *Command15; // Cancella
    QPushButton *Fine;

    StrutturaSpiaggia::Strato strato() const;
    int colorePennello() const { return m_colorePennello; }

    void DimensionaGriglia_Click();
    void AggiornaGrigliaSettori_Click();
    void PulisciGriglia();
    void Aggiorna_Click();
    void GrigliaSettori_Click();
    void AnnullaSelezione_Click();
    void Command3_Click();
    void Griglia_MouseDown();
    void Griglia_SelChange();
    void Griglia_MouseUp();
    void Griglia_KeyPress(int keyAscii);
    void Righe_LostFocus();
    // The two size boxes read with the size's rule; nothing, after the refusal naming the box, when
    // one holds no size.
    std::optional<std::pair<int, int>> dimensioniLette();
    void Colonne_LostFocus();
    void CambiaStrato_MouseUp();
    void Registra_Click();
    void Command22_Click();
    void Command15_Click();
    void Fine_Click();

    // Leaving the layout painted with changes (the other layer, "Aggiorna", "Esci", the close
    // button) asks the save's own question first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;
    void ApriCatalogo(const QString &form);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectControls();
    void setPennello(const QString &nome, const QString &codice, int colore);
    // A cell painted in a colour, its text readable on it.
    static void dipingi(vm::ui::FlexGrid &griglia, int riga, int colonna, int colore);
    bool pennelloScelto() const;

    MappaContext &m_ctx;
    shared::Lookups m_lookups;
    StrutturaSpiaggia m_struttura;
    shared::RigheCaricate m_letta; // the layout as the grid was filled from it
    vm::ui::RecordMostrato m_record; // the layer as last loaded or saved
    bool m_salvataggioChiesto = false; // the save's question already answered by the leaving one
    void caricaStrato(); // the layer chosen loaded, without a question
    rooms::TastiCampi *m_tasti = nullptr;
    int m_colorePennello = NessunPennello;
    int m_ancoraRiga = 0;
    int m_ancoraColonna = 0;
};

} // namespace vm::beach
