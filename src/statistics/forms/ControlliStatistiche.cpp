/*
 * Builds the PDF frame and runs the date picker for the statistics windows. The picker hands its
 * date over through a text in the shared state, which is read and emptied here.
 */
#include "statistics/forms/ControlliStatistiche.h"

#include "statistics/forms/StatisticsContext.h"

#include "rooms/forms/FormControls.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/F_Calendario.h"

#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vm::statistics::controlli {

QGroupBox *cornicePdf(QWidget *parent, int left, int top, QLabel *&picture, QCheckBox *&casella)
{
    auto *cornice = rooms::controls::make<QGroupBox>(parent, "StampaPdf", left, top, 1500, 660);
    cornice->setTitle(QStringLiteral("PDF"));
    // The frame starts hidden; the window that owns it shows it once a PDF printer is found.
    cornice->hide();
    picture = rooms::controls::label(cornice, "Picture1", QStringLiteral("PDF"), 120, 280, 600, 300);
    picture->setFrameShape(QFrame::Box);
    picture->setAlignment(Qt::AlignCenter);
    casella = rooms::controls::make<QCheckBox>(cornice, "AbilitaStampaPdf", 840, 280, 540, 300);
    return cornice;
}

bool dataDalCalendario(StatisticsContext &contesto, QLineEdit &casella)
{
    contesto.forms.showModal<shared::F_Calendario>();
    QString &scelta = contesto.stato.consegne.DataSelezionata;
    if (scelta.isEmpty())
        return false;
    casella.setText(scelta);
    // Emptying the text matters: left in place, it would pass for a new choice when the picker is
    // next closed without one.
    scelta.clear();
    return true;
}

} // namespace vm::statistics::controlli
