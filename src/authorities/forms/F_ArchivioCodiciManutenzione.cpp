// The code-table editor's bulk commands: the selected table reset from the codes archive, and the
// two maintenance routines of the codes archive's own towns.
#include "authorities/forms/F_ArchivioCodici.h"

#include "authorities/ManutenzioneCodici.h"

#include "shared/CodesImport.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Paths.h"
#include "ui/Dialogs.h"

#include <QFileInfo>

namespace vm::authorities {

// Built from the program folder and the shared file name; the existence test of the reset and the
// opening in manutenzione both take the path from here.
QString F_ArchivioCodici::archivioCodici() const
{
    return core::Paths::join(m_ctx.stato.programma.PercorsoProgramma, QString::fromLatin1(shared::CodesImport::FileName));
}

// Copies the archive's rows over the table chosen in the editor. Without the archive file it ends
// silently, before any question. Nothing is imported until the last question is answered with Yes.
void F_ArchivioCodici::Command3_Click()
{
    if (!QFileInfo::exists(archivioCodici()))
        return;
    // The reset remakes every row, the one in the entry too: its changes are asked about first.
    if (hasUnsavedChanges()) {
        if (!confirmLeave())
            return;
        svuotaVoce();
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione questa operazione cancellerà tutti i dati presenti e ripristinerà quelli "
                                             "originali, continuare?"),
                              ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    // Counts the errors of the whole import, since the handler holds it by reference: the first
    // error is passed to GestioneErrore as attempt 1, the second as attempt 2. It is declared
    // before importa so that it outlives the handler kept there.
    int tentativo = 0;
    const shared::CodesImport importa(m_ctx.stato.programma.PercorsoProgramma, m_ctx.stato.programma.PercorsoArchivio,
                                      [this, &tentativo](const vm::db::DbError &e) {
                                          return m_ctx.errori.GestioneErrore(e.number(), e.description(), ++tentativo);
                                      });
    const QString modo = QString::fromLatin1(shared::CodesImport::Resetta);
    shared::CodesImport::Result esito;
    // The same mode goes to whichever importer matches the table on screen; the outcome is looked
    // at further down, once for the four cases.
    switch (tabella()) {
    case TabelleCodici::Tabella::Comuni: esito = importa.ImportaCodiciComuni(modo); break;
    case TabelleCodici::Tabella::Stati: esito = importa.ImportaCodiciStati(modo); break;
    case TabelleCodici::Tabella::Documenti: esito = importa.ImportaCodiciDocumenti(modo); break;
    case TabelleCodici::Tabella::TipoAlloggiato: esito = importa.ImportaCodiciTipoAlloggiato(modo); break;
    }
    // The list is read again before the outcome is examined, so it shows the table's present rows
    // after a copy and after a failure alike.
    Aggiorna_Click();
    if (esito.outcome == shared::CodesImport::Outcome::Copied)
        svuotaVoce(); // the row shown is gone with the others
    if (esito.outcome == shared::CodesImport::Outcome::EmptySource) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, l'archivio dei codici non contiene dati per questa tabella: la tabella non è "
                                             "stata ripristinata ed è rimasta com'era."),
                              ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    if (esito.outcome == shared::CodesImport::Outcome::Failed) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la tabella non è stata ripristinata ed è rimasta com'era: ")
                                  + esito.errorDescription,
                              ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    // Reached when the outcome is neither EmptySource nor Failed, as both return above with their
    // own message.
    m_ctx.dialogs.message(QStringLiteral("Procedura terminata"), ui::Buttons::Ok, ui::Icon::Information);
}

// Opens the codes archive, not the working one, and runs the routine inside the error handler's
// write with the text to show on failure. The closing message depends on write returning true; an
// archive that does not open ends the command here.
void F_ArchivioCodici::manutenzione(const std::function<void(const vm::db::Database &)> &routine)
{
    const std::optional<vm::db::Database> codici = m_ctx.errori.open(archivioCodici());
    if (!codici)
        return;
    if (m_ctx.errori.write(*codici, QStringLiteral("Attenzione, la tabella dei comuni dell'archivio dei codici non è stata modificata."),
                           [&] { routine(*codici); }))
        m_ctx.dialogs.message(QStringLiteral("procedura terminata"), ui::Buttons::Ok);
}

void F_ArchivioCodici::Command4_Click()
{
    // The routine must be callable with the database alone, as manutenzione passes it nothing
    // else. No question is asked before it starts.
    manutenzione(&ManutenzioneCodici::RicostruisciComuni);
}

void F_ArchivioCodici::Command1_Click()
{
    manutenzione(&ManutenzioneCodici::AggiornaCapPrefissi);
}

} // namespace vm::authorities
