/*
 * Holds what the windows listing types by colour share: the set-up of the grid, the colour swatch,
 * the choice of a colour and the messages after a check or a save. The functions keep no state and
 * work on the controls and context passed in. The two that judge a result return true only when
 * the window may go on.
 */
#include "rooms/forms/ElencoTipologie.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"

#include "rooms/ColoriCamere.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QDir>
#include <QFrame>
#include <QWidget>

namespace vm::rooms::ElencoTipologie {

using vm::ui::Buttons;
using vm::ui::Icon;

void prepara(vm::ui::FlexGrid &griglia, int colonne)
{
    griglia.setFixedRows(1);
    griglia.setFixedCols(0);
    // A negative count leaves the grid's columns as they are.
    if (colonne >= 0)
        griglia.setCols(colonne);
    griglia.setRows(1);
    griglia.setHighlight(vm::ui::FlexGrid::Highlight::Never);
    griglia.setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    griglia.setAllowBigSelection(false);
}

void coloraCampione(QFrame &campione, int colore)
{
    // Only the Window role changes in a copy of the palette; the frame needs autoFillBackground on
    // to show it.
    QPalette p = campione.palette();
    p.setColor(QPalette::Window, vm::ui::Colours::toQColor(colore));
    campione.setPalette(p);
}

std::optional<int> scegliColore(shared::ContestoForm &ctx)
{
    std::optional<int> scelto = ctx.dialogs.chooseColour(0, QStringLiteral("Colore"));
    // The working directory is put back to the program's folder even when the dialog was
    // cancelled. An empty path leaves it alone.
    if (!ctx.stato.programma.PercorsoProgramma.isEmpty())
        QDir::setCurrent(ctx.stato.programma.PercorsoProgramma);
    // Black is given back as no choice, so the caller cannot tell it from a cancelled dialog.
    if (scelto && *scelto == ColoriCamere::Nero)
        return std::nullopt;
    return scelto;
}

bool coloreDisponibile(shared::ContestoForm &ctx, bool libero, const char *coloreUsato)
{
    if (!libero)
        ctx.dialogs.message(QString::fromUtf8(coloreUsato), Buttons::Ok, Icon::Critical);
    return libero;
}

// A null message tells nothing for that case, and a null `campoCodice` leaves the focus where it
// is; the result is false all the same.
bool salvataggioEseguito(shared::ContestoForm &ctx, shared::TabellaTipologie::Esito esito, const char *coloreUsato, const char *codiceInUso,
                         QWidget *campoCodice)
{
    switch (esito) {
    case shared::TabellaTipologie::Esito::Eseguito:
        return true;
    case shared::TabellaTipologie::Esito::ColoreUsato:
        if (coloreUsato)
            ctx.dialogs.message(QString::fromUtf8(coloreUsato), Buttons::Ok, Icon::Critical);
        break;
    case shared::TabellaTipologie::Esito::CodiceInUso:
        if (codiceInUso)
            ctx.dialogs.message(QString::fromUtf8(codiceInUso), Buttons::Ok, Icon::Critical);
        if (campoCodice)
            campoCodice->setFocus();
        break;
    case shared::TabellaTipologie::Esito::NonEseguito:
        break; // the operator has been told
    }
    return false;
}

} // namespace vm::rooms::ElencoTipologie
