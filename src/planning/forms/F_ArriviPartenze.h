#pragma once

#include "planning/ArriviElenco.h"
#include "planning/ArriviStampe.h"

#include "ui/Form.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::planning {

struct PlanningContext;

// "Arrivi e Partenze": the guests arrived in a period with their search panel, the arrivals and
// nights of presence of the month up to a reference date and of that date, and the prints of the
// arrivals, the presences and the list shown.
class F_ArriviPartenze : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *ChiaveStampaArriviEPresenze = "F_ArriviPartenze_StampaArriviEPresenze";

    explicit F_ArriviPartenze(PlanningContext &ctx, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLineEdit *NroArrivo, *Dal, *Al, *Cap;
    QComboBox *RagSociale, *Comune, *Provincia;
    QPushButton *Command2, *Command1;
    QGroupBox *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda, *Fine;
    QGroupBox *Frame2;
    vm::ui::FlexGrid *RigheArt;
    QLabel *Label10;
    QGroupBox *Frame3;
    QLineEdit *DataRiferimento, *PresenzeDelMese, *PresenzeDelGiorno, *ArriviDelMese, *ArriviDelGiorno;
    QPushButton *Command9, *Command8;
    QGroupBox *Frame4;
    QFrame *Shape2;
    QPushButton *Command3, *Command7, *Command5, *Command6;
    QGroupBox *StampaPdf;
    QLabel *Picture1;
    QCheckBox *AbilitaStampaPdf, *StampaArriviEPresenze;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void CalcolaTotale(const ArriviElenco::Filtri &filtri);
    void PulisciGriglia();
    void CaricaComune_Click();
    void CaricaProvincia_Click();
    void CaricaComboMultiAzienda();
    void Command2_Click();
    void Command1_Click();
    void RagSociale_Change();
    void RagSociale_Click();
    void CodiceAzienda_Click();
    void CAzienda_Click();
    void RigheArt_Click();
    void Fine_Click();

    void CalcolaPresenze_Click();
    void Command8_Click();
    void Command9_Click();

    void Command3_Click();
    void Command7_Click();
    void Command5_Click();
    void Command6_Click();
    void Picture1_Click();
    void StampaArriviEPresenze_Click();

    // The lines "Visualizzati" prints of the list shown.
    QStringList righeVisualizzati() const;
    // The request "Modulo Arrivi" or "Presenze" made last (parameters, selection, template).
    const QStringList &ultimiParametri() const { return m_ultimiParametri; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildConteggi();
    void buildStampe();
    void collega();
    // The search panel's filters; nothing when a number typed there is refused (the operator told).
    std::optional<ArriviElenco::Filtri> filtri();
    bool suPdf() const;
    void stampaModulo(ArriviStampe::Modulo modulo);

    PlanningContext &m_ctx;
    int m_colorePrecedente = 0; // 0: the grid's background
    QStringList m_ultimiParametri;
};

} // namespace vm::planning
