#pragma once

#include "frontdesk/DoorStyle.h"
#include "frontdesk/MainWindowLayout.h"
#include "frontdesk/forms/StartUpContext.h"

#include "db/Database.h"
#include "ui/Form.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace vm::ui {
class DatePicker;
class UpDown;
} // namespace vm::ui

namespace vm::frontdesk {

class CalendarStrip;
class DaytimeCheck;
class RoomBoard;
class UpdateCheck;

// The main window: the toolbar with the commands of every area, the drop-down command panel, the
// menus, the period and floor of the room board, and the timers of the background work. The room
// board itself lies in AreaCamere; the window asks it to redraw through Aggiorna_Click.
class Avvio : public ui::Form
{
    Q_OBJECT

public:
    explicit Avvio(StartUpContext &context);
    ~Avvio() override;

    // The room board's place, the board and the calendar strip above it, and the window's state
    // they work on.
    QWidget *AreaCamere = nullptr;
    RoomBoard *tabellone = nullptr;
    CalendarStrip *calendario = nullptr;
    QWidget *Client = nullptr; // everything below the menu bar; geometry in twips from here
    DoorStyle::Style grafica() const;
    bool caricamentoInCorso() const { return m_caricamentoInCorso; }
    bool primaAttivazione() const { return m_primaAttivazione; }
    // How many times the board has been asked to redraw, and the last duration (for "Refresh").
    int aggiornamenti() const { return m_aggiornamenti; }

    // Menus and their entries, by design name.
    QMenuBar *menuBar = nullptr;
    QMenu *mFile = nullptr, *mConfigurazioni = nullptr, *M_Grafica = nullptr, *mListini = nullptr,
          *mCreditiDebiti = nullptr, *mStampe = nullptr, *mUtility = nullptr;
    QAction *mCambiaUtente = nullptr, *mFine = nullptr, *mConfigurazioniGenerali = nullptr,
            *mConfigurazioniCamere = nullptr, *mConfigurazioniStampe = nullptr, *mConfigurazioneTabelle = nullptr,
            *mConfigurazioniSale = nullptr, *M_Moderno = nullptr, *M_Classico = nullptr, *M_Simbolo = nullptr,
            *AbilitaGestioneSpiaggia = nullptr, *mListinoCamere = nullptr, *mListinoAccessori = nullptr,
            *mListinoSale = nullptr, *mListinoSpiaggia = nullptr, *mPagamenti = nullptr, *mStampaSituazione = nullptr,
            *mStampaIstat = nullptr, *mStampaPianoCamere = nullptr, *m_CreditiPerCliente = nullptr,
            *mUnisciSeparaPrenotazioni = nullptr, *mRaggruppaPrenotazioni = nullptr, *m_Istat_Sitra = nullptr,
            *mImportazioneTabelle = nullptr, *mBackup = nullptr, *mOttimizzazioneArchivio = nullptr,
            *mAssistenzaRemota = nullptr, *mInfo = nullptr, *mRefresh = nullptr, *mOttimizzazioneDatabase = nullptr;

    // Toolbar.
    QFrame *Frame1 = nullptr, *Frame1Ombra = nullptr, *ShapeSky = nullptr, *FInfo = nullptr, *Shape2 = nullptr,
           *Shape8 = nullptr;
    QToolButton *Anagrafiche = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr,
                *Statistiche = nullptr, *InvioTelematico = nullptr, *Command14 = nullptr, *AggiornamentoOnLine = nullptr,
                *Fine = nullptr, *CSpiaggia = nullptr;
    QPushButton *PulsanteAggiornaSky = nullptr, *Command16 = nullptr, *Menu = nullptr;
    QGroupBox *FMultiAzienda = nullptr;
    QComboBox *CodiceAzienda = nullptr;
    QLabel *LabelAggiornamenti = nullptr, *NumCameraSel = nullptr, *LabelCamereLibere = nullptr,
           *LabelPersonePresenti = nullptr;
    // Second row: floor and period, and the board's toggles.
    QLineEdit *NroPiano = nullptr, *SelezionaDal = nullptr, *SelezionaAl = nullptr;
    ui::UpDown *UpDown1 = nullptr;
    ui::DatePicker *Dal = nullptr, *Al = nullptr;
    QToolButton *MenoArrivo = nullptr, *PiuArrivo = nullptr, *MenoPartenza = nullptr, *PiuPartenza = nullptr;
    QPushButton *Command6 = nullptr, *Aggiorna = nullptr;
    QCheckBox *InformazioniCamera = nullptr, *PrenotazioneMultipla = nullptr, *MostraCalendario = nullptr;
    // Command panel.
    QFrame *FrameMenu = nullptr, *Ombra = nullptr, *barramenu = nullptr;
    QToolButton *Command9 = nullptr, *Command12 = nullptr, *Command11 = nullptr, *Command7 = nullptr,
                *Command4 = nullptr, *Command15 = nullptr, *Command8 = nullptr, *Command10 = nullptr;
    QPushButton *Command1 = nullptr;
    // Multi-room frame and bottom band.
    QFrame *FramePrenotazioneMultipla = nullptr, *quadrato = nullptr, *linea = nullptr;
    QLabel *Text7 = nullptr;

    // The sixth timer of the window, TimerInfoCamera, is the room board's own.
    QTimer *TimerAggiorna = nullptr, *TimerCentralino = nullptr, *Timer2 = nullptr, *TimerSky = nullptr,
           *TimerControllaAggiornamentiOnLine = nullptr;

    // Layout, permissions, companies.
    void Ridimensiona();
    void PosizionaPulsanti();
    void SettaPermessiUtente();
    void CaricaComboMultiAzienda();
    // The board.
    void Aggiorna_Click();
    void ChiudiMenu();
    bool TrovaPiano(const QString &tipo);
    void NascondiSelezionaData();
    void CaricaGrafica();
    // Timers.
    void ControllaImpostazioniCentralino();
    bool lineaCentralinoAperta() const { return bool(m_linea); }
    // The switchboard's open line, for an import asked for on demand; nullptr when none is open.
    QIODevice *lineaCentralino() const { return m_linea.get(); }
    void PulsanteAggiornaSky_Click();
    void TimerSky_Timer();

    // Commands.
    void apriComando(const QString &control);
    void Fine_Click();
    void mFine_Click();
    void mCambiaUtente_Click();
    void mConfigurazioniCamere_Click();
    void mConfigurazioniStampe_Click();
    void mRaggruppaPrenotazioni_Click();
    void mBackup_Click();
    void mOttimizzazioneArchivio_Click();
    void mOttimizzazioneDatabase_Click();
    void mAssistenzaRemota_Click();
    void AggiornamentoOnLine_Click();
    void Command14_Click();
    void Command16_Click();
    void sceltaGrafica(DoorStyle::Style style);
    void AbilitaGestioneSpiaggia_Click();
    void Menu_MouseUp();
    void MostraCalendario_Click();
    void InformazioniCamera_Click();
    void PrenotazioneMultipla_MouseUp();
    // Add-room mode ("abilita aggiuntacamere" / "disabilita aggiuntacamere"): the menus and
    // toggles that may not be used while the board picks a room for an open booking.
    void AbilitaDisabilita(const QString &modo);

signals:
    // The board is to be redrawn for the window's floor, period and company (Aggiorna_Click).
    void aggiornaTabellone();
    // The door style has changed; the board takes the new pictures at its next redraw.
    void graficaCambiata(vm::frontdesk::DoorStyle::Style style);
    // Add-room mode has started or ended: the board shows or hides its banner.
    void aggiuntaCamera(bool attiva);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildPeriodRow();
    void buildCommandPanel();
    void buildBoard();
    void placeBoard(const QRect &frame1Twips);
    MainWindowLayout::Output disposizione() const; // the layout for the window's size and groups
    void placeToolbarGroup(const MainWindowLayout::Output &o);
    void adattaTesto(QLabel *label); // the label's type made smaller until its text fits
    void connectCommands();
    void connectPeriodRow();
    void enableRegisteredCommands();
    void applyRestriction(const QString &control, bool hide);
    void Form_Resize();
    void Form_Click();
    void Frame1_Click();
    void clearHover();
    void apriDbAvvio();
    void chiudiDbAvvio();
    void caricaConfigurazione();
    // Back to the login form after the load, telling why the window could not load.
    void tornaAllAccesso(const QString &testo);
    void avviaControlloOra();
    void TimerControllaAggiornamentiOnLine_Timer();
    void TimerCentralino_Timer();
    void TimerAggiorna_Timer();
    void avviaAggiornamentoRitardato();
    void periodoCambiato(bool dal);
    void pianoSuccessivo(bool su);
    void impostaPeriodo(const vm::DateTime &dal, const vm::DateTime &al);
    void cambiaSelezioneAzienda();
    bool isAdministrator() const;
    bool PrimoPianoConCamere(); // NroPiano moved to the lowest floor with rooms, when its own has none
    bool puoEseguire(const QString &control) const; // a command's own check of its permission

    StartUpContext &m_ctx;
    std::optional<db::Database> m_dbAvvio;
    bool m_caricamentoInCorso = false;
    bool m_primaAttivazione = true;
    bool m_ricostruzioneFatta = false;
    int m_statoFinestraPrecedente = 0;
    int m_aggiornamenti = 0;
    vm::DateTime m_dataPrecedentePeriodo;
    std::unique_ptr<QIODevice> m_linea;
    QPointer<DaytimeCheck> m_daytime;
    QPointer<UpdateCheck> m_update;
};

} // namespace vm::frontdesk
