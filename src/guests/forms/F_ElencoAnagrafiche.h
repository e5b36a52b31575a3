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
// The list holds every contact of the filter; its rows are read a page at a time as they come into
// view, so that it opens at the cost of its first screen however many guests the registry holds.
class F_ElencoAnagrafiche : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreEvidenza = 0xFFC0C0;
    // The rows read at a time: a few screens of the list.
    static constexpr int RighePagina = 100;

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
    // The next page of the list when the rows shown come near the last read.
    void RigheInVista();
    // Whether every contact of the list is in the grid.
    bool tutteCaricate() const { return m_tutte; }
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
    // The contacts after the last in the grid: `quante`, or every one left with 0.
    void caricaAltre(int quante);

    GuestsContext &m_ctx;
    vm::db::Database m_db;
    int m_coloreRicordato;
    std::optional<reports::ReportResult> m_ultimaStampa;
    // The list in the grid: its filter as it was read, and where its last page ended.
    ElencoContatti::Filtro m_filtroLetto;
    std::optional<ElencoContatti::Posizione> m_ultima;
    bool m_tutte = true;
};

} // namespace vm::guests
