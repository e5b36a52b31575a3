// The beach map's selected place: its details and its five-month calendar.
#include "beach/forms/F_Spiaggia.h"

#include "beach/forms/MappaContext.h"

#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "ui/Colours.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vm::beach {

// Selects a place by its number in the drawing, which is also its position in the shared list
// filled by AggiornaGriglia_Click.
void F_Spiaggia::Articolo_Click(int indice)
{
    if (TimerAggiorna->isActive())
        return; // the pictures are about to be replaced
    if (indice >= 1 && indice <= 1000) {
        const auto &riga = m_ctx.stato.varie.ElencoArticoliSpiaggia[std::size_t(indice)];
        CodiceArticolo->setText(riga[1]);
        NumeroArticolo->setText(riga[2]);
    }
    DescrizioneArticolo->setText(m_lookups.NomeArticoloSpiaggia(CodiceArticolo->text()));
    // A type that cannot be booked empties the boxes again, so the test below hides the details.
    if (!m_lookups.ArticoloSpiaggiaPrenotabile(CodiceArticolo->text())) {
        CodiceArticolo->clear();
        NumeroArticolo->clear();
        DescrizioneArticolo->clear();
    }
    if (!CodiceArticolo->text().isEmpty() && !NumeroArticolo->text().isEmpty()) {
        // Filled before it is shown, so the calendar of the place selected before does not appear.
        CompilaCalendario_Click();
        dettagli->show();
        dettagli->raise();
    } else {
        dettagli->hide();
    }
}

void F_Spiaggia::Form_Click()
{
    CodiceArticolo->clear();
    NumeroArticolo->clear();
    CompilaCalendario_Click();
    dettagli->hide();
}

void F_Spiaggia::CodiceArticolo_Change()
{
    if (CodiceArticolo->text().isEmpty())
        dettagli->hide();
}

void F_Spiaggia::CompilaCalendario_Click()
{
    // The calendar depends on today, the month offset and the period on the map, so it has to be
    // compiled again when one of them changes.
    const auto giorni = m_mappa.Calendario(CodiceArticolo->text(), NumeroArticolo->text(), core::Clock::now().dateOnly(),
                                           m_spostamento, dal(), al());
    for (int i = 0; i < MappaSpiaggia::GiorniCalendario; ++i) {
        const GiornoCalendario &g = giorni[std::size_t(i)];
        QPushButton *b = giorno[i];
        b->setText(g.testo);
        // The first button of each row is the heading: it gets its text but keeps its look and
        // stays visible.
        if (i % 32 == 0)
            continue;
        b->setVisible(g.visibile);
        if (!g.visibile)
            continue;
        b->setStyleSheet(vm::ui::Colours::backgroundStyle(g.colore) + QStringLiteral(" border: 1px solid #808080;"));
        QFont f = b->font();
        f.setBold(g.grassetto);
        b->setFont(f);
    }
}

void F_Spiaggia::Command14_Click()
{
    // Today's month plus the offset goes up to 8. In June the offset can reach 2, as 6 + 2 is no
    // longer below 8.
    if (core::Clock::now().month() + m_spostamento < 8) {
        ++m_spostamento;
        CompilaCalendario_Click();
    }
}

void F_Spiaggia::Command16_Click()
{
    // The lower end is 1: in June the offset can go down to -5.
    if (core::Clock::now().month() + m_spostamento > 1) {
        --m_spostamento;
        CompilaCalendario_Click();
    }
}

} // namespace vm::beach
