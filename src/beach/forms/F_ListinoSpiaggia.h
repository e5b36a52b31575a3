#pragma once

#include "beach/AnniListinoSpiaggia.h"
#include "beach/ElencoListinoSpiaggia.h"
#include "beach/ListinoSpiaggia.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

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

namespace vm::rooms {
class TastiCampi;
}

namespace vm::shared {
struct ContestoForm;
}

namespace vm::beach {

// "Listino Spiaggia": the beach prices of a reference year by list, code, sector, period and days
// or season (the entry row and its grid), the search and the print of the rows shown, the copy
// and deletion of a whole year, and the season interval.
class F_ListinoSpiaggia : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_ListinoSpiaggia(shared::ContestoForm &ctx, QWidget *parent = nullptr);

    // TIPO INSERIMENTO, ANNO DI RIFERIMENTO and the entry row
    QGroupBox *Frame1;
    QRadioButton *Articoli, *Attrezzature, *Pacchetti;
    QComboBox *AnnoRiferimento;
    QComboBox *Listino;
    QLineEdit *Codice;
    QComboBox *Descrizione;
    QLineEdit *Dal, *Al;
    QComboBox *Settore;
    QLineEdit *Prezzo, *Iva;
    QComboBox *Giorni;
    QLineEdit *Indice;
    QPushButton *Ins;
    vm::ui::FlexGrid *RigheArt;
    // PARAMETRI DI RICERCA
    QGroupBox *Frame3;
    QComboBox *ListinoRic, *DescrizioneRic, *SettoreRic, *TipoRic;
    QPushButton *Cerca, *CL;
    // IMPOSTA INTERVALLO STAGIONALE
    QGroupBox *Frame4;
    QLineEdit *StagionaleDal, *StagionaleAl;
    QPushButton *Command2; // < Salva Stagionale
    // commands and the yearly copy and deletion
    QGroupBox *Frame2;
    QPushButton *Nuovo;
    QPushButton *Command15; // Cancella
    QPushButton *Command1;  // Stampa
    QPushButton *Command6;  // S
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    QLabel *Picture1;
    QComboBox *AnnoPartenza, *AnnoDestinazione;
    QPushButton *Command3; // Duplica Listino in... >>
    QPushButton *Command4; // Cancella >>
    QPushButton *Fine;

    // the entry row
    void CaricaAnnoRiferimento();
    void CaricaCampi_Click();
    void CaricaListini();
    void CaricaSettori();
    void CaricaDescrizioni();
    void CaricaCodiceDescrizione();
    void CaricaStagionale();
    void PulisciCampi();
    void SettaPermessiUtente();
    void Articoli_Click();
    void Attrezzature_Click();
    void Pacchetti_Click();
    void AnnoRiferimento_Click();
    void RigheArt_Click();
    void Ins_Click();
    void Nuovo_Click();
    // the list, its search and print
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void PulisciGriglia();
    void Cerca_Click();
    void CL_Click();
    void Command15_Click();
    void Command1_Click();
    void Command6_Click();
    void Picture1_Click();
    void Fine_Click();

    // Leaving the row in the entry with changes (another one picked from the list, Escape on it,
    // "Nuovo", "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;
    // the year and the season
    void AnnoPartenza_Click();
    void Command3_Click();
    void Command4_Click();
    void Command2_Click();

    // The lines "Stampa" prints for the grid as it is shown.
    QStringList righeStampa() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void costruisciComandi();
    void connectControls();
    void connectElenco();
    // The type switch of an option: fields and highlight cleared, lists reloaded, search type set,
    // list refilled.
    void cambiaTipo();
    // The grid's row `r` highlighted and shown in the entry row (its type option chosen first).
    void mostraRiga(int r);
    void ricarica(std::int32_t indice); // the row read again from the list
    // "Articolo", "Attrezzatura" or "Pacchetto" by the option chosen.
    QString tipo() const;
    int annoRiferimento() const;
    bool scrivibile() const;
    void errore(const QString &testo);
    void operazioneEffettuata();

    shared::ContestoForm &m_ctx;
    ListinoSpiaggia m_listino;
    ElencoListinoSpiaggia m_elenco;
    AnniListinoSpiaggia m_anni;
    rooms::TastiCampi *m_tasti = nullptr;
    vm::ui::RecordMostrato m_record; // the entry row as last loaded from the list or emptied
    shared::RigheCaricate m_righeLette; // the grid's rows as read
    shared::RigheCaricate m_caricata;   // the row shown, as the grid read it; nothing for a new row
};

} // namespace vm::beach
