#pragma once

#include "documents/DestinazioniDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/forms/DialoghiDocumentoForm.h"
#include "documents/forms/DocumentoNew_EControlli.h"
#include "documents/forms/DocumentsContext.h"

#include "ui/Form.h"

#include <memory>
#include <optional>

namespace vm::guests {
class RicercaComune;
}

namespace vm::documents {

// "Documenti": the document form. One document at a time, by its type, date and number: the
// customer header with its town lookup, payment term, bank and transport data, the body lines
// typed in the grid or taken from the price list, the totals and VAT summary worked out at every
// change, and the commands that start, load, save, delete and print it. Its state is the
// document engine's model: the form shows it and reads it back around every engine call.
// The handlers keep the names of the form's events; their bodies are spread over the files
// DocumentoNew_E*.cpp by panel.
class DocumentoNew_E : public vm::ui::Form, public DocumentoNew_EControlli
{
    Q_OBJECT

public:
    // Colours of the form (Windows RGB numbers).
    static constexpr int RossoChiaro = 0x8080FF;      // a value the box replaced
    static constexpr int GialloChiaro = 0x80FFFF;     // a number the save took again
    static constexpr int ArancioChiaro = 0xC0E0FF;    // a payment term of the table
    static constexpr int Grigio = 0xC0C0C0;           // a paid amount locked by the paid box
    static constexpr int Rosa = 0xC0C0FF;             // a tax number that fails its check
    static constexpr int VerdeChiaro = 0x80FF80;      // a highlighted row
    static constexpr int ArancioEditor = 0x80C0FF;    // the cell being edited
    static constexpr int GrigioEditor = 0xE0E0E0;     // the cell editor without the focus
    static constexpr int GrigioCancella = 0x808080;   // a row offered for deletion
    static constexpr int Bianco = 0xFFFFFF;

    explicit DocumentoNew_E(const DocumentsContext &contesto, QWidget *parent = nullptr);
    ~DocumentoNew_E() override;

    MotoreDocumento &motore() { return m_motore; }
    ModelloDocumento &doc() { return m_motore.doc; }
    const ModelloDocumento &doc() const { return m_motore.doc; }

    // What the form shows against the document as last loaded, saved or emptied: the one answer
    // to whether it has changes, handed to the engine before each of its commands.
    bool hasUnsavedChanges() const override { return documentoCambiato(); }
    // Leaving the form by any way with the document changed: "Salvare Modifiche Documento?",
    // with "Annulla" back to the document.
    bool confirmClose() override;

    // Form variables beside the engine's (the document's own flags are in doc()).
    bool RiposizionaGriglia = false;
    bool ColonneDiServizio = false;
    bool ChiediPosizioneRiga = true;
    bool ChiudiListaDopoInserimento = true;
    bool ClienteDaAnagrafica = false;
    bool SelezioneDestinazione = false;
    int RigaCorrenteCorpo = 1;
    int ColonnaCorrenteCorpo = ColDescrizione;
    int RigaCellaAttiva = 0;
    int ColonnaCellaAttiva = 0;
    int ColoreCellaEditor = 0;
    int RigaDescrizioneLunga = 0;
    int ColonnaDescrizioneLunga = 0;
    int PrimaRigaDescrizioneLunga = 0;
    int ColoreCellaDescrizioneLunga = 0;
    QString CampoRicercaArticolo;
    QString TestoRicercaArticolo;
    QString ProvenienzaLista;
    int RigaListaCliccata = 0;
    int RigaEvidenziataListino = 1;
    QString AnnotazionePredefinita;

    // The town lookup of the customer's address.
    guests::RicercaComune *ricercaComune() const { return m_comune; }

    // Key, navigation, commands (DocumentoNew_EChiave.cpp, DocumentoNew_ENavigazione.cpp).
    void TipoDoc_Change();
    void TipoDoc_Click();
    void TipoDoc_GotFocus();
    void TipoDoc_LostFocus();
    void TipoDoc_KeyDown(int tasto);
    void DataDoc_GotFocus();
    void DataDoc_LostFocus();
    void DataDoc_DblClick();
    void NroDoc_GotFocus();
    void NroDoc_LostFocus();
    void Nuovo_Click();
    void Nuovo_MouseUp();
    void LeggiDaNro_Click();
    void Aggiorna_Click();
    void Trova_Click();
    void giu_Click();
    void su_Click();
    void Scorri(bool successivo);
    void Registra_Click();
    void Cancella_Click();
    void Anteprima_Click();
    void Fine_Click();
    void Utility_Click();
    void Command6_Click();
    void Command17_Click();
    void VisualizzazioneAvanzata_MouseUp();
    void MostraPulsantiAvanzati(int Stato, bool Check_IvaInc);
    void SelezionaCodiceAzienda();
    void SettaPermessiUtente();
    void ClassificaNuoviDocumenti();
    void CaricaComboMultiAzienda();
    void ConAnteprima_MouseUp();
    void Moduli_MouseUp(QRadioButton *proprio);
    void NumeroCopie_LostFocus();
    void Picture1_Click();
    void ConvertiInFattura_Click();
    void Command2_Click(); // DocumentoNew_EConversione.cpp
    void NewDocumento_Click();
    void NewData_Change();
    void NewData_DblClick();
    void RifDataDoc_LostFocus();
    void RifNroDoc_LostFocus();
    void RifTipoDoc_LostFocus();

    // Customer header (DocumentoNew_ECliente.cpp).
    void RagSociale_Change();
    void RagSociale_Click();
    void CaricaComboTitolo();
    void SNcomuni_Click();
    void Piva_KeyUp();
    void Piva_LostFocus();
    void CodFis_KeyUp();
    void CodFis_LostFocus();

    // Payment (DocumentoNew_EPagamento.cpp).
    void LeggiPagamenti();
    void Label7_Click();
    void tabpag_Click();
    void Pagamento_Change();
    void Pagamento_Click();
    void Pagamento_LostFocus();
    void Pagato_Click();
    void StampaStatoPagamento_MouseUp();
    void Command9_Click();
    void TotalePagato_LostFocus();
    void ScontoMerceVal_KeyUp();
    void ScontoMerceVal_LostFocus();
    void ScontoPerc_KeyUp(QLineEdit *sconto);
    void ScontoPerc_LostFocus(QLineEdit *sconto);

    // Bank (DocumentoNew_EBanca.cpp).
    void CaricaDatiBanca();
    void Banca_Change();
    void Command7_MouseMove();
    void Command7_Click();
    void Command8_Click();
    void TimerBanca_Timer();

    // Transport, destinations, carriers, weight (DocumentoNew_ETrasporto.cpp).
    void ApriBolla_Click();
    void ChiudiBolla_Click();
    void BoTrasportoaMezzo_Click();
    void BoDataTrasporto_GotFocus();
    void BoDataTrasporto_LostFocus();
    void BoDataTrasporto_DblClick();
    void BoOraTrasporto_GotFocus();
    void CaricaDestinazione();
    void BoDestRagSociale_Click();
    void BoDestIndirizzo_Click();
    void BoVettRagSociale_Change();
    void BoVettRagSociale_Click();
    void CaricaDest_Click();
    void c_Click();
    void CalcolaPesoOAltro_Click();

    // Body grid (DocumentoNew_ECorpo.cpp, DocumentoNew_ETastiCorpo.cpp).
    void DimensionaGriglia_Click();
    void altro_Click();
    void AggiungiRiga_Click();
    void Command1_Click();
    void InserisciRiga_Click();
    void ImmMatricola_Click();
    void pmeno_Click();
    void CalcolaFatt();
    void RigheFatt_GotFocus();
    void RigheFatt_LostFocus();
    void RigheFatt_SelChange();
    void RigheFatt_Click();
    void RigheFatt_KeyDown(int tasto);
    void RigheFatt_KeyPress(int carattere);
    void RigheFatt_KeyUp(int tasto);
    void RigheFatt_MouseUp(Qt::MouseButton pulsante);
    void editor_GotFocus();
    void editor_LostFocus();
    void editor_Change();
    bool editor_KeyPress(int carattere); // false: the key is refused
    void editor_KeyUp();

    // Long descriptions (DocumentoNew_EDescrizione.cpp).
    void agg_descrizione_Click();
    void BoxDescrizioneLunga_GotFocus();
    void BoxDescrizioneLunga_LostFocus();
    void InserisciDescrizioneLunga(const QString &testo);

    // Article list (DocumentoNew_EArticoli.cpp).
    void ListaArticoli_Click();
    void CercaArticolo(const QString &testo, const QString &campo);
    void CaricaComboTipoArt();
    void DimensionaGrigliaHelp_Click();
    void esciList_Click();
    void CaricaPz1_Click();
    void cma_Click();
    void TipoArt_Click();
    void TipoArt_LostFocus();
    void helpArt_Click();
    void helpArt_DblClick();
    void RicStr_Click();
    void ProponiPrezzi_Click();

    // The grid's rows as the document's lines (the marker taken off).
    std::vector<RigaFatt> righeCorpo() const;
    // The Windows colour a box shows.
    static int colore(const QWidget *box);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building (DocumentoNew_EBuild*.cpp).
    void build();
    void buildChiave();
    void buildComandi();
    void buildCliente();
    void buildPagamento();
    void buildTrasporto();
    void buildCorpo();
    void buildArticoli();
    void buildTotali();
    void collega();
    void collegaCliente();
    void collegaCorpo();
    void filtra(std::initializer_list<QObject *> controlli);
    // "Nuovo": false when a refused save of the changes shown stopped it.
    bool nuovoDocumento();

    // The model and the controls (DocumentoNew_EModello.cpp).
    void leggiDocumento();
    void mostraDocumento();
    void mostraTotali();
    void mostraCorpo();
    void dopoCaricamento(EsitoCaricamento esito);
    // The document's own controls as shown (the keys left out: typing there loads another one).
    QStringList mostrato() const;
    bool documentoCambiato() const { return !m_fissato || *m_fissato != mostrato(); }
    // What is shown now is the document as stored (`comeArchiviato`), or content not stored yet.
    void fissaDocumento(bool comeArchiviato);
    void testo(QLineEdit *box, const QString &valore);
    void testo(QComboBox *box, const QString &valore);
    void segna(QCheckBox *box, bool valore);
    void dopoRegistrazione(const EsitoRegistrazione &esito);
    // The model shown after an engine command that stored nothing.
    void mostraDopoMotore();
    bool ModificareDoc();

    // Focus, keys and mouse (DocumentoNew_EEventi.cpp).
    bool eventoChiave(QObject *watched, QEvent *event);
    bool eventoCliente(QObject *watched, QEvent *event);
    bool eventoPagamento(QObject *watched, QEvent *event);
    bool eventoTrasporto(QObject *watched, QEvent *event);
    bool eventoCorpo(QObject *watched, QEvent *event);

    // Body helpers.
    void togliMarca(int riga, int colonna);
    void mettiMarca();
    void coloraRiga(int riga, int primaColonna, int ultimaColonna, int colore);
    void nuovaRigaDocumento(int riga);
    void rigaCorrente(int riga, int colonna);
    void descrizioneDaListino();
    void scorriFinoA(int riga);

    void colora(QWidget *box, int colore);
    OpzioniStampaDocumento opzioniStampa() const;
    // The date picker, into the box; a cancelled picker leaves it as it was.
    void scegliData(QLineEdit *box);
    void mostraCopie(double copie);

    DocumentsContext m_contesto;
    DialoghiDocumentoForm m_dialoghi;
    MotoreDocumento m_motore;
    guests::RicercaComune *m_comune = nullptr;
    std::unique_ptr<StampaDocumento> m_stampa; // made at the first print, kept for its printer
    bool m_mostrando = false; // the model is being shown: its handlers take no typing for the operator's
    std::optional<QStringList> m_fissato; // mostrato() as last loaded, saved or emptied; nothing: not stored
    bool m_aperto = false;    // Form_Load has run
    QString m_tipoDocPrima;   // TipoDoc's text when it got the focus
};

} // namespace vm::documents
