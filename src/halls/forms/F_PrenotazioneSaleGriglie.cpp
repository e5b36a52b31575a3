// The hall booking window's grids as lists of rows, its contacts and its extras.
#include "halls/forms/F_PrenotazioneSale.h"

#include "halls/CaricamentoSala.h"

#include "halls/forms/HallsContext.h"

#include "rooms/LetturaCampi.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace vm::halls {

using rooms::LetturaCampi;
using vm::ui::Twips;

// Going down to the header row first drops the old cells, so none shows through where a new row is
// shorter. Data row r lands on grid row r + 1, so three rows make a grid of four. Cells beyond the
// headings are ignored, and missing ones stay blank.
void F_PrenotazioneSale::riempi(vm::ui::FlexGrid &griglia, const QStringList &intestazioni, const QList<QStringList> &righe)
{
    griglia.setRedraw(false);
    griglia.setRows(1);
    griglia.setCols(int(intestazioni.size()));
    griglia.setRows(1 + int(righe.size()));
    for (int c = 0; c < intestazioni.size(); ++c)
        griglia.setTextMatrix(0, c, intestazioni.at(c));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < intestazioni.size() && c < righe.at(r).size(); ++c)
            griglia.setTextMatrix(r + 1, c, righe.at(r).at(c));
    griglia.setRedraw(true);
}

// The reverse of riempi: the header is left out, and hidden columns are included, so the keys
// travel with the rows.
QList<QStringList> F_PrenotazioneSale::righe(const vm::ui::FlexGrid &griglia)
{
    QList<QStringList> dati;
    for (int r = 1; r < griglia.rows(); ++r) {
        QStringList riga;
        for (int c = 0; c < griglia.cols(); ++c)
            riga << griglia.textMatrix(r, c);
        dati << riga;
    }
    return dati;
}

// Makes the number in each row equal to its position in the grid. posizione trusts that number to
// put an edited row back, so it has to run after every insertion or removal.
void F_PrenotazioneSale::rinumera(vm::ui::FlexGrid &griglia, int colonna)
{
    for (int r = 1; r < griglia.rows(); ++r)
        griglia.setTextMatrix(r, colonna, QString::number(r));
}

// With the header and a single data row, rows() is 2 and the grid is cut back to its header
// instead of removing the item; riga counts only from two data rows up.
void F_PrenotazioneSale::togliRiga(vm::ui::FlexGrid &griglia, int riga)
{
    if (griglia.rows() < 3)
        griglia.setRows(1);
    else
        griglia.removeItem(riga);
}

// Where an entry goes back into a grid: the position it was taken from (the end when beyond it),
// or a new row at the end. The new row is empty.
int F_PrenotazioneSale::posizione(vm::ui::FlexGrid &griglia, QLineEdit &indiceRiga)
{
    int p = LetturaCampi::intero(indiceRiga.text());
    // 0 stands for an entry that was not taken from the grid; it goes to the end.
    if (p != 0) {
        // With a header and three rows, rows() is 4: position 3 inserts before the third row,
        // while 7 becomes 4, the new end. The field is corrected as well, because Ins_Click copies
        // it into the row.
        if (p >= griglia.rows()) {
            p = griglia.rows();
            indiceRiga.setText(QString::number(p));
        }
        griglia.addItem(QString(), p);
        return p;
    }
    griglia.addItem(QString());
    return griglia.rows() - 1;
}

// Takes a row out for editing while keeping a full copy, hidden keys included, with the position
// it had. The copy is made before the removal shifts the rows. It overwrites whatever fuori held,
// so a row already out must be put back before this is called.
void F_PrenotazioneSale::togliInEntrata(vm::ui::FlexGrid &griglia, int riga, std::optional<RigaFuori> &fuori)
{
    RigaFuori r{riga, {}};
    for (int c = 0; c < griglia.cols(); ++c)
        r.celle << griglia.textMatrix(riga, c);
    fuori = std::move(r);
    togliRiga(griglia, riga);
}

void F_PrenotazioneSale::rimetti(vm::ui::FlexGrid &griglia, std::optional<RigaFuori> &fuori)
{
    // Empties the holder while taking its content, so a second call finds nothing and cannot
    // insert the row twice.
    const std::optional<RigaFuori> r = std::exchange(fuori, std::nullopt);
    if (!r)
        return;
    // The grid may have become shorter meanwhile; rows() is the position just after the last row,
    // so the row then goes to the end.
    const int p = std::min(r->riga, griglia.rows());
    griglia.addItem(QString(), p);
    for (int c = 0; c < r->celle.size() && c < griglia.cols(); ++c)
        griglia.setTextMatrix(p, c, r->celle.at(c));
}

// An empty answer means the grid still holds the rows it was loaded with; otherwise the answer is
// its present content, cells parted by tabs and rows by line breaks.
QString F_PrenotazioneSale::diversaDa(const vm::ui::FlexGrid &griglia, const RigheGriglia &caricate)
{
    const QList<QStringList> ora = righe(griglia);
    if (ora == caricate.righe)
        return QString();
    QStringList testo;
    for (const QStringList &r : ora)
        testo << r.join(u'\t');
    // The closing line break keeps a grid emptied of all its rows apart from an unchanged one: no
    // rows join to an empty text, which alone would read as no difference.
    return testo.join(u'\n') + u'\n';
}

// Contacts

void F_PrenotazioneSale::AggiornaGrigliaRiferimenti_Click()
{
    // Fills the grid from the booking's reading, not from what the grid holds, so contacts edited
    // there and not saved give way to the loaded ones.
    mostraRiferimenti(CaricamentoSala::griglia(letto(), RecordPrenotazioneSala::Riferimenti));
}

void F_PrenotazioneSale::mostraRiferimenti(RigheGriglia lette)
{
    riempi(*GrigliaRiferimenti,
           {QStringLiteral("Indice"), QStringLiteral("IndicePrenotazioneAssociata"), QStringLiteral("IndiceRiga"), QStringLiteral("Contatto"),
            QStringLiteral("Telefono")},
           lette.righe);
    // The three key columns are hidden by zero width, not left out: their cells still come back
    // through righe.
    for (int c = 0; c < 3; ++c)
        GrigliaRiferimenti->setColWidth(c, 0);
    GrigliaRiferimenti->setColWidth(3, Twips::fromPixels(Contatto->width()) + 20);
    GrigliaRiferimenti->setColWidth(4, Twips::fromPixels(Telefono->width()) + 20);
    // The rows are read back from the grid instead of keeping those passed in, so that diversaDa
    // later compares grid text with grid text. A short row, for example, comes back padded to all
    // five columns and does not look changed.
    lette.righe = righe(*GrigliaRiferimenti);
    m_caricata.riferimenti = std::move(lette);
}

// Puts the contact in the fields into the grid, either as a new row or in place of the one taken
// out by a double click. A new contact has blank key cells.
void F_PrenotazioneSale::InsRiferimenti_Click()
{
    if (Contatto->text().isEmpty()) {
        messaggio(QStringLiteral("Inserire un contatto"), QStringLiteral("Contatto"));
        return;
    }
    const int r = posizione(*GrigliaRiferimenti, *IndiceRigaRiferimenti);
    // A contact taken out and put back is its stored row still, edited: it keeps its key.
    if (m_riferimentoFuori)
        for (const int c : {ColonneRiferimenti::Indice, ColonneRiferimenti::IndicePrenotazioneAssociata})
            GrigliaRiferimenti->setTextMatrix(r, c, m_riferimentoFuori->celle.value(c));
    GrigliaRiferimenti->setTextMatrix(r, ColonneRiferimenti::Contatto, Contatto->text());
    GrigliaRiferimenti->setTextMatrix(r, ColonneRiferimenti::Telefono, Telefono->text());
    rinumera(*GrigliaRiferimenti, ColonneRiferimenti::IndiceRiga);
    // Must come before PulisciCampiRiferimenti, which puts back any row still out: the old version
    // would otherwise reappear beside the edited one.
    m_riferimentoFuori.reset(); // put back as edited
    PulisciCampiRiferimenti();
    Contatto->setFocus();
}

void F_PrenotazioneSale::GrigliaRiferimenti_DblClick()
{
    int r = GrigliaRiferimenti->row();
    // Row 0 is the header and cannot be edited.
    if (r < 1 || r >= GrigliaRiferimenti->rows())
        return;
    // A row already out goes back as it stood before this one comes out.
    if (m_riferimentoFuori) {
        // Read before rimetti, which empties the holder.
        const int prima = m_riferimentoFuori->riga;
        rimetti(*GrigliaRiferimenti, m_riferimentoFuori);
        // The returning row pushes down those at or after its place. If row 2 was out and row 3 is
        // double-clicked, that contact now sits at 4; had row 5 been out, it would still be at 3.
        if (prima <= r)
            ++r;
    }
    IndiceRigaRiferimenti->setText(GrigliaRiferimenti->textMatrix(r, ColonneRiferimenti::IndiceRiga));
    Contatto->setText(GrigliaRiferimenti->textMatrix(r, ColonneRiferimenti::Contatto));
    Telefono->setText(GrigliaRiferimenti->textMatrix(r, ColonneRiferimenti::Telefono));
    togliInEntrata(*GrigliaRiferimenti, r, m_riferimentoFuori);
    rinumera(*GrigliaRiferimenti, ColonneRiferimenti::IndiceRiga);
}

void F_PrenotazioneSale::PulisciCampiRiferimenti()
{
    // A contact given up is the booking's still.
    if (m_riferimentoFuori) {
        rimetti(*GrigliaRiferimenti, m_riferimentoFuori);
        rinumera(*GrigliaRiferimenti, ColonneRiferimenti::IndiceRiga);
    }
    // With the position blank, the next contact entered is added at the end.
    IndiceRigaRiferimenti->clear();
    Contatto->clear();
    Telefono->clear();
}

// Extras

void F_PrenotazioneSale::Aggiorna_Click()
{
    // Stored before the grid is filled, because mostraAccessori uses it to work out which extras
    // are hidden.
    m_filtroAccessori = TipoSel->currentText();
    // Another filter shows the extras of the reading the booking was loaded with.
    mostraAccessori(CaricamentoSala::griglia(letto(), RecordPrenotazioneSala::Accessori, m_filtroAccessori));
}

void F_PrenotazioneSale::mostraAccessori(RigheGriglia lette)
{
    // Taken from the same reading and filter as the rows shown, so that shown and hidden extras
    // together make up the whole booking. Whoever calls this with other rows must set
    // m_filtroAccessori to match.
    m_accessoriNascosti = RecordPrenotazioneSala::accessoriNascosti(letto(), m_filtroAccessori);
    riempi(*RigheArt,
           {QStringLiteral("Indice"), QStringLiteral("IndiceRiga"), QStringLiteral("IndicePrenotazioneAssociata"),
            QStringLiteral("IndiceAccessorio"), QStringLiteral("Data"), QStringLiteral("Tipo"), QStringLiteral("Descrizione"),
            QStringLiteral("Qta"), QStringLiteral("Prezzo"), m_ctx.stato.configurazione.SiglaImposta},
           lette.righe);
    for (int c = 0; c < 4; ++c)
        RigheArt->setColWidth(c, 0);
    // In the order of the visible columns: column 4 takes the width of Data, campi[0], and column
    // 9 that of Iva, campi[5]. A column moved in the headings has to move here too.
    QWidget *campi[] = {Data, Tipo, Descrizione, Qta, Prezzo, Iva};
    for (int c = 4; c < 10; ++c)
        RigheArt->setColWidth(c, Twips::fromPixels(campi[c - 4]->width()) + 20);
    // Has to run before the rows are read back: it rewrites the prices in currency format, and a
    // copy taken earlier would make untouched extras look changed to diversaDa.
    CalcolaTotaleGrigliaAccessori_Click();
    lette.righe = righe(*RigheArt);
    m_caricata.accessori = std::move(lette);
}

// Adds up the price column as it stands; the quantity is not multiplied in, so Prezzo counts as
// the amount of the whole row. Only rows in the grid are counted, not those the filter hides.
void F_PrenotazioneSale::CalcolaTotaleGrigliaAccessori_Click()
{
    double totale = 0;
    for (int r = 1; r < RigheArt->rows(); ++r) {
        const QString cella = RigheArt->textMatrix(r, ColonneAccessori::Prezzo);
        if (shared::LeggiNumero(cella))
            RigheArt->setTextMatrix(r, ColonneAccessori::Prezzo, shared::FormattaValuta(*shared::LeggiNumero(cella)));
        // Reads the cell again after formatting, so the total is the sum of the prices as
        // displayed.
        totale += shared::ConvertiInNumero(RigheArt->textMatrix(r, ColonneAccessori::Prezzo));
    }
    m_totaleAccessori = totale;
    TotaleAccessori->setText(shared::FormattaValuta(totale));
}

void F_PrenotazioneSale::Ins_Click()
{
    // All the checks come before posizione, which already inserts a row: an entry refused for its
    // date, description, rate, quantity or price leaves the grid as it was.
    const std::optional<vm::DateTime> giorno = shared::LeggiData(Data->text());
    if (!giorno)
        return messaggio(QStringLiteral("Valorizzare correttamente la data"), QStringLiteral("Data"));
    if (Descrizione->currentText().isEmpty())
        return messaggio(QStringLiteral("Valorizzare il campo descrizione"), QStringLiteral("Descrizione"));
    // The rate and the quantity may not be 0 (the quantity may be below it: a line that gives back).
    using shared::RegolaNumero;
    const QString imposta = m_ctx.stato.configurazione.DescrizioneImposta;
    const std::optional<double> iva = shared::LeggiNumeroBox(Iva, imposta, RegolaNumero::aliquota(), m_ctx.dialogs);
    if (!iva)
        return;
    if (*iva == 0)
        return messaggio(QStringLiteral("Valorizzare campo ") + imposta, QStringLiteral("Iva"));
    const std::optional<double> qta = shared::LeggiNumeroBox(Qta, QStringLiteral("Qtà"), RegolaNumero::importo(), m_ctx.dialogs);
    if (!qta)
        return;
    if (*qta == 0)
        return messaggio(QStringLiteral("Valorizzare campo Qtà"), QStringLiteral("Qta"));
    const std::optional<double> prezzo = shared::LeggiNumeroBox(Prezzo, QStringLiteral("Prezzo"), RegolaNumero::importo(), m_ctx.dialogs);
    if (!prezzo)
        return;
    const int r = posizione(*RigheArt, *IndiceRiga);
    using namespace ColonneAccessori;
    // An extra taken out and put back is its stored row still, edited: it keeps its key, so that
    // the save edits that row (and tells another workstation's change to it).
    if (m_accessorioFuori)
        for (const int c : {ColonneAccessori::Indice, ColonneAccessori::IndicePrenotazioneAssociata})
            RigheArt->setTextMatrix(r, c, m_accessorioFuori->celle.value(c));
    RigheArt->setTextMatrix(r, ColonneAccessori::IndiceRiga, QString::number(LetturaCampi::intero(IndiceRiga->text())));
    RigheArt->setTextMatrix(r, ColonneAccessori::IndiceAccessorio, QString::number(LetturaCampi::intero(IndiceAccessorio->currentText())));
    // Date and numbers are written from the values just parsed, not from the typed text, so the
    // cells have one form however they were entered.
    RigheArt->setTextMatrix(r, ColonneAccessori::Data, giorno->toDateText());
    RigheArt->setTextMatrix(r, ColonneAccessori::Tipo, Tipo->currentText());
    RigheArt->setTextMatrix(r, ColonneAccessori::Descrizione, Descrizione->currentText());
    RigheArt->setTextMatrix(r, ColonneAccessori::Qta, PrenotazioniSale::testoNumero(*qta));
    RigheArt->setTextMatrix(r, ColonneAccessori::Prezzo, PrenotazioniSale::testoNumero(*prezzo));
    RigheArt->setTextMatrix(r, ColonneAccessori::Iva, PrenotazioniSale::testoNumero(*iva));
    // Inserting in the middle shifts the rows below, and the number written above is only the
    // entry's own; this makes the whole column follow the positions again.
    rinumera(*RigheArt, ColonneAccessori::IndiceRiga);
    // Has to precede PulisciCampiAccessori: that calls rimettiAccessorio, which would bring back
    // the old version of the extra as a second row.
    m_accessorioFuori.reset(); // put back as edited
    PulisciCampiAccessori();
    PulisciGrigliaAccessori();
    // The extras' total is renewed before the booking's total below, after the new row is in and
    // its price can be formatted.
    CalcolaTotaleGrigliaAccessori_Click();
    Tipo->setFocus();
    CalcolaTotale_Click();
}

// Moves an extra from the grid into the entry fields. Until it is put back by Ins_Click or by
// clearing the fields, the row is held in m_accessorioFuori and not in the grid.
void F_PrenotazioneSale::RigheArt_DblClick()
{
    int r = RigheArt->row();
    if (r < 1 || r >= RigheArt->rows())
        return;
    if (m_accessorioFuori) {
        // Same shift as for the contacts: a row returning at or above the clicked one moves it
        // down by one. rimettiAccessorio also renumbers, so the IndiceRiga read below already
        // belongs to the grid with that row back.
        const int prima = m_accessorioFuori->riga;
        rimettiAccessorio();
        if (prima <= r)
            ++r;
    }
    BloccaClickRigheArt = true;
    // Raised before the fields are filled, and still raised when the method returns;
    // Command3_Click lowers it.
    RicercaSospesa = true;
    IndiceRiga->setText(RigheArt->textMatrix(r, ColonneAccessori::IndiceRiga));
    IndiceAccessorio->setEditText(RigheArt->textMatrix(r, ColonneAccessori::IndiceAccessorio));
    Data->setText(RigheArt->textMatrix(r, ColonneAccessori::Data));
    Tipo->setEditText(RigheArt->textMatrix(r, ColonneAccessori::Tipo));
    Descrizione->setEditText(RigheArt->textMatrix(r, ColonneAccessori::Descrizione));
    Qta->setText(RigheArt->textMatrix(r, ColonneAccessori::Qta));
    Prezzo->setText(RigheArt->textMatrix(r, ColonneAccessori::Prezzo));
    Iva->setText(RigheArt->textMatrix(r, ColonneAccessori::Iva));
    // Only after the fields have been read, since the removal moves another row to position r.
    togliInEntrata(*RigheArt, r, m_accessorioFuori);
    rinumera(*RigheArt, ColonneAccessori::IndiceRiga);
    // While the extra is out its price leaves the totals: with rows of 30 and 20, taking out the
    // second shows 30 until it returns.
    CalcolaTotaleGrigliaAccessori_Click();
    CalcolaTotale_Click();
}

// Puts back an extra whose editing was given up, exactly as it was, and brings numbers and totals
// in line. Does nothing when no extra is out, so it can be called freely.
void F_PrenotazioneSale::rimettiAccessorio()
{
    if (!m_accessorioFuori)
        return;
    rimetti(*RigheArt, m_accessorioFuori);
    rinumera(*RigheArt, ColonneAccessori::IndiceRiga);
    CalcolaTotaleGrigliaAccessori_Click();
    CalcolaTotale_Click();
}

void F_PrenotazioneSale::PulisciCampiAccessori()
{
    rimettiAccessorio(); // an extra given up is the booking's still
    // The date starts from today rather than blank, since Ins_Click refuses an entry without a
    // valid date.
    Data->setText(vm::core::Clock::today().toDateText());
    IndiceAccessorio->setEditText(QString());
    // A blank position makes the next extra a new row at the end.
    IndiceRiga->clear();
    Tipo->setEditText(QString());
    Descrizione->setEditText(QString());
    PrezzoUnitario->clear();
    Qta->clear();
    Prezzo->clear();
    Iva->clear();
}

void F_PrenotazioneSale::Command3_Click()
{
    // Lets the searches run again after RigheArt_DblClick suspended them.
    RicercaSospesa = false;
    PulisciCampiAccessori();
    PulisciGrigliaAccessori();
}

void F_PrenotazioneSale::TipoSel_Click()
{
    // The grid is shown again from the booking as loaded, which drops the extras not saved yet:
    // asked first, the box showing the filter of the extras shown, which "Sì" saves. The total
    // follows what stays.
    const QString tipo = TipoSel->currentText();
    // Since the old filter is back in the box before the question, a refusal needs nothing undone:
    // box, grid and m_filtroAccessori still agree.
    TipoSel->setEditText(m_filtroAccessori);
    if (!confirmLeave())
        return;
    // The chosen filter returns to the box first, because Aggiorna_Click reads it from there.
    TipoSel->setEditText(tipo);
    Aggiorna_Click();
    CalcolaTotale_Click();
}

void F_PrenotazioneSale::Command12_Click()
{
    // Removing the filter goes through TipoSel_Click, so unsaved extras get the same question as
    // with any other change of filter.
    TipoSel->setEditText(QString());
    TipoSel_Click();
}

} // namespace vm::halls
