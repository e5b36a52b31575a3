// The document form's body grid: its layout, the row commands, the totals after a change, the
// cell marker and the cell editor.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/CampiDocumento.h"

#include "shared/StatoGlobale.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Colours;

namespace {

constexpr Qt::Alignment SinistraBasso = Qt::AlignLeft | Qt::AlignBottom;
constexpr Qt::Alignment CentroBasso = Qt::AlignHCenter | Qt::AlignBottom;

// One column of the default layout: its index, its title and its width in twips, where width 0
// hides the column but keeps its cells.
struct Colonna {
    int colonna;
    const char *titolo;
    int larghezza;
};

} // namespace

// Puts the grid back to its default layout. Since the table sets a width for columns 0 to 18, it
// also undoes the columns opened by altro_Click and ImmMatricola_Click. The visible widths add up
// to 7900 + 800 + 1300 + 440 + 600 + 1500 = 12540 twips.
void DocumentoNew_E::DimensionaGriglia_Click()
{
    RigheFatt->setCols(NumeroColonne);
    const QString sigla = m_contesto.stato.configurazione.SiglaImposta;
    static const Colonna colonne[] = {{0, "NroDoc", 0},   {1, "DataDoc", 0},       {2, "TipoDoc", 0},  {3, "RigaDoc", 0},
                                      {4, "Ind", 0},      {5, "CodArt", 0},        {6, "Descrizione", 7900},
                                      {7, "Q.ta", 800},   {8, "", 0},              {9, "Prezzo U.", 1300},
                                      {10, "", 440},      {11, "%Sc.", 600},       {12, "", 0},        {13, "Totale", 1500},
                                      {14, "", 0},        {15, "", 0},             {16, "", 0},        {17, "", 0},
                                      {18, "", 0}};
    for (const Colonna &c : colonne) {
        // The tax column takes its title from the configuration, so its entry in the table stays
        // blank.
        RigheFatt->setTextMatrix(0, c.colonna, c.colonna == ColIva ? sigla : QString::fromLatin1(c.titolo));
        RigheFatt->setColWidth(c.colonna, c.larghezza);
        if (c.colonna >= ColRigaDoc && c.colonna <= ColChiMovimenta)
            RigheFatt->setFixedAlignment(c.colonna, CentroBasso);
    }
    RigheFatt->setColAlignment(ColCodArt, SinistraBasso);
    RigheFatt->setColAlignment(ColDescrizione, SinistraBasso);
    RigheFatt->setColAlignment(ColTotaleIvato, Qt::AlignRight | Qt::AlignBottom);
    // Must follow the loop, which has just set these columns to the widths of the table.
    if (ColonneDiServizio) {
        RigheFatt->setColWidth(ColCodProdotto, 1000);
        RigheFatt->setColWidth(ColChiMovimenta, 1600);
        RigheFatt->setTextMatrix(0, ColChiMovimenta, QStringLiteral("ChiMovimenta"));
    }
    agg_descrizione->move(vm::ui::Twips::toPixels(7600), RigheFatt->y() + vm::ui::Twips::toPixels(50));
}

// Shows or hides the product code column. The column's own width is the only state, and the 600
// twips come out of the description so that the grid keeps its total width: from the default 7900
// the description goes to 7300 and back.
void DocumentoNew_E::altro_Click()
{
    if (RigheFatt->colWidth(ColCodProdotto) != 0) {
        RigheFatt->setColWidth(ColCodProdotto, 0);
        RigheFatt->setTextMatrix(0, ColCodProdotto, QString());
        RigheFatt->setColWidth(ColDescrizione, RigheFatt->colWidth(ColDescrizione) + 600);
    } else {
        RigheFatt->setTextMatrix(0, ColCodProdotto, QStringLiteral("Ind"));
        RigheFatt->setColWidth(ColCodProdotto, 600);
        RigheFatt->setColWidth(ColDescrizione, RigheFatt->colWidth(ColDescrizione) - 600);
    }
}

// Stamps the document's key on a row. The row must already be in the grid, because the line number
// is taken from the row count: after appending to a grid of 3 rows there are 4, and the new row 3
// gets "3".
void DocumentoNew_E::nuovaRigaDocumento(int riga)
{
    RigheFatt->setTextMatrix(riga, ColNroDoc, NroDoc->text());
    RigheFatt->setTextMatrix(riga, ColDataDoc, DataDoc->text());
    RigheFatt->setTextMatrix(riga, ColTipoDoc, TipoDoc->currentText());
    RigheFatt->setTextMatrix(riga, ColRigaDoc, QString::number(RigheFatt->rows() - 1));
}

// Scrolls so that the given row has 15 rows above it: for row 20 the top row becomes 5. Up to row
// 15 the scroll position is left as it is.
void DocumentoNew_E::scorriFinoA(int riga)
{
    if (riga > 15)
        RigheFatt->setTopRow(riga - 15);
}

void DocumentoNew_E::rigaCorrente(int riga, int colonna)
{
    RigheFatt->setRow(riga);
    RigheFatt->setCol(colonna);
}

void DocumentoNew_E::AggiungiRiga_Click()
{
    RigheFatt->setRows(RigheFatt->rows() + 1);
    const int riga = RigheFatt->rows() - 1;
    nuovaRigaDocumento(riga);
    rigaCorrente(riga, ColDescrizione);
    // The row count is one more than the new row's index, so with 21 rows the top row is 6 and the
    // new row 20 stands 14 rows below it.
    scorriFinoA(RigheFatt->rows());
    RigheFatt->setFocus();
}

void DocumentoNew_E::coloraRiga(int riga, int primaColonna, int ultimaColonna, int colore)
{
    for (int c = primaColonna; c <= ultimaColonna; ++c)
        RigheFatt->setCellBackColor(riga, c, colore);
}

// Deletes the current line after a question. The title row and a grid without lines are refused
// before anything is coloured.
void DocumentoNew_E::Command1_Click()
{
    const int riga = RigheFatt->row();
    if (riga < 1 || RigheFatt->rows() < 2)
        return;
    // The colour shows the operator which line the question is about, so it has to be set before
    // the message.
    coloraRiga(riga, 0, NumeroColonne - 1, GrigioCancella);
    if (m_contesto.dialogs.message(QStringLiteral("CANCELLARE RIGA ? "), vm::ui::Buttons::YesNo) == vm::ui::Answer::Yes) {
        if (RigheFatt->rows() == 2) {
            // The only line: an empty one takes its place.
            RigheFatt->setRows(1);
            RigheFatt->setRows(2);
        } else {
            RigheFatt->removeItem(riga);
        }
    } else {
        // The row goes back to the plain window background; the colour it had before is not kept.
        coloraRiga(riga, 0, NumeroColonne - 1, Colours::WindowBackground);
    }
    CalcolaFatt();
    // Deleting the last line can leave the current row past the end: with 6 rows, removing row 5
    // leaves 4 as the highest index, and the minimum brings the row back to it.
    rigaCorrente(std::min(RigheFatt->row(), RigheFatt->rows() - 1), ColCodArt);
    RigheFatt->setFocus();
}

// Inserts an empty line at the current row, which moves down by one together with those below it.
// InserisciDescrizioneLunga also calls this, with ChiediPosizioneRiga off so that no question
// appears for each row.
void DocumentoNew_E::InserisciRiga_Click()
{
    const int riga = RigheFatt->row();
    if (riga < 1 || RigheFatt->rows() < 2)
        return;
    if (ChiediPosizioneRiga) {
        // One cell stands for the whole row: its colour is given back to columns 1 and up once the
        // question is answered.
        const int colore = RigheFatt->cellBackColor(riga, ColCodArt);
        coloraRiga(riga, 1, NumeroColonne - 1, VerdeChiaro);
        const bool si = m_contesto.dialogs.message(QStringLiteral("La Nuova riga verrà posizionata nella seguente posizione si/no ? "),
                                                   vm::ui::Buttons::YesNo)
                        == vm::ui::Answer::Yes;
        // Restored before the answer is looked at, so that the green goes away on a refusal too.
        coloraRiga(riga, 1, NumeroColonne - 1, colore);
        if (!si)
            return;
    }
    RigheFatt->addItem(QString(), riga);
    nuovaRigaDocumento(riga);
    rigaCorrente(riga, ColCodArt);
    scorriFinoA(riga);
    RigheFatt->setFocus();
}

// Shows or hides the serial number and its count together, judging by the width of the first. The
// description gives up 2000 + 500 = 2500 twips and gets them back on hiding: 7900 becomes 5400,
// then 7900 again.
void DocumentoNew_E::ImmMatricola_Click()
{
    RigheFatt->setFixedAlignment(ColMatricola, CentroBasso);
    const bool mostra = RigheFatt->colWidth(ColMatricola) == 0;
    RigheFatt->setTextMatrix(0, ColMatricola, mostra ? QStringLiteral("Matricola") : QString());
    RigheFatt->setColWidth(ColMatricola, mostra ? 2000 : 0);
    RigheFatt->setTextMatrix(0, ColNroStampe, mostra ? QStringLiteral("Nro") : QString());
    RigheFatt->setColWidth(ColNroStampe, mostra ? 500 : 0);
    RigheFatt->setColWidth(ColDescrizione, RigheFatt->colWidth(ColDescrizione) + (mostra ? -2500 : 2500));
}

void DocumentoNew_E::pmeno_Click()
{
    pmeno->hide();
    // Taking the focus away from the description box is what closes it:
    // BoxDescrizioneLunga_LostFocus then lays its text out into rows.
    RigheFatt->setFocus();
}

// Recalculates the document from what the form shows. The form is read first, otherwise the engine
// would work on old values; then only the price and the two total columns come back into the grid,
// and the totals are shown last.
void DocumentoNew_E::CalcolaFatt()
{
    leggiDocumento();
    m_motore.CalcolaFatt();
    const std::vector<RigaFatt> &righe = doc().RigheFatt;
    for (std::size_t r = 0; r < righe.size() && int(r) + 1 < RigheFatt->rows(); ++r)
        for (int c : {int(ColPrezzo), int(ColTotale), int(ColTotaleIvato)})
            if (RigheFatt->textMatrix(int(r) + 1, c) != righe[r][std::size_t(c)])
                RigheFatt->setTextMatrix(int(r) + 1, c, righe[r][std::size_t(c)]);
    mostraTotali();
}

// Removes the marker from the end of a cell. Positions outside the lines or columns are ignored,
// so callers may pass a remembered position that no longer exists.
void DocumentoNew_E::togliMarca(int riga, int colonna)
{
    if (riga < 1 || riga >= RigheFatt->rows() || colonna < 0 || colonna >= RigheFatt->cols())
        return;
    const QString &marca = doc().MarcaCella;
    QString cella = RigheFatt->textMatrix(riga, colonna);
    if (!marca.isEmpty() && cella.endsWith(marca)) {
        cella.chop(marca.size());
        RigheFatt->setTextMatrix(riga, colonna, cella);
    }
}

// Adds the marker to the current cell, once only: a cell that already ends with it stays as it is.
// The position is remembered even when the current row is the title row, which gets no marker.
void DocumentoNew_E::mettiMarca()
{
    const int riga = RigheFatt->row();
    const int colonna = RigheFatt->col();
    if (riga >= 1 && riga < RigheFatt->rows()) {
        const QString cella = RigheFatt->textMatrix(riga, colonna);
        if (cella.isEmpty() || !cella.endsWith(doc().MarcaCella))
            RigheFatt->setTextMatrix(riga, colonna, cella + doc().MarcaCella);
    }
    RigaCorrenteCorpo = riga;
    ColonnaCorrenteCorpo = colonna;
}

// Remembers the cell under edit apart from the grid's current cell, which may have moved by the
// time editor_LostFocus has to restore the colour.
void DocumentoNew_E::editor_GotFocus()
{
    RigaCellaAttiva = RigheFatt->row();
    ColonnaCellaAttiva = RigheFatt->col();
    // Has to be read before the next line paints over it.
    ColoreCellaEditor = RigheFatt->cellBackColor(RigaCellaAttiva, ColonnaCellaAttiva);
    RigheFatt->setCellBackColor(RigaCellaAttiva, ColonnaCellaAttiva, ArancioEditor);
    colora(editor, ArancioEditor);
}

void DocumentoNew_E::editor_Change()
{
    // Text set while the form is being filled is no edit and must not go into the current cell;
    // nor may anything go into the titles.
    if (m_mostrando || RigheFatt->row() < 1 || RigheFatt->row() >= RigheFatt->rows())
        return;
    RigheFatt->setText(editor->text());
}

// Returns whether the character may enter the editor.
bool DocumentoNew_E::editor_KeyPress(int carattere)
{
    // Backspace passes before the length checks, so a full box can still be shortened.
    if (carattere == 8)
        return true;
    const int colonna = RigheFatt->col();
    const qsizetype lunghezza = editor->text().size();
    // Longest text by column. A quantity of 6 characters takes a seventh, one of 7 takes no more;
    // 64 is also the row length for long descriptions. Columns not listed have no limit here.
    const std::pair<int, int> limiti[] = {{ColDescrizione, 64}, {ColQta, 7}, {ColPrezzo, 10}, {ColIva, 2}, {ColScontoArt, 4},
                                          {ColMatricola, 22}};
    if (colonna == ColCodArt)
        return false;
    for (const auto &[c, limite] : limiti)
        if (colonna == c && lunghezza >= limite)
            return false;
    if (carattere == 13)
        RigheFatt->setFocus();
    return true;
}

void DocumentoNew_E::editor_KeyUp()
{
    const int colonna = RigheFatt->col();
    if (colonna == ColScontoArt) {
        const QString sconto = CampiDocumento::ScontoRigaEditor(editor->text());
        // Written back only when the rule changed something, so that ordinary typing does not move
        // the caret.
        if (sconto != editor->text()) {
            editor->setText(sconto);
            editor->setCursorPosition(int(sconto.size()));
        }
    }
    // Only these columns enter into the amounts; typing a description does not recalculate the
    // document.
    if (colonna == ColQta || colonna == ColPrezzo || colonna == ColIva || colonna == ColScontoArt)
        CalcolaFatt();
}

void DocumentoNew_E::editor_LostFocus()
{
    const int riga = RigheFatt->row();
    const int colonna = RigheFatt->col();
    // The line may have been deleted while it was being edited, so the remembered row is checked
    // against the present row count.
    if (RigaCellaAttiva >= 1 && RigaCellaAttiva < RigheFatt->rows())
        RigheFatt->setCellBackColor(RigaCellaAttiva, ColonnaCellaAttiva, ColoreCellaEditor);
    colora(editor, GrigioEditor);
    // The current cell as it was on entry to this method, whatever the repainting did to it.
    rigaCorrente(riga, colonna);
}

} // namespace vm::documents
