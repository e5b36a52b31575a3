#pragma once

#include "companion/ArchivioConfigurazioni.h"
#include "companion/CampoStampa.h"
#include "companion/FiltroCampi.h"

#include "ui/ControlArray.h"
#include "ui/Form.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QFocusEvent;
class QKeyEvent;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QRubberBand;
class QScrollBar;
class QTimer;

namespace vm::companion {

struct QuirendalContext;

// The layout designer "Configurazione Stampe": a layout's fields drawn as boxes on a page of three
// sections (header, body row, footer), the settings of the whole page, the data source the fields
// come from, and the commands that load, store, delete and duplicate layouts.
//
// Positions and sizes are held in twips, shown and stored in millimetres (TwipsPerMillimetro). The
// field box of field n is element n of its section's array; the numbers 1 to 222 are shared by
// the three sections.
class ConfigurazioneStampe : public ui::Form
{
    Q_OBJECT

public:
    explicit ConfigurazioneStampe(QuirendalContext &ctx);

    // Layout name and key.
    QFrame *Frame1 = nullptr;
    QComboBox *NomeConfigurazione = nullptr, *Indice = nullptr;
    QPushButton *Duplica = nullptr;
    // Print margins.
    QFrame *Immag = nullptr;
    QLineEdit *DX = nullptr, *DY = nullptr;
    // Background picture.
    QFrame *Frame2 = nullptr;
    QLineEdit *Immagine_Left = nullptr, *Immagine_Top = nullptr, *Immagine_Height = nullptr, *Immagine_Width = nullptr;
    QPushButton *a4 = nullptr, *SelezionaImmagine = nullptr, *CancellaImmagine = nullptr;
    QCheckBox *Immagine_Visibile = nullptr;
    // Data source.
    QCheckBox *TuttiICampi = nullptr, *DataBaseLocale = nullptr;
    QPushButton *SelezionaDB = nullptr;
    QLabel *Labeldb = nullptr;
    QLineEdit *PercorsoDBST = nullptr, *VediAnteprima = nullptr;
    QComboBox *TabellaST = nullptr;
    QListWidget *ListaIntestazione = nullptr, *ListCampiSpeciali = nullptr;
    // Page canvas.
    QFrame *ContenitoreST = nullptr, *CorpoDocumento = nullptr;
    QScrollBar *VScrollFrame = nullptr;
    QFrame *IntestazioneST = nullptr, *CorpoST = nullptr, *PiePaginaST = nullptr;
    QLabel *LIntestazione = nullptr, *LCorpo = nullptr, *LCorpoTot = nullptr, *LPiePagina = nullptr;
    QLabel *ImmagineIntestazioneST = nullptr, *ImmagineCorpoST = nullptr, *ImmaginePiePaginaST = nullptr;
    QLabel *CorpoTotST = nullptr;
    QLineEdit *H_IntestazioneST = nullptr, *H_CorpoST = nullptr, *HTot_CorpoST = nullptr, *H_PiePaginaST = nullptr;
    QFrame *LineTop = nullptr, *LineLeft = nullptr, *ShapeST = nullptr;
    ui::ControlArray<QLineEdit> CampoIntestazioneSt, CampoCorpoST, CampoPiePaginaST;
    // Page options.
    QFrame *Frame4 = nullptr;
    QCheckBox *IntestazioneOgniPagina = nullptr, *PiePaginaOgniPagina = nullptr, *CorpoInizioPagina = nullptr,
              *CorpoFinePagina = nullptr;
    QPushButton *Anteprima = nullptr;
    // Removing the selected field.
    QFrame *Frame3 = nullptr;
    QPushButton *RimuoviCampo = nullptr;
    // The selected field.
    QFrame *SELFrame = nullptr;
    QComboBox *SelFont = nullptr, *SelFontDim = nullptr, *SelAllineamento = nullptr, *SelFormato = nullptr,
              *SelDecimali = nullptr, *SelParametri = nullptr;
    QCheckBox *SelGrassetto = nullptr;
    QLineEdit *SelDX = nullptr, *SelDY = nullptr, *SelLunghezza = nullptr;
    QLabel *LFormato = nullptr, *LNroDec = nullptr, *LParametri = nullptr; // headings over editors that hide
    // Commands.
    QFrame *Frame5 = nullptr;
    QPushButton *Aggiorna = nullptr, *Cancella = nullptr, *Nuovo = nullptr, *RegistraConfigurazioneStampa = nullptr,
                *Fine = nullptr;
    QTimer *Timer1 = nullptr;

    // The records of the fields, by number; 0 is never a field.
    RecordCampi CampiStampa;
    QString FrameSelezionato;
    int IndiceCampoSelezionato = 0;
    int UltimoCampoColorato = 0;
    QString UltimoFrameColorato;
    double PuntoMouseX = 0;
    double PuntoMouseY = 0;
    bool TrascinaNuovoCampo = false;
    QString CampoSpecialeTrascinato;
    // The entries of the field list, row for row: label, column, table, archive path.
    QList<FiltroCampi::Voce> ElencoCampi;
    int NumeroCampiElenco() const { return int(ElencoCampi.size()); }

    // The commands.
    void Aggiorna_Click();
    void RegistraConfigurazioneStampa_Click();
    void Cancella_Click();
    void Nuovo_Click();
    void nuova(); // the blank layout, without a question
    void Duplica_Click();
    void Fine_Click();
    void Anteprima_Click();
    void ValorizzaIndice_Click();
    void NomeConfigurazione_Click(int index);
    void Timer1_Timer();
    void Indice_Change();
    bool ControllaCampi();

    // The layout database, the layout lists and the blank layout.
    void CreazioneDB_Click();
    void CaricaCombo_Click();
    void PulisciCampi_Click();
    void PosizizionaSezioni_Click();
    void CancellaImmagine_Click();

    // The field boxes.
    void DisegnaCampo(int nroCampo, const QString &frame, const QString &comando);
    void ScaricaCampi();
    bool verificaEsistenzaCampo(int indiceCampo, const QString &frame) const;
    QString SoloIlNome(const QString &percorso) const;
    void EvidenziaFrame(const QString &frame);
    void ColoraCampoSelezionato(int nroCampo);
    void ControlloCampiFrame();
    void CaricaFonts();
    int CercaCampoVuoto() const;
    void LeggiParametriCampo(int campoSelezionato);
    // Writes the editors into the field. A text an editor's rule refuses writes nothing: after a
    // choice from a list it is told (`avvisa`); while the operator types it waits for the save.
    void ScriviParametriCampo(int campoSelezionato, bool avvisa = true);
    void SpostaCampo(const QString &nuovoFrame);
    void RimuoviCampo_Click();
    void a4_Click();
    void SelezionaImmagine_Click();
    void SelFormato_Change();

    // The canvas's handlers. The three families of the header, body and footer (CampoIntestazioneSt_
    // MouseDown, CampoCorpoST_MouseDown, ... IntestazioneST_Click, CorpoST_Click, ...) are one each,
    // told their section; coordinates are twips in the control that has the event.
    void Campo_MouseDown(const QString &sezione, int index, double X, double Y);
    void Campo_MouseMove(const QString &sezione, int index, bool premuto, double X);
    void Campo_MouseUp(const QString &sezione, int index);
    void Campo_DragDrop(const QString &sezione, int index, double X, double Y);
    // The header, body or footer section clicked: it becomes the current one, no field is selected.
    void Sezione_Click(const QString &sezione);
    void Sezione_MouseMove(const QString &sezione, bool premuto, double Y);
    void Sezione_MouseUp(const QString &sezione, double Y);
    void Sezione_DragDrop(const QString &sezione, double X, double Y);
    void Etichetta_Click(const QString &sezione);
    void Immagine_Click(const QString &sezione);
    void Immagine_MouseMove(const QString &sezione, bool premuto, double Y);
    void Immagine_DragDrop(const QString &sezione, double X, double Y);
    void CorpoTotST_Click();
    void CorpoTotST_MouseMove(bool premuto, double Y);
    void CorpoTotST_MouseUp(double Y);

    // The data sources.
    void SelezionaDB_Click();
    void CompilaListaRecordset_Click();
    void CompilaListaCampi_Click();
    void TabellaST_Click();
    void TuttiICampi_Click();
    void ListaIntestazione_MouseDown(double X, double Y);
    void ListCampiSpeciali_MouseDown(double X, double Y);
    void InserisciCampoAnteprima_Click();
    void ConfigurazioneAutomatica_Click();

    // Whether the form holds what the layout database does not: changed settings, fields, picture.
    // Its "Fine", its close button and the program's end ask to store it first.
    bool modificata() const;
    bool hasUnsavedChanges() const override;
    bool confirmClose() override;

    // The key of the layout in the form: the key text's value, 0 when empty.
    ArchivioConfigurazioni::Chiave chiave() const;
    // The field box array of a section; nullptr for any other name.
    ui::ControlArray<QLineEdit> *casellePer(const QString &sezione);
    const ui::ControlArray<QLineEdit> *casellePer(const QString &sezione) const;
    QFrame *sezione(const QString &nome) const;
    // The background picture of the three sections (null when none).
    QPixmap immagine() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // "No" then "Yes" to reloading after another workstation's change: the layout as stored.
    void ricarica();
    // The load found no layout under the key the lists gave: deleted elsewhere since they were read.
    void sparita();
    void build();
    void buildCanvas();
    void buildSelezione();
    void connectControls();

    // What the form holds of a layout, to tell whether it is as loaded or stored.
    struct Fotografia {
        ImpostazioniPagina pagina;
        QList<QPair<int, CampoStampa>> campi;
        qint64 immagine = 0;
        bool operator==(const Fotografia &) const = default;
    };
    Fotografia fotografia() const;

    // The settings the boxes hold; a box that holds no number gives none.
    ImpostazioniPagina impostazioni() const;
    // The same read for storing: a box its rule refuses is told and gives nothing at all.
    std::optional<ImpostazioniPagina> impostazioniDaRegistrare();
    void mostra(const ImpostazioniPagina &pagina);
    // The numbers of the selected-field frame, by their rules; the position only when asked.
    struct ValoriEditori {
        double FontDim = 0;
        std::int16_t Allineamento = 0;
        double x = 0, y = 0, Lunghezza = 0; // millimetres
        std::int32_t Decimali = 0;
    };
    std::optional<ValoriEditori> leggiEditori(bool avvisa, bool conPosizione);
    void caricaImmagine(const QString &file);
    QLabel *immagineDi(const QString &sezione) const;
    double millimetri(const QLineEdit *box) const;
    void offriOpzioneCorpo(bool ogniPagina, QCheckBox *opzione);
    void avvisaNomeInUso(const QString &nome);
    void collegaCasella(QLineEdit *box);
    void collegaEditori();
    bool eventoEditori(QWidget *w, QEvent *e);
    bool mouseSuCanvas(QWidget *w, QMouseEvent *e);
    bool tastoSuCanvas(QWidget *w, QKeyEvent *e);
    void fuocoSuCanvas(QWidget *w, QFocusEvent *e);
    QString sezioneDelControllo(const QWidget *w) const;
    QLineEdit *altezzaDi(const QString &sezione) const;
    double topImmagine(const QString &sezione) const;
    void altezzaConIlMouse(const QString &sezione, bool premuto, double y);
    void rilascioSuSezione(const QString &sezione, double Px, double Py);
    // The dropped box of field n moved wholly inside its section, as far as it fits.
    void tieniNellaSezione(const QString &sezione, int n);
    void iniziaTrascinamento(QWidget *sorgente, const QSizeF &twips);
    void fineTrascinamento();
    // Points in the form's coordinates.
    void muoviTraccia(const QPointF &qui, const QPointF &presa);
    void rilascia(const QPointF &qui);
    bool iniziaNuovoCampo(QListWidget *elenco, double X, double Y);
    QString archivioDati() const;
    FiltroCampi filtro() const;

    QuirendalContext &m_ctx;
    ArchivioConfigurazioni m_archivio;
    bool m_primaAttivazione = false;
    QPointer<QWidget> m_trascinato; // what a drag moves: a field box, or a list's entry
    QPointer<QWidget> m_premuto;    // the control a button went down on, for its click
    QRubberBand *m_traccia = nullptr;
    QSizeF m_misuraTraccia;          // pixels
    bool m_grassettoDalMouse = false;
    Fotografia m_registrata; // the layout as last loaded or stored
    // The name box's text before its last change: the name typed when another layout is picked.
    QString m_nomePrima, m_nomeOra;
    ArchivioConfigurazioni::Caricata m_caricata; // the stored layout as last loaded or stored, for the save
    // A refusal is being told: the focus it moves writes nothing back (an editable list left with
    // a text of its list reports a choice), so that it is told once.
    bool m_avvisando = false;
};

} // namespace vm::companion
