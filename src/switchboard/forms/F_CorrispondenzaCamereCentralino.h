#pragma once

#include "switchboard/forms/SwitchboardContext.h"

#include "db/Database.h"
#include "shared/RigheCaricate.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::switchboard {

// "Corrispondenza Camere Centralino": the pairs of rooms and switchboard extension codes, a list
// under the two entry boxes. A pairing picked in the list is changed and saved again; with none
// picked, saving adds one. "Crea automaticamente camere" starts the table again from the room
// plan, every room with an empty code. The switchboard form opens it. What another workstation
// changed in the table since the list was loaded is not overwritten without a question.
class F_CorrispondenzaCamereCentralino : public ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *MessaggioNessuna = "Attenzione, selezionare la corrispondenza da cancellare";
    static constexpr const char *DomandaCancellazione = "Attenzione, cancellare la corrispondenza selezionata?";
    static constexpr const char *DomandaRicrea =
        "Attenzione, questa operazione cancellerà le corrispondenze esistenti, continuare?";

    explicit F_CorrispondenzaCamereCentralino(SwitchboardContext &context);

    vm::ui::FlexGrid *RigheArt = nullptr;
    QComboBox *NroCamera = nullptr;
    QLineEdit *CorrispondenzaCentralino = nullptr;
    QLineEdit *Indice = nullptr; // the pairing picked; empty when none
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Fine = nullptr;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void RigheArt_KeyPress(int tasto);
    void PulisciGriglia();
    void PulisciCampi();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Fine_Click();

    // Leaving the room's number in the entry with changes (another one picked from the list,
    // Escape on it, "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void build();
    bool consentito() const;

    SwitchboardContext &m_ctx;
    vm::db::Database m_db;
    vm::ui::RecordMostrato m_record; // the entry as last loaded from the list or emptied
    vm::shared::RigheCaricate m_caricate; // the table as the list loaded it
};

} // namespace vm::switchboard
