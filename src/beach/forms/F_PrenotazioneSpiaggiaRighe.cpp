// The beach booking form's lines: the kind of line, the item and its price, entering a line,
// taking it out again, the grid of the selected place's lines.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/CatalogoPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/PrezzoPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "core/Clock.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace vm::beach {

using bookings::CampiScheda;

namespace {

// Headings by column number, in the order of RigaSpiaggia's columns. The empty one is the tax
// rate's, whose heading is taken from the configuration in DimensionaGriglia_Click; the five after
// it head columns of width 0.
const char *const kTitoliRighe[RigaSpiaggia::Colonne] = {
    "Indice", "IndiceRiga", "Dal", "Al", "Listino", "Cod.", "Descrizione", "Settore", "Q.tà", "Prezzo Un.", "Prezzo Tot.", "",
    "CodiceArticoloRiferimento", "NumeroArticoloRiferimento", "DalRiferimento", "AlRiferimento", "IndiceTab"};

} // namespace

void F_PrenotazioneSpiaggia::collegaRighe()
{
    // clicked comes from the user's own choice and not from setChecked, so a button set by code
    // does not empty the line being entered. Tipo_Click goes first, and the focus set by
    // Tipo_MouseUp then finds the boxes ready.
    for (QRadioButton *opzione : {Articoli, Attrezzature, Pacchetti}) {
        connect(opzione, &QRadioButton::clicked, this, [this, opzione] {
            Tipo_Click(opzione);
            Tipo_MouseUp(opzione);
        });
    }
    // activated fires only when the user picks an entry. The clear, addItems and setEditText calls
    // in this form therefore do not start a price search by themselves.
    connect(Descrizione, &QComboBox::activated, this, [this] { Descrizione_Click(); });
    connect(Settore, &QComboBox::activated, this, [this] { Settore_Click(); });
    // textEdited reports typing and not setText, so a line copied from the grid into the boxes
    // keeps its stored total instead of having it worked out again.
    connect(Qta, &QLineEdit::textEdited, this, &F_PrenotazioneSpiaggia::CalcolaPrezzo);
    connect(PrezzoUnitario, &QLineEdit::textEdited, this, &F_PrenotazioneSpiaggia::CalcolaPrezzo);
    connect(Ins, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Ins_Click);
    connect(Command3, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command3_Click);
    connect(Command11, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command11_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F_PrenotazioneSpiaggia::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::dblClick, this, &F_PrenotazioneSpiaggia::RigheArt_DblClick);
    // A description not found, or a failed read, empties the code; an archive that does not open
    // leaves it as it was. A code that changes here also disables Command2 through the textChanged
    // connection below.
    connect(AggiungiDescrizioneArticolo, &QComboBox::activated, this, [this] {
        const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
        if (db)
            AggiungiCodiceArticolo->setText(m_ctx.errori.value(
                [&] { return CatalogoPrenotazioneSpiaggia(*db).codice(QString::fromLatin1(PrezzoPrenotazioneSpiaggia::Articolo),
                                                                     AggiungiDescrizioneArticolo->currentText()).value_or(QString()); },
                QString()));
    });
    // A place changed after its check must be checked again before it is taken.
    for (QLineEdit *box : {AggiungiDal, AggiungiAl, AggiungiCodiceArticolo, AggiungiNumeroArticolo})
        connect(box, &QLineEdit::textChanged, Command2, [this] { Command2->setEnabled(false); });
    // Focus and key events of these widgets pass through the form before the widgets get them.
    // eventiRighe tests for these same widgets, so a box added to the entry order has to be added
    // here too.
    for (QWidget *w : {static_cast<QWidget *>(DalAttrezzatura), static_cast<QWidget *>(AlAttrezzatura), static_cast<QWidget *>(Listino),
                       static_cast<QWidget *>(Codice), static_cast<QWidget *>(Descrizione), static_cast<QWidget *>(Settore),
                       static_cast<QWidget *>(Qta), static_cast<QWidget *>(PrezzoUnitario), static_cast<QWidget *>(Prezzo),
                       static_cast<QWidget *>(Iva), static_cast<QWidget *>(RigheArt)})
        w->installEventFilter(this);
}

QString F_PrenotazioneSpiaggia::tipoListino() const
{
    // With neither of the other two buttons checked the kind is Articolo, so there is a kind even
    // when no button is on. The catalogue and the price are both searched by this text.
    return QString::fromLatin1(Attrezzature->isChecked() ? PrezzoPrenotazioneSpiaggia::Attrezzatura
                               : Pacchetti->isChecked()  ? PrezzoPrenotazioneSpiaggia::Pacchetto
                                                         : PrezzoPrenotazioneSpiaggia::Articolo);
}

// Empties the entry boxes and, before that, puts back a line taken out of the grid. A caller that
// has already dealt with that line must reset m_rigaFuori first. With IndiceRiga empty, the next
// line entered is appended.
void F_PrenotazioneSpiaggia::PulisciCampiAttrezzature()
{
    rimettiRigaFuori(); // a line given up is the booking's still
    for (QLineEdit *box : {DalAttrezzatura, AlAttrezzatura, Codice, Qta, PrezzoUnitario, Prezzo, Iva, IndiceRiga})
        box->clear();
    // Only the text goes; the entries loaded in the three lists stay, so another line of the same
    // kind can be entered without reading the archive again.
    for (QComboBox *box : {Descrizione, Settore, Listino})
        box->setEditText(QString());
}

// Takes the highlight off by painting each line in the palette's base colour. Row 0 is the heading
// and is left alone.
void F_PrenotazioneSpiaggia::PulisciGrigliaAttrezzature()
{
    const int sfondo = ui::Dialogs::toWindowsRgb(palette().color(QPalette::Base));
    for (int r = 1; r < RigheArt->rows(); ++r)
        for (int c = 0; c < RigheArt->cols(); ++c)
            RigheArt->setCellBackColor(r, c, sfondo);
}

void F_PrenotazioneSpiaggia::CaricaCampi_Click()
{
    // Title and lists are emptied before the archive is opened, so that a failure leaves empty
    // lists and not those of the kind chosen before.
    Frame9->setTitle(QString());
    Descrizione->clear();
    Listino->clear();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const CatalogoPrenotazioneSpiaggia catalogo(*db);
    Descrizione->addItems(m_ctx.errori.value([&] { return catalogo.nomi(tipoListino()); }, QStringList()));
    Listino->addItems(m_ctx.errori.value([&] { return catalogo.listini(tipoListino()); }, QStringList()));
    // A combo box that was empty selects its first entry when entries are added. Emptying the text
    // keeps that entry from passing for the user's choice.
    Descrizione->setEditText(QString());
    Listino->setEditText(QString());
}

void F_PrenotazioneSpiaggia::Tipo_Click(QRadioButton *opzione)
{
    Q_UNUSED(opzione);
    // The dates are kept aside because PulisciCampiAttrezzature empties them too: a change of kind
    // starts the line again but for its days. The new kind is read from the buttons by
    // tipoListino, not from the parameter.
    const QString dal = DalAttrezzatura->text(), al = AlAttrezzatura->text();
    PulisciCampiAttrezzature();
    PulisciGrigliaAttrezzature();
    DalAttrezzatura->setText(dal);
    AlAttrezzatura->setText(al);
    CaricaCampi_Click();
}

void F_PrenotazioneSpiaggia::Tipo_MouseUp(QRadioButton *opzione)
{
    // All three values are written each time, the two not chosen as false, so that no earlier
    // choice stays true beside the new one.
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    variabili.ScriviVariabileBoolean(QStringLiteral("F_PrenotazioneSpiaggia_Articoli"), opzione == Articoli);
    variabili.ScriviVariabileBoolean(QStringLiteral("F_PrenotazioneSpiaggia_Attrezzature"), opzione == Attrezzature);
    variabili.ScriviVariabileBoolean(QStringLiteral("F_PrenotazioneSpiaggia_Pacchetti"), opzione == Pacchetti);
    // Getting the focus makes eventiRighe propose the place's first day when the box holds no
    // readable date.
    DalAttrezzatura->setFocus();
}

// Fills code, sector and rate from the description chosen, then searches the price.
// Codice_KeyPress calls it too, once it has turned a typed code into a description.
void F_PrenotazioneSpiaggia::Descrizione_Click()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (db) {
        const CatalogoPrenotazioneSpiaggia catalogo(*db);
        const auto codice = m_ctx.errori.value([&] { return catalogo.codice(tipoListino(), Descrizione->currentText()); },
                                               std::optional<QString>());
        // A description that is not in the catalogue leaves code, sector and rate as they were;
        // the price search below still runs.
        if (codice) {
            Codice->setText(*codice);
            Settore->clear();
            // The sector proposed is the one of the place selected, found by Cod and Num. Its text
            // is kept aside and set again after addItems, which would otherwise show the first
            // sector of the item's list.
            Settore->setEditText(m_ctx.errori.value([&] { return catalogo.settorePosto(Cod->text(), Num->text()); }, QString()));
            const QString settore = Settore->currentText();
            Settore->addItems(m_ctx.errori.value([&] { return catalogo.settori(*codice, tipoListino()); }, QStringList()));
            Settore->setEditText(settore);
            Iva->setText(CampiScheda::numeroSemplice(
                m_ctx.errori.value([&] { return PrezzoPrenotazioneSpiaggia(*db).iva(*codice, tipoListino()); }, 0.0)));
        }
    }
    // Comes last because the search reads the code and the sector from the boxes just filled.
    CaricaPrezzoArticolo_Click();
}

// Turns a typed code into its description and goes on as if that had been picked from the list. A
// code not found, or a failed read, empties both boxes; the focus moves to the description either
// way.
void F_PrenotazioneSpiaggia::Codice_KeyPress()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    const QString nome =
        db ? m_ctx.errori.value([&] { return CatalogoPrenotazioneSpiaggia(*db).nome(tipoListino(), Codice->text()); }, QString()) : QString();
    // The name chosen as from the list: leaving the box does not choose it again.
    Descrizione->setCurrentIndex(Descrizione->findText(nome));
    // setCurrentIndex does not emit activated, and an absent name gives index -1. So the text is
    // set here and Descrizione_Click is called by hand below.
    Descrizione->setEditText(nome);
    if (!nome.isEmpty())
        Descrizione_Click();
    else
        Codice->clear();
    Descrizione->setFocus();
}

void F_PrenotazioneSpiaggia::Settore_Click()
{
    // The price request includes the sector, while code and rate do not depend on it, so only the
    // price is searched again.
    CaricaPrezzoArticolo_Click();
}

// Searches the unit price for the kind, code, price list, sector and days now in the boxes.
// Whenever it gives up, the unit price box keeps what it held.
void F_PrenotazioneSpiaggia::CaricaPrezzoArticolo_Click()
{
    // Emptied before the checks, so that the notice of an earlier price does not stay above a line
    // it was not given for.
    Frame9->setTitle(QString());
    const auto dal = CampiScheda::data(DalAttrezzatura->text()), al = CampiScheda::data(AlAttrezzatura->text());
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!dal || !al || !db)
        return;
    // The season of the line's own year: a booking taken now for next summer's season is priced
    // with that season's row.
    const auto stagione = PostiPrenotazioneSpiaggia::Stagione::di(m_ctx.stato.configurazione.StagionaleDal,
                                                                 m_ctx.stato.configurazione.StagionaleAl, dal->year());
    const PrezzoPrenotazioneSpiaggia::Richiesta richiesta{tipoListino(), Codice->text(), Listino->currentText(), Settore->currentText(), *dal, *al};
    // The optional tells a failed read from a price that was found: on failure nothing is written
    // in the box, not even a zero.
    const auto prezzo = m_ctx.errori.value([&] { return std::optional(PrezzoPrenotazioneSpiaggia(*db).prezzo(richiesta, stagione)); },
                                           std::optional<PrezzoPrenotazioneSpiaggia::Prezzo>());
    if (!prezzo)
        return;
    PrezzoUnitario->setText(prezzo->prezzoUnitario);
    Frame9->setTitle(prezzo->avviso);
}

// Runs as quantity or unit price is typed. The total's own box is not connected to it, so a total
// typed by hand stands until one of the other two is edited.
void F_PrenotazioneSpiaggia::CalcolaPrezzo()
{
    // Only from numbers: while a box holds none the total is empty, to be typed or refused at ">>".
    shared::MostraImportoRiga(Qta, PrezzoUnitario, Prezzo);
}

// Checks the boxes from the dates to the price list, stopping at the first refusal, and only then
// touches the grid. A refused line thus leaves the grid, the boxes and a line taken out as they
// were.
void F_PrenotazioneSpiaggia::Ins_Click()
{
    const auto rifiuta = [this](const QString &messaggio, QWidget *campo) {
        m_ctx.dialogs.message(messaggio, ui::Buttons::Ok, ui::Icon::Critical);
        campo->setFocus();
    };
    const auto dal = CampiScheda::data(DalAttrezzatura->text()), al = CampiScheda::data(AlAttrezzatura->text());
    if (!dal)
        return rifiuta(QStringLiteral("Valorizzare correttamente la data"), DalAttrezzatura);
    if (!al)
        return rifiuta(QStringLiteral("Valorizzare correttamente la data"), AlAttrezzatura);
    // Each number read once, with its field's rule; the designed refusals (a negative rate, a
    // quantity of 0) keep their messages.
    const QString sigla = m_ctx.stato.configurazione.SiglaImposta;
    // A rate that cannot be read counts as 0 here and passes on to LeggiNumeroBox, which applies
    // the field's rule. Only a number below zero gets this message.
    if (shared::LeggiNumeroDigitato(Iva->text()).value_or(0) < 0)
        return rifiuta(QStringLiteral("Valorizzare campo ") + sigla, Iva);
    const auto iva = shared::LeggiNumeroBox(Iva, sigla, shared::RegolaNumero::aliquota(), m_ctx.dialogs);
    if (!iva)
        return;
    // An unreadable quantity is an empty optional, which is not equal to 0.0, so it too is left to
    // LeggiNumeroBox.
    if (shared::LeggiNumeroDigitato(Qta->text()) == 0.0)
        return rifiuta(QStringLiteral("Valorizzare campo Qtà"), Qta);
    const auto qta = shared::LeggiNumeroBox(Qta, QStringLiteral("Qtà"), shared::RegolaNumero::quantita(false), m_ctx.dialogs);
    if (!qta)
        return;
    const auto prezzoUnitario = shared::LeggiNumeroBox(PrezzoUnitario, QStringLiteral("Prezzo Un."), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!prezzoUnitario)
        return;
    const auto prezzo = shared::LeggiNumeroBox(Prezzo, QStringLiteral("Prezzo Tot."), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!prezzo)
        return;
    if (Listino->currentText().isEmpty())
        return rifiuta(QStringLiteral("Selezionare un listino"), Listino);

    // IndiceRiga holds the row a line was taken from, so the line returns to its place; 0 means a
    // new line, appended. With the heading and two lines left, rows() is 3: a 5 becomes 3, the
    // first row after the last.
    int p = CampiScheda::numero(IndiceRiga->text());
    if (p != 0) {
        if (p >= RigheArt->rows())
            p = RigheArt->rows();
        RigheArt->addItem(QString(), p);
    } else {
        RigheArt->addItem(QString());
        p = RigheArt->rows() - 1;
    }
    // A line taken out of the grid and put back is its stored row still, edited: it keeps its key,
    // so that the save edits that row (and tells another workstation's change to it).
    const QString chiave = m_rigaFuori ? m_rigaFuori->celle.value(RigaSpiaggia::Indice) : QString();
    // The order must be that of RigaSpiaggia's columns, since the loop below writes by number. The
    // last five cells tie the line to its place: code, number, days and tab.
    const QStringList celle{chiave, IndiceRiga->text(), dal->toDateText(), al->toDateText(), Listino->currentText(), Codice->text(),
                            Descrizione->currentText(), Settore->currentText(), CampiScheda::numeroSemplice(*qta),
                            CampiScheda::numeroSemplice(*prezzoUnitario), CampiScheda::numeroSemplice(*prezzo),
                            CampiScheda::numeroSemplice(*iva), Cod->text(), Num->text(), Da->text(), A->text(),
                            QString::number(tabSelezionato())};
    for (int c = 0; c < RigaSpiaggia::Colonne; ++c)
        RigheArt->setTextMatrix(p, c, celle[c]);
    // An insertion in the middle moves the lines below it, so all are numbered again from 1, those
    // of the other places included.
    for (int r = 1; r < RigheArt->rows(); ++r)
        RigheArt->setTextMatrix(r, RigaSpiaggia::IndiceRiga, QString::number(r));
    m_rigaFuori.reset(); // put back as edited
    // Must follow the reset above: with m_rigaFuori still set, this call would add the old copy of
    // the line beside the edited one.
    PulisciCampiAttrezzature();
    PulisciGrigliaAttrezzature();
    CalcolaTotale_Click();
    // Needed after each insertion, as it gives the new row the height that shows or hides it.
    DimensionaGriglia_Click();
    Frame9->setTitle(QString());
    DalAttrezzatura->setFocus();
}

// Sets headings, widths and row heights for the tab selected. It moves no line, so it can be
// called again whenever lines or tab change.
void F_PrenotazioneSpiaggia::DimensionaGriglia_Click()
{
    RigheArt->setRedraw(false);
    if (RigheArt->rows() < 1)
        RigheArt->setRows(1);
    RigheArt->setCols(RigaSpiaggia::Colonne);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
    // The heading's height serves as the height of a visible line. A line's own height would not
    // do, as it may have been set to 0 for another tab.
    const int h = RigheArt->rowHeight(0);
    // The entry box that stands for each column; a column without one gets width 0 and only
    // carries data, such as the stored key or the tab.
    QWidget *const campi[RigaSpiaggia::Colonne] = {nullptr, nullptr, DalAttrezzatura, AlAttrezzatura, Listino, Codice, Descrizione, Settore,
                                                   Qta, PrezzoUnitario, Prezzo, Iva, nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int c = 0; c < RigaSpiaggia::Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, c == RigaSpiaggia::Iva ? m_ctx.stato.configurazione.SiglaImposta : QString::fromUtf8(kTitoliRighe[c]));
        // Widths are in twips, 15 to a pixel, plus 20 to spare: a box of 80 pixels gives 80 * 15 +
        // 20 = 1220.
        RigheArt->setColWidth(c, campi[c] ? campi[c]->width() * 15 + 20 : 0);
    }
    const int tab = tabSelezionato();
    // Lines of the other places stay in the grid at height 0. Code that walks the rows therefore
    // meets the lines of the whole booking, not just those on view.
    for (int r = 1; r < RigheArt->rows(); ++r)
        RigheArt->setRowHeight(r, CampiScheda::numero(RigheArt->textMatrix(r, RigaSpiaggia::IndiceTab)) == tab ? h : 0);
    RigheArt->setRedraw(true);
}

void F_PrenotazioneSpiaggia::RigheArt_Click()
{
    const int riga = RigheArt->mouseRow();
    // Row 0 is the heading. Clicks are also ignored while RigheArt_DblClick is moving a line out.
    if (riga < 1 || riga >= RigheArt->rows() || RigaArticoloInModifica)
        return;
    PulisciGrigliaAttrezzature();
    // The colour is in Windows order, blue first: blue FF, green C0, red C0, a light blue.
    for (int c = 0; c < RigheArt->cols(); ++c)
        RigheArt->setCellBackColor(riga, c, 0xFFC0C0);
}

// Takes a line out of the grid into the entry boxes. The copy kept in m_rigaFuori lets
// rimettiRigaFuori restore it if the entry is given up, and gives Ins_Click the stored key.
void F_PrenotazioneSpiaggia::RigheArt_DblClick()
{
    int riga = RigheArt->mouseRow();
    if (riga < 1 || riga >= RigheArt->rows())
        return;
    // A line already out goes back as it stood before this one comes out.
    if (m_rigaFuori) {
        const int prima = m_rigaFuori->riga;
        rimettiRigaFuori();
        if (prima <= riga)
            ++riga;
    }
    RigaArticoloInModifica = true;
    // All cells are copied, the hidden ones too, before the row is removed; the boxes alone would
    // not hold the key or the tab.
    RigaFuori fuori{riga, {}};
    for (int c = 0; c < RigheArt->cols(); ++c)
        fuori.celle << RigheArt->textMatrix(riga, c);
    m_rigaFuori = std::move(fuori);
    QLineEdit *const testi[] = {IndiceRiga, DalAttrezzatura, AlAttrezzatura};
    // Relies on the columns for row number, first day and last day standing next to each other in
    // this order.
    for (int c = 0; c < 3; ++c)
        testi[c]->setText(RigheArt->textMatrix(riga, RigaSpiaggia::IndiceRiga + c));
    Listino->setEditText(RigheArt->textMatrix(riga, RigaSpiaggia::Listino));
    Codice->setText(RigheArt->textMatrix(riga, RigaSpiaggia::CodiceArticolo));
    Descrizione->setEditText(RigheArt->textMatrix(riga, RigaSpiaggia::Descrizione));
    Settore->setEditText(RigheArt->textMatrix(riga, RigaSpiaggia::Settore));
    Qta->setText(RigheArt->textMatrix(riga, RigaSpiaggia::Qta));
    PrezzoUnitario->setText(RigheArt->textMatrix(riga, RigaSpiaggia::PrezzoUnitario));
    Prezzo->setText(RigheArt->textMatrix(riga, RigaSpiaggia::Avere));
    Iva->setText(RigheArt->textMatrix(riga, RigaSpiaggia::Iva));
    // When only the heading and this line are there, the grid is cut back to its heading instead
    // of removing the row.
    if (RigheArt->rows() <= 2)
        RigheArt->setRows(1);
    else
        RigheArt->removeItem(riga);
    // The remaining lines close the gap in the numbering, while the IndiceRiga box keeps the old
    // number as the place to return to.
    for (int r = 1; r < RigheArt->rows(); ++r)
        RigheArt->setTextMatrix(r, RigaSpiaggia::IndiceRiga, QString::number(r));
    CalcolaTotale_Click();
    // Single clicks highlight again once the line is back or dropped.
    RigaArticoloInModifica = false;
}

// Puts the line taken out back with its old cells, dropping what was typed in the boxes. Does
// nothing when no line is out, so it can be called before any clearing.
void F_PrenotazioneSpiaggia::rimettiRigaFuori()
{
    // Emptied as it is read, so that a second call finds nothing and the line cannot be added
    // twice.
    const std::optional<RigaFuori> fuori = std::exchange(m_rigaFuori, std::nullopt);
    if (!fuori)
        return;
    // The grid may be shorter than when the line was taken out; the line then goes after the last
    // one.
    const int p = std::min(fuori->riga, RigheArt->rows());
    RigheArt->addItem(QString(), p);
    for (int c = 0; c < fuori->celle.size() && c < RigheArt->cols(); ++c)
        RigheArt->setTextMatrix(p, c, fuori->celle.at(c));
    for (int r = 1; r < RigheArt->rows(); ++r)
        RigheArt->setTextMatrix(r, RigaSpiaggia::IndiceRiga, QString::number(r));
    CalcolaTotale_Click();
    // The new row needs its height set: 0 if the line belongs to a tab other than the one
    // selected.
    DimensionaGriglia_Click();
}

// Gives up the line being entered; Escape in the grid comes here too. A line taken out returns to
// the grid through PulisciCampiAttrezzature.
void F_PrenotazioneSpiaggia::Command3_Click()
{
    PulisciCampiAttrezzature();
    PulisciGrigliaAttrezzature();
    DalAttrezzatura->setFocus();
}

void F_PrenotazioneSpiaggia::Command11_Click()
{
    // The way to the price list is a callback that may not be set; the button then does nothing.
    if (m_ctx.apriListino)
        m_ctx.apriListino();
}

// Reads the booking's lines again from the archive, replacing those in the grid. Lines entered but
// not saved are lost, and a failed read leaves the heading alone.
void F_PrenotazioneSpiaggia::Aggiorna_Click()
{
    m_rigaFuori.reset(); // the lines read again: the one out is among them, or was stored without it
    RigheArt->setRows(1);
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    const QList<RigaSpiaggia> righe =
        db ? m_ctx.errori.value([&] { return LetturaPrenotazioneSpiaggia(*db).righe(chiave()); }, QList<RigaSpiaggia>()) : QList<RigaSpiaggia>();
    RigheArt->setCols(RigaSpiaggia::Colonne);
    RigheArt->setRows(int(righe.size()) + 1);
    // Line r goes to row r + 1, below the heading. The cells come already in the grid's column
    // order.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < RigaSpiaggia::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe[r][c]);
    CalcolaTotale_Click();
    DimensionaGriglia_Click();
}

} // namespace vm::beach
