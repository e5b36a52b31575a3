/*
 * Runs the beach layout editor: it loads one layer at a time into the main grid, lists the brushes
 * that belong to that layer and asks about unsaved painting before the grid is replaced. The layer
 * is not stored anywhere; strato() reads it from the radio buttons, and loading and listing both
 * follow it. caricaStrato() brings the grid, the rows read (m_letta) and the baseline for unsaved
 * changes into step, so a reload has to go through it. The grid takes its size from the
 * configuration, while the two size boxes only hold what the operator types.
 */
#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"

#include "beach/forms/MappaContext.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/StatoGlobale.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace vm::beach {

using vm::ui::Colours;

// m_struttura is given m_lookups, which works because m_lookups is declared before it in the class
// and so is built first.
F_ConfigurazioneSpiaggia::F_ConfigurazioneSpiaggia(MappaContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_lookups(ctx.stato, ctx.errori, ctx.avvisi),
      m_struttura(ctx.stato, ctx.errori, m_lookups)
{
    // The controls and m_tasti must exist before connectControls() uses them, and setPennello()
    // writes to the labels made here.
    build();
    connectControls();
    setPennello(QString(), QString(), NessunPennello);
}

void F_ConfigurazioneSpiaggia::connectControls()
{
    using vm::ui::FlexGrid;
    // The three mouse signals work as one gesture: the press keeps the anchor cell, each move
    // paints the current cell, and the release finishes the place or the rectangle of sectors.
    connect(Griglia, &FlexGrid::mouseDown, this, &F_ConfigurazioneSpiaggia::Griglia_MouseDown);
    connect(Griglia, &FlexGrid::selChange, this, &F_ConfigurazioneSpiaggia::Griglia_SelChange);
    connect(Griglia, &FlexGrid::mouseUp, this, &F_ConfigurazioneSpiaggia::Griglia_MouseUp);
    connect(Griglia, &FlexGrid::keyPress, this, &F_ConfigurazioneSpiaggia::Griglia_KeyPress);
    connect(GrigliaSettori, &FlexGrid::click, this, &F_ConfigurazioneSpiaggia::GrigliaSettori_Click);
    m_tasti->escape(GrigliaSettori, [this] { AnnullaSelezione_Click(); });
    m_tasti->escape(Command3, [this] { AnnullaSelezione_Click(); });
    m_tasti->alFocus(Righe, rooms::TastiCampi::AlFocus::SelezionaTutto);
    m_tasti->alFocus(Colonne, rooms::TastiCampi::AlFocus::SelezionaTutto);
    m_tasti->invio(Righe, [this] { Colonne->setFocus(); });
    // The filter lets eventFilter() see these boxes lose the focus, which is when their text is
    // tidied.
    Righe->installEventFilter(this);
    Colonne->installEventFilter(this);
    // The layer painted is asked about, on its own layer, before the other one takes the grid; a
    // click on the layer shown loads it again, after the question too.
    opzioniDelRecord({Articoli, Settori}, [this] { CambiaStrato_MouseUp(); }, [this] {
        if (confirmLeave())
            CambiaStrato_MouseUp();
    });
    connect(AnnullaSelezione, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::AnnullaSelezione_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::Command3_Click);
    connect(Command22, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::Command22_Click);
    connect(Registra, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::Registra_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::Aggiorna_Click);
    connect(Command15, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::Command15_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ConfigurazioneSpiaggia::Fine_Click);
    // The names passed here are the ones CatalogoSpiaggiaForms registers its commands under, so
    // the two must change together.
    connect(DefinisciSettori, &QAction::triggered, this, [this] { ApriCatalogo(QStringLiteral("F_SettoriSpiaggia")); });
    connect(mDefinisciArticoli, &QAction::triggered, this, [this] { ApriCatalogo(QStringLiteral("F_TipologiaArticoliSpiaggia")); });
    connect(mDefinisciAttrezzature, &QAction::triggered, this,
            [this] { ApriCatalogo(QStringLiteral("F_TipologiaAttrezzatureSpiaggia")); });
    connect(mDefinisciPacchetti, &QAction::triggered, this, [this] { ApriCatalogo(QStringLiteral("F_TipologiaPacchettiSpiaggia")); });
}

bool F_ConfigurazioneSpiaggia::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == Righe)
            Righe_LostFocus();
        else if (watched == Colonne)
            Colonne_LostFocus();
    }
    // The event is passed on and not consumed, so the box still handles its own loss of focus.
    return vm::ui::Form::eventFilter(watched, event);
}

StrutturaSpiaggia::Strato F_ConfigurazioneSpiaggia::strato() const
{
    // The places layer is the fallback: it is also the answer while neither button is checked, as
    // before Form_Load().
    return Settori->isChecked() ? StrutturaSpiaggia::Strato::Settori : StrutturaSpiaggia::Strato::Articoli;
}

bool F_ConfigurazioneSpiaggia::confirmClose()
{
    // Answering yes runs Registra_Click(), which reads m_salvataggioChiesto and then skips its own
    // identical question.
    return shared::ChiediSalvataggio(m_ctx.dialogs, QStringLiteral("Salvare la configurazione della spiaggia?"), m_record, m_salvataggioChiesto,
                                     [this] { Registra_Click(); });
}

void F_ConfigurazioneSpiaggia::Form_Load()
{
    centreOnScreen();
    // The grid joins the record before caricaStrato() fixes the baseline below; added later, it
    // would be missing from that first baseline.
    m_record.aggiungi([this] { return vm::ui::RecordMostrato::pianta(*Griglia); });
    Articoli->setChecked(true);
    Colonne->setText(QString::number(m_ctx.stato.configurazione.ColonneSpiaggia));
    Righe->setText(QString::number(m_ctx.stato.configurazione.RigheSpiaggia));
    // The grid must have its size before the layer is loaded, because caricaStrato() passes the
    // grid's rows and columns on to Carica().
    DimensionaGriglia_Click();
    caricaStrato();
}

// Only the list is refilled: a brush already picked keeps the name, code and colour it had when it
// was picked.
void F_ConfigurazioneSpiaggia::Form_Activate()
{
    // Back from the catalogue forms: sectors and article types added there can be picked.
    AggiornaGrigliaSettori_Click();
}

// Sizes come from the configuration and not from the boxes, so a typed size changes nothing here
// until it has been stored there.
void F_ConfigurazioneSpiaggia::DimensionaGriglia_Click()
{
    // A negative size counts as 0, giving an empty grid; the column widths are then skipped, which
    // also avoids dividing by zero.
    const int righe = std::max(0, int(m_ctx.stato.configurazione.RigheSpiaggia));
    const int colonne = std::max(0, int(m_ctx.stato.configurazione.ColonneSpiaggia));
    Griglia->setRedraw(false);
    Griglia->setRows(righe);
    Griglia->setCols(colonne);
    QFont font = Griglia->font();
    font.setPointSize(8);
    font.setBold(false);
    Griglia->setFont(font);
    if (colonne > 0) {
        const int larghezza = vm::ui::Twips::fromPixels(Griglia->width());
        // Up to 40 columns share the width, and more than 40 keep the width of a fortieth and run
        // past the right edge. With a grid 10935 twips wide, 20 columns get 10785 / 20, rounded to
        // 539, while 60 columns get 10785 / 40, rounded to 270.
        const int larghezzaColonna = int(std::nearbyint(double(larghezza - 150) / std::min(colonne, 40)));
        for (int c = 0; c < colonne; ++c) {
            Griglia->setColWidth(c, larghezzaColonna);
            Griglia->setColAlignment(c, Qt::AlignCenter);
        }
    }
    for (int r = 0; r < righe; ++r)
        Griglia->setRowHeight(r, 300);
    Griglia->setRedraw(true);
}

void F_ConfigurazioneSpiaggia::AggiornaGrigliaSettori_Click()
{
    const bool articoli = strato() == StrutturaSpiaggia::Strato::Articoli;
    const QList<StrutturaSpiaggia::Pennello> pennelli = m_struttura.Pennelli(strato());
    // The name sits in column 2 for article types, after the code in column 1, and in column 1 for
    // sectors. GrigliaSettori_Click() reads the same columns back, so both must change together.
    const int nome = articoli ? 2 : 1;
    GrigliaSettori->setRedraw(false);
    GrigliaSettori->clear();
    GrigliaSettori->setCols(articoli ? 4 : 3);
    // An empty catalogue still leaves one row. Its name is empty, so clicking it amounts to having
    // no brush.
    GrigliaSettori->setRows(std::max<int>(1, int(pennelli.size())));
    for (int r = 0; r < pennelli.size(); ++r) {
        const StrutturaSpiaggia::Pennello &p = pennelli.at(r);
        if (articoli)
            GrigliaSettori->setTextMatrix(r, 1, p.codice);
        GrigliaSettori->setTextMatrix(r, nome, p.nome);
        dipingi(*GrigliaSettori, r, nome, p.colore);
        dipingi(*GrigliaSettori, r, nome + 1, p.colore);
    }
    const int larghezza = vm::ui::Twips::fromPixels(GrigliaSettori->width());
    // Only the name column is visible; the others get width 0 but still carry data, such as the
    // article code that a click reads.
    for (int c = 0; c < GrigliaSettori->cols(); ++c)
        GrigliaSettori->setColWidth(c, c == nome ? larghezza : 0);
    GrigliaSettori->setColAlignment(nome, Qt::AlignHCenter | Qt::AlignBottom);
    GrigliaSettori->setRedraw(true);
}

// Colours only: the numbers in the cells stay, and caricaStrato() empties them itself.
void F_ConfigurazioneSpiaggia::PulisciGriglia()
{
    for (int r = 0; r < Griglia->rows(); ++r)
        for (int c = 0; c < Griglia->cols(); ++c)
            dipingi(*Griglia, r, c, Colours::WindowBackground);
}

void F_ConfigurazioneSpiaggia::Aggiorna_Click()
{
    if (confirmLeave())
        caricaStrato();
}

// Whatever is painted is overwritten, so a caller that could lose the operator's work must ask
// first.
void F_ConfigurazioneSpiaggia::caricaStrato()
{
    Griglia->setRedraw(false);
    // Every cell is blanked first because the loop over the loaded cells touches only those it is
    // given; the rest would keep the previous layer's colours and numbers.
    PulisciGriglia();
    for (int r = 0; r < Griglia->rows(); ++r)
        for (int c = 0; c < Griglia->cols(); ++c)
            Griglia->setTextMatrix(r, c, QString());
    StrutturaSpiaggia::EsitoCarica esito = m_struttura.Carica(strato(), Griglia->rows(), Griglia->cols());
    // Only letta is moved out, so the cells and the out-of-grid report in esito can still be used
    // below. The rows kept here are handed back when saving and deleting.
    m_letta = std::move(esito.letta);
    for (const CellaSpiaggia &cella : esito.celle) {
        // The row is y and the column is x. A cell without a colour gets its text but stays on the
        // plain background.
        Griglia->setTextMatrix(cella.y, cella.x, cella.numero);
        if (cella.colore)
            dipingi(*Griglia, cella.y, cella.x, *cella.colore);
    }
    Griglia->setRedraw(true);
    // Fixed after the grid is filled, so that loading does not itself count as an unsaved change.
    m_record.fissa();
    if (esito.fuoriGriglia)
        m_ctx.dialogs.message(StrutturaSpiaggia::messaggioFuoriGriglia(*esito.fuoriGriglia));
}

// A size is written as the number it reads as; any other text stays for "Ridimensiona" to refuse.
void F_ConfigurazioneSpiaggia::Righe_LostFocus()
{
    if (const std::optional<int> righe = StrutturaSpiaggia::dimensione(Righe->text()))
        Righe->setText(QString::number(*righe));
}

void F_ConfigurazioneSpiaggia::Colonne_LostFocus()
{
    if (const std::optional<int> colonne = StrutturaSpiaggia::dimensione(Colonne->text()))
        Colonne->setText(QString::number(*colonne));
}

std::optional<std::pair<int, int>> F_ConfigurazioneSpiaggia::dimensioniLette()
{
    // The rows are read first, and a refusal stops there: with both boxes wrong, the operator
    // hears about one at a time.
    const auto righe = shared::LeggiNumeroBox(Righe, QStringLiteral("Righe"), StrutturaSpiaggia::regolaDimensione(), m_ctx.dialogs);
    if (!righe)
        return std::nullopt;
    const auto colonne = shared::LeggiNumeroBox(Colonne, QStringLiteral("Colonne"), StrutturaSpiaggia::regolaDimensione(), m_ctx.dialogs);
    if (!colonne)
        return std::nullopt;
    return std::pair{int(*righe), int(*colonne)};
}

void F_ConfigurazioneSpiaggia::CambiaStrato_MouseUp()
{
    // The brush goes first, since one picked for the old layer would otherwise paint its colour on
    // the new one. No question is asked here; the caller has to do that.
    AnnullaSelezione_Click();
    AggiornaGrigliaSettori_Click();
    caricaStrato();
}

void F_ConfigurazioneSpiaggia::ApriCatalogo(const QString &form)
{
    // The opener is optional; when none is set, the menu entries do nothing.
    if (m_ctx.apriForm)
        m_ctx.apriForm(form);
}

void F_ConfigurazioneSpiaggia::Fine_Click()
{
    // The form stays open when the question is not settled in favour of leaving.
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::beach
