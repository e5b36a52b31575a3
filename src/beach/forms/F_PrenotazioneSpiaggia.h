#pragma once

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/PrenotazioneSpiaggia.h"
#include "beach/PrenotazioneSpiaggiaCaricata.h"
#include "beach/RegistrazionePrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaContext.h"

#include "shared/RiscritturaRecord.h"

#include "db/Database.h"
#include "ui/Form.h"

#include <QStringList>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTreeWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::guests {
class RicercaComune;
}

namespace vm::beach {

// "Prenotazione Spiaggia": one beach booking at a time, its header, its places (one tab each, the
// last tab adds one), the priced lines of the selected place, its customers and totals; it saves,
// deletes and moves between the stored bookings.
class F_PrenotazioneSpiaggia : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreSaldato = 0xC0FFC0;
    static constexpr int ColoreNonSaldato = 0x8080FF;
    static constexpr int ColoreIniziale = 0x80FFFF;
    static constexpr int ColoreLibero = 0xC0FFC0;

    explicit F_PrenotazioneSpiaggia(PrenotazioneSpiaggiaContext &context);

    // Header.
    QComboBox *Indice = nullptr, *Stato = nullptr;
    QLineEdit *NumeroPrenotazione = nullptr, *DataPrenotazione = nullptr, *NotePrenotazione = nullptr, *Riferimento = nullptr,
              *TotaleAcconto = nullptr, *Abbuono = nullptr, *Totale = nullptr, *TotaleAttrezzature = nullptr;
    QCheckBox *Saldato = nullptr;
    QPushButton *Registra = nullptr, *Cancella = nullptr, *Fine = nullptr, *Indietro = nullptr, *Avanti = nullptr,
                *Command6 = nullptr, *Command8 = nullptr, *Command9 = nullptr;
    // Places.
    QTabBar *TabArticoli = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLineEdit *Cod = nullptr, *Des = nullptr, *Num = nullptr, *Da = nullptr, *A = nullptr;
    QPushButton *ModificaArticolo = nullptr, *Command12 = nullptr;
    QGroupBox *FrameAggiungiArticolo = nullptr;
    QLineEdit *AggiungiDal = nullptr, *AggiungiAl = nullptr, *AggiungiCodiceArticolo = nullptr, *AggiungiNumeroArticolo = nullptr;
    QComboBox *AggiungiDescrizioneArticolo = nullptr;
    QLabel *StatoArticolo = nullptr;
    QPushButton *Command2 = nullptr, *Command5 = nullptr, *Command7 = nullptr;
    // Lines.
    QGroupBox *Frame9 = nullptr;
    QRadioButton *Articoli = nullptr, *Attrezzature = nullptr, *Pacchetti = nullptr;
    QLineEdit *DalAttrezzatura = nullptr, *AlAttrezzatura = nullptr, *Codice = nullptr, *Qta = nullptr, *PrezzoUnitario = nullptr,
              *Prezzo = nullptr, *Iva = nullptr, *IndiceRiga = nullptr;
    QComboBox *Listino = nullptr, *Descrizione = nullptr, *Settore = nullptr;
    QPushButton *Ins = nullptr, *Command3 = nullptr, *Command11 = nullptr;
    vm::ui::FlexGrid *RigheArt = nullptr;
    // Customers.
    vm::ui::FlexGrid *GrigliaAnagrafiche = nullptr;
    QLineEdit *CodiceAnagrafica = nullptr, *Indirizzo = nullptr, *Cap = nullptr, *Citta = nullptr, *Provincia = nullptr, *Piva = nullptr,
              *CodiceFiscale = nullptr, *Cellulare = nullptr, *Telefono = nullptr, *Fax = nullptr, *RigaClienteSelezionato = nullptr;
    QComboBox *RagSociale = nullptr, *Cognome = nullptr, *Nome = nullptr, *IndiceCliente = nullptr;
    QPlainTextEdit *NoteCliente = nullptr;
    QRadioButton *Maschio = nullptr, *Femmina = nullptr;
    QCheckBox *ClienteIntestatario = nullptr, *NonModificareDatiCliente = nullptr;
    QPushButton *Command1 = nullptr, *Command4 = nullptr, *Command10 = nullptr;
    guests::RicercaComune *ricercaComune = nullptr;
    // Documents ("Crea Documento") and the printout.
    QGroupBox *FrameCreaDoc = nullptr, *StampaPdf = nullptr;
    QComboBox *NewDocumento = nullptr;
    QLineEdit *NewData = nullptr, *NewNroDoc = nullptr;
    QPushButton *TrasformaIn = nullptr, *Anteprima = nullptr;
    QCheckBox *AbilitaStampaPdf = nullptr;
    // The charge to a room ("Addebita conto a camera").
    QGroupBox *FrameAddebitaConto = nullptr;
    QTreeWidget *AlberoPrenotazioni = nullptr;
    QLineEdit *NroCameraDaAddebitare = nullptr, *PrezzoDaAddebitare = nullptr;
    QPushButton *Addebita = nullptr;

    // ElencoArticoliPrenotati, slots 1..100 (slot 0 unused).
    std::array<PostoPrenotazioneSpiaggia, PrenotazioneSpiaggia::MassimoPosti + 1> ElencoArticoliPrenotati;
    bool RigaArticoloInModifica = false;

    // Opening, numbering, navigation and the header.
    void CaricaArticoliPrenotati();
    std::int32_t CalcolaNumeroPrenotazione();
    bool ControllaEsistenzaNumeroPrenotazione();
    bool ControllaCampi();
    bool NumeroPrenotazioneCorretto();
    void Abbuono_LostFocus();
    void calcolaAcconto();
    void ColoraSaldato();
    void Indietro_Click();
    void Avanti_Click();
    void Indice_Change();
    void DataPrenotazione_DblClick();
    void CaricaStato_Click();
    void Fine_Click();
    // Hand-over from the map while the form is open: the places are added after the booking's own;
    // false (and told when `avvisa`) when they do not fit.
    bool PrendiArticoliPrenotati(bool avvisa = true);
    // Loading.
    void AggiornaPrenotazione_Click();
    void CaricaPrenotazione();
    void Aggiorna_Click();
    void AggiornaAnagrafiche_Click();
    void CalcolaTotale_Click();
    // Places.
    int tabSelezionato() const; // 1-based
    int numeroPosti() const;
    void TabArticoli_Click();
    void ModificaArticolo_Click();
    void CaricaArticoliInAggiungiModificaArticolo();
    void Command5_Click();
    void Command2_Click();
    void Command7_Click();
    void Command12_Click();
    // Lines.
    void DimensionaGriglia_Click();
    void PulisciCampiAttrezzature();
    void PulisciGrigliaAttrezzature();
    void CaricaCampi_Click();
    void Tipo_Click(QRadioButton *opzione);
    void Tipo_MouseUp(QRadioButton *opzione);
    void Descrizione_Click();
    void Codice_KeyPress();
    void Settore_Click();
    void CaricaPrezzoArticolo_Click();
    void CalcolaPrezzo();
    void Ins_Click();
    void RigheArt_Click();
    void RigheArt_DblClick();
    void Command3_Click();
    void Command11_Click();
    // Customers.
    void CercaCliente(QComboBox *box, int campo);
    void SceltaCliente(int posizione);
    void CaricaDatiCliente();
    void CercaAnagrafica();
    void PulisciCampiCliente();
    void Command1_Click();
    void Command4_Click();
    // The customer frame as a customer's cells; and the frame just filled (from a card or from a
    // row of the list): what the card's write-back compares with.
    ClienteSpiaggia clienteMostrato() const;
    void fissaScheda();
    // The customer's card written back from the frame: only the fields changed there since it was
    // filled, a card changed or deleted elsewhere in one of them asked about; false when nothing
    // went in (a refusal told, or the operator's No).
    bool scriviScheda(const ClienteSpiaggia &cliente, std::int32_t &indice);
    void Command10_Click();
    void GrigliaAnagrafiche_Click();
    void Piva_LostFocus();
    void CodiceFiscale_Change();
    // Saving, deleting, deposits.
    void Registra_Click();
    void Cancella_Click();
    void Command6_Click();
    // Documents, the charge to a room, the printout.
    void Command8_Click();
    void NewDocumento_Click();
    void TrasformaIn_Click();
    void Command9_Click();
    void CaricaAlbero_Click();
    void AlberoPrenotazioni_Click();
    void Addebita_Click();
    void Anteprima_Click();

    // The booking as the form shows it.
    PrenotazioneSpiaggia prenotazione() const;
    // Whether the booking shown differs from the one last loaded, saved or emptied (a change not
    // saved): the one answer, for leaving it and for the commands that bill it.
    bool modificata() const;
    // Whether the customer frame holds a customer typed or changed since and not put into the grid:
    // part of what the booking would lose (a save puts it in first).
    bool clienteModificato() const;

    // Leaving a booking with changes (the close button, "Esci", the browse buttons) asks whether to
    // save it first.
    bool hasUnsavedChanges() const override { return modificata(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildPosti();
    void buildRighe();
    void buildClienti();
    void buildDocumento();
    void buildAddebito();
    // The charge frame on the booking now shown: its rooms in house, its total, no room picked.
    void riempiAddebito();
    bool eventiDocumento(QObject *watched, QEvent *event);
    void mostraClienti(const QList<ClienteSpiaggia> &clienti);
    void collega();
    void collegaRighe();
    void SettaPermessiUtente();
    void coloraSaldato(int colore);
    void aggiungiTabPosto(int slot, bool aggiunto);
    void svuotaPosti();
    QString tipoListino() const;
    QString statoMovimento(const QString &codice, const QString &numero) const;
    std::int32_t chiave() const;
    // The booking before or after the one shown, after the question about its changes.
    void passa(bool avanti);
    // Another stored booking in place of the one shown, with the entry boxes of lines, places and
    // customers emptied, so that nothing typed for the one left goes into it.
    void caricaPassando(std::int32_t indice);
    bool eventiRighe(QObject *watched, QEvent *event);
    // Another booking loaded, or the one shown read again: the customer frame, whose row is one of
    // the list replaced, is emptied first.
    void mostraPrenotazione(std::int32_t indice);
    // The form left on a new booking: nothing of the one shown before, the next number, today.
    void nuovaPrenotazione();
    // What the form shows is the booking as it stands (just loaded, saved, opened): what
    // modificata() compares with from now on.
    void fissa();
    // The customer frame as it stands: its boxes, the holder's box and the row it came from.
    QStringList riquadroCliente() const;
    // The frame as it stands (a row brought in, emptied): what clienteModificato() compares with.
    void fissaCliente();
    // "Nuovo" of the frame once it may go: the frame emptied, no row selected.
    void svuotaRiquadroCliente();
    // The line out in the entry row, given up: back in the grid as it stood.
    void rimettiRigaFuori();

    PrenotazioneSpiaggiaContext &m_ctx;
    RegistrazionePrenotazioneSpiaggia m_registrazione;
    vm::db::Database m_db; // the form's own connection, kept while it is loaded
    bool m_ricercaCliente = false; // RicercaClienteInCorso
    shared::RecordRiscritto m_schedaCliente; // the card the frame was filled from, and the frame then
    // The room lines of the charge tree, one per room node in its order, and the one picked.
    QList<AddebitoPrenotazioneSpiaggia::Camera> m_camere;
    std::optional<AddebitoPrenotazioneSpiaggia::Camera> m_cameraScelta;
    // The booking as loaded last, with its rows as stored then: to tell the changes not saved, and
    // for the save to compare with what is stored when it runs.
    std::optional<PrenotazioneSpiaggiaCaricata> m_caricata;
    PrenotazioneSpiaggia m_fissata; // the booking as last loaded, saved or opened
    QStringList m_clienteFissato;   // the customer frame as last brought in or emptied
    // The line out in the entry row, with its place and the cells it had in the grid.
    struct RigaFuori {
        int riga = 0;
        QStringList celle;
    };
    std::optional<RigaFuori> m_rigaFuori;
};

} // namespace vm::beach
