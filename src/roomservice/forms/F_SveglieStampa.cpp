// The wake-up form's print: the list as it shows, through the generic list template.
#include "roomservice/forms/F_Sveglie.h"

#include "roomservice/forms/RigheStampaSveglie.h"
#include "roomservice/forms/RoomServiceContext.h"

#include "shared/forms/StampaVisualizzati.h"

#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace vm::roomservice {

void F_Sveglie::Command1_Click()
{
    const QStringList righe = RigheStampaSveglie::righe(Data->text(), *RigheArt);
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    // The PDF box counts only while its frame shows.
    stampa.stampa(righe, !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked(), this);
}

} // namespace vm::roomservice
