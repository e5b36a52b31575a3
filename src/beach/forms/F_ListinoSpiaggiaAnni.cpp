// The beach price list window's yearly copy and deletion, and the season interval.
#include "beach/forms/F_ListinoSpiaggia.h"

#include "rooms/forms/ComandiListino.h"

#include "shared/ControlloPermessi.h"
#include "shared/forms/ContestoForm.h"

#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// An empty box gives 0 from toInt, which stands for no year chosen. Command3 is not switched here:
// its click tells the operator which year is lacking.
void F_ListinoSpiaggia::AnnoPartenza_Click()
{
    const bool scelto = AnnoPartenza->currentText().toInt() != 0;
    AnnoDestinazione->setEnabled(scelto);
    Command4->setEnabled(scelto);
}

// Copies one year's list into another. The choices are checked first, then the operator confirms,
// and only then is the stored data asked about; every way out before copia leaves both years
// untouched.
void F_ListinoSpiaggia::Command3_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    const QString da = AnnoPartenza->currentText(), a = AnnoDestinazione->currentText();
    if (da.toInt() == 0)
        return errore(QStringLiteral("Selezionare il listino da duplicare"));
    if (a.toInt() == 0)
        return errore(QStringLiteral("Selezionare il listino da creare"));
    // Compared as numbers, after both have been found different from 0.
    if (da.toInt() == a.toInt())
        return errore(QStringLiteral("Attenzione, l'anno di partenza deve essere diverso dall'anno di destinazione"));
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, duplicare il listino ") + da + QStringLiteral(" nel ") + a + u'?',
                              Buttons::YesNo, Icon::None)
        == Answer::No)
        return;
    // Built once for two uses: the check before the copy and the outcome AnnoVuoto of the copy
    // itself.
    const QString assente = QStringLiteral("Attenzione listino ") + da + QStringLiteral(" non è presente");
    if (!m_anni.presente(da.toInt()))
        return errore(assente);
    // The second question is put only if the target year has a list, since && stops at a false
    // presente. After a yes nothing is deleted here: copia is called with the same two years in
    // either case.
    if (m_anni.presente(a.toInt())
        && m_ctx.dialogs.message(QStringLiteral("Attenzione listino ") + a + QStringLiteral(" è già esistente, cancellarlo?"),
                                 Buttons::YesNo, Icon::None)
               == Answer::No)
        return; // both years as they were
    // Every outcome but Eseguito returns, so the refill and the closing message are reached only
    // after a copy that was made. A new value of Esito needs its own case, as there is no default.
    switch (m_anni.copia(da.toInt(), a.toInt())) {
    case AnniListinoSpiaggia::Esito::Eseguito:
        break;
    case AnniListinoSpiaggia::Esito::AnnoVuoto: // emptied meanwhile by another workstation
        return errore(assente);
    case AnniListinoSpiaggia::Esito::Negato:
        return errore(shared::ControlloPermessi::messaggioNegato());
    case AnniListinoSpiaggia::Esito::NonEseguito:
        return; // the operator has been told
    }
    // The year just written may be the reference year on show.
    Aggiorna_Click();
    operazioneEffettuata();
}

// Deletes the year chosen in AnnoPartenza, not the reference year whose rows the grid shows.
void F_ListinoSpiaggia::Command4_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    const QString anno = AnnoPartenza->currentText();
    if (anno.toInt() == 0)
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, sicuri di voler cancellare il listino ") + anno + u'?', Buttons::YesNo,
                              Icon::None)
        == Answer::No)
        return;
    // A second confirmation, typed by hand, because a whole year goes at once. The answer has no
    // value when the box is cancelled, so it is tested before it is read.
    const std::optional<QString> risposta =
        m_ctx.dialogs.inputBox(QStringLiteral("Confermare l'operazione di cancellazione del listino ") + anno + QStringLiteral(" digitando: SI"));
    // Upper and lower case count the same, but spaces do not: "si" goes on, "SI " ends it.
    if (!risposta || risposta->toUpper() != QLatin1String("SI"))
        return; // anything else, or nothing, ends it silently
    switch (m_anni.cancella(anno.toInt())) {
    case AnniListinoSpiaggia::Esito::Eseguito:
        break;
    case AnniListinoSpiaggia::Esito::AnnoVuoto:
        return errore(QStringLiteral("Attenzione il listino non esiste"));
    case AnniListinoSpiaggia::Esito::Negato:
        return errore(shared::ControlloPermessi::messaggioNegato());
    case AnniListinoSpiaggia::Esito::NonEseguito:
        return;
    }
    Aggiorna_Click();
    operazioneEffettuata();
}

// Stores the season that Ins_Click otherwise takes straight from the boxes.
void F_ListinoSpiaggia::Command2_Click()
{
    if (!rooms::ComandiListino(m_ctx).scritturaConsentita())
        return;
    const QString dal = StagionaleDal->text(), al = StagionaleAl->text();
    const int anno = annoRiferimento();
    // A day and month can be checked only within a year, here the reference one: 29/02 exists in
    // 2024 but not in 2025. The save below receives the two days without the year.
    if (!AnniListinoSpiaggia::giornoStagionale(dal, anno) || !AnniListinoSpiaggia::giornoStagionale(al, anno))
        return errore(QString::fromUtf8(ListinoSpiaggia::MessaggioDate));
    if (m_anni.salvaStagione(dal, al) != AnniListinoSpiaggia::Esito::Eseguito)
        return;
    m_ctx.dialogs.message(QStringLiteral("Periodo stagionale impostato correttamente!"), Buttons::Ok, Icon::Information);
}

} // namespace vm::beach
