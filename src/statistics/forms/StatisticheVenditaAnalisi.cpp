// The sales statistics window's refresh: the analysis chosen into the grid and the total boxes,
// the grid's layouts and criteria, and the opening of a listed document.
#include "statistics/forms/StatisticheVendita.h"

#include "statistics/StatisticheDocumenti.h"
#include "statistics/StatisticheRighe.h"

#include "documents/forms/DocumentoNew_E.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::statistics {

namespace {

// One grid column. A width of 0 hides it but keeps its position, so the code can go on addressing
// cells by fixed column numbers.
struct ColonnaVendite {
    const char *titolo;
    int larghezza;
    bool destra = false; // figures to the right, texts to the left
};

// The rows of an analysis in the grid, under its title row.
void mostraRighe(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe, int colonne)
{
    // Drawing is suspended while the cells are rewritten and resumed at the end; a return added in
    // between would have to turn it on again.
    griglia.setRedraw(false);
    griglia.clear();
    griglia.setCols(colonne);
    // One row more than the data, for the titles: three results give four rows, and result 0 lands
    // in row 1. With no results the title row alone remains.
    griglia.setRows(int(righe.size()) + 1);
    // value(c) yields an empty text past the end of a result, so a row shorter than the column
    // count leaves blank cells instead of reading out of range.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < colonne; ++c)
            griglia.setTextMatrix(r + 1, c, righe[r].value(c));
    griglia.setRedraw(true);
}

// The titles, widths and alignments of an analysis: every column set, so that none keeps the
// alignment of another analysis that the grid showed before.
void intestaColonne(vm::ui::FlexGrid &griglia, const QList<ColonnaVendite> &colonne, const QList<QString> &titoli = {})
{
    griglia.setRow(0);
    // The column count is set again from the layout, so the layout must list as many columns as
    // the rows were written with; fewer would cut off data.
    griglia.setCols(int(colonne.size()));
    for (int c = 0; c < colonne.size(); ++c) {
        // A title in titoli replaces the fixed one only when it is not null. The {} entries and
        // the positions past the list's end are null and keep the fixed title; this is how titles
        // known only at run time, such as the tax's name, get in.
        griglia.setTextMatrix(0, c, titoli.value(c).isNull() ? QString::fromUtf8(colonne[c].titolo) : titoli.value(c));
        griglia.setColWidth(c, colonne[c].larghezza);
        griglia.setColAlignment(c, (colonne[c].destra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

} // namespace

// Empties all six boxes before a refresh, so that a figure the chosen analysis does not compute
// stays blank instead of keeping the previous one.
void StatisticheVendita::svuotaTotali()
{
    for (QLineEdit *box : {ImponibileTot, TotaleTot, ImponibileTotNetto, TotaleTotNetto, TotSconto, TotScontoMerceVal})
        box->clear();
}

void StatisticheVendita::Aggiorna_Click()
{
    if (RipristinoInCorso)
        return;
    // Hidden during the work because one refresh may fill the grid up to three times; what the
    // last analysis wrote is what stays.
    TestateFatt->hide();
    svuotaTotali();
    if (RaggruppaFatture->isChecked()) {
        AggiornaPerFattue_Click();
    } else {
        // The document list runs for its net totals and discounts only when no kind narrows the lines.
        if (TipoArt->currentText().isEmpty())
            AggiornaPerFattue_Click();
        // Runs for the article grouping too, since it alone fills ImponibileTot and TotaleTot.
        // With articles chosen and no kind written, the document list gives the net totals, this
        // gives the other two, and the articles then replace the grid's rows.
        AggiornaPerIva_Click();
        if (RaggruppaArticoli->isChecked())
            AggiornaPerArticoli_Click();
    }
    TestateFatt->show();
}

void StatisticheVendita::AggiornaPerFattue_Click()
{
    // Totals and rows are asked with the same copy of the selection, so both answer the same
    // criteria.
    const SelezioneVendite s = selezione();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    // The optional tells a failure from totals of zero: on failure it is empty and the boxes stay
    // blank, while real zeros are formatted and shown.
    if (const auto t = m_ctx.errori.value(
            [&] { return std::optional<StatisticheDocumenti::Totali>(StatisticheDocumenti::totali(*db, s)); },
            std::optional<StatisticheDocumenti::Totali>())) {
        ImponibileTotNetto->setText(shared::FormattaValuta(t->imponibile));
        TotaleTotNetto->setText(shared::FormattaValuta(t->totale));
        TotSconto->setText(shared::FormattaValuta(t->sconto));
        TotScontoMerceVal->setText(shared::FormattaValuta(t->scontoMerce));
    }
    const QList<QStringList> righe = m_ctx.errori.value([&] { return StatisticheDocumenti::righe(*db, s); }, QList<QStringList>());
    mostraRighe(*TestateFatt, righe, StatisticheDocumenti::Colonne);
    DimensionaGriglia_Click();
}

// Sets the document list's layout. With VisTotali ticked the type, date and number shrink to 0,
// and the customer too unless TotPerCliente is ticked: with both ticked the widths start 0, 0, 0,
// 6000. The columns are hidden, not removed, because TestateFatt_DblClick reads columns 0 to 2.
void StatisticheVendita::DimensionaGriglia_Click()
{
    const bool totali = VisTotali->isChecked();
    const auto larghezza = [](int normale, bool nascondi) { return nascondi ? 0 : normale; };
    intestaColonne(*TestateFatt, {{"Tipo Doc", larghezza(1400, totali)},
                                  {"Data Doc", larghezza(1400, totali)},
                                  {"N.roDoc", larghezza(1100, totali), true},
                                  {"Ragione Sociale", larghezza(6000, totali && !TotPerCliente->isChecked())},
                                  {"Imponibile", 1200, true},
                                  {"Totale", 1200, true},
                                  {"Sconto %", larghezza(1100, !CSconto->isChecked()), true},
                                  {"Sconto M.", larghezza(1100, !CScontoVal->isChecked()), true}});
}

void StatisticheVendita::AggiornaPerArticoli_Click()
{
    const SelezioneVendite s = selezione();
    QList<QStringList> righe;
    // If the archive does not open, the empty list is still shown, so the grid takes the article
    // titles and not the rows of an earlier analysis.
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        righe = m_ctx.errori.value([&] { return StatisticheRighe::articoli(*db, s); }, righe);
    mostraRighe(*TestateFatt, righe, StatisticheRighe::ColonneArticoli);
    DimensioneGrigliaArticoli_Click();
}

// The visible widths add up to 5200 + 1200 + 1800 + 400 + 1800 = 10400, inside the grid's 10800.
// The first four columns are kept at width 0, and the eighth takes its title from the
// configuration.
void StatisticheVendita::DimensioneGrigliaArticoli_Click()
{
    // The description narrower than the designed 5900 twips, so that "Tot.(Imponibile)" stands inside
    // the grid with its scroll bar rather than past its edge.
    intestaColonne(*TestateFatt,
                   {{"Cliente", 0}, {"Tipo Doc", 0}, {"N.ro Doc", 0}, {"Data Doc", 0}, {"Descrizione Articolo", LarghezzaDescrizioneArticolo},
                    {"Q.ta", 1200, true}, {"Prezzo M.(Imp.)", 1800, true}, {"", 400, true}, {"Tot.(Imponibile)", 1800, true}},
                   {{}, {}, {}, {}, {}, {}, {}, m_ctx.stato.configurazione.SiglaImposta, {}});
}

void StatisticheVendita::AggiornaPerIva_Click()
{
    const SelezioneVendite s = selezione();
    StatisticheRighe::Iva iva;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        iva = m_ctx.errori.value([&] { return StatisticheRighe::iva(*db, s); }, iva);
    mostraRighe(*TestateFatt, iva.righe, StatisticheRighe::ColonneIva);
    DimensioneGrigliaIva_Click();
    // These two arrive as texts ready to show, unlike the document list's totals, which are
    // formatted by the caller.
    ImponibileTot->setText(iva.imponibileTot);
    TotaleTot->setText(iva.totaleTot);
}

void StatisticheVendita::DimensioneGrigliaIva_Click()
{
    const QString sigla = m_ctx.stato.configurazione.SiglaImposta;
    // Eleven columns, five of them visible. The two untitled ones, at positions 7 and 10, get
    // their titles from the second list, the first with "% " in front.
    intestaColonne(*TestateFatt,
                   {{"Cliente", 0}, {"Tipo Doc", 0}, {"N.ro Doc", 0}, {"Data Doc", 0}, {"Descrizione Articolo", 0}, {"Q.ta", 1200, true},
                    {"Primo Prezzo", 0, true}, {"", 800, true}, {"Tot. Imponibile", 1600, true}, {"Totale", 1600, true}, {"", 1400, true}},
                   {{}, {}, {}, {}, {}, {}, {}, QStringLiteral("% ") + sigla, {}, {}, sigla});
    TestateFatt->setVisible(true);
}

// Matches the criteria to the grouping. A disabled or hidden box keeps its tick, and selezione()
// and SalvaImpostazioni() still read it, so the choice returns with the grouping it belongs to.
// Stampa_Click relies on the visibility of daDocdaMag set here.
void StatisticheVendita::criteriRaggruppamento()
{
    const bool lista = RaggruppaFatture->isChecked();
    VisTotali->setEnabled(lista);
    TotPerCliente->setEnabled(lista);
    PrezzoZero->setEnabled(!lista);
    daDocdaMag->setVisible(!lista);
    CSconto->setVisible(lista);
    CScontoVal->setVisible(lista);
}

void StatisticheVendita::Raggruppa_MouseUp(QRadioButton *)
{
    criteriRaggruppamento();
    Aggiorna_Click();
}

void StatisticheVendita::TotPerCliente_MouseUp()
{
    // Totals per customer are a form of the totals view, so ticking this ticks that one as well;
    // unticking leaves the totals on. It happens before the refresh, which reads both.
    if (TotPerCliente->isChecked())
        VisTotali->setChecked(true);
    Aggiorna_Click();
}

void StatisticheVendita::TestateFatt_DblClick()
{
    // Only the rows of the document list stand for a single document.
    if (!RaggruppaFatture->isChecked())
        return;
    const int riga = TestateFatt->row();
    // Row 0 holds the titles, and a row whose second cell does not read as a date names no
    // document to open.
    if (riga < 1 || riga >= TestateFatt->rows() || !shared::LeggiData(TestateFatt->textMatrix(riga, 1)))
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Carico il Documento a cui fa riferimento il movimento?"), vm::ui::Buttons::YesNo,
                              vm::ui::Icon::Question)
        != vm::ui::Answer::Yes)
        return;
    // The document is handed over through the shared state, as the texts shown in the grid. It is
    // a reference, so the assignments reach that state, and they are completed before the form is
    // shown.
    shared::StatoGlobale::Fattura &consegna = m_ctx.stato.fattura;
    consegna.TipoDocumentoDaAprire = TestateFatt->textMatrix(riga, 0);
    consegna.DataDocumentoDaAprire = TestateFatt->textMatrix(riga, 1);
    consegna.NumeroDocumentoDaAprire = TestateFatt->textMatrix(riga, 2);
    consegna.RichiestaApriDocumento = TestateFatt->textMatrix(riga, 0);
    m_ctx.forms.show<documents::DocumentoNew_E>();
}

} // namespace vm::statistics
