// The article list: articles of the price list found by the start (or any part) of their type or
// description, taken into the current line or appended as new lines.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ArticoliDocumento.h"

#include "guests/forms/CampiModulo.h"

#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Twips;

// Finds price-list articles, shows them in a pop-up grid with a side panel, and copies the chosen
// one into the document's lines. CercaArticolo runs the search, fills and shows helpArt and
// highlights the first hit; helpArt_DblClick does the copying. ProvenienzaLista decides where an
// article goes: "RigheFatt" fills the current document line, other values append a new one. The
// article type is kept as a stored variable, so it returns when the list is next opened.
void DocumentoNew_E::ListaArticoli_Click()
{
    ChiudiListaDopoInserimento = false;
    shared::Variabili opzioni(m_contesto.stato, m_contesto.errori);
    // The type must be back in the combo before the search, because CercaArticolo reads it from
    // there.
    TipoArt->setEditText(opzioni.LeggiVariabileStringa(QStringLiteral("DocumentoNew_TipoArt")));
    ProvenienzaLista = QStringLiteral("ListaArticoli");
    CaricaPz1->setText(QStringLiteral("Aggiungi articolo in doc."));
    TestoRicercaArticolo.clear();
    CercaArticolo(TestoRicercaArticolo, QStringLiteral("Descrizione"));
}

// An empty campo keeps the field of the previous search; any field other than "Tipo" searches the
// description.
void DocumentoNew_E::CercaArticolo(const QString &testo, const QString &campo)
{
    // Row 0 is the header, so this makes the helpArt_Click call below treat row 1 as a new
    // selection even if row 1 was the last one clicked.
    RigaListaCliccata = 0;
    if (!campo.isEmpty())
        CampoRicercaArticolo = campo;
    ArticoliDocumento::Ricerca ricerca;
    ricerca.testo = testo;
    ricerca.campo = CampoRicercaArticolo == QLatin1String("Tipo") ? ArticoliDocumento::Campo::Tipo : ArticoliDocumento::Campo::Descrizione;
    ricerca.tipo = TipoArt->currentText();
    ricerca.ovunque = RicStr->isChecked();
    const QList<QStringList> righe = ArticoliDocumento(m_contesto.stato, m_contesto.errori).Cerca(ricerca);
    helpArt->setRedraw(false);
    helpArt->setRows(1);
    helpArt->setRows(int(righe.size()) + 1);
    // Results start at grid row 1, under the header: result 0 goes to row 1. value(c) yields an
    // empty string when a result has fewer than five fields.
    for (qsizetype r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 5; ++c)
            helpArt->setTextMatrix(int(r) + 1, c, righe[r].value(c));
    helpArt->setRedraw(true);
    CarArtPz->show();
    DimensionaGrigliaHelp_Click();
    helpArt->show();
    helpArt->raise();
    CarArtPz->raise();
    helpArt->setFocus();
    if (helpArt->rows() > 1) {
        helpArt->setRow(1);
        helpArt_Click();
    }
}

void DocumentoNew_E::CaricaComboTipoArt()
{
    const QStringList tipi = ArticoliDocumento(m_contesto.stato, m_contesto.errori).Tipi();
    if (!tipi.isEmpty())
        guests::CampiModulo::sostituisciVoci(TipoArt, tipi);
}

void DocumentoNew_E::DimensionaGrigliaHelp_Click()
{
    // The list covers the form from 150 twips below the top of Frame2.
    helpArt->setGeometry(Frame2->x(), Frame2->y() + Twips::toPixels(150), Twips::toPixels(12050), Twips::toPixels(3670));
    const struct {
        const char *titolo;
        int larghezza;
        Qt::Alignment allineamento;
    } colonne[] = {{"", 0, Qt::AlignLeft},
                   {"Tipo", 2000, Qt::AlignLeft},
                   {"Descrizione", 6000, Qt::AlignLeft},
                   {"Prezzo", 1200, Qt::AlignRight},
                   {"", 500, Qt::AlignRight}};
    for (int c = 0; c < 5; ++c) {
        helpArt->setTextMatrix(0, c, c == 4 ? m_contesto.stato.configurazione.SiglaImposta : QString::fromLatin1(colonne[c].titolo));
        helpArt->setColWidth(c, colonne[c].larghezza);
        helpArt->setColAlignment(c, colonne[c].allineamento | Qt::AlignBottom);
    }
    // Starting 100 twips higher and being 100 taller, the panel ends level with the bottom of the
    // list.
    CarArtPz->setGeometry(helpArt->x() + helpArt->width(), helpArt->y() - Twips::toPixels(100), CarArtPz->width(),
                          helpArt->height() + Twips::toPixels(100));
}

void DocumentoNew_E::esciList_Click()
{
    // The list does not hand its focus to whatever control comes next (the document's key would
    // then offer to save the document).
    if (helpArt->hasFocus() || (focusWidget() && CarArtPz->isAncestorOf(focusWidget())))
        RigheFatt->setFocus();
    helpArt->hide();
    CarArtPz->hide();
    TestoRicercaArticolo.clear();
    // When the list was opened from a document line, the column current in the grid is left alone.
    if (ProvenienzaLista != QLatin1String("RigheFatt")) {
        RigheFatt->setFocus();
        RigheFatt->setCol(ColDescrizione);
    }
}

void DocumentoNew_E::CaricaPz1_Click()
{
    ChiudiListaDopoInserimento = false;
    QtaIns->setText(QStringLiteral("1"));
    // Forces the append path in helpArt_DblClick, even if the list was opened from a document
    // line.
    ProvenienzaLista = QStringLiteral("ListaArticoli");
    CaricaPz1->setText(QStringLiteral("Aggiungi articolo in doc."));
    helpArt_DblClick();
}

void DocumentoNew_E::cma_Click()
{
    TipoArt->setEditText(QString());
    TipoArt_Click();
}

void DocumentoNew_E::TipoArt_Click()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileStringa(QStringLiteral("DocumentoNew_TipoArt"), TipoArt->currentText());
    // The empty field name keeps the current search field; only the type has changed.
    CercaArticolo(QString(), QString());
    // CercaArticolo leaves the focus on the list, so it is handed back to the combo.
    TipoArt->setFocus();
}

void DocumentoNew_E::TipoArt_LostFocus()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileStringa(QStringLiteral("DocumentoNew_TipoArt"), TipoArt->currentText());
}

void DocumentoNew_E::helpArt_Click()
{
    // A new search can return fewer rows than the last: with row 8 highlighted and only 3 rows
    // now, the index falls back to 1.
    if (RigaEvidenziataListino >= helpArt->rows())
        RigaEvidenziataListino = 1;
    const int riga = helpArt->row();
    if (riga == RigaListaCliccata)
        return;
    if (riga > 0) {
        // The old row is cleared before the new one is coloured, so when both are the same row it
        // ends up highlighted.
        for (int c = 0; c < helpArt->cols(); ++c) {
            if (RigaEvidenziataListino < helpArt->rows())
                helpArt->setCellBackColor(RigaEvidenziataListino, c, vm::ui::Colours::WindowBackground);
            helpArt->setCellBackColor(riga, c, VerdeChiaro);
        }
        RigaEvidenziataListino = riga;
    } else {
        RigaEvidenziataListino = 1;
    }
    RigaListaCliccata = riga;
}

void DocumentoNew_E::helpArt_DblClick()
{
    const bool dallaGriglia = ProvenienzaLista == QLatin1String("RigheFatt");
    // Only the header is present, so there is nothing to copy; a list opened from a document line
    // is closed.
    if (helpArt->rows() < 2) {
        if (dallaGriglia) {
            RigheFatt->setFocus();
            esciList_Click();
        }
        return;
    }
    const int articolo = helpArt->row();
    if (dallaGriglia) {
        if (RigheFatt->rows() < 2)
            AggiungiRiga_Click();
        // A quantity already typed in the line is kept; only an empty one becomes 1.
        if (RigheFatt->textMatrix(RigheFatt->row(), ColQta).isEmpty())
            RigheFatt->setTextMatrix(RigheFatt->row(), ColQta, QStringLiteral("1"));
    } else {
        AggiungiRiga_Click();
        RigheFatt->setTextMatrix(RigheFatt->row(), ColQta, QtaIns->text());
    }
    // Read after AggiungiRiga_Click, whose new line has to be the current row for the copy to land
    // in it.
    const int riga = RigheFatt->row();
    const std::pair<int, int> copie[] = {{0, ColCodProdotto}, {1, ColCodArt}, {2, ColDescrizione}, {3, ColPrezzoIvaInclusa}, {4, ColIva}};
    for (const auto &[da, a] : copie)
        RigheFatt->setTextMatrix(riga, a, helpArt->textMatrix(articolo, da));
    // "MATRICOLA" stands for no serial number. Any other text goes into the line, and the box is
    // then reset so the next article does not inherit it.
    if (MatrIns->text() != QLatin1String("MATRICOLA")) {
        RigheFatt->setTextMatrix(riga, ColMatricola, MatrIns->text());
        if (RigheFatt->colWidth(ColMatricola) == 0)
            ImmMatricola_Click();
        MatrIns->setText(QStringLiteral("MATRICOLA"));
    }
    RigheFatt->setTextMatrix(riga, ColChiMovimenta, QString());
    CalcolaFatt();
    if (dallaGriglia) {
        RigheFatt->setFocus();
        RigheFatt->setCol(ColQta);
    }
    // Closing must come before ProvenienzaLista is reset: esciList_Click reads it, and would
    // otherwise move the cursor from the quantity to the description.
    if (ChiudiListaDopoInserimento)
        esciList_Click();
    // If the list stays open, the next double click appends a line instead of overwriting the one
    // just filled.
    ProvenienzaLista = QStringLiteral("ListaArticoli");
    CaricaPz1->setText(QStringLiteral("Aggiungi articolo in doc."));
}

} // namespace vm::documents
