// The period, the views, the floors and the company of the chart, each of which rebuilds it.
#include "planning/forms/F_GraficoPresenze.h"

#include "planning/PlanningCamere.h"
#include "planning/forms/NumeroFiltro.h"
#include "planning/forms/PlanningChartContext.h"

#include "authorities/forms/ControlliModulo.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::planning {

namespace {

// The company to filter by: the combo's text, or an empty string when several companies are not
// managed, whatever the combo holds.
QString aziendaFiltro(const PlanningChartContext &ctx, const QComboBox *combo)
{
    return ctx.MultiAzienda() ? combo->currentText() : QString();
}

} // namespace

// Both boxes must hold readable dates and the end may not precede the start; only then are the
// data loaded. On a refusal the chart stays as it was.
void F_GraficoPresenze::Aggiorna_Click()
{
    const auto inizio = shared::LeggiData(DataInizio->text());
    const auto fine = shared::LeggiData(DataFine->text());
    if (!inizio || !fine) {
        m_ctx.dialogs.message(QString::fromLatin1(DataNonCorretta));
        return;
    }
    // Whole days are compared, so a period of a single day, with start and end equal, is accepted.
    if (fine->dayNumber() < inizio->dayNumber()) {
        m_ctx.dialogs.message(QString::fromLatin1(FineprimaInizio));
        return;
    }
    CaricaParamentri();
}

void F_GraficoPresenze::Fine_Click()
{
    unloadForm();
}

// Moves the first day by giorni and rebuilds the end from it, so a longer or shorter period typed
// before is not kept. With 01/03 and 7 the start becomes 08/03 and the end 07/05, 60 days later.
// The end then always follows the start, so the checks of Aggiorna_Click are not needed here.
void F_GraficoPresenze::settimana(int giorni)
{
    // Without a first day there is no week to move by.
    const auto inizio = shared::LeggiData(DataInizio->text());
    if (!inizio)
        return;
    const vm::DateTime nuovo = inizio->dateOnly().addDays(giorni);
    DataInizio->setText(nuovo.toDateText());
    DataFine->setText(nuovo.addDays(60).toDateText());
    CaricaParamentri();
}

void F_GraficoPresenze::Command1_Click()
{
    settimana(7);
}

void F_GraficoPresenze::Command2_Click()
{
    settimana(-7);
}

// The floor typed in the box, negative ones included. No value means there is no floor to start
// from, and TrovaPiano then stops.
std::optional<std::int64_t> F_GraficoPresenze::pianoVisualizzato()
{
    return LeggiNumeroFiltro(NroPiano, QStringLiteral("Piano"),
                             shared::RegolaNumero::numeroIntero(-shared::kMassimoLong - 1, shared::kMassimoLong), m_ctx.dialogs);
}

// Looks for the floor next to the one shown, upwards when piu is true, among those of the filtered
// company. It writes the box only when one is found; in each other case it returns false with the
// box untouched, and the callers neither save nor reload.
bool F_GraficoPresenze::TrovaPiano(bool piu)
{
    const std::optional<std::int64_t> piano = pianoVisualizzato();
    if (!piano)
        return false;
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    // The fallback is an empty optional, so a failed query ends in the same way as having no
    // further floor.
    const auto trovato = m_ctx.errori.value(
        [&] { return PlanningCamere::pianoVicino(*db, double(*piano), piu, aziendaFiltro(m_ctx, CodiceAzienda)); }, std::optional<std::int64_t>());
    if (!trovato)
        return false;
    NroPiano->setText(QString::number(*trovato));
    return true;
}

void F_GraficoPresenze::UpDown1_UpClick()
{
    if (!TrovaPiano(true))
        return;
    // Reads back the box that TrovaPiano has just filled, so the stored floor is the one now
    // shown.
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(VarNroPiano), double(pianoVisualizzato().value_or(0)));
    Aggiorna_Click();
}

void F_GraficoPresenze::UpDown1_DownClick()
{
    if (!TrovaPiano(false))
        return;
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(VarNroPiano), double(pianoVisualizzato().value_or(0)));
    Aggiorna_Click();
}

// Stores both flags whichever of the two buttons was released, then reloads. The last call runs
// even when Aggiorna_Click has stopped at a wrong date.
void F_GraficoPresenze::registraVista()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    variabili.ScriviVariabileBoolean(QString::fromLatin1(VarTutteLeCamere), TutteLeCamere->isChecked());
    variabili.ScriviVariabileBoolean(QString::fromLatin1(VarPerPiano), PerPiano->isChecked());
    Aggiorna_Click();
    SettaTipologiaVisualizzazione();
}

void F_GraficoPresenze::TutteLeCamere_MouseUp()
{
    registraVista();
}

void F_GraficoPresenze::PerPiano_MouseUp()
{
    registraVista();
}

void F_GraficoPresenze::CaricaComboMultiAzienda()
{
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        authorities::ControlliModulo::CaricaComboMultiAzienda(CodiceAzienda, *db, m_ctx.errori);
}

void F_GraficoPresenze::CodiceAzienda_Click()
{
    Aggiorna_Click();
}

// Empties the company and reloads at once, since changing the text from code does not count as a
// choice from the list.
void F_GraficoPresenze::CAzienda_Click()
{
    CodiceAzienda->setEditText(QString());
    CodiceAzienda_Click();
}

// Lets the operator pick a date for one of the two boxes. The calendar hands its choice over
// through stato.consegne; an empty one leaves the box as it was. The grid is disabled until the
// reload has ended.
void F_GraficoPresenze::calendario(QLineEdit *box)
{
    Griglia->setEnabled(false);
    m_ctx.forms.showModal<shared::F_Calendario>();
    if (!m_ctx.stato.consegne.DataSelezionata.isEmpty())
        box->setText(m_ctx.stato.consegne.DataSelezionata);
    const auto inizio = shared::LeggiData(DataInizio->text());
    const auto fine = shared::LeggiData(DataFine->text());
    // Keeps the period valid before reloading: with start 10/05 and end 01/05, both become 10/05.
    // An end picked before the start is pulled forward in the same way. An unreadable start is
    // left for Aggiorna_Click to report.
    if (inizio && (!fine || fine->dayNumber() < inizio->dayNumber()))
        DataFine->setText(inizio->toDateText());
    Aggiorna_Click();
    Griglia->setEnabled(true);
}

bool F_GraficoPresenze::eventFilter(QObject *watched, QEvent *event)
{
    if (authorities::ControlliModulo::tastoScartato(CodiceAzienda, watched, event))
        return true;
    if (watched == DataInizio || watched == DataFine) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::MouseButtonDblClick) {
            calendario(box);
            // The double click is consumed, so the box does not also select a word with it.
            return true;
        }
        // Leaving a date box rewrites its text in normal form. The event is then passed on,
        // because the box still has to handle its own loss of focus.
        if (event->type() == QEvent::FocusOut) {
            QString testo = box->text();
            box->setText(shared::NormalizzaData(testo, m_ctx.dialogs));
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::planning
