#pragma once

#include "shared/StatoGlobale.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::planning {

struct PlanningContext;

// What the booking history and the arrivals form build and handle alike.
namespace StoricoArriviControlli {

// A list grid: one title row, no fixed column, the row clicked painted by the form itself.
vm::ui::FlexGrid *griglia(QWidget *padre, const char *nome, int left, int top, int width, int height);

// A date box's events: a double click shows the date picker (true: the event is taken), leaving
// the box writes it back normalised, with the message for a text that is no date.
bool eventoData(PlanningContext &ctx, QLineEdit *box, const QEvent *event);

// The row highlight of these lists, whose rows have colours of their own (stripes): the row
// highlighted last (RigaPrecedenteGriglia) takes back the colour it had before its highlight, which
// `colorePrecedente` keeps (0: the grid's background), and the clicked row's colour takes its place.
// A click on a row highlighted already repaints it and keeps the colour it had before.
void evidenzia(vm::ui::FlexGrid &griglia, shared::StatoGlobale::Griglia &righe, int riga, int &colorePrecedente);

// The lines of "Stampa Visualizzati" of these lists: the grid's shown columns, `caratteri` twips
// a character, rules of `regola` "-", the columns in `importi` right-aligned and never cut (an
// amount wider than its column fills it with "#").
QStringList righeStampa(const vm::ui::FlexGrid &griglia, const QList<int> &importi, int caratteri, int regola,
                        const vm::DateTime &oggi);

} // namespace StoricoArriviControlli

} // namespace vm::planning
