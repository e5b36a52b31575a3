/*
 * Loads the receivables window, turns its selection boxes into a filter and shows the rows found
 * in the grid, coloured and totalled. Form_Load prepares dates, widths and company, then ends in
 * Aggiorna_Click, which reads the archive, fills the grid, lays it out, shades it and adds it up.
 * Shading and totals work from the text in the grid, so they must follow the filling. The rows of
 * Pagamenti read with the list stay in m_elencate, as the state the settlement marks are made on.
 */
#include "receivables/forms/scadenze.h"


#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/VerificaPermesso.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::receivables {

// The context is copied, but its consegnaSaldo is a shared pointer, so this window and the
// ImmissioneSaldo dialog still work on one handover object.
scadenze::scadenze(const ReceivablesContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_ctx(contesto)
{
    // The control pointers have no initial value, so build() has to run before any code that
    // touches a control.
    build();
    collega();
    collegaManuale();
}

void scadenze::Form_Load()
{
    centreOnScreen();
    RagSociale_Change();
    DimensionaGriglia_Click();
    PagamentoTrovato = false;
    // Today is read once, so the three boxes agree even when the window opens around midnight.
    const QString oggi = vm::core::Clock::today().toDateText();
    DataSaldo->setText(oggi);
    DataDoc->setText(oggi);
    DataScadenze->setText(oggi);
    DimColonneOri();
    LeggiPagamenti();
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        FMultiAzienda->show();
        // Set before Aggiorna_Click below, because filtro() takes the company limit from this
        // text; with no company handed over it is empty.
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    } else {
        FMultiAzienda->hide();
    }
    SettaPermessiUtente();
    Aggiorna_Click();
    // Done after DataDoc has received today's date, so that date belongs to the state
    // hasUnsavedChanges() goes by.
    m_manuale.aggiungi({tipoCrDb, TipoDoc, DataDoc, NroDoc, Pagamento, DataRiscossione, NotaCred, Cliente, NuovoCredito, CodCliFor});
    m_manuale.fissa();
}

// The handover object outlives this window; without the clearing, its note and amount would still
// be there for the next one. Closing is not refused here, since cancel stays as it came.
void scadenze::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_ctx.consegnaSaldo->NotaPagamento.clear();
    m_ctx.consegnaSaldo->ValorePagamento.clear();
}

FiltroScadenze scadenze::filtro() const
{
    FiltroScadenze f;
    f.Dettaglio = CTutti->isChecked();
    f.RagSociale = RagSociale->currentText();
    // The code typed, read as a number; a text that is no number sets no code.
    f.Codice = shared::LeggiNumeroDigitato(Indice->currentText()).value_or(0);
    f.Provincia = ProSel->currentText();
    f.TipoCliFor = TipoCliFor->currentText();
    // A date being typed sets no limit until it is one.
    f.DaDataDoc = shared::LeggiData(daDataDoc->text());
    f.ADataDoc = shared::LeggiData(aDataDoc->text());
    // Form_Load puts today into DataScadenze whether or not the limit is wanted, so the tick
    // decides if the date counts.
    if (CMaturati->isChecked())
        f.ScadenzaEntro = shared::LeggiData(DataScadenze->text());
    f.SoloDaSaldare = CSaldati->isChecked();
    // Outside multi-company mode the company keeps its default in the filter, whatever text the
    // hidden combo holds.
    if (m_ctx.MultiAzienda())
        f.CodiceAzienda = CodiceAzienda->currentText();
    return f;
}

void scadenze::Aggiorna_Click()
{
    Aggiorna->setText(QStringLiteral("Aggiorna"));
    const FiltroScadenze f = filtro();
    // Stays empty when the archive can't be opened. The grid then shows its heading row alone, and
    // m_elencate is emptied too, so no settlement can be registered against rows that were not
    // read.
    ElencoScadenze::Letto letto;
    if (const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        letto = m_ctx.errori.value([&] { return ElencoScadenze::leggiConPagamenti(*db, f); }, letto);
    const std::vector<ElencoScadenze::Riga> &righe = letto.righe;
    // Must be replaced together with the grid's rows: RegistrazioneSaldi compares the marked
    // instalments with this copy to notice changes made at another workstation.
    m_elencate = letto.pagamenti;
    // Hidden while it is filled, laid out and marked.
    RigheArt->setRedraw(false);
    RigheArt->clear();
    // Row 0 is the heading, so record r goes to row r + 1: three records make four rows.
    RigheArt->setRows(int(righe.size()) + 1);
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < colonna::Numero; ++c)
            RigheArt->setTextMatrix(int(r) + 1, c, righe[r][std::size_t(c)]);
    // Writes the heading row, which the loop above leaves alone.
    DimensionaGriglia_Click();
    if (RigheArt->rows() > 1)
        segnaRighe();
    calcolatotali();
    RigheArt->setRedraw(true);
}

void scadenze::DimensionaGriglia_Click()
{
    // The position in this table is the column number, so its order must follow the colonna
    // constants. Width 0 hides a column, whose text can still be read. Some widths are replaced
    // further down.
    static const struct {
        const char *titolo;
        int larghezza;
        bool destra;
    } colonne[colonna::Numero] = {
        {"Tipo Doc.", 1600, false}, {"Data Doc.", 1200, false}, {"Nr.Doc", 900, false},      {"Importo Doc", 1200, true},
        {"Tot.Saldato", 1200, true}, {"Rag.Sociale", 4000, false}, {"Saldato", 0, false},     {"Data Saldo", 0, false},
        {"Residuo", 1200, true},    {"Ind", 0, false},          {"Data Scad.", 1200, false}, {"Desc. Pagamento", 0, false},
        {"", 0, true},              {"", 0, false},             {"", 0, false},              {"", 0, false},
    };
    RigheArt->setCols(colonna::Numero);
    for (int c = 0; c < colonna::Numero; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromLatin1(colonne[c].titolo));
        RigheArt->setColWidth(c, colonne[c].larghezza);
        RigheArt->setColAlignment(c, colonne[c].destra ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        RigheArt->setCellFontBold(0, c, true);
    }
    // A document type carries its company's code in multi-company mode.
    RigheArt->setColWidth(colonna::TipoDoc, m_ctx.MultiAzienda() ? 2000 : 1600);
    // Settlement date and residue take turns: with CTutti ticked the widths are 1200 and 0,
    // otherwise 0 and 1200.
    const bool dettaglio = CTutti->isChecked();
    RigheArt->setColWidth(colonna::DataSaldo, dettaglio ? 1200 : 0);
    RigheArt->setColWidth(colonna::Residuo, dettaglio ? 0 : 1200);
    // These three widths come from members, so a change to them shows only once this method runs
    // again.
    RigheArt->setColWidth(colonna::Descrizione, LarghezzaDescrizione);
    RigheArt->setColWidth(colonna::ValoreSaldo, LarghezzaValoreSaldo);
    RigheArt->setColWidth(colonna::Stato, LarghezzaStato);
    RigheArt->setTextMatrix(0, colonna::ValoreSaldo, LarghezzaValoreSaldo != 0 ? QStringLiteral("Val.Saldo") : QString());
}

// Sets the members alone; the grid follows at the next DimensionaGriglia_Click.
void scadenze::DimColonneOri()
{
    LarghezzaDescrizione = 1600;
    LarghezzaValoreSaldo = 0;
    LarghezzaStato = 0;
}

// Every other document shaded on its key columns, residues still open in light red, and the grey
// band where a partial settlement is entered.
void scadenze::segnaRighe()
{
    // Flips at each new key, before the row is painted: for documents A, A, B it is true on both
    // rows of A, which stay plain, and false on B, which is shaded.
    bool ombra = false;
    QString chiavePrecedente;
    for (int r = 1; r < RigheArt->rows(); ++r) {
        // Compared with the row just above only, so a document's rows share one shade only while
        // they stand together.
        const QString chiave = RigheArt->textMatrix(r, colonna::TipoDoc) + RigheArt->textMatrix(r, colonna::DataDoc)
                               + RigheArt->textMatrix(r, colonna::NroDoc);
        if (chiave != chiavePrecedente)
            ombra = !ombra;
        chiavePrecedente = chiave;
        if (!ombra)
            for (int c : {colonna::TipoDoc, colonna::DataDoc, colonna::NroDoc})
                RigheArt->setCellBackColor(r, c, Ombreggiatura);
        if (shared::ConvertiInNumero(RigheArt->textMatrix(r, colonna::Residuo)) != 0)
            RigheArt->setCellBackColor(r, colonna::Residuo, RossoChiaro);
        // Painted even while the column has width 0, so the band is already there when the column
        // is widened.
        RigheArt->setCellBackColor(r, colonna::ValoreSaldo, BandaGrigia);
    }
}

// Adds up what the grid holds, turned back from text into numbers. A hidden column keeps its text,
// so the residue enters the totals even when CTutti hides it.
void scadenze::calcolatotali()
{
    std::vector<std::pair<double, double>> righe;
    righe.reserve(std::size_t(RigheArt->rows()));
    for (int r = 1; r < RigheArt->rows(); ++r)
        righe.emplace_back(shared::ConvertiInNumero(RigheArt->textMatrix(r, colonna::ImportoDoc)),
                           shared::ConvertiInNumero(RigheArt->textMatrix(r, colonna::Residuo)));
    const TotaliScadenze totali = TotaliScadenze::calcola(righe);
    TotaleCredito->setText(shared::FormattaValuta(totali.Crediti));
    TotaleDebito->setText(shared::FormattaValuta(totali.Debiti));
    TotaleResiduo->setText(shared::FormattaValuta(totali.Residuo));
}

void scadenze::CaricaComboMultiAzienda()
{
    QStringList aziende;
    if (const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        aziende = m_ctx.errori.value([&] { return ElencoScadenze::Aziende(*db); }, aziende);
    // After a failed reading the list is empty and the old entries go, but the text in the box
    // stays.
    rimpiazzaVoci(CodiceAzienda, aziende);
}

void scadenze::rimpiazzaVoci(QComboBox *box, const QStringList &voci, bool tieniSingola)
{
    // Keeps the combo from signalling while its entries and text are in passing states.
    const QSignalBlocker blocco(box);
    const QString testo = box->currentText();
    const int cursore = box->lineEdit()->cursorPosition();
    // With tieniSingola and one entry X, inserting A and B at the top gives A, B, X; with two or
    // more entries the old ones are all removed.
    if (!tieniSingola || box->count() >= 2)
        box->clear();
    box->insertItems(0, voci);
    // Filling an empty combo selects its first entry. Dropping the selection also clears the edit
    // field, so the text is put back after this, and the cursor last.
    box->setCurrentIndex(-1);
    box->setEditText(testo);
    box->lineEdit()->setCursorPosition(cursore);
}

// The read-only flag doesn't bind an administrator.
bool scadenze::soloLettura() const
{
    return !shared::ControlloPermessi(m_ctx.stato).amministratore() && m_ctx.stato.permessi.PermessoCreditiDebitiSoloLettura;
}

// Every write checks the permission where it happens, whatever the buttons show.
bool scadenze::puoModificare()
{
    return shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::CreditiDebiti,
                                    shared::ControlloPermessi::Azione::Modifica, m_ctx.dialogs);
}

// Takes buttons away and gives none back: for a user who may write it returns at once, leaving
// SaldaTutto and CancellaSel as they were.
void scadenze::SettaPermessiUtente()
{
    if (!soloLettura())
        return;
    for (QPushButton *b : {CancellaSel, SaldaTutto, TabPag, SelezioneFun})
        b->setEnabled(false);
}

} // namespace vm::receivables
