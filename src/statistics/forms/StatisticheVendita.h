#pragma once

#include "statistics/SelezioneVendite.h"
#include "statistics/forms/StatisticsContext.h"

#include "ui/Form.h"

#include <optional>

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

namespace vm::statistics {

class RilascioMouse;

// "Statistiche Documenti": read-only analyses of the documents of a period, by document (or their
// totals, per customer), by article and by VAT rate, opened from the document form. The
// selection is remembered when the window closes; a double click on a listed document opens it in
// the document form.
class StatisticheVendita : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr int Rosa = 12632319; // a ticked type (red 255, green 192, blue 192)
    // Remembered options (Variabili); a type's tick is "Statistiche_DS_" and the type.
    static constexpr const char *PrefissoTipo = "Statistiche_DS_";
    static constexpr int LunghezzaNomeVariabile = 50;
    // The article description's column: with the four figures' columns it fills the grid's width,
    // its vertical scroll bar aside.
    static constexpr int LarghezzaDescrizioneArticolo = 5200;
    // The document type's column of the type list: the list's width less the mark's and a scroll bar.
    static constexpr int LarghezzaTipoDocumento = 2400;

    explicit StatisticheVendita(StatisticsContext &contesto, QWidget *parent = nullptr);

    QGroupBox *FrameData;
    QComboBox *AnnoRiferimento;
    QComboBox *Mese;
    QLineEdit *daDataDoc;
    QLineEdit *aDataDoc;
    QPushButton *Command2;
    QComboBox *RagSociale;
    QPushButton *Command1;
    vm::ui::FlexGrid *ListaDocumenti;
    QPushButton *TuttiDoc;
    QPushButton *NessunoDoc;
    QGroupBox *FrameArticoli;
    QComboBox *TipoArt;
    QPushButton *Command3;
    QGroupBox *daDocdaMag;
    QRadioButton *DaDocumenti;
    QRadioButton *DaMagazzino;
    QGroupBox *FrameRaggruppa;
    QRadioButton *RaggruppaFatture;
    QRadioButton *RaggruppaArticoli;
    QRadioButton *RaggruppaPerIva;
    QGroupBox *FrameCriteri;
    QCheckBox *VisTotali;
    QCheckBox *TotPerCliente;
    QCheckBox *PrezzoZero;
    vm::ui::FlexGrid *TestateFatt;
    QLineEdit *ImponibileTot;
    QLineEdit *TotaleTot;
    QLineEdit *ImponibileTotNetto;
    QLineEdit *TotaleTotNetto;
    QGroupBox *ScontiEVarie;
    QLineEdit *TotSconto;
    QLineEdit *TotScontoMerceVal;
    QCheckBox *CSconto;
    QCheckBox *CScontoVal;
    QPushButton *Aggiorna;
    QPushButton *Stampa;
    QPushButton *Command4;
    QPushButton *Command6;
    QPushButton *Esci;

    // The selection as the controls hold it: the dates read as dates, the unticked types.
    SelezioneVendite selezione() const;

    void Aggiorna_Click();
    void AggiornaPerFattue_Click();
    void AggiornaPerArticoli_Click();
    void AggiornaPerIva_Click();
    void DimensionaGriglia_Click();
    void DimensioneGrigliaArticoli_Click();
    void DimensioneGrigliaIva_Click();
    void CaricaListaDocumenti(bool tutti);
    void Caricaimpostazioni_Click();
    void LeggiCompoTipi_Click();
    void CaricaDataRif();
    void RagSociale_Change();

    void AnnoRiferimento_Click();
    void Mese_Click();
    void Command2_Click();
    void Command1_Click();
    void ListaDocumenti_Click();
    void TuttiDoc_Click();
    void NessunoDoc_Click();
    void Command3_Click();
    void Raggruppa_MouseUp(QRadioButton *opzione);
    void TotPerCliente_MouseUp();
    void TestateFatt_DblClick();
    void DataDoc_GotFocus(QLineEdit *casella);
    void DataDoc_LostFocus(QLineEdit *casella);
    void DataDoc_DblClick(QLineEdit *casella);
    void Stampa_Click();
    void Command4_Click();
    void Command6_Click();
    void Esci_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The year of the month chosen: this year when none is written; nothing when refused (told).
    std::optional<int> annoScelto();
    void build();
    void buildSelezione();
    void buildRisultati();
    void collega();
    void SalvaImpostazioni();
    void criteriRaggruppamento();
    void segnaTipo(int riga, bool spuntato);
    void svuotaTotali();

    StatisticsContext &m_ctx;
    RilascioMouse *m_rilascio = nullptr;
    bool RipristinoInCorso = false;
};

} // namespace vm::statistics
