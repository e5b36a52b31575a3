/*
 * Shows the bookings of one hall type as a grid of days across and time slots down, and the
 * details of the slot clicked. CaricaParametri() is the centre: it turns the date boxes and the
 * configured intervals into m_inizio, m_giorni and m_fasce, sizes the grid from them and repaints
 * it. Loading the window, choosing a hall type and moving by a week all end there. Griglia_Click()
 * maps a cell back to a day and slot through the same members, so these must keep describing the
 * grid as last built. The archive is opened on loading and released on unloading.
 */
#include "halls/forms/F_PlanningSale.h"

#include "halls/forms/HallsContext.h"

#include "rooms/ColoriCamere.h"
#include "rooms/forms/FormControls.h"

#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vm::halls {

namespace {

// The name under which the hall type is remembered: written when the box loses the focus, read
// back when the window loads.
const QString OpzioneTipologiaPlanning = QStringLiteral("F_PlanningSale_CodiceTipologia");
constexpr int DurataPeriodoPlanning = 31; // days from the first day to DataFine
constexpr int LarghezzaGiornoPlanning = 450;

// Borrows the slot caption and keeps its first five characters, so hours in the booking panel are
// written as in the grid's first column.
QString oraTestoPlanning(int secondi)
{
    return PlanningSale::Fascia{secondi, 0}.didascalia().left(5);
}

} // namespace

F_PlanningSale::F_PlanningSale(HallsContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx)
{
    // Must come first: the connections and filters below use the controls it creates.
    build();
    connect(Command1, &QPushButton::clicked, this, &F_PlanningSale::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_PlanningSale::Command2_Click);
    connect(Fine, &QPushButton::clicked, this, &F_PlanningSale::Fine_Click);
    connect(MostraSituazioneCamere, &QPushButton::clicked, this, &F_PlanningSale::MostraSituazioneCamere_Click);
    connect(Griglia, &vm::ui::FlexGrid::click, this, &F_PlanningSale::Griglia_Click);
    connect(CodiceTipologia, &QComboBox::activated, this, &F_PlanningSale::CodiceTipologia_Click);
    connect(CodiceTipologia, &QComboBox::editTextChanged, this, &F_PlanningSale::CodiceTipologia_Change);
    CodiceTipologia->installEventFilter(this);
    // The list and its inner line edit are both watched, since a key can reach either one.
    CodiceTipologia->lineEdit()->installEventFilter(this);
}

// The archive is opened and the dates are written before CaricaParametri(), which reads the date
// boxes and paints nothing without an archive.
void F_PlanningSale::Form_Load()
{
    centreOnScreen();
    setWindowState(windowState() | Qt::WindowMaximized);
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    m_inizio = vm::core::Clock::today().dateOnly();
    DataInizio->setText(m_inizio.toDateText());
    DataFine->setText(m_inizio.addDays(DurataPeriodoPlanning).toDateText());
    CodiceTipologia->setEditText(shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileStringa(OpzioneTipologiaPlanning));
    // If the remembered text is empty, the box's text does not change and Qt sends no signal, so
    // the colour has to be set by this call.
    CodiceTipologia_Change();
    CaricaParametri();
}

// Releases the archive and leaves `cancel` alone, so this step does not hold back the closing.
void F_PlanningSale::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.reset();
}

void F_PlanningSale::resizeEvent(QResizeEvent *event)
{
    vm::ui::Form::resizeEvent(event);
    Ridimensiona();
}

bool F_PlanningSale::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != CodiceTipologia && watched != CodiceTipologia->lineEdit())
        return vm::ui::Form::eventFilter(watched, event);
    // Opening the drop-down list also moves the focus, with the popup reason. Leaving that out
    // avoids refilling the list while it is in use and, below, saving the choice too early.
    if (event->type() == QEvent::FocusIn && watched == CodiceTipologia
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        CodiceTipologia_GotFocus();
    if (event->type() == QEvent::FocusOut && watched == CodiceTipologia
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        CodiceTipologia_LostFocus();
    if (event->type() != QEvent::KeyPress)
        return vm::ui::Form::eventFilter(watched, event);
    // A hall type is chosen from the list: Backspace empties the box, typing does nothing.
    const auto *tasto = static_cast<QKeyEvent *>(event);
    if (tasto->key() == Qt::Key_Backspace) {
        CodiceTipologia->setEditText(QString());
        return true;
    }
    // Returning true swallows the key. Keys that carry no text, such as the arrows, go on to the
    // list and can still move through it.
    return tasto->key() == Qt::Key_Delete || !tasto->text().isEmpty();
}

void F_PlanningSale::CaricaParametri()
{
    // A date that cannot be read leaves the former value in place. The first day is settled before
    // the number of days, which is counted from it.
    if (const auto data = vm::DateTime::parse(DataInizio->text()))
        m_inizio = data->dateOnly();
    if (const auto fine = vm::DateTime::parse(DataFine->text()))
        m_giorni = PlanningSale::giorni(m_inizio, *fine);
    const shared::StatoGlobale::Configurazione &c = m_ctx.stato.configurazione;
    m_fasce = PlanningSale::fasce(c.NumeroIntervalliSale, c.DurataIntervalloSale);

    Griglia->setRedraw(false);
    // One column more than the days, for the slot captions, and two rows more than the slots, for
    // the month and the day: 24 slots give 26 rows.
    Griglia->setCols(m_giorni + 1);
    Griglia->setRows(int(m_fasce.size()) + 2);
    // The old colours are wiped before the bookings are painted, because the painting covers just
    // the cells it gets colours for and is skipped when there is no archive.
    PulisciColori();
    Griglia->setRedraw(true);
    CaricaGiorni();
    CaricaOre();
    MostraSituazioneCamere_Click();
    DimensionaGriglia();
}

void F_PlanningSale::PulisciColori()
{
    for (int r = 2; r < Griglia->rows(); ++r)
        for (int c = 1; c < Griglia->cols(); ++c)
            Griglia->setCellBackColor(r, c, PlanningSale::Libero);
}

void F_PlanningSale::CaricaGiorni()
{
    // When the first day cannot be read, the headings stay as they are and the caller goes on with
    // the former m_inizio.
    if (!vm::DateTime::parse(DataInizio->text())) {
        m_ctx.dialogs.message(QStringLiteral("LA DATA NON E' CORRETTA"), vm::ui::Buttons::Ok, vm::ui::Icon::None);
        return;
    }
    Griglia->setRedraw(false);
    for (int c = 1; c < Griglia->cols(); ++c) {
        // Column 1 is the first day, so column c is c - 1 days later. With 30 April as first day,
        // column 2 is 1 May and takes the letter and colour of the new month.
        const vm::DateTime giorno = m_inizio.addDays(c - 1);
        Griglia->setTextMatrix(0, c, PlanningSale::letteraMese(giorno));
        Griglia->setTextMatrix(1, c, QString::number(giorno.day()));
        for (int r = 0; r < 2; ++r) {
            Griglia->setCellBackColor(r, c, PlanningSale::coloreMese(giorno));
            Griglia->setCellFontBold(r, c, true);
            Griglia->setCellFontSize(r, c, 9);
        }
        Griglia->setColAlignment(c, Qt::AlignHCenter | Qt::AlignBottom);
    }
    Griglia->setRedraw(true);
}

void F_PlanningSale::CaricaOre()
{
    for (qsizetype i = 0; i < m_fasce.size(); ++i)
        Griglia->setTextMatrix(int(i) + 2, 0, m_fasce[i].didascalia());
}

void F_PlanningSale::MostraSituazioneCamere_Click()
{
    if (!m_db)
        return;
    // The outer list follows the slots and the inner one the days, shifted past the headings:
    // colori[0][2] paints row 2, column 3.
    const QList<QList<int>> colori =
        PlanningSale::colori(PlanningSale(*m_db, m_ctx.errori).righe(CodiceTipologia->currentText()), m_inizio, m_giorni, m_fasce);
    Griglia->setRedraw(false);
    for (qsizetype f = 0; f < colori.size(); ++f)
        for (qsizetype g = 0; g < colori[f].size(); ++g)
            Griglia->setCellBackColor(int(f) + 2, int(g) + 1, colori[f][g]);
    Griglia->setRedraw(true);
}

void F_PlanningSale::DimensionaGriglia()
{
    Griglia->setRedraw(false);
    Griglia->setColWidth(0, 1200);
    for (int c = 1; c < Griglia->cols(); ++c)
        Griglia->setColWidth(c, LarghezzaGiornoPlanning);
    Griglia->setRedraw(true);
}

void F_PlanningSale::svuotaPannello()
{
    for (QLineEdit *box : {IndiceMovimentoPrenotazioneSelezionata, IndicePrenotazioneSelezionata, Dal, Al, DaOra, AOra, RagSociale, Nro, Del})
        box->clear();
    Note->clear();
}

void F_PlanningSale::Griglia_Click()
{
    svuotaPannello();
    const int r = Griglia->row(), c = Griglia->col();
    // Leaves out the two heading rows, the caption column and rows beyond the slots, so m_fasce[r
    // - 2] below stays within range.
    if (!m_db || r < 2 || c < 1 || r - 2 >= m_fasce.size())
        return;
    // The colour painted in the cell decides whether the slot is booked; the archive is asked just
    // for the two booked colours. Changing those colours affects this test too.
    const int colore = Griglia->cellBackColor(r, c);
    if (colore != PlanningSale::Occupato && colore != PlanningSale::OccupatoScuro)
        return; // a free slot shows nothing
    // The day of the column as the grid was built, whatever the date box holds now.
    const PlanningSale planning(*m_db, m_ctx.errori);
    const auto riga = planning.TrovaIndiceMovimentoPrenotazione(CodiceTipologia->currentText(), m_inizio.addDays(c - 1),
                                                                m_fasce[r - 2]);
    // A booked cell whose row is no longer found gives index 0, and the rest of the panel stays
    // empty.
    IndiceMovimentoPrenotazioneSelezionata->setText(QString::number(riga ? riga->indice : 0));
    if (!riga)
        return;
    IndicePrenotazioneSelezionata->setText(QString::number(riga->indicePrenotazione));
    Dal->setText(riga->dal.toDateText());
    Al->setText(riga->al.toDateText());
    DaOra->setText(oraTestoPlanning(riga->daOra));
    AOra->setText(oraTestoPlanning(riga->aOraArchiviata));
    // If the booking itself is not found, number, date, notes and name stay blank, while the dates
    // and hours of its row remain shown.
    if (const auto p = planning.prenotazione(riga->indicePrenotazione)) {
        Nro->setText(p->nro);
        Del->setText(p->del);
        Note->setPlainText(p->note);
        RagSociale->setText(p->ragSociale);
    }
}

// Reads the hall types afresh at each entry into the box. clear() also empties the text, so it is
// kept aside and put back, and the signals are blocked so that the refill does not pass for a
// change of hall type.
void F_PlanningSale::CodiceTipologia_GotFocus()
{
    if (!m_db)
        return;
    const QString testo = CodiceTipologia->currentText();
    const QStringList tipologie = PlanningSale(*m_db, m_ctx.errori).tipologie();
    const QSignalBlocker blocco(CodiceTipologia);
    CodiceTipologia->clear();
    CodiceTipologia->addItems(tipologie);
    // Qt has selected the first item during the refill; this undoes it before the text is
    // restored.
    CodiceTipologia->setCurrentIndex(-1);
    CodiceTipologia->setEditText(testo);
}

void F_PlanningSale::CodiceTipologia_Click()
{
    CaricaParametri();
    // Choosing the same hall type again does not change the text, so the colour is refreshed here
    // without waiting for the signal.
    CodiceTipologia_Change();
}

void F_PlanningSale::CodiceTipologia_Change()
{
    const double colore = shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TrovaColoreTipologiaSala(CodiceTipologia->currentText());
    rooms::controls::sfondo(*CodiceTipologia, rooms::ColoriCamere::daArchivio(colore));
}

void F_PlanningSale::CodiceTipologia_LostFocus()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(OpzioneTipologiaPlanning, CodiceTipologia->currentText());
}

// Moves from the date in the box or, if that cannot be read, from the first day of the last build.
// The end date is always set again from the new start: 10 March plus 7 gives 17 March to 17 April,
// whatever end was typed before.
void F_PlanningSale::spostaSettimana(int giorni)
{
    const auto data = vm::DateTime::parse(DataInizio->text());
    const vm::DateTime nuovo = (data ? data->dateOnly() : m_inizio).addDays(giorni);
    DataInizio->setText(nuovo.toDateText());
    DataFine->setText(nuovo.addDays(DurataPeriodoPlanning).toDateText());
    CaricaParametri();
}

void F_PlanningSale::Command1_Click()
{
    spostaSettimana(7);
}

void F_PlanningSale::Command2_Click()
{
    spostaSettimana(-7);
}

void F_PlanningSale::Fine_Click()
{
    unloadForm();
}

} // namespace vm::halls
