/*
 * Asks for a final day, asks again before going on, then deletes in one transaction with progress
 * shown. A refusal or an unreadable date returns before the archive is opened. After that, control
 * stays in the retry loop until a commit succeeds or the shared error handler declines another
 * attempt. The count from the committed attempt gives both the closing message and the return
 * value.
 */
#include "settings/forms/CancellazioneDatiVecchi.h"

#include "settings/CancellazioneDati.h"
#include "settings/forms/LavoroConProgresso.h"
#include "settings/forms/SettingsContext.h"

#include "core/Clock.h"
#include "db/Database.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>

namespace vm::settings {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

bool CancellazioneDatiVecchi::mOttimizzazioneDatabase_Click(QWidget *finestra)
{
    // Whole years of bookings and documents go: the administrator's alone.
    if (!shared::ControlloPermessi(m_ctx.stato).amministratore())
        return false;
    // 1095 is three times 365, so a leap day in between moves the date by one: 10 March 2024
    // proposes 11 March 2021.
    const QString proposta = core::Clock::today().addDays(-1095).toDateText();
    const std::optional<QString> risposta =
        m_ctx.dialogs.inputBox(QStringLiteral("Data finale cancellazione dati:"), QStringLiteral("Cancellazione dati"), proposta);
    if (!risposta || risposta->isEmpty())
        return false;
    const std::optional<vm::DateTime> giorno = CancellazioneDati::leggiData(*risposta);
    if (!giorno) {
        m_ctx.dialogs.message(QStringLiteral("Data errata!"), Buttons::Ok, Icon::Critical);
        return false;
    }
    // Any answer other than Yes cancels, and nothing has been touched by then.
    if (m_ctx.dialogs.message(QStringLiteral("Procedere con la cancellazione dei dati?"), Buttons::YesNo, Icon::Question,
                              QString(), Answer::No)
        != Answer::Yes) {
        m_ctx.dialogs.message(QStringLiteral("Operazione annullata!"), Buttons::Ok, Icon::Information);
        return false;
    }
    QCoreApplication::processEvents();

    // Copied once, after the pending events have run, so a retry works on the same archive as the
    // first attempt.
    const QString archivio = m_ctx.stato.programma.PercorsoArchivio;
    int cancellati = 0;
    // The loop sets no limit of its own: GestioneErrore receives the attempt number and decides
    // whether there is another.
    for (int tentativo = 1;; ++tentativo) {
        try {
            LavoroConProgresso::esegui(finestra, QStringLiteral("Cancellazione dati in corso attendere ..."),
                                       [&](const db::ArchiveFile::Progress &progresso) {
                                           // Opened inside the attempt, so a retry starts with a
                                           // new connection and a new transaction. The transaction
                                           // is declared second and therefore ends before its
                                           // database does.
                                           const db::Database db = db::Database::openSeparate(archivio);
                                           db::Transaction tutto(db); // all of the purge or none of it
                                           // Assigned, not added up: a failed attempt's count is
                                           // replaced by that of the next.
                                           cancellati = CancellazioneDati::cancella(
                                               db, *giorno, [&](int fatti, int passi) { progresso(fatti, passi); });
                                           tutto.commit();
                                       });
            break;
        } catch (...) {
            const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
            if (!m_ctx.errori.GestioneErrore(numero, descrizione, tentativo)) {
                m_ctx.dialogs.message(QStringLiteral("Attenzione, nessun dato è stato cancellato.\n\n") + QString::number(numero)
                                          + u' ' + descrizione,
                                      Buttons::Ok, Icon::Exclamation);
                return false;
            }
        }
    }
    m_ctx.dialogs.message(QStringLiteral("N.ro record cancellati: ") + QString::number(cancellati), Buttons::Ok,
                          Icon::Information);
    return cancellati > 0;
}

} // namespace vm::settings
