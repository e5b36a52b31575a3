#pragma once

#include "planning/PlanningCalendario.h"
#include "planning/PlanningSelezione.h"

#include "ui/Form.h"

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
class PulsanteGrafico;
class UpDown;
} // namespace vm::ui

namespace vm::planning {

struct PlanningChartContext;

// "Grafico Presenze": the planning chart of the rooms, one row per room and two columns per day,
// every open room booking a bar of red cells from the afternoon of its arrival to the morning of
// its departure. A click on a bar tells its booking and opens it; dragging over free half-days
// collects rooms for a new booking; the chart prints as shown.
class F_GraficoPresenze : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *StrutturaVuota = "OPERAZIONE NON VALIDA; CONFIGURARE LA STRUTTURA CAMERE";
    static constexpr const char *DataNonCorretta = "DATA NON CORRETTA";
    static constexpr const char *DataInizioNonCorretta = "LA DATA NON E' CORRETTA";
    static constexpr const char *FineprimaInizio = "LA DATA FINALE DEVE ESSERE MAGGIORE DI QUELLA INIZIALE";
    static constexpr const char *SchedaAperta = "Attenzione, chiudere la scheda di prenotazione aperta!";
    static constexpr const char *SchedaApertaPrenota = "Attenzione, chiudere la scheda di prenotazione aperta e premere di nuovo Prenota!";
    static constexpr const char *GiaSelezionata = "Attenzione camera già selezionata!";
    static constexpr const char *TroppeCamere = "Attenzione, non è possibile selezionare più di 100 camere!";
    static constexpr const char *DomandaStampa = "Stampare il planning grafico?";

    // The remembered view and floor.
    static constexpr const char *VarTutteLeCamere = "F_GraficoPresenze_TutteLeCamere";
    static constexpr const char *VarPerPiano = "F_GraficoPresenze_PerPiano";
    static constexpr const char *VarNroPiano = "F_GraficoPresenze_NroPiano";

    explicit F_GraficoPresenze(PlanningChartContext &ctx, QWidget *parent = nullptr);

    // The period and view bar.
    QGroupBox *Frame2;
    QLabel *Text7;
    QLineEdit *DataInizio;
    QLineEdit *DataFine;
    QPushButton *Command1; // +
    QPushButton *Command2; // -
    QRadioButton *TutteLeCamere;
    QRadioButton *PerPiano;
    QLineEdit *NroPiano;
    vm::ui::UpDown *UpDown1;
    QGroupBox *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda;
    // The chart.
    vm::ui::FlexGrid *Griglia;
    // The room information panel.
    QGroupBox *Frame5;
    QLabel *Label4;
    vm::ui::FlexGrid *GrigliaInformazioniCamera;
    QPushButton *Command4; // Stampa Planning
    QGroupBox *Frame6;
    QLineEdit *NroCamera;
    QLineEdit *Giorno;
    QLineEdit *NroPrenotazione;
    QLineEdit *DataPrenotazione;
    QListWidget *ListaCamere;
    QLineEdit *IndicePrenotazioneSelezionata; // hidden
    QPushButton *Command3;                    // Apri Scheda Prenotazione
    // The multi-room selection.
    QGroupBox *Frame3;
    QLabel *Text1;
    vm::ui::FlexGrid *GrigliaSelezione;
    ui::PulsanteGrafico *Prenotazione; // "Prenota": its picture above the caption
    QPushButton *AnnullaPrenotazioneMultipla;
    // "Aggiorna" and "Esci".
    QGroupBox *Frame4;
    QPushButton *Aggiorna;
    QPushButton *Fine;
    // Hidden: the room and days of the last drag.
    QGroupBox *Frame1;
    QLineEdit *NumeroCamera;
    QLineEdit *DaData;
    QLineEdit *AData;

    // The last rebuild.
    int NumeroCamere() const { return m_numeroCamere; }
    int NumeroGiorni() const { return m_numeroGiorni; }
    const PlanningSelezione &selezione() const { return m_selezione; }

    void CaricaParamentri();
    void MostraSituazioneCamere_Click();
    void SettaTipologiaVisualizzazione();
    void Ridimensiona();
    void PulisciCampiSelezione();
    void Aggiorna_Click();
    void Fine_Click();
    void Command1_Click();
    void Command2_Click();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    bool TrovaPiano(bool piu);
    // The floor of the one-floor view, read from NroPiano; nothing when refused (the operator told).
    std::optional<std::int64_t> pianoVisualizzato();
    void TutteLeCamere_MouseUp();
    void PerPiano_MouseUp();
    void CaricaComboMultiAzienda();
    void CodiceAzienda_Click();
    void CAzienda_Click();
    void PulisciGriglia();

    void Griglia_Click();
    void Griglia_MouseDown();
    void Griglia_MouseUp();
    void AggiornaGrigliaInformazioniCamera_Click();
    void DimensionaGrigliaInformazioniCamera_Click();
    void IndicePrenotazioneSelezionata_Change();
    // The booking whose cell was clicked last (IndicePrenotazioneSelezionata); 0 for none.
    std::int32_t indiceSelezionato() const;
    void Command3_Click();
    void DimensionaGrigliaPrenotazioneMultipla_Click();
    void Prenotazione_Click();
    void AnnullaPrenotazioneMultipla_Click();
    void Command4_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildPannelli();
    void SettaPermessiUtente();
    void calendario(QLineEdit *box);
    void settimana(int giorni);
    void registraVista();
    void mostraSelezione();
    void statoPrenota(bool attivo);
    // The booking bars of the rooms shown, with their markers (MostraSituazioneCamere_Click).
    void mostraBarre();
    std::optional<PlanningCalendario> periodo() const;
    // The cell pressed or released, moved into the body.
    int rigaCorpo(int riga) const;
    int colonnaCorpo(int colonna) const;
    QString giornoColonna(int colonna) const;

    PlanningChartContext &m_ctx;
    int m_numeroCamere = 0;
    int m_numeroGiorni = 0;
    bool m_primaAttivazione = false;
    int m_rigaInizio = 2;
    int m_colonnaInizio = 2;
    PlanningSelezione m_selezione;
};

} // namespace vm::planning
