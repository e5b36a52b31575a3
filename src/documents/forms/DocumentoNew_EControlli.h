/*
 * Gathers pointers to the widgets of the document form, so that its event handlers, its grid code
 * and its conversion all work on one set of names. Single controls start as null and must be set
 * before the handlers run, because those dereference them without a null test. The struct neither
 * creates nor deletes a widget. The key boxes supply what new grid rows are stamped with, the grid
 * supplies the lines that are calculated, and the conversion boxes supply the key of the document
 * to be made. Forward declarations are enough for the Qt classes, which appear here only behind
 * pointers or as template arguments; code that calls a widget includes its header itself.
 */
#pragma once

#include "ui/ControlArray.h"
#include "ui/FlexGrid.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vm::documents {

// The controls of the document form DocumentoNew_E, by their design names, panel by panel.
struct DocumentoNew_EControlli {
    // Key (Frame2).
    QGroupBox *Frame2 = nullptr;
    // Control arrays are held by value, unlike the single controls, so there is no null pointer to
    // set for them.
    vm::ui::ControlArray<QLabel> TipoDocLabel;
    // Its text is stamped on new grid rows and also goes into the tooltips of the previous and
    // next buttons.
    QComboBox *TipoDoc = nullptr;
    QLabel *LabelData = nullptr;
    QLineEdit *DataDoc = nullptr;
    QLabel *LabelNro = nullptr;
    // Copied, like the date and the type, into each row that nuovaRigaDocumento fills. Enter goes
    // on from here to RagSociale.
    QLineEdit *NroDoc = nullptr;
    QLabel *LabelScorri = nullptr;
    QPushButton *giu = nullptr;
    QPushButton *su = nullptr;
    QPushButton *LeggiDaNro = nullptr;
    QPushButton *Aggiorna = nullptr;
    QPushButton *Trova = nullptr;
    QLineEdit *CodiceAzienda = nullptr;
    QLineEdit *TipoDocAzienda = nullptr;
    QPushButton *Utility = nullptr;
    QPushButton *tabpag = nullptr;
    QCheckBox *VisualizzazioneAvanzata = nullptr;
    QLabel *LPrezziIvaInclusa = nullptr;

    // Commands and print options (Frame4).
    QGroupBox *Frame4 = nullptr;
    QPushButton *Nuovo = nullptr;
    QPushButton *Registra = nullptr;
    QPushButton *Cancella = nullptr;
    QPushButton *Anteprima = nullptr;
    QPushButton *Fine = nullptr;
    QPushButton *Command6 = nullptr;
    QCheckBox *ConAnteprima = nullptr;
    QRadioButton *ModuloPreimpostato = nullptr;
    QRadioButton *ModuloPreimpostatoA5 = nullptr;
    QRadioButton *ModuloPersonalizzato = nullptr;
    QLabel *LabelCopie = nullptr;
    QLineEdit *NumeroCopie = nullptr;
    QPushButton *StampaDiretta = nullptr;
    QPushButton *Command17 = nullptr;
    QGroupBox *StampaPdf = nullptr;
    QCheckBox *AbilitaStampaPdf = nullptr;
    // A label used as a button: eventoChiave turns a mouse press on it into Picture1_Click.
    QLabel *Picture1 = nullptr;

    // Customer, payment, bank and print flags (Frame3).
    QGroupBox *Frame3 = nullptr;
    QComboBox *Titolo = nullptr;
    QComboBox *RagSociale = nullptr;
    QLineEdit *Indirizzo = nullptr;
    // Also a label that answers to a mouse press, through eventoCliente.
    QLabel *SNcomuni = nullptr;
    // Enter in Indirizzo arrives here, but the chain in eventoCliente has no step out of Cap,
    // Citta or Provincia; it starts again at Piva.
    QLineEdit *Cap = nullptr;
    QLineEdit *Citta = nullptr;
    QLineEdit *Provincia = nullptr;
    QLineEdit *Piva = nullptr;
    QLineEdit *CodFis = nullptr;
    QLineEdit *CodCliFor = nullptr;
    QComboBox *CodiceCliente = nullptr;
    QLineEdit *CliForVar1 = nullptr;
    QLineEdit *Annotazioni = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *cliente = nullptr;
    QLabel *Label7 = nullptr;
    // Enter goes on to Banca, or straight to the grid when no payment is entered and the bank
    // boxes have nothing to say.
    QComboBox *Pagamento = nullptr;
    // While this is checked, eventoPagamento refuses typing in TotalePagato, whose amount is then
    // the total.
    QCheckBox *Pagato = nullptr;
    QLineEdit *Banca = nullptr;
    QPushButton *Command7 = nullptr;
    QLineEdit *Cab = nullptr;
    QLineEdit *abi = nullptr;
    QLineEdit *Cin = nullptr;
    QLineEdit *NroCC = nullptr;
    QLineEdit *Iban = nullptr;
    QLineEdit *Agenzia = nullptr;
    QLabel *Label21 = nullptr;
    // May be hidden; Enter in Agenzia checks for that and goes to the grid instead.
    QLineEdit *ScontoPerc = nullptr;
    QLabel *Label32 = nullptr;
    QLineEdit *ScontoPerc2 = nullptr;
    QCheckBox *NonStampareQuantitaDoc = nullptr;
    QCheckBox *NonStamparePrezziDoc = nullptr;
    QCheckBox *StampaTotaleQta = nullptr;
    QCheckBox *StampaPrezziSuDDT = nullptr;
    QCheckBox *StampaTotaleSuDDT = nullptr;
    QCheckBox *StampaStatoPagamento = nullptr;
    QGroupBox *FTotalePagato = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *TotalePagato = nullptr;
    QLineEdit *TotaleNonPagato = nullptr;
    QPushButton *Command9 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *scMerce = nullptr;
    QComboBox *ScontoMerceDes = nullptr;
    QLineEdit *ScontoMerceVal = nullptr;
    QPushButton *ConvertiInFattura = nullptr;
    QPushButton *ApriBolla = nullptr;
    QPushButton *ChiudiBolla = nullptr;

    // Transport data (in Frame3, below its closed height).
    QGroupBox *fDatiAcc = nullptr;
    QLineEdit *BoCausale = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Command13 = nullptr;
    QLineEdit *BoDataTrasporto = nullptr;
    QLineEdit *BoOraTrasporto = nullptr;
    QLineEdit *BoAspetto = nullptr;
    // Here and in BoPeso a typed "." is entered as ",".
    QLineEdit *BoNrColli = nullptr;
    QLineEdit *BoPeso = nullptr;
    QPushButton *CalcolaPesoOAltro = nullptr;
    QLineEdit *BoPorto = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QComboBox *BoTrasportoaMezzo = nullptr;
    QLabel *Messaggio = nullptr;
    QGroupBox *FrDestinazione = nullptr;
    // May show the selection prompt instead of a name; on entry eventoTrasporto records in
    // SelezioneDestinazione whether it does.
    QComboBox *BoDestRagSociale = nullptr;
    QComboBox *BoDestIndirizzo = nullptr;
    QLineEdit *BoDestCap = nullptr;
    QLineEdit *BoDestCitta = nullptr;
    QLineEdit *BoDestPr = nullptr;
    QPushButton *CaricaDest = nullptr;
    QPushButton *c = nullptr;
    QGroupBox *FrVettore = nullptr;
    QComboBox *BoVettRagSociale = nullptr;
    QLineEdit *BoVettIndirizzo = nullptr;
    QLineEdit *BoVettCap = nullptr;
    QLineEdit *BoVettCitta = nullptr;
    QLineEdit *BoVettPr = nullptr;

    // The company's bank coordinates, previewed over the quick-entry button.
    QGroupBox *CoordinateBanca = nullptr;
    QLineEdit *MBanca = nullptr;
    QLineEdit *MCab = nullptr;
    QLineEdit *MAbi = nullptr;
    QLineEdit *MCin = nullptr;
    QLineEdit *MCC = nullptr;
    QLineEdit *MIban = nullptr;
    QLineEdit *MAgenzia = nullptr;
    QTimer *TimerBanca = nullptr;

    // Body (Frame1), reference (Frame5), conversion panel, article list, totals.
    QGroupBox *Frame1 = nullptr;
    // Row 0 holds the titles and the lines start at row 1, so line r of the document's own
    // RigheFatt is grid row r + 1. Column widths are in twips.
    vm::ui::FlexGrid *RigheFatt = nullptr;
    QGroupBox *FrameRighe = nullptr; // "Righe:"
    // Edits the grid's current cell: editor_Change writes its text there at each change, with no
    // separate confirmation.
    QLineEdit *editor = nullptr;
    QPushButton *AggiungiRiga = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *InserisciRiga = nullptr;
    QPushButton *altro = nullptr;
    QPushButton *ImmMatricola = nullptr;
    // Takes the exact place of agg_descrizione when the long description opens; clicking it gives
    // the focus back to the grid.
    QPushButton *pmeno = nullptr;
    QPushButton *agg_descrizione = nullptr;
    QPushButton *DimensionaGriglia = nullptr;
    QPushButton *DimensionaGrigliaHelp = nullptr;
    QPushButton *ListaArticoli = nullptr;
    QCheckBox *RicStr = nullptr;
    QCheckBox *ProponiPrezzi = nullptr;
    // Its dynamic property "Aperta" tells whether it has been filled from the grid and not yet
    // laid out again.
    QPlainTextEdit *BoxDescrizioneLunga = nullptr;
    QGroupBox *Frame5 = nullptr;
    QComboBox *RifTipoDoc = nullptr;
    QLineEdit *RifDataDoc = nullptr;
    QLineEdit *RifNroDoc = nullptr;
    QGroupBox *confattin = nullptr;
    QLabel *NDocumento = nullptr;
    // Together with NewData and NewNroDoc this is the target key that Command2_Click hands to the
    // conversion; a date or number that is refused gets the focus back in its own box.
    QComboBox *NewDocumento = nullptr;
    QLabel *ld = nullptr;
    QLineEdit *NewData = nullptr;
    QLineEdit *NewNroDoc = nullptr;
    QPushButton *Command2 = nullptr;
    vm::ui::FlexGrid *helpArt = nullptr;
    QGroupBox *CarArtPz = nullptr;
    QComboBox *TipoArt = nullptr;
    QPushButton *cma = nullptr;
    QLineEdit *QtaIns = nullptr;
    QLineEdit *MatrIns = nullptr;
    QPushButton *CaricaPz1 = nullptr;
    QPushButton *esciList = nullptr;
    vm::ui::FlexGrid *Aliquote = nullptr;
    QGroupBox *FrameTotali = nullptr; // "IMPONIBILE      TOTALE"
    QLineEdit *txtImponibile = nullptr;
    QLineEdit *txtTotale = nullptr;
    QGroupBox *FrameSconto = nullptr; // " Sconto"
    QLineEdit *ScontoVal = nullptr;
    QLineEdit *ScontoValIvato = nullptr;
    vm::ui::ControlArray<QLineEdit> txtIva;
    vm::ui::ControlArray<QLineEdit> txtImp;
};

} // namespace vm::documents
