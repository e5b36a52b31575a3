#pragma once

#include "shared/RigheCaricate.h"
#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::db {
class Database;
}

namespace vm::ui {
class FlexGrid;
}

namespace vm::roomservice {

struct RoomServiceContext;

// "Pulizia e Manutenzione Camere": the cleaning roster, the rooms of the room plan each with the
// group housekeeping gives it (brought up to date from the room plan at every opening), and the
// day's cleaning and maintenance sheet, for every room or for one group.
class F_GestioneCamereNEW : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *SelezionareCamera = "Selezionare la camera alla quale modificare il gruppo!";
    // %1 the room's number.
    static constexpr const char *CameraRifatta =
        "Attenzione, le camere sono state ripristinate da un'altra postazione: il gruppo della camera %1 non è stato "
        "modificato. Premere di nuovo Invio per registrarlo.";
    static constexpr const char *DomandaReset =
        "Attenzione questa operazione ripristinerà tutte le camere cancellando i relativi gruppi, continuare?";
    static constexpr const char *Modello = "StampaPianoCamere.rpt";

    explicit F_GestioneCamereNEW(RoomServiceContext &ctx, QWidget *parent = nullptr);

    // The roster.
    QGroupBox *Frame1;
    QLabel *Label1;
    QLineEdit *IndiceMovimento; // hidden: the key of the chosen row
    QLineEdit *NroPiano;
    QLineEdit *NroCamera;
    QLineEdit *Tipologia;
    QComboBox *Gruppo;
    QPushButton *Command2; // changes the group
    vm::ui::FlexGrid *RigheArt;
    QPushButton *ResetCamere;

    // The sheet.
    QGroupBox *Frame2;
    QLabel *Label2;
    QLineEdit *Data;
    QPushButton *Command1; // <
    QPushButton *Command3; // >
    QLabel *Label3;
    QComboBox *GruppoRic;
    QPushButton *Command4; // Scheda Manutenzione e Pulizia
    QPushButton *Command6; // S
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    QLabel *Picture1;
    QPushButton *Fine;

    void InserisciCamere_Click();
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void CaricaGruppo_Click();
    void PulisciCampi();
    void PulisciGriglia();

    void RigheArt_Click();
    void Command2_Click();
    void ResetCamere_Click();
    void Fine_Click();

    // Fills Stampa2 of this workstation's connection `archivio` with the sheet of the day and
    // group chosen; false when nothing was written.
    bool PreparaStampa(const vm::db::Database &archivio);
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Picture1_Click();
    void Data_DblClick();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A group not given because its row was made again elsewhere: told, and the room picked again.
    void cameraRifatta();
    void build();
    void buildScheda();
    void spostaGiorno(int giorni);

    // Picks the row `riga` of the list into the boxes, with its reading.
    void scegliRiga(int riga);

    RoomServiceContext &m_ctx;
    // The rows as the list read them, and the one picked: what the group's write compares with.
    shared::RigheCaricate m_elencate, m_scelta;
};

} // namespace vm::roomservice
