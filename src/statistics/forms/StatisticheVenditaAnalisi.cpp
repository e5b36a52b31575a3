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

struct ColonnaVendite {
    const char *titolo;
    int larghezza;
};

// The rows of an analysis in the grid, under its title row.
void mostraRighe(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe, int colonne)
{
    griglia.setRedraw(false);
    griglia.clear();
    griglia.setCols(colonne);
    griglia.setRows(int(righe.size()) + 1);
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < colonne; ++c)
            griglia.setTextMatrix(r + 1, c, righe[r].value(c));
    griglia.setRedraw(true);
}

void intestaColonne(vm::ui::FlexGrid &griglia, const QList<ColonnaVendite> &colonne, const QList<QString> &titoli = {})
{
    griglia.setRow(0);
    griglia.setCols(int(colonne.size()));
    for (int c = 0; c < colonne.size(); ++c) {
        griglia.setTextMatrix(0, c, titoli.value(c).isNull() ? QString::fromUtf8(colonne[c].titolo) : titoli.value(c));
        griglia.setColWidth(c, colonne[c].larghezza);
    }
}

} // namespace

void StatisticheVendita::svuotaTotali()
{
    for (QLineEdit *box : {ImponibileTot, TotaleTot, ImponibileTotNetto, TotaleTotNetto, TotSconto, TotScontoMerceVal})
        box->clear();
}

void StatisticheVendita::Aggiorna_Click()
{
    if (RipristinoInCorso)
        return;
    TestateFatt->hide();
    svuotaTotali();
    if (RaggruppaFatture->isChecked()) {
        AggiornaPerFattue_Click();
    } else {
        // The document list runs for its net totals and discounts only when no kind narrows the lines.
        if (TipoArt->currentText().isEmpty())
            AggiornaPerFattue_Click();
        AggiornaPerIva_Click();
        if (RaggruppaArticoli->isChecked())
            AggiornaPerArticoli_Click();
    }
    TestateFatt->show();
}

void StatisticheVendita::AggiornaPerFattue_Click()
{
    const SelezioneVendite s = selezione();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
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

void StatisticheVendita::DimensionaGriglia_Click()
{
    const bool totali = VisTotali->isChecked();
    const auto larghezza = [](int normale, bool nascondi) { return nascondi ? 0 : normale; };
    intestaColonne(*TestateFatt, {{"Tipo Doc", larghezza(1400, totali)},
                                  {"Data Doc", larghezza(1400, totali)},
                                  {"N.roDoc", larghezza(1100, totali)},
                                  {"Ragione Sociale", larghezza(6000, totali && !TotPerCliente->isChecked())},
                                  {"Imponibile", 1200},
                                  {"Totale", 1200},
                                  {"Sconto %", larghezza(1100, !CSconto->isChecked())},
                                  {"Sconto M.", larghezza(1100, !CScontoVal->isChecked())}});
    for (int c = 4; c < 8; ++c)
        TestateFatt->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void StatisticheVendita::AggiornaPerArticoli_Click()
{
    const SelezioneVendite s = selezione();
    QList<QStringList> righe;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        righe = m_ctx.errori.value([&] { return StatisticheRighe::articoli(*db, s); }, righe);
    mostraRighe(*TestateFatt, righe, StatisticheRighe::ColonneArticoli);
    DimensioneGrigliaArticoli_Click();
}

void StatisticheVendita::DimensioneGrigliaArticoli_Click()
{
    intestaColonne(*TestateFatt,
                   {{"Cliente", 0}, {"Tipo Doc", 0}, {"N.ro Doc", 0}, {"Data Doc", 0}, {"Descrizione Articolo", 5900},
                    {"Q.ta", 1200}, {"Prezzo M.(Imp.)", 1800}, {"", 400}, {"Tot.(Imponibile)", 1800}},
                   {{}, {}, {}, {}, {}, {}, {}, m_ctx.stato.configurazione.SiglaImposta, {}});
    for (int c = 5; c < 9; ++c)
        TestateFatt->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

void StatisticheVendita::AggiornaPerIva_Click()
{
    const SelezioneVendite s = selezione();
    StatisticheRighe::Iva iva;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        iva = m_ctx.errori.value([&] { return StatisticheRighe::iva(*db, s); }, iva);
    mostraRighe(*TestateFatt, iva.righe, StatisticheRighe::ColonneIva);
    DimensioneGrigliaIva_Click();
    ImponibileTot->setText(iva.imponibileTot);
    TotaleTot->setText(iva.totaleTot);
}

void StatisticheVendita::DimensioneGrigliaIva_Click()
{
    const QString sigla = m_ctx.stato.configurazione.SiglaImposta;
    intestaColonne(*TestateFatt,
                   {{"Cliente", 0}, {"Tipo Doc", 0}, {"N.ro Doc", 0}, {"Data Doc", 0}, {"Descrizione Articolo", 0}, {"Q.ta", 1200},
                    {"Primo Prezzo", 0}, {"", 800}, {"Tot. Imponibile", 1600}, {"Totale", 1600}, {"", 1400}},
                   {{}, {}, {}, {}, {}, {}, {}, QStringLiteral("% ") + sigla, {}, {}, sigla});
    for (int c = 5; c < 10; ++c)
        TestateFatt->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    TestateFatt->setColAlignment(10, Qt::AlignRight | Qt::AlignVCenter);
    TestateFatt->setVisible(true);
}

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
    if (TotPerCliente->isChecked())
        VisTotali->setChecked(true);
    Aggiorna_Click();
}

void StatisticheVendita::TestateFatt_DblClick()
{
    if (!RaggruppaFatture->isChecked())
        return;
    const int riga = TestateFatt->row();
    if (riga < 1 || riga >= TestateFatt->rows() || !shared::LeggiData(TestateFatt->textMatrix(riga, 1)))
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Carico il Documento a cui fa riferimento il movimento?"), vm::ui::Buttons::YesNo,
                              vm::ui::Icon::Question)
        != vm::ui::Answer::Yes)
        return;
    shared::StatoGlobale::Fattura &consegna = m_ctx.stato.fattura;
    consegna.TipoDocumentoDaAprire = TestateFatt->textMatrix(riga, 0);
    consegna.DataDocumentoDaAprire = TestateFatt->textMatrix(riga, 1);
    consegna.NumeroDocumentoDaAprire = TestateFatt->textMatrix(riga, 2);
    consegna.RichiestaApriDocumento = TestateFatt->textMatrix(riga, 0);
    m_ctx.forms.show<documents::DocumentoNew_E>();
}

} // namespace vm::statistics
