#pragma once

#include "switchboard/ElencoChiamate.h"
#include "switchboard/forms/SwitchboardContext.h"

#include "db/Database.h"
#include "shared/RigheCaricate.h"
#include "reports/ReportEngine.h"
#include "ui/Form.h"

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::switchboard {

struct ImpostazioniCentralino;

// "Gestione Centralino Telefonico": the switchboard settings (saved when the form closes, then
// loaded into the program's settings), the list of the imported calls by period, room and charge
// state, opening the booking a call was charged to, deleting the call picked or the calls listed,
// an import on demand, the printed list, and the extension-to-room table. The main window's
// switchboard button opens it.
class F_ImportazioneCentralinoTelefonico : public ui::Form
{
    Q_OBJECT

public:
    // The chosen option's caption, dark red; the others in the button text's colour.
    static constexpr int ColoreOpzioneScelta = 192;
    static constexpr const char *VariabileTutti = "F_ImportazioneCentralinoTelefonico_Tutti";
    static constexpr const char *VariabileSoloAddebitati = "F_ImportazioneCentralinoTelefonico_SoloAddebitati";
    static constexpr const char *VariabileSoloNonAddebitati = "F_ImportazioneCentralinoTelefonico_SoloNonAddebit";
    static constexpr const char *ModelloCentralino = "Promelit - Open Ip Extra Small";
    static constexpr const char *MessaggioNessuno = "Attenzione, selezionare il movimento da cancellare";
    static constexpr const char *DomandaCancellazione = "Attenzione, cancellare il movimento selezionato?";
    static constexpr const char *AvvisoCancellazioneElenco = "Attenzione, questa operazione cancellerà tutti i movimenti visualizzati.";
    static constexpr const char *DomandaCancellazioneElenco = "Attenzione, cancellare i movimenti visualizzati?";
    static constexpr const char *MessaggioElencoVuoto = "Nessun movimento da cancellare!";
    static constexpr const char *MessaggioPrenotazioneAperta =
        "Attenzione, la scheda Prenotazione è già aperta: chiuderla prima di aprire la prenotazione della telefonata.";

    explicit F_ImportazioneCentralinoTelefonico(SwitchboardContext &context);

    // Settings, each named after its field of Configurazioni.
    QCheckBox *AbilitaGestioneCentralinoTelefonico = nullptr, *UtilizzaTabelladiCorrispondenzaCamere = nullptr;
    QComboBox *Centralino = nullptr;
    QLineEdit *CostoAScattoCentralino = nullptr, *CostoAlMinutoCentralino = nullptr, *SecondiAggiornamentoCentralino = nullptr;
    // Filters.
    QLineEdit *Dal = nullptr, *Al = nullptr, *NroCamera = nullptr;
    QRadioButton *Tutti = nullptr, *SoloAddebitati = nullptr, *SoloNonAddebitati = nullptr;
    // The list and the call picked in it (empty when none).
    vm::ui::FlexGrid *RigheArt = nullptr;
    QLineEdit *Indice = nullptr, *IndicePrenotazioneAssociata = nullptr;
    QPushButton *Fine = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command15 = nullptr, *Command7 = nullptr,
                *Command2 = nullptr, *Command1 = nullptr, *Command6 = nullptr, *Picture1 = nullptr;
    QGroupBox *StampaPdf = nullptr;
    QCheckBox *AbilitaStampaPdf = nullptr;
    QMenuBar *menuBar = nullptr;
    QAction *mTabellaCorrispondenze = nullptr;

    void CaricaDatiCentralino();
    // False when a number box was refused (the operator told), or when the operator would not
    // write over another workstation's settings: nothing saved.
    bool SalvaDatiCentralino();
    void mostraDatiCentralino(const ImpostazioniCentralino &impostazioni);
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    ElencoChiamate::Filtro QuerySelezione() const;
    void PulisciCampi();
    void PulisciGriglia();

    void Fine_Click();
    void Command9_Click();
    void Dal_DblClick(QLineEdit *box);
    void Dal_LostFocus(QLineEdit *box);
    void Opzione_MouseUp(QRadioButton *rilasciata);
    void RigheArt_Click();
    void RigheArt_DblClick();
    void RigheArt_KeyPress(int tasto);
    void Command15_Click();
    void Command7_Click();
    void Command2_Click();
    void Command1_Click();
    void Command6_Click();
    void Picture1_Click();
    void SecondiAggiornamentoCentralino_LostFocus();
    void mTabellaCorrispondenze_Click();
    // The lines received from the switchboard that gave no call since the operator was last told.
    void SegnalaRigheNonLette();

    // The outcome of the latest print, when it was made.
    const std::optional<vm::reports::ReportResult> &ultimaStampa() const { return m_ultimaStampa; }

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void coloraOpzioni();
    bool consentito() const;

    SwitchboardContext &m_ctx;
    vm::db::Database m_db;
    std::optional<vm::reports::ReportResult> m_ultimaStampa;
    shared::RigheCaricate m_caricata; // the settings row as the panel read it
    shared::RigheCaricate m_elencate; // the calls as the list read them
    shared::RigheCaricate m_scelta;   // the call selected, as the list showed it then
};

} // namespace vm::switchboard
