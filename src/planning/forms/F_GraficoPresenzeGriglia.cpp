// The chart's rebuild: its size for the period, the rooms and floors, the weekly pattern, the
// headings and the booking bars.
#include "planning/forms/F_GraficoPresenze.h"

#include "planning/PlanningCamere.h"
#include "planning/PlanningOccupazione.h"
#include "planning/forms/PlanningChartContext.h"

#include "core/Clock.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace vm::planning {

namespace {

constexpr int LarghezzaPiano = 250;
constexpr int LarghezzaCamera = 800;
constexpr int LarghezzaMezzaGiornata = 300;

} // namespace

// Rebuilds the whole chart from the period, floor and company boxes. Later steps overwrite earlier
// ones, so their order matters: weekly pattern, then room cells and headings, then the bars.
void F_GraficoPresenze::CaricaParamentri()
{
    PlanningCamere::Filtro filtro;
    if (!TutteLeCamere->isChecked()) {
        // A floor typed wrong builds nothing: the chart stays as it was.
        const std::optional<std::int64_t> piano = pianoVisualizzato();
        if (!piano)
            return;
        filtro.piano = *piano;
    }
    // Stays 0 until the rooms are read. If the archive does not open or no room matches,
    // mostraBarre sees 0 and draws nothing. A refused floor returns above this line and so keeps
    // the old count with the old chart.
    m_numeroCamere = 0;
    const auto inizio = shared::LeggiData(DataInizio->text());
    const auto fine = shared::LeggiData(DataFine->text());
    // Counts the nights between the two dates: from the 1st to the 8th gives 7, and an end before
    // the start gives 0. If either date cannot be read, the previous count stays.
    if (inizio && fine)
        m_numeroGiorni = int(std::max<std::int64_t>(0, inizio->daysTo(*fine)));
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    if (m_ctx.MultiAzienda())
        filtro.azienda = CodiceAzienda->currentText();
    const std::vector<PlanningCamere::Camera> camere =
        m_ctx.errori.value([&] { return PlanningCamere::elenco(*db, filtro); }, std::vector<PlanningCamere::Camera>());
    if (camere.empty()) {
        m_ctx.dialogs.message(QString::fromLatin1(StrutturaVuota));
        return;
    }
    m_numeroCamere = int(camere.size());
    // With an unreadable start the grid is still sized and coloured, counting from today, but it
    // gets a message in place of headings, and mostraBarre, which reads the same box, adds no
    // bars.
    const vm::DateTime primo = inizio ? *inizio : core::Clock::now().dateOnly();
    const PlanningCalendario cal(primo, primo.addDays(m_numeroGiorni));

    // The early returns all come before this point, so none of them leaves the grid with its
    // redraw switched off.
    Griglia->setRedraw(false);
    Griglia->clear();
    Griglia->setRows(m_numeroCamere + 2);
    Griglia->setCols(cal.colonne());
    Griglia->setFixedRows(2);
    Griglia->setFixedCols(2);
    // The white body under the weekly pattern, row by row as the grid holds its cells.
    const int colonne = cal.colonne();
    // The pattern starts at column 1, so column c sits at index c - 1: column 5 is schema[4].
    // Index 0 is the room number's cell, white for now; the rooms loop must run afterwards to give
    // it the room's own colour.
    std::vector<int> schema(std::size_t(std::max(colonne - 1, 0)), PlanningCalendario::Bianco);
    for (int c = PlanningCalendario::PrimaColonnaGiorno; c < colonne; ++c)
        schema[std::size_t(c - 1)] = cal.coloreSettimana(c);
    for (int r = 1; r < Griglia->rows(); ++r)
        Griglia->setCellBackColors(r, 1, schema);
    // Rooms and floors.
    for (int i = 0; i < m_numeroCamere; ++i) {
        const PlanningCamere::Camera &camera = camere[size_t(i)];
        const int r = i + PlanningCalendario::PrimaRigaCamera;
        Griglia->setTextMatrix(r, 1, camera.nroCamera);
        Griglia->setCellFontBold(r, 1, true);
        Griglia->setCellBackColor(r, 1, int(camera.colore));
        // Room numbers are written in colour 0, which would vanish on a room whose own colour is
        // 0; that room gets white text.
        Griglia->setCellForeColor(r, 1, camera.colore == 0 ? PlanningCalendario::Bianco : 0);
        Griglia->setTextMatrix(r, 0, QString::number(camera.nroPiano));
        Griglia->setCellFontBold(r, 0, true);
    }
    Griglia->setTextMatrix(1, 0, QStringLiteral("P."));
    Griglia->setCellBackColor(0, 0, PlanningCalendario::AngoloIntestazione);
    Griglia->setCellBackColor(1, 0, PlanningCalendario::AngoloIntestazione);
    // The headings: the month's letters and the day's digits.
    if (!inizio)
        m_ctx.dialogs.message(QString::fromLatin1(DataInizioNonCorretta));
    else {
        for (int c = PlanningCalendario::PrimaColonnaGiorno; c < colonne; ++c) {
            Griglia->setTextMatrix(0, c, cal.testoMese(c));
            Griglia->setTextMatrix(1, c, cal.testoGiorno(c));
            for (int r = 0; r < 2; ++r) {
                Griglia->setCellBackColor(r, c, cal.coloreIntestazione(c));
                Griglia->setCellFontBold(r, c, true);
            }
            Griglia->setCellFontSize(1, c, 9);
            Griglia->setColAlignment(c, PlanningCalendario::mattina(c) ? (Qt::AlignRight | Qt::AlignBottom) : (Qt::AlignLeft | Qt::AlignBottom));
        }
    }
    // The bars on the grid just cleared: no marker to take away first.
    mostraBarre();
    // The columns.
    Griglia->setColWidth(0, LarghezzaPiano);
    Griglia->setColWidth(1, LarghezzaCamera);
    Griglia->setColWidths(PlanningCalendario::PrimaColonnaGiorno, colonne - 1, LarghezzaMezzaGiornata);
    for (int c = PlanningCalendario::PrimaColonnaGiorno; c < colonne; ++c)
        Griglia->setCellFontSize(0, c, 9);
    Griglia->setRedraw(true);
}

// Takes away the marker text only; cell colours are reset in CaricaParamentri, not here.
void F_GraficoPresenze::PulisciGriglia()
{
    // Only the body holds markers: a room numbered "A" keeps its number.
    const ui::FlexGridModel &celle = Griglia->model();
    for (int r = PlanningCalendario::PrimaRigaCamera; r < Griglia->rows(); ++r)
        for (int c = PlanningCalendario::PrimaColonnaGiorno; c < Griglia->cols(); ++c)
            if (celle.text(r, c) == QLatin1String("A"))
                Griglia->setTextMatrix(r, c, QString());
}

// Redraws the bars without rebuilding the grid. The markers go first because mostraBarre writes
// them but never removes one.
void F_GraficoPresenze::MostraSituazioneCamere_Click()
{
    PulisciGriglia();
    mostraBarre();
}

// Works on the grid as it stands: rooms come from column 1 and the length from the last rebuild,
// so the rows must be filled before it is called.
void F_GraficoPresenze::mostraBarre()
{
    const auto inizio = shared::LeggiData(DataInizio->text());
    if (!inizio || m_numeroCamere == 0)
        return;
    const PlanningCalendario cal(*inizio, inizio->addDays(m_numeroGiorni));
    QStringList camere;
    QHash<QString, int> righe;
    for (int r = PlanningCalendario::PrimaRigaCamera; r < Griglia->rows(); ++r) {
        const QString camera = Griglia->textMatrix(r, 1);
        camere << camera;
        // The map and the later lookup must both go through chiave, or a bar would not find its
        // row.
        const QString chiave = PlanningOccupazione::chiave(camera);
        if (!righe.contains(chiave)) // the first row of a room takes its bars
            righe.insert(chiave, r);
    }
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const std::vector<PlanningOccupazione::Barra> barre = m_ctx.errori.value(
        [&] { return PlanningOccupazione::barre(*db, *inizio, inizio->addDays(m_numeroGiorni), camere); },
        std::vector<PlanningOccupazione::Barra>());
    const int ultima = Griglia->cols() - 1;
    const QString marcata = QStringLiteral("A");
    // The bars come room by room: the row of a room is looked up once for its bars.
    QString camera;
    int riga = -1;
    for (const PlanningOccupazione::Barra &b : barre) {
        // The test on riga forces a lookup for the first bar, and repeats it while no row has been
        // found.
        if (b.nroCamera != camera || riga < 0) {
            camera = b.nroCamera;
            riga = righe.value(PlanningOccupazione::chiave(camera), -1);
        }
        if (riga < 0)
            continue;
        // A stay of n nights covers 2n half-days. With the arrival in column 3 and two nights,
        // fine is 3 + 4 - 1 = 6. A bar is cut to the visible columns: s = -3 with four nights ends
        // at 4 and is drawn from 2 to 4. When nothing remains visible, da exceeds a and the bar is
        // skipped.
        const std::int64_t s = cal.colonnaArrivo(b.dal);
        const std::int64_t fine = s + 2 * b.dal.daysTo(b.al) - 1;
        const int da = int(std::max<std::int64_t>(s, 2)), a = int(std::min<std::int64_t>(fine, ultima));
        if (da > a)
            continue;
        // Painted over the weekly pattern; where two bars share a cell, the later one in the list
        // wins.
        Griglia->fillCellBackColor(riga, da, a, b.colore);
        if (b.arrivati)
            Griglia->fillCellText(riga, da, a, marcata, Qt::AlignHCenter | Qt::AlignBottom);
    }
}

} // namespace vm::planning
