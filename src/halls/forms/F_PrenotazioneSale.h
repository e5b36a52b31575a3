#pragma once

#include "halls/PrenotazioneSala.h"
#include "halls/PrenotazioniSale.h"
#include "halls/forms/PrenotazioneSaleMostrata.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::guests {
class RicercaComune;
}

namespace vm::halls {

struct HallsContext;

// "Prenotazione Sale": one hall booking at a time: its customer, the halls booked by day and time
// slot, the extras, the contacts, the discount, the deposits and the totals. The printout, the
// documents and the hall planning read its controls by name; the document made from it compares
// the booking as the window loaded it with what is stored.
class F_PrenotazioneSale : public vm::ui::Form, public PrenotazioneSaleMostrata
{
    Q_OBJECT

public:
    explicit F_PrenotazioneSale(HallsContext &ctx, QWidget *parent = nullptr);

    // Booking data
    QGroupBox *FrameDati;
    QLineEdit *Indice;
    QLineEdit *NumeroPrenotazione;
    QLineEdit *DataPrenotazione;
    QComboBox *Stato;
    QPushButton *Avanti;
    QPushButton *Indietro;
    QFrame *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda;
    // Customer
    QGroupBox *FrameCliente;
    QLineEdit *CodiceAnagrafica, *Indirizzo, *Cap, *Citta, *Provincia, *Piva, *CodiceFiscale;
    QComboBox *RagSociale, *Cognome, *Nome;
    // The key of the customer's registry row; its list, the keys of the name list filled last.
    QComboBox *IndiceCliente;
    vm::guests::RicercaComune *ricercaComune = nullptr;
    QPlainTextEdit *NoteCliente;
    QPlainTextEdit *NotePrenotazione;
    // Halls
    QGroupBox *FrameSale;
    QComboBox *CodiceTipologia, *Listino, *Evento;
    QLineEdit *NroPersoneSala, *Dal, *Al, *DaOra, *AOra, *NroPersonePrenotazioneSala, *Colazioni, *PrezzoColazione, *Pranzi, *PrezzoPranzo,
        *Cene, *PrezzoCena, *PrezzoSala, *IvaSala, *IndiceRigaSale, *TotaleSalePrenotate;
    QPushButton *InsSala, *Command2;
    QLabel *Label10;
    vm::ui::FlexGrid *Griglia;
    // Extras
    QGroupBox *FrameAccessori;
    QLineEdit *Data, *Qta, *Prezzo, *Iva, *IndiceRiga, *PrezzoUnitario, *TotaleAccessori;
    QComboBox *Tipo, *Descrizione, *IndiceAccessorio, *TipoSel;
    QPushButton *Ins, *Command3, *Command12;
    vm::ui::FlexGrid *RigheArt;
    // Contacts
    QGroupBox *FrameRiferimenti;
    QLineEdit *Contatto, *Telefono, *IndiceRigaRiferimenti;
    QPushButton *InsRiferimenti, *Command4;
    vm::ui::FlexGrid *GrigliaRiferimenti;
    // Totals and commands
    QLineEdit *Totale, *TotaleAcconto, *Abbuono;
    QPushButton *Command6; // "Acconti »"
    QPushButton *Registra, *Nuovo, *Cancella, *Fine, *Command5, *Anteprima, *Command1;
    QFrame *FrameCreaDoc; // filled by the documents' side

    // Loading and browsing
    void CaricaPrenotazione();
    void Avanti_Click();
    void Indietro_Click();
    void Nuovo_Click();
    void Cancella_Click();
    void Fine_Click();
    void Registra_Click();
    std::int32_t CalcolaNumeroPrenotazione() const;
    bool ControllaCampi();
    void DataPrenotazione_LostFocus();
    void DataPrenotazione_DblClick();
    void PulisciCampi();
    void PulisciCampiCliente();
    // Customer
    void CaricaDatiCliente();
    void CercaAnagrafica();
    void Piva_LostFocus();
    void CodiceFiscale_KeyUp();
    // Totals, deposits, permissions
    void CalcolaTotale_Click();
    // The discount as typed, when it reads as an amount.
    std::optional<double> abbuonoLetto() const;
    void calcolatotali();
    void Abbuono_LostFocus();
    void Command6_Click();
    void Command5_Click();
    void SettaPermessiUtente();
    // Whether the logged-in user may write hall bookings; one who may not is told, and nothing is
    // written.
    bool scritturaConsentita();
    void CaricaComboMultiAzienda();
    void CAzienda_Click();
    // Hall rows
    void AggiornaGrigliaSale_Click();
    void CalcolaTotaleGrigliaSale_Click();
    void Griglia_DblClick();
    void InsSala_Click();
    bool ControllaCampiSalePrenotate();
    // The hall row's numbers read as their fields take them, in the grid's columns from the persons
    // to the rate and as the grid shows them; nothing after the refusal naming the field.
    std::optional<QStringList> numeriSala();
    void PulisciCampiSalePrenotate();
    // A hall row or an extra out in its entry line, given up: back in its grid as it stood.
    void rimettiSala();
    void rimettiAccessorio();
    void Command2_Click();
    void TrovaPrezzoSala();
    // Extras
    void Aggiorna_Click();
    void CalcolaTotaleGrigliaAccessori_Click();
    void RigheArt_DblClick();
    void Ins_Click();
    void PulisciCampiAccessori();
    void Command3_Click();
    void Command12_Click();
    // A type chosen in the filter: the extras grid reloaded under it, and the booking's total from
    // what the grids now hold.
    void TipoSel_Click();
    void Tipo_GotFocus();
    void TipoSel_GotFocus();
    void Descrizione_Change();
    void Descrizione_Click(int posizione);
    void PulisciGrigliaAccessori();
    void PulisciGrigliaSale();
    // Contacts
    void AggiornaGrigliaRiferimenti_Click();
    void GrigliaRiferimenti_DblClick();
    void InsRiferimenti_Click();
    void PulisciCampiRiferimenti();

    // The booking as the window holds it, ready for the save.
    PrenotazioneSala prenotazioneMostrata() const;
    // After a save refused because another workstation changed or deleted the booking: the
    // booking as stored now (a new one when it is gone).
    void ricaricaPrenotazione();

    // Leaving a booking with changes (the close button, "Esci", the browse buttons, "Nuovo") asks
    // whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

    // The booking for the commands that bill it.
    const shared::RecordLetto &lettura() const override { return letto(); }
    bool modificata() const override { return m_record.modificato(); }
    void ricarica() override { ricaricaPrenotazione(); }
    void riletta(shared::RecordLetto letto) override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void build();
    void buildSale();
    void buildAccessori();
    void buildRiferimenti();
    void connectControls();
    void connectKeys();
    void connectCampiSala();
    void buildCliente();
    void connectCliente();
    void connectAccessori();
    void cercaCliente(QComboBox *box, int campo);
    void sceltaCliente(int posizione);
    void coloraTipologia();
    // The day chosen on the calendar into the box; false when the operator cancels.
    bool scegliData(QLineEdit &campo);
    void coloreCampo(QWidget &campo, bool daListino);
    void caricaGriglie();
    // The header and customer of the booking read (`letto`, kept as the window's reading).
    void mostraTestata(shared::RecordLetto letto);
    // The booking shown as read; nothing read for a new one.
    const shared::RecordLetto &letto() const;
    // The customer's fields loaded from `cliente`: what the card is compared with at the save.
    void clienteCaricato(const ClienteSala &cliente);
    // A grid filled with the rows read, which the window keeps as loaded for its save.
    void mostraSale(RigheGriglia lette);
    void mostraAccessori(RigheGriglia lette);
    void mostraRiferimenti(RigheGriglia lette);
    void mostraCliente(const ClienteSala &c);
    ClienteSala clienteMostrato() const;
    static void riempi(vm::ui::FlexGrid &griglia, const QStringList &intestazioni, const QList<QStringList> &righe);
    static QList<QStringList> righe(const vm::ui::FlexGrid &griglia);
    static void rinumera(vm::ui::FlexGrid &griglia, int colonna);
    static void togliRiga(vm::ui::FlexGrid &griglia, int riga);
    static int posizione(vm::ui::FlexGrid &griglia, QLineEdit &indiceRiga);
    // A row of a grid taken out into its entry line, with the cells it had there: giving the entry
    // up puts it back so, at its place.
    struct RigaFuori {
        int riga = 0;
        QStringList celle;
    };
    static void togliInEntrata(vm::ui::FlexGrid &griglia, int riga, std::optional<RigaFuori> &fuori);
    static void rimetti(vm::ui::FlexGrid &griglia, std::optional<RigaFuori> &fuori);
    // A grid as the save takes it, against what it showed right after the load: "" when the same.
    static QString diversaDa(const vm::ui::FlexGrid &griglia, const RigheGriglia &caricate);
    void messaggio(const QString &testo, const QString &campo = QString());
    std::int32_t indice() const;
    // An empty new booking, and a stored one loaded in place of the one shown: the entry lines of
    // the halls, extras and contacts emptied with it, so that nothing of the booking left goes
    // into the next one.
    void nuova();
    void caricaPassando(std::int32_t chiave);
    void pulisciCampiInserimento();

    HallsContext &m_ctx;
    PrenotazioniSale m_prenotazioni;
    vm::ui::RecordMostrato m_record; // the booking as last loaded, saved or emptied
    rooms::TastiCampi *m_tasti = nullptr;
    ClienteSala m_clienteCaricato; // the customer as loaded: only what changes goes to the registry
    CaricataSala m_caricata;       // the grids as shown right after the load, for the save to compare
    shared::RecordLetto m_letto;   // the booking shown, read in one reading: what fills the window
    // The customer's registry card as read when the customer was loaded, with the fields then.
    shared::RecordRiscritto m_schedaCliente;
    bool RicercaSospesa = false;
    bool BloccaClickGriglia = false;
    bool BloccaClickRigheArt = false;
    QString m_dataRicordata; // the text of Dal or Al when it took the focus
    // The type filter that loaded the extras grid: the grid holds that type only, whatever the
    // filter box shows meanwhile.
    QString m_filtroAccessori;
    // The rows of the three grids out in their entry lines.
    std::optional<RigaFuori> m_salaFuori, m_accessorioFuori, m_riferimentoFuori;
    // The sums of the two grids' amounts, as TotaleSalePrenotate and TotaleAccessori show them, and
    // of the stored extras the type filter keeps out of the grid: the booking's total counts them all.
    double m_totaleSale = 0;
    double m_totaleAccessori = 0;
    double m_accessoriNascosti = 0;
};

} // namespace vm::halls
