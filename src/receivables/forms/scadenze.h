#pragma once

#include "receivables/ElencoScadenze.h"
#include "receivables/ModiScadenze.h"
#include "receivables/RegistrazioneSaldi.h"
#include "receivables/forms/ReceivablesContext.h"

#include "guests/Anagrafica.h"

#include "ui/Colours.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::receivables {

// "Gestione Crediti / Debiti": the receivables and payables desk. The list of the instalments of
// the documents, the settlements registered against them and the manual credits and debits, by
// customer, company, province, document period and due date, with its totals; the four ways of
// working with its rows (view only, description editing, settlement and deletion marks); the
// registration of the marked settlements and the deletion of the marked rows; and, on its second
// face, the manual entry of a credit or debit. Not modal; it opens once.
class scadenze : public vm::ui::Form
{
    Q_OBJECT

public:
    // The list's colours (Windows RGB numbers).
    static constexpr int Ombreggiatura = 15199213; // every other document's key columns
    static constexpr int RossoChiaro = 14540287;   // a residue still open
    static constexpr int BandaGrigia = 15264231;   // the cell of a partial settlement
    static constexpr int AzzurroMarcato = vm::ui::Colours::rgb(147, 206, 251); // a row marked for settlement
    static constexpr int Verde = vm::ui::Colours::rgb(192, 255, 192);          // the amount of a total settlement
    static constexpr int GialloChiaro = vm::ui::Colours::rgb(255, 255, 192);   // the amount of a partial one
    static constexpr int Rosso = vm::ui::Colours::rgb(255, 0, 0);     // a row with an amount due marked for deletion
    static constexpr int Rosa = vm::ui::Colours::rgb(255, 192, 192);  // any other row marked for deletion
    static constexpr int Bianco = vm::ui::Colours::rgb(255, 255, 255);
    static constexpr int RossoData = vm::ui::Colours::rgb(255, 128, 128); // a registration date that was no date
    static constexpr int GialloPallido = vm::ui::Colours::rgb(255, 252, 234); // a name with its registry code

    explicit scadenze(const ReceivablesContext &contesto, QWidget *parent = nullptr);

    // The upper area.
    QLabel *Label1;
    QLineEdit *messaggio;
    vm::ui::FlexGrid *RigheArt;
    QGroupBox *FTotali;
    QLineEdit *TotaleDebito;
    QLineEdit *TotaleCredito;
    QLineEdit *TotaleResiduo;
    // The list face.
    QGroupBox *FPrincipale;
    QComboBox *Indice;
    QPushButton *Command5;
    QComboBox *RagSociale;
    QPushButton *Tutti;
    QComboBox *ProSel;
    QPushButton *Command8;
    QComboBox *TipoCliFor;
    QPushButton *Command10;
    QLineEdit *daDataDoc;
    QPushButton *Command6;
    QLineEdit *aDataDoc;
    QPushButton *Command7;
    QCheckBox *CMaturati;
    QLineEdit *DataScadenze;
    QPushButton *piu;
    QPushButton *Command2;
    QCheckBox *CSaldati;
    QCheckBox *CTutti;
    QGroupBox *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda;
    QGroupBox *FComandi;
    QCheckBox *SoloVisualizzazione;
    QCheckBox *ModificaNote;
    QCheckBox *SaldaDoc;
    QLineEdit *DataSaldo;
    QPushButton *Command3;
    QPushButton *Command4;
    QCheckBox *CencellazionePagamenti;
    QPushButton *SaldaTutto;
    QPushButton *CancellaSel;
    // The manual face.
    QGroupBox *FManuale;
    QComboBox *tipoCrDb;
    QComboBox *TipoDoc;
    QLineEdit *DataDoc;
    QLineEdit *NroDoc;
    QLabel *Label15;
    QComboBox *Pagamento;
    QLabel *Label8;
    QLineEdit *DataRiscossione;
    QLabel *Label3;
    QLineEdit *NotaCred;
    QComboBox *Cliente;
    QLineEdit *NuovoCredito;
    QLineEdit *CodCliFor;
    QLineEdit *Provincia;
    QPushButton *RegistraCredito;
    QPushButton *Command9;
    // Outside both faces.
    QPushButton *Aggiorna;
    QPushButton *SelezioneFun;
    QPushButton *Command1;
    QPushButton *TabPag;
    QPushButton *DimensionaGriglia; // never visible

    bool CambioModalitaInCorso = false;
    bool PagamentoTrovato = false;
    int LarghezzaDescrizione = 1600;
    int LarghezzaValoreSaldo = 0;
    int LarghezzaStato = 0;

    // The list (Part of the window itself).
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void DimColonneOri();
    void calcolatotali();
    void CaricaComboMultiAzienda();
    void SettaPermessiUtente();
    // The selection parameters.
    void RagSociale_Change();
    void RagSociale_Click();
    void ProSel_GotFocus();
    void DataDoc_Invio(QLineEdit *box);
    void DataDoc_DblClick(QLineEdit *box);
    void DataScadenze_Invio();
    void DataScadenze_LostFocus();
    void piu_Click();
    void Command2_Click();
    void CMaturati_Click();
    void CSaldati_Click();
    void CTutti_Click();

    // The modes and the row actions.
    void SoloVisualizzazione_Click();
    void ModificaNote_Click();
    void SaldaDoc_Click();
    void CencellazionePagamenti_Click();
    void RigheArt_Click();
    void RigheArt_DblClick();
    void RigheArt_KeyPress(int carattere);
    void DataSaldo_LostFocus();
    void DataSaldo_DblClick();
    void Command3_Click();
    void Command4_Click();

    // The marks stored: the settlements registered, the selected rows deleted.
    void SaldaTutto_Click();
    void CancellaSel_Click();

    // The manual face.
    void SelezioneFun_Click();
    void LeggiPagamenti();
    void tipoCrDb_Click();
    void Cliente_Change();
    void Cliente_GotFocus();
    void Cliente_Click();
    void Cliente_LostFocus();
    void CodCliFor_Change();
    void Pagamento_Click();
    void Label15_Click();
    void TabPag_Click();
    void DataDoc_LostFocus();
    void DataRiscossione_LostFocus();
    void NroDoc_LostFocus();
    void NuovoCredito_LostFocus();
    void RegistraCredito_Click();
    void PulisciCreditoManuale();
    void Command9_Click();
    void Command1_Click();

    // Leaving a credit or debit typed on the manual face and not registered (the close button,
    // "Esci", "Nuovo", another kind over a name typed) asks whether to register it first.
    bool hasUnsavedChanges() const override { return m_manuale.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildSelezione();
    void buildComandi();
    void buildManuale();
    void collega();
    void collegaManuale();
    bool filtroManuale(QObject *watched, QEvent *event);
    std::vector<RegistrazioneSaldi::Saldo> saldiSegnati() const;
    // The registry's first row of the name: its code (as text) and its record; nothing when there is none.
    std::optional<std::pair<QString, vm::guests::Anagrafica>> anagraficaDi(const QString &nome) const;
    bool tipoScelto();
    void riempiNomi(const QString &testo);
    // The entries of an editable combo replaced, its text and cursor kept, no handler raised; with
    // `tieniSingola` a single earlier entry stays, below the new ones.
    static void rimpiazzaVoci(QComboBox *box, const QStringList &voci, bool tieniSingola = false);

    FiltroScadenze filtro() const;
    void segnaRighe();
    void cambiaModo(QCheckBox *casella, ModoScadenze modo);
    void applicaModo(const ImpostazioniModo &impostazioni);
    void coloraRiga(int riga, int colore);
    void cliccaRiga(int riga, int colonna);
    void modificaDescrizione(int riga);
    void segnaSaldo(int riga, int colonna);
    void segnaCancellazione(int riga);
    bool soloLettura() const;
    bool puoModificare();
    // The date picker's answer into the box; false when it was cancelled.
    bool scegliData(QLineEdit *box);

    ReceivablesContext m_ctx;
    vm::ui::RecordMostrato m_manuale; // the manual entry as last emptied
    // The rows of Pagamenti the list shows, read with it: what the settlement marks are made on.
    shared::RigheCaricate m_elencate;
};

} // namespace vm::receivables
