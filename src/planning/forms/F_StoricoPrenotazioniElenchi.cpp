// The lists of the booking history, their highlight and the opening of a booking.
#include "planning/forms/F_StoricoPrenotazioni.h"

#include "planning/StoricoTotali.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviControlli.h"

#include "rooms/StrutturaCamere.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/EvidenziaRiga.h"

#include "core/Clock.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace vm::planning {

namespace {

// Background of the rows the list marks in "grigie". It must not be 0: evidenzia saves a row's
// colour in ColoreRigaPrecedente, where 0 stands for the grid's own background.
constexpr int ColoreRigaAlterna = 0xEFEFEF;

// The leading number of a key box ("" and a text without digits give 0).
std::int32_t chiaveDi(const QString &testo)
{
    const QString t = testo.trimmed();
    qsizetype n = 0;
    while (n < t.size() && (t[n].isDigit() || (n == 0 && (t[n] == u'-' || t[n] == u'+'))))
        ++n;
    bool ok = false;
    const double v = t.left(n).toDouble(&ok);
    return ok ? std::int32_t(std::lround(v)) : 0;
}

} // namespace

QString F_StoricoPrenotazioni::messaggioSchedaAperta()
{
    return QStringLiteral("Attenzione, chiudere la scheda di prenotazione aperta!");
}

// Takes a snapshot of the boxes, used by aggiorna for both the list and the totals. The
// open/closed buttons are read whatever tab is shown, even while Frame7 is hidden. With neither
// SoloAperte nor SoloChiuse checked the filter is Tutte.
FiltriStorico F_StoricoPrenotazioni::filtri() const
{
    FiltriStorico f;
    f.dal = Dal->text();
    f.al = Al->text();
    f.stato = Stato->currentText();
    f.apertura = SoloAperte->isChecked()   ? FiltriStorico::Apertura::SoloAperte
                 : SoloChiuse->isChecked() ? FiltriStorico::Apertura::SoloChiuse
                                           : FiltriStorico::Apertura::Tutte;
    f.codiceAzienda = CodiceAzienda->currentText();
    f.multiAzienda = m_ctx.MultiAzienda();
    return f;
}

// Camere leaves the switch for the last return, so the function has a result on every path. There
// is no default label, which lets a compiler warn when a new TipoStorico has no case here.
vm::ui::FlexGrid *F_StoricoPrenotazioni::griglia(TipoStorico tipo) const
{
    switch (tipo) {
    case TipoStorico::Sale:
        return GrigliaSale;
    case TipoStorico::Spiaggia:
        return GrigliaSpiaggia;
    case TipoStorico::Camere:
        break;
    }
    return RigheArt;
}

// Rebuilds one grid from scratch, with redraw off from the clearing to the last total so that no
// half-filled list is painted. The same filters go to StoricoElenchi for the rows and to
// StoricoTotali for the amounts. The three amount boxes are shared by the tabs, so they hold the
// totals of the list refreshed last.
void F_StoricoPrenotazioni::aggiorna(TipoStorico tipo)
{
    const FiltriStorico f = filtri();
    const StoricoElenchi::Elenco elenco = StoricoElenchi(m_ctx.stato, m_ctx.errori).elenco(tipo, f);
    vm::ui::FlexGrid *g = griglia(tipo);
    g->setRedraw(false);
    g->clear();
    const QStringList titoli = StoricoElenchi::titoli(tipo);
    const QList<int> larghezze = StoricoElenchi::larghezze(tipo);
    g->setCols(int(titoli.size()));
    // Row 0 is for the headings, so entry r of the list goes to grid row r + 1: 3 bookings make 4
    // rows, and the first one is in row 1.
    g->setRows(1 + int(elenco.righe.size()));
    for (int r = 0; r < elenco.righe.size(); ++r) {
        const QStringList &riga = elenco.righe.at(r);
        // The second bound keeps a row with more fields than there are headings from writing past
        // the last column.
        for (int c = 0; c < riga.size() && c < g->cols(); ++c) {
            g->setTextMatrix(r + 1, c, riga.at(c));
            if (elenco.grigie.at(r))
                g->setCellBackColor(r + 1, c, ColoreRigaAlterna);
        }
        // Bold goes on the cells from CNumero to CStato, both included; the other cells of the row
        // stay plain.
        if (elenco.grassetto.at(r))
            for (int c = StoricoElenchi::CNumero; c <= StoricoElenchi::CStato; ++c)
                g->setCellFontBold(r + 1, c, true);
    }
    for (int c = 0; c < titoli.size(); ++c) {
        g->setTextMatrix(0, c, titoli.at(c));
        g->setColWidth(c, larghezze.at(c));
    }
    for (int c : StoricoElenchi::colonneImporti(tipo))
        g->setColAlignment(c, Qt::AlignRight | Qt::AlignBottom);
    // With the heading as the current row, evidenzia and PulisciGriglia return at once until a
    // booking row is chosen.
    g->setRow(0);

    const StoricoTotali::Totali t = StoricoTotali(m_ctx.stato, m_ctx.errori).totali(tipo, f);
    Totale->setText(t.totale);
    DaIncassare->setText(t.daIncassare);
    Incassato->setText(t.incassato);
    // The caption is optional; without one the frame keeps the title it has.
    if (t.didascalia)
        (tipo == TipoStorico::Camere ? Frame1 : Frame5)->setTitle(*t.didascalia);
    g->setRedraw(true);
}

void F_StoricoPrenotazioni::Aggiorna_Click()
{
    aggiorna(TipoStorico::Camere);
}

void F_StoricoPrenotazioni::AggiornaSale_Click()
{
    aggiorna(TipoStorico::Sale);
}

void F_StoricoPrenotazioni::AggiornaSpiaggia_Click()
{
    aggiorna(TipoStorico::Spiaggia);
}

// Refreshes the list of the tab shown, and is the common path of the tab change and of
// Command1_Click. The cases follow the tab order: rooms, halls, beach. Another index, such as the
// -1 of a tab widget without pages, refreshes nothing.
void F_StoricoPrenotazioni::Command2_Click()
{
    switch (SSTab1->currentIndex()) {
    case 0:
        Aggiorna_Click();
        break;
    case 1:
        AggiornaSale_Click();
        break;
    case 2:
        AggiornaSpiaggia_Click();
        break;
    default:
        break;
    }
}

void F_StoricoPrenotazioni::SSTab1_MouseUp()
{
    Command2_Click();
    Frame7->setVisible(SSTab1->currentIndex() == 0);
}

// Puts the period back to the current year with an open end, so on a day of 2024 Dal becomes
// "01/01/2024", and empties the state. The open/closed choice and the company stay as they are and
// still narrow the refreshed list.
void F_StoricoPrenotazioni::Command1_Click()
{
    Dal->setText(QStringLiteral("01/01/") + QString::number(vm::core::Clock::today().year()));
    Al->clear();
    Stato->setEditText(QString());
    Command2_Click();
}

// Reloads the rooms list whatever tab is shown, so the amount boxes then hold the rooms' totals.
void F_StoricoPrenotazioni::CodiceAzienda_Click()
{
    Aggiorna_Click();
}

void F_StoricoPrenotazioni::CAzienda_Click()
{
    CodiceAzienda->setEditText(QString());
    CodiceAzienda_Click();
}

void F_StoricoPrenotazioni::CaricaStato()
{
    const QString testo = Stato->currentText();
    Stato->clear();
    Stato->addItems(StoricoElenchi(m_ctx.stato, m_ctx.errori).stati());
    // A QComboBox selects the first item put into an empty list, so without this line a refill
    // would replace the user's filter with the first state.
    Stato->setEditText(testo);
}

void F_StoricoPrenotazioni::CaricaComboMultiAzienda()
{
    const QString testo = CodiceAzienda->currentText();
    // Holds back the box's signals until the method returns, so emptying and refilling it does not
    // run the slots connected to it.
    const QSignalBlocker blocco(CodiceAzienda);
    CodiceAzienda->clear();
    CodiceAzienda->addItems(rooms::StrutturaCamere(m_ctx.stato, m_ctx.errori).AziendeAttive());
    CodiceAzienda->setEditText(testo);
}

void F_StoricoPrenotazioni::evidenzia(vm::ui::FlexGrid *grid, QLineEdit *chiave)
{
    const int riga = grid->row();
    if (riga < 1)
        return;
    auto &righe = m_ctx.stato.griglia;
    // A second click on the highlighted row has nothing to do. Row 1 is exempt: each click on it
    // goes on to the painting and writes its key again.
    if (riga == righe.RigaPrecedenteGriglia && riga > 1)
        return;
    StoricoArriviControlli::evidenzia(*grid, righe, riga, ColoreRigaPrecedente);
    // Column 0 holds the booking's key. Going through chiaveDi leaves a plain number in the box,
    // "0" if the cell has none, and apri reads it from there.
    chiave->setText(QString::number(chiaveDi(grid->textMatrix(riga, 0))));
}

void F_StoricoPrenotazioni::RigheArt_Click()
{
    evidenzia(RigheArt, IndicePrenotazione);
}

void F_StoricoPrenotazioni::GrigliaSale_Click()
{
    evidenzia(GrigliaSale, IndicePrenotazioneSala);
}

void F_StoricoPrenotazioni::GrigliaSpiaggia_Click()
{
    evidenzia(GrigliaSpiaggia, IndicePrenotazioneSpiaggia);
}

// Opens the booking whose key the last click left in the box; the grid itself is not read again.
// The steps are ordered: no key or no form to open ends it quietly, then an open form is dealt
// with, and only then is the key handed over.
void F_StoricoPrenotazioni::apri(TipoStorico tipo, QLineEdit *chiave)
{
    const std::int32_t indice = chiaveDi(chiave->text());
    if (indice == 0)
        return;
    auto &consegne = m_ctx.stato.consegne;
    // The members are references, so the callbacks are not copied and writing "consegna" writes
    // the shared hand-over field itself.
    struct Scheda {
        const std::function<bool()> &aperta;
        const std::function<void()> &mostra;
        shared::StatoGlobale::Long &consegna;
    };
    const Scheda scheda = tipo == TipoStorico::Sale
                              ? Scheda{m_ctx.prenotazioneSalaAperta, m_ctx.apriPrenotazioneSala, consegne.IndicePrenotazioneSalaDaAprire}
                          : tipo == TipoStorico::Spiaggia
                              ? Scheda{m_ctx.prenotazioneSpiaggiaAperta, m_ctx.apriPrenotazioneSpiaggia,
                                       consegne.IndicePrenotazioneSpiaggiaDaAprire}
                              : Scheda{m_ctx.prenotazioneAperta, m_ctx.apriPrenotazione, consegne.IndicePrenotazioneDaAprire};
    if (!scheda.mostra)
        return;
    // An open booking form keeps its booking: the key is neither dropped silently nor left for
    // its next opening.
    if (scheda.aperta && scheda.aperta()) {
        m_ctx.dialogs.message(messaggioSchedaAperta(), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        scheda.mostra();
        return;
    }
    // The key must be in place before the form is shown, because the form reads it only while
    // loading.
    scheda.consegna = indice;
    scheda.mostra();
}

void F_StoricoPrenotazioni::RigheArt_DblClick()
{
    apri(TipoStorico::Camere, IndicePrenotazione);
}

void F_StoricoPrenotazioni::GrigliaSale_DblClick()
{
    apri(TipoStorico::Sale, IndicePrenotazioneSala);
}

void F_StoricoPrenotazioni::GrigliaSpiaggia_DblClick()
{
    apri(TipoStorico::Spiaggia, IndicePrenotazioneSpiaggia);
}

void F_StoricoPrenotazioni::PulisciGriglia()
{
    // Only the highlight goes: the row takes back the colour it had, its stripe.
    if (RigheArt->row() < 1)
        return;
    // The remembered row is used only if this grid has it. With 5 rows, a remembered 9 is outside
    // 1 to 4, so the current row is painted instead.
    const int riga = m_ctx.stato.griglia.RigaPrecedenteGriglia;
    shared::ColoraRiga(*RigheArt, riga >= 1 && riga < RigheArt->rows() ? riga : RigheArt->row(),
                       ColoreRigaPrecedente == 0 ? RigheArt->colour(vm::ui::FlexGrid::ColourRole::BackColor)
                                                 : ColoreRigaPrecedente);
}

// Unlike PulisciGriglia, this passes neither the remembered row nor ColoreRigaPrecedente; the
// shared routine gets just the grid.
void F_StoricoPrenotazioni::PulisciGrigliaSale()
{
    shared::PulisciEvidenziazione(*GrigliaSale);
}

void F_StoricoPrenotazioni::PulisciGrigliaSpiaggia()
{
    shared::PulisciEvidenziazione(*GrigliaSpiaggia);
}

} // namespace vm::planning
