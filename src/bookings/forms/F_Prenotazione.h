#pragma once

#include "bookings/CalcoloPrezzi.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/ElenchiPrenotazione.h"
#include "bookings/LetturaPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/RigaStampa2.h"
#include "bookings/SchedaPrenotazione.h"
#include "bookings/TotaliPrenotazione.h"

#include "db/Database.h"
#include "ui/Form.h"

#include <QList>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace vm::ui {
class FlexGrid;
class UpDown;
} // namespace vm::ui

namespace vm::rooms {
class TastiCampi;
}

namespace vm::bookings {

struct BookingsContext;
class PannelloClienti;
class PannelloDocumento;

// "Scheda di Prenotazione": one room booking at a time, with its yearly number, its rooms for
// their periods, their prices, extras, guests and totals; saved, reloaded, stepped through and
// deleted. One instance for the program: callers hand a booking (IndicePrenotazioneDaAprire) or
// rooms (ElencoPrenotazioneMultipla) over and show it, and it reads them when it loads.
class F_Prenotazione : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_Prenotazione(BookingsContext &ctx, QWidget *parent = nullptr);
    ~F_Prenotazione() override;

    // Header.
    QComboBox *Indice; // hidden: the booking's key, empty for a new one
    QLabel *LabelNumero;
    QLineEdit *NumeroPrenotazione;
    vm::ui::UpDown *UpDown1;
    QLabel *LabelData;
    QLineEdit *DataPrenotazione;
    QLabel *LabelStato;
    QComboBox *Stato;
    QLabel *LCodiceAzienda;
    QLineEdit *CodiceAzienda;
    QLabel *Label38; // "Tour Operator"
    QComboBox *TourOperator;
    QComboBox *CodiceTourOperator; // hidden, parallel to TourOperator
    QCheckBox *PrenotazioneChiusa;
    QPushButton *Command5; // "Note Prenotazione"
    QFrame *FrameNote;
    QPlainTextEdit *NotePrenotazione;
    QCheckBox *StampaNote;
    QLineEdit *RiferimentoDoc;
    QLineEdit *RiferimentoData;
    QLineEdit *RiferimentoNumero;

    // Price mode.
    QRadioButton *PrezziACamera;
    QRadioButton *PrezziAPersona;
    QLabel *LabelListinoCamere; // "Listino Utilizzato:"
    QComboBox *ListinoCamere;
    QPushButton *AggiornaPrezzi;
    QLabel *Label10; // the incomplete price list warning

    // Totals.
    QFrame *Shape15;
    QCheckBox *Saldato;
    QLineEdit *Totale;
    QLineEdit *TotaleAcconto;
    QLineEdit *Abbuono;
    QPushButton *CalcolaTotale;

    QTabWidget *SSTab2;
    PannelloClienti *Clienti;

    // Room lines.
    QLineEdit *NC;
    QComboBox *CodiceTipologia;
    QLineEdit *Arrivo;
    QLineEdit *Partenza;
    QLineEdit *PrezzoCamera;
    QLineEdit *IvaCamera;        // hidden
    QLineEdit *IndiceRigaCamere; // hidden
    QPushButton *Command7;       // ">>"
    QPushButton *AggiungiCamera; // "+"
    vm::ui::FlexGrid *GrigliaCamerePrenotate;
    QLabel *LabelTotaleCamere; // "Totale Camere:"
    QLineEdit *TotaleCamerePrenotate;
    QLabel *LogoSky;
    QPushButton *CSveglie;

    // Extras.
    QLineEdit *Data;
    QComboBox *Tipo;
    QComboBox *Descrizione;
    QComboBox *IndiceAccessorio; // hidden, parallel to Descrizione
    QLineEdit *Qta;
    QLineEdit *PrezzoUnitario;
    QLineEdit *Prezzo;
    QLineEdit *Iva;
    QComboBox *NroCamera;
    QLineEdit *IndiceRiga;               // hidden
    QLineEdit *IndiceMovimentoAccessori; // hidden
    QPushButton *Ins;      // ">>"
    QPushButton *Command3; // "C"
    QComboBox *TipoSel;
    QPushButton *Command12; // "C"
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *TotaleAccessori;

    // Commands.
    QPushButton *Registra;
    QPushButton *Cancella; // "Elimina"
    QPushButton *Command11; // "Planning"
    QPushButton *Command17; // "S"
    QPushButton *Fine;      // "Esci"

    // Deposits and the booking sheet.
    QPushButton *Command6;  // "Acconti »"
    QPushButton *Anteprima; // "Stampa"
    QGroupBox *StampaPdf;   // "PDF", shown when a PDF printer is found
    QCheckBox *AbilitaStampaPdf;
    QToolButton *Picture1;

    // The booking's documents: the panel "CREAZIONE FATTURA / RICEVUTA" and its button.
    QPushButton *Command2; // "Crea Fattura / Ricevuta"
    PannelloDocumento *FrameCreaDoc;

    // The form's flags. Whether the booking has changes is no flag: modificata() compares.
    bool RegistrazioneCompletata = true;
    bool PrimaAttivazione = true;
    bool CaricamentoInCorso = false;
    bool RigaInModifica = false;

    // The booking on screen, as its grids hold it.
    SchedaPrenotazione &scheda() { return m_scheda; }
    // The booking shown as read when it was loaded; nothing read for a new one.
    const shared::RecordLetto &letto() const;
    std::int32_t chiave() const;

    // Opening, numbering and lifecycle.
    void Fine_Click();
    bool VerificaModificato();
    // Every way of leaving a changed booking, or of replacing part of it (the price mode, the
    // extras' filter, a guest of the panel), asks VerificaModificato.
    bool hasUnsavedChanges() const override { return modificata(); }
    // Whether the booking shown differs from what the form loaded, compared as its save reads
    // both, or the guest panel holds a guest changed and not put into the list: the one answer to
    // "has the booking changes?" (a document made from the booking waits for them to be saved).
    bool modificata() const;
    bool confirmClose() override { return VerificaModificato(); }
    std::int32_t CalcolaNumeroPrenotazione();
    bool ControllaEsistenzaNumeroPrenotazione();
    void SettaPermessiUtente();
    void PulisciCampi();
    void Indice_Change();

    // Room lines.
    void Command7_Click();
    bool TrovataIntersezione();
    // The refusal of a save over another workstation's change or deletion, with its offer to reload.
    void rifiutoAltraPostazione(const shared::AltraPostazione::Conflitto &conflitto);
    // After a refusal over another workstation's change, the reload the operator chose: the booking
    // as stored (of one deleted nothing is: the form is left on a new booking).
    void ricaricaDopoRifiuto(const shared::AltraPostazione::Conflitto &conflitto);
    void CaricaCamerePrenotate();
    void DimensionaGrigliaCamerePrenotate_Click();
    void FormattaGriglia_Click();
    void PulisciCampiListaCamere();
    void PulisciGrigliaListaCamere();
    void AggiungiCamera_Click();
    void GrigliaCamerePrenotate_Click();
    void GrigliaCamerePrenotate_DblClick();

    // Saving, loading, stepping, deleting.
    void Registra_Click();
    bool ControllaCampi();
    void CaricaPrenotazione();
    void AggiornaPrenotazione_Click();
    void Avanti_Click();
    void Indietro_Click();
    void passo(bool avanti);
    void Cancella_Click();

    // Totals.
    void CalcolaTotale_Click();
    void calcolatotali();
    // The discount typed, read as the save reads it: a text the save refuses counts nothing.
    double abbuonoDigitato() const;

    // Price mode, room price list, repricing, board prices.
    void SettaListinoPrezzi();
    void ColoraTipoListino();
    void ListinoCamere_Click();
    void TrovaPrezzoCamera();
    void AggiornaPrezziCamere();
    void AggiornaPrezzi_Click();
    void CalcolaTrattamento();
    double CalcolaTotalePrezzoTrattamento();
    void CalcolaTotalePrezzoTrattamentoGrigliaAnagrafiche();
    void AggiornaAnagrafiche_Click();
    void CaricaComboCamereAssociate();

    // Extras.
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void FormattaGrigliaAccessori_Click();
    void PulisciCampiAccessori();
    void PulisciGrigliaAccessori();
    void Ins_Click();
    void RigheArt_DblClick();
    void Command3_Click();
    void Command12_Click();
    void TipoSel_Click();
    void Tipo_GotFocus();
    void TipoSel_GotFocus();
    void Descrizione_Change();
    void Descrizione_Click(int indice);
    void IndiceAccessorio_Change();
    void CalcolaImportoAccessorio();

    // Header fields.
    void CaricaStato();
    void CaricaTourOperator();
    void ColoraSaldato();
    void ColoraTourOperator();
    void ColoraNote();
    void TourOperator_Click(int indice);
    void PrenotazioneChiusa_MouseUp();
    void Command5_Click();
    void SSTab2_Click(int scheda);
    void ApriFormSveglie();

    // Deposits and the booking sheet.
    void Command6_Click();
    void Anteprima_Click();
    void Picture1_Click();
    // The sheet's lines of the booking as the form shows it, per room or per person.
    QList<RigaStampa2> PreparaStampa() const;
    QList<RigaStampa2> PreparaStampaPrezziAPersona() const;

    // The booking's documents: the panel, the deposit document and the closing documents.
    void Command2_Click();
    void Command15_Click();
    void NewDocumento_Click();
    void ProponiNumeroDocumento();
    void ImpostaTipoSaldoDocumentoDaCreare();
    void AggiornaGrigliaAcconti_Click();
    void DimensionaGrigliaAcconti_Click();
    void TrasformaIn_Click();
    bool CreaDocumentoAcconto();
    bool CreaDocumentoPrezziACamera();
    bool CreaDocumentoPrezziAPersona();
    // The booking's deposits not invoiced yet, invoiced, and all of them, as stored now.
    double CalcolaTotaleAcconto(std::int32_t indice);
    double CalcolaTotaleAccontoSaldato(std::int32_t indice);
    double CalcolaNumeroAcconti(std::int32_t indice);
    QString EstrapolaTipoDoc(const QString &tipo) const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildTestata();
    void buildCamere(QWidget *scheda);
    void buildAccessori(QWidget *scheda);
    void connectControls();
    void connectCampi();
    void buildStampa();
    void buildDocumento();
    void caricaOpzioniDocumento();
    bool creaDocumento(DocumentoPrenotazione::Genere genere);
    QList<MovimentiDocumento::Acconto> accontiRegistrati(std::int32_t indice);
    void mostraStampaPdf();
    SchedaPrenotazione schedaStampata() const;
    // What the form shows is the booking as it stands (just loaded, saved, emptied): what
    // modificata() compares with from now on.
    void fissa();
    // The extras' type filter: the grid shown again under `tipo`, after the question about the
    // changes; the box shows the filter in force when the operator stays.
    void filtraAccessori(const QString &tipo);
    // A room line or an extra out in its entry row, given up: back in its grid as it stood.
    void rimettiCameraFuori();
    void rimettiAccessorioFuori();

    // The header fields as the form shows them, and back.
    TestataPrenotazione testata() const;
    void mostraTestata(const TestataPrenotazione &t);
    void mostraCamere();
    void mostraAccessori();
    void applicaOpzioni();
    // A step's load of a booking: the form emptied, the booking read in full, its totals as stored.
    void caricaPrenotazione(std::int32_t indice);
    // The form left on a new booking: nothing of the one shown before, the next number, today.
    void nuovaPrenotazione();
    void mostraMessaggioCamera(const RegistrazionePrenotazione::Risultato &esito);
    bool dataDaCalendario(QLineEdit *campo);
    QString siglaImposta() const;
    QString descrizioneImposta() const;

    BookingsContext &m_ctx;
    // The form's own connection to the archive while it is loaded: every reading and writing of the
    // form shares it.
    std::optional<vm::db::Database> m_archivio;
    SchedaPrenotazione m_scheda;
    // The stored Indice of the room line out in the entry row, which ">>" puts back.
    QString m_indiceCameraFuori;
    // The room line and the extra out in their entry rows, with the cells they had in their grids:
    // what giving the entry up puts back.
    std::optional<QStringList> m_cameraFuori;
    std::optional<QStringList> m_accessorioFuori;
    // The type filter the extras grid was shown under.
    QString m_filtroAccessori;
    RegistrazionePrenotazione m_registrazione;
    LetturaPrenotazione m_lettura;
    ElenchiPrenotazione m_elenchi;
    TotaliPrenotazione m_totali;
    CalcoloPrezzi m_prezzi;
    vm::rooms::TastiCampi *m_tasti = nullptr;
};

} // namespace vm::bookings
