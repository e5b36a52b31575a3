/*
 * Shows the bookings of one room between two dates and opens the one picked. The room and dates
 * are put in their boxes by code, then Aggiorna_Click reads them, fetches the rows into m_righe
 * and copies them to the grid. Grid row r always stands for m_righe[r - 1], since row 0 is the
 * heading, and the click handler relies on that. The hidden IndicePrenotazione carries the
 * selection: a click or a selection change writes it, Escape on the grid empties it and a double
 * click opens the booking it names.
 */
#include "bookings/forms/F_ListaPrenotazioni.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"

#include "rooms/forms/FormControls.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::bookings {

using rooms::controls::label;
using rooms::controls::make;

F_ListaPrenotazioni::F_ListaPrenotazioni(BookingsContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_ListaPrenotazioni"));
    setWindowTitle(QStringLiteral("Lista Prenotazioni"));
    setFixedSize(vm::ui::Twips::size(6000, 5400));
    // One label carries the three headings, spaced out by blanks to stand over the three boxes
    // below; moving a box means adjusting the blanks too.
    Text1 = label(this, "Text1", QStringLiteral("      NRO CAMERA                          DAL                                      AL"),
                  120, 120, 5760);
    NroCamera = make<QLineEdit>(this, "NroCamera", 120, 420, 1800, 315);
    Dal = make<QLineEdit>(this, "Dal", 2040, 420, 1800, 315);
    Al = make<QLineEdit>(this, "Al", 3960, 420, 1800, 315);
    for (QLineEdit *e : {NroCamera, Dal, Al}) {
        // Disabled boxes cannot be typed in, but setText() still works on them, so the period
        // changes from code alone.
        e->setEnabled(false);
        e->setAlignment(Qt::AlignCenter);
    }
    RigheArt = make<vm::ui::FlexGrid>(this, "RigheArt", 120, 840, 5760, 3840);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
    RigheArt->setCols(PrenotazioniCamera::Colonne);
    RigheArt->setRows(1);
    RigheArt->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    RigheArt->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);
    IndicePrenotazione = make<QLineEdit>(this, "IndicePrenotazione", 0, 0, 600, 315);
    IndicePrenotazione->hide();
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 4680, 4800, 1200, 435);

    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ListaPrenotazioni::RigheArt_Click);
    // Same handler as the click, so moving through the list by keyboard selects a booking too. It
    // may run twice for one action, which does no harm because it sets the same row and key again.
    connect(RigheArt, &vm::ui::FlexGrid::selChange, this, &F_ListaPrenotazioni::RigheArt_Click);
    connect(RigheArt, &vm::ui::FlexGrid::dblClick, this, &F_ListaPrenotazioni::RigheArt_DblClick);
    connect(Fine, &QPushButton::clicked, this, &F_ListaPrenotazioni::Fine_Click);
    // Key presses go to the grid when it has the focus, so Escape has to be caught there.
    RigheArt->installEventFilter(this);
    DimensionaGriglia_Click();
}

void F_ListaPrenotazioni::Form_Load()
{
    centreOnScreen();
}

// Reloads the list from the room and dates in the boxes. Redrawing is off while the rows change,
// and the headings are written again at the end by DimensionaGriglia_Click.
void F_ListaPrenotazioni::Aggiorna_Click()
{
    RigheArt->setRedraw(false);
    RigheArt->clear();
    RigheArt->setRows(1);
    const auto dal = CampiScheda::data(Dal->text());
    const auto al = CampiScheda::data(Al->text());
    // Emptied before the dates are tested: if either cannot be read, the list ends up with its
    // heading alone and no rows of an earlier period.
    m_righe.clear();
    if (dal && al)
        m_righe = PrenotazioniCamera(m_ctx.stato, m_ctx.errori).righe(NroCamera->text(), *dal, *al);
    // One more than the rows read, for the heading: three guests make four grid rows.
    RigheArt->setRows(1 + int(m_righe.size()));
    for (int r = 0; r < m_righe.size(); ++r) {
        const PrenotazioniCamera::Riga &riga = m_righe.at(r);
        for (int c = 0; c < PrenotazioniCamera::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, riga.celle.at(c));
        // Bold is set for the visible columns, from NumeroPrenotazione to RagSociale; the ones
        // before them have width 0.
        for (int c = PrenotazioniCamera::NumeroPrenotazione; c <= PrenotazioniCamera::RagSociale; ++c)
            RigheArt->setCellFontBold(r + 1, c, riga.grassetto);
    }
    RigheArt->setRedraw(true);
    DimensionaGriglia_Click();
}

// Hides the columns ahead of NumeroPrenotazione, so the order of the PrenotazioniCamera columns
// matters here. The visible ones take 1200 + 1200 + 3000 = 5400 of the grid's 5760 twips.
void F_ListaPrenotazioni::DimensionaGriglia_Click()
{
    for (int c = 0; c < PrenotazioniCamera::NumeroPrenotazione; ++c)
        RigheArt->setColWidth(c, 0);
    RigheArt->setTextMatrix(0, PrenotazioniCamera::NumeroPrenotazione, QStringLiteral("Nro Pren."));
    RigheArt->setColWidth(PrenotazioniCamera::NumeroPrenotazione, 1200);
    RigheArt->setTextMatrix(0, PrenotazioniCamera::DataPrenotazione, QStringLiteral("Data"));
    RigheArt->setColWidth(PrenotazioniCamera::DataPrenotazione, 1200);
    RigheArt->setTextMatrix(0, PrenotazioniCamera::RagSociale, QStringLiteral("Cliente"));
    RigheArt->setColWidth(PrenotazioniCamera::RagSociale, 3000);
}

void F_ListaPrenotazioni::RigheArt_Click()
{
    const int riga = RigheArt->row();
    // Leaves out the heading and, with an empty list, any row at all; it also keeps the index riga
    // - 1 used below within m_righe.
    if (riga < 1 || riga > m_righe.size())
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    // Every row of a booking selects it, also those whose number the grouping emptied.
    IndicePrenotazione->setText(QString::number(m_righe.at(riga - 1).prenotazione()));
}

void F_ListaPrenotazioni::RigheArt_DblClick()
{
    const std::int32_t indice = CampiScheda::numero(IndicePrenotazione->text());
    // Zero means no booking is selected, for instance after Escape has emptied the key.
    if (indice == 0)
        return;
    BookingsForms::apriPrenotazione(m_ctx, indice);
}

void F_ListaPrenotazioni::Fine_Click()
{
    unloadForm();
}

bool F_ListaPrenotazioni::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RigheArt && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        shared::PulisciEvidenziazione(*RigheArt);
        IndicePrenotazione->clear();
        // The key is consumed here, so Escape on the list drops the selection and goes no further.
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::bookings
