#pragma once

#include "halls/PlanningSale.h"

#include "db/Database.h"
#include "db/DateTime.h"
#include "ui/Form.h"

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::halls {

struct HallsContext;

// "Planning Sale": for one hall type, the days across and the time slots of the hall interval
// down, the slots booked painted red; a click on a painted slot shows its booking below. It reads
// the bookings of every company and writes only the hall type it remembers.
class F_PlanningSale : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_PlanningSale(HallsContext &ctx, QWidget *parent = nullptr);

    vm::ui::FlexGrid *Griglia;
    QGroupBox *Frame1;
    QGroupBox *Frame4; // VISUALIZZAZIONE
    QLineEdit *DataInizio;
    QLineEdit *DataFine;
    QComboBox *CodiceTipologia;
    QPushButton *Command1; // "+"
    QPushButton *Command2; // "-"
    QGroupBox *Frame3; // DATI PRENOTAZIONE SELEZIONATA
    QLineEdit *Nro;
    QLineEdit *Del;
    QLineEdit *RagSociale;
    QLineEdit *Dal;
    QLineEdit *Al;
    QLineEdit *DaOra;
    QLineEdit *AOra;
    QPlainTextEdit *Note;
    QLineEdit *IndiceMovimentoPrenotazioneSelezionata;
    QLineEdit *IndicePrenotazioneSelezionata;
    QPushButton *MostraSituazioneCamere; // hidden: holds the painting
    QGroupBox *Frame2;
    QFrame *Shape3;
    QPushButton *Fine;

    // The first day of the grid as last built.
    vm::DateTime inizio() const { return m_inizio; }

    void CaricaParametri();
    void PulisciColori();
    void CaricaGiorni();
    void CaricaOre();
    void MostraSituazioneCamere_Click();
    void DimensionaGriglia();
    void Griglia_Click();
    void CodiceTipologia_GotFocus();
    void CodiceTipologia_Click();
    void CodiceTipologia_Change();
    void CodiceTipologia_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void Fine_Click();
    void Ridimensiona();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void spostaSettimana(int giorni);
    void svuotaPannello();

    HallsContext &m_ctx;
    std::optional<vm::db::Database> m_db;
    vm::DateTime m_inizio; // the period of the last build
    int m_giorni = 0;
    QList<PlanningSale::Fascia> m_fasce;
};

} // namespace vm::halls
