#pragma once

#include "authorities/FoglioC59G.h"
#include "authorities/MovimentoC59.h"
#include "authorities/MovimentoMensile.h"
#include "authorities/NumerazioneIstat.h"
#include "authorities/forms/ControlloStampa.h"

#include "ui/Form.h"

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::authorities {

struct AuthoritiesContext;

// "Stampa Istat": the daily ISTAT forms of a day (the C/59 movement or the C/59 G sheet) with their
// progressive number, the list of a year's numbers, and the monthly movement of a month.
class F_StampaIstat : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_StampaIstat(AuthoritiesContext &ctx, QWidget *parent = nullptr);

    QLineEdit *Anno;
    QPushButton *Command2; // <
    QPushButton *Command3; // >
    QRadioButton *Modello_old;
    QRadioButton *Modello_C_59_G;
    QLineEdit *DataRiferimento;
    QLineEdit *ProgressivoStampa;
    QPushButton *Oggi;
    QPushButton *Command1; // Stampa
    QPushButton *Command6; // S
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *Indice;
    QPushButton *Command4; // Elimina
    QGroupBox *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda;
    QGroupBox *ReferenteTelefono;
    QLineEdit *Referente;
    QLineEdit *Telefono;
    QPushButton *Fine;
    // The monthly print.
    QGroupBox *FrameMese;
    QComboBox *MeseSel;
    QPushButton *StampaMese;
    QGroupBox *StampaPdfMese;
    QCheckBox *AbilitaStampaPdfMese;
    QPushButton *Command7; // S
    QGroupBox *Attendere;
    QProgressBar *ProgressStampa;

    ControlloStampa StampaGen;

    // What the last preparations left for their prints.
    PresenzeC59 Presenze;
    std::int32_t NumeroCamereOccupate = 0;
    QString MessaggioSuModulo;
    int MeseSelezionato = 1;

    // The progressive numbering.
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void PulisciCampi();
    bool SalvaProgressivo(std::int32_t numero);
    void Command4_Click();
    // The numbers of the prints are written for the ISTAT prints' right alone; one without it is
    // told, and nothing is written.
    bool numerazioneConsentita();
    void Indice_Change();
    void RigheArt_Click();
    void RigheArt_KeyPress(int keyAscii);

    // The prints.
    void Command1_Click();
    void StampaMese_Click();
    // The C/59 G preparation with its questions: false when the operator stopped it or it failed.
    bool Prepara_C_59_G_Click();

    void Oggi_Click();
    void Command2_Click();
    void Command3_Click();
    void CodiceAzienda_Click();
    void CAzienda_Click();
    void Modello_old_Click();
    void Modello_C_59_G_Click();
    void Command6_Click();
    void MeseSel_Click();
    void Fine_Click();
    void CaricaComboMultiAzienda();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectControls();
    // The company of the queries: none unless multi-company mode is on and one is chosen.
    std::optional<QString> azienda() const;
    bool aziendaMancante();
    // The number of ProgressivoStampa, a whole number from 1; nothing after its refusal.
    std::optional<std::int32_t> leggiProgressivo();
    void DataRiferimento_DblClick();
    void DataRiferimento_LostFocus();

    AuthoritiesContext &m_ctx;
    NumerazioneIstat m_numerazione;
    // The number the form proposed (empty: none); one typed over it is the operator's own.
    QString m_proposto;
};

} // namespace vm::authorities
