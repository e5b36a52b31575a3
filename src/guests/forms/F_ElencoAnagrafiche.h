#pragma once

#include "guests/ElencoContatti.h"
#include "guests/forms/GuestsContext.h"

#include "db/Database.h"
#include "reports/ReportEngine.h"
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

namespace vm::guests {

// "Elenco Contatti": the registry as a read-only list, filtered by province and town, in one of
// four orders, with its count and its printout. A contact picked is opened in the guest record.
class F_ElencoAnagrafiche : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreEvidenza = 0xFFC0C0;

    explicit F_ElencoAnagrafiche(GuestsContext &context);

    QComboBox *Provincia = nullptr, *Comune = nullptr, *Ordinamento = nullptr;
    QRadioButton *Crescente = nullptr, *Decrescente = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command1 = nullptr, *Command6 = nullptr, *Fine = nullptr;
    vm::ui::FlexGrid *RigheArt = nullptr;
    QLineEdit *Indice = nullptr;
    QGroupBox *StampaPdf = nullptr;
    QCheckBox *AbilitaStampaPdf = nullptr;
    QPushButton *Picture1 = nullptr;
    QLabel *Totale = nullptr;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void CaricaComuni_Click();
    void CaricaPr_Click();
    void PulisciGriglia();
    void Command3_Click();
    void Ordine_MouseUp(QRadioButton *rilasciata);
    void Ordinamento_Click();
    void RigheArt_Click();
    void RigheArt_DblClick();
    void RigheArt_KeyPress(int tasto);
    void Command1_Click();
    void Command6_Click();
    void Picture1_Click();
    void Fine_Click();

    // What the last print gave (tests read the PDF written or close the preview).
    const std::optional<reports::ReportResult> &ultimaStampa() const { return m_ultimaStampa; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    ElencoContatti::Filtro filtro() const;

    GuestsContext &m_ctx;
    vm::db::Database m_db;
    int m_coloreRicordato;
    std::optional<reports::ReportResult> m_ultimaStampa;
};

} // namespace vm::guests
