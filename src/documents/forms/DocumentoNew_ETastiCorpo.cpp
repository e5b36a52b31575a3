// The body grid's own handlers: typing straight into the current cell, Enter along the editable
// columns and on to the next line, the cell marker that follows the current cell, the Delete,
// Insert, F4 and F12 keys, the right button, and the focus coming and going.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ArticoliDocumento.h"
#include "documents/CampiDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/StatoGlobale.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::documents {

namespace {

// Qt reports the main Return key and the keypad Enter as different keys; both count as Enter here.
bool invio(int tasto)
{
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

} // namespace

void DocumentoNew_E::RigheFatt_GotFocus()
{
    // The flag asks only for a return to the cell saved by RigheFatt_LostFocus. It is cleared
    // first, so it serves one return of the focus and the next one takes the normal path.
    if (RiposizionaGriglia) {
        RiposizionaGriglia = false;
        rigaCorrente(RigaCellaAttiva, ColonnaCellaAttiva);
        return;
    }
    // Row 0 is the heading, so fewer than two rows means there is no line to type in.
    if (RigheFatt->rows() < 2)
        AggiungiRiga_Click();
    if (RigheFatt->row() >= 1) {
        QString cella = RigheFatt->text();
        if (cella.endsWith(doc().MarcaCella))
            cella.chop(doc().MarcaCella.size());
        testo(editor, cella);
    }
    if (RigheFatt->col() == ColCodArt)
        RigheFatt->setCol(ColDescrizione);
    // Placed last, once the column has settled, so that the marker lands on the cell that is
    // really current.
    mettiMarca();
}

void DocumentoNew_E::RigheFatt_LostFocus()
{
    // With the flag on, the loss of focus is a passing one: the cell is remembered, but nothing is
    // recalculated and the marker stays.
    if (RiposizionaGriglia) {
        RigaCellaAttiva = RigheFatt->row();
        ColonnaCellaAttiva = RigheFatt->col();
        return;
    }
    togliMarca(RigheFatt->row(), RigheFatt->col());
    RigaCellaAttiva = RigheFatt->row();
    ColonnaCellaAttiva = RigheFatt->col();
    CalcolaFatt();
    RigheFatt->setRedraw(false);
    // Sweeps every body cell, not just the current one, so no marker is left in the text of a
    // line. Redraw is off meanwhile to avoid repainting cell by cell.
    for (int r = 1; r < RigheFatt->rows(); ++r)
        for (int c = 1; c < NumeroColonne; ++c)
            togliMarca(r, c);
    RigheFatt->setRedraw(true);
    Frame1->setTitle(QString());
}

void DocumentoNew_E::RigheFatt_SelChange()
{
    // The marker belongs to the grid with the focus; cells moved by code elsewhere carry none.
    if (!RigheFatt->hasFocus())
        return;
    // The grid has already moved, so the cell being left is known only from the stored row and
    // column.
    togliMarca(RigaCorrenteCorpo, ColonnaCorrenteCorpo);
    if (RigheFatt->row() >= 1 && RigheFatt->row() < RigheFatt->rows()) {
        QString cella = RigheFatt->text();
        if (cella.endsWith(doc().MarcaCella))
            cella.chop(doc().MarcaCella.size());
        // The earlier value is put back rather than false, so a call made while the form is
        // already showing a document does not end that state too soon.
        const bool prima = m_mostrando;
        m_mostrando = true; // the editor shows the cell: it writes nothing back
        testo(editor, cella);
        m_mostrando = prima;
    }
    mettiMarca();
}

void DocumentoNew_E::RigheFatt_Click()
{
    ProvenienzaLista = QStringLiteral("RigheFatt");
    CaricaPz1->setText(QStringLiteral("Inserisci articolo nel doc."));
    const QString imposta = m_contesto.stato.configurazione.DescrizioneImposta;
    QString aiuto;
    // A negative mouse column means the pointer gives no column, and the current one chooses the
    // help text.
    switch (RigheFatt->mouseCol() >= 0 ? RigheFatt->mouseCol() : RigheFatt->col()) {
    case ColCodProdotto:
        aiuto = QStringLiteral("Indice: Non Modificare: E' L'indice dell'articolo che viene scaricato dal magazzino");
        break;
    case ColCodArt:
        aiuto = QStringLiteral("F12: Per Descrizione Lunga - F4: Ricerca articolo a partire dalla codice articolo immesso");
        break;
    case ColDescrizione:
        aiuto = QStringLiteral("F12: Per Descrizione Lunga - F4: Ricerca articolo a partire dalla descrizione immessa");
        break;
    case ColQta: aiuto = QStringLiteral("Quantità: Usare max ") + QString::number(2) + QStringLiteral(" cifre decimali."); break;
    case ColPrezzo:
        aiuto = QStringLiteral("Prezzo Un.: Massimo ") + QString::number(2) + QStringLiteral(" cifre decimali")
                + QStringLiteral(" (Per scorporare ") + imposta + QStringLiteral(" cliccare due volte sul prezzo)");
        break;
    case ColIva: aiuto = imposta; break;
    case ColScontoArt: aiuto = QStringLiteral("Sconto: Sconto Articolo (Massimo 2 cifre decimali)"); break;
    case ColTotale: aiuto = QStringLiteral("Totale: Non Modificare: Viene Calcolato Automaticamente"); break;
    case ColMatricola: aiuto = QStringLiteral("Matricola: inserire la Matricola per prodotti che lo prevedono"); break;
    default: aiuto = QStringLiteral("Corpo Documento"); break;
    }
    Frame1->setTitle(aiuto);
}

void DocumentoNew_E::RigheFatt_KeyDown(int tasto)
{
    QString cella = RigheFatt->text();
    if (cella.endsWith(doc().MarcaCella))
        cella.chop(doc().MarcaCella.size());
    TestoRicercaArticolo = cella;
    const int colonna = RigheFatt->col();
    if (colonna == ColDescrizione || colonna == ColCodArt) {
        ChiudiListaDopoInserimento = true;
        // F4 starts the search. While helpArt is showing, any other key except Enter searches
        // again, so the list follows the typing; Enter is left free for moving on.
        if (tasto == Qt::Key_F4 || (helpArt->isVisibleTo(this) && !invio(tasto))) {
            ProvenienzaLista = QStringLiteral("RigheFatt");
            CaricaPz1->setText(QStringLiteral("Inserisci articolo nel doc."));
            CercaArticolo(TestoRicercaArticolo, colonna == ColDescrizione ? QStringLiteral("Descrizione") : QStringLiteral("Tipo"));
        }
    }
    mettiMarca();
}

void DocumentoNew_E::RigheFatt_KeyPress(int carattere)
{
    if (carattere == 27)
        return;
    const int riga = RigheFatt->row();
    if (riga < 1 || riga >= RigheFatt->rows())
        return;
    // The marker sits at the end of the cell's text. If it stayed, backspace would cut into it and
    // typed characters would land after it.
    togliMarca(riga, RigheFatt->col());
    const int colonna = RigheFatt->col();
    // In the numeric columns a point becomes the decimal comma: typing 2.5 stores 2,5. The range
    // test relies on ColQta to ColScontoArt being consecutive columns.
    if (colonna >= ColQta && colonna <= ColScontoArt && carattere == '.')
        carattere = ',';
    if (carattere == 8) {
        QString cella = RigheFatt->text();
        cella.chop(1);
        RigheFatt->setText(cella);
    } else if (carattere == 13) {
        // The line is completed from the article before the cursor moves on, and the column is
        // read again below because descrizioneDaListino sets it.
        if (colonna == ColDescrizione && !RigheFatt->text().trimmed().isEmpty())
            descrizioneDaListino();
        if (RigheFatt->col() == ColCodArt && !RigheFatt->text().isEmpty())
            RigheFatt->setText(QString()); // article codes are 0 characters long
        if (RigheFatt->col() < ColScontoArt) {
            RigheFatt->setCol(RigheFatt->col() + 1);
        } else if (riga < RigheFatt->rows() - 1) {
            // On to the next line that carries an article, or to the last line.
            int prossima = riga + 1;
            const auto senzaArticolo = [this](int r) { return Numero(RigheFatt->textMatrix(r, ColCodProdotto)) == 0; };
            // The search stops at the last row even if that has no article. With rows 1 to 4,
            // Enter on row 1 and articles only on 1 and 4, it passes 2 and 3 and stops at 4.
            while (senzaArticolo(prossima) && prossima < RigheFatt->rows() - 1)
                ++prossima;
            rigaCorrente(prossima, ColCodProdotto);
            // A last line with a description but no article is a free text line already in use, so
            // a fresh one is added after it.
            if (prossima == RigheFatt->rows() - 1 && senzaArticolo(prossima)
                && !RigheFatt->textMatrix(prossima, ColDescrizione).trimmed().isEmpty())
                AggiungiRiga_Click();
            RigheFatt->setCol(ColCodArt);
            scorriFinoA(RigheFatt->row());
        } else {
            AggiungiRiga_Click();
        }
    } else if (carattere >= 32 && carattere != 127) {
        // Longest text accepted per column. The test runs before the character is added, so the
        // 64th character of a description is taken and the 65th is dropped. Columns not listed
        // have no limit here.
        const std::pair<int, int> limiti[] = {{ColDescrizione, 64}, {ColQta, 7}, {ColPrezzo, 10}, {ColScontoArt, 4}, {ColIva, 2},
                                              {ColMatricola, 22}};
        for (const auto &[c, limite] : limiti)
            if (colonna == c && RigheFatt->text().size() >= limite)
                return;
        RigheFatt->setText(RigheFatt->text() + QChar(carattere));
    } else {
        return;
    }
    if (RigheFatt->col() == ColCodArt && !RigheFatt->text().isEmpty())
        Frame1->setTitle(QStringLiteral("Codice Articolo.(Lunghezza Max: ") + QString::number(0)
                         + QStringLiteral(") \\ Ricerca articolo da Codice a Barre "));
    const bool prima = m_mostrando;
    m_mostrando = true;
    testo(editor, RigheFatt->text());
    m_mostrando = prima;
    mettiMarca();
}

// Completes a line from the article whose description matches the cell. It acts only on a line
// without an article index, so a line already tied to an article keeps it.
void DocumentoNew_E::descrizioneDaListino()
{
    const int riga = RigheFatt->row();
    const std::optional<ArticoliDocumento::Articolo> articolo =
        ArticoliDocumento(m_contesto.stato, m_contesto.errori).PerDescrizione(RigheFatt->text());
    if (articolo && RigheFatt->textMatrix(riga, ColCodProdotto).trimmed().isEmpty()) {
        RigheFatt->setTextMatrix(riga, ColCodProdotto, articolo->indice);
        RigheFatt->setTextMatrix(riga, ColCodArt, articolo->tipo);
        const std::pair<int, QString> valori[] = {{ColDescrizione, articolo->descrizione},
                                                  {ColQta, QStringLiteral("1")},
                                                  {ColPrezzoIvaInclusa, articolo->prezzo},
                                                  {ColIva, articolo->iva}};
        // Only blank cells are filled: a quantity of 3 typed beforehand stays 3, while an empty
        // one becomes 1.
        for (const auto &[c, valore] : valori)
            if (RigheFatt->textMatrix(riga, c).trimmed().isEmpty())
                RigheFatt->setTextMatrix(riga, c, valore);
    }
    // The Enter handling in RigheFatt_KeyPress goes on from this column and steps one to the
    // right.
    RigheFatt->setCol(ColDescrizione);
}

void DocumentoNew_E::RigheFatt_KeyUp(int tasto)
{
    // The marker must go before the discount and the totals are read from the cells, or it would
    // be taken as part of their text.
    togliMarca(RigheFatt->row(), RigheFatt->col());
    const int colonna = RigheFatt->col();
    if (colonna == ColScontoArt && RigheFatt->row() >= 1) {
        const QString sconto = CampiDocumento::ScontoRiga(RigheFatt->text());
        if (sconto != RigheFatt->text())
            RigheFatt->setText(sconto);
    }
    if (colonna >= ColQta && colonna <= ColScontoArt) {
        // The totals follow the key without the cell being left.
        RiposizionaGriglia = true;
        // With RiposizionaGriglia on, a loss of focus during the recalculation only saves the
        // cell, so RigheFatt_LostFocus does not start a second CalcolaFatt. The same guard
        // surrounds Command1_Click below.
        CalcolaFatt();
        RiposizionaGriglia = false;
    }
    if (tasto == Qt::Key_Delete) {
        RiposizionaGriglia = true;
        Command1_Click();
        RiposizionaGriglia = false;
        if (RigheFatt->col() == ColCodArt)
            RigheFatt->setCol(ColDescrizione);
    }
    if (tasto == Qt::Key_F12)
        agg_descrizione_Click();
    if (tasto == Qt::Key_Insert) {
        // Insert opens a line within the body, except on the last row, where it appends one.
        if (RigheFatt->row() < RigheFatt->rows() - 1)
            InserisciRiga_Click();
        else
            AggiungiRiga_Click();
        if (RigheFatt->col() == ColCodArt)
            RigheFatt->setCol(ColDescrizione);
    }
    if (BoxDescrizioneLunga->isVisibleTo(this))
        return; // the long description has the row now
    mettiMarca();
    // Enter moved one column right in RigheFatt_KeyPress and may have reached a column of zero
    // width, which cannot be seen. The cursor then hops on: with ColPrezzo hidden it goes to
    // ColPrezzoIvaInclusa.
    if (invio(tasto)) {
        if (RigheFatt->col() == ColPrezzoIvaInclusa && RigheFatt->colWidth(ColPrezzoIvaInclusa) == 0)
            RigheFatt->setCol(ColIva);
        if (RigheFatt->col() == ColPrezzo && RigheFatt->colWidth(ColPrezzo) == 0)
            RigheFatt->setCol(ColPrezzoIvaInclusa);
        if (RigheFatt->col() == ColCodArt && RigheFatt->colWidth(ColCodArt) == 0)
            RigheFatt->setCol(ColDescrizione);
    }
}

void DocumentoNew_E::RigheFatt_MouseUp(Qt::MouseButton pulsante)
{
    // The right button runs the same command as the Delete key in RigheFatt_KeyUp; other buttons
    // do nothing here.
    if (pulsante != Qt::RightButton)
        return;
    Command1_Click();
}

} // namespace vm::documents
