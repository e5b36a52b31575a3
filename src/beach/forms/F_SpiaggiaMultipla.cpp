// The beach map's double-click: the booking that occupies a place is opened (or picked among
// several), a free place starts a new booking or is collected for a booking of several places.
#include "beach/forms/F_Spiaggia.h"

#include "beach/forms/MappaContext.h"

#include "shared/AvailabilityRules.h"
#include "shared/StatoGlobale.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/PulsanteGrafico.h"
#include "ui/PulsantePrenota.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vm::beach {

namespace {

// The booking form takes what it is handed only when it loads: an open form would lose it.
const QString kSchedaSpiaggiaAperta = QStringLiteral(
    "Attenzione, la scheda Prenotazione Spiaggia è già aperta: chiuderla prima di prenotare dalla spiaggia.");

} // namespace

// Hands what stands in m_ctx.stato.consegne to the booking form. With no form open, it opens one,
// which reads the fields as it loads. With a form open, it first asks that form to take the
// request. The result is false in one case, when the open form did not take it, and
// Prenotazione_Click relies on that to keep its collection. Each callback may be unset and is
// tested before it is called.
bool F_Spiaggia::consegna()
{
    auto &consegne = m_ctx.stato.consegne;
    const auto &c = m_ctx.consegna;
    if (c.prenotazioneAperta && c.prenotazioneAperta()) {
        if (c.consegnaAPrenotazioneAperta && c.consegnaAPrenotazioneAperta()) {
            if (c.apriPrenotazione)
                c.apriPrenotazione(); // brought forward with what it took
            return true;
        }
        // The refused request is wiped whole: booking number, place and list. Left behind, it
        // would be picked up by the next booking form to load, long after the operator gave up on
        // it.
        consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;
        consegne.CodiceArticoloSpiaggiaSelezionato.clear();
        consegne.NumeroArticoloSpiaggiaSelezionato.clear();
        ConsegnaPrenotazioneSpiaggia::svuotaElenco(m_ctx.stato);
        m_ctx.dialogs.message(kSchedaSpiaggiaAperta, vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        if (c.apriPrenotazione)
            c.apriPrenotazione(); // the open form, brought forward: it takes nothing
        return false;
    }
    if (c.apriPrenotazione)
        c.apriPrenotazione();
    return true;
}

// Settles what a double-click on a place means, case by case: not bookable, several bookings, one
// booking, collected for a multiple booking, or a new booking for this place alone. The order of
// the tests matters, since each case returns and the last one takes whatever is left.
void F_Spiaggia::Articolo_DblClick(int indice)
{
    // While the timer runs, the day buttons have moved the dates but the map still shows the
    // former period, so the click would be judged on dates the operator does not see drawn.
    if (TimerAggiorna->isActive())
        return;
    auto &consegne = m_ctx.stato.consegne;
    consegne.CodiceArticoloSpiaggiaSelezionato.clear();
    consegne.NumeroArticoloSpiaggiaSelezionato.clear();
    // Valid places are 1 to 1000. With any other index the two boxes keep their text, and that
    // text is the place used below.
    if (indice >= 1 && indice <= 1000) {
        const auto &riga = m_ctx.stato.varie.ElencoArticoliSpiaggia[std::size_t(indice)];
        CodiceArticolo->setText(riga[1]);
        NumeroArticolo->setText(riga[2]);
    }
    const QString codice = CodiceArticolo->text(), numero = NumeroArticolo->text();
    if (!m_lookups.ArticoloSpiaggiaPrenotabile(codice)) {
        CodiceArticolo->clear();
        NumeroArticolo->clear();
        return;
    }
    const MappaSpiaggia::Occupazione occupazione = m_mappa.ArticoloOccupato(codice, numero, dal(), al());
    // With two or more rows there is no single booking to name, so the number is left for
    // selezionaPrenotazione to settle.
    if (occupazione.righe == 0 || occupazione.righe == 1)
        consegne.IndicePrenotazioneSpiaggiaDaAprire = occupazione.prenotazione;
    if (occupazione.righe >= 2) {
        if (!m_ctx.consegna.selezionaPrenotazione)
            return;
        // Both conditions are needed to go on: the picker must return something other than 0 and a
        // booking number must be in the shared field. Otherwise nothing is opened.
        if (m_ctx.consegna.selezionaPrenotazione(codice, numero, dal(), al()) == 0
            || consegne.IndicePrenotazioneSpiaggiaDaAprire == 0)
            return;
        consegna();
        return;
    }
    // A single row opens its booking only when it carries a number. With number 0 the code goes on
    // to the cases below.
    if (occupazione.righe == 1 && consegne.IndicePrenotazioneSpiaggiaDaAprire != 0) {
        consegne.CodiceArticoloSpiaggiaSelezionato = codice;
        consegne.NumeroArticoloSpiaggiaSelezionato = numero;
        consegna();
        return;
    }
    if (PrenotazioneMultipla->isChecked()) {
        // Only a place with no occupying row is collected. The same place may be collected twice
        // if the periods do not overlap.
        if (occupazione.righe == 0) {
            if (ArticoloGiaSelezionato(codice, numero, dal(), al())) {
                m_ctx.dialogs.message(QStringLiteral("Attenzione articolo già selezionato!"), vm::ui::Buttons::Ok,
                                      vm::ui::Icon::Critical);
            } else {
                // Column 0 holds the headings, so places start at column 1. After an emptying the
                // grid has one column with headings: it grows to 2 and c becomes 1. The next place
                // makes it 3, with c equal to 2.
                if (Griglia->cols() > 1 || !Griglia->textMatrix(0, 0).isEmpty())
                    Griglia->setCols(Griglia->cols() + 1);
                const int c = Griglia->cols() - 1;
                Griglia->setTextMatrix(0, c, codice);
                Griglia->setTextMatrix(1, c, numero);
                Griglia->setTextMatrix(2, c, dal().toDateText());
                Griglia->setTextMatrix(3, c, al().toDateText());
                DimensionaGrigliaPrenotazioneMultipla_Click();
            }
        }
        prenotaIdle(true);
        return;
    }
    // A single place travels as a list of one. The form reads the list while consegna() runs, so
    // it is emptied after that call and not before; it is emptied on a refusal too, and no later
    // opening finds this place.
    ConsegnaPrenotazioneSpiaggia::scriviElenco(m_ctx.stato, {{codice, numero, dal(), al()}});
    consegna();
    ConsegnaPrenotazioneSpiaggia::svuotaElenco(m_ctx.stato);
}

// Looks for a collected column with the same code and number whose period overlaps the given one.
// Column 0 is skipped because it holds headings, and a column whose dates cannot be parsed counts
// as no match.
bool F_Spiaggia::ArticoloGiaSelezionato(const QString &codice, const QString &numero, const vm::DateTime &inizio,
                                        const vm::DateTime &fine) const
{
    for (int c = 1; c < Griglia->cols(); ++c) {
        if (Griglia->textMatrix(0, c) != codice || Griglia->textMatrix(1, c) != numero)
            continue;
        const auto da = vm::DateTime::parse(Griglia->textMatrix(2, c));
        const auto a = vm::DateTime::parse(Griglia->textMatrix(3, c));
        if (da && a
            && shared::AvailabilityRules::SovrapposizioneArticoliSpiaggia(codice, numero, inizio, fine, codice, numero, *da, *a))
            return true;
    }
    return false;
}

// Shows or hides the collection frame with the tick. The collection is emptied both ways, so
// unticking drops the places gathered so far.
void F_Spiaggia::PrenotazioneMultipla_Click()
{
    CodiceArticolo->clear();
    NumeroArticolo->clear();
    FramePrenotazioneMultipla->setVisible(PrenotazioneMultipla->isChecked());
    if (PrenotazioneMultipla->isChecked())
        FramePrenotazioneMultipla->raise();
    AnnullaPrenotazioneMultipla_Click();
    DimensionaFramePrenotazioneMultipla();
}

// Writes the headings only when the grid is down to one column, which is its state after an
// emptying. With places present, column 0 is left alone and just the widths are set. Redrawing is
// held off until the end.
void F_Spiaggia::DimensionaGrigliaPrenotazioneMultipla_Click()
{
    Griglia->setRedraw(false);
    if (Griglia->cols() == 1) {
        Griglia->setTextMatrix(0, 0, QStringLiteral("Cod. Art."));
        Griglia->setTextMatrix(1, 0, QStringLiteral("N°"));
        Griglia->setTextMatrix(2, 0, QStringLiteral("Dal"));
        Griglia->setTextMatrix(3, 0, QStringLiteral("Al"));
    }
    for (int c = 1; c < Griglia->cols(); ++c)
        Griglia->setColWidth(c, 1200);
    Griglia->setRedraw(true);
}

// Lays the frame out from its right edge, in twips. With a frame of 9000, a cancel button of 1200
// and a booking button of 1500, the cancel button goes to 7700, the booking button to 6140 and the
// grid becomes 6020 wide, 120 less than the booking button's left.
void F_Spiaggia::DimensionaFramePrenotazioneMultipla()
{
    using vm::ui::Twips;
    const int larghezza = Twips::fromPixels(FramePrenotazioneMultipla->width());
    const int annulla = Twips::fromPixels(AnnullaPrenotazioneMultipla->width());
    AnnullaPrenotazioneMultipla->move(Twips::toPixels(larghezza - annulla - 100), AnnullaPrenotazioneMultipla->y());
    Prenotazione->move(Twips::toPixels(larghezza - annulla - 100 - Twips::fromPixels(Prenotazione->width()) - 60), Prenotazione->y());
    Griglia->resize(Twips::toPixels(larghezza - annulla - Twips::fromPixels(Prenotazione->width()) - 280), Griglia->height());
    Text7->resize(FramePrenotazioneMultipla->width(), Text7->height());
}

void F_Spiaggia::prenotaIdle(bool armato)
{
    vm::ui::PulsantePrenota::imposta(Prenotazione, armato, 0xC0FFFF, m_ctx.stato.programma.PercorsoProgramma);
}

// Turns the grid columns back into a list of places and hands it over as one new booking. The grid
// is the lasting copy of the collection; the shared list is written from it at each press.
void F_Spiaggia::Prenotazione_Click()
{
    QList<PostoSpiaggia> posti;
    for (int c = 1; c < Griglia->cols(); ++c) {
        PostoSpiaggia p{Griglia->textMatrix(0, c), Griglia->textMatrix(1, c), {}, {}};
        if (const auto d = vm::DateTime::parse(Griglia->textMatrix(2, c)))
            p.dal = *d;
        if (const auto d = vm::DateTime::parse(Griglia->textMatrix(3, c)))
            p.al = *d;
        posti.append(p);
    }
    if (posti.size() > ConsegnaPrenotazioneSpiaggia::MassimoPosti) {
        // A booking takes 100 places: none is dropped unseen.
        m_ctx.dialogs.message(QStringLiteral("Attenzione, si possono prenotare al massimo 100 articoli alla volta!"),
                              vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    // A number left by an earlier double-click on an occupied place must not travel with the new
    // list.
    m_ctx.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;
    ConsegnaPrenotazioneSpiaggia::scriviElenco(m_ctx.stato, posti);
    // On a refusal consegna() has already emptied the shared list, but the grid is untouched, so a
    // second press can build the list again once the open form is closed.
    if (!consegna())
        return; // the collection stays for the operator
    AnnullaPrenotazioneMultipla_Click();
    PrenotazioneMultipla->setChecked(false);
    FramePrenotazioneMultipla->hide();
}

// Empties the shared list and the grid together. The grid must be cut to one column before the
// last call, because the headings just cleared are rewritten only in that state.
void F_Spiaggia::AnnullaPrenotazioneMultipla_Click()
{
    ConsegnaPrenotazioneSpiaggia::svuotaElenco(m_ctx.stato);
    Griglia->setCols(1);
    for (int r = 0; r < Griglia->rows(); ++r)
        Griglia->setTextMatrix(r, 0, QString());
    prenotaIdle(false);
    DimensionaGrigliaPrenotazioneMultipla_Click();
}

} // namespace vm::beach
