/*
 * Helpers for lists with a clickable row and for date boxes, kept as free functions that work on
 * the grid or box they are given. The highlight has no state of its own: row numbers live in the
 * shared state and the covered colour in the caller's variable, so each call must get the same
 * ones back. Printing turns the grid's present cells and widths into text lines.
 */
#include "planning/forms/StoricoArriviControlli.h"

#include "planning/DataElenchi.h"
#include "planning/forms/PlanningContext.h"

#include "authorities/forms/ControlliModulo.h"
#include "rooms/forms/FormControls.h"
#include "shared/Conversioni.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/StampaVisualizzati.h"

#include "reports/ListingLines.h"

#include "ui/FlexGrid.h"

#include <QEvent>
#include <QLineEdit>

namespace vm::planning::StoricoArriviControlli {

vm::ui::FlexGrid *griglia(QWidget *padre, const char *nome, int left, int top, int width, int height)
{
    auto *g = rooms::controls::make<vm::ui::FlexGrid>(padre, nome, left, top, width, height);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // Only the heading row exists until a list is loaded. The grid's own highlight is off because
    // evidenzia paints the chosen row.
    g->setRows(1);
    g->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    g->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    g->setAllowBigSelection(false);
    return g;
}

bool eventoData(PlanningContext &ctx, QLineEdit *box, const QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        authorities::ControlliModulo::scegliData(ctx.forms, ctx.stato, box);
        // The picked date is dropped from the shared state, so it does not linger there for a
        // later reader.
        ctx.stato.consegne.DataSelezionata.clear();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        QString testo = box->text();
        // A day and month alone is that day of this year, written whole.
        const std::optional<vm::DateTime> data = LeggiDataElenchi(testo);
        // Text that only the list reader understands is written as a full date; all the rest goes
        // through the shared normalizer.
        const QString normale = data && !shared::LeggiData(testo) ? data->toDateText() : shared::NormalizzaData(testo, ctx.dialogs);
        if (normale != box->text())
            box->setText(normale);
    }
    return false;
}

void evidenzia(vm::ui::FlexGrid &griglia, shared::StatoGlobale::Griglia &righe, int riga, int &colorePrecedente)
{
    if (riga < griglia.fixedRows() || riga >= griglia.rows())
        return;
    righe.RigaCorrenteGriglia = riga;
    const int precedente = righe.RigaPrecedenteGriglia;
    // Read before any painting, since the row may be the highlighted one. A row coloured 0xEFEFEF
    // is saved as such and gets it back when another row is clicked.
    const int colore = griglia.cellBackColor(riga, griglia.col());
    if (precedente >= griglia.fixedRows() && precedente < griglia.rows())
        shared::ColoraRiga(griglia, precedente,
                           colorePrecedente == 0 ? griglia.colour(vm::ui::FlexGrid::ColourRole::BackColor) : colorePrecedente);
    shared::ColoraRiga(griglia, riga, shared::ColoreRigaEvidenziata);
    // Clicking the highlighted row again must not save the highlight as its original colour, or it
    // could never be removed.
    if (colore != shared::ColoreRigaEvidenziata)
        colorePrecedente = colore;
    righe.RigaPrecedenteGriglia = riga;
}

QStringList righeStampa(const vm::ui::FlexGrid &griglia, const QList<int> &importi, int caratteri, int regola,
                        const vm::DateTime &oggi)
{
    QList<vm::reports::ListingLines::Column> colonne;
    const QList<int> larghezze = shared::StampaVisualizzati::larghezze(griglia);
    // Each column pairs its width with whether it holds amounts: with importi {4, 5}, columns 4
    // and 5 get true.
    for (int c = 0; c < larghezze.size(); ++c)
        colonne.append({larghezze[c], importi.contains(c)});
    return vm::reports::ListingLines::listing(oggi, colonne, shared::StampaVisualizzati::celle(griglia), {caratteri, regola});
}

} // namespace vm::planning::StoricoArriviControlli
