#pragma once

#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace vm::roomservice::controlli {

// The title over a list: white on dark grey, centred.
inline QLabel *titoloElenco(QWidget *parent, const char *nome, const QString &testo, int left, int top, int width, int height = 255)
{
    QLabel *l = rooms::controls::make<QLabel>(parent, nome, testo, left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    rooms::controls::sfondo(*l, 0x404040);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// A list of whole rows under a title row, highlighted by the form itself.
inline vm::ui::FlexGrid *elenco(QWidget *parent, const char *nome, int left, int top, int width, int height, int colonne)
{
    auto *g = rooms::controls::make<vm::ui::FlexGrid>(parent, nome, left, top, width, height);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setCols(colonne);
    g->setRows(1);
    g->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    g->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    g->setAllowBigSelection(false);
    return g;
}

// The frame "PDF" of a print, hidden until a PDF printer is found: its picture ticks the box.
struct RiquadroPdf {
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    QLabel *Picture1;
};

inline RiquadroPdf riquadroPdf(QWidget *parent, int left, int top)
{
    RiquadroPdf r;
    r.StampaPdf = rooms::controls::make<QGroupBox>(parent, "StampaPdf", left, top, 1440, 630);
    r.StampaPdf->setTitle(QStringLiteral("PDF"));
    r.Picture1 = rooms::controls::make<QLabel>(r.StampaPdf, "Picture1", QStringLiteral("PDF"), 120, 270, 600, 300);
    r.Picture1->setFrameShape(QFrame::Box);
    r.Picture1->setAlignment(Qt::AlignCenter);
    r.AbilitaStampaPdf = rooms::controls::make<QCheckBox>(r.StampaPdf, "AbilitaStampaPdf", 840, 270, 540, 300);
    r.StampaPdf->hide();
    return r;
}

// A click on a row of the list runs `scelta`; a click on the title row chooses nothing (the grid's
// current row stays where it was).
template <class Form>
void sceltaConClic(vm::ui::FlexGrid *griglia, Form *form, void (Form::*scelta)())
{
    QObject::connect(griglia, &vm::ui::FlexGrid::click, form, [griglia, form, scelta] {
        if (griglia->mouseRow() >= griglia->fixedRows())
            (form->*scelta)();
    });
}

} // namespace vm::roomservice::controlli
