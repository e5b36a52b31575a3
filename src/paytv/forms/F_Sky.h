#pragma once

#include "paytv/ElenchiSky.h"

#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <QList>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::paytv {

struct PayTvContext;

// "SKY": the operator's view of the pay-TV archive. Tab 0 lists the bought events by the search
// parameters, with their count; tab 1 the check-in or check-out notices waiting, which can be
// added or corrected by hand; tab 2 the room states the client program reports; tab 3 the rooms
// with pay-TV. Around the tabs: the exchange with the client program for a chosen operation, the
// import of the bought events as room charges, and the two deletes, which act on the current tab.
// Each tab keeps the key of the row clicked last in a hidden field, empty when none is picked; a
// tab change empties them all.
class F_Sky : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_Sky(PayTvContext &ctx, QWidget *parent = nullptr);

    // The operation chooser's entries, in their order, and the operations they hand the exchange.
    static const QStringList &voci();
    static QString operazione(const QString &voce);

    QTabWidget *SSTab1;
    // Around the tabs
    QGroupBox *Frame3, *Frame7, *FrameComandi, *FrameParametriDiRicerca, *Frame2;
    QPushButton *Command4;  // "IMPORTA EVENTI IN VELMORA"
    QComboBox *OperazioneDaEffettuare;
    QPushButton *Command1;  // "AGGIORNA SITUAZIONE SKY"
    QPushButton *Command2;  // "Cancella Selezionato"
    QPushButton *Command15; // "Cancella Visualizzati"
    QPushButton *Fine;      // "Esci"
    QLineEdit *Camera, *Dal, *Al;
    QComboBox *Tipo, *Stato;
    QCheckBox *VisualizzaImportati;
    QPushButton *CL, *Cerca;
    // Tab 0: the events
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *NumeroEventi, *Indice;
    // Tab 1: the queues
    QLabel *Label8;
    QRadioButton *CheckIn, *CheckOut;
    vm::ui::FlexGrid *GrigliaCheck;
    QLineEdit *IndiceCheck, *CameraCheck, *DataCheck, *OraCheck, *EsitoCheck;
    QPushButton *InsCheck, *Command3;
    // Tab 2: the room states
    vm::ui::FlexGrid *GrigliaStatoCamere;
    QLineEdit *IndiceStatoCamere;
    // Tab 3: the rooms with pay-TV
    vm::ui::FlexGrid *GrigliaCamere;
    QLineEdit *IndiceCamera, *NroCamera, *NoteCamera;
    QPushButton *Command6, *Command5, *Command7;

    // Whether the operator typed into the entry boxes of a notice or of a room something not saved.
    bool inserimentiNonRegistrati() const;
    // The four lists read again, what the boxes hold kept; the picks of the events and room states,
    // whose highlight goes, are dropped.
    void AggiornaElenchi();

    // Leaving a queue notice or a room typed and not saved (another row of its list, another queue,
    // another tab, Escape on a list, the clearing buttons, "Esci", the close button) asks whether to
    // save it first, through its own "INSERISCI".
    bool hasUnsavedChanges() const override { return m_notifica.modificato() || m_camera.modificato(); }
    bool confirmClose() override;

    // The frame and the events (F_Sky.cpp, F_SkyEventi.cpp)
    void Fine_Click();
    void SSTab1_Click();
    ElenchiSky::FiltroEventi QueryGenerale() const;
    void Aggiorna_Click();
    void Cerca_Click();
    void CL_Click();
    void CaricaTipo_Click();
    void CaricaStato_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void PulisciCampi();
    void PulisciGriglia();
    void VisualizzaImportati_MouseUp();
    void OperazioneDaEffettuare_Click();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Command15_Click();
    // The queues and room states (F_SkyCode.cpp)
    void AggiornaGrigliaCheck_Click();
    void DimensionaGrigliaCheck_Click();
    void CheckIn_MouseUp();
    void CheckOut_MouseUp() { CheckIn_MouseUp(); }
    void GrigliaCheck_Click();
    void InsCheck_Click();
    void Command3_Click();
    void PulisciCampiCheck();
    void PulisciGrigliaCheck();
    void AggiornaGrigliaStatoCamere_Click();
    void DimensionaGrigliaStatoCamere_Click();
    void GrigliaStatoCamere_Click();
    void PulisciGrigliaStatoCamere();
    // The rooms with pay-TV (F_SkyCamere.cpp)
    void AggiornaGrigliaCamere_Click();
    void DimensionaGrigliaCamere_Click();
    void GrigliaCamere_Click();
    void Command6_Click();
    void Command7_Click();
    void Command5_Click();
    void PulisciCampiCamere();
    void PulisciGrigliaCamere();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildTabs();
    void connectControls();
    void connectTabs();
    void mostraOpzioneCoda();
    // The data rows of a list, the title row kept.
    static void riempi(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe);
    // The clicked data row, or 0 for the title row (which picks nothing).
    static int rigaCliccata(const vm::ui::FlexGrid &griglia);
    // The current tab's table: the queue chosen on tab 1.
    ElenchiSky::Tabella tabellaCorrente() const;
    // The list of a tab's table as it was loaded.
    const shared::RigheCaricate &elencate(ElenchiSky::Tabella tabella) const;
    void dopoCancellazione(ElenchiSky::Tabella tabella);
    // The question about one entry only, saved by its own button.
    bool lasciaVoce(const vm::ui::RecordMostrato &voce, void (F_Sky::*registra)());
    // Another queue chosen: a notice of the queue left goes with it; one typed anew stays for the
    // queue chosen.
    void sceltaCoda();
    // "INSERISCI" of a queue notice or a room: the question on a stored row, then the save against
    // the list as loaded, asking again where another workstation changed or deleted the row.
    // Nothing when nothing was saved and the list stays; else the answer (Annulla: the typing stays).
    std::optional<shared::RispostaAltraPostazione> registraRiga(
        ElenchiSky::Tabella tabella, std::int32_t indice, const shared::RigheCaricate &caricate, const char *seNonEseguita,
        const std::function<std::optional<ElenchiSky::Scontro>(const vm::db::Database &, const shared::RigheCaricate &)> &salva);

    PayTvContext &m_ctx;
    ElenchiSky m_elenchi;
    // What each tab lists, as loaded: what its deletes, and the saves of its entries, compare.
    shared::RigheCaricate m_caricateEventi; // the events the last search listed
    shared::RigheCaricate m_caricateCoda;   // the queue listed
    shared::RigheCaricate m_caricateStati;  // the room states listed
    shared::RigheCaricate m_caricateCamere; // the rooms with pay-TV listed
    vm::rooms::TastiCampi *m_tasti = nullptr;
    // The notice and the room in their entries as last picked, saved or emptied; the tab shown.
    vm::ui::RecordMostrato m_notifica, m_camera;
    int m_schedaMostrata = 0;
};

} // namespace vm::paytv
