#pragma once

#include "beach/MappaSpiaggia.h"

#include "shared/Lookups.h"

#include "ui/Form.h"

#include <QList>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace vm::ui {
class DatePicker;
class FlexGrid;
class PulsanteGrafico;
} // namespace vm::ui

namespace vm::beach {

struct MappaContext;
class MappaDisegno;

// "Spiaggia (vers. Beta)": the beach map. For the period Dal..Al it draws every place of the
// layout in its type's free or occupied picture, with the payment state of its booking on request;
// a click shows the place's details and five-month calendar, a double-click opens the booking that
// occupies it, picks one of several, starts a new booking, or collects the place for a booking of
// several places. Its menu opens the layout editor for the administrator.
class F_Spiaggia : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *TestoErrore =
        "ATTENZIONE! IMMAGINI MANCANTI...Controllare la presenza delle immagini degli articoli";

    explicit F_Spiaggia(MappaContext &ctx, QWidget *parent = nullptr);

    QMenuBar *menuBar;
    QMenu *mConfigurazioni, *mUtility;
    QAction *mConfigurazioneSpiaggia, *mVisualizzaPagamenti;
    QFrame *Frame1;
    QFrame *Shape1;
    ui::DatePicker *Dal, *Al;
    QPushButton *MenoArrivo, *PiuArrivo, *MenoPartenza, *PiuPartenza;
    QPushButton *Command6; // today
    QPushButton *Command1; // STAG.
    QPushButton *Aggiorna;
    QCheckBox *PrenotazioneMultipla;
    QPushButton *Fine;
    QLineEdit *Errore;
    MappaDisegno *Articolo;
    QTimer *TimerAggiorna;
    // Details of the selected place and its calendar.
    QGroupBox *dettagli;
    QLineEdit *Text1;
    QLabel *Label5;
    QLineEdit *CodiceArticolo, *DescrizioneArticolo, *NumeroArticolo;
    QGroupBox *calenda;
    QList<QPushButton *> giorno; // 0..159
    QPushButton *Command14, *Command16; // "+", "-"
    // The places collected for one booking.
    QGroupBox *FramePrenotazioneMultipla;
    QLineEdit *Text7;
    vm::ui::FlexGrid *Griglia;
    vm::ui::PulsanteGrafico *Prenotazione; // "Prenota": its picture above the caption
    QPushButton *AnnullaPrenotazioneMultipla;

    const GeometriaMappa &geometria() const { return m_geometria; }
    int ridisegni() const { return m_ridisegni; }
    int spostamentoMesi() const { return m_spostamento; }
    vm::DateTime dal() const;
    vm::DateTime al() const;

    // Drawing.
    void Aggiorna_Click();
    void Parametri_Click();
    void AggiornaGriglia_Click();
    void PulisciSpiaggia();
    void Ridimensiona();
    void SettaPermessiUtente();
    void mConfigurazioneSpiaggia_Click();
    void mVisualizzaPagamenti_Click();
    // The period.
    void Dal_Change();
    void Al_Change();
    void MenoArrivo_Click();
    void PiuArrivo_Click();
    void MenoPartenza_Click();
    void PiuPartenza_Click();
    void Command6_Click();
    void Command1_Click();
    void TimerAggiorna_Timer();
    // Details and calendar.
    void Articolo_Click(int indice);
    void Form_Click();
    void CodiceArticolo_Change();
    void CompilaCalendario_Click();
    void Command14_Click();
    void Command16_Click();
    // Bookings and the multiple booking.
    void Articolo_DblClick(int indice);
    void PrenotazioneMultipla_Click();
    void DimensionaGrigliaPrenotazioneMultipla_Click();
    void DimensionaFramePrenotazioneMultipla();
    bool ArticoloGiaSelezionato(const QString &codice, const QString &numero, const vm::DateTime &dal, const vm::DateTime &al) const;
    void Prenotazione_Click();
    void AnnullaPrenotazioneMultipla_Click();
    void Fine_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void buildDettagli();
    void buildMultipla();
    void connectControls();
    void impostaPeriodo(const vm::DateTime &dal, const vm::DateTime &al);
    void riavviaTimer(const std::function<void()> &cambia);
    // Hands what the shared state now holds to the booking form; false, after the message, when an
    // open booking form does not take it (the shared state's hand-over is then withdrawn).
    bool consegna();
    void prenotaIdle(bool armato);

    MappaContext &m_ctx;
    shared::Lookups m_lookups;
    MappaSpiaggia m_mappa;
    GeometriaMappa m_geometria;
    int m_spostamento = 0;
    int m_ridisegni = 0;
    bool m_inCambio = false;
};

} // namespace vm::beach
