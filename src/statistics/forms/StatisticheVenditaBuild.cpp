// The sales statistics window's controls, as designed.
#include "statistics/forms/StatisticheVendita.h"

#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::statistics {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

QComboBox *sceltaVendite(QWidget *parent, const char *name, int left, int top, int width, bool editabile)
{
    auto *c = make<QComboBox>(parent, name, left, top, width, 315);
    // All callers ask for an editable box, and the window depends on it: setEditText, used to
    // restore the saved values, has no effect on a box that is not editable.
    c->setEditable(editabile);
    // With NoInsert a text typed and confirmed stays in the edit field without being added to the
    // choices.
    if (editabile)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The total boxes are read-only because their figures come from the refresh, which clears and
// rewrites them.
QLineEdit *totaleVendite(QWidget *parent, const char *name, int left, int top)
{
    auto *box = make<QLineEdit>(parent, name, left, top, 1500, 315);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

vm::ui::FlexGrid *grigliaVendite(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *g = make<vm::ui::FlexGrid>(parent, name, left, top, width, height);
    // Settings common to the type list and the results. Selection works by whole rows, in keeping
    // with handlers that act on the row and not on the cell clicked.
    g->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    g->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    g->setAllowBigSelection(false);
    return g;
}

} // namespace

void StatisticheVendita::build()
{
    setObjectName(QStringLiteral("StatisticheVendita"));
    setWindowTitle(QStringLiteral("Statistiche Documenti"));
    // Positions and sizes are in twips, 1440 to the inch: at 96 dots per inch 15 make a pixel, and
    // the window measures 1024 by 632. The size is fixed, so controls can stand at fixed places,
    // the selection on the left up to 4320 and the results from 4440.
    setFixedSize(Twips::size(15360, 9480));
    // Qt's default tab order follows the order of creation, so moving a control within these two
    // methods also moves its turn with the Tab key.
    buildSelezione();
    buildRisultati();
}

void StatisticheVendita::buildSelezione()
{
    // Controls created inside a frame are placed relative to it: the year box at 120, 300 stands
    // at 240, 360 in the window.
    FrameData = make<QGroupBox>(this, "FrameData", 120, 60, 4200, 1320);
    FrameData->setTitle(QStringLiteral("Selezione Rapida Data"));
    AnnoRiferimento = sceltaVendite(FrameData, "AnnoRiferimento", 120, 300, 1800, true);
    Mese = sceltaVendite(FrameData, "Mese", 2040, 300, 2040, true);
    // In calendar order, so an item's index plus one is the number of the month.
    Mese->addItems({QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"), QStringLiteral("Aprile"),
                    QStringLiteral("Maggio"), QStringLiteral("Giugno"), QStringLiteral("Luglio"), QStringLiteral("Agosto"),
                    QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")});
    // Adding items to an empty combo box selects the first one; without this January would count
    // as chosen. The text set next is only a prompt, which the restore of the saved month
    // replaces.
    Mese->setCurrentIndex(-1);
    Mese->setEditText(QStringLiteral("<mese>"));
    label(FrameData, "Label1", QStringLiteral("da Data:"), 120, 780, 720);
    daDataDoc = make<QLineEdit>(FrameData, "daDataDoc", 840, 750, 1140, 315);
    label(FrameData, "Label2", QStringLiteral("a:"), 2040, 780, 240);
    aDataDoc = make<QLineEdit>(FrameData, "aDataDoc", 2280, 750, 1140, 315);
    Command2 = make<QPushButton>(FrameData, "Command2", QStringLiteral("<Tutti"), 3480, 750, 660, 315);

    label(this, "Label3", QStringLiteral("Cliente:"), 120, 1500, 1200);
    RagSociale = sceltaVendite(this, "RagSociale", 120, 1740, 3480, true);
    RagSociale->lineEdit()->setMaxLength(255);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("<Tutti"), 3660, 1740, 660, 315);

    ListaDocumenti = grigliaVendite(this, "ListaDocumenti", 120, 2160, 2880, 2400);
    // No title row and no fixed column: the types start at row 0, which is why the loops over this
    // list start there, while those over the results start at 1. Column 0 holds the mark and
    // column 1 the type.
    ListaDocumenti->setFixedRows(0);
    ListaDocumenti->setFixedCols(0);
    ListaDocumenti->setCols(2);
    ListaDocumenti->setRows(0);
    TuttiDoc = make<QPushButton>(this, "TuttiDoc", QStringLiteral("<       tutti"), 3060, 2160, 1260, 375);
    NessunoDoc = make<QPushButton>(this, "NessunoDoc", QStringLiteral("< nessuno"), 3060, 2580, 1260, 375);

    FrameArticoli = make<QGroupBox>(this, "FrameArticoli", 120, 4680, 4200, 780);
    FrameArticoli->setTitle(QStringLiteral("Articoli"));
    label(FrameArticoli, "Label4", QStringLiteral("Tipo:"), 120, 330, 540);
    TipoArt = sceltaVendite(FrameArticoli, "TipoArt", 660, 300, 2640, true);
    TipoArt->addItems({QStringLiteral("Nuovo"), QStringLiteral("Usato"), QStringLiteral("Ricambi"), QStringLiteral("Accessori"),
                       QStringLiteral("Varie"), QStringLiteral("Altro"), QStringLiteral("Software")});
    // An empty kind means all of them, and Aggiorna_Click also tests for it before computing the
    // net totals; left on the first item, the window would start narrowed to "Nuovo".
    TipoArt->setCurrentIndex(-1);
    TipoArt->setEditText(QString());
    Command3 = make<QPushButton>(FrameArticoli, "Command3", QStringLiteral("<  tutti"), 3360, 300, 720, 315);

    // Radio buttons exclude one another within the same parent, so this pair needs a frame
    // separate from the three grouping options; in a single frame, choosing a source would untick
    // the grouping.
    daDocdaMag = make<QGroupBox>(this, "daDocdaMag", 120, 5580, 4200, 900);
    daDocdaMag->setTitle(QStringLiteral("TIPO DI STATITICHE"));
    DaDocumenti = make<QRadioButton>(daDocdaMag, "DaDocumenti", QStringLiteral("Tutti gli Articoli del Documento"), 120, 270, 3900, 270);
    DaMagazzino = make<QRadioButton>(daDocdaMag, "DaMagazzino", QStringLiteral("Solo Articoli di Magazzino"), 120, 570, 3900, 270);
    DaDocumenti->setChecked(true);

    FrameRaggruppa = make<QGroupBox>(this, "FrameRaggruppa", 120, 6600, 4200, 1140);
    RaggruppaFatture = make<QRadioButton>(FrameRaggruppa, "RaggruppaFatture", QStringLiteral("Lista Documenti"), 120, 180, 3900, 270);
    RaggruppaArticoli =
        make<QRadioButton>(FrameRaggruppa, "RaggruppaArticoli", QStringLiteral("Raggruppa per Articolo"), 120, 480, 3900, 270);
    RaggruppaPerIva = make<QRadioButton>(FrameRaggruppa, "RaggruppaPerIva", QStringLiteral("Raggruppa per Iva"), 120, 780, 3900, 270);
    // The starting choice agrees with the fallback of the restore, and with PrezzoZero starting
    // disabled below, since that criterion does not apply to the document list.
    RaggruppaFatture->setChecked(true);

    FrameCriteri = make<QGroupBox>(this, "FrameCriteri", 120, 7860, 4200, 1140);
    FrameCriteri->setTitle(QStringLiteral("CRITERI  DI  VISUALIZZAZIONE"));
    VisTotali = make<QCheckBox>(FrameCriteri, "VisTotali", QStringLiteral("Visualizza Totali"), 120, 270, 3900, 255);
    TotPerCliente = make<QCheckBox>(FrameCriteri, "TotPerCliente", QStringLiteral("Dividi i Totali per Cliente"), 120, 540, 3900, 255);
    PrezzoZero = make<QCheckBox>(FrameCriteri, "PrezzoZero", QStringLiteral("No Prezzo=0 e Descrizioni"), 120, 810, 3900, 255);
    PrezzoZero->setEnabled(false);
}

void StatisticheVendita::buildRisultati()
{
    // 4440 + 10800 ends at 15240, leaving the same 120 margin as on the left. Changing this width
    // also affects the column widths worked out for the article analysis.
    TestateFatt = grigliaVendite(this, "TestateFatt", 4440, 120, 10800, 6840);
    TestateFatt->setFixedRows(1);
    TestateFatt->setFixedCols(0);
    // Eight columns, as many as the document list's layout; each analysis sets its own number when
    // it fills the grid.
    TestateFatt->setCols(8);
    TestateFatt->setRows(1);

    label(this, "Label5", QStringLiteral("Imponibile:"), 4440, 7140, 1680);
    // The boxes of this upper line are written by the VAT analysis and stay blank for the document
    // list; the two net ones below are written by the document list's totals.
    ImponibileTot = totaleVendite(this, "ImponibileTot", 6120, 7110);
    label(this, "Label6", QStringLiteral("Totale:"), 7740, 7140, 1140);
    TotaleTot = totaleVendite(this, "TotaleTot", 8880, 7110);
    label(this, "Label7", QStringLiteral("Imponibile Netto:"), 4440, 7560, 1680);
    ImponibileTotNetto = totaleVendite(this, "ImponibileTotNetto", 6120, 7530);
    label(this, "Label8", QStringLiteral("Totale Netto:"), 7740, 7560, 1140);
    TotaleTotNetto = totaleVendite(this, "TotaleTotNetto", 8880, 7530);

    ScontiEVarie = make<QGroupBox>(this, "ScontiEVarie", 10560, 7020, 4680, 1260);
    label(ScontiEVarie, "Label9", QStringLiteral(" Sconto Doc %     Sconto Merc"), 120, 180, 4500);
    TotSconto = totaleVendite(ScontiEVarie, "TotSconto", 120, 480);
    TotScontoMerceVal = totaleVendite(ScontiEVarie, "TotScontoMerceVal", 2040, 480);
    // These two ticks give the discount columns of the document list their width, so both columns
    // start hidden. They are not among the saved options and start unticked each time the window
    // is created.
    CSconto = make<QCheckBox>(ScontiEVarie, "CSconto", QStringLiteral("Visual. in griglia"), 120, 870, 1860, 255);
    CScontoVal = make<QCheckBox>(ScontiEVarie, "CScontoVal", QStringLiteral("Visual. in griglia"), 2040, 870, 1860, 255);

    Aggiorna = make<QPushButton>(this, "Aggiorna", QStringLiteral("Aggiorna Statistiche"), 4440, 8760, 2100, 435);
    Stampa = make<QPushButton>(this, "Stampa", QStringLiteral("Stampa Visualizzati"), 6660, 8760, 2100, 435);
    Command4 = make<QPushButton>(this, "Command4", QStringLiteral("Stampa Incassi Giornalieri"), 8880, 8760, 2520, 435);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("S"), 11460, 8760, 435, 435);
    Esci = make<QPushButton>(this, "Esci", QStringLiteral("Esci"), 14040, 8760, 1200, 435);
}

} // namespace vm::statistics
