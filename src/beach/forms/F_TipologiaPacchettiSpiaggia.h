#pragma once

#include "beach/PacchettiSpiaggia.h"
#include "beach/forms/CatalogoSpiaggiaForm.h"

class QComboBox;
class QRadioButton;

namespace vm::beach {

// "Pacchetti Spiaggia": the beach packages by description, and beside them the lines of the shown
// package (article and equipment types with their quantities), edited in the list and written
// with the package.
class F_TipologiaPacchettiSpiaggia : public CatalogoSpiaggiaForm
{
    Q_OBJECT

public:
    explicit F_TipologiaPacchettiSpiaggia(shared::ContestoForm &ctx, QWidget *parent = nullptr);

    QLineEdit *CodicePacchetto;
    QLineEdit *Pacchetto;
    QRadioButton *Articoli;
    QRadioButton *Attrezzature;
    QLineEdit *Codice;
    QComboBox *Descrizione;
    QLineEdit *Qta;
    QLineEdit *IndiceRiga; // hidden
    QPushButton *Ins2;     // ">>"
    vm::ui::FlexGrid *GrigliaArticoliAttrezzature;

    void Aggiorna();
    void DimensionaGriglia();
    void DimensionaGrigliaArticoliAttrezzature();
    void AggiornaGrigliaArticoliAttrezzature();
    void RigheArt_Click();
    void TipoRiga_Click();
    void CaricaCampi();
    void CaricaCodiceDescrizione();
    void Ins2_Click();
    void GrigliaArticoliAttrezzature_DblClick();
    void Command2_Click();
    void Command15_Click();
    void Nuovo_Click();
    void PulisciCampi();
    void PulisciCampiArticoliAttrezzature();
    void PulisciGriglia();
    void PulisciGrigliaArticoliAttrezzature();

protected:
    void Form_Load() override;
    void registraRecord() override { Command2_Click(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectKeys();
    // The boxes and the line entry emptied, the lines kept, the highlights removed.
    void nuovo();
    // The question about the package shown before its boxes are emptied; the lines shown stay.
    bool lasciaTenendoRighe();
    void applicaQuantita();
    void numeraRighe();
    QList<RigaPacchetto> righeMostrate() const;

    PacchettiSpiaggia m_pacchetti;
    shared::RigheCaricate m_righeCaricate; // the lines shown, as read with them
};

} // namespace vm::beach
