/*
 * Keeps the hall types in one window: a grid lists the stored rows, and the boxes above it hold
 * the row being edited. Choosing a grid row copies it into the boxes; saving or deleting works on
 * what the boxes hold, then empties them and reads the list again. The hidden Indice box links the
 * boxes to a stored row, with m_caricata beside it as that row was read, so the two must change
 * together. m_record is fixed again after each load or clearing, and the question about unsaved
 * changes compares against that moment.
 */
#include "halls/forms/F_TipologiaSale.h"

#include "halls/forms/CampoRifiutato.h"
#include "halls/forms/HallsContext.h"

#include "rooms/LetturaCampi.h"
#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace vm::halls {

using rooms::ColoriCamere;
using rooms::LetturaCampi;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

F_TipologiaSale::F_TipologiaSale(HallsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_sale(ctx.stato, ctx.errori), m_colore(ColoriCamere::NessunColore)
{
    // Comes first: the lines below use the controls and m_tasti, which exist only after it.
    build();
    connectKeys();
    rooms::ElencoTipologie::collegaComandi(*this, m_riempimento);
    connect(SelezionaColore, &QPushButton::clicked, this, &F_TipologiaSale::SelezionaColore_Click);
    connect(Fine, &QPushButton::clicked, this, &F_TipologiaSale::Fine_Click);
    setColore(ColoriCamere::NessunColore);
    m_record.aggiungi({Indice, CodiceTipologia, NroPersone, NomeTipologia, CodiceAzienda, Note});
    // The colour is kept in m_colore and not in a text box, so the record reads it through a
    // function; otherwise a new colour alone would not count as a change.
    m_record.aggiungi([this] { return QString::number(m_colore); });
}

bool F_TipologiaSale::confirmClose()
{
    // Command2_Click returns nothing, so its outcome shows in m_record: a completed save ends in
    // PulisciCampi, which fixes the record again, while a refused one leaves the changes standing.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Command2_Click(); });
}

void F_TipologiaSale::connectKeys()
{
    using F = rooms::TastiCampi::AlFocus;
    rooms::ElencoTipologie::escPulisce(*this, *m_tasti,
                                       {CodiceTipologia, NroPersone, NomeTipologia, CodiceAzienda, SelezionaColore, Command2, RigheArt});
    // Enter on the code puts 1 in the persons box whatever it held, and selects it so that typing
    // replaces it.
    m_tasti->invio(CodiceTipologia, [this] {
        NroPersone->setText(QStringLiteral("1"));
        NroPersone->setFocus();
        NroPersone->selectAll();
    });
    m_tasti->invio(NroPersone, [this] {
        // A capacity that reads is written as its number; any other text stays for the save to refuse.
        if (const auto persone = shared::LeggiNumeroCampo(NroPersone->text(), QString(), TipologieSale::regolaPersone()).valore)
            NroPersone->setText(QString::number(qint64(*persone)));
        NomeTipologia->setFocus();
    });
    m_tasti->invio(NomeTipologia, [this] {
        // Read when the key is pressed, since Form_Load sets m_multi after these handlers are
        // connected. With one company the company box is hidden, so the name is the last stop
        // before saving.
        if (m_multi)
            CodiceAzienda->setFocus();
        else
            Command2_Click();
    });
    m_tasti->invio(CodiceAzienda, [this] { Command2_Click(); });
    m_tasti->alFocus(CodiceTipologia, F::CaretAllaFine);
    m_tasti->alFocus(NroPersone, F::SelezionaTutto);
    m_tasti->alFocus(NomeTipologia, F::CaretAllaFine);
}

void F_TipologiaSale::Form_Load()
{
    centreOnScreen();
    // Settled before the list is filled, because the column count, the colour column and the
    // titles all depend on it.
    m_multi = m_ctx.MultiAzienda();
    if (m_multi) {
        CaricaCombo();
        // Makes room for the company box, which lies over the right end of the name box. In twips,
        // 3105 - 835 leaves 2270, so a name box starting at 1680 ends at 3950, just short of the
        // company box at 3960.
        NomeTipologia->resize(NomeTipologia->width() - Twips::toPixels(825 + 10), NomeTipologia->height());
        CodiceAzienda->show();
    } else {
        CodiceAzienda->hide();
    }
    Aggiorna_Click();
    m_record.fissa();
}

// Number and swatch change together here; setting m_colore elsewhere would save a colour other
// than the one seen.
void F_TipologiaSale::setColore(int colore)
{
    m_colore = colore;
    rooms::ElencoTipologie::coloraCampione(*Colore, colore);
}

// Persons and codes go on as typed, since TipologieSale::controlla judges them later. The row as
// read travels with them for the save.
TipologiaSala F_TipologiaSale::salaMostrata() const
{
    TipologiaSala s;
    s.indice = LetturaCampi::indice(Indice->text());
    s.codiceTipologia = CodiceTipologia->text();
    s.nroPersone = NroPersone->text();
    s.nomeTipologia = NomeTipologia->text();
    s.codiceAzienda = CodiceAzienda->currentText();
    s.note = Note->toPlainText();
    s.colore = m_colore;
    s.caricata = m_caricata;
    return s;
}

void F_TipologiaSale::Aggiorna_Click()
{
    // Stays set until the grid is complete, so that rows being written are not taken for a choice
    // of the operator.
    m_riempimento = true;
    // The same reading fills both the visible list and m_elenco, where RigheArt_Click later looks
    // the row up by its index.
    const QList<TipologiaSala> sale = m_sale.elenco(&m_elenco);
    const int colore = colonnaColore();
    RigheArt->setRedraw(false);
    RigheArt->setRows(1);
    // The notes follow the colour as the last column: colour in 4 gives 6 columns, colour in 5
    // (multi-company) gives 7. DimensionaGriglia_Click must build a list of the same length.
    RigheArt->setCols(colore + 2);
    RigheArt->setRows(1 + int(sale.size()));
    for (int i = 0; i < sale.size(); ++i) {
        const TipologiaSala &s = sale.at(i);
        const int r = i + 1;
        RigheArt->setTextMatrix(r, 0, QString::number(s.indice));
        RigheArt->setTextMatrix(r, 1, s.codiceTipologia);
        RigheArt->setTextMatrix(r, 2, s.nroPersone);
        RigheArt->setTextMatrix(r, 3, s.nomeTipologia);
        if (m_multi)
            RigheArt->setTextMatrix(r, 4, s.codiceAzienda);
        RigheArt->setCellBackColor(r, colore, s.colore); // the colour, and no digits
        RigheArt->setTextMatrix(r, colore + 1, s.note);
    }
    DimensionaGriglia_Click();
    RigheArt->setRedraw(true);
    m_riempimento = false;
}

// Column widths are taken from the boxes above, so each column stands under its box. The width of
// the save button is added to the last text column: with one company the name gets about 3105 +
// 405 = 3510 twips. Index and notes have width 0: they are carried in the grid for RigheArt_Click
// but not seen.
void F_TipologiaSale::DimensionaGriglia_Click()
{
    const auto twips = [](const QWidget *w) { return Twips::fromPixels(w->width()); };
    QList<std::pair<QString, int>> colonne{{QString(), 0},
                                           {QStringLiteral("Codice"), twips(CodiceTipologia) + 20},
                                           {QStringLiteral("Per."), twips(NroPersone) + 20}};
    if (m_multi) {
        colonne.emplace_back(QStringLiteral("Nome Tipologia"), twips(NomeTipologia));
        colonne.emplace_back(QStringLiteral("Cod.Azienda"), twips(CodiceAzienda) + twips(Command2));
    } else {
        colonne.emplace_back(QStringLiteral("Nome Tipologia"), twips(NomeTipologia) + twips(Command2));
    }
    colonne.emplace_back(QStringLiteral("Colore"), twips(Colore));
    colonne.emplace_back(QStringLiteral("Note"), 0);
    for (int c = 0; c < colonne.size(); ++c) {
        if (c > 0)
            RigheArt->setTextMatrix(0, c, colonne.at(c).first);
        RigheArt->setColWidth(c, colonne.at(c).second);
    }
}

void F_TipologiaSale::RigheArt_Click()
{
    // The row loaded is the one RigaScelta returns, which need not be the grid's current row; use
    // r from here on.
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (r < 1)
        return; // the title row, or the type shown stays
    const int colore = colonnaColore();
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r, colore);
    Indice->setText(QString::number(LetturaCampi::indice(RigheArt->textMatrix(r, 0))));
    CodiceTipologia->setText(RigheArt->textMatrix(r, 1));
    NroPersone->setText(QString::number(LetturaCampi::intero(RigheArt->textMatrix(r, 2))));
    NomeTipologia->setText(RigheArt->textMatrix(r, 3));
    if (m_multi)
        CodiceAzienda->setEditText(RigheArt->textMatrix(r, 4));
    // The cell holds no digits, so its background is the only place in the grid to read the colour
    // from.
    setColore(RigheArt->cellBackColor(r, colore));
    Note->setPlainText(RigheArt->textMatrix(r, colore + 1));
    // Needs Indice already filled, as it looks up the row by the index just written there.
    m_caricata = m_elenco.riga(LetturaCampi::indice(Indice->text()));
    // Last, once every box is filled; fixed earlier, a row merely looked at would count as
    // changed.
    m_record.fissa();
}

void F_TipologiaSale::SelezionaColore_Click()
{
    // No colour chosen leaves the present one as it is.
    if (const std::optional<int> scelto = rooms::ElencoTipologie::scegliColore(m_ctx))
        setColore(*scelto);
}

bool F_TipologiaSale::ControllaEsistenzaColore()
{
    // The index shown goes along with the colour, so the check knows which row is asking; it is 0
    // for a new type.
    return rooms::ElencoTipologie::coloreDisponibile(m_ctx, m_sale.coloreLibero(m_colore, LetturaCampi::indice(Indice->text())),
                                                     TipologieSale::MessaggioColoreUsato);
}

// Goes through the colour, the fields, the consent to overwrite and the write, in that order. A
// refusal at any step returns before PulisciCampi, so what was typed is not cleared here.
void F_TipologiaSale::Command2_Click()
{
    if (!ControllaEsistenzaColore())
        return;
    TipologiaSala sala = salaMostrata();
    if (const std::optional<rooms::Rifiuto> rifiuto = TipologieSale::controlla(sala)) {
        m_ctx.dialogs.message(rifiuto->messaggio, Buttons::Ok, Icon::Critical);
        campoRifiutato(*this, rifiuto->campo);
        return;
    }
    // Asked only when the index belongs to a stored row, so a new type is saved without a
    // question.
    if (m_sale.esiste(sala.indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando una tipologia di sala già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question, QString(), Answer::Yes)
               == Answer::No)
        return;
    const TipologieSale::Esito esito =
        rooms::ElencoTipologie::salvaRiga(*this, m_ctx, sala, [this] { Aggiorna_Click(); },
                                          [this](const TipologiaSala &s, auto *scontro) { return m_sale.salva(s, m_multi, scontro); });
    if (!rooms::ElencoTipologie::salvataggioEseguito(m_ctx, esito, TipologieSale::MessaggioColoreUsato, TipologieSale::MessaggioCodiceInUso,
                                                     CodiceTipologia))
        return;
    PulisciCampi();
    Aggiorna_Click();
}

void F_TipologiaSale::Command15_Click()
{
    const std::int32_t indice = LetturaCampi::indice(Indice->text());
    // An empty Indice reads as 0, which means that no stored row is in the boxes.
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare la tipologia di sala da cancellare"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare la tipologia di sala selezionata?"), Buttons::YesNo, Icon::Question,
                              QString(), Answer::Yes)
        == Answer::No)
        return;
    // The row as the list read it goes with the index, and a deletion not carried out keeps the
    // boxes filled.
    if (!rooms::ElencoTipologie::cancellaRiga(*this, m_ctx, indice, [this] { Aggiorna_Click(); },
                                              [&](auto *scontro) { return m_sale.cancella(indice, m_caricata, scontro); }))
        return;
    PulisciCampi();
    Aggiorna_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_TipologiaSale::PulisciCampi()
{
    Indice->clear();
    // Dropped together with Indice, or the next new type would carry the reading of the previous
    // row.
    m_caricata = {};
    CodiceTipologia->clear();
    NroPersone->clear();
    NomeTipologia->clear();
    Note->clear();
    setColore(ColoriCamere::NessunColore); // the company box keeps its text
    m_record.fissa();
}

void F_TipologiaSale::PulisciGriglia()
{
    // The colour column is named because its background is data that RigheArt_Click reads back,
    // not just highlighting.
    shared::PulisciEvidenziazione(*RigheArt, colonnaColore());
}

void F_TipologiaSale::Nuovo_Click()
{
    // The answer may keep the operator on the present type; nothing is cleared before it.
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    CodiceTipologia->setFocus();
}

void F_TipologiaSale::CaricaCombo()
{
    const QString testo = CodiceAzienda->currentText();
    CodiceAzienda->clear();
    CodiceAzienda->addItems(m_sale.aziende());
    // Clearing an editable box also empties its text, and filling it can select the first company,
    // so the earlier text is put back last.
    CodiceAzienda->setEditText(testo);
}

void F_TipologiaSale::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::halls
