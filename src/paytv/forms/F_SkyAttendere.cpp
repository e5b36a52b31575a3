/*
 * Puts up a small fixed-size notice with one bold, centred label, centres it on the screen at
 * load, and refuses a close that comes from the window's own control menu.
 */
#include "paytv/forms/F_SkyAttendere.h"

#include "ui/Twips.h"

#include <QLabel>

namespace vm::paytv {

F_SkyAttendere::F_SkyAttendere(QWidget *parent) : vm::ui::Form(parent)
{
    setObjectName(QStringLiteral("F_SkyAttendere"));
    setWindowTitle(QStringLiteral("Attendere Comunicazione in corso ..."));
    setFixedSize(vm::ui::Twips::size(6000, 1200));
    Label1 = new QLabel(QStringLiteral("Attendere comunicazione con web service sky in corso ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(vm::ui::Twips::rect(240, 360, 5520, 480));
    Label1->setAlignment(Qt::AlignCenter);
    QFont font = Label1->font();
    font.setBold(true);
    Label1->setFont(font);
}

void F_SkyAttendere::Form_Load()
{
    centreOnScreen();
}

// Every other unload mode sets cancel to false, so an unload that does not come from the control
// menu goes through.
void F_SkyAttendere::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    cancel = mode == UnloadMode::ControlMenu; // only the exchange closes it
}

} // namespace vm::paytv
