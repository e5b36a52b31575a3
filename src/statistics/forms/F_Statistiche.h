#pragma once

#include "statistics/SelezioneGrafico.h"
#include "statistics/TabellaStatistiche.h"
#include "statistics/forms/StatisticsContext.h"

#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::statistics {

class GraficoStatistiche;
class RilascioMouse;

// "Grafico Statistiche": one monthly figure of the hotel or the halls compared over up to five
// years, as a chart and as a table, filtered by nation, region, tour operator and company, and
// printed. The years, the kind, the figure and the chart type are remembered.
class F_Statistiche : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr int Anni = 5;
    // Remembered options (Variabili); the years' keys add the row: "F_Statistiche_Anno1".
    static constexpr const char *ChiaveTipoGrafico = "F_Statistiche_TipoGrafico";
    static constexpr const char *ChiaveTipo = "F_Statistiche_Tipo";
    static constexpr const char *ChiaveTipoStatistiche = "F_Statistiche_TipoStatistiche";

    explicit F_Statistiche(StatisticsContext &contesto, QWidget *parent = nullptr);

    QLabel *Label1;
    vm::ui::ControlArray<QCheckBox> AbilitaAnno; // 1..5
    vm::ui::ControlArray<QLabel> ColoreAnno;
    vm::ui::ControlArray<QLabel> Anno;
    vm::ui::ControlArray<QPushButton> Meno; // the rows' "-" buttons (Command9, Command10, Command12, Command14, Command3)
    vm::ui::ControlArray<QPushButton> Piu;  // the rows' "+" buttons (Command8, Command11, Command13, Command15, Command2)
    QComboBox *Tipo;
    QComboBox *TipoStatistiche;
    QCheckBox *AbilitaTourOperator;
    QComboBox *TourOperator;
    QComboBox *Nazioni;
    QComboBox *Regioni;
    QComboBox *TipoGrafico;
    QGroupBox *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda;
    QTabWidget *SSTab1;
    GraficoStatistiche *Grafico;
    QLineEdit *Legenda2;
    QLabel *TitoloGriglia;
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *NomeCampo;
    QPushButton *DimensionaGriglia;
    QPushButton *Stampa;
    QPushButton *Command6;
    QGroupBox *StampaPdf;
    QLabel *Picture1;
    QCheckBox *AbilitaStampaPdf;
    QPushButton *Fine;
    QPushButton *Aggiorna;
    QPushButton *CaricaNazioni;

    // The colours of the five year rows.
    static int coloreAnno(int riga);

    void Aggiorna_Click();
    void SettaTitoli();
    void ImpostaTipoGrafico();
    void DimensionaGriglia_Click();
    double CalcolaTotaleColonna(int colonna) const;
    void CaricaCombo();
    void CaricaNazioni_Click();
    void CaricaTourOperator();
    void CaricaComboMultiAzienda();
    void ScriviStatoCheckAnni();
    SelezioneGrafico selezione() const;

    void AbilitaAnno_Click(int riga);
    void AnnoPiuMeno(int riga, int passo);
    void Tipo_Click();
    void TipoStatistiche_Click();
    void TipoGrafico_Click();
    void AbilitaTourOperator_Click();
    void CAzienda_Click();
    void SSTab1_Click();
    void Stampa_Click();
    void Command6_Click();
    void Picture1_Click();
    void Fine_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildFiltri();
    void buildRisultati();
    void collega();
    void RegolaNazioniRegioni();
    void impostaTipo(const QString &testo);
    void impostaTipoStatistiche(const QString &testo);
    int ultimoAnnoAbilitato() const;
    // Picks the entry of a list combo with that text; false when the list has none.
    static bool scegliVoce(QComboBox &combo, const QString &testo);

    StatisticsContext &m_ctx;
    RilascioMouse *m_rilascio = nullptr;
    bool CaricamentoInCorso = false;
    QList<QStringList> m_tabella; // the table as last drawn
};

} // namespace vm::statistics
